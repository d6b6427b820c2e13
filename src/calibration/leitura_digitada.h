#pragma once
// What the procedures accept from the operator and from the calibrator's channel
// configuration: a typed reading is a plain decimal number and nothing else, and a
// channel read back matches the one wanted when only the unit of its mode differs.
#include "comm/driver_calibrador.h"

#include <QString>
#include <optional>

namespace termovix::procedimento {

// Digits with at most one comma or point as decimal separator, an optional sign and
// blanks around; anything else (words, exponents, control characters, a text too
// long to be a reading) gives nothing.
std::optional<double> ler_leitura_digitada(const QString& texto);

using termovix::canal_confere;

// As the status texts show a channel: ('Pt100 IEC', '3 fios °C').
QString texto_canal(const ConfiguracaoCanal& canal);

} // namespace termovix::procedimento
