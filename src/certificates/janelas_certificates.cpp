#include "certificates/janelas_certificates.h"

#include "certificates/emissor_tela.h"
#include "certificates/imagem_tela.h"
#include "certificates/numero_certificado_tela.h"
#include "certificates/pasta_tela.h"
#include "certificates/textos_tela.h"
#include "kit/janelas.h"

namespace termovix {

void registrar_janelas_certificates(CatalogoJanelas& catalogo)
{
    catalogo.registrar(entrada::certificado_emissor,
        [](Ambiente& amb, const Sessao&, QWidget* pai) { abrir_janela(new Emissor_tela(amb), pai); });
    catalogo.registrar(entrada::certificado_logo, [](Ambiente& amb, const Sessao&, QWidget* pai) {
        abrir_janela(new Imagem_tela(amb, Imagem_tela::Tipo::logo, 0), pai);
    });
    catalogo.registrar(
        entrada::certificado_assinatura, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
            abrir_janela(new Imagem_tela(amb, Imagem_tela::Tipo::assinatura, sessao.id_usuario), pai);
        });
    catalogo.registrar(entrada::certificado_textos,
        [](Ambiente& amb, const Sessao&, QWidget* pai) { abrir_janela(new Textos_tela(amb), pai); });
    catalogo.registrar(entrada::certificado_numero, [](Ambiente& amb, const Sessao&, QWidget* pai) {
        abrir_janela(new Numero_certificado_tela(amb), pai);
    });
    catalogo.registrar(entrada::certificado_configurar_pasta, [](Ambiente& amb, const Sessao&, QWidget* pai) {
        abrir_janela(new Pasta_tela(amb, preferencias::Pasta::certificados), pai);
    });
    catalogo.registrar(entrada::backup_configurar_pasta, [](Ambiente& amb, const Sessao&, QWidget* pai) {
        abrir_janela(new Pasta_tela(amb, preferencias::Pasta::backup), pai);
    });
}

} // namespace termovix
