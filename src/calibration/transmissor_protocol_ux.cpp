/*
 * Joins the procedure window to the temperature transmitter procedure: the window is the
 * procedure's view and parent, and its button issues the certificates.
 */
#include "calibration/transmissor_protocol_ux.h"

#include "base/ambiente.h"
#include "calibration/transmissor_protocol.h"

#include <QPushButton>

namespace termovix {

Transmissor_protocol_ux::Transmissor_protocol_ux(
    Ambiente& amb, const ArgumentosProcedimento& argumentos, QWidget* mestre)
    : Janela_procedimento(amb, QStringLiteral("Calibração transmissor"), Entrada::nenhuma, false, mestre)
    , procedimento_(std::make_unique<Transmissor_protocol>(amb, *this, this, argumentos,
          orcamento_indicador_do_banco(amb.conector(this)),
          driver_do_protocolo(argumentos.vortal, argumentos.unidade),
          emissor_atualiza_datas(
              amb, argumentos, [this](const QString& numero) { certificado_emitido(numero); })))
{
    connect(emitir, &QPushButton::clicked, this, [this] { procedimento_->emitir_certificados(); });
    // Comes last because it needs the finished procedure object.
    ligar(*procedimento_, argumentos);
}

// Defined where Transmissor_protocol is a complete type, which deleting it through a unique_ptr
// requires.
Transmissor_protocol_ux::~Transmissor_protocol_ux() = default;

} // namespace termovix
