#include "acompanha_forno.h"

#include "forno_sim.h"

#include <QFile>
#include <QJsonDocument>

TemperaturaAcompanhada bloco_no_arquivo_do_forno(const QString& caminho, int bloco)
{
    auto ler = [caminho, bloco]() -> std::optional<double> {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        // A furnace's status is a few hundred bytes; anything far larger is not one.
        const QJsonDocument doc = QJsonDocument::fromJson(f.read(1 << 16));
        return temperatura_na_situacao(doc.object(), bloco - 1);
    };
    return { ler, QString("bloco %1 do forno em %2").arg(bloco).arg(caminho) };
}
