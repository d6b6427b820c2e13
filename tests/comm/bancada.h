#pragma once
// One bench simulator running for a test: started with its arguments, its pty
// path read from its first output line, console commands acknowledged, stopped
// (and its announcement removed) when the object goes.
#include "comm/linha_serial.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class BancadaEmExecucao {
public:
    // pasta_anuncios: where it announces itself.
    BancadaEmExecucao(const QStringList& argumentos, const QString& pasta_anuncios);
    ~BancadaEmExecucao();

    bool iniciou() const { return !porta_.isEmpty(); }
    QString porta() const { return porta_; }
    qint64 pid() const { return processo_.processId(); }
    // Its pseudo-terminal as a serial line; nothing, with a warning, when it does not open.
    std::unique_ptr<termovix::LinhaSerial> abrir() const;
    // Sends a console line and returns its answer ("ok", "erro: …", or the state).
    QString comando(const QString& linha);
    // Stops the simulator as an operator would (SIGTERM) and waits for it.
    void parar();
    // Kills it with no chance to clean up (SIGKILL), as a pulled cable or a crash would.
    void matar();
    // What it wrote on standard error so far, with at least the whole of what it
    // says as it starts: waited for, up to its closing line, however long a loaded
    // machine takes to deliver it.
    QString erros();
    // Waits for it to end on its own; its exit status, or -1 when it did not end normally.
    int esperar_fim();

private:
    QString ler_linha(int ms);
    QProcess processo_;
    QString porta_;
    QString erros_;
};
