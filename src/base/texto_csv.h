#pragma once
// The program's CSV exports: ";" between fields, CRLF after each row, UTF-8 with a
// byte-order mark so that a spreadsheet reads the accents.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace termovix {

// Quotes a field that holds a separator, a quote or a line break; a typed text that
// a spreadsheet would take for a formula is kept as text.
QString campo_csv(QString texto, bool digitado);

// One row of already quoted fields, with its line end.
QString linha_csv(const QStringList& campos);

inline const QByteArray bom_csv = QByteArrayLiteral("\xEF\xBB\xBF");

} // namespace termovix
