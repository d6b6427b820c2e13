#pragma once
// The Forno Termovix Lumic Plurex: the furnace commands, plus the memory of its
// last automatic test run, sent whole on request.
#include "forno_sim.h"

#include <QJsonObject>

class PlurexSim : public FornoSim {
public:
    // memoria: the answer's status byte and 299-byte block (monta_memoria).
    PlurexSim(OpcoesForno opcoes, Ruido ruido, QByteArray memoria);

    int tamanho_comando(const QByteArray& buffer) const override;
    QByteArray responder(const QByteArray& comando) override;
    QString nome_comando(const QByteArray& comando) const override;
    QStringList nomes_comandos() const override;
    bool console(const QStringList& palavras, QString& resposta) override;
    QString ajuda() const override;

private:
    QByteArray memoria_;
};

// A stored test run, as described in tools/bancada/README.md, into the status
// byte and the data block; the reason in erro when the description is wrong.
QByteArray monta_memoria(const QJsonObject& teste, QString* erro);
// A plausible run on the given block: three set points, three sensors.
QJsonObject teste_gerado(const QString& bloco, unsigned semente);
