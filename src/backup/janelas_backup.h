#pragma once
// The windows of the "Back-up" group that belong to the backup subsystem.
#include "kit/catalogo_janelas.h"
#include "shell/inicializacao_encerrar.h"

namespace termovix {

// encerrar is what the login rebuilt after a restore uses for "Sair"; by default it
// leaves the event loop, as the executable's own does.
void registrar_janelas_backup(CatalogoJanelas& catalogo, Encerrar encerrar = {});

} // namespace termovix
