#pragma once
// Look-ups in the name/code tables of the device protocols. A table may give one
// code several names (a thermocouple letter and its "TC" spelling); the name shown
// for a code read back is the last one listed.
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace termovix::codigos {

using Tabela = QList<std::pair<QString, int>>;

std::optional<int> codigo(const Tabela& tabela, const QString& nome);
// Empty when no name has that code.
QString nome(const Tabela& tabela, int codigo);

} // namespace termovix::codigos
