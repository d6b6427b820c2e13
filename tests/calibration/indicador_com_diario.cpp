// A program that calibrates an indicator of five points in the product's window,
// against a simulated calibrator on virtual time, with the journal in a database of
// its own: it says where that database is, types three readings, saying so after
// each, and then waits at the fourth point until it is killed.
#include "janela_com_diario.h"

#include <QApplication>
#include <cstdio>

using namespace termovix;
using namespace termovix::teste;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto* amb = new AmbienteDeTeste; // left behind at the kill, with its folder
    preparar_portas(*amb);
    Connector banco(amb->ambiente().instalacao.nome_banco(),
        [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
    const ArgumentosProcedimento a = preparar_indicador(banco, amb->pasta() + QStringLiteral("certificados"),
        { QStringLiteral("50.0"), QStringLiteral("100.0"), QStringLiteral("150.0"), QStringLiteral("200.0"),
            QStringLiteral("250.0") });
    std::printf("banco %s\n", qPrintable(banco.caminho()));
    std::fflush(stdout);
    JanelaIndicadorDeTeste janela(*amb, a, std::make_shared<CalibradorSimulado>());
    const QStringList digitadas { QStringLiteral("50,1"), QStringLiteral("100.2"), QStringLiteral("149,9") };
    for (int i = 0; i < digitadas.size(); ++i) {
        if (!janela.digitar(amb->tempo, digitadas[i]))
            return 1;
        std::printf("leitura %d\n", i + 1);
        std::fflush(stdout);
    }
    return app.exec();
}
