#pragma once
// Results of a two-cycle pressure calibration (loading and unloading, twice): the
// fiducial error, repeatability, hysteresis and expanded uncertainty as percentages
// of the full scale, and the conversion of pressure units to MPa. Failures (a zero
// full scale, an empty series, a unit without conversion) raise Erro_metrologia.
#include <QString>
#include <span>
#include <vector>

namespace termovix::metrologia {

using Serie = std::vector<double>;

// a − b point by point, over the shorter length.
Serie erro(std::span<const double> a, std::span<const double> b);

// The largest value, unless the smallest has a greater magnitude (a tie keeps the largest).
double valor_dominante(std::span<const double> serie);

// Signed fiducial error from the four error series (readings − references).
double erro_fiducial(double fundo_de_escala, std::span<const double> erro_carrego1,
    std::span<const double> erro_descarrego1, std::span<const double> erro_carrego2,
    std::span<const double> erro_descarrego2);

// From first loading − second loading and first unloading − second unloading.
double repetibilidade(double fundo_de_escala, std::span<const double> diferenca_carrego,
    std::span<const double> diferenca_descarrego);

// From first-cycle loading − unloading and second-cycle loading − unloading.
double histerese(double fundo_de_escala, std::span<const double> diferenca_ciclo1,
    std::span<const double> diferenca_ciclo2);

// The largest per-point population standard deviation (divisor 4) of the four readings.
double maior_desvio_pd(std::span<const double> carrego1, std::span<const double> descarrego1,
    std::span<const double> carrego2, std::span<const double> descarrego2);

// resolução / √raiz; a root argument that is not positive fails.
double calc_terceira_estimativa(double resolucao, double raiz);

double incerteza_combinada_vl(std::span<const double> valores);

// The root argument of the third estimate: 6 for analogue gauges ("PRESS_01"), 3 otherwise.
int raiz_terceira_estimativa(const QString& endereco);

struct Incerteza_pressao {
    double primeira_estimativa = 0;
    double segunda_estimativa = 0;
    double terceira_estimativa = 0;
    double incerteza_combinada = 0; // in the instrument's unit
    double incerteza_expandida = 0; // % of full scale, coverage factor 2
};

// The expanded uncertainty of a pressure calibration, shared by the automatic
// procedures and the manual entry. The largest standard deviation enters both by
// itself and through the first estimate.
Incerteza_pressao incerteza_expandida_pressao(double fundo_de_escala, double maior_desvio,
    double incerteza_modulo, double resolucao, const QString& endereco);

// One of the four results as printed: one decimal more than the reference values
// carry, comma as decimal separator.
QString formata_resultado_pressao(double valor, int casas_referencia);
// The expanded uncertainty as printed: the same decimals, never stated more than
// 5 % below the computed value.
QString formata_incerteza_pressao(double valor, int casas_referencia);

// The value in unit `de` converted to `para`, which must be "MPa".
double converte_pressao(double num, const QString& de, const QString& para);

} // namespace termovix::metrologia
