#pragma once
// The checks a run must pass before anything is connected: one line per failed
// condition, in the order the operator reads them in the "Erro" toast.
#include <QString>
#include <QStringList>
#include <optional>

namespace termovix::multical {

struct PedidoVerificacao {
    bool indicadores = false; // the indicator window: "PV" may stand for the channel
    QString edicao_forno; // "Nimbel", "Oderan"; empty without a reference furnace
    bool tem_forno = false;
    bool tem_calibrador = false;
    bool tem_sensores = false;
    QString canal_estabilizacao; // "Canal n", "PV" or "Não definido"
    int quantidade_sensores = 0; // rows of the sensor table, channels 1 to n
    // The stored stabilisation channel named a sensor that the load gave another channel.
    bool estabilizacao_renumerada = false;
    bool tem_sensor_padrao = false;
    bool calibrador_vortal = false;
    bool padrao_lumic = false; // the reference sensor is a Lumic probe
    QString porta_forno;
    QString porta_calibrador;
    QString bloco; // "BT", "MT", "AT"; empty when none is chosen
    QString unidade; // "°C" or "°F"
    QStringList pontos; // as the points table shows them
    QString ponto_final; // "Desligado" or what was typed (already confirmed)
    // A reference sensor is chosen but has no traceability record of its own.
    bool padrao_sem_rastreabilidade = false;
};

// 700 as 700.0, 99.25 as 99.25: a number with never fewer than one decimal.
QString decimal_minimo(double valor);

// Decimals of every stored reading: the high-temperature block reads to one.
int casas_decimais(const QString& bloco);

// Both limits belong to the block.
bool dentro_do_bloco(const QString& bloco, const QString& unidade, double valor);

// 3 for "Canal 3", 0 for the reference sensor's "Canal 0"; nothing for "PV" or
// "Não definido".
std::optional<int> numero_canal(const QString& canal);

// The stored stabilisation channel "Canal n" of a sensor under test names, once the
// load has numbered the rows 1, 2, 3…, another row than the one stored with channel
// n (or the stored channels had no n).
bool estabilizacao_renumerada(const QString& estabilizacao, const QStringList& canais_armazenados);

// The lines of the "Erro" toast; empty when the run may start.
QStringList verificacoes(const PedidoVerificacao& pedido);

} // namespace termovix::multical
