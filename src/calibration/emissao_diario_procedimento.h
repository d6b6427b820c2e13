#pragma once
// The certificate of an automatic calibration taken up from its journal: the points
// it completed, issued as the procedure's window would have issued them, and noted
// in the journal once issued.
#include "store/diario_execucao.h"

class QWidget;

namespace termovix {

struct Ambiente;

// The journal's run can give a certificate (an automatic calibration of a
// temperature kind).
bool procedimento_emitivel_do_diario(const diario::Execucao& execucao);

// True once the certificate is issued and noted; a refusal or a failure has been
// shown to the operator, and the run stays as it was, to be issued again.
bool emitir_procedimento_do_diario(Ambiente& amb, QWidget* master, const diario::Execucao& execucao);

} // namespace termovix
