/*
 * Chooses the column headings for the temperature results and leaves table, filter and colours to
 * the base class, with a comma as decimal separator.
 */
#include "calibration/resultados_calibracao.h"

namespace termovix {

namespace {

QStringList cabecalhos(int qtd_colunas)
{
    QStringList c { QStringLiteral("Ponto"), QStringLiteral("Padrão"), QStringLiteral("Mensurando"),
        QStringLiteral("Erro") };
    // The current sits before the uncertainty, so seven-cell rows must carry it fifth.
    if (qtd_colunas == 7)
        c << QStringLiteral("Corrente");
    c << QStringLiteral("Incerteza") << QStringLiteral("Tolerância");
    return c;
}

} // namespace

Resultados_calibracao::Resultados_calibracao(
    Ambiente& amb, QList<QStringList> valores, QStringList val_classification, int qtd_colunas, QWidget* pai)
    : Resultados_calibracao_base(amb, std::move(valores), std::move(val_classification),
        cabecalhos(qtd_colunas), QLatin1Char(','), pai)
{
}

} // namespace termovix
