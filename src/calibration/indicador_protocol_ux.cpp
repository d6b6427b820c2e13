#include "calibration/indicador_protocol_ux.h"

#include "base/ambiente.h"
#include "calibration/indicador_protocol.h"

#include <QLineEdit>
#include <QPushButton>

namespace termovix {

Indicador_protocol_ux::Indicador_protocol_ux(
    Ambiente& amb, const ArgumentosProcedimento& argumentos, QWidget* mestre)
    : Janela_procedimento(amb, QStringLiteral("Calibração indicador"), Entrada::leitura, false, mestre)
    , procedimento_(std::make_unique<Indicador_protocol>(amb, *this, this, argumentos,
          orcamento_indicador_do_banco(amb.conector(this)),
          MotorProcedimento::driver_do_protocolo(argumentos.vortal, argumentos.unidade),
          MotorProcedimento::emissor_padrao(amb, argumentos)))
{
    const auto gravar = [this] { procedimento_->grava_ponto(leitura->text()); };
    connect(salvar, &QPushButton::clicked, this, gravar);
    connect(leitura, &QLineEdit::returnPressed, this, [this, gravar] {
        if (salvar->isEnabled())
            gravar();
    });
    connect(emitir, &QPushButton::clicked, this, [this] { procedimento_->emitir_certificados(); });
    ligar(*procedimento_);
}

Indicador_protocol_ux::~Indicador_protocol_ux() = default;

} // namespace termovix
