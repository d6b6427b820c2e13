/*
 * Translates model and sensor type names into parameter database ids through fixed tables.
 * Matching is exact, including case and spaces, and an unknown name does not fail but gets a
 * default id, so a misspelt type goes unnoticed by the caller.
 */
#include "metrology/codigos_parametros.h"

#include <QHash>

namespace termovix::metrologia {

int codigo_bloco(const QString& mod)
{
    if (mod == QLatin1String("BT"))
        return 1;
    if (mod == QLatin1String("MT"))
        return 2;
    return 3;
}

int codigo_faixa(const QString& faix)
{
    // Built once, on the first call. The ids must agree with the rows stored in the database.
    static const QHash<QString, int> tabela = {
        { QStringLiteral("Pt100 IEC"), 1 },
        { QStringLiteral("K"), 2 },
        { QStringLiteral("J"), 3 },
        { QStringLiteral("T"), 4 },
        { QStringLiteral("N"), 5 },
        { QStringLiteral("S"), 6 },
        { QStringLiteral("R"), 7 },
        { QStringLiteral("Pt1000 IEC"), 8 },
        { QStringLiteral("Pt100 JIS"), 9 },
        { QStringLiteral("Pt100 SAMA"), 10 },
        { QStringLiteral("Cu10"), 11 },
        { QStringLiteral("Ni120"), 12 },
        { QStringLiteral("B"), 13 },
        { QStringLiteral("E"), 14 },
    };
    return tabela.value(faix, 1);
}

Codigo_referencia codigo_referencia(const QString& faix2)
{
    // The channel ids equal those of codigo_faixa, but the sensor ids follow their own numbering:
    // K is channel 2 and sensor 5. T is channel 4 in codigo_faixa, yet here it falls to the
    // default, channel 1 and sensor 3.
    static const QHash<QString, Codigo_referencia> tabela = {
        { QStringLiteral("Pt100 IEC"), { 1, 3 } },
        { QStringLiteral("K"), { 2, 5 } },
        { QStringLiteral("J"), { 3, 6 } },
        { QStringLiteral("N"), { 5, 7 } },
        { QStringLiteral("S"), { 6, 2 } },
        { QStringLiteral("R"), { 7, 1 } },
        { QStringLiteral("Pt1000 IEC"), { 8, 4 } },
        { QStringLiteral("Pt100 JIS"), { 9, 10 } },
        { QStringLiteral("Pt100 SAMA"), { 10, 11 } },
        { QStringLiteral("Cu10"), { 11, 12 } },
        { QStringLiteral("Ni120"), { 12, 13 } },
        { QStringLiteral("B"), { 13, 14 } },
        { QStringLiteral("E"), { 14, 8 } },
    };
    return tabela.value(faix2, Codigo_referencia {});
}

} // namespace termovix::metrologia
