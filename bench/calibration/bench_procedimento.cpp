// While a temperature transmitter is calibrated against the bench on the real
// clock (the production Ambiente: QTimer, the real serial line), a 10 ms timer on
// the interface thread measures how long it waits between two ticks. Prints the
// largest gap and the 99th percentile: every exchange runs on the device worker,
// so neither should approach a device's time-out.
//   bench_procedimento [points]   (default 1; each point takes 28 s)
#include "calibration/transmissor_protocol.h"
#include "calibration/transmissor_protocol_ux.h"
#include "shell/ambiente_padrao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace termovix;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pontos = argc > 1 ? std::max(1, atoi(argv[1])) : 1;

    QTemporaryDir anuncios;
    QProcess bancada;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TERMOVIX_BANCADA_DIR", anuncios.path());
    bancada.setProcessEnvironment(env);
    bancada.start(
        BANCADA_EXE, { "kestro", "--instrumento", "transmissor", "--faixa", "0:400", "--semente", "1" });
    if (!bancada.waitForStarted() || !bancada.waitForReadyRead(5000)) {
        std::fprintf(stderr, "a bancada não iniciou\n");
        return 1;
    }

    AmbientePadrao producao(Instalacao { QStringLiteral(TERMOVIX_INSTALL_DIR_PADRAO) });
    ArgumentosProcedimento a;
    a.tipo = TipoProcedimento::transmissor_temperatura;
    a.porta = QString::fromUtf8(bancada.readLine()).trimmed();
    a.canal_saida = { QStringLiteral("TC K"), QStringLiteral("junta fria interna °C") };
    a.canal_entrada = { QStringLiteral("mA"), QStringLiteral("Ativo") };
    for (int i = 0; i < pontos; ++i) {
        a.pontos << QString::number(50 + 300 * i / std::max(1, pontos - 1));
        a.resolucoes << QStringLiteral("0.1");
    }
    a.unidade = QStringLiteral("°C");
    a.valor_20ma = 400;

    Transmissor_protocol_ux janela(producao.ambiente(), a);
    std::vector<qint64> intervalos;
    QElapsedTimer relogio;
    relogio.start();
    qint64 ultimo = relogio.nsecsElapsed();
    QTimer batida;
    batida.setTimerType(Qt::PreciseTimer);
    QObject::connect(&batida, &QTimer::timeout, [&] {
        const qint64 agora = relogio.nsecsElapsed();
        intervalos.push_back(agora - ultimo);
        ultimo = agora;
        if (janela.procedimento().concluido() || relogio.elapsed() > 40000LL * pontos + 20000)
            app.quit();
    });
    batida.start(10);
    app.exec();

    if (!janela.procedimento().concluido()) {
        std::fprintf(stderr, "a calibração não terminou\n");
        return 1;
    }
    std::sort(intervalos.begin(), intervalos.end());
    const double maximo = intervalos.back() / 1e6;
    const double p99 = intervalos[intervalos.size() * 99 / 100] / 1e6;
    std::printf(
        "transmissor, %d ponto(s) em %.1f s: %zu batidas de 10 ms, intervalo máximo %.2f ms, p99 %.2f ms\n",
        pontos, relogio.elapsed() / 1000.0, intervalos.size(), maximo, p99);
    bancada.terminate();
    bancada.waitForFinished(3000);
    return 0;
}
