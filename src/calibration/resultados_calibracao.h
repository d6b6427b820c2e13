#pragma once
// Resultados_calibracao: the temperature results point by point after the
// certificate, each against its tolerance.
#include "calibration/resultados_calibracao_base.h"

namespace termovix {

class Resultados_calibracao : public Resultados_calibracao_base {
    Q_OBJECT
public:
    // valores: each row's cells, the last one its tolerance; qtd_colunas 6, or 7
    // with a current column.
    Resultados_calibracao(Ambiente& amb, QList<QStringList> valores, QStringList val_classification,
        int qtd_colunas, QWidget* pai = nullptr);
};

} // namespace termovix
