/*
 * Works out from hardware ids and serial numbers which listed ports belong to known devices.
 * get_com_ports combines the small recognisers in two passes over the list; nothing here opens a
 * port.
 */
#include "comm/deteccao.h"

namespace termovix::deteccao {

std::optional<quint64> endereco_bluetooth(const QString& hwid)
{
    if (!hwid.contains("BTHENUM"))
        return std::nullopt;
    const auto e = hwid.lastIndexOf('&');
    const auto s = hwid.lastIndexOf('_');
    // Rejects an id lacking a separator or with no text between them. For an id ending in
    // "&0A1F_C0" the text taken is "0A1F", giving 2591.
    if (e < 0 || s <= e + 1)
        return std::nullopt;
    bool ok = false;
    const quint64 endereco = hwid.mid(e + 1, s - e - 1).toULongLong(&ok, 16);
    if (!ok)
        return std::nullopt;
    return endereco;
}

std::optional<QString> modelo_por_numero_serie(const QString& numero_serie)
{
    static const QList<std::pair<QString, QString>> prefixos { { "18091997", plurex }, { "18111929", oderan },
        { "13072022", nimbel }, { "20051840", vortal } };
    // The first matching prefix wins; an unknown serial number gives nothing.
    for (const auto& [prefixo, modelo] : prefixos)
        if (numero_serie.startsWith(prefixo))
            return modelo;
    return std::nullopt;
}

bool conversor_usb(const QString& hwid)
{
    return hwid.contains("0403") && hwid.contains("6001");
}

QList<Dispositivo> get_com_ports(const ListaPortas& portas)
{
    QList<Dispositivo> dispositivos;
    for (const PortaInfo& p : portas) {
        const auto endereco = endereco_bluetooth(p.hwid);
        // An address of zero parses correctly but is not listed as a device.
        if (endereco && *endereco != 0)
            dispositivos.append({ kestro, p.nome });
    }
    for (const PortaInfo& p : portas) {
        if (!conversor_usb(p.hwid))
            continue;
        // A converter with an unknown serial prefix is left out here, though porta_conversor_usb
        // still accepts it.
        if (const auto modelo = modelo_por_numero_serie(p.numero_serie))
            dispositivos.append({ *modelo, p.nome });
    }
    return dispositivos;
}

std::optional<QString> porta_conversor_usb(const ListaPortas& portas)
{
    std::optional<QString> ultima;
    for (const PortaInfo& p : portas)
        if (conversor_usb(p.hwid))
            ultima = p.nome;
    return ultima;
}

} // namespace termovix::deteccao
