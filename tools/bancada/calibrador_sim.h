#pragma once
// What both simulated calibrators keep and show alike: the terminals and noise they
// measure with, the configuration of each channel, the value on the output and the
// console commands of the terminals. Packets stay with each calibrator.
#include "instrumento.h"
#include "simulador.h"
#include "termico.h"

#include <cstdint>

class CalibradorSim : public Simulador {
public:
    bool console(const QStringList& palavras, QString& resposta) override;
    QString ajuda() const override;
    QString estado() const override;

protected:
    struct Canal {
        std::uint8_t tipo;
        std::uint8_t modo;
    };
    CalibradorSim(Terminais terminais, Ruido ruido, Canal inicial);

    // The output was just written: an indicator under test shows it with its own error.
    void mostra_indicador() const;

    Terminais terminais_;
    Ruido ruido_;
    Canal entrada_;
    Canal saida_;
    double valor_saida_ = 0;
};
