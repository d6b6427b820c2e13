#pragma once
// Driver of the Kestro 100/200 calibrators. Owns its line and closes it in close().
#include "comm/driver_calibrador.h"
#include "comm/linha_serial.h"

#include <memory>

namespace termovix {

class Calibrador : public DriverCalibrador {
public:
    explicit Calibrador(std::unique_ptr<LinhaSerial> linha);
    ~Calibrador() override;

    void configura_canal_entrada(const QString& tipo, const QString& rjch) override;
    ConfiguracaoCanal ler_configuracao_canal_entrada() override;
    double ler_valor_canal_entrada() override;
    void configura_canal_saida(const QString& tipo, const QString& rjch) override;
    ConfiguracaoCanal ler_configuracao_canal_saida() override;
    double ler_valor_canal_saida() override;
    void escrever_valor_canal_saida(double valor) override;
    void escrever_valor_canal_saida(const QString& valor) override;
    void close() override;

    // The reply is awaited in steps of this length, at most this many times.
    static constexpr int passo_espera_ms = 100;
    static constexpr int passos_espera = 50;

private:
    QByteArray trocar(const QByteArray& comando, bool eco);
    void configurar(std::uint8_t canal, const QString& tipo, const QString& rjch);
    ConfiguracaoCanal ler_configuracao(std::uint8_t canal);

    std::unique_ptr<LinhaSerial> linha_;
};

} // namespace termovix
