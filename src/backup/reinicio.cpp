#include "backup/reinicio.h"

#include "kit/janelas.h"
#include "shell/login_ux.h"

#include <QMainWindow>

namespace termovix {

void reiniciar_no_login(QWidget* janela, Ambiente& amb, const CatalogoJanelas& catalogo, Encerrar encerrar)
{
    auto* principal = qobject_cast<QMainWindow*>(janela ? janela->window() : nullptr);
    if (!principal)
        return;
    if (QWidget* conteudo = principal->takeCentralWidget()) {
        // The main window's close handler and menu bar go with it: the login has
        // its own layout, size and closing.
        principal->removeEventFilter(conteudo);
        conteudo->deleteLater();
    }
    principal->setMenuWidget(nullptr);
    // Built in a hidden window, as at start-up: a visible one answers the login's
    // size question with the layout it is leaving.
    principal->hide();
    principal->setWindowState(principal->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    auto* login = new Login_ux(principal, amb, catalogo, std::move(encerrar));
    // Centred on the screen as at start-up, not where the maximised window began;
    // again once the window manager has framed it.
    centralizar(principal);
    principal->show();
    centralizar_depois(amb, principal);
    login->focar();
}

} // namespace termovix
