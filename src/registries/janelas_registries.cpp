/*
 * Fills the window catalogue with one opener for each entry of the registers. Each opener receives
 * the environment, the session and a parent widget, and either calls a helper that opens a form or
 * creates a window and passes it to abrir_janela. The openers capture nothing, so they depend only
 * on what they are given when called.
 */
#include "registries/janelas_registries.h"

#include "kit/janelas.h"
#include "registries/cliente_tela_cadastro.h"
#include "registries/cliente_tela_principal.h"
#include "registries/faixas_tela.h"
#include "registries/unidades_tela.h"
#include "registries/usuario_tela_cadastro.h"
#include "registries/usuario_tela_principal.h"

namespace termovix {

using registros::Modo;

void registrar_janelas_registries(CatalogoJanelas& catalogo)
{
    // The session is ignored here and 0 takes the place of the user id that the next entry passes.
    catalogo.registrar(entrada::cadastre_se, [](Ambiente& amb, const Sessao&, QWidget* pai) {
        abrir_usuario(amb, Modo::cadastrar, 0, {}, usuarios::Origem::autocadastro, pai, 0);
    });
    catalogo.registrar(entrada::usuarios_cadastrar, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
        abrir_usuario(amb, Modo::cadastrar, 0, {}, usuarios::Origem::programa, pai, sessao.id_usuario);
    });
    // The session's user id is passed twice: as the record to edit, where the registration entries
    // pass 0, and as the user doing it.
    catalogo.registrar(entrada::usuarios_editar_meu, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
        abrir_usuario(
            amb, Modo::editar, sessao.id_usuario, {}, usuarios::Origem::programa, pai, sessao.id_usuario);
    });
    catalogo.registrar(entrada::usuarios_ver, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
        abrir_janela(new Usuario_tela_principal(amb, sessao.id_usuario), pai);
    });
    catalogo.registrar(entrada::clientes_cadastrar,
        [](Ambiente& amb, const Sessao&, QWidget* pai) { abrir_cliente(amb, Modo::cadastrar, 0, {}, pai); });
    catalogo.registrar(entrada::clientes_ver, [](Ambiente& amb, const Sessao&, QWidget* pai) {
        abrir_janela(new Cliente_tela_principal(amb), pai);
    });
    catalogo.registrar(entrada::unidades,
        [](Ambiente& amb, const Sessao&, QWidget* pai) { abrir_janela(new Unidades_tela(amb), pai); });
    // The user name must be handed over, because the window looks up the permissions on
    // instruments by it.
    catalogo.registrar(entrada::faixas, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
        abrir_janela(new Faixas_tela(amb, nullptr, sessao.usuario), pai);
    });
}

} // namespace termovix
