#pragma once
// The driver of the calibrator found, for the worker that opens its port.
#include "comm/driver_calibrador.h"
#include "comm/linha_serial.h"

#include <functional>
#include <memory>

namespace termovix {

using FabricaDriverCalibrador
    = std::function<std::unique_ptr<DriverCalibrador>(std::unique_ptr<LinhaSerial>)>;

// The Kestro Vortal driver, which spells its modes with the unit, or the Kestro
// 100/200 one.
FabricaDriverCalibrador driver_do_protocolo(bool vortal, const QString& unidade);

} // namespace termovix
