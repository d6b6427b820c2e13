// While a multicalibration runs against the bench's furnace on the real clock (the
// production timers and serial line), a 10 ms timer on the interface thread measures
// how long it waits between two ticks. Ten seconds in, the furnace goes silent for
// three seconds, so an exchange times out and the run reconnects; thirty seconds in,
// the cable is pulled (the simulator killed, its fixed port left dangling) for three
// seconds and plugged back (started again on the same port), while the connection
// loop retries every half second. Prints the largest gap and the 99th percentile, over the run
// and over the pulled cable alone: every exchange and every attempt to open the port
// runs on the device worker, so neither should approach a device's time-out. One
// point, one sensor: about 140 s.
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
    const QString porta = anuncios.filePath(QStringLiteral("forno"));
    QProcess bancada;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TERMOVIX_BANCADA_DIR", anuncios.path());
    bancada.setProcessEnvironment(env);
    const auto ligar = [&] {
        bancada.start(BANCADA_EXE,
            { "forno", "--modelo", "MT", "--escala-tempo", "60", "--semente", "1", "--porta-fixa", porta });
        return bancada.waitForStarted() && bancada.waitForReadyRead(5000) && !bancada.readLine().isEmpty();
    };
    if (!ligar()) {
        std::fprintf(stderr, "a bancada não iniciou\n");
        return 1;
    }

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
    std::vector<qint64> sem_cabo; // the gaps while the port is missing
    QElapsedTimer relogio;
    relogio.start();
    qint64 ultimo = relogio.nsecsElapsed();
    QTimer batida;
    batida.setTimerType(Qt::PreciseTimer);
    bool silenciou = false;
    bool puxou = false;
    bool religou = false;
    QObject::connect(&batida, &QTimer::timeout, [&] {
        const qint64 agora = relogio.nsecsElapsed();
        intervalos.push_back(agora - ultimo);
        if (puxou && !religou)
            sem_cabo.push_back(agora - ultimo);
        ultimo = agora;
        if (!silenciou && relogio.elapsed() > 10000) {
            bancada.write("falha sem_resposta durante 180\n");
            silenciou = true;
        }
        if (!puxou && relogio.elapsed() > 30000) {
            bancada.kill();
            bancada.waitForFinished(3000);
            puxou = true;
        }
        if (puxou && !religou && relogio.elapsed() > 33000) {
            religou = ligar();
            if (!religou)
                app.quit();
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
    const auto maximo_e_p99 = [](std::vector<qint64> v) {
        std::sort(v.begin(), v.end());
        return std::pair { v.back() / 1e6, v[v.size() * 99 / 100] / 1e6 };
    };
    const auto [maximo, p99] = maximo_e_p99(intervalos);
    const auto [maximo_sem_cabo, p99_sem_cabo] = maximo_e_p99(sem_cabo);
    std::printf(
        "multicalibração, 1 ponto x 1 sensor em %.1f s, com %lld falha(s) do forno: %zu batidas de 10 ms, "
        "intervalo máximo %.2f ms, p99 %.2f ms (limite 50 ms)\n",
        relogio.elapsed() / 1000.0, static_cast<long long>(toasts.toasts.size() - 1), intervalos.size(),
        maximo, p99);
    std::printf("  com o cabo puxado (porta ausente, %zu batidas): intervalo máximo %.2f ms, p99 %.2f ms\n",
        sem_cabo.size(), maximo_sem_cabo, p99_sem_cabo);
    bancada.terminate();
    bancada.waitForFinished(3000);
    return 0;
}
