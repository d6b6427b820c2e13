#pragma once
// One simulated device: frames the bytes that arrive, answers commands, and takes
// the console commands of its own kind.
#include "falhas.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class Simulador {
public:
    virtual ~Simulador() = default;

    // Length of the command at the front of buffer: above zero when it is complete,
    // zero while more bytes are due, below zero when the first byte starts no
    // command and is to be dropped.
    virtual int tamanho_comando(const QByteArray& buffer) const = 0;
    // The reply to a complete command; empty for none.
    virtual QByteArray responder(const QByteArray& comando) = 0;
    // The driver operation a complete command stands for ("ler_valor_canal_entrada"),
    // by which a fault can be aimed at one command; empty when it is none of them.
    virtual QString nome_comando(const QByteArray& comando) const = 0;
    virtual QStringList nomes_comandos() const = 0;
    // Device-specific console commands; false when the word is not one of them.
    virtual bool console(const QStringList& palavras, QString& resposta)
    {
        Q_UNUSED(palavras);
        Q_UNUSED(resposta);
        return false;
    }
    virtual QString ajuda() const { return {}; }
    virtual QString estado() const = 0;
    // What the status file shows, for a test or an operator to read.
    virtual QJsonObject situacao() const { return { { "estado", estado() } }; }
    // Takes up the state a status written segundos_fora real seconds ago keeps, as a
    // device left running while its cable was out; false, with the reason and
    // nothing changed, when that status is not one of this device's.
    virtual bool retomar(const QJsonObject& situacao, double segundos_fora, QString& motivo) = 0;

    EstadoFalha falhas;
};
