/*
 * Fills one window catalogue by handing it to each subsystem's registration function in turn; main
 * does this before it passes the catalogue on to the start-up object.
 */
#include "janelas.h"

#include "audit/janelas_audit.h"
#include "backup/janelas_backup.h"
#include "calibration/janelas_calibration.h"
#include "certificates/janelas_certificates.h"
#include "furnace_download/janelas_furnace_download.h"
#include "instruments/janelas_instruments.h"
#include "kit/catalogo_janelas.h"
#include "multical/janelas_multical.h"
#include "notifications/janelas_notifications.h"
#include "registries/janelas_registries.h"
#include "shell/janelas_shell.h"
#include "standards/janelas_standards.h"

namespace termovix {

void registrar_janelas(CatalogoJanelas& catalogo)
{
    // main fills its catalogue through this function alone, so a subsystem left out of the list
    // has no window there and its entries stay disabled.
    registrar_janelas_shell(catalogo);
    registrar_janelas_registries(catalogo);
    registrar_janelas_audit(catalogo);
    registrar_janelas_standards(catalogo);
    registrar_janelas_instruments(catalogo);
    registrar_janelas_certificates(catalogo);
    registrar_janelas_calibration(catalogo);
    registrar_janelas_multical(catalogo);
    registrar_janelas_furnace_download(catalogo);
    registrar_janelas_notifications(catalogo);
    registrar_janelas_backup(catalogo);
}

} // namespace termovix
