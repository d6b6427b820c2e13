#pragma once
// Transmissor_pressao_protocol: a pressure transmitter. At each point the operator
// generates the pressure, types the reference the calibrator's module shows, and
// the calibrator measures the transmitter's current, turned into the equivalent
// pressure of its 4–20 mA range.
#include "calibration/protocolo_pressao.h"

namespace termovix {

class Transmissor_pressao_protocol : public Protocolo_pressao {
public:
    Transmissor_pressao_protocol(Ambiente& amb, VisaoProcedimento& visao, QWidget* janela,
        const ArgumentosProcedimento& argumentos, FabricaDriver drivers, Emissor emissor);

    // "Informar valor": asks the reference, then reads the current.
    void informar_valor();
    bool ponto_pronto() const { return aguardando_; }
    QList<QPair<double, double>> correntes() const override { return correntes_; }

protected:
    void ao_conectar() override;
    void pedir_ponto() override;
    Reacao reacao_falha(const FalhaComunicacao& falha) const override;

private:
    void configurar_corrente(std::function<void()> seguir);
    // The typed reference, or nothing when the operator chose to abort.
    std::optional<double> pedir_referencia();

    QList<QPair<double, double>> correntes_;
};

} // namespace termovix
