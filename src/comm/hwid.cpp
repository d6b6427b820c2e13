#include "comm/hwid.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace termovix::hwid {

QString usb(quint16 vendor, quint16 produto, const QString& numero_serie)
{
    QString s = QString("USB VID:PID=%1:%2")
                    .arg(vendor, 4, 16, QChar('0'))
                    .arg(produto, 4, 16, QChar('0'))
                    .toUpper();
    if (!numero_serie.isEmpty())
        s += " SER=" + numero_serie;
    return s;
}

QString bluetooth(const QString& endereco)
{
    return "BTHENUM\\{00001101-0000-1000-8000-00805F9B34FB}_LOCALMFG&0002\\7&2D5C7F1&0&" + endereco.toUpper()
        + "_C00000000";
}

// ---- Platform: Linux ------------------------------------------------------------
// Bluetooth serial links are the rfcomm ttys, which QSerialPortInfo does not list
// (they have no parent device); the kernel gives the remote address in sysfs.
#ifdef Q_OS_LINUX
void completa_bluetooth(ListaPortas& portas)
{
    const QDir dev("/dev");
    for (const QString& nome : dev.entryList({ "rfcomm*" }, QDir::System | QDir::Files, QDir::Name)) {
        QString endereco = "000000000000";
        QFile f("/sys/class/tty/" + nome + "/address");
        if (f.open(QIODevice::ReadOnly))
            endereco = QString::fromLatin1(f.readAll()).trimmed().remove(':');
        const QString caminho = dev.filePath(nome);
        auto it = std::find_if(
            portas.begin(), portas.end(), [&](const PortaInfo& p) { return p.nome == caminho; });
        if (it == portas.end())
            it = portas.insert(portas.end(), PortaInfo { caminho, {}, {}, "Bluetooth serial" });
        it->hwid = bluetooth(endereco);
    }
}
// ---- Platform: others -----------------------------------------------------------
// On Windows the BTHENUM instance id is not exposed by QSerialPortInfo; reading it
// needs SetupAPI and is not done here.
#else
void completa_bluetooth(ListaPortas&) { }
#endif

} // namespace termovix::hwid
