#pragma once
// Byte strings written as the hexadecimal pairs the protocol tables use.
#include <QByteArray>
#include <QString>

inline QByteArray hex(const char* texto)
{
    return QByteArray::fromHex(QByteArray(texto).replace(' ', ""));
}

inline QString em_hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}
