#pragma once
// The backup folder and the backup files in it; no widgets.
#include "store/caminhos.h"
#include "store/connector.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace termovix {

inline const QString extensao_backup = QStringLiteral(".qbckp");
inline const QString filtro_backup = QStringLiteral("Quelmar Database Backup (*.qbckp)");

struct ArquivoBackup {
    QDateTime modificado;
    QString nome;
    qint64 tamanho_kb = 0; // bytes / 1024
};

// The stored backup folder made absolute; nothing when it cannot be read.
std::optional<QString> ler_pasta_backup(Connector& banco);

// True when the folder exists and can be listed.
bool pasta_acessivel(const QString& pasta);

// Every file of the folder whose name ends with "qbckp" (with or without the dot),
// by name; empty when the folder cannot be read.
QList<ArquivoBackup> listar_backups(const QString& pasta);

// The scratch files an interrupted backup (in the backup folder) or restore (beside
// the main database) left behind; run at start-up, before anything copies.
void limpar_copias_interrompidas(const Instalacao& instalacao);

// The save dialog's default extension, added when the chosen name lacks it.
QString com_extensao_backup(const QString& arquivo);

// How the list and the confirmation show a modification time.
QString texto_data_hora(const QDateTime& quando);

} // namespace termovix
