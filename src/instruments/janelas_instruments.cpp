#include "instruments/janelas_instruments.h"

#include "instruments/instrumentos_cadastrar_ux.h"
#include "instruments/instrumentos_tela_principal.h"
#include "kit/janelas.h"

#include <QWidget>

namespace termovix {

void registrar_janelas_instruments(CatalogoJanelas& catalogo)
{
    // The later subsystems fill their links after this, so they are read as a window opens.
    const CatalogoJanelas* cat = &catalogo;
    catalogo.registrar(entrada::instrumentos_ver, [cat](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
        auto* janela = new Instrumentos_tela_principal(amb, sessao, cat->ligacoes<LigacoesInstrumentos>());
        janela->setWindowState(Qt::WindowMaximized);
        abrir_janela(janela, pai);
    });
    catalogo.registrar(
        entrada::instrumentos_cadastrar, [cat](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
            abrir_instrumentos_cadastrar(amb, sessao.usuario, pai, cat->ligacoes<LigacoesInstrumentos>());
        });
}

} // namespace termovix
