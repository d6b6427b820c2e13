#pragma once
// Resultados_calibracao_pressao: the pressure results of the four passes point by
// point, and the four results of the calibration.
#include "calibration/resultados_calibracao_base.h"

#include <array>

class QLineEdit;

namespace termovix {

class Resultados_calibracao_pressao : public Resultados_calibracao_base {
    Q_OBJECT
public:
    // incertezas: expanded uncertainty, repeatability, fiducial error, hysteresis;
    // shown only when all four are given.
    Resultados_calibracao_pressao(Ambiente& amb, QList<QStringList> valores, QStringList val_classification,
        const QStringList& incertezas, QWidget* pai = nullptr);

    // "Incerteza de Medição", "Repetibilidade", "Erro Fiducial", "Histerese".
    std::array<QLineEdit*, 4> campos {};
};

} // namespace termovix
