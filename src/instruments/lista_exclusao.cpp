/*
 * Runs the steps of excluir_instrumento_em inside one transaction and passes on the outcome
 * transacao reports.
 */
#include "instruments/lista_exclusao.h"

#include "registries/exclusao_instrumento.h"

namespace termovix::lista {

bool excluir_instrumento(Connector& banco, qlonglong id)
{
    return banco.transacao([id](Transacao& t) {
        excluir_instrumento_em(t, id);
        return true;
    });
}

} // namespace termovix::lista
