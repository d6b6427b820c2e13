#pragma once
// The gauge dialog: the calibrator input and the gauge's own range.
// The choices open at their first option; only the span values are pre-filled.
#include "instruments/faixas_tela_intervalo.h"

namespace termovix {

class Instrumentos_tela_indicador_pressao : public Faixas_tela_intervalo {
    Q_OBJECT
public:
    Instrumentos_tela_indicador_pressao(Ambiente& amb, const QString& nome_faixa, const QString& quatro_ma,
        const QString& vinte_ma, AoConfirmar ao_confirmar, QWidget* pai = nullptr);
};

} // namespace termovix
