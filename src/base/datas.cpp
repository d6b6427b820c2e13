#include "base/datas.h"

#include <QRegularExpression>

namespace termovix {

namespace {

// Days of one unit; the laboratory counts months and years at fixed lengths.
int dias_da_unidade(const QString& unidade)
{
    if (unidade == QLatin1String("dia(s)"))
        return 1;
    if (unidade == QLatin1String("semana(s)"))
        return 7;
    if (unidade == QStringLiteral("mês(es)"))
        return 30;
    return 365;
}

} // namespace

QDate ler_data(const QString& texto)
{
    // Day and month may come with one digit, as typed dates often do; the year never.
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QString texto_data(const QDate& data)
{
    return data.toString(formato_data);
}

QString soma_dias(const QString& data, const QString& unidade, int quantidade)
{
    const QDate inicio = ler_data(data);
    if (!inicio.isValid())
        return {};
    return texto_data(inicio.addDays(qint64(quantidade) * dias_da_unidade(unidade)));
}

bool validate_date(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    return forma.match(texto).hasMatch();
}

bool validate_date2(const QStringList& textos)
{
    for (const QString& t : textos)
        if (!ler_data(t).isValid())
            return false;
    return true;
}

bool compara_datas(const QString& primeira, const QString& segunda)
{
    const QDate a = ler_data(primeira);
    const QDate b = ler_data(segunda);
    return a.isValid() && b.isValid() && a <= b;
}

} // namespace termovix
