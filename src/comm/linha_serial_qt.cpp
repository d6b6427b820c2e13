#include "comm/linha_serial_qt.h"

#include <QDeadlineTimer>
#include <QThread>

namespace termovix {

LinhaSerialQt::LinhaSerialQt(TemposLinha tempos) : porta_(std::make_unique<QSerialPort>()), tempos_(tempos) {}

LinhaSerialQt::~LinhaSerialQt()
{
    fechar();
}

std::unique_ptr<LinhaSerialQt> LinhaSerialQt::abrir(const QString& nome, QString* erro, TemposLinha tempos)
{
    std::unique_ptr<LinhaSerialQt> linha(new LinhaSerialQt(tempos));
    QSerialPort& p = *linha->porta_;
    p.setPortName(nome);
    p.setBaudRate(QSerialPort::Baud9600);
    p.setDataBits(QSerialPort::Data8);
    p.setParity(QSerialPort::NoParity);
    p.setStopBits(QSerialPort::OneStop);
    p.setFlowControl(QSerialPort::NoFlowControl);
    if (!p.open(QIODevice::ReadWrite)) {
        if (erro)
            *erro = p.errorString();
        return nullptr;
    }
    return linha;
}

bool LinhaSerialQt::escrever(const QByteArray& dados)
{
    if (!porta_->isOpen())
        return false;
    if (porta_->write(dados) != dados.size())
        return false;
    QDeadlineTimer prazo(tempos_.escrita_ms);
    while (porta_->bytesToWrite() > 0) {
        if (prazo.hasExpired() || !porta_->waitForBytesWritten(static_cast<int>(prazo.remainingTime())))
            return porta_->bytesToWrite() == 0;
    }
    return true;
}

QByteArray LinhaSerialQt::ler(int n)
{
    if (!porta_->isOpen())
        return {};
    QDeadlineTimer prazo(tempos_.leitura_ms);
    while (porta_->bytesAvailable() < n && !prazo.hasExpired())
        if (!porta_->waitForReadyRead(static_cast<int>(prazo.remainingTime())))
            break;
    porta_->clearError();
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
    const bool chegou = porta_->bytesAvailable() > 0 || porta_->waitForReadyRead(ms);
    porta_->clearError();
    return chegou;
}

void LinhaSerialQt::fechar()
{
    if (porta_ && porta_->isOpen())
        porta_->close();
}

void LinhaSerialQt::mover_para(QThread* thread)
{
    porta_->moveToThread(thread);
}

std::unique_ptr<LinhaSerial> abrir_linha_serial(const QString& nome, QString* erro)
{
    return LinhaSerialQt::abrir(nome, erro);
}

} // namespace termovix
