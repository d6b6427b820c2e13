#pragma once
// The Kestro 100/200 calibrator: nine-byte packets, configuration memory for both
// channels, an output that drives the instrument under test and an input that
// measures it.
#include "instrumento.h"
#include "simulador.h"
#include "termico.h"

#include <cstdint>

class KestroSim : public Simulador {
public:
    KestroSim(Terminais terminais, Ruido ruido);

    int tamanho_comando(const QByteArray& buffer) const override;
    QByteArray responder(const QByteArray& comando) override;
    bool console(const QStringList& palavras, QString& resposta) override;
    QString ajuda() const override;
    QString estado() const override;

private:
    struct Canal {
        std::uint8_t tipo;
        std::uint8_t modo;
    };
    QByteArray valor_entrada(const QByteArray& cabecalho);

    Terminais terminais_;
    Ruido ruido_;
    Canal entrada_{1, 1};  // TC K, internal cold junction, °C
    Canal saida_{1, 1};
    float valor_saida_ = 0;
};

Classe classe_kestro(int codigo);
