// How long the automatic-calibration window takes, from opening, to list the
// bench's devices: eight simulators announced, two of their ports held open by
// another line (as another program would), so that six are listed. The search
// runs on its own thread and the window drains its notices every 100 ms, on the
// production timers. Prints every run and the median.
#include "calibration/tela_calibracao.h"
#include "comm/linha_serial_qt.h"
#include "shell/ambiente_padrao.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace termovix;

namespace {

// The process sits behind a pointer because a QProcess can be neither copied nor moved, while
// iniciar returns a Simulador by value and main moves it into a vector.
struct Simulador {
    std::unique_ptr<QProcess> processo = std::make_unique<QProcess>();
    // Stays empty when the simulator did not start or printed nothing in time; main takes an empty
    // port as a failed start.
    QString porta;
};

// Starts one simulator and blocks until its first line of output, which is taken as the port it
// announces. Waits up to 5 s for the start and another 5 s for the line.
Simulador iniciar(const QStringList& argumentos, const QString& anuncios)
{
    Simulador s;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TERMOVIX_BANCADA_DIR", anuncios);
    s.processo->setProcessEnvironment(env);
    s.processo->start(BANCADA_EXE, argumentos);
    if (s.processo->waitForStarted(5000) && s.processo->waitForReadyRead(5000))
        s.porta = QString::fromUtf8(s.processo->readLine()).trimmed();
    return s;
}

// Asks the process to end and kills it after 3 s without an answer. The second wait lets a killed
// process be collected before its QProcess is destroyed.
void parar(Simulador& s)
{
    s.processo->terminate();
    if (!s.processo->waitForFinished(3000))
        s.processo->kill();
    s.processo->waitForFinished(3000);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // At least 3 runs; an argument that is not a number reads as 0 and so gives 3 as well.
    const int execucoes = argc > 1 ? std::max(3, atoi(argv[1])) : 15;

    QTemporaryDir anuncios;
    // The simulators receive this folder through iniciar; setting it here gives the same value to
    // code running in this process.
    qputenv("TERMOVIX_BANCADA_DIR", anuncios.path().toUtf8());
    const QList<QStringList> bancada { { "kestro", "--endereco", "98D331F5A201" },
        { "kestro", "--endereco", "98D331F5A202" }, { "kestro", "--endereco", "98D331F5A203" }, { "vortal" },
        { "forno", "--edicao", "oderan" }, { "forno", "--edicao", "nimbel" }, { "plurex" },
        { "vortal", "--serie", "20051840B2" } };
    std::vector<Simulador> simuladores;
    for (const QStringList& argumentos : bancada) {
        simuladores.push_back(iniciar(argumentos, anuncios.path()));
        if (simuladores.back().porta.isEmpty()) {
            std::fprintf(stderr, "a bancada não iniciou: %s\n", qPrintable(argumentos.join(' ')));
            return 1;
        }
    }
    // Two ports in use: the search must leave them out.
    std::vector<std::unique_ptr<LinhaSerial>> ocupadas;
    // Indices into bancada: 1 is the second Kestro and 6 the plurex. The lines stay in ocupadas,
    // and so stay open, through all the runs.
    for (const int i : { 1, 6 }) {
        QString erro;
        ocupadas.push_back(abrir_linha_serial(simuladores[i].porta, &erro));
        if (!ocupadas.back()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(simuladores[i].porta), qPrintable(erro));
            return 1;
        }
    }
    // 8 simulators less 2 held ports gives 6.
    const int esperados = int(simuladores.size() - ocupadas.size());

    QTemporaryDir instalacao;
    AmbientePadrao producao(Instalacao { instalacao.path() + QLatin1Char('/') });
    std::vector<double> ms;
    for (int n = 0; n < execucoes; ++n) {
        OpcoesTelaCalibracao opcoes;
        opcoes.ctrl = escolha_dispositivo::Pedido::kestro;
        QElapsedTimer relogio;
        // Started before the window is built, so construction counts in the time.
        relogio.start();
        Tela_calibracao* janela = Tela_calibracao::abrir(producao.ambiente(), nullptr, opcoes);
        QDeadlineTimer prazo(5000);
        // Events are handled in slices of up to 5 ms, so the count is checked soon after a device
        // is added. After 5 s the loop gives up and the check below reports the shortfall.
        while (janela->lista->count() < esperados && !prazo.hasExpired())
            app.processEvents(QEventLoop::AllEvents, 5);
        const double t = relogio.nsecsElapsed() / 1e6;
        // A count above the expected one fails too, as it would if a held port were listed.
        if (janela->lista->count() != esperados) {
            std::fprintf(stderr, "listados %d de %d\n", int(janela->lista->count()), esperados);
            return 1;
        }
        std::printf("execução %2d: %6.1f ms\n", n + 1, t);
        ms.push_back(t);
        janela->close();
        // No event loop is running here, so pending deleteLater() requests have to be delivered by
        // hand; otherwise windows awaiting deletion would pile up across the runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::sort(ms.begin(), ms.end());
    // The middle of the sorted times: with 15 runs, index 7, the eighth. An even number of runs
    // gives the upper of the two middle values.
    std::printf(
        "procura de dispositivos, %d portas anunciadas, %d em uso: mediana %.1f ms (alvo: até 300 ms)\n",
        int(simuladores.size()), int(ocupadas.size()), ms[ms.size() / 2]);
    for (Simulador& s : simuladores)
        parar(s);
    return 0;
}
