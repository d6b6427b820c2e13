/*
 * Converts between number texts and doubles, and turns empty texts of a record into nulls. Typed
 * text passes a strict pattern before ler_numero parses it, while stored text goes to ler_numero
 * directly. Both output forms share fixo, so they round alike when decimals are asked for.
 */
#include "base/numeros.h"

#include <QByteArray>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace termovix {

namespace {

// printf rounds the exact binary value to nearest (ties to even), which is what the
// stored certificates were printed with; QString::number rounds ties away from zero.
QString fixo(double valor, int casas)
{
    casas = std::max(casas, 0);
    // The first call only measures; the second writes that many characters plus the terminator,
    // which falls on the extra byte QByteArray keeps after its data.
    const int tamanho = std::snprintf(nullptr, 0, "%.*f", casas, valor);
    QByteArray saida(tamanho, '\0');
    std::snprintf(saida.data(), size_t(tamanho) + 1, "%.*f", casas, valor);
    return QString::fromLatin1(saida);
}

} // namespace

std::optional<double> ler_numero(const QString& texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = t.toDouble(&ok);
    // Infinity and NaN are not measurements.
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

std::optional<double> ler_numero_digitado(const QString& texto)
{
    // \z, unlike $, does not accept a trailing line break. "12," and ",5" match, "1e3" does not.
    static const QRegularExpression numero(QStringLiteral("\\A *[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+) *\\z"));
    if (!numero.match(texto).hasMatch())
        return std::nullopt;
    return ler_numero(texto);
}

bool validate_float(const QString& texto)
{
    return ler_numero_digitado(texto).has_value();
}

std::optional<QString> normalizar_decimal(const QString& texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.endsWith(QLatin1Char('.')))
        t += QLatin1Char('0');
    if (!validate_float(t))
        return std::nullopt;
    return t;
}

QString precisao(double valor, int casas)
{
    return fixo(valor, casas);
}

QString precisao_exibicao(double valor, int casas)
{
    if (!std::isfinite(valor))
        return fixo(valor, casas);
    if (casas <= 0) {
        // trunc(-0.7) is negative zero, which equals 0 and so prints as "0"; -2.7 prints as "-2".
        const double inteiro = std::trunc(valor);
        return inteiro == 0 ? QStringLiteral("0") : fixo(inteiro, 0);
    }
    QString texto = fixo(valor, casas);
    // True when all but the sign and the point are zeros: -0.04 with one decimal gives "-0.0", two
    // zeros in four characters, and becomes "0.0".
    if (texto.startsWith(QLatin1Char('-')) && texto.count(QLatin1Char('0')) == texto.size() - 2)
        texto.remove(0, 1);
    return texto;
}

QString com_virgula(const QString& texto)
{
    QString t = texto;
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QVariantMap dict_clean(const QVariantMap& registro)
{
    QVariantMap limpo = registro;
    for (auto it = limpo.begin(); it != limpo.end(); ++it)
        if (it->typeId() == QMetaType::QString && it->toString().isEmpty())
            *it = QVariant();
    return limpo;
}

} // namespace termovix
