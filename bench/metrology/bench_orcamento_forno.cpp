// Time of the furnace budgets on the shipped parameter database: one construction
// (open, read, compute, close), and a multicalibration's worth of them (12 sensors
// at 10 points). Prints medians in milliseconds. Optional argument: the database path.
#include "metrology/orcamento_forno.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

using termovix::metrologia::CALCULOPDEXTERNO;
using termovix::metrologia::CALCULOPDINTERNO;

namespace {

// Times each call on its own and returns the middle value, so a few slow runs, such as a cold
// first one, don't shift it. Needs at least one repetition; with an odd count such as 1001 the
// result is the exact middle, index 500.
template <typename F> double mediana_ms(int repeticoes, F&& trabalho)
{
    std::vector<double> tempos;
    tempos.reserve(std::size_t(repeticoes));
    for (int i = 0; i < repeticoes; ++i) {
        QElapsedTimer t;
        t.start();
        trabalho();
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString banco = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QStringLiteral(TERMOVIX_SHIPPED_DIR "/LumicCertificadoDB.db");
    double soma = 0; // keeps the work observable

    const double externo = mediana_ms(
        1001, [&] { soma += CALCULOPDEXTERNO(banco, "MT", "K", "Pt100 IEC", 275.5).inctz_expint; });
    const double interno
        = mediana_ms(1001, [&] { soma += CALCULOPDINTERNO(banco, "MT", "K", 275.5).inctz_expint; });

    // Built once outside the clock. "K" stands twice, so the twelve sensors cover eleven types.
    const QString tipos[12]
        = { "K", "J", "N", "E", "T", "S", "R", "Pt100 IEC", "Pt1000 IEC", "Pt100 JIS", "Ni120", "K" };
    // Each repetition makes 120 constructions, at 40.0 to 242.5 in steps of 22.5. The 300 ms limit
    // thus leaves 2.5 ms for each.
    const double lote = mediana_ms(21, [&] {
        for (const QString& tipo : tipos)
            for (int p = 0; p < 10; ++p)
                soma += CALCULOPDEXTERNO(banco, "MT", tipo, "Pt100 IEC", 40.0 + 22.5 * p).inctz_expint;
    });

    std::printf("CALCULOPDEXTERNO, uma construção: mediana %.3f ms (limite 2 ms)\n", externo);
    std::printf("CALCULOPDINTERNO, uma construção: mediana %.3f ms\n", interno);
    std::printf("12 sensores x 10 pontos (CALCULOPDEXTERNO): mediana %.1f ms (limite 300 ms)\n", lote);
    // Printing the sum uses every computed result, so the compiler can't drop the work being
    // timed.
    std::printf("(soma de controle %.6f)\n", soma);
    return 0;
}
