#pragma once
// The Kestro Vortal calibrator: variable-length packets, values as scaled
// integers with a decimal-point code.
#include "calibrador_sim.h"

class VortalSim : public CalibradorSim {
public:
    VortalSim(Terminais terminais, Ruido ruido);

    int tamanho_comando(const QByteArray& buffer) const override;
    QByteArray responder(const QByteArray& comando) override;

private:
    QByteArray valor(const QByteArray& cabecalho, bool entrada);
};
