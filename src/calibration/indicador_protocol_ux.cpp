/*
 * Joins the indicator's procedure to its window: the window is passed as the view the procedure
 * reports to, and its entry and button call back into the procedure.
 */
#include "calibration/indicador_protocol_ux.h"

#include "base/ambiente.h"
#include "calibration/indicador_protocol.h"

#include <QPushButton>

namespace termovix {

Indicador_protocol_ux::Indicador_protocol_ux(
    Ambiente& amb, const ArgumentosProcedimento& argumentos, QWidget* mestre)
    : Janela_procedimento(amb, QStringLiteral("Calibração indicador"), Entrada::leitura, false, mestre)
    , procedimento_(std::make_unique<Indicador_protocol>(amb, *this, this, argumentos,
          orcamento_indicador_do_banco(amb.conector(this)),
          driver_do_protocolo(argumentos.vortal, argumentos.unidade),
          emissor_atualiza_datas(
              amb, argumentos, [this](const QString& numero) { certificado_emitido(numero); })))
{
    ligar_leitura([this](const QString& texto) { procedimento_->grava_ponto(texto); });
    connect(emitir, &QPushButton::clicked, this, [this] { procedimento_->emitir_certificados(); });
    ligar(*procedimento_, argumentos);
}

// Defined here, where Indicador_protocol is a complete type, because unique_ptr needs one to
// delete it.
Indicador_protocol_ux::~Indicador_protocol_ux() = default;

} // namespace termovix
