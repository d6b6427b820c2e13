#pragma once
// The Forno Termovix Lumic furnaces (Oderan, Nimbel, and the command side of the
// Plurex): one or two blocks, each with a set point its temperature approaches,
// a unit, a measuring input and the Lumic Probe input.
#include "simulador.h"
#include "termico.h"

#include <QList>
#include <cstdint>
#include <memory>

struct OpcoesForno {
    QString modelo = "BT"; // BT, MT, AT, or two blocks BMT, MAT, BAT
    double escala_tempo = 1.0;
    double tau_s = 120.0;
    double ambiente = 23.0;
    float numero_serie = 1234;
};

// The block models of a furnace model: "BMT" is a BT block and an MT block.
QStringList blocos_do_modelo(const QString& modelo);
FaixaBloco faixa_do_bloco(const QString& bloco);

// Block indice's temperature (from 0) in a furnace's status (FornoSim::situacao);
// nothing when the status does not hold it.
std::optional<double> temperatura_na_situacao(const QJsonObject& situacao, int indice);

class FornoSim : public Simulador {
public:
    FornoSim(OpcoesForno opcoes, Ruido ruido);

    int tamanho_comando(const QByteArray& buffer) const override;
    QByteArray responder(const QByteArray& comando) override;
    QString nome_comando(const QByteArray& comando) const override;
    QStringList nomes_comandos() const override;
    QString estado() const override;
    // Besides the state line, each block's model, set point, temperature, unit and
    // input configuration.
    QJsonObject situacao() const override;
    bool retomar(const QJsonObject& situacao, double segundos_fora, QString& motivo) override;

    // Block indice's temperature now, in °C (indice from 0): what its measuring
    // input reads before the sensor's own error and the noise. Nothing for a block
    // the model lacks.
    std::optional<double> temperatura_bloco(int indice) const;

private:
    struct Bloco {
        QString modelo;
        BlocoTermico termico;
        bool fahrenheit = false;
        std::uint8_t tipo = 1; // TC K, internal cold junction
        std::uint8_t modo = 1;
    };
    double na_unidade(const Bloco& b, double celsius) const;
    QByteArray leitura(Bloco& b, const QByteArray& cabecalho, std::uint8_t objeto, std::uint8_t pedido);

    OpcoesForno opcoes_;
    Ruido ruido_;
    QList<std::shared_ptr<Bloco>> blocos_;
};
