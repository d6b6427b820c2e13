#pragma once
// The title of the notice a failed device command raises during a run.
#include "comm/falha_comunicacao.h"

#include <QString>

namespace termovix::multical {

enum class Dispositivo { forno, calibrador };

// Out of range, a missing probe, or anything else; estendida adds the failure's
// own text on a second line to the last kind (the indicator window).
QString mensagem_falha(Dispositivo dispositivo, const FalhaComunicacao& falha, bool estendida);

} // namespace termovix::multical
