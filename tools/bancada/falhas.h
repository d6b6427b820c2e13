#pragma once
// Faults the operator can inject: a kind, for the next n replies or until cleared.
#include <QString>
#include <QStringList>

#include <optional>

enum class Falha {
    nenhuma,
    sem_resposta,  // the device stays silent
    checksum,      // the reply's check byte is wrong
    curta,         // only the first half of the reply is sent
    fora_limites,  // value readings carry the out-of-limits marker
    sonda,         // the reference probe is not connected
    ocupado,       // the furnace is running its own calibration (memory download)
    sem_dados,     // the furnace has nothing stored (memory download)
};

std::optional<Falha> falha_de_texto(const QString& texto);
QString texto_de_falha(Falha f);
QStringList nomes_falhas();

class EstadoFalha {
public:
    void definir(Falha f, int vezes = -1);
    Falha atual() const { return falha_; }
    // True when f is the active fault; counts one use of it.
    bool aplicar(Falha f);
    QString descricao() const;

private:
    Falha falha_ = Falha::nenhuma;
    int restantes_ = -1;
};
