/*
 * Maps the kind of device a window asks for to the model names it accepts, and answers with a
 * refusal text or with nothing. The test and the message read the same list, so the text names
 * exactly the models that would have passed.
 */
#include "calibration/escolha_dispositivo.h"

#include "comm/deteccao.h"

#include <QStringList>

namespace termovix::escolha_dispositivo {

namespace {

QStringList aceitos(Pedido pedido)
{
    switch (pedido) {
    case Pedido::forno:
        return { deteccao::oderan, deteccao::nimbel };
    case Pedido::nimbel:
        return { deteccao::nimbel };
    case Pedido::oderan:
        return { deteccao::oderan };
    case Pedido::plurex:
        return { deteccao::plurex };
    case Pedido::kestro:
        return { deteccao::kestro };
    case Pedido::vortal:
        break;
    }
    // vortal breaks out of the switch to reach this return, so the function still returns a list
    // on every path.
    return { deteccao::vortal };
}

} // namespace

std::optional<QString> recusa_picker(Pedido pedido, const QString& modelo)
{
    const QStringList modelos = aceitos(pedido);
    if (modelos.contains(modelo))
        return std::nullopt;
    return QStringLiteral("O padrão a ser adicionado deve ser um ") + modelos.join(QStringLiteral(" ou "));
}

bool calibra_instrumento(const QString& id_tipo, const QString& modelo)
{
    // Type "4" is refused before the model counts, and text after "Kestro" does not matter.
    return id_tipo != QStringLiteral("4") && modelo.startsWith(QStringLiteral("Kestro"));
}

QString recusa_instrumento(const QString& tipo_descricao)
{
    return QStringLiteral("Este padrão não pode ser utilizado para calibrar ") + tipo_descricao;
}

} // namespace termovix::escolha_dispositivo
