/*
 * Holds one straight-line map, used in both directions between current and process value, and the
 * two temperature scale conversions.
 */
#include "metrology/corrente_4a20.h"

#include "metrology/erro_metrologia.h"
#include "metrology/valor_incerteza.h"

namespace termovix::metrologia {

// Values outside the source interval are extrapolated, not clamped or refused, so callers that
// need a limit must check it first.
double calcula_temperatura_4a20mA(double X, double X_low, double X_high, double Y_low, double Y_high)
{
    if (X_high == X_low)
        throw Erro_metrologia(QStringLiteral("Faixa inválida: os extremos são iguais (%1)").arg(X_low));
    // Slope first, then the offset: this order gives the digits the point dialogs
    // print (50 on 0–150 is 9.333333333333334 mA).
    return (Y_high - Y_low) / (X_high - X_low) * (X - X_low) + Y_low;
}

// The same map with the intervals swapped: 75 on 0–150 gives 16 / 150 × 75 + 4 = 12 mA.
double calcula_corrente_4a20mA(double I_low, double I_high, double T_low, double T_high, double T)
{
    return calcula_temperatura_4a20mA(T, T_low, T_high, I_low, I_high);
}

double cel_fahr(double C)
{
    return C * 1.8 + 32;
}

double fahr_cel(double F)
{
    return (F - 32) * 5 / 9;
}

double fahr_cel(const QString& F)
{
    const auto valor = ler_numero(F);
    if (!valor)
        throw Erro_metrologia(QStringLiteral("Temperatura não numérica: \"%1\"").arg(F));
    return fahr_cel(*valor);
}

} // namespace termovix::metrologia
