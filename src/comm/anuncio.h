#pragma once
// Announcements of the bench simulators: each running simulator keeps one small
// JSON file in a folder, so that the port catalogue lists its pseudo-terminal
// (which the system's port listing never shows) with the identity real hardware
// would report.
#include "comm/porta_info.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace termovix::anuncio {

// Overrides the folder; by default "termovix-bancada" under the system's temporary folder.
inline constexpr char variavel_pasta[] = "TERMOVIX_BANCADA_DIR";
QString pasta();

struct Anuncio {
    QString porta; // "/dev/pts/7"
    QString hwid; // as the port catalogue builds it for real ports
    QString numero_serie; // USB serial number, empty for Bluetooth links
    QString modelo; // "Kestro 100/200", "Forno Termovix Lumic Oderan", …
    qint64 pid = 0;
};

QByteArray para_json(const Anuncio& a);
std::optional<Anuncio> de_json(const QByteArray& json);

// The announced ports of a folder, by file name; unreadable files, ports that no
// longer exist and announcements whose simulator no longer runs are left out.
ListaPortas ler(const QString& pasta);

} // namespace termovix::anuncio
