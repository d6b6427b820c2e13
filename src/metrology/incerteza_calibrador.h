#pragma once
// The calibrator's own uncertainty at a calibration point, from its calibration
// results stored range by range in the main database. Feeds the indicator budget.
#include "metrology/valor_incerteza.h"

#include <QString>
#include <span>

namespace termovix {
class Connector;
}

namespace termovix::metrologia {

// One stored point of a calibrator range.
struct Ponto_calibrador {
    double vr = 0; // reference value
    double resolucao = 0; // resolution of the point's range
    double incerteza = 0; // expanded uncertainty at the point
};

struct Vizinhos_calibrador {
    double A = 0, B = 0; // neighbouring reference values below/at and above/at the value
    double C = 0, D = 0; // their uncertainties
};

// Over rows ascending in vr: B is the first reference value ≥ the value, A the last
// ≤ it. Missing A takes B's values and missing B takes A's, so the table's ends clamp.
// An empty list fails.
Vizinhos_calibrador calculaproximo(std::span<const Ponto_calibrador> linhas, double valor);

struct Incerteza_resolucao {
    Valor_incerteza incerteza;
    Valor_incerteza resolucao;
};

// The uncertainty at `ponto` and the resolution of the calibrator range(s) of group
// `id_modelo` whose unit is named `unidade`, on the output side, and whose
// description begins with `faixa` (ranges sharing that beginning are one table; the
// resolution is that of the row with the largest reference value). No rows, or a
// database error (reported by the connector's "Erro" toast), give the marker for
// both. A stored value that is not a number fails (Erro_metrologia).
Incerteza_resolucao incerteza_resolucao_faixa_indicador(
    Connector& banco, int id_modelo, const QString& unidade, const QString& faixa, double ponto);

} // namespace termovix::metrologia
