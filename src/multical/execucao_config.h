#pragma once
// What a run takes from the setup window when it starts, and the run's own fixed
// times. Widget-free, so the step machine can be driven whole by the tests.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace termovix::multical {

// A row of the instrument table, or the reference sensor (channel 0).
struct SensorExecucao {
    QString id;
    QString identificacao;
    QString descricao; // full description; for an indicator its model
    QString tipo; // sensor type ("K", "Pt100 IEC"); for an indicator its range
    QString junta; // junction or wires; for an indicator its serial number
    int canal = 0;
    // The six data items of the sensor dialog.
    QStringList dados() const
    {
        return { id, identificacao, descricao, tipo, junta, QString::number(canal) };
    }
    friend bool operator==(const SensorExecucao&, const SensorExecucao&) = default;
};

struct PadraoExecucao {
    SensorExecucao sensor;
    bool lumic = false; // connected to the Lumic probe input
    friend bool operator==(const PadraoExecucao&, const PadraoExecucao&) = default;
};

struct ConfiguracaoExecucao {
    bool indicadores = false;
    QList<SensorExecucao> sensores;
    std::optional<PadraoExecucao> padrao;
    QString bloco; // "BT", "MT", "AT"
    QString lado_forno; // "forno1", "forno2"
    QString porta_forno;
    // The calibrator's model description when one is in use ("Kestro 100", "Vortal").
    std::optional<QString> calibrador;
    QString porta_calibrador;
    QStringList pontos; // texts with two decimals
    QString ponto_final; // "Desligado" or a number
    QString unidade; // "°C" or "°F"
    QString canal_estabilizacao; // "Canal n" or "PV"
    double tolerancia = 0.1;
    int tempo_estabilizacao = 1;
    friend bool operator==(const ConfiguracaoExecucao&, const ConfiguracaoExecucao&) = default;
};

inline constexpr int tick_ms = 1000;
inline constexpr int pausa_ms = 1000;
inline constexpr int acomodacao_s = 120;

} // namespace termovix::multical
