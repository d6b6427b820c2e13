/*
 * Does the shared arithmetic of the uncertainty budgets. calculaproximo finds the stored points on
 * either side of a value and interpolacao gives the straight-line result between two points, while
 * divisor and then somaquad turn ten raw inputs into one combined uncertainty. No state is kept
 * between calls.
 */
#include "metrology/interpolacao.h"

#include "metrology/erro_metrologia.h"

#include <cmath>

namespace termovix::metrologia {

double interpolacao(double X, double A, double B, double C, double D)
{
    if (A == B)
        return C;
    return C + (D - C) / (B - A) * (X - A);
}

Vizinhos calculaproximo(std::span<const double> pontos, double valor)
{
    if (pontos.empty())
        throw Erro_metrologia(QStringLiteral("Lista de pontos vazia"));
    bool tem_a = false;
    bool tem_b = false;
    Vizinhos v;
    for (const double p : pontos) {
        // A is overwritten by each smaller point and B is kept from the first greater one, so the
        // result depends on ascending order: 10, 20, 30 with value 20 gives A = 10 and B = 30.
        if (p < valor) {
            v.A = p;
            tem_a = true;
        } else if (p > valor && !tem_b) {
            v.B = p;
            tem_b = true;
        }
    }
    if (!tem_a && !tem_b) {
        // Every point equals the value: both neighbours are the point itself.
        v.A = v.B = pontos.front();
    } else if (!tem_a) {
        v.A = v.B;
    } else if (!tem_b) {
        v.B = v.A;
    }
    return v;
}

std::array<double, 10> divisor(const std::array<double, 10>& valores)
{
    std::array<double, 10> u {};
    for (std::size_t i = 0; i < valores.size(); ++i)
        u[i] = valores[i] / divisores_forno[i];
    return u;
}

double somaquad(std::span<const double> incertezas_padrao)
{
    double soma = 0;
    for (const double u : incertezas_padrao)
        soma += u * u;
    return std::sqrt(soma);
}

} // namespace termovix::metrologia
