// The device worker over in-memory lines: answers in order and on the interface
// thread, the device on the worker thread, each failure as its kind, the abort
// flag before each exchange and inside pauses, and a clean end mid-request.
#include "comm/calibrador.h"
#include "comm/erros.h"
#include "comm/kestro_protocolo.h"
#include "comm/pacote.h"
#include "comm/trabalhador_dispositivo.h"
#include "linha_memoria.h"
#include "trabalhador_de_teste.h"

#include <QTest>
#include <atomic>
#include <functional>

using namespace termovix;

namespace {

// Where each part of the device ran: opening, every write, the line's end.
struct Observacao {
    // The test thread reads these while the worker may still be writing them, so they are atomic.
    std::atomic<int> na_interface { 0 };
    std::atomic<int> no_trabalhador { 0 };
    std::atomic<bool> linha_destruida_no_trabalhador { false };
    // The leading :: is needed: inside this struct the plain name na_interface is the counter,
    // which hides the free function that tells the threads apart. The conditional yields one of
    // the two atomics itself, so the increment lands on the chosen counter.
    void anotar() { ++(::na_interface() ? na_interface : no_trabalhador); }
};

class LinhaObservada : public LinhaMemoria {
public:
    // Wraps the responder so that every write is noted before it is answered; a write that gets an
    // empty reply is therefore counted too. The observation is held by reference and must outlive
    // the line.
    LinhaObservada(Responder r, Observacao& o)
        : LinhaMemoria([r, &o](const QByteArray& escrito) {
            o.anotar();
            return r(escrito);
        })
        , observacao_(o)
    {
    }
    // Runs on whichever thread destroys the line, which is how the tests learn where the device
    // was released.
    ~LinhaObservada() override { observacao_.linha_destruida_no_trabalhador = !::na_interface(); }

private:
    Observacao& observacao_;
};

// A calibrator whose n-th value reading answers n.
LinhaMemoria::Responder contador()
{
    // The count lives inside the closure, so each copy of the responder carries its own. Montagem
    // copies its responder into each line it opens, and a fresh connection therefore starts again
    // at 1.
    return [n = 0](const QByteArray& c) mutable {
        // A configuration write is echoed whole, its checksum included, and does not advance the
        // count.
        if (pacote::byte(c, 1) == kestro::escrita && pacote::byte(c, 3) == kestro::item_configuracao)
            return c;
        // The reply repeats the first four bytes of the command, then carries the count as a
        // big-endian float, then a new checksum.
        return pacote::com_checksum(c.left(4) + pacote::float_be(static_cast<float>(++n)));
    };
}

// A calibrator that answers every reading with these four data bytes.
LinhaMemoria::Responder responde_com(const QByteArray& dados)
{
    return [dados](const QByteArray& c) { return pacote::com_checksum(c.left(4) + dados); };
}

using Trabalhador = TrabalhadorDispositivo<Calibrador>;

// Opens "COM1" only, on a LinhaObservada answering as responder does.
struct Montagem {
    // The worker's opening function captures this Montagem, so it must be declared before the
    // worker and outlive it. The responder and the write failure are read when the port opens; set
    // them before conectar.
    Observacao observacao;
    LinhaMemoria::Responder responder = contador();
    bool falha_escrita = false;
    // Not owned: the line belongs to the device that wraps it, and the pointer dangles once that
    // device is destroyed. It stays null until a port has opened.
    LinhaMemoria* linha = nullptr;

    // Builds a worker from two functions: the first opens the port by name, the second wraps the
    // open line in a Calibrador. Both are called only when a connection is requested, not here.
    std::unique_ptr<Trabalhador> trabalhador()
    {
        return std::make_unique<Trabalhador>(
            [this](const QString& porta, QString* erro) -> std::unique_ptr<LinhaSerial> {
                // Noted before the name is checked, so a refused port counts as an opening as
                // well.
                observacao.anotar();
                // A null line together with the text in erro is how the opening reports failure;
                // the worker puts that text at the end of its own message, as
                // sem_porta_e_sem_conexao checks.
                if (porta != "COM1") {
                    *erro = "porta inexistente";
                    return nullptr;
                }
                auto l = std::make_unique<LinhaObservada>(responder, observacao);
                l->set_falha_escrita(falha_escrita);
                // Taken before the line is handed over, while it can still be reached from here.
                linha = l.get();
                return l;
            },
            [](std::unique_ptr<LinhaSerial> l) { return std::make_unique<Calibrador>(std::move(l)); });
    }
};

// One reading costs one write on the line, which the write counts in the tests rely on.
double ler_entrada(Calibrador& k)
{
    return k.ler_valor_canal_entrada();
}

using Operacao = std::function<double(Calibrador&)>;

} // namespace

