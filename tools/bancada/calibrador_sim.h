#pragma once
// What both simulated calibrators keep and show alike: the terminals and noise they
// measure with, the configuration of each channel, the value on the output, the
// names of their commands and the console commands of the terminals. Packets stay
// with each calibrator.
#include "instrumento.h"
#include "simulador.h"
#include "termico.h"

#include <cstdint>
#include <span>

class CalibradorSim : public Simulador {
public:
    // Bytes 1 to 3 of a command (operation, channel or group, item) and the
    // operation they ask for.
    struct Comando {
        std::uint8_t operacao;
        std::uint8_t canal;
        std::uint8_t item;
        const char* nome;
    };

    QString nome_comando(const QByteArray& comando) const override;
    QStringList nomes_comandos() const override;
    bool console(const QStringList& palavras, QString& resposta) override;
    QString ajuda() const override;
    QString estado() const override;
    QJsonObject situacao() const override;
    bool retomar(const QJsonObject& situacao, double segundos_fora, QString& motivo) override;

    // The input's sensor sits in a furnace block: it reads what fonte gives, until
    // the console's temperatura types one in.
    void acompanhar(TemperaturaAcompanhada fonte) { terminais_.acompanhada = std::move(fonte); }

protected:
    struct Canal {
        std::uint8_t tipo;
        std::uint8_t modo;
    };
    CalibradorSim(Terminais terminais, Ruido ruido, Canal inicial, std::span<const Comando> comandos);

    // The output was just written: an indicator under test shows it with its own error.
    void mostra_indicador() const;

    Terminais terminais_;
    Ruido ruido_;
    Canal entrada_;
    Canal saida_;
    double valor_saida_ = 0;

private:
    std::span<const Comando> comandos_;
};
