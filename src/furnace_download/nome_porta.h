#pragma once
// The port entry of the download window: Windows port names are shown in capitals,
// device paths are case-sensitive and stay as typed.
#include <QString>

namespace termovix::descarga {

// "com3" → "COM3", "co" → "CO" while it is typed; "/dev/ttyUSB0" unchanged.
QString nome_porta_digitado(const QString& texto);

} // namespace termovix::descarga
