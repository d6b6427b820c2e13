#pragma once
// The status a new instrument or standard shows on its form before it is saved.
#include "store/connector.h"

#include <QString>
#include <optional>

namespace termovix {

struct StatusRegistro {
    QString id;
    QString descricao;
};

// The "new" status (id 2); nothing when it cannot be read.
std::optional<StatusRegistro> status_de_cadastro(Connector& banco);

} // namespace termovix
