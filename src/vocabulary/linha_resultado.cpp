/*
 * Parses the texts of one calibration result row into numbers and keeps how many decimals were
 * written. ler_linha() feeds each field to its parser in turn and stops at the first one that
 * fails. Blank uncertainty and current texts are accepted as absent values.
 */
#include "vocabulary/linha_resultado.h"

#include "base/numeros.h"

#include <QLocale>

namespace termovix {

int casas_escritas(const QString& texto)
{
    const QString t = texto.trimmed();
    // indexOf() gives -1 for a missing separator, so the maximum picks the one present: "12,50"
    // has its comma at 2, and 5 - 2 - 1 = 2 decimals.
    const qsizetype p = std::max(t.indexOf(QLatin1Char('.')), t.indexOf(QLatin1Char(',')));
    return p < 0 ? 0 : int(t.size() - p - 1);
}

std::optional<Decimal> Decimal::ler(const QString& texto)
{
    const std::optional<double> v = ler_numero(texto);
    if (!v)
        return std::nullopt;
    return Decimal { *v, casas_escritas(texto) };
}

Decimal Decimal::de(double valor)
{
    const QString t = QString::number(valor, 'f', QLocale::FloatingPointShortest);
    // 100 is written as "100", with no decimals, and is raised to 1; 12.25 keeps its 2.
    return Decimal { valor, std::max(1, casas_escritas(t)) };
}

std::optional<Incerteza> Incerteza::ler(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return Incerteza();
    if (texto.trimmed() == marcador)
        return nao_calculada();
    if (const std::optional<double> v = ler_numero(texto))
        return de(*v);
    return std::nullopt;
}

std::optional<LinhaResultado> ler_linha(const QString& nominal, const QString& referencia,
    const QString& leitura, const QString& incerteza, const QString& corrente, QString* ruim)
{
    // Returning std::nullopt lets every field share this exit; ruim may be null.
    const auto falha = [ruim](const QString& valor) {
        if (ruim)
            *ruim = valor;
        return std::nullopt;
    };
    LinhaResultado l;
    if (const auto n = Decimal::ler(nominal))
        l.nominal = *n;
    else
        return falha(nominal);
    if (const auto r = Decimal::ler(referencia))
        l.referencia = *r;
    else
        return falha(referencia);
    if (const auto t = ler_numero(leitura))
        l.leitura = *t;
    else
        return falha(leitura);
    if (const auto u = Incerteza::ler(incerteza))
        l.incerteza = *u;
    else
        return falha(incerteza);
    if (!corrente.trimmed().isEmpty()) {
        l.corrente = ler_numero(corrente);
        if (!l.corrente)
            return falha(corrente);
    }
    return l;
}

} // namespace termovix
