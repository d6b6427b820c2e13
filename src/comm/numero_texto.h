#pragma once
#include <QString>
#include <optional>

namespace termovix {

// A decimal number typed with a comma or a point; nothing when it is not one.
std::optional<double> numero_de_texto(const QString& texto);

} // namespace termovix
