#pragma once
// The physics the simulators pretend to: a block that approaches its set point as
// a first-order system, sensors that read it with a fixed error of their own plus
// noise.
#include <chrono>
#include <optional>
#include <random>

class Ruido {
public:
    Ruido(double amplitude, unsigned semente)
        : amplitude_(amplitude)
        , gerador_(semente)
    {
    }
    // Uniform in ±amplitude.
    double amostra() { return amostra(amplitude_); }
    double amostra(double amplitude);

private:
    double amplitude_;
    std::mt19937 gerador_;
};

// A small fixed error, in °C, that a given sensor kind shows at a given block; the
// same on every run, so a demonstration gives the same corrections.
double erro_sensor(int codigo_sensor, int semente_bloco);

struct FaixaBloco {
    double minimo;
    double maximo;
};

class BlocoTermico {
public:
    using Relogio = std::chrono::steady_clock;

    // tau_s: time constant in seconds of simulated time; escala: simulated seconds
    // per real second.
    BlocoTermico(FaixaBloco faixa, double ambiente, double tau_s, double escala);

    // Set point in °C, clamped into the block's range; nothing switches it off
    // (the block then drifts to the ambient temperature).
    void set_point(std::optional<double> celsius);
    std::optional<double> set_point() const { return set_point_; }
    double temperatura(); // °C, now
    // Takes up where a block stood: its temperature and set point then, and how
    // long ago in real seconds, spent approaching that set point.
    void retomar(double celsius, std::optional<double> alvo, double segundos_reais);
    FaixaBloco faixa() const { return faixa_; }

private:
    FaixaBloco faixa_;
    double ambiente_;
    double tau_s_;
    double escala_;
    double temperatura_;
    std::optional<double> set_point_;
    Relogio::time_point ultima_;
};

inline double para_fahrenheit(double c)
{
    return c * 9.0 / 5.0 + 32.0;
}
inline double para_celsius(double f)
{
    return (f - 32.0) * 5.0 / 9.0;
}
