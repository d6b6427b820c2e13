#pragma once
// The Kestro Vortal calibrator: variable-length packets, values as scaled
// integers with a decimal-point code.
#include "instrumento.h"
#include "simulador.h"
#include "termico.h"

#include <cstdint>

class VortalSim : public Simulador {
public:
    VortalSim(Terminais terminais, Ruido ruido);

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
    QByteArray valor(const QByteArray& cabecalho, bool entrada);

    Terminais terminais_;
    Ruido ruido_;
    Canal entrada_{2, 1};  // TC K, internal cold junction
    Canal saida_{2, 1};
    double valor_saida_ = 0;
};
