#pragma once
// A furnace download's journal: the run written once the download is read, one row
// per set point with every channel's reading, and the links of its channels written
// before its issue, so that after a crash or a failing certificate the channels
// still without one can be issued from the journal alone.
#include "furnace_download/emissao.h"
#include "store/diario_execucao.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace termovix::descarga {

// The download's header and links (not its readings, which are the rows).
QString estado_em_texto(const Estado& e);

// The journal's run of a download read now; its channels are linked later.
diario::Execucao execucao_do_diario(const Estado& e, const QString& usuario, const QDateTime& agora);

// Row p: the set point, then the reading of each channel at it.
QList<QStringList> linhas_do_diario(const memoria_forno::MemoriaForno& m);

// The instruments of the issue: the channels given, linked to sensors under test.
QList<diario::InstrumentoExecucao> instrumentos_do_diario(const Estado& e, const QList<int>& canais);

// The download and its links as journaled; nothing when the text is not one this
// program wrote. A set point without its row reads "x" everywhere.
std::optional<Estado> estado_do_diario(const diario::Execucao& execucao);

// The set points the journaled download read.
int pontos_concluidos(const diario::Execucao& execucao);

// The channels of the run still without a certificate, in run order.
QList<int> canais_sem_certificado(const diario::Execucao& execucao);

} // namespace termovix::descarga
