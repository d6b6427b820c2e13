#pragma once
// The "Informações" tab of the automatic-calibration window: what is about to be
// calibrated, with which device, for the operator to confirm.
#include "calibration/entrada_consultas.h"

#include <QString>

namespace termovix::informacoes_calibracao {

// The text for instrument types 1, 2, 3, 5 and 8; empty for any other type.
QString texto(const entrada::Dados_instrumento& dados, const QString& modelo, const QString& porta);

} // namespace termovix::informacoes_calibracao