// Needed to use these types as data columns and in QFETCH. The macro specialises a Qt template, so
// it must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Operacao)
Q_DECLARE_METATYPE(LinhaMemoria::Responder)
Q_DECLARE_METATYPE(TipoFalha)

class TestTrabalhador : public QObject {
    Q_OBJECT
private slots:
    void respostas_em_ordem_na_interface()
    {
        Montagem m;
        auto t = m.trabalhador();
        Respostas<void> conexao;
        Respostas<double> valores;
        t->conectar("COM1", conexao.receber());
        // Queued without waiting for the connection: requests run in order, so the port is open by
        // the time the first reading starts.
        for (int i = 0; i < 5; ++i)
            t->executar(ler_entrada, valores.receber());
        // Nothing is answered inside the call: the interface never waits.
        QVERIFY(conexao.lista.isEmpty() && valores.lista.isEmpty());

        // Waiting for the fifth reading also covers the connection, whose answer comes before all
        // of them; it is then checked without a wait of its own.
        QVERIFY(valores.esperar(5));
        QCOMPARE(conexao.lista.size(), 1);
        QVERIFY(conexao.lista[0].ok());
        for (int i = 0; i < 5; ++i) {
            QVERIFY(valores.lista[i].ok());
            // The responder counts from 1 and the list from 0: the reading at index 0 must be 1,
            // the one at index 4 must be 5.
            QCOMPARE(*valores.lista[i].valor, i + 1.0);
        }
        QCOMPARE(conexao.fora_da_interface + valores.fora_da_interface, 0);
        // The port was opened and every byte written on the worker thread.
        QCOMPARE(m.observacao.na_interface.load(), 0);
        // One opening plus one write for each of the five readings.
        QCOMPARE(m.observacao.no_trabalhador.load(), 1 + 5);

        // The flag is read right after the reset, so destroying the worker must not return before
        // its thread has released the line.
        t.reset();
        QVERIFY(m.observacao.linha_destruida_no_trabalhador);
    }

