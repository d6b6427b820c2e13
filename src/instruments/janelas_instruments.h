#pragma once
// The instrument windows the main window opens.
#include "kit/catalogo_janelas.h"

namespace termovix {

void registrar_janelas_instruments(CatalogoJanelas& catalogo);

} // namespace termovix
