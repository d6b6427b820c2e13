#pragma once
// Cells of a result row as the windows show them: a null is an empty text.
#include "store/connector.h"

#include <QStringList>

namespace termovix::multical {

inline QString texto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

inline QStringList textos(const Linha& linha)
{
    QStringList r;
    for (const QVariant& v : linha)
        r.append(texto(v));
    return r;
}

} // namespace termovix::multical
