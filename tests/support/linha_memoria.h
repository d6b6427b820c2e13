#pragma once
// A serial line in memory, for tests of anything that drives a device: it keeps
// what was written and answers through a responder. Waiting is counted on a
// virtual clock, so a device that never answers costs no real time; the abort
// check is asked where a real line would wait.
#include "comm/linha_serial.h"

#include <QByteArrayList>
#include <functional>

namespace termovix {

class LinhaMemoria : public LinhaSerial {
public:
    // Called with each write; what it returns becomes readable at once.
    using Responder = std::function<QByteArray(const QByteArray& escrito)>;

    explicit LinhaMemoria(Responder responder = {}, int leitura_ms = 1000);

    bool escrever(const QByteArray& dados) override;
    QByteArray ler(int n) override;
    int bytes_esperando() override;
    bool esperar_bytes(int ms) override;
    void fechar() override;

    // Bytes that arrive without being asked for.
    void injetar(const QByteArray& dados);
    void set_falha_escrita(bool falha) { falha_escrita_ = falha; }

    const QByteArrayList& escritos() const { return escritos_; }
    qint64 espera_total_ms() const { return espera_ms_; }
    bool fechada() const { return fechada_; }

private:
    Responder responder_;
    int leitura_ms_;
    QByteArray entrada_;
    QByteArrayList escritos_;
    qint64 espera_ms_ = 0;
    bool falha_escrita_ = false;
    bool fechada_ = false;
};

} // namespace termovix
