#pragma once
// The furnace download window as the instrument list and the notifications open
// it; the executable calls this once at start-up.
namespace termovix {

class CatalogoJanelas;

void registrar_janelas_furnace_download(CatalogoJanelas& catalogo);

} // namespace termovix
