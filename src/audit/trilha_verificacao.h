#pragma once
// "Verificar trilha de auditoria": recomputes the chain of seals from the first row
// and names the first row that does not hold, then checks that no row was cut from
// the end and that every trigger is in place as the program wrote it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace termovix::trilha {

struct Verificacao {
    qint64 registros = 0; // rows read
    // The first row that breaks the chain, and why; nothing when the chain holds.
    std::optional<qint64> primeiro_violado;
    QString motivo;
    QByteArray ultimo_selo;
    QStringList gatilhos_ausentes;
    QStringList gatilhos_alterados;
    bool integra() const
    {
        return !primeiro_violado && motivo.isEmpty() && gatilhos_ausentes.isEmpty()
            && gatilhos_alterados.isEmpty();
    }
};

// Reads the whole trail of the database file (a long read on a large trail: run it
// away from the interface thread). andamento receives the rows read so far and
// returns false to stop. A database error is thrown (sqlite::Erro).
Verificacao verificar(const QString& banco, const std::function<bool(qint64)>& andamento = {});

// The result as the user reads it.
QString texto_verificacao(const Verificacao& v);

} // namespace termovix::trilha
