#include "notifications/janelas_notifications.h"

#include "instruments/instrumento_ligacoes.h"
#include "kit/catalogo_janelas.h"
#include "kit/janelas.h"
#include "notifications/notificacoes_ux.h"
#include "shell/principal.h"
#include "shell/principal_ux.h"

namespace termovix {

void registrar_janelas_notifications(CatalogoJanelas& catalogo)
{
    const CatalogoJanelas* cat = &catalogo;
    catalogo.registrar(entrada::notificacoes, [cat](Ambiente& amb, const Sessao& sessao, QWidget* pai) {
        notificacoes::Opcoes opcoes;
        opcoes.ligacoes = cat->ligacoes<LigacoesInstrumentos>();
        QList<ItemNotificacao> lista;
        if (auto* principal = qobject_cast<Principal_ux*>(pai)) {
            opcoes.btn_notificacoes = principal->btn_notificacoes;
            lista = principal->controlador().lista();
            // No fun: the main window reloads its list itself when this window is gone,
            // and a second reload would only repeat the same statements.
        }
        abrir_janela(new notificacoes::Notificacoes_ux(
                         pai, amb, lista, sessao.usuario, sessao.id_usuario, std::move(opcoes)),
            pai);
    });
}

} // namespace termovix
