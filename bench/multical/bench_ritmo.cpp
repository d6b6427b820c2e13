// While a multicalibration runs against the bench's furnace on the real clock (the
// production timers and serial line), a 10 ms timer on the interface thread measures
// how long it waits between two ticks. Ten seconds in, the furnace goes silent for
// three seconds, so an exchange times out and the run reconnects; thirty seconds in,
// the cable is pulled (the simulator killed, its fixed port left dangling) for three
// seconds and plugged back (started again on the same port), while the connection
// loop retries every half second. The bench's own steps never wait on the interface
// thread: the kill and the new start are only asked for, and the new simulator's
// announcement arrives as an event.
//
// For each run it prints the largest gap and the 99th percentile, over the run and
// over the pulled cable alone, when the largest gap fell, and the largest gap less
// the time the kernel kept the interface thread waiting for a free core (Linux's
// scheduler statistics): on a loaded machine the raw figure also holds the other
// programs' share, the second one is the program's own. Then the medians over the
// runs. Every exchange and every attempt to open the port runs on the device worker,
// so no gap should approach a device's time-out. One point, one sensor: the 120 s
// settling countdown makes a run last about 140 s.
//   bench_ritmo [runs]   (default 3)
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
#include <optional>
#include <vector>

using namespace termovix;
using namespace termovix::teste;

namespace {

// How long the calling thread has waited, runnable, for a core since it started:
// the second field of its scheduler statistics; 0 where the system keeps none.
qint64 espera_por_nucleo_ns()
{
    qint64 espera = 0;
#ifdef __linux__
    if (std::FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
        long long cpu = 0;
        long long aguardou = 0;
        if (std::fscanf(f, "%lld %lld", &cpu, &aguardou) == 2)
            espera = aguardou;
        std::fclose(f);
    }
#endif
    return espera;
}

struct Figuras {
    double segundos = 0;
    long long falhas = 0;
    size_t batidas = 0;
    double maximo_ms = 0;
    double p99_ms = 0;
    double quando_s = 0; // when the largest gap ended, from the start of the run
    double proprio_ms = 0; // the largest gap less the thread's wait for a core
    size_t batidas_sem_cabo = 0;
    double maximo_sem_cabo_ms = 0;
    double p99_sem_cabo_ms = 0;
};

double p99(std::vector<qint64> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() * 99 / 100] / 1e6;
}

double maximo(const std::vector<qint64>& v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end()) / 1e6;
}

