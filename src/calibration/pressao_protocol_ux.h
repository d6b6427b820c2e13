#pragma once
// The windows of the two pressure procedures: "Calibração manômetro de pressão"
// (the gauge's indication typed, "Salvar") and "Calibração transmissor de pressão"
// ("Informar valor"). "Emitir certificados" opens the result summary, which then
// owns the certificate window.
#include "calibration/janela_procedimento.h"
#include "calibration/procedimento_automatico.h"

#include <QPointer>
#include <memory>

namespace termovix {

class Indicador_pressao_protocol;
class Protocolo_pressao;
class Transmissor_pressao_protocol;

class Indicador_pressao_protocol_ux : public Janela_procedimento {
    Q_OBJECT
public:
    Indicador_pressao_protocol_ux(
        Ambiente& amb, const ArgumentosProcedimento& argumentos, QWidget* mestre = nullptr);
    ~Indicador_pressao_protocol_ux() override;
    Indicador_pressao_protocol& procedimento() { return *procedimento_; }

private:
    std::unique_ptr<Indicador_pressao_protocol> procedimento_;
    QPointer<QWidget> resumo_;
};

class Transmissor_pressao_protocol_ux : public Janela_procedimento {
    Q_OBJECT
public:
    Transmissor_pressao_protocol_ux(
        Ambiente& amb, const ArgumentosProcedimento& argumentos, QWidget* mestre = nullptr);
    ~Transmissor_pressao_protocol_ux() override;
    Transmissor_pressao_protocol& procedimento() { return *procedimento_; }

private:
    std::unique_ptr<Transmissor_pressao_protocol> procedimento_;
    QPointer<QWidget> resumo_;
};

// Opens the summary of a computed pressure calibration and issues its certificate;
// after a certificate that failed, another try issues from the summary still open.
void emitir_pressao(
    Ambiente& amb, Protocolo_pressao& procedimento, QWidget* janela, QPointer<QWidget>& resumo);

} // namespace termovix
