// The page check that runs on a worker after the login window appears, over the
// 100 000-instrument register: what it costs, and that the interface thread keeps
// answering meanwhile.
// Usage: bench_verificacao_paginas [shipped CalibracaoDB.db] [repetitions]
#include "banco_grande.h"
#include "store/verifica_integridade.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>

using namespace termovix;
using namespace termovix::bench;

namespace {

// The longest the event loop waited to run a 0 ms timer while the check ran.
double maior_espera_do_laco_ms(const QString& caminho)
{
    QFutureWatcher<std::optional<QString>> vigia;
    vigia.setFuture(QtConcurrent::run(problema_paginas, caminho));
    double maior = 0;
    while (!vigia.isFinished()) {
        QElapsedTimer t;
        t.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        maior = std::max(maior, double(t.nsecsElapsed()) / 1e6);
    }
    return maior;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BancoGrande banco_grande(argc, argv, 9);
    if (!banco_grande.pronto())
        return 1;
    const QString& caminho = banco_grande.caminho;
    const int repeticoes = banco_grande.repeticoes;

    std::vector<double> verificacao_ms;
    for (int r = 0; r < repeticoes; ++r) {
        QElapsedTimer t;
        t.start();
        if (const std::optional<QString> achados = problema_paginas(caminho)) {
            std::fprintf(stderr, "the check failed: %s\n", qPrintable(*achados));
            return 1;
        }
        verificacao_ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double espera = maior_espera_do_laco_ms(caminho);

    std::printf("PRAGMA quick_check: %d instrumentos, %.1f MB, %d repeticoes\n", instrumentos,
        double(QFileInfo(caminho).size()) / 1e6, repeticoes);
    std::printf("  verificacao (worker)                 mediana %8.2f ms\n", mediana(verificacao_ms));
    std::printf("  maior espera do laco de eventos      %8.2f ms\n", espera);
    return 0;
}
