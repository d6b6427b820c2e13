/*
 * Saves a simulator's JSON state to a file and hands it back at the next start. retomar checks the
 * file step by step and leaves the final judgement to the simulator, while atualizar stamps the
 * device name that retomar later compares. The last text written is remembered, so an unchanged
 * state costs no disk write.
 */
#include "estado_guardado.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>

std::optional<std::uint8_t> codigo_guardado(const QJsonValue& valor)
{
    // toInt falls back to -1 for text and for fractions such as 2.5, so those fail the range test
    // just as 300 does.
    const int n = valor.toInt(-1);
    return valor.isDouble() && n >= 0 && n <= 255 ? std::optional<std::uint8_t>(n) : std::nullopt;
}

ArquivoEstado::ArquivoEstado(QString caminho, QString dispositivo)
    : caminho_(std::move(caminho))
    , dispositivo_(std::move(dispositivo))
{
}

void ArquivoEstado::retomar(Simulador& simulador) const
{
    if (caminho_.isEmpty())
        return;
    auto frio = [&](const QString& motivo) {
        std::fprintf(stderr, "Estado em %s ignorado (%s): o dispositivo começa do zero.\n",
            qPrintable(caminho_), qPrintable(motivo));
    };
    QFile f(caminho_);
    if (!f.exists()) {
        frio("não existe");
        return;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        frio(f.errorString());
        return;
    }
    // A status is a few kilobytes at most; anything far larger is not one.
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(f.read(1 << 20), &erro);
    if (!doc.isObject()) {
        frio("ilegível: " + erro.errorString());
        return;
    }
    const QJsonObject situacao = doc.object();
    const QString de = situacao.value("dispositivo").toString();
    if (de != dispositivo_) {
        frio(de.isEmpty() ? QString("sem o dispositivo que o gravou") : "de outro dispositivo: " + de);
        return;
    }
    // Time away is counted from the last write, which includes any time the simulator ran on
    // without a change to save. A clock set back would make it negative, hence the floor of 0.
    const double segundos_fora
        = std::max(0.0, QFileInfo(f).lastModified().msecsTo(QDateTime::currentDateTime()) / 1000.0);
    QString motivo;
    if (!simulador.retomar(situacao, segundos_fora, motivo)) {
        frio(motivo);
        return;
    }
    std::fprintf(stderr, "Estado retomado de %s.\n", qPrintable(caminho_));
}

bool ArquivoEstado::atualizar(const Simulador& simulador)
{
    if (caminho_.isEmpty())
        return true;
    QJsonObject situacao = simulador.situacao();
    situacao.insert("dispositivo", dispositivo_);
    const QByteArray atual = QJsonDocument(situacao).toJson();
    if (atual == escrito_)
        return true;
    // QSaveFile writes to a temporary file and replaces the real one only on commit, so a failure
    // leaves the previous state in place.
    QSaveFile f(caminho_);
    if (!f.open(QIODevice::WriteOnly) || f.write(atual) != atual.size() || !f.commit())
        return false;
    // Remembered only after a successful commit, so a failed write is tried again at the next
    // call.
    escrito_ = atual;
    return true;
}
