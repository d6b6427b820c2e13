#include "instruments/janelas_instruments.h"

#include "instruments/instrumentos_cadastrar_ux.h"
#include "instruments/instrumentos_tela_principal.h"
#include "shell/janelas.h"

#include <QWidget>

namespace termovix {

void registrar_janelas_instruments(CatalogoJanelas& catalogo)
{
    catalogo.registrar(entrada::instrumentos_ver, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
        auto* janela = new Instrumentos_tela_principal(amb, sessao);
        janela->setWindowState(Qt::WindowMaximized);
        abrir_janela(janela, pai);
    });
    catalogo.registrar(
        entrada::instrumentos_cadastrar, [](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
            abrir_instrumentos_cadastrar(amb, sessao.usuario, pai);
        });
}

} // namespace termovix
