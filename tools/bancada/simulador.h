#pragma once
// One simulated device: frames the bytes that arrive, answers commands, and takes
// the console commands of its own kind.
#include "falhas.h"

#include <QByteArray>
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
    // Device-specific console commands; false when the word is not one of them.
    virtual bool console(const QStringList& palavras, QString& resposta)
    {
        Q_UNUSED(palavras);
        Q_UNUSED(resposta);
        return false;
    }
    virtual QString ajuda() const { return {}; }
    virtual QString estado() const = 0;

    EstadoFalha falhas;
};
