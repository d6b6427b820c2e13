// Whether the interface thread stays free while a transmitter calibration talks to
// the calibrator: on the real clock, against the bench's Kestro with a simulated
// transmitter, a stand-in for the transmitter procedure's exchanges runs on the
// device worker (configure both channels; per point check both configurations,
// write the output, count the settling down on the interface thread's timer, read
// the loop current again and again), and the calibrator goes silent once for a
// whole time-out, after which the sequence reconnects and repeats the point. A
// 10 ms timer ticks on the interface thread all along; the longest gap between two
// ticks and the 99th percentile are the figures (target: at most 50 ms), for each
// run against a simulator of its own and as medians over the runs (--corridas,
// three by default).
#include "bancada.h"
#include "comm/calibrador.h"
#include "comm/linha_serial_qt.h"
#include "comm/trabalhador_dispositivo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

using namespace termovix;

namespace {

using Trabalhador = TrabalhadorDispositivo<DriverCalibrador>;

const ConfiguracaoCanal saida { "TC K", "junta fria interna °C" };
const ConfiguracaoCanal entrada { "mA", "Ativo" };

struct Opcoes {
    QList<double> pontos { 25, 75, 125 };
    int pausa_ms = 200; // before every exchange; the procedure waits 2 s
    int passos_contagem = 15; // settling countdown, one step per pause
    int leituras = 10; // loop-current readings per point
};

struct Contagem {
    int trocas = 0;
    int falhas = 0;
    int reconexoes = 0;
    QList<QList<double>> correntes; // per point, as read
};

// The procedure's steps as it will chain them: each exchange a request to the
// worker, each answer handled on the interface thread, which also times the
// settling. A failure closes the port, waits, reconnects and repeats the point
// with the readings taken before kept.
class SequenciaTransmissor {
public:
    SequenciaTransmissor(Trabalhador& t, QString porta, Opcoes o, std::function<void()> ao_fim)
        : t_(t)
        , porta_(std::move(porta))
        , o_(std::move(o))
        , ao_fim_(std::move(ao_fim))
    {
        contagem_.correntes.resize(o_.pontos.size());
    }

    void iniciar() { conectar(); }
    const Contagem& contagem() const { return contagem_; }

private:
    template <class Operacao, class Seguinte> void trocar(Operacao operacao, Seguinte seguinte)
    {
        t_.executar(std::move(operacao), [this, seguinte](auto r) {
            ++contagem_.trocas;
            if (!r.ok())
                return falhou(*r.falha);
            seguinte(std::move(r));
        });
    }

    void conectar()
    {
        t_.conectar(porta_, [this](Resultado<void> r) {
            if (!r.ok())
                return conectar();
            configurar_canais();
        });
    }

    void configurar_canais()
    {
        const int p = o_.pausa_ms;
        trocar(
            [p](DriverCalibrador& k, ContextoTrabalho& c) {
                c.pausar(p);
                k.configura_canal_saida("K", "junta fria interna °C");
                c.pausar(p);
                k.configura_canal_entrada("mA", "Ativo");
            },
            [this](auto) { preparar_ponto(); });
    }

    void preparar_ponto()
    {
        const int p = o_.pausa_ms;
        const double ponto = o_.pontos[ponto_];
        trocar(
            [p, ponto](DriverCalibrador& k, ContextoTrabalho& c) {
                c.pausar(p);
                if (k.ler_configuracao_canal_saida() != saida)
                    k.configura_canal_saida("K", "junta fria interna °C");
                c.pausar(p);
                if (k.ler_configuracao_canal_entrada() != entrada)
                    k.configura_canal_entrada("mA", "Ativo");
                c.pausar(p);
                k.escrever_valor_canal_saida(ponto);
                c.pausar(p);
            },
            [this](auto) { aguardar(o_.passos_contagem); });
    }

    void aguardar(int restantes)
    {
        if (restantes == 0)
            return ler();
        QTimer::singleShot(o_.pausa_ms, [this, restantes] { aguardar(restantes - 1); });
    }

    void ler()
    {
        const int p = o_.pausa_ms;
        trocar(
            [p](DriverCalibrador& k, ContextoTrabalho& c) {
                c.pausar(p);
                return k.ler_valor_canal_entrada();
            },
            [this](Resultado<double> r) {
                auto& lidas = contagem_.correntes[ponto_];
                lidas.append(*r.valor);
                if (lidas.size() < o_.leituras)
                    return ler();
                if (++ponto_ < o_.pontos.size())
                    return preparar_ponto();
                t_.desconectar();
                ao_fim_();
            });
    }

    void falhou(const FalhaComunicacao& falha)
    {
        ++contagem_.falhas;
        std::printf("  falha no ponto %g: %s; reconectando\n", o_.pontos[ponto_], qPrintable(falha.texto));
        t_.desconectar();
        QTimer::singleShot(o_.pausa_ms, [this] {
            ++contagem_.reconexoes;
            // The point starts over; what it read before stays.
            conectar();
        });
    }

