#pragma once
// The uncertainty budget of a temperature indicator or transmitter whose input is
// simulated by a calibrator: six contributions, the Welch–Satterthwaite effective
// degrees of freedom and a Student-t coverage factor.
#include "metrology/valor_incerteza.h"

#include <QList>
#include <QString>
#include <optional>

namespace termovix::metrologia {

// Exactness of the reference multimeter (its error limit), fixed by the calibrator's design.
inline constexpr double exatidao_multimetro_referencia = 0.000545215317803486;
// Coverage probability 1 − α of the laboratory's expanded uncertainties (95.45 %).
inline constexpr double alfa_abrangencia = 0.0455;

// Two-sided Student-t quantile for coverage 1 − α (the 1 − α/2 quantile) with ν degrees
// of freedom; 2 above 100 degrees of freedom. ν below 1 fails.
double fator_abrangencia(long long graus_liberdade);

// One row of the budget table. Absent fields are empty cells of the printed table;
// infinite degrees of freedom are +inf.
struct Linha_orcamento {
    QString simbolo;
    QString grandeza;
    std::optional<double> valor;
    std::optional<double> divisor;
    QString distribuicao;
    std::optional<double> coeficiente;
    std::optional<double> graus_liberdade;
    QString unidade;
};

class Calcula_incerteza_indicador {
public:
    // Every caller passes 0.2 as the reference-temperature contribution. Fails
    // (Erro_metrologia) when every contribution with finite degrees of freedom is zero.
    Calcula_incerteza_indicador(Valor_incerteza resolucao_teste, Valor_incerteza incerteza_calibrador_padrao,
        Valor_incerteza resolucao_padrao, Valor_incerteza temperatura_referencia);

    // The expanded uncertainty, or the marker when an argument was the marker.
    Valor_incerteza get_incerteza() const { return incerteza_expandida_; }

    // Nine rows: the heading row, the six contributions, Uc and U. Empty for the marker.
    const QList<Linha_orcamento>& tabela() const { return tabela_; }
    double incerteza_combinada() const { return incerteza_combinada_; }
    long long graus_liberdade_efetivos() const { return graus_liberdade_efetivos_; }
    double fator_k() const { return fator_k_; }

private:
    Valor_incerteza incerteza_expandida_;
    QList<Linha_orcamento> tabela_;
    double incerteza_combinada_ = 0;
    long long graus_liberdade_efetivos_ = 0;
    double fator_k_ = 0;
};

} // namespace termovix::metrologia
