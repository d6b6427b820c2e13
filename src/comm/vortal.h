#pragma once
// Driver of the Kestro Vortal calibrator, with the operations of Calibrador.
// The unit ("°C", "°F" or the pressure unit) only spells the mode names.
#include "comm/driver_calibrador.h"
#include "comm/linha_serial.h"

#include <memory>

namespace termovix {

class Vortal : public DriverCalibrador {
public:
    Vortal(std::unique_ptr<LinhaSerial> linha, QString unidade);
    ~Vortal() override;

    void configura_canal_entrada(const QString& tipo, const QString& rjch) override;
    ConfiguracaoCanal ler_configuracao_canal_entrada() override;
    double ler_valor_canal_entrada() override;
    void configura_canal_saida(const QString& tipo, const QString& rjch) override;
    ConfiguracaoCanal ler_configuracao_canal_saida() override;
    double ler_valor_canal_saida() override;
    void escrever_valor_canal_saida(double valor) override;
    void escrever_valor_canal_saida(const QString& valor) override;
    void close() override;

private:
    QByteArray trocar(const QByteArray& comando, int tamanho);
    void configurar(bool entrada, const QString& tipo, const QString& rjch);
    ConfiguracaoCanal ler_configuracao(bool entrada);

    std::unique_ptr<LinhaSerial> linha_;
    QString unidade_;
};

} // namespace termovix
