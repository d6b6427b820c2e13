#pragma once
// The expanded uncertainty of a temperature point of the automatic procedures: the
// indicator budget with the calibrator's own uncertainty looked up at the point,
// computed in °C and brought back to °F when the instrument works in °F.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace termovix {

class Connector;

// The budget of a point in °C: its resolution, the calibrator range (the output
// channel's type) and the value; nothing when no uncertainty can be given.
using OrcamentoIndicador = std::function<std::optional<double>(
    const QString& resolucao, const QString& faixa, double ponto_celsius)>;

// The calibrator tables of the main database.
OrcamentoIndicador orcamento_indicador_do_banco(Connector banco);

// Nothing when the budget fails or gives the marker.
std::optional<double> incerteza_ponto_temperatura(const OrcamentoIndicador& orcamento,
    const QString& resolucao, const QString& faixa, double valor, bool fahrenheit);

} // namespace termovix
