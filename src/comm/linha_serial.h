#pragma once
// The serial line as the drivers see it. The product's implementation wraps
// QSerialPort (9600 8N1, 1 s time-outs); tests use an in-memory line or a pty.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

namespace termovix {

// Raised by a line whose abort check answered true: the work in progress is to
// stop, which is no failure of the device.
class OperacaoAbortada : public std::runtime_error {
public:
    OperacaoAbortada()
        : std::runtime_error("Operação abortada")
    {
    }
};

class LinhaSerial {
public:
    virtual ~LinhaSerial() = default;
    // Writes all bytes within the write time-out; false when they could not be sent.
    virtual bool escrever(const QByteArray& dados) = 0;
    // Reads up to n bytes, waiting at most the read time-out; fewer bytes mean a time-out.
    virtual QByteArray ler(int n) = 0;
    // Bytes already received and not yet read.
    virtual int bytes_esperando() = 0;
    // Waits at most ms for bytes to arrive; returns as soon as any are waiting.
    virtual bool esperar_bytes(int ms) = 0;
    virtual void fechar() = 0;

    // Asked before every write and at least every passo_aborto_ms of every wait;
    // once it answers true, those calls raise OperacaoAbortada instead.
    void set_aborto(std::function<bool()> abortado) { abortado_ = std::move(abortado); }

    static constexpr int passo_aborto_ms = 100;

protected:
    void conferir_aborto() const
    {
        if (abortado_ && abortado_())
            throw OperacaoAbortada();
    }

private:
    std::function<bool()> abortado_;
};

} // namespace termovix
