/*
 * Ties the procedure's lifetime to its window, which owns it and lends it by reference.
 */
#pragma once
// The window "Calibração indicador" of Indicador_protocol.
#include "calibration/janela_procedimento.h"
#include "calibration/procedimento_automatico.h"

#include <memory>

namespace termovix {

class Indicador_protocol;

class Indicador_protocol_ux : public Janela_procedimento {
    Q_OBJECT
public:
    Indicador_protocol_ux(Ambiente& amb, const ArgumentosProcedimento& argumentos, QWidget* mestre = nullptr);
    // Only declared here: Indicador_protocol is an incomplete type in this header, and deleting it
    // needs the full class.
    ~Indicador_protocol_ux() override;

    Indicador_protocol& procedimento() { return *procedimento_; }

private:
    std::unique_ptr<Indicador_protocol> procedimento_;
};

} // namespace termovix
