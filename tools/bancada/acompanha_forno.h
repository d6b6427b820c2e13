#pragma once
// A calibrator beside a running furnace simulator: its input's sensor sits in one
// of the furnace's blocks and reads that block's temperature from the status file
// the furnace keeps.
#include "instrumento.h"

#include <QString>

// Block bloco (1 or 2) of the furnace whose status file is caminho; the file is
// read at every input reading.
TemperaturaAcompanhada bloco_no_arquivo_do_forno(const QString& caminho, int bloco);
