/*
 * A window that owns its calibration procedure and lends it out by reference, which is valid only
 * while the window lives.
 */
#pragma once
// The window "Calibração transmissor" of Transmissor_protocol.
#include "calibration/janela_procedimento.h"
#include "calibration/procedimento_automatico.h"

#include <memory>

namespace termovix {

class Transmissor_protocol;

class Transmissor_protocol_ux : public Janela_procedimento {
    Q_OBJECT
public:
    Transmissor_protocol_ux(
        Ambiente& amb, const ArgumentosProcedimento& argumentos, QWidget* mestre = nullptr);
    ~Transmissor_protocol_ux() override;

    Transmissor_protocol& procedimento() { return *procedimento_; }

private:
    // The type is only forward-declared here, so the destructor cannot be inline.
    std::unique_ptr<Transmissor_protocol> procedimento_;
};

} // namespace termovix
