#pragma once
// The Kestro 100/200 calibrator: nine-byte packets, configuration memory for both
// channels, an output that drives the instrument under test and an input that
// measures it.
#include "calibrador_sim.h"

class KestroSim : public CalibradorSim {
public:
    KestroSim(Terminais terminais, Ruido ruido);

    int tamanho_comando(const QByteArray& buffer) const override;
    QByteArray responder(const QByteArray& comando) override;

private:
    QByteArray valor_entrada(const QByteArray& cabecalho);
};

Classe classe_kestro(int codigo);
