/*
 * Registers in the catalogue how to open the two standards windows; each window is created only
 * when its entry is opened.
 */
#include "standards/janelas_standards.h"

#include "kit/catalogo_janelas.h"
#include "kit/janelas.h"
#include "standards/padroes_tela_cadastrar.h"
#include "standards/padroes_tela_principal.h"

namespace termovix {

void registrar_janelas_standards(CatalogoJanelas& catalogo)
{
    catalogo.registrar(entrada::padroes_cadastrar, [](Ambiente& amb, const Sessao&, QWidget* pai) {
        abrir_janela(new padroes::Padroes_tela_cadastrar(amb), pai);
    });
    // Unlike the wizard, the list also receives the session's user.
    catalogo.registrar(entrada::padroes_ver, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
        abrir_janela(new padroes::Padroes_tela_principal(amb, sessao.usuario), pai);
    });
}

} // namespace termovix
