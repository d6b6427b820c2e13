#pragma once
// The production serial ports: the system's ports plus the bench simulators that
// announce themselves, opened as QSerialPort lines.
#include "base/ambiente.h"
#include "comm/port_catalog.h"

namespace termovix {

class PortasPadrao : public Portas {
public:
    ListaPortas listar() override { return catalogo_.listar(); }
    std::unique_ptr<LinhaSerial> abrir(const QString& nome, QString* erro) override
    {
        return abrir_linha_serial(nome, erro);
    }

private:
    PortCatalog catalogo_;
};

} // namespace termovix
