/*
 * Serves one simulator on a pseudo-terminal from a single thread. executar opens the port, takes
 * back the saved state, writes the announcement and then polls the port and stdin in turn. A
 * complete command goes through nova_troca, responder and aplicar_falhas, and the state file is
 * updated before the reply is written. Console lines go through tratar_console, which changes the
 * same simulator and fault programme, so their effect shows from the next command on.
 */
#include "laco.h"

#include "estado_guardado.h"
#include "porta_fixa.h"
#include "pty.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <csignal>
#include <cstdio>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>

using namespace termovix;

namespace {

// The type that C and C++ let a signal handler write; the main loop reads it at each turn.
volatile std::sig_atomic_t encerrar = 0;

void ao_sinal(int)
{
    encerrar = 1;
}

// Continues after a partial write: if 5 of 9 bytes went out, the next write starts at offset 5.
// When nothing is taken it waits up to a second for room and then gives up the rest, so a port
// nobody reads cannot hold the loop for good.
void escrever_tudo(int fd, const QByteArray& dados)
{
    qsizetype feito = 0;
    while (feito < dados.size()) {
        const ssize_t n = ::write(fd, dados.constData() + feito, static_cast<size_t>(dados.size() - feito));
        if (n > 0) {
            feito += n;
        } else {
            pollfd p { fd, POLLOUT, 0 };
            if (::poll(&p, 1, 1000) <= 0)
                return;
        }
    }
}

void linha(const QString& texto)
{
    // Flushed at once because stdout is block buffered when it is a pipe, and a program waiting
    // for the line would not see it.
    std::fputs((texto + "\n").toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QString ajuda_geral(const Simulador& s)
{
    return "Comandos:\n"
           "  falha "
        + sintaxe_falha()
        + "\n"
          "                          nas próximas n respostas, ou até 'falha nenhuma';\n"
          "                          depois de k trocas (de um só comando: "
        + s.nomes_comandos().join(", ")
        + ");\n"
          "                          por s segundos da bancada\n"
          "  estado                  mostra o estado do dispositivo\n"
        + s.ajuda() + "  sair                    encerra o simulador\n";
}

// Returns the line to print, empty for a blank input line. The general commands are matched before
// the device's own, so a device cannot redefine them.
QString tratar_console(Simulador& s, const QString& texto, bool& sair)
{
    const QStringList palavras = texto.simplified().split(' ', Qt::SkipEmptyParts);
    if (palavras.isEmpty())
        return {};
    const QString cmd = palavras[0];
    if (cmd == "sair") {
        sair = true;
        return "ok";
    }
    if (cmd == "ajuda")
        return ajuda_geral(s) + "ok";
    if (cmd == "estado")
        return s.estado() + "; falha " + s.falhas.descricao();
    if (cmd == "falha") {
        QString erro;
        // A programme that does not parse returns before definir, leaving the present one in
        // force.
        const auto programa = programa_de_texto(palavras.mid(1).join(' '), s.nomes_comandos(), &erro);
        if (!programa)
            return "erro: " + erro + "; use falha " + sintaxe_falha();
        s.falhas.definir(*programa);
        return "ok";
    }
    QString resposta;
    if (s.console(palavras, resposta))
        return resposta;
    return "erro: comando desconhecido (digite ajuda)";
}

// The generic faults act on the finished reply, whatever the device.
QByteArray aplicar_falhas(Simulador& s, QByteArray resposta)
{
    // A command the device ignored has no reply to spoil, so no fault is tried on it.
    if (resposta.isEmpty())
        return resposta;
    if (s.falhas.aplicar(Falha::sem_resposta))
        return {};
    // XOR with a nonzero constant changes the last byte whatever it was: 0x10 becomes 0x4A. The
    // short reply is tried only when this fault did not act, and cuts 9 bytes to 4 but leaves at
    // least one.
    if (s.falhas.aplicar(Falha::checksum))
        resposta[resposta.size() - 1] = static_cast<char>(resposta.back() ^ 0x5A);
    else if (s.falhas.aplicar(Falha::curta))
        resposta.truncate(qMax<qsizetype>(1, resposta.size() / 2));
    return resposta;
}

} // namespace

// Returns 0 after a signal or "sair", 2 when the fixed port's name is taken by something that is
// not a link, and 1 when the pseudo-terminal or the link fails otherwise.
int executar(Simulador& simulador, OpcoesLaco opcoes)
{
    Pty pty;
    if (!pty.ok()) {
        std::fprintf(stderr, "Não foi possível criar o pseudo-terminal: %s\n", qPrintable(pty.erro()));
        return 1;
    }
    // Declared after pty, so it is destroyed before the terminal it points to.
    std::optional<PortaFixa> porta_fixa;
    QString porta = pty.caminho();
    if (!opcoes.porta_fixa.isEmpty()) {
        porta_fixa.emplace(opcoes.porta_fixa, pty.caminho());
        if (porta_fixa->falha() != PortaFixa::Falha::nenhuma) {
            std::fprintf(stderr, "bancada: --porta-fixa: %s\n", qPrintable(porta_fixa->erro()));
            return porta_fixa->falha() == PortaFixa::Falha::nao_e_link ? 2 : 1;
        }
        porta = opcoes.porta_fixa;
    }
    simulador.falhas.escala_tempo(opcoes.escala_tempo);
    simulador.falhas.definir(opcoes.falha_inicial);
    ArquivoEstado estado(opcoes.arquivo_estado, opcoes.anuncio.modelo);
    // Must come before the first atualizar, which would write the fresh state over the one to be
    // taken back.
    estado.retomar(simulador);
    if (!estado.atualizar(simulador))
        std::fprintf(
            stderr, "Aviso: não foi possível escrever o estado em %s\n", qPrintable(estado.caminho()));

    opcoes.anuncio.porta = porta;
    opcoes.anuncio.pid = ::getpid();
    const QString pasta = anuncio::pasta();
    QDir().mkpath(pasta);
    // The pid in the name keeps simulators running side by side from overwriting each other's
    // announcement.
    const QString arquivo = QDir(pasta).filePath(QString("bancada-%1.json").arg(opcoes.anuncio.pid));
    {
        // QSaveFile puts the file in place only at commit, so a reader does not find half an
        // announcement. A failure only warns, since the port works without it.
        QSaveFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(anuncio::para_json(opcoes.anuncio)) < 0 || !f.commit())
            std::fprintf(stderr, "Aviso: não foi possível anunciar em %s\n", qPrintable(arquivo));
    }

    std::signal(SIGINT, ao_sinal);
    std::signal(SIGTERM, ao_sinal);
    std::signal(SIGHUP, ao_sinal);
    // Writing to a closed stdout would otherwise end the process before the announcement is
    // removed.
    std::signal(SIGPIPE, SIG_IGN);

    // The port goes to stdout and the notes for the operator to stderr, so a script can read the
    // path as a plain line.
    linha(porta);
    const QString onde = porta == pty.caminho() ? porta : porta + " -> " + pty.caminho();
    std::fprintf(stderr, "%s simulado em %s (%s)\nAnúncio: %s\nDigite ajuda para os comandos.\n",
        qPrintable(opcoes.anuncio.modelo), qPrintable(onde), qPrintable(opcoes.anuncio.hwid),
        qPrintable(arquivo));

    QByteArray entrada;
    std::string console;
    QElapsedTimer desde_ultimo_byte;
    desde_ultimo_byte.start();
    bool stdin_aberto = true;
    bool sair = false;
    while (!encerrar && !sair) {
        pollfd fds[2] = { { pty.mestre(), POLLIN, 0 }, { STDIN_FILENO, POLLIN, 0 } };
        // The 100 ms limit keeps the state file current while nothing arrives. Once stdin has
        // ended it is left out, as its hang-up would make poll return at once every time.
        const int n = ::poll(fds, stdin_aberto ? 2 : 1, 100);
        // A signal interrupts poll, and going round again tests encerrar.
        if (n < 0)
            continue;
        if (fds[0].revents & POLLIN) {
            char buf[512];
            const ssize_t lidos = ::read(pty.mestre(), buf, sizeof buf);
            if (lidos > 0) {
                // A command cut off long ago is noise; start afresh.
                if (!entrada.isEmpty() && desde_ultimo_byte.elapsed() > 500)
                    entrada.clear();
                entrada.append(buf, lidos);
                desde_ultimo_byte.restart();
            }
        }
        // One read may bring several commands or part of one: 18 bytes can hold two nine-byte
        // commands, and an unfinished one stays in entrada for the next read.
        while (!entrada.isEmpty()) {
            const int tamanho = simulador.tamanho_comando(entrada);
            if (tamanho == 0)
                break;
            if (tamanho < 0) {
                entrada.remove(0, 1);
                continue;
            }
            const QByteArray comando = entrada.left(tamanho);
            entrada.remove(0, tamanho);
            // Must come before responder, which may itself ask for faults of this exchange.
            simulador.falhas.nova_troca(simulador.nome_comando(comando));
            const QByteArray resposta = aplicar_falhas(simulador, simulador.responder(comando));
            // Before the reply: whoever got it may read the file at once.
            estado.atualizar(simulador);
            if (opcoes.atraso_ms > 0)
                ::usleep(static_cast<useconds_t>(opcoes.atraso_ms) * 1000);
            escrever_tudo(pty.mestre(), resposta);
        }
        if (stdin_aberto && (fds[1].revents & (POLLIN | POLLHUP))) {
            char buf[256];
            const ssize_t lidos = ::read(STDIN_FILENO, buf, sizeof buf);
            // The end of stdin closes only the console; the port goes on being served, as when
            // started in the background.
            if (lidos <= 0) {
                stdin_aberto = false;
                continue;
            }
            console.append(buf, static_cast<size_t>(lidos));
            // Text after the last newline stays in console until the rest of its line arrives.
            for (auto fim = console.find('\n'); fim != std::string::npos; fim = console.find('\n')) {
                const QString texto = QString::fromUtf8(console.substr(0, fim));
                console.erase(0, fim + 1);
                const QString resposta = tratar_console(simulador, texto, sair);
                estado.atualizar(simulador);
                if (!resposta.isEmpty())
                    linha(resposta);
            }
        }
        // A scripted pump and a fault's time window move on their own.
        estado.atualizar(simulador);
    }
    // The early returns above come before the announcement is written, so this is the one place
    // that has to remove it.
    QFile::remove(arquivo);
    return 0;
}
