/*
 * Checks whether the device that answers is the same one as before. For a furnace, the first
 * serial number read is kept and later ones are compared with it. For a calibrator, a wrapper
 * around the driver records each channel's last known configuration, and the check reads the
 * channels back to compare. The records live in shared storage, so they outlast any single driver
 * and are there for the next one.
 */
#include "comm/identidade_dispositivo.h"

#include <optional>

namespace termovix::identidade {

// An empty channel means nothing is known about it, and the comparison then skips it.
struct MemoriaCalibrador::Canais {
    std::optional<ConfiguracaoCanal> entrada;
    std::optional<ConfiguracaoCanal> saida;
};

namespace {

class CalibradorLembrado : public DriverCalibrador {
public:
    CalibradorLembrado(
        std::unique_ptr<DriverCalibrador> driver, std::shared_ptr<MemoriaCalibrador::Canais> canais)
        : driver_(std::move(driver))
        , canais_(std::move(canais))
    {
    }

    void configura_canal_entrada(const QString& tipo, const QString& rjch) override
    {
        configurar(canais_->entrada, tipo, rjch, [&] { driver_->configura_canal_entrada(tipo, rjch); });
    }
    ConfiguracaoCanal ler_configuracao_canal_entrada() override
    {
        // The assignment happens only after the driver returns, so a failed read keeps the earlier
        // record.
        return *(canais_->entrada = driver_->ler_configuracao_canal_entrada());
    }
    double ler_valor_canal_entrada() override { return driver_->ler_valor_canal_entrada(); }
    void configura_canal_saida(const QString& tipo, const QString& rjch) override
    {
        configurar(canais_->saida, tipo, rjch, [&] { driver_->configura_canal_saida(tipo, rjch); });
    }
    ConfiguracaoCanal ler_configuracao_canal_saida() override
    {
        return *(canais_->saida = driver_->ler_configuracao_canal_saida());
    }
    double ler_valor_canal_saida() override { return driver_->ler_valor_canal_saida(); }
    void escrever_valor_canal_saida(double valor) override { driver_->escrever_valor_canal_saida(valor); }
    void escrever_valor_canal_saida(const QString& valor) override
    {
        driver_->escrever_valor_canal_saida(valor);
    }
    void close() override { driver_->close(); }

    // Read back without remembering: a stranger's channels must not become the ones
    // the next attempt compares with.
    bool mesmo_calibrador() const
    {
        // A channel with no record costs no exchange, and a mismatch on the output ends the check
        // before the input is read.
        if (canais_->saida && !canal_confere(driver_->ler_configuracao_canal_saida(), *canais_->saida))
            return false;
        return !canais_->entrada
            || canal_confere(driver_->ler_configuracao_canal_entrada(), *canais_->entrada);
    }

private:
    template <class Configurar>
    static void configurar(std::optional<ConfiguracaoCanal>& canal, const QString& tipo, const QString& rjch,
        Configurar configurar)
    {
        // Forgotten before the attempt: if the write throws, the channel may hold the old or the
        // new configuration, and neither could be compared reliably.
        canal.reset();
        configurar();
        canal = ConfiguracaoCanal { tipo, rjch };
    }

    std::unique_ptr<DriverCalibrador> driver_;
    std::shared_ptr<MemoriaCalibrador::Canais> canais_;
};

} // namespace

ConferenciaDispositivo<Forno_oderan> forno(const QString& lado)
{
    // Held by pointer so that copies of the returned check share one remembered number.
    auto conhecido = std::make_shared<std::optional<double>>();
    return [lado, conhecido](Forno_oderan& f, bool) {
        const double numero = f.ler_numero_serie(lado);
        if (!*conhecido) {
            *conhecido = numero;
            return true;
        }
        return **conhecido == numero;
    };
}

MemoriaCalibrador::MemoriaCalibrador()
    : canais_(std::make_shared<Canais>())
{
}

FabricaDriverCalibrador MemoriaCalibrador::lembrar(FabricaDriverCalibrador drivers) const
{
    // Captures the shared channels rather than this object, so the factory can outlive it, and
    // every driver it makes uses the same records.
    return [drivers = std::move(drivers), canais = canais_](
               std::unique_ptr<LinhaSerial> linha) -> std::unique_ptr<DriverCalibrador> {
        return std::make_unique<CalibradorLembrado>(drivers(std::move(linha)), canais);
    };
}

ConferenciaDispositivo<DriverCalibrador> MemoriaCalibrador::conferencia() const
{
    return [](DriverCalibrador& d, bool primeira) {
        // The cast is unchecked: the driver must come from a factory returned by lembrar(). When
        // primeira is true, the device is accepted without any exchange.
        return primeira || static_cast<const CalibradorLembrado&>(d).mesmo_calibrador();
    };
}

} // namespace termovix::identidade
