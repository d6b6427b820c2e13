#pragma once
// The audit trail's entries of the main window.
namespace termovix {

class CatalogoJanelas;

void registrar_janelas_audit(CatalogoJanelas& catalogo);

} // namespace termovix
