#pragma once
// Every window the main window and the login can open, registered by the
// subsystems that build them. An entry without a window stays disabled.
namespace termovix {

class CatalogoJanelas;

void registrar_janelas(CatalogoJanelas& catalogo);

} // namespace termovix
