/*
 * Converts numbers and uncertainties between text, database cells and doubles, and adjusts an
 * uncertainty before printing. Typed text passes through ler_numero, which reports failure as an
 * empty optional; ler_valor_incerteza reserves that empty state for the marker and throws instead.
 * Database cells have their own stricter reader.
 */
#include "metrology/valor_incerteza.h"

#include "metrology/erro_metrologia.h"

#include <algorithm>
#include <cmath>

namespace termovix::metrologia {

QString texto(const Valor_incerteza& valor)
{
    return valor ? QString::number(*valor, 'g', 15) : marcador_erro_incerteza;
}

double incerteza_impressa(double valor, int casas)
{
    if (!std::isfinite(valor) || valor <= 0)
        return valor;
    const double escala = std::pow(10.0, std::max(casas, 0));
    // With one decimal, 0.114 becomes 1.14; its floor 1 is below 1.083, so 0.2 is returned. With
    // two decimals, 0.123 becomes 12.3; its floor 12 exceeds 11.685, so the value is returned
    // unrounded.
    const double em_casas = valor * escala;
    // Rounded down at worst: when even that keeps 95 % of the value, the nearest
    // rounding does too.
    if (std::floor(em_casas) >= 0.95 * em_casas)
        return valor;
    return std::ceil(em_casas) / escala;
}

std::optional<double> ler_numero(const QString& texto)
{
    QString normalizado = texto.trimmed();
    // A number with both separators, such as "1.234,5", ends up with two points and is refused.
    normalizado.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = normalizado.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

Valor_incerteza ler_valor_incerteza(const QString& texto)
{
    // Compared before any trimming, so the marker with spaces around it is not recognised and
    // throws.
    if (texto == marcador_erro_incerteza)
        return std::nullopt;
    if (const auto v = ler_numero(texto))
        return v;
    throw Erro_metrologia(QStringLiteral("Valor não numérico: \"%1\"").arg(texto));
}

double numero_da_celula(const QVariant& celula, const QString& onde)
{
    bool ok = false;
    double v = 0;
    // The stored type decides, because QVariant would also convert types such as booleans to a
    // number. Text here needs a point; a comma fails.
    switch (celula.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        v = celula.toDouble(&ok);
        break;
    case QMetaType::QString:
        v = celula.toString().trimmed().toDouble(&ok);
        break;
    default:
        break;
    }
    if (!ok || !std::isfinite(v))
        throw Erro_metrologia(
            QStringLiteral("Valor não numérico em %1: \"%2\"").arg(onde, celula.toString()));
    return v;
}

} // namespace termovix::metrologia
