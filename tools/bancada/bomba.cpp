/*
 * Gives the pressure on the line from one of three sources: a fixed number, a file read again at
 * each call, or a script interpolated over scaled time. The factories pick the source and pressao
 * works out the value on demand, keeping it in valor_ so a failed file read falls back on the
 * previous one. Script time runs from the construction of the object, and roteiro_de_texto
 * produces points already checked for order.
 */
#include "bomba.h"

#include <QFile>

namespace {
std::optional<double> numero(const QString& s)
{
    bool ok = false;
    const double v = QString(s).trimmed().replace(',', '.').toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}
} // namespace

Bomba::Bomba(double fixa)
    : valor_(fixa)
{
}

Bomba Bomba::de_arquivo(const QString& caminho, double inicial)
{
    Bomba b(inicial);
    b.fonte_ = Fonte::arquivo;
    b.arquivo_ = caminho;
    return b;
}

Bomba Bomba::de_roteiro(QList<Ponto> roteiro, double escala_tempo)
{
    Bomba b(roteiro.isEmpty() ? 0.0 : roteiro.first().valor);
    b.fonte_ = Fonte::roteiro;
    b.roteiro_ = std::move(roteiro);
    b.escala_ = escala_tempo;
    return b;
}

double Bomba::pressao() const
{
    if (fonte_ == Fonte::arquivo) {
        QFile f(arquivo_);
        // A pressure is a short line; anything longer is not one.
        if (f.open(QIODevice::ReadOnly))
            if (const auto v = numero(QString::fromUtf8(f.read(64))))
                valor_ = *v;
    } else if (fonte_ == Fonte::roteiro) {
        const double t = std::chrono::duration<double>(Relogio::now() - inicio_).count() * escala_;
        valor_ = roteiro_.first().valor;
        for (qsizetype i = 0; i < roteiro_.size() && roteiro_[i].tempo_s <= t; ++i) {
            const bool ultimo = i + 1 == roteiro_.size();
            // A point whose successor is also due is passed over: with 10:5 followed by 10:8, t =
            // 10 ends at 8.
            if (ultimo || roteiro_[i + 1].tempo_s <= t) {
                valor_ = roteiro_[i].valor;
                continue;
            }
            // Here a.tempo_s <= t < b.tempo_s, so the divisor is above zero even when the script
            // has steps. Points 0:0 and 10:5 at t = 4 give 0 + 5 * 4 / 10 = 2.
            const Ponto& a = roteiro_[i];
            const Ponto& b = roteiro_[i + 1];
            valor_ = a.valor + (b.valor - a.valor) * (t - a.tempo_s) / (b.tempo_s - a.tempo_s);
        }
    }
    return valor_;
}

QString Bomba::descricao() const
{
    switch (fonte_) {
    case Fonte::arquivo:
        return "do arquivo " + arquivo_;
    case Fonte::roteiro:
        return QString("de um roteiro de %1 pontos").arg(roteiro_.size());
    case Fonte::fixa:
        break;
    }
    return "digitada";
}

std::optional<QList<Bomba::Ponto>> roteiro_de_texto(const QString& texto, QString* erro)
{
    auto falhar = [&](const QString& motivo) {
        if (erro)
            *erro = motivo;
        return std::optional<QList<Bomba::Ponto>>();
    };
    QList<Bomba::Ponto> roteiro;
    for (const QString& item : texto.split(';', Qt::SkipEmptyParts)) {
        if (item.trimmed().isEmpty())
            continue;
        const QStringList partes = item.split(':');
        // value() yields an empty string for a missing part, which numero refuses, so an item
        // without a colon ends in the error below.
        const auto tempo = numero(partes.value(0));
        const auto valor = numero(partes.value(1));
        if (partes.size() != 2 || !tempo || !valor)
            return falhar("ponto do roteiro inválido: " + item.trimmed() + " (use tempo:valor)");
        // Equal times pass, since that is how a step is written; only going back is refused.
        if (*tempo < 0 || (!roteiro.isEmpty() && *tempo < roteiro.last().tempo_s))
            return falhar("os tempos do roteiro devem crescer a partir de 0: " + item.trimmed());
        roteiro.append({ *tempo, *valor });
    }
    if (roteiro.isEmpty())
        return falhar("roteiro vazio");
    return roteiro;
}
