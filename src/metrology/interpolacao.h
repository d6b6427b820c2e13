#pragma once
// The small shared pieces of the temperature budgets: linear interpolation between
// two stored points, the neighbours of a value in a point list, and the assembly of
// standard uncertainties into an expanded one.
#include <array>
#include <span>
#include <vector>

namespace termovix::metrologia {

// C + (D - C)/(B - A)·(X - A); C when A = B, so a point read twice (an exact
// point, or the clamped end of a calibrator table) gives its own value.
double interpolacao(double X, double A, double B, double C, double D);

struct Vizinhos {
    double A = 0; // last stored point below the value
    double B = 0; // first stored point above the value
};

// Over an ascending list: B is the first point greater than the value, A the last
// point smaller; a point equal to the value is neither. Without a smaller point A
// takes B's value, without a greater one B takes A's. An empty list fails.
Vizinhos calculaproximo(std::span<const double> pontos, double valor);

inline double inctz_exp(double u, double k)
{
    return u * k;
}

inline constexpr double raiz_3 = 1.7320508075688772;
inline constexpr double raiz_12 = 3.4641016151377544;

// Divisors of the ten input slots of the furnace budgets, in slot order.
inline constexpr std::array<double, 10> divisores_forno
    = { 2, raiz_3, 2, raiz_3, raiz_12, 2, raiz_3, raiz_12, raiz_3, raiz_3 };

// Each slot value divided by its divisor: the standard uncertainties.
std::array<double, 10> divisor(const std::array<double, 10>& valores);

// Root sum of squares.
double somaquad(std::span<const double> incertezas_padrao);

} // namespace termovix::metrologia
