#pragma once
// The pressure a hand pump makes at the calibrator's pressure modules and at a
// pressure transmitter on the same line: a value typed at the console, the number
// a test or a demonstrator writes into a file, or a script of values over the
// bench's time.
#include <QList>
#include <QString>
#include <chrono>
#include <optional>

class Bomba {
public:
    using Relogio = std::chrono::steady_clock;
    struct Ponto {
        double tempo_s; // bench seconds after the simulator started
        double valor;
    };

    explicit Bomba(double fixa = 0.0);
    // The file holds one number (comma or point); it is read at every reading, and
    // while it is missing or holds anything else the last good value stays.
    static Bomba de_arquivo(const QString& caminho, double inicial);
    // Straight lines between the points, which go forward in time; the last value
    // holds afterwards. Two points at the same time make a step.
    static Bomba de_roteiro(QList<Ponto> roteiro, double escala_tempo);

    double pressao() const; // now
    QString descricao() const;

private:
    enum class Fonte { fixa, arquivo, roteiro };
    Fonte fonte_ = Fonte::fixa;
    mutable double valor_;
    QString arquivo_;
    QList<Ponto> roteiro_;
    double escala_ = 1.0;
    Relogio::time_point inicio_ = Relogio::now();
};

// "tempo:valor; tempo:valor; …" (decimal comma or point); nothing, with the reason
// in erro, when it does not read or goes back in time.
std::optional<QList<Bomba::Ponto>> roteiro_de_texto(const QString& texto, QString* erro);
