#pragma once
// The certificates of a download's channels, one after the other as one batch, from
// the download window or from its journal after a crash or a failing certificate.
#include "furnace_download/emissao.h"
#include "store/diario_execucao.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace termovix {

struct Ambiente;

// Issues the channels in order, stopping at the first whose certificate cannot be
// issued (the operator is told which, and that the earlier ones stay issued);
// ao_emitido(canal, numero) runs after each one issued. True when all were.
bool emitir_canais(Ambiente& amb, QWidget* master, const descarga::Estado& e, const QList<int>& canais,
    const QString& usuario, const std::function<void(int canal, const QString& numero)>& ao_emitido);

// The channels of a journaled download still without a certificate, each one noted
// in the journal once issued, and the run closed when none is left. True then.
bool emitir_descarga_do_diario(Ambiente& amb, QWidget* master, const diario::Execucao& execucao);

} // namespace termovix
