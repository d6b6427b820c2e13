/*
 * Computes block temperatures and sensor errors for the simulators. No timer runs: temperatura()
 * advances the block on demand from ultima_ to now, so a change of set point has to bring it up to
 * date first.
 */
#include "termico.h"

#include <algorithm>
#include <cmath>

double Ruido::amostra(double amplitude)
{
    if (amplitude <= 0)
        return 0;
    std::uniform_real_distribution<double> d(-amplitude, amplitude);
    return d(gerador_);
}

double erro_sensor(int codigo_sensor, int semente_bloco)
{
    // A cheap integer hash spread over -0.30 … +0.30 °C in steps of 0.01.
    unsigned h
        = static_cast<unsigned>(codigo_sensor) * 2654435761u ^ static_cast<unsigned>(semente_bloco) * 40503u;
    h ^= h >> 13;
    // Code 1 with block 3 gives h % 61 = 37, hence +0.07.
    return (static_cast<int>(h % 61) - 30) / 100.0;
}

BlocoTermico::BlocoTermico(FaixaBloco faixa, double ambiente, double tau_s, double escala)
    : faixa_(faixa)
    , ambiente_(ambiente)
    , tau_s_(tau_s)
    , escala_(escala)
    , temperatura_(ambiente)
    , ultima_(Relogio::now())
{
}

void BlocoTermico::set_point(std::optional<double> celsius)
{
    // Time already passed must count towards the old set point.
    temperatura();
    if (celsius)
        celsius = std::clamp(*celsius, faixa_.minimo, faixa_.maximo);
    set_point_ = celsius;
}

double BlocoTermico::temperatura()
{
    const auto agora = Relogio::now();
    const double dt = std::chrono::duration<double>(agora - ultima_).count() * escala_;
    ultima_ = agora;
    const double alvo = set_point_.value_or(ambiente_);
    // Holds for a step of any length: after one tau_s_, a block going from 25 to 100 stands at
    // about 72.4.
    temperatura_ = alvo + (temperatura_ - alvo) * std::exp(-dt / tau_s_);
    return temperatura_;
}

void BlocoTermico::retomar(double celsius, std::optional<double> alvo, double segundos_reais)
{
    // set_point() moves temperatura_ and ultima_, so both are overwritten after it; the next
    // temperatura() then covers the time away in one step.
    set_point(alvo);
    temperatura_ = celsius;
    ultima_ = Relogio::now()
        - std::chrono::duration_cast<Relogio::duration>(std::chrono::duration<double>(segundos_reais));
}