    void falhas_por_tipo_data()
    {
        QTest::addColumn<LinhaMemoria::Responder>("responder");
        QTest::addColumn<bool>("falha_escrita");
        QTest::addColumn<Operacao>("operacao");
        QTest::addColumn<TipoFalha>("esperado");
        QTest::addColumn<QString>("texto");

        // Makes an operation that throws a copy of the given exception and never touches the
        // calibrator. The generic parameter keeps the exact type, so the worker sees FornoTimeout
        // and not a base class. The return type is spelled out because a body that only throws
        // would give void.
        const auto lancar = [](auto erro) { return Operacao([erro](Calibrador&) -> double { throw erro; }); };
        // A row must hold exactly the type of its column, so the function is converted to Operacao
        // first.
        const Operacao ler = ler_entrada;
        // An empty reply stands for silence.
        const auto mudo = LinhaMemoria::Responder([](const QByteArray&) { return QByteArray(); });
        const auto corrompido
            = LinhaMemoria::Responder([](const QByteArray&) { return QByteArray(9, '\x01'); });
        // For rows whose failure does not come from the reply: the write fails, the parameters are
        // refused or the operation itself throws.
        const auto qualquer = contador();

        QTest::newRow("calibrador mudo")
            << mudo << false << ler << TipoFalha::kestro_vazio << "O calibrador não respondeu";
        QTest::newRow("resposta corrompida") << corrompido << false << ler << TipoFalha::kestro_checksum
                                             << "Resposta do calibrador corrompida";
        QTest::newRow("escrita falhou") << qualquer << true << ler << TipoFalha::kestro_timeout
                                        << "Tempo esgotado ao enviar o comando ao calibrador";
        // The 0.0 is there only to fit the Operacao signature; the exception leaves before it is
        // reached.
        QTest::newRow("configuração inválida") << qualquer << false << Operacao([](Calibrador& k) {
            k.configura_canal_entrada("Pt999", "x");
            return 0.0;
        }) << TipoFalha::kestro_parametros_invalidos
                                               << "Configuração inválida para o calibrador: Pt999 / x";
        // Only the data bytes are unusual here; the header and checksum are good, so the failure
        // comes from the value.
        QTest::newRow("fora dos limites") << responde_com(QByteArray(4, '\x7F')) << false << ler
                                          << TipoFalha::valor_fora_limites << "Valor fora dos limites";
        QTest::newRow("sem probe") << responde_com(QByteArray(4, '\x7E')) << false << ler
                                   << TipoFalha::kestro_probe << "Sensor não conectado à entrada Probe";
        QTest::newRow("forno: tempo esgotado")
            << qualquer << false << lancar(FornoTimeout()) << TipoFalha::forno_timeout
            << "Tempo esgotado ao enviar o comando ao forno";
        QTest::newRow("forno: mudo") << qualquer << false << lancar(FornoExceptionVazio())
                                     << TipoFalha::forno_vazio << "O forno não respondeu";
        QTest::newRow("forno: corrompido") << qualquer << false << lancar(FornoExceptionChecksum())
                                           << TipoFalha::forno_checksum << "Resposta do forno corrompida";
        QTest::newRow("forno: parâmetros")
            << qualquer << false << lancar(FornoExceptionParametrosInvalidos())
            << TipoFalha::forno_parametros_invalidos << "Parâmetros inválidos para o forno";
        QTest::newRow("forno: sem probe")
            << qualquer << false << lancar(FornoExceptionProbe()) << TipoFalha::forno_probe
            << "Sensor não conectado à entrada Lumic Probe";
        QTest::newRow("código desconhecido")
            << qualquer << false << lancar(ErroDecodificacao()) << TipoFalha::decodificacao
            << "Resposta do dispositivo não reconhecida";
        // An exception that is no device error is reported as interna, with its own what() text as
        // the message.
        QTest::newRow("outra exceção")
            << qualquer << false << lancar(std::logic_error("índice fora da tabela")) << TipoFalha::interna
            << "índice fora da tabela";
    }
    void falhas_por_tipo()
    {
        QFETCH(LinhaMemoria::Responder, responder);
        QFETCH(bool, falha_escrita);
        QFETCH(Operacao, operacao);
        QFETCH(TipoFalha, esperado);
        QFETCH(QString, texto);
        Montagem m;
        m.responder = responder;
        m.falha_escrita = falha_escrita;
        auto t = m.trabalhador();
        Respostas<void> conexao;
        Respostas<double> r;
        t->conectar("COM1", conexao.receber());
        t->executar(operacao, r.receber());
        t->executar(ler_entrada, r.receber());
        // The second answer shows that a failed request leaves the worker serving.
        QVERIFY(r.esperar(2));
        // Only the first answer is checked for its kind. The second may fail as well, for instance
        // with the mute calibrator; there it is enough that it arrives.
        QCOMPARE(tipo(r.lista[0].falha), esperado);
        QCOMPARE(r.lista[0].falha->texto, texto);
        QVERIFY(!r.lista[0].valor);
    }

    void sem_porta_e_sem_conexao()
    {
        Montagem m;
        auto t = m.trabalhador();
        Respostas<void> conexoes;
        Respostas<double> valores;
        // Four readings, in four states: before any connection, after a refused port, connected,
        // and after disconnecting. All are queued at once, so the answers also show that each
        // request sees the state left by the one before it.
        t->executar(ler_entrada, valores.receber());
        t->conectar("COM9", conexoes.receber());
        t->executar(ler_entrada, valores.receber());
        t->conectar("COM1", conexoes.receber());
        t->executar(ler_entrada, valores.receber());
        t->desconectar();
        t->executar(ler_entrada, valores.receber());
        QVERIFY(valores.esperar(4));

        QCOMPARE(tipo(conexoes.lista[0].falha), TipoFalha::porta_indisponivel);
        QCOMPARE(conexoes.lista[0].falha->texto, "Não foi possível abrir a porta COM9: porta inexistente");
        QVERIFY(conexoes.lista[1].ok());
        QCOMPARE(tipo(valores.lista[0].falha), TipoFalha::sem_conexao);
        QCOMPARE(valores.lista[0].falha->texto, "Dispositivo não conectado");
        QCOMPARE(tipo(valores.lista[1].falha), TipoFalha::sem_conexao);
        // The first reading to reach a device, hence 1: the two earlier ones failed before writing
        // anything.
        QCOMPARE(valores.lista[2].valor, 1.0);
        QCOMPARE(tipo(valores.lista[3].falha), TipoFalha::sem_conexao);
        // The worker is still alive here, so it was desconectar that destroyed the line.
        QVERIFY(m.observacao.linha_destruida_no_trabalhador);
    }

