#pragma once
// What a run takes from the setup window: the definition as the window holds it at
// that moment, saved or not, turned into the run's own configuration.
#include "multical/definicao.h"
#include "multical/execucao_config.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace termovix::multical {

struct OrigemExecucao {
    // Unit, time, tolerance, final point (empty when "Desligado"), points, block and side.
    Definicao definicao;
    // As the criterion's field shows it: "Canal n" or "PV" (which the definition drops).
    QString canal_estabilizacao;
    // The instrument table's rows in row order, with the type column as it is shown.
    QList<LinhaInstrumento> instrumentos;
    // Empty without a reference sensor: code, identification, model, type, junction,
    // serial number, full description, connector ("Lumic" or "-").
    QStringList sensor_padrao;
    // The calibrator's model description; empty without a reference calibrator.
    QString modelo_calibrador;
    QString porta_forno;
    QString porta_calibrador;
};

ConfiguracaoExecucao configuracao_execucao(const OrigemExecucao& origem);

} // namespace termovix::multical
