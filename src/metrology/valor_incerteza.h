#pragma once
// A value that is either a number or the marker "erro_incerteza", which stands
// wherever an uncertainty cannot be computed (no calibrator range, unreadable input).
#include <QString>
#include <QVariant>
#include <optional>

namespace termovix::metrologia {

inline const QString marcador_erro_incerteza = QStringLiteral("erro_incerteza");

// std::nullopt is the marker.
using Valor_incerteza = std::optional<double>;

// The number with as many digits as it needs, or "erro_incerteza".
QString texto(const Valor_incerteza& valor);

// The expanded uncertainty to print with `casas` decimals. Rounded to nearest it
// may be stated smaller than computed; when that would be by more than 5 %, it is
// rounded up at the same decimals instead, as calibration certificates do. Printed
// with those decimals (to nearest), the result reads as the certificate must show it.
double incerteza_impressa(double valor, int casas);

// Reads the marker or a number typed with a comma or a point; anything else fails.
Valor_incerteza ler_valor_incerteza(const QString& texto);

// A number typed with a comma or a point as decimal separator.
std::optional<double> ler_numero(const QString& texto);

// A number stored in a database cell: a real, an integer or numeric text with a
// point. Anything else (null, blob, words) fails with a message naming `onde`.
double numero_da_celula(const QVariant& celula, const QString& onde);

} // namespace termovix::metrologia
