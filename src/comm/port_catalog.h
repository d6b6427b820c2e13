#pragma once
// The serial ports of this computer as the device searches see them: the
// system's ports, then the ports announced by running bench simulators.
#include "comm/linha_serial_qt.h" // abrir_linha_serial, to open what the catalogue lists
#include "comm/porta_info.h"

#include <QString>

namespace termovix {

class PortCatalog {
public:
    // pasta_anuncios: where simulators announce themselves (anuncio::pasta()).
    explicit PortCatalog(QString pasta_anuncios);
    PortCatalog();
    virtual ~PortCatalog() = default;

    virtual ListaPortas listar() const;

    // The system's ports only, with a hardware id in the form the matching rules
    // read ("USB VID:PID=0403:6001 SER=…", "BTHENUM\…&<address>_…").
    static ListaPortas portas_do_sistema();

    // Opens the port and closes it again: false when it is absent or in use.
    static bool pode_abrir(const QString& nome);

private:
    QString pasta_anuncios_;
};

} // namespace termovix
