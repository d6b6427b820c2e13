// Prints the simulated duration and the wall time of a complete multicalibration
// run: 9 points × 12 sensors, a reference sensor in the block read through a
// calibrator, every dialog answered at once, the furnace and calibrator simulated in memory, the
// interface's timers on the virtual clock.
#include "corrida_de_teste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace termovix;
using namespace termovix::teste;

int main(int argc, char** argv)
{
    qputenv("TERMOVIX_SHIPPED_DIR", TERMOVIX_SHIPPED_DIR);
    qputenv("TERMOVIX_ASSETS_DIR", TERMOVIX_ASSETS_DIR);
    QCoreApplication app(argc, argv);

    const ConfiguracaoExecucao c = configuracao_9x12();

    Corrida corrida(c);
    // The reference sensor sits in the furnace's block, as in the laboratory.
    corrida.calibrador.acompanhar(corrida.forno, 1);
    QElapsedTimer relogio;
    relogio.start();
    corrida.execucao->iniciar();
    const bool ok = corrida.rodar() && corrida.execucao->terminada();
    const qint64 parede = relogio.elapsed();

    const qint64 simulado = corrida.amb.tempo.agora_ms() / 1000;
    std::printf(
        "corrida 9 pontos x 12 sensores, padrão e calibrador: %s\n", ok ? "concluída" : "NÃO CONCLUÍDA");
    std::printf("  duração simulada: %lld s (%lld min %lld s)\n", static_cast<long long>(simulado),
        static_cast<long long>(simulado / 60), static_cast<long long>(simulado % 60));
    std::printf("  tempo real: %lld ms (limite 20000 ms)\n", static_cast<long long>(parede));
    std::printf("  diálogos respondidos: %lld; comandos ao forno: %d; ao calibrador: %d\n",
        static_cast<long long>(corrida.painel.prompts.size()), corrida.forno.comandos(),
        corrida.calibrador.comandos());
    if (ok)
        std::printf(
            "  último ponto: %s\n", qPrintable(corrida.execucao->linhas().last().join(QLatin1Char(' '))));
    return ok ? 0 : 1;
}
