#pragma once
// What the two pressure procedures share: the two-cycle scheme of four passes over
// the points (loading in the stored order, unloading in reverse), "Despressurize o
// instrumento" once after the second pass, and at the end the four results, the
// classification of each point and the certificate's results table.
#include "calibration/entrada_pressao.h"
#include "calibration/motor_procedimento.h"

#include <array>

namespace termovix {

class Protocolo_pressao : public MotorProcedimento {
public:
    // Passes completed, 0 to 4.
    int passes() const { return passe_; }
    // The calibration is computed and may be issued.
    bool emitivel() const { return bool(resultados_); }
    // Each pass's references and readings, in the order they were taken until the
    // end, then the unloading passes in the stored order of the points.
    const std::array<QList<double>, 4>& referencias() const { return referencias_; }
    const std::array<QList<double>, 4>& leituras() const { return leituras_; }
    const QList<double>& todas_leituras() const { return todas_leituras_; }

    // The summary window's rows: nominal, reference and reading of each pass, tolerance.
    QList<QStringList> linhas_resumo() const;
    const QStringList& classificacao() const { return classificacao_; }
    // Uncertainty, repeatability, fiducial error, hysteresis, with points.
    QStringList resultados_resumo() const;
    const std::optional<ConteudoPronto>& tabela() const { return tabela_; }

    // "Emitir certificados", with the summary window as the certificate's owner.
    void emitir_certificados(QWidget* master);

protected:
    Protocolo_pressao(Ambiente& amb, VisaoProcedimento& visao, QWidget* janela,
        const ArgumentosProcedimento& argumentos, FabricaDriver drivers, Emissor emissor);

    // Asks the operator for the current point (the gauge) or sets it up (the transmitter).
    virtual void pedir_ponto() = 0;
    // Transmitters: the current and equivalent pressure of every reading, in entry order.
    virtual QList<QPair<double, double>> correntes() const { return {}; }

    QString ponto_atual() const { return ordem_.value(ponto_); }
    void mostrar_ponto(const QString& texto_status);
    // Keeps a point's reading and reference and moves on.
    void guardar(double leitura, double referencia);

private:
    void finalizar();

    QStringList ordem_;
    int passe_ = 0;
    qsizetype ponto_ = 0;
    std::array<QList<double>, 4> referencias_;
    std::array<QList<double>, 4> leituras_;
    QList<double> todas_leituras_;
    QList<entrada::Linha_pressao> grade_;
    QStringList classificacao_;
    std::optional<entrada::Resultados_pressao> resultados_;
    std::optional<ConteudoPronto> tabela_;
};

} // namespace termovix
