/*
 * Turns " 12,5 " into 12.5; "1.234,5" gains a second point and fails, and "inf" is refused.
 */
#include "comm/numero_texto.h"

#include <cmath>

namespace termovix {

std::optional<double> numero_de_texto(const QString& texto)
{
    bool ok = false;
    const double v = QString(texto).replace(',', '.').trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace termovix
