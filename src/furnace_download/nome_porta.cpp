/*
 * Puts a text in capitals when it is, or may still grow into, a COM port name.
 */
#include "furnace_download/nome_porta.h"

#include <QRegularExpression>

namespace termovix::descarga {

QString nome_porta_digitado(const QString& texto)
{
    static const QRegularExpression forma_com(
        QStringLiteral("^(c|co|com[0-9]*)$"), QRegularExpression::CaseInsensitiveOption);
    return forma_com.match(texto).hasMatch() ? texto.toUpper() : texto;
}

} // namespace termovix::descarga
