/*
 * Converts between numbers and the texts or database cells that hold them. ler_valor_incerteza
 * recognises the error marker first and leaves the rest to ler_numero, which reports failure as
 * nullopt; the caller turns that into an exception, so nullopt from it means the marker alone.
 */
#include "metrology/valor_incerteza.h"

#include "metrology/erro_metrologia.h"

#include <cmath>

namespace termovix::metrologia {

QString texto(const Valor_incerteza& valor)
{
    return valor ? QString::number(*valor, 'g', 15) : marcador_erro_incerteza;
}

std::optional<double> ler_numero(const QString& texto)
{
    QString normalizado = texto.trimmed();
    normalizado.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = normalizado.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

Valor_incerteza ler_valor_incerteza(const QString& texto)
{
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
    switch (celula.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        v = celula.toDouble(&ok);
        break;
    case QMetaType::QString:
        v = celula.toString().trimmed().toDouble(&ok);
        break;
    // Other cell types, null included, leave ok false and fail below.
    default:
        break;
    }
    if (!ok || !std::isfinite(v))
        throw Erro_metrologia(
            QStringLiteral("Valor não numérico em %1: \"%2\"").arg(onde, celula.toString()));
    return v;
}

} // namespace termovix::metrologia
