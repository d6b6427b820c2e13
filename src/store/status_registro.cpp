/*
 * Fetches the row of status whose id is 2 and gives both columns as text, or nothing when no row
 * comes back.
 */
#include "store/status_registro.h"

namespace termovix {

std::optional<StatusRegistro> status_de_cadastro(Connector& banco)
{
    const Linhas status = banco.select(QStringLiteral("SELECT id, descricao FROM status WHERE id = 2"));
    if (status.isEmpty())
        return std::nullopt;
    return StatusRegistro { status.first().value(0).toString(), status.first().value(1).toString() };
}

} // namespace termovix
