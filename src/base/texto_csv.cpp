/*
 * Builds CSV text in two steps: campo_csv escapes one field, and linha_csv joins fields that are
 * already escaped.
 */
#include "base/texto_csv.h"

namespace termovix {

QString campo_csv(QString texto, bool digitado)
{
    if (digitado && !texto.isEmpty() && QStringLiteral("=+-@\t\r").contains(texto.front()))
        texto.prepend(QLatin1Char('\''));
    // Runs after the apostrophe is added, which so lands inside the quotes: typed =1;2 becomes
    // "'=1;2".
    if (texto.contains(QLatin1Char(';')) || texto.contains(QLatin1Char('"'))
        || texto.contains(QLatin1Char('\n')) || texto.contains(QLatin1Char('\r'))) {
        texto.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        texto = QLatin1Char('"') + texto + QLatin1Char('"');
    }
    return texto;
}

QString linha_csv(const QStringList& campos)
{
    return campos.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

} // namespace termovix
