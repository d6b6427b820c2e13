// What a pulled cable costs: a multicalibration run and an automatic procedure are
// started on the production timers and serial line against a port that does not
// exist, and left in their connection loop for a few seconds of the real clock.
// Prints, as medians of five runs each, the open attempts per second and the
// process's CPU seconds per wall second while the port is missing (the loop waits
// on the timers between attempts; a busy loop shows as a core's worth of CPU).
//   bench_reconexao [seconds per run]   (default 3)
#include "calibration/indicador_protocol.h"
#include "corrida_de_teste.h"
#include "procedimento_de_teste.h"
#include "shell/ambiente_padrao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace termovix;
using namespace termovix::teste;

namespace {

// The production ports, counting the attempts to open one.
class PortasContadas : public Portas {
public:
    explicit PortasContadas(Portas& portas)
        : portas_(portas)
    {
    }
    ListaPortas listar() override { return portas_.listar(); }
    std::unique_ptr<LinhaSerial> abrir(const QString& nome, QString* erro) override
    {
        ++aberturas;
        return portas_.abrir(nome, erro);
    }
    std::atomic<int> aberturas { 0 };

private:
    Portas& portas_;
};

struct Medida {
    double aberturas_por_segundo = 0;
    double cpu_por_segundo = 0;
};

// Runs the event loop for segundos while whatever was started retries.
Medida medir(QApplication& app, PortasContadas& portas, int segundos)
{
    QElapsedTimer parede;
    const std::clock_t cpu_inicio = std::clock();
    const int antes = portas.aberturas;
    parede.start();
    QTimer::singleShot(segundos * 1000, &app, [&app] { app.quit(); });
    app.exec();
    const double decorrido = parede.nsecsElapsed() / 1e9;
    const double cpu = double(std::clock() - cpu_inicio) / CLOCKS_PER_SEC;
    return { (portas.aberturas - antes) / decorrido, cpu / decorrido };
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int segundos = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    constexpr int rodadas = 5;

    QTemporaryDir pasta;
    const QString ausente = pasta.filePath(QStringLiteral("sem-cabo"));
    AmbientePadrao producao(Instalacao { QStringLiteral(TERMOVIX_INSTALL_DIR_PADRAO) });
    Ambiente amb = producao.ambiente();
    PortasContadas portas(*amb.portas);
    MensagensGravadas mensagens;
    ToastsGravados toasts;
    PromptsGravados prompts;
    amb.portas = &portas;
    amb.mensagens = &mensagens;
    amb.toasts = &toasts;
    amb.prompts = &prompts;

    std::vector<double> aberturas_corrida, cpu_corrida, aberturas_procedimento, cpu_procedimento;
    for (int i = 0; i < rodadas; ++i) {
        auto c = configuracao_base();
        c.porta_forno = ausente;
        PainelGravado painel;
        ExecucaoMulticalibracao execucao(amb, c, painel);
        execucao.iniciar();
        const Medida m = medir(app, portas, segundos);
        aberturas_corrida.push_back(m.aberturas_por_segundo);
        cpu_corrida.push_back(m.cpu_por_segundo);
    }
    for (int i = 0; i < rodadas; ++i) {
        ArgumentosProcedimento a;
        a.porta = ausente;
        a.canal_saida = { QStringLiteral("TC K"), QStringLiteral("junta fria interna °C") };
        a.pontos = { QStringLiteral("100") };
        a.resolucoes = { QStringLiteral("0.1") };
        a.unidade = QStringLiteral("°C");
        VisaoGravada visao;
        visao.amb = &amb;
        EmissaoGravada emissao;
        Indicador_protocol procedimento(
            amb, visao, nullptr, a, {}, driver_do_protocolo(false, a.unidade), emissao.emissor());
        procedimento.iniciar();
        const Medida m = medir(app, portas, segundos);
        aberturas_procedimento.push_back(m.aberturas_por_segundo);
        cpu_procedimento.push_back(m.cpu_por_segundo);
    }
    std::printf("porta ausente, medianas de %d rodadas de %d s:\n", rodadas, segundos);
    std::printf("  multicalibração: %.1f tentativas de abertura por segundo, %.4f s de CPU por segundo\n",
        mediana(aberturas_corrida), mediana(cpu_corrida));
    std::printf(
        "  procedimento automático: %.1f tentativas de abertura por segundo, %.4f s de CPU por segundo\n",
        mediana(aberturas_procedimento), mediana(cpu_procedimento));
    return 0;
}
