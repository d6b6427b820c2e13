#pragma once
// Transmissor_protocol: a temperature transmitter calibrated unattended. The
// calibrator simulates the sensor at each point on its output channel and measures
// the transmitter's 4–20 mA loop on its input channel; every operation waits 2 s
// before it and each point settles for tempo_estabilizacao seconds, so a point
// takes at least 28 s.
#include "calibration/incerteza_procedimento.h"
#include "calibration/motor_procedimento.h"

namespace termovix {

class Transmissor_protocol : public MotorProcedimento {
public:
    static constexpr int tempo_estabilizacao = 15;
    static constexpr int pausa_comando_ms = 2000;

    Transmissor_protocol(Ambiente& amb, VisaoProcedimento& visao, QWidget* janela,
        const ArgumentosProcedimento& argumentos, OrcamentoIndicador orcamento, FabricaDriver drivers,
        Emissor emissor);

    void emitir_certificados();

    bool concluido() const { return correntes_.size() == args_.pontos.size(); }
    // Every point's uncertainty could be given: the certificate may be issued.
    bool emitivel() const { return emitivel_; }
    const QList<double>& correntes() const { return correntes_; }
    QList<LinhaResultado> linhas_certificado() const { return linhas_; }

protected:
    void ao_conectar() override;
    Reacao reacao_falha(const FalhaComunicacao& falha) const override;
    // The spinner stands still in the success state; the text stays.
    void apos_comando() override;

private:
    // A driver operation after the 2 s pause that precedes each.
    template <class Operacao, class Seguir> void comando_pausado(Operacao operacao, Seguir seguir)
    {
        pausar(
            pausa_comando_ms, [this, operacao = std::move(operacao), seguir = std::move(seguir)]() mutable {
                comando(std::move(operacao), std::move(seguir));
            });
    }
    // Reads a channel's configuration and configures it again when it differs.
    void conferir_canal(bool entrada, std::function<void()> seguir);
    void configura_ponto();
    void aguarda_estabilizacao(int segundos);
    void grava_ponto();
    void finalizar();
    QString rotulo_ponto(qsizetype indice) const;

    OrcamentoIndicador orcamento_;
    qsizetype ponto_ = 0;
    QList<double> correntes_;
    QList<LinhaResultado> linhas_;
    bool emitivel_ = false;
};

} // namespace termovix
