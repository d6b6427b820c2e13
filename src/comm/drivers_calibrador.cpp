#include "comm/drivers_calibrador.h"

#include "comm/calibrador.h"
#include "comm/vortal.h"

namespace termovix {

FabricaDriverCalibrador driver_do_protocolo(bool vortal, const QString& unidade)
{
    if (vortal)
        return [unidade](std::unique_ptr<LinhaSerial> linha) -> std::unique_ptr<DriverCalibrador> {
            return std::make_unique<Vortal>(std::move(linha), unidade);
        };
    return [](std::unique_ptr<LinhaSerial> linha) -> std::unique_ptr<DriverCalibrador> {
        return std::make_unique<Calibrador>(std::move(linha));
    };
}

} // namespace termovix
