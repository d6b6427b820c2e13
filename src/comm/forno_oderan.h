#pragma once
// Driver of the Forno Termovix Lumic furnaces (command protocol). Every operation
// names the block, "forno1" or "forno2". Owns its line and closes it in close().
#include "comm/driver_calibrador.h"
#include "comm/forno_protocolo.h"
#include "comm/linha_serial.h"

#include <memory>

namespace termovix {

class Forno_oderan {
public:
    explicit Forno_oderan(std::unique_ptr<LinhaSerial> linha);
    ~Forno_oderan();

    void configura_canal_entrada(const QString& forno, const QString& tipo, const QString& rjch);
    ConfiguracaoCanal ler_configuracao_canal_entrada(const QString& forno);
    double ler_valor_canal_entrada(const QString& forno);
    void escrever_set_point(const QString& forno, double valor);
    // "off" switches the block's set point off; any other text must be a number.
    void escrever_set_point(const QString& forno, const QString& valor);
    double ler_valor_set_point(const QString& forno);
    double ler_valor_pv(const QString& forno);
    double ler_valor_probe_auxiliar(const QString& forno);
    double ler_numero_serie(const QString& forno);
    void close();

private:
    std::uint8_t endereco(const QString& forno) const;
    QByteArray trocar(const QByteArray& comando, bool eco);
    double ler_valor(const QString& forno, std::uint8_t objeto, forno::Marcadores marcadores,
        const QByteArray& dados = {});

    std::unique_ptr<LinhaSerial> linha_;
};

} // namespace termovix
