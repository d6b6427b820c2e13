#pragma once
// Hardware id texts, in the forms the device matching rules read.
#include "comm/porta_info.h"

#include <QString>

namespace termovix::hwid {

// "USB VID:PID=0403:6001 SER=A5069RR4" (no " SER=" part without a serial number).
QString usb(quint16 vendor, quint16 produto, const QString& numero_serie);

// A Bluetooth serial link to the device with this 12-digit hexadecimal address:
// "BTHENUM\{00001101-0000-1000-8000-00805F9B34FB}_LOCALMFG&0002\7&2D5C7F1&0&<address>_C00000000".
QString bluetooth(const QString& endereco);

// Adds the Bluetooth serial links the system's port listing leaves out, and gives
// those it lists their hardware id. Platform-specific; nothing where unsupported.
void completa_bluetooth(ListaPortas& portas);

} // namespace termovix::hwid
