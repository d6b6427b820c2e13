#pragma once
// Which of the listed ports hold the laboratory's devices: Bluetooth links are
// Kestro 100/200 calibrators, FTDI USB-serial adapters are recognised by the
// prefix of their serial number.
#include "comm/porta_info.h"

#include <QList>
#include <QString>
#include <optional>

namespace termovix::deteccao {

inline constexpr char kestro[] = "Kestro 100/200";
inline constexpr char vortal[] = "Kestro Vortal";
inline constexpr char plurex[] = "Forno Termovix Lumic Plurex";
inline constexpr char oderan[] = "Forno Termovix Lumic Oderan";
inline constexpr char nimbel[] = "Forno Termovix Lumic Nimbel";

struct Dispositivo {
    QString modelo;
    QString porta;
    // "{model} em {port}"
    QString texto() const { return modelo + " em " + porta; }
    bool operator==(const Dispositivo&) const = default;
};

// The address between the last "&" and the last "_" of a Bluetooth hardware id,
// read as hexadecimal; nothing when the id is not a Bluetooth one or the text is
// not a number.
std::optional<quint64> endereco_bluetooth(const QString& hwid);

// The device kind of an adapter's USB serial number.
std::optional<QString> modelo_por_numero_serie(const QString& numero_serie);

// The FTDI FT232 USB-serial converter: vendor 0403, product 6001.
bool conversor_usb(const QString& hwid);

// The devices among the ports: Bluetooth entries first, then USB entries, each in
// the order of the listing.
QList<Dispositivo> get_com_ports(const ListaPortas& portas);

// The furnace port of the download window's port watch: the last converter listed.
std::optional<QString> porta_conversor_usb(const ListaPortas& portas);

} // namespace termovix::deteccao