    void procedimento_posta_na_interface_e_para_no_aborto()
    {
        Montagem m;
        auto t = m.trabalhador();
        Respostas<void> conexao;
        Respostas<void> fim;
        QList<double> lidos;
        int posts_fora = 0;
        t->conectar("COM1", conexao.receber());
        // A procedure: read, show the reading, wait ten seconds before the next.
        t->executar(
            [&](Calibrador& k, ContextoTrabalho& c) {
                // The loop has no exit of its own: it ends when the abort makes the reading or the
                // pause throw, and that becomes the answer in fim.
                for (;;) {
                    const double v = k.ler_valor_canal_entrada();
                    // The reading is captured by value because the posted function runs later on
                    // the interface thread, when this pass of the loop may be over. The list and
                    // the counter need no lock, since only posted functions and the test itself
                    // touch them.
                    c.postar([&, v] {
                        posts_fora += !na_interface();
                        lidos.append(v);
                    });
                    c.pausar(10000);
                }
            },
            fim.receber());
        // Queued while the procedure still holds the worker, so it cannot start before the abort.
        Respostas<double> depois;
        t->executar(ler_entrada, depois.receber());

        // Once the first reading has been shown, the procedure has nothing left but its pause, and
        // the abort meets it there.
        QTRY_COMPARE(lidos.size(), 1);
        QElapsedTimer relogio;
        relogio.start();
        t->abortar();
        QVERIFY(fim.esperar(1));
        // Far below the 10000 ms of the pause, so the pause must have been cut short.
        QVERIFY2(relogio.elapsed() < 150, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(tipo(fim.lista[0].falha), TipoFalha::abortada);
        QCOMPARE(fim.lista[0].falha->texto, "Operação abortada");
        QCOMPARE(posts_fora + fim.fora_da_interface, 0);

        // Queued after the abort: answered, as aborted, without a byte to the device.
        QVERIFY(depois.esperar(1));
        QCOMPARE(tipo(depois.lista[0].falha), TipoFalha::abortada);
        // The single write is the procedure's first reading.
        QCOMPARE(m.linha->escritos().size(), 1);
        QVERIFY(t->abortado());
    }

    void aborto_dentro_da_espera_da_linha()
    {
        // The calibrator stays silent; the abort comes while the driver waits for
        // a reply, and the wait gives up instead of reporting a mute device.
        Montagem m;
        // The responder has to be set before the worker exists, so it reaches the worker through
        // this pointer, captured by reference and filled in before connecting.
        Trabalhador* trabalhador = nullptr;
        // Runs during the write, on the worker thread: the flag is already up when the driver
        // begins to wait for the reply.
        m.responder = [&](const QByteArray&) {
            trabalhador->abortar();
            return QByteArray();
        };
        auto t = m.trabalhador();
        trabalhador = t.get();
        Respostas<void> conexao;
        Respostas<double> r;
        t->conectar("COM1", conexao.receber());
        t->executar(ler_entrada, r.receber());
        QVERIFY(r.esperar(1));
        QCOMPARE(tipo(r.lista[0].falha), TipoFalha::abortada);
        // No time at all was spent waiting, so the flag is looked at before the first step of the
        // wait and not after it.
        QCOMPARE(m.linha->espera_total_ms(), 0);
    }

    void destruir_durante_um_pedido()
    {
        Montagem m;
        auto t = m.trabalhador();
        Respostas<void> conexao;
        Respostas<double> r;
        // A plain bool is enough: it is set by a posted function, on the same thread that polls it
        // below.
        bool comecou = false;
        t->conectar("COM1", conexao.receber());
        t->executar(
            [&](Calibrador&, ContextoTrabalho& c) {
                c.postar([&] { comecou = true; });
                c.pausar(10000);
                return 0.0;
            },
            r.receber());
        // Still queued when the worker is destroyed; neither this request nor the running one may
        // be answered.
        t->executar(ler_entrada, r.receber());
        QTRY_VERIFY(comecou);

        const qint64 ms = ms_para_destruir(t);
        QVERIFY2(ms < 150, qPrintable(QString::number(ms)));
        // Lets the event loop run, so that an answer delivered late would show up in the list.
        QTest::qWait(100);
        QVERIFY(r.lista.isEmpty());
        QVERIFY(m.observacao.linha_destruida_no_trabalhador);
    }
};

QTEST_GUILESS_MAIN(TestTrabalhador)
#include "test_trabalhador.moc"
