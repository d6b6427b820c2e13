/*
 * Ties two entries to the same audit trail window, opened for the session's user; the second also
 * starts the integrity check as soon as the window is open.
 */
#include "audit/janelas_audit.h"

#include "audit/trilha_tela.h"
#include "kit/catalogo_janelas.h"

namespace termovix {

void registrar_janelas_audit(CatalogoJanelas& catalogo)
{
    catalogo.registrar(entrada::trilha_auditoria, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
        abrir_trilha_auditoria(amb, pai, sessao.usuario);
    });
    catalogo.registrar(entrada::verificar_trilha, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
        abrir_trilha_auditoria(amb, pai, sessao.usuario, {}, true);
    });
}

} // namespace termovix
