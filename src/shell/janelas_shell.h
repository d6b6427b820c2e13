#pragma once
// The shell's own windows opened through the catalogue ("Atualização" group).
#include "kit/catalogo_janelas.h"

namespace termovix {

void registrar_janelas_shell(CatalogoJanelas& catalogo);

} // namespace termovix
