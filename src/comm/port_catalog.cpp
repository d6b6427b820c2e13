/*
 * Lists serial ports by joining two sources, the system's enumeration and the announcements read
 * from a folder. Each listar call asks both again, so the object keeps no list between calls.
 */
#include "comm/port_catalog.h"

#include "comm/anuncio.h"
#include "comm/hwid.h"

#include <QSerialPort>
#include <QSerialPortInfo>

namespace termovix {

PortCatalog::PortCatalog(QString pasta_anuncios)
    : pasta_anuncios_(std::move(pasta_anuncios))
{
}

PortCatalog::PortCatalog()
    : PortCatalog(anuncio::pasta())
{
}

ListaPortas PortCatalog::listar() const
{
    ListaPortas portas = portas_do_sistema();
    portas.append(anuncio::ler(pasta_anuncios_));
    return portas;
}

ListaPortas PortCatalog::portas_do_sistema()
{
    ListaPortas portas;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortaInfo p;
#ifdef Q_OS_WIN
        p.nome = info.portName();
#else
        p.nome = info.systemLocation();
#endif
        p.numero_serie = info.serialNumber();
        p.descricao = info.description();
        // Both identifiers are needed to form the USB text; otherwise hwid is still empty going
        // into completa_bluetooth.
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            p.hwid = hwid::usb(info.vendorIdentifier(), info.productIdentifier(), p.numero_serie);
        portas.append(p);
    }
    hwid::completa_bluetooth(portas);
    return portas;
}

// Asks for reading and writing at once; the answer holds only for that moment, since another
// program can take the port after close.
bool PortCatalog::pode_abrir(const QString& nome)
{
    QSerialPort porta(nome);
    porta.setBaudRate(QSerialPort::Baud9600);
    if (!porta.open(QIODevice::ReadWrite))
        return false;
    porta.close();
    return true;
}

} // namespace termovix
