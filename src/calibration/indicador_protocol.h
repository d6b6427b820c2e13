#pragma once
// Indicador_protocol: a temperature indicator calibrated against a calibrator that
// simulates its sensor. At each point the calibrator's output takes the point's
// temperature and the operator types what the indicator shows; the reading is kept
// only when its uncertainty can be given.
#include "calibration/incerteza_procedimento.h"
#include "calibration/motor_procedimento.h"

namespace termovix {

class Indicador_protocol : public MotorProcedimento {
public:
    Indicador_protocol(Ambiente& amb, VisaoProcedimento& visao, QWidget* janela,
        const ArgumentosProcedimento& argumentos, OrcamentoIndicador orcamento, FabricaDriver drivers,
        Emissor emissor);

    // "Salvar": the typed reading of the point asked; ignored while no point waits.
    void grava_ponto(const QString& texto);
    // "Emitir certificados", once every point has its reading.
    void emitir_certificados();

    bool aguardando_leitura() const { return aguardando_; }
    bool concluido() const { return leituras_.size() == args_.pontos.size(); }
    const QList<double>& leituras() const { return leituras_; }
    const QList<double>& incertezas() const { return incertezas_; }
    QList<LinhaResultado> linhas_certificado() const;

protected:
    void ao_conectar() override;

private:
    void solicita_ponto();
    void escrever_ponto();
    void guardar(double leitura);

    OrcamentoIndicador orcamento_;
    qsizetype ponto_ = 0;
    QList<double> leituras_;
    QList<double> incertezas_;
};

} // namespace termovix
