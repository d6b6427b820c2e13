// While a multicalibration runs against the bench's furnace on the real clock (the
// production timers and serial line), a 10 ms timer on the interface thread measures
// how long it waits between two ticks. Ten seconds in, the furnace goes silent for
// three seconds, so an exchange times out and the run reconnects. Prints the largest
// gap and the 99th percentile: every exchange runs on the device worker, so neither
// should approach a device's time-out. One point, one sensor: about 140 s.
#include "corrida_de_teste.h"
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
using namespace termovix::teste;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir anuncios;
    QProcess bancada;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TERMOVIX_BANCADA_DIR", anuncios.path());
    bancada.setProcessEnvironment(env);
    bancada.start(BANCADA_EXE, { "forno", "--modelo", "MT", "--escala-tempo", "60", "--semente", "1" });
    if (!bancada.waitForStarted() || !bancada.waitForReadyRead(5000)) {
        std::fprintf(stderr, "a bancada não iniciou\n");
        return 1;
    }
    const QString porta = QString::fromUtf8(bancada.readLine()).trimmed();

    // The production timers and ports; what the operator is shown and asked is recorded.
    AmbientePadrao producao(Instalacao { QStringLiteral(TERMOVIX_INSTALL_DIR_PADRAO) });
    Ambiente amb = producao.ambiente();
    MensagensGravadas mensagens;
    ToastsGravados toasts;
    PromptsGravados prompts;
    amb.mensagens = &mensagens;
    amb.toasts = &toasts;
    amb.prompts = &prompts;

    auto c = configuracao_base();
    c.sensores.removeLast();
    c.pontos = { QStringLiteral("100.00") };
    c.porta_forno = porta;
    PainelGravado painel;
    ExecucaoMulticalibracao execucao(amb, c, painel);

    std::vector<qint64> intervalos;
    QElapsedTimer relogio;
    relogio.start();
    qint64 ultimo = relogio.nsecsElapsed();
    QTimer batida;
    batida.setTimerType(Qt::PreciseTimer);
    bool silenciou = false;
    QObject::connect(&batida, &QTimer::timeout, [&] {
        const qint64 agora = relogio.nsecsElapsed();
        intervalos.push_back(agora - ultimo);
        ultimo = agora;
        if (!silenciou && relogio.elapsed() > 10000) {
            bancada.write("falha sem_resposta durante 180\n");
            silenciou = true;
        }
        if (execucao.terminada() || relogio.elapsed() > 300000)
            app.quit();
    });
    batida.start(10);
    execucao.iniciar();
    app.exec();

    if (!execucao.terminada()) {
        std::fprintf(stderr, "a corrida não terminou\n");
        return 1;
    }
    std::sort(intervalos.begin(), intervalos.end());
    const double maximo = intervalos.back() / 1e6;
    const double p99 = intervalos[intervalos.size() * 99 / 100] / 1e6;
    std::printf(
        "multicalibração, 1 ponto x 1 sensor em %.1f s, com %lld falha(s) do forno: %zu batidas de 10 ms, "
        "intervalo máximo %.2f ms, p99 %.2f ms (limite 50 ms)\n",
        relogio.elapsed() / 1000.0, static_cast<long long>(toasts.toasts.size() - 1), intervalos.size(),
        maximo, p99);
    bancada.terminate();
    bancada.waitForFinished(3000);
    return 0;
}
