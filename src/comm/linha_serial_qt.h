#pragma once
// The product's serial line: QSerialPort at 9600 baud, 8 data bits, no parity,
// 1 stop bit, with read and write time-outs. Blocking calls only, so it serves
// worker threads that have no event loop. A QSerialPort belongs to the thread
// that created it: open the line on the thread that will use it (the device
// worker does).
#include "comm/linha_serial.h"

#include <QSerialPort>
#include <memory>

class QDeadlineTimer;

namespace termovix {

// The driver's failure to open a port in Portuguese, its own English text in
// parentheses: "a porta não foi encontrada (…) (No such file or directory)".
QString texto_erro_porta(QSerialPort::SerialPortError codigo, const QString& detalhe);

struct TemposLinha {
    int leitura_ms = 1000;
    int escrita_ms = 1000;
};

class LinhaSerialQt : public LinhaSerial {
public:
    ~LinhaSerialQt() override;

    // An open line on the port named nome ("COM5", "/dev/ttyUSB0", "/dev/pts/7"),
    // or nothing with the reason in erro.
    static std::unique_ptr<LinhaSerialQt> abrir(
        const QString& nome, QString* erro = nullptr, TemposLinha tempos = {});

    bool escrever(const QByteArray& dados) override;
    QByteArray ler(int n) override;
    int bytes_esperando() override;
    bool esperar_bytes(int ms) override;
    void fechar() override;

private:
    explicit LinhaSerialQt(TemposLinha tempos);
    // Waits by steps short enough for the abort check until pronto() or the
    // deadline; esperar(ms) is one of QSerialPort's blocking waits.
    template <class Pronto, class Esperar>
    void aguardar(const QDeadlineTimer& prazo, Pronto pronto, Esperar esperar);

    std::unique_ptr<QSerialPort> porta_;
    TemposLinha tempos_;
};

// The same as LinhaSerialQt::abrir, as the interface the drivers take.
std::unique_ptr<LinhaSerial> abrir_linha_serial(const QString& nome, QString* erro = nullptr);

} // namespace termovix
