#pragma once
// The parameters dialog of indicators and furnace sensors: junction, wires or "não usado".
// The choices open at their first option; only the span values are pre-filled.
#include "instruments/faixas_tela_intervalo.h"

namespace termovix {

class Instrumentos_tela_parametros : public Faixas_tela_intervalo {
    Q_OBJECT
public:
    Instrumentos_tela_parametros(
        Ambiente& amb, const QString& nome_faixa, AoConfirmar ao_confirmar, QWidget* pai = nullptr);
};

} // namespace termovix
