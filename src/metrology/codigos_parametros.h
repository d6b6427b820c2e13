#pragma once
// How the furnace budgets name the rows of the parameter database: the furnace
// block model, the type of the sensor under test and the type of the reference sensor.
#include <QString>

namespace termovix::metrologia {

// "BT" is block 1, "MT" block 2, anything else (in practice "AT") block 3.
int codigo_bloco(const QString& mod);

// FAIXA_TEMP_ER id of the furnace channel for the type of the sensor under test;
// a type outside the table reads on channel 1.
int codigo_faixa(const QString& faix);

struct Codigo_referencia {
    int canal = 1; // FAIXA_TEMP_ER id of the channel that reads the reference sensor
    int sensor = 3; // SEN_PADRAO id of the reference sensor
};

// The reference sensor of a given type; a type outside the table, "T" included,
// is budgeted as the Pt100 IEC reference.
Codigo_referencia codigo_referencia(const QString& faix2);

} // namespace termovix::metrologia
