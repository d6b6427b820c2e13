#pragma once
// After a restore the program starts over at the login in its own top-level window.
#include "shell/inicializacao_encerrar.h"

class QWidget;

namespace termovix {

struct Ambiente;
class CatalogoJanelas;

// Removes the contents of janela's top-level main window, leaves the maximised
// state and builds the login there, which runs the upgrade on the restored file.
void reiniciar_no_login(QWidget* janela, Ambiente& amb, const CatalogoJanelas& catalogo, Encerrar encerrar);

} // namespace termovix
