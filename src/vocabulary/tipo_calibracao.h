#pragma once
// How the results of a certificate were obtained, kept with its record. The stored
// numbers are part of the database: never renumber them.
#include <QString>

namespace termovix {

enum class TipoCalibracao {
    digitada = 1, // manual result entry
    automatica = 2, // the automatic procedures
    multicalibracao = 3,
    download_forno = 4, // results read from the furnace's memory
};

// "Digitada", "Automática", "Multicalibração", "Download do forno"; empty for a
// number no version wrote.
QString texto_tipo_calibracao(int tipo);

} // namespace termovix
