/*
 * Drives a QSerialPort through blocking waits that are cut into short steps, so an abort is
 * noticed in the middle of a wait. A line reaches its caller only after abrir has configured and
 * opened the port. Writing and the timed reads then share aguardar: it runs the deadline loop,
 * while each caller supplies its own readiness test and Qt wait, and tests the outcome again
 * itself because aguardar reports none.
 */
#include "comm/linha_serial_qt.h"

#include <QDeadlineTimer>
#include <algorithm>

namespace termovix {

QString texto_erro_porta(QSerialPort::SerialPortError codigo, const QString& detalhe)
{
    QString texto;
    switch (codigo) {
    case QSerialPort::DeviceNotFoundError:
        texto = QStringLiteral("a porta não foi encontrada (o dispositivo está conectado?)");
        break;
    case QSerialPort::PermissionError:
        texto = QStringLiteral("acesso negado à porta (ela pode estar em uso por outro programa)");
        break;
    case QSerialPort::OpenError:
        texto = QStringLiteral("a porta já está aberta");
        break;
    case QSerialPort::ResourceError:
        texto = QStringLiteral("a porta deixou de responder (o dispositivo foi desconectado?)");
        break;
    default:
        texto = QStringLiteral("erro na porta serial");
        break;
    }
    return detalhe.isEmpty() ? texto : texto + QStringLiteral(" (") + detalhe + QLatin1Char(')');
}

LinhaSerialQt::LinhaSerialQt(TemposLinha tempos)
    : porta_(std::make_unique<QSerialPort>())
    , tempos_(tempos)
{
}

LinhaSerialQt::~LinhaSerialQt()
{
    fechar();
}

std::unique_ptr<LinhaSerialQt> LinhaSerialQt::abrir(const QString& nome, QString* erro, TemposLinha tempos)
{
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<LinhaSerialQt> linha(new LinhaSerialQt(tempos));
    QSerialPort& p = *linha->porta_;
    p.setPortName(nome);
    p.setBaudRate(QSerialPort::Baud9600);
    p.setDataBits(QSerialPort::Data8);
    p.setParity(QSerialPort::NoParity);
    p.setStopBits(QSerialPort::OneStop);
    p.setFlowControl(QSerialPort::NoFlowControl);
    // The settings above are kept by the closed port and applied as it opens. On failure the text
    // must be taken before the return destroys the port.
    if (!p.open(QIODevice::ReadWrite)) {
        if (erro)
            *erro = texto_erro_porta(p.error(), p.errorString());
        return nullptr;
    }
    return linha;
}

template <class Pronto, class Esperar>
void LinhaSerialQt::aguardar(const QDeadlineTimer& prazo, Pronto pronto, Esperar esperar)
{
    // Readiness is tested first, so bytes already there cost neither a wait nor an abort check.
    // With 1000 ms allowed, the steps are 100 ms each; with 30 ms left, the last one is 30.
    while (!pronto() && !prazo.hasExpired()) {
        conferir_aborto();
        const int passo = static_cast<int>(std::min<qint64>(prazo.remainingTime(), passo_aborto_ms));
        // A step that merely ran out is the normal case; any other error ends the wait.
        if (!esperar(passo) && porta_->error() != QSerialPort::TimeoutError
            && porta_->error() != QSerialPort::NoError)
            return;
    }
}

bool LinhaSerialQt::escrever(const QByteArray& dados)
{
    // Asked before anything is queued, so an aborted task sends no further command.
    conferir_aborto();
    if (!porta_->isOpen())
        return false;
    if (porta_->write(dados) != dados.size())
        return false;
    // write only fills the port's buffer; without an event loop, the bytes leave during these
    // waits.
    aguardar(
        QDeadlineTimer(tempos_.escrita_ms), [this] { return porta_->bytesToWrite() == 0; },
        [this](int ms) { return porta_->waitForBytesWritten(ms); });
    return porta_->bytesToWrite() == 0;
}

QByteArray LinhaSerialQt::ler(int n)
{
    if (!porta_->isOpen())
        return {};
    aguardar(
        QDeadlineTimer(tempos_.leitura_ms), [this, n] { return porta_->bytesAvailable() >= n; },
        [this](int ms) { return porta_->waitForReadyRead(ms); });
    // Drops the error a timed-out wait leaves behind, so it is not taken for the result of a later
    // call.
    porta_->clearError();
    // Returns what has arrived: asked for 9 bytes with 5 received, it gives those 5 after the full
    // time-out.
    return porta_->read(n);
}

int LinhaSerialQt::bytes_esperando()
{
    if (!porta_->isOpen())
        return 0;
    // Without an event loop the port only learns of new bytes when asked to wait.
    if (porta_->bytesAvailable() == 0)
        porta_->waitForReadyRead(0);
    porta_->clearError();
    return static_cast<int>(porta_->bytesAvailable());
}

bool LinhaSerialQt::esperar_bytes(int ms)
{
    if (!porta_->isOpen())
        return false;
    aguardar(
        QDeadlineTimer(ms), [this] { return porta_->bytesAvailable() > 0; },
        [this](int passo) { return porta_->waitForReadyRead(passo); });
    porta_->clearError();
    return porta_->bytesAvailable() > 0;
}

void LinhaSerialQt::fechar()
{
    // May be called repeatedly; the destructor calls it again after an explicit close.
    if (porta_ && porta_->isOpen())
        porta_->close();
}

std::unique_ptr<LinhaSerial> abrir_linha_serial(const QString& nome, QString* erro)
{
    return LinhaSerialQt::abrir(nome, erro);
}

} // namespace termovix
