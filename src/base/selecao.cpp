/*
 * Scans without stopping at a match, and skips empty rows because last() needs a value.
 */
#include "base/selecao.h"

namespace termovix {

void selecionar_termopar(const QList<QVariantList>& linhas, const QString& tipo, QVariantList& destino)
{
    for (qsizetype i = 2; i < linhas.size(); ++i)
        if (!linhas[i].isEmpty() && linhas[i].last().toString() == tipo)
            destino = linhas[i];
}

} // namespace termovix
