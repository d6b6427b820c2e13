// A program that journals a run into the database it is given, one row after the
// other, saying on its output after each commit how far it got, until it is killed.
#include "store/diario_execucao.h"

#include <QCoreApplication>
#include <cstdio>

using namespace termovix;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Connector banco(QString::fromLocal8Bit(argv[1]),
        [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
    diario::Execucao e;
    e.tipo = 3;
    e.usuario = QStringLiteral("ana");
    e.iniciada_em = QDateTime(QDate(2026, 12, 31), QTime(18, 0));
    e.instrumentos = { { 1, QStringLiteral("TP-1"), 1, {} } };
    const std::optional<qlonglong> id = diario::iniciar(banco, e);
    if (!id)
        return 1;
    std::printf("execucao %lld\n", *id);
    std::fflush(stdout);
    for (int linha = 0;; ++linha) {
        if (!diario::gravar_linha(
                banco, *id, linha, { QString::number(linha), QStringLiteral("%1.5").arg(linha) }))
            return 1;
        std::printf("linha %d\n", linha);
        std::fflush(stdout);
    }
}
