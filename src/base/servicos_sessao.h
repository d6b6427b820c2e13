#pragma once
// The device session's services taken from the Ambiente: its timers, its ports
// and its port catalogue.
#include "comm/sessao_dispositivo.h"

namespace termovix {

struct Ambiente;

ServicosSessao servicos_sessao(const Ambiente& amb);

} // namespace termovix
