#pragma once
// The status file a simulator keeps up to date while it runs and, started again on
// it, takes its device's state back from: a device keeps running while its cable
// is out, so a restarted simulator must not come back cold.
#include "simulador.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <cstdint>
#include <optional>

// A code (sensor type, mode) kept in a status file; nothing when it is not one.
std::optional<std::uint8_t> codigo_guardado(const QJsonValue& valor);

class ArquivoEstado {
public:
    // dispositivo: the simulated device's name, so a status of another kind of
    // device is never taken for its own. An empty caminho keeps nothing.
    ArquivoEstado(QString caminho, QString dispositivo);

    // Takes the device's state back from the file when it holds one of this
    // device's; says on standard error what it did.
    void retomar(Simulador& simulador) const;
    // Rewritten whole, and only when it changed, so a reader never sees half of it;
    // false when it could not be written.
    bool atualizar(const Simulador& simulador);
    QString caminho() const { return caminho_; }

private:
    QString caminho_;
    QString dispositivo_;
    QByteArray escrito_;
};
