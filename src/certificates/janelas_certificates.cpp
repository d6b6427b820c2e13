/*
 * Registers, for each preference entry, a function that builds its window when the entry is
 * opened. The shared preferences pass through abrir_preferencia, which makes the window read-only
 * for users without full access; the signature goes straight to abrir_janela.
 */
#include "certificates/janelas_certificates.h"

#include "base/ambiente.h"
#include "certificates/emissor_tela.h"
#include "certificates/imagem_tela.h"
#include "certificates/numero_certificado_tela.h"
#include "certificates/pasta_tela.h"
#include "certificates/textos_tela.h"
#include "kit/janelas.h"
#include "shell/acesso_total.h"

namespace termovix {

namespace {

// Preferences the whole laboratory shares are changed by its administrators only
// (access level 1, which the first user of an installation has); others see them.
void abrir_preferencia(Ambiente& amb, const Sessao& sessao, Janela_preferencia* janela, QWidget* pai)
{
    // The access level is asked at each opening, so a change to it applies the next time a window
    // is opened. The window arrives already built, which somente_leitura needs in order to find
    // its fields, and is locked before it is shown.
    Connector banco = amb.conector(pai);
    if (!acesso_total(banco, sessao.id_usuario))
        janela->somente_leitura(motivo_somente_total);
    abrir_janela(janela, pai);
}

} // namespace

void registrar_janelas_certificates(CatalogoJanelas& catalogo)
{
    catalogo.registrar(entrada::certificado_emissor, [](Ambiente& amb, const Sessao& s, QWidget* pai) {
        abrir_preferencia(amb, s, new Emissor_tela(amb), pai);
    });
    catalogo.registrar(entrada::certificado_logo, [](Ambiente& amb, const Sessao& s, QWidget* pai) {
        // The 0 stands in the user id's place, which the logo neither reads nor writes.
        abrir_preferencia(amb, s, new Imagem_tela(amb, Imagem_tela::Tipo::logo, 0), pai);
    });
    // Each user's own signature stays each user's to change.
    catalogo.registrar(
        entrada::certificado_assinatura, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
            // The id comes from the session, so the window loads and saves the signature of the
            // logged-in user only.
            abrir_janela(new Imagem_tela(amb, Imagem_tela::Tipo::assinatura, sessao.id_usuario), pai);
        });
    catalogo.registrar(entrada::certificado_textos, [](Ambiente& amb, const Sessao& s, QWidget* pai) {
        abrir_preferencia(amb, s, new Textos_tela(amb), pai);
    });
    catalogo.registrar(entrada::certificado_numero, [](Ambiente& amb, const Sessao& s, QWidget* pai) {
        abrir_preferencia(amb, s, new Numero_certificado_tela(amb), pai);
    });
    // This entry and the backup one below share a window class; the Pasta value selects which
    // folder preference it edits.
    catalogo.registrar(
        entrada::certificado_configurar_pasta, [](Ambiente& amb, const Sessao& s, QWidget* pai) {
            abrir_preferencia(amb, s, new Pasta_tela(amb, preferencias::Pasta::certificados), pai);
        });
    catalogo.registrar(entrada::backup_configurar_pasta, [](Ambiente& amb, const Sessao& s, QWidget* pai) {
        abrir_preferencia(amb, s, new Pasta_tela(amb, preferencias::Pasta::backup), pai);
    });
}

} // namespace termovix
