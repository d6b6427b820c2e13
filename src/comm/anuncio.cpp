#include "comm/anuncio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace termovix::anuncio {

QString pasta()
{
    const QString definida = qEnvironmentVariable(variavel_pasta);
    if (!definida.isEmpty())
        return definida;
    return QDir(QDir::tempPath()).filePath("termovix-bancada");
}

QByteArray para_json(const Anuncio& a)
{
    QJsonObject o;
    o["porta"] = a.porta;
    o["hwid"] = a.hwid;
    o["numero_serie"] = a.numero_serie;
    o["modelo"] = a.modelo;
    o["pid"] = a.pid;
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

std::optional<Anuncio> de_json(const QByteArray& json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    if (!o["porta"].isString() || o["porta"].toString().isEmpty() || !o["hwid"].isString())
        return std::nullopt;
    Anuncio a;
    a.porta = o["porta"].toString();
    a.hwid = o["hwid"].toString();
    a.numero_serie = o["numero_serie"].toString();
    a.modelo = o["modelo"].toString();
    a.pid = o["pid"].toInteger();
    return a;
}

namespace {

// Where the system shows its processes as folders (Linux), an announcement whose
// simulator is gone is left out even when its port name lives on: a fixed port
// name is taken over by the next simulator, which announces it itself. Elsewhere
// the port alone decides.
bool simulador_vivo(qint64 pid)
{
    if (!QFileInfo::exists("/proc/self"))
        return true;
    return pid > 0 && QFileInfo::exists(QString("/proc/%1").arg(pid));
}

} // namespace

ListaPortas ler(const QString& pasta)
{
    ListaPortas portas;
    const QDir dir(pasta);
    for (const QString& nome : dir.entryList({ "*.json" }, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const auto a = de_json(f.readAll());
        // A simulator killed without its clean-up leaves its file behind; its
        // pseudo-terminal is gone with it (a link to it dangles, which does not exist).
        if (!a || !QFileInfo::exists(a->porta) || !simulador_vivo(a->pid))
            continue;
        portas.append({ a->porta, a->hwid, a->numero_serie, "Simulador: " + a->modelo });
    }
    return portas;
}

} // namespace termovix::anuncio
