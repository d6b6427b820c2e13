#pragma once
// What the certificates of a finished run receive: the set points and the reference
// value of each point, the standards in the order the certificate prints them, and
// the expanded uncertainty of every reading of a sensor. The budgets work in °C; a
// run in °F converts each reading there and the uncertainty back.
#include "store/connector.h"
#include "vocabulary/padrao_usado.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace termovix::multical {

struct Referencias {
    QStringList set_points;
    QStringList padroes; // the reference value of each point
};

// From the results rows (point, reference when com_padrao, then one cell per sensor).
// Without a reference sensor the furnace's own sensor is the reference: the set
// points, or in a "PV" run the process values at which each point was accepted.
Referencias referencias(const QList<QStringList>& linhas, bool com_padrao, bool canal_pv,
    const QStringList& pontos_padrao_certificado);

// The cells of the sensor at posicao (from 0) in row order.
QStringList leituras_do_sensor(const QList<QStringList>& linhas, bool com_padrao, int posicao);

struct PadraoEmitido {
    qlonglong id = 0;
    QString identificacao;
    QString modelo;
};

// (id, "KESTRO", identification, model) for the calibrator when one is used; (id, block,
// identification, furnace model); (id, the part of its traceability record,
// identification) for the reference sensor when one is used. The block and the part
// name the traceability record the certificate prints.
QList<PadraoUsado> lista_ids_padroes(const std::optional<PadraoEmitido>& calibrador,
    const PadraoEmitido& forno, const QString& bloco, const std::optional<PadraoEmitido>& sensor,
    const QString& parte_sensor);

// The part ("TR", "TP") of the standard's own traceability record; nothing when it has none.
std::optional<QString> parte_rastreabilidade(Connector& banco, qlonglong id_padrao);

struct Incertezas {
    QList<double> valores; // one per reading, in the run's unit
    QString erro; // the text of the error box when a budget failed
    bool ok() const { return erro.isEmpty(); }
};

struct PedidoIncertezas {
    QString banco_parametros;
    QString bloco;
    QString id_instrumento;
    QString tipo_sensor;
    std::optional<QString> tipo_padrao; // the external budget when there is a reference sensor
    QString unidade;
};

Incertezas obtem_valores_testes(const PedidoIncertezas& pedido, const QStringList& leituras);

} // namespace termovix::multical
