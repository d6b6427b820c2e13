/*
 * Builds the two pressure calibration windows around a procedure object that does the measuring
 * and computing. Each constructor hands its procedure the window as view, a driver chosen by
 * protocol and unit, and an emitter that passes the certificate number on to certificado_emitido.
 * The gauge window saves the typed text, the transmitter window calls informar_valor, and both
 * send "emitir" through emitir_pressao. ligar comes last, once the handlers are connected.
 */
#include "calibration/pressao_protocol_ux.h"

#include "base/ambiente.h"
#include "calibration/indicador_pressao_protocol.h"
#include "calibration/resultados_calibracao_pressao.h"
#include "calibration/transmissor_pressao_protocol.h"
#include "kit/janelas.h"

#include <QPushButton>

namespace termovix {

void emitir_pressao(
    Ambiente& amb, Protocolo_pressao& procedimento, QWidget* janela, QPointer<QWidget>& resumo)
{
    // Until the results are computed there is nothing to show or issue, so the click does nothing.
    if (!procedimento.emitivel())
        return;
    // The QPointer turns null when the summary is destroyed, so a deleted one is rebuilt here and
    // a living one is reused.
    if (!resumo) {
        resumo = new Resultados_calibracao_pressao(amb, procedimento.linhas_resumo(),
            procedimento.classificacao(), procedimento.resultados_resumo());
        abrir_janela(resumo, janela);
    }
    procedimento.emitir_certificados(resumo);
}

Indicador_pressao_protocol_ux::Indicador_pressao_protocol_ux(
    Ambiente& amb, const ArgumentosProcedimento& argumentos, QWidget* mestre)
    : Janela_procedimento(
        amb, QStringLiteral("Calibração manômetro de pressão"), Entrada::leitura, true, mestre)
    , procedimento_(std::make_unique<Indicador_pressao_protocol>(amb, *this, this, argumentos,
          driver_do_protocolo(argumentos.vortal, argumentos.unidade),
          emissor_atualiza_datas(
              amb, argumentos, [this](const QString& numero) { certificado_emitido(numero); })))
{
    ligar_leitura([this](const QString& texto) { procedimento_->salvar(texto); });
    connect(
        emitir, &QPushButton::clicked, this, [this] { emitir_pressao(amb_, *procedimento_, this, resumo_); });
    ligar(*procedimento_, argumentos);
}

// Defined here because the header only forward-declares the procedure, and unique_ptr needs the
// complete type to delete it.
Indicador_pressao_protocol_ux::~Indicador_pressao_protocol_ux() = default;

Transmissor_pressao_protocol_ux::Transmissor_pressao_protocol_ux(
    Ambiente& amb, const ArgumentosProcedimento& argumentos, QWidget* mestre)
    : Janela_procedimento(
        amb, QStringLiteral("Calibração transmissor de pressão"), Entrada::informar_valor, true, mestre)
    , procedimento_(std::make_unique<Transmissor_pressao_protocol>(amb, *this, this, argumentos,
          driver_do_protocolo(argumentos.vortal, argumentos.unidade),
          emissor_atualiza_datas(
              amb, argumentos, [this](const QString& numero) { certificado_emitido(numero); })))
{
    connect(informar, &QPushButton::clicked, this, [this] { procedimento_->informar_valor(); });
    connect(
        emitir, &QPushButton::clicked, this, [this] { emitir_pressao(amb_, *procedimento_, this, resumo_); });
    ligar(*procedimento_, argumentos);
}

Transmissor_pressao_protocol_ux::~Transmissor_pressao_protocol_ux() = default;

} // namespace termovix
