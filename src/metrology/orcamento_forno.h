#pragma once
// The uncertainty budgets of a sensor calibrated in a dry-block furnace, either
// against the block's own built-in sensor (CALCULOPDINTERNO) or against an external
// reference sensor read by the furnace (CALCULOPDEXTERNO). Construction does the
// whole computation: it opens the parameter database read-only, reads, computes and
// closes it again. Temperatures in °C.
//
// A point outside any of the point lists the budget reads fails the construction
// (Erro_metrologia naming the list and its range): a table that does not cover the
// point gives no number at all, rather than one extrapolated or borrowed from
// another temperature. The other failures are an unreadable database, a missing
// table, an empty point list and a missing per-id row.
#include <QString>
#include <array>

namespace termovix::metrologia {

struct Orcamento_forno {
    // Input slots 0–9 after taking their magnitude, and the same divided by their divisors.
    std::array<double, 10> entradas {};
    std::array<double, 10> incertezas_padrao {};
    double incerteza_combinada = 0;
    // Expanded uncertainty, coverage factor 2.
    double inctz_expint = 0;

protected:
    void calcular(const std::array<double, 10>& valores);
};

class CALCULOPDINTERNO : public Orcamento_forno {
public:
    CALCULOPDINTERNO(const QString& banco_parametros, const QString& mod, const QString& faix, double valor);
};

class CALCULOPDEXTERNO : public Orcamento_forno {
public:
    CALCULOPDEXTERNO(const QString& banco_parametros, const QString& mod, const QString& faix,
        const QString& faix2, double valor);
};

} // namespace termovix::metrologia
