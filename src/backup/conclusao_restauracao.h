#pragma once
// What a finished restore must set right: the restored database's counter and
// records are those of the day of the backup, while the certificates issued since
// keep their numbers in the ledger of the certificate folder. The counter is raised
// above every number used, the restore is written into the ledger, and the operator
// is told which certificates the backup does not know.
#include "certificates/livro_numeros.h"
#include "store/caminhos.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace termovix {

struct RestauracaoConcluida {
    QString backup; // the file restored
    QString sha256; // of that file, hex
    QDateTime quando;
    qlonglong contador_antes = 0; // as the backup held it
    qlonglong contador_depois = 0; // after the raise (the same when nothing was used since)
    // Certificates in the ledger that the restored records do not know, in issue order.
    QList<certificado::NumeroUsado> emitidos_depois;
    QString erro; // why the counter could not be raised; empty when it was
};

// Run once the restored file is in place; sha256 is the backup file's, as the copy
// read it. The outcome is also kept for ultima_restauracao.
RestauracaoConcluida concluir_restauracao(
    const Instalacao& instalacao, const QString& backup, const QString& sha256, const QDateTime& agora);

// The restore last concluded by this process (file, fingerprint, counter, the
// certificates issued after the backup), for whoever records it; nothing before any.
const std::optional<RestauracaoConcluida>& ultima_restauracao();

// What the operator is told; empty when the backup knows every certificate issued.
QString texto_restauracao(const RestauracaoConcluida& r);

} // namespace termovix
