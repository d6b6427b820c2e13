#pragma once
// Picking one row out of a standard's traceability rows by its kind.
#include <QList>
#include <QString>
#include <QVariantList>

namespace termovix {

// From the third row of linhas on, a row whose last value is tipo is copied into
// destino; the last such row wins. destino is left as it was when none matches.
void selecionar_termopar(const QList<QVariantList>& linhas, const QString& tipo, QVariantList& destino);

} // namespace termovix