std::optional<Figuras> correr(QApplication& app)
{
    QTemporaryDir anuncios;
    const QString porta = anuncios.filePath(QStringLiteral("forno"));
    QProcess bancada;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TERMOVIX_BANCADA_DIR", anuncios.path());
    bancada.setProcessEnvironment(env);
    const QStringList argumentos { "forno", "--modelo", "MT", "--escala-tempo", "60", "--semente", "1",
        "--porta-fixa", porta };
    bancada.start(BANCADA_EXE, argumentos);
    if (!bancada.waitForStarted() || !bancada.waitForReadyRead(5000) || bancada.readLine().isEmpty()) {
        std::fprintf(stderr, "a bancada não iniciou\n");
        return std::nullopt;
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
    painel.caixas = &mensagens;
    ExecucaoMulticalibracao execucao(amb, c, painel);

    std::vector<qint64> intervalos;
    std::vector<qint64> sem_cabo; // the gaps while the port is missing
    qint64 maior = 0;
    qint64 proprio = 0;
    qint64 quando = 0;
    QElapsedTimer relogio;
    relogio.start();
    qint64 ultimo = relogio.nsecsElapsed();
    qint64 espera_ultima = espera_por_nucleo_ns();
    bool silenciou = false;
    bool puxou = false;
    bool religando = false;
    bool religou = false;
    bool falhou = false;
    // The restarted simulator's announcement: the cable is back.
    QObject::connect(&bancada, &QProcess::readyReadStandardOutput, [&] {
        while (bancada.canReadLine())
            if (!bancada.readLine().isEmpty() && religando)
                religou = true;
    });
    QObject::connect(&bancada, &QProcess::errorOccurred, [&](QProcess::ProcessError erro) {
        if (religando && erro == QProcess::FailedToStart) {
            falhou = true;
            app.quit();
        }
    });
    QTimer batida;
    batida.setTimerType(Qt::PreciseTimer);
    QObject::connect(&batida, &QTimer::timeout, [&] {
        const qint64 agora = relogio.nsecsElapsed();
        const qint64 espera = espera_por_nucleo_ns();
        const qint64 intervalo = agora - ultimo;
        intervalos.push_back(intervalo);
        if (intervalo > maior) {
            maior = intervalo;
            quando = agora;
            proprio = std::max<qint64>(0, intervalo - (espera - espera_ultima));
        }
        if (puxou && !religou)
            sem_cabo.push_back(intervalo);
        ultimo = agora;
        espera_ultima = espera;
        if (!silenciou && relogio.elapsed() > 10000) {
            bancada.write("falha sem_resposta durante 180\n");
            silenciou = true;
        }
        if (!puxou && relogio.elapsed() > 30000) {
            bancada.kill();
            puxou = true;
        }
        if (puxou && !religando && relogio.elapsed() > 33000 && bancada.state() == QProcess::NotRunning) {
            religando = true;
            bancada.start(BANCADA_EXE, argumentos);
        }
        if (execucao.terminada() || relogio.elapsed() > 300000)
            app.quit();
    });
    batida.start(10);
    execucao.iniciar();
    app.exec();
    batida.stop();
    const double segundos = relogio.elapsed() / 1000.0;
    bancada.disconnect();
    bancada.terminate();
    bancada.waitForFinished(3000);

    if (falhou) {
        std::fprintf(stderr, "a bancada não voltou\n");
        return std::nullopt;
    }
    if (!execucao.terminada()) {
        std::fprintf(stderr, "a corrida não terminou em %.0f s\n", segundos);
        return std::nullopt;
    }
    Figuras f;
    f.segundos = segundos;
    f.falhas = static_cast<long long>(toasts.toasts.size()) - 1;
    f.batidas = intervalos.size();
    f.maximo_ms = maximo(intervalos);
    f.p99_ms = p99(intervalos);
    f.quando_s = quando / 1e9;
    f.proprio_ms = proprio / 1e6;
    f.batidas_sem_cabo = sem_cabo.size();
    f.maximo_sem_cabo_ms = maximo(sem_cabo);
    f.p99_sem_cabo_ms = p99(sem_cabo);
    return f;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int corridas = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;

    std::vector<Figuras> figuras;
    for (int i = 1; i <= corridas; ++i) {
        const auto f = correr(app);
        if (!f)
            return 1;
        figuras.push_back(*f);
        std::printf("corrida %d: 1 ponto x 1 sensor em %.1f s, %lld falha(s) do forno, %zu batidas de 10 ms: "
                    "intervalo máximo %.2f ms (aos %.1f s; %.2f ms sem a espera por um núcleo), p99 %.2f ms; "
                    "com o cabo puxado (%zu batidas): máximo %.2f ms, p99 %.2f ms\n",
            i, f->segundos, f->falhas, f->batidas, f->maximo_ms, f->quando_s, f->proprio_ms, f->p99_ms,
            f->batidas_sem_cabo, f->maximo_sem_cabo_ms, f->p99_sem_cabo_ms);
        std::fflush(stdout);
    }
    const auto campo = [&](double Figuras::*membro) {
        std::vector<double> v;
        for (const Figuras& f : figuras)
            v.push_back(f.*membro);
        return mediana(v);
    };
    std::printf("medianas de %d corrida(s): intervalo máximo %.2f ms, sem a espera por um núcleo %.2f ms, "
                "p99 %.2f ms; com o cabo puxado: máximo %.2f ms, p99 %.2f ms (limite 50 ms)\n",
        corridas, campo(&Figuras::maximo_ms), campo(&Figuras::proprio_ms), campo(&Figuras::p99_ms),
        campo(&Figuras::maximo_sem_cabo_ms), campo(&Figuras::p99_sem_cabo_ms));
    return 0;
}
