#include "calibration/leitura_digitada.h"

#include <QRegularExpression>
#include <cmath>

namespace termovix::procedimento {

namespace {

// Longer than any display shows: a longer text is not a reading.
constexpr qsizetype maior_leitura = 32;

} // namespace

std::optional<double> ler_leitura_digitada(const QString& texto)
{
    if (texto.size() > maior_leitura)
        return std::nullopt;
    static const QRegularExpression numero(QStringLiteral("\\A *[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+) *\\z"));
    if (!numero.match(texto).hasMatch())
        return std::nullopt;
    QString normalizado = texto.trimmed();
    normalizado.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = normalizado.toDouble(&ok);
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

QString texto_canal(const ConfiguracaoCanal& canal)
{
    return QStringLiteral("('%1', '%2')").arg(canal.tipo, canal.rjch);
}

} // namespace termovix::procedimento
