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

// The thermocouples (codes 0–7, by letter and as "TC x") and resistance thermometers
// (8–13) the calibrators and the furnaces number alike; each device's table goes on
// from there.
Tabela sensores_temperatura();

std::optional<int> codigo(const Tabela& tabela, const QString& nome);
// Empty when no name has that code.
QString nome(const Tabela& tabela, int codigo);

} // namespace termovix::codigos
