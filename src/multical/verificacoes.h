#pragma once
// The checks a run must pass before anything is connected: one line per failed
// condition, in the order the operator reads them in the "Erro" toast.
#include <QString>
#include <QStringList>

namespace termovix::multical {

struct PedidoVerificacao {
    bool indicadores = false; // the indicator window: "PV" may stand for the channel
    QString edicao_forno; // "Nimbel", "Oderan"; empty without a reference furnace
    bool tem_forno = false;
    bool tem_calibrador = false;
    bool tem_sensores = false;
    QString canal_estabilizacao; // "Canal n", "PV" or "Não definido"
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

// The lines of the "Erro" toast; empty when the run may start.
QStringList verificacoes(const PedidoVerificacao& pedido);

} // namespace termovix::multical
