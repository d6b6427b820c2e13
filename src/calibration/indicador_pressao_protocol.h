#pragma once
// Indicador_pressao_protocol: an analog or digital pressure gauge. At each point
// the operator generates the pressure with a pump and types what the gauge shows;
// the calibrator's pressure module measures the reference.
#include "calibration/protocolo_pressao.h"

namespace termovix {

class Indicador_pressao_protocol : public Protocolo_pressao {
public:
    Indicador_pressao_protocol(Ambiente& amb, VisaoProcedimento& visao, QWidget* janela,
        const ArgumentosProcedimento& argumentos, FabricaDriver drivers, Emissor emissor);

    // "Salvar": the gauge's indication of the point asked; ignored while none waits.
    void salvar(const QString& texto);
    bool aguardando_leitura() const { return aguardando_; }

protected:
    void ao_conectar() override;
    void pedir_ponto() override;
    // A failed configuration asks the operator to check the module before reconnecting.
    void tratar_falha(const FalhaComunicacao& falha) override;
};

} // namespace termovix
