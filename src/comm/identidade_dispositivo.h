#pragma once
// How a device session tells its device from another one that now answers behind
// the same port name (a freed terminal taken by another device, another calibrator
// on the same adapter), before anything is sent that would change it.
#include "comm/drivers_calibrador.h"
#include "comm/forno_oderan.h"
#include "comm/sessao_dispositivo.h"

#include <memory>

namespace termovix::identidade {

// A furnace by its serial number (read from block lado), learned at the first
// connection that reads it.
ConferenciaDispositivo<Forno_oderan> forno(const QString& lado);

// A calibrator by its channels: the configuration it was last given or read back,
// channel by channel, is read back at a reconnection and must still match (the
// unit of a mode does not count, as in the procedures' channel check). A channel
// whose configuration failed half-way is not known until it is given or read again.
class MemoriaCalibrador {
public:
    MemoriaCalibrador();
    // The drivers made by drivers, remembering what they configure and read.
    FabricaDriverCalibrador lembrar(FabricaDriverCalibrador drivers) const;
    // For the drivers lembrar made.
    ConferenciaDispositivo<DriverCalibrador> conferencia() const;

    struct Canais;

private:
    std::shared_ptr<Canais> canais_; // touched on the worker thread only
};

} // namespace termovix::identidade
