#pragma once
// One entry of the port catalogue: what the device-search windows match on.
#include <QList>
#include <QString>

namespace termovix {

struct PortaInfo {
    QString nome; // "COM5", "/dev/ttyUSB0", "/dev/pts/7"
    QString hwid; // hardware id text, e.g. "USB VID:PID=0403:6001 SER=A5069RR4"
    QString numero_serie; // USB serial number, empty when none
    QString descricao;
};

using ListaPortas = QList<PortaInfo>;

} // namespace termovix
