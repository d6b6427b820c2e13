#pragma once
// The multicalibration windows the main window and the instrument windows open.
namespace termovix {

class CatalogoJanelas;

void registrar_janelas_multical(CatalogoJanelas& catalogo);

} // namespace termovix
