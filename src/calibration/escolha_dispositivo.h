#pragma once
// Which device the automatic-calibration window accepts: in picker mode the kind
// the opening window asked for, with an instrument a calibrator that can drive it.
#include <QString>
#include <optional>

namespace termovix::escolha_dispositivo {

// The kind of device a picker asks for (its `ctrl`): "Forno" is either furnace
// with a memory of its own, Oderan or Nimbel.
enum class Pedido { forno, nimbel, oderan, plurex, kestro, vortal };

// The refusal text when a device of this model is not of the kind asked for;
// nothing when it is.
std::optional<QString> recusa_picker(Pedido pedido, const QString& modelo);

// A Kestro calibrator, for any type but the temperature sensor (calibrated in a furnace).
bool calibra_instrumento(const QString& id_tipo, const QString& modelo);
// "Este padrão não pode ser utilizado para calibrar {type description}"
QString recusa_instrumento(const QString& tipo_descricao);

} // namespace termovix::escolha_dispositivo