    Trabalhador& t_;
    QString porta_;
    Opcoes o_;
    std::function<void()> ao_fim_;
    qsizetype ponto_ = 0;
    Contagem contagem_;
};

double percentil(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const auto i = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

struct Figura {
    double maximo = 0;
    double p99 = 0;
    int falhas = 0;
};

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One sequence against a simulator of its own; nothing when it did not run to its end.
std::optional<Figura> correr(QCoreApplication& app, const Opcoes& o, int corrida)
{
    // Silent once, on a reading of the second point: the driver's whole time-out.
    const QString silencio = QString("sem_resposta 1 apos %1 ler_valor_canal_entrada").arg(o.leituras + 2);
    QTemporaryDir anuncios;
    BancadaEmExecucao bancada({ "kestro", "--instrumento", "transmissor", "--faixa", "0:150", "--semente",
                                  "1", "--falha", silencio },
        anuncios.path());
    if (!bancada.iniciou()) {
        std::fprintf(stderr, "a bancada não iniciou\n");
        return std::nullopt;
    }
    std::printf("corrida %d, bancada em %s\n", corrida, qPrintable(bancada.porta()));
    std::fflush(stdout);

    Trabalhador trabalhador(
        [](const QString& porta, QString* erro) { return abrir_linha_serial(porta, erro); },
        [](std::unique_ptr<LinhaSerial> l) -> std::unique_ptr<DriverCalibrador> {
            return std::make_unique<Calibrador>(std::move(l));
        });

    std::vector<double> intervalos;
    QElapsedTimer desde_tique;
    QTimer tique;
    tique.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tique, &QTimer::timeout, [&] {
        if (desde_tique.isValid())
            intervalos.push_back(static_cast<double>(desde_tique.nsecsElapsed()) / 1e6);
        desde_tique.start();
    });

    QElapsedTimer duracao;
    SequenciaTransmissor sequencia(trabalhador, bancada.porta(), o, [&] { app.quit(); });
    QTimer inicio;
    inicio.setSingleShot(true);
    QObject::connect(&inicio, &QTimer::timeout, [&] {
        duracao.start();
        tique.start(10);
        sequencia.iniciar();
    });
    inicio.start(0);
    // A sequence that never ends is a result too.
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [&] {
        std::fprintf(stderr, "a sequência não terminou em 5 minutos\n");
        app.exit(1);
    });
    limite.start(300000);
    const int saida_laco = app.exec();
    tique.stop();
    if (saida_laco != 0 || intervalos.empty())
        return std::nullopt;

    const Contagem& c = sequencia.contagem();
    for (qsizetype i = 0; i < o.pontos.size(); ++i) {
        const auto& lidas = c.correntes[i];
        const double media
            = std::accumulate(lidas.begin(), lidas.end(), 0.0) / static_cast<double>(lidas.size());
        std::printf("  ponto %g °C: %lld leituras, corrente média %.4f mA\n", o.pontos[i],
            static_cast<long long>(lidas.size()), media);
    }
    Figura f;
    f.maximo = *std::max_element(intervalos.begin(), intervalos.end());
    f.p99 = percentil(intervalos, 0.99);
    f.falhas = c.falhas;
    std::printf("  %.1f s, %d trocas, %d falha(s), %d reconexão(ões), %zu tiques do temporizador de 10 ms: "
                "maior intervalo %.2f ms, p99 %.2f ms\n",
        static_cast<double>(duracao.elapsed()) / 1000.0, c.trocas, c.falhas, c.reconexoes, intervalos.size(),
        f.maximo, f.p99);
    if (c.falhas != 1)
        std::printf("  o silêncio programado não aconteceu uma única vez (%d falhas)\n", c.falhas);
    std::fflush(stdout);
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(
        "Responsividade da interface durante uma calibração de transmissor na bancada");
    p.addHelpOption();
    p.addOptions({
        { "pausa-ms", "Pausa antes de cada troca e passo da contagem (o procedimento usa 2000).", "ms",
            "200" },
        { "leituras", "Leituras da corrente por ponto.", "n", "10" },
        { "corridas", "Corridas da sequência, cada uma contra uma bancada nova.", "n", "3" },
    });
    p.process(app);
    Opcoes o;
    o.pausa_ms = std::max(0, p.value("pausa-ms").toInt());
    o.leituras = std::max(1, p.value("leituras").toInt());
    const int corridas = std::max(1, p.value("corridas").toInt());

    std::printf(
        "Sequência de trocas de uma calibração de transmissor, no relógio real, contra a bancada.\n"
        "São as chamadas do trabalhador e do driver que o procedimento usa; o que se mede é a liberdade\n"
        "da thread da interface. %lld pontos, %d leituras por ponto, pausas de %d ms, um silêncio do\n"
        "calibrador por corrida.\n",
        static_cast<long long>(o.pontos.size()), o.leituras, o.pausa_ms);
    std::fflush(stdout);

    std::vector<double> maximos;
    std::vector<double> p99s;
    bool uma_falha = true;
    for (int i = 1; i <= corridas; ++i) {
        const auto f = correr(app, o, i);
        if (!f)
            return 1;
        maximos.push_back(f->maximo);
        p99s.push_back(f->p99);
        uma_falha = uma_falha && f->falhas == 1;
    }
    const double maximo = mediana(maximos);
    std::printf("medianas de %d corrida(s):\n", corridas);
    std::printf("maior intervalo entre tiques: %6.2f ms\n", maximo);
    std::printf("percentil 99:                 %6.2f ms   (meta: no máximo 50 ms)\n", mediana(p99s));
    return maximo <= 50.0 && uma_falha ? 0 : 1;
}
