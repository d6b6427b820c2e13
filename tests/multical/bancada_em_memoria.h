#pragma once
// The bench's own simulated devices answering a driver in memory: lines handed out
// by port name, a cable that can be pulled and replies that can be silenced. The
// simulator is touched by the device worker's thread and by the test, so every use
// of it is under one lock.
#include "calibrador_sim.h"
#include "forno_sim.h"
#include "kestro_sim.h"
#include "linha_memoria.h"

#include <QJsonObject>
#include <memory>
#include <mutex>

namespace termovix::teste {

class DispositivoEmMemoria {
public:
    explicit DispositivoEmMemoria(std::unique_ptr<Simulador> simulador)
        : simulador_(std::move(simulador))
    {
    }

    // An open line to the device, or nothing while its cable is out.
    std::unique_ptr<LinhaSerial> abrir()
    {
        std::lock_guard trava(mutex_);
        if (desligado_) {
            ++aberturas_recusadas_;
            return nullptr;
        }
        return std::make_unique<LinhaMemoria>(
            [this](const QByteArray& escrito) { return responder(escrito); });
    }

    // Out: no port opens and open lines go silent. In again: both work.
    void desligar(bool desligado)
    {
        std::lock_guard trava(mutex_);
        desligado_ = desligado;
    }
    // Another device behind the same port name, as a freed terminal taken by another
    // simulator; gives back the one that was there.
    std::unique_ptr<Simulador> trocar(std::unique_ptr<Simulador> outro)
    {
        std::lock_guard trava(mutex_);
        std::swap(simulador_, outro);
        return outro;
    }
    // What the device holds (channels, set points, output): what a command would change.
    QJsonObject situacao() const
    {
        std::lock_guard trava(mutex_);
        return simulador_->situacao();
    }
    // The next n replies are not sent.
    void silenciar(int respostas)
    {
        std::lock_guard trava(mutex_);
        silencio_ = respostas;
    }
    // For a calibrator: the temperature its input sees, in °C (no longer a furnace block).
    void temperatura(double celsius)
    {
        std::lock_guard trava(mutex_);
        QString resposta;
        simulador_->console({ QStringLiteral("temperatura"), QString::number(celsius, 'f', 3) }, resposta);
    }
    // For a calibrator: its input's sensor sits in block bloco (1 or 2) of the
    // furnace forno, which outlives it, and reads that block's temperature at every
    // reading, until temperatura types one in. The two locks are always taken in one
    // order, this calibrator's and then the furnace's (a furnace never reaches a
    // calibrator), so two device workers cannot deadlock on them.
    void acompanhar(DispositivoEmMemoria& forno, int bloco)
    {
        std::lock_guard trava(mutex_);
        if (auto* calibrador = dynamic_cast<CalibradorSim*>(simulador_.get()))
            calibrador->acompanhar({ [&forno, bloco] { return forno.temperatura_bloco(bloco - 1); },
                QStringLiteral("bloco %1 do forno em memória").arg(bloco) });
    }
    // For a furnace: block indice's temperature (from 0), in °C.
    std::optional<double> temperatura_bloco(int indice) const
    {
        std::lock_guard trava(mutex_);
        const auto* forno = dynamic_cast<const FornoSim*>(simulador_.get());
        return forno ? forno->temperatura_bloco(indice) : std::nullopt;
    }
    int comandos() const
    {
        std::lock_guard trava(mutex_);
        return comandos_;
    }
    int aberturas_recusadas() const
    {
        std::lock_guard trava(mutex_);
        return aberturas_recusadas_;
    }

private:
    QByteArray responder(const QByteArray& escrito)
    {
        std::lock_guard trava(mutex_);
        ++comandos_;
        if (desligado_)
            return {};
        if (silencio_ > 0) {
            --silencio_;
            return {};
        }
        if (simulador_->tamanho_comando(escrito) <= 0)
            return {};
        return simulador_->responder(escrito);
    }

    mutable std::mutex mutex_;
    std::unique_ptr<Simulador> simulador_;
    bool desligado_ = false;
    int silencio_ = 0;
    int comandos_ = 0;
    int aberturas_recusadas_ = 0;
};

// A furnace of model modelo whose blocks reach their set point within a reading or
// two (on the default time scale) and read without noise.
inline std::unique_ptr<Simulador> forno_simulado(
    const QString& modelo, double escala_tempo = 1e7, float numero_serie = 1234)
{
    OpcoesForno opcoes;
    opcoes.modelo = modelo;
    opcoes.escala_tempo = escala_tempo;
    opcoes.numero_serie = numero_serie;
    return std::make_unique<FornoSim>(opcoes, Ruido(0, 1));
}

inline std::unique_ptr<Simulador> kestro_simulado(double celsius)
{
    Terminais terminais;
    terminais.temperatura = celsius;
    return std::make_unique<KestroSim>(terminais, Ruido(0, 1));
}

} // namespace termovix::teste
