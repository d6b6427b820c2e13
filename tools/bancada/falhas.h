#pragma once
// Faults the operator can inject, and when: at once or after some exchanges (of
// any command, or of one command only), for the next n replies, for a stretch of
// bench time, or until cleared.
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

enum class Falha {
    nenhuma,
    sem_resposta, // the device stays silent
    checksum, // the reply's check byte is wrong
    curta, // only the first half of the reply is sent
    fora_limites, // value readings carry the out-of-limits marker
    sonda, // the reference probe is not connected
    ocupado, // the furnace is running its own calibration (memory download)
    sem_dados, // the furnace has nothing stored (memory download)
};

std::optional<Falha> falha_de_texto(const QString& texto);
QString texto_de_falha(Falha f);
QStringList nomes_falhas();

struct ProgramaFalha {
    Falha tipo = Falha::nenhuma;
    int vezes = -1; // replies it spoils; -1 until cleared or its time is up
    int apos = 0; // exchanges let through before it starts
    QString comando; // when set, only this command counts and only its replies are spoilt
    std::optional<double> duracao_s; // once started, how long it lasts (bench seconds)
};

// "<tipo> [n] [apos <k> [<comando>]] [durante <s>]", as typed after "falha" or
// given to --falha; comandos are the names the device knows. The reason in erro
// when the text is wrong.
std::optional<ProgramaFalha> programa_de_texto(
    const QString& texto, const QStringList& comandos, QString* erro);
QString sintaxe_falha();

class EstadoFalha {
public:
    using Relogio = std::chrono::steady_clock;

    // Simulated seconds per real second, for "durante".
    void escala_tempo(double escala) { escala_ = escala; }
    void definir(ProgramaFalha programa);
    // A command named comando arrived: counts it towards the start and decides
    // whether the fault may act on its reply.
    void nova_troca(const QString& comando);
    // True when f is the fault acting on the present exchange; counts one use of it.
    bool aplicar(Falha f);
    QString descricao() const;

private:
    bool expirou() const;

    ProgramaFalha programa_;
    double escala_ = 1.0;
    bool iniciada_ = false;
    bool nesta_troca_ = false;
    Relogio::time_point inicio_;
};
