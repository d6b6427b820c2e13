/*
 * Puts the update window into the catalogue; its opener ignores the session it is handed.
 */
#include "shell/janelas_shell.h"

#include "shell/atualizacao.h"

namespace termovix {

void registrar_janelas_shell(CatalogoJanelas& catalogo)
{
    catalogo.registrar(entrada::verificar_atualizacoes,
        [](Ambiente& amb, const Sessao&, QWidget* pai) { abrir_atualizacao(amb, pai); });
}

} // namespace termovix
