#pragma once
// The calibration windows reached from other subsystems' windows; the executable
// calls this once at start-up.
namespace termovix {

class CatalogoJanelas;

void registrar_janelas_calibration(CatalogoJanelas& catalogo);

} // namespace termovix
