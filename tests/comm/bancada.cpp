/*
 * Runs the simulator as a child process and talks to it over pipes. The constructor blocks until
 * the first output line, which becomes the port path, so commands may follow only after that; each
 * command then takes the next output line as its answer. Standard error is drained apart from that
 * exchange. Every wait has a limit, so a silent simulator yields an empty string rather than a
 * hang.
 */
#include "bancada.h"

#include "comm/linha_serial_qt.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QProcessEnvironment>

BancadaEmExecucao::BancadaEmExecucao(const QStringList& argumentos, const QString& pasta_anuncios)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TERMOVIX_BANCADA_DIR", pasta_anuncios);
    processo_.setProcessEnvironment(env);
    processo_.setProcessChannelMode(QProcess::SeparateChannels);
    processo_.setReadChannel(QProcess::StandardOutput);
    processo_.start(BANCADA_EXE, argumentos);
    if (processo_.waitForStarted(5000))
        porta_ = ler_linha(5000);
}

BancadaEmExecucao::~BancadaEmExecucao()
{
    parar();
}

std::unique_ptr<termovix::LinhaSerial> BancadaEmExecucao::abrir() const
{
    QString erro;
    auto linha = termovix::abrir_linha_serial(porta_, &erro);
    if (!linha)
        qWarning() << "porta" << porta_ << erro;
    return linha;
}

QString BancadaEmExecucao::ler_linha(int ms)
{
    QDeadlineTimer prazo(ms);
    // Output may arrive without its newline, so the wait repeats against one deadline; when that
    // passes, readLine returns the partial text or nothing.
    while (!processo_.canReadLine() && !prazo.hasExpired())
        if (!processo_.waitForReadyRead(static_cast<int>(prazo.remainingTime())))
            break;
    return QString::fromUtf8(processo_.readLine()).trimmed();
}

QString BancadaEmExecucao::comando(const QString& linha)
{
    processo_.write((linha + "\n").toUtf8());
    processo_.waitForBytesWritten(1000);
    return ler_linha(3000);
}

QString BancadaEmExecucao::erros()
{
    // The last line the simulator writes as it starts, after what it found of its state.
    const QString fim_do_inicio = QStringLiteral("Digite ajuda para os comandos.");
    QDeadlineTimer prazo(5000);
    // waitForReadyRead watches the current read channel only, and ler_linha depends on it being
    // standard output again afterwards.
    processo_.setReadChannel(QProcess::StandardError);
    for (;;) {
        erros_ += QString::fromUtf8(processo_.readAllStandardError());
        if (erros_.contains(fim_do_inicio) || prazo.hasExpired() || processo_.state() != QProcess::Running)
            break;
        processo_.waitForReadyRead(static_cast<int>(prazo.remainingTime()));
    }
    processo_.setReadChannel(QProcess::StandardOutput);
    return erros_;
}

void BancadaEmExecucao::parar()
{
    if (processo_.state() == QProcess::NotRunning)
        return;
    processo_.terminate();
    if (!processo_.waitForFinished(3000)) {
        processo_.kill();
        processo_.waitForFinished(3000);
    }
}

void BancadaEmExecucao::matar()
{
    processo_.kill();
    processo_.waitForFinished(3000);
}

int BancadaEmExecucao::esperar_fim()
{
    // waitForFinished also returns false for a process that has already ended, hence the check of
    // the state.
    if (!processo_.waitForFinished(3000) && processo_.state() != QProcess::NotRunning)
        return -1;
    return processo_.exitStatus() == QProcess::NormalExit ? processo_.exitCode() : -1;
}
