#pragma once
// The certificate-preference windows the main window opens ("Certificado" group),
// and the backup-folder window of the "Back-up" group, which is the same window.
#include "kit/catalogo_janelas.h"

namespace termovix {

void registrar_janelas_certificates(CatalogoJanelas& catalogo);

} // namespace termovix
