#pragma once
// The audit trail's schema: its table, indexes and guards, and the triggers on every
// audited table that write a trail row in the same statement as the change. Triggers
// rather than one write path in the store: a window written later, a repair done by a
// statement of its own, the start-up upgrade, every write reaches the table through
// SQLite, and SQLite runs the trigger whatever wrote.
#include "store/sqlite_conexao.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace termovix::trilha {

// An audited table: how its rows are named in the trail (chave, an expression over
// the row "X") and the record they belong to (an instrument's points belong to the
// instrument), so that a record's history is one index range.
struct TabelaAuditada {
    QString tabela;
    QString chave;
    QString registro_tabela;
    QString registro_id;
};

const QList<TabelaAuditada>& tabelas_auditadas();

// The action of the row that opens a trail, and of a restore.
inline const QString inicio_trilha = QStringLiteral("Início da trilha");
inline const QString restauracao = QStringLiteral("Restauração");

// Creates the trail (when missing), its triggers, and its first row on a database
// that had no trail: the trail of an existing database starts at the upgrade.
void instalar(sqlite::Conexao& conexao);

// Drops and writes again the triggers of every audited table from its columns as
// they are now: a later schema change that adds a column calls it after the change.
void refazer_gatilhos(sqlite::Conexao& conexao);

// Name and statement of every trigger the trail needs on this database (the audited
// tables it has, and the two guards of the trail itself), as instalar writes them.
struct Gatilho {
    QString nome;
    QString sql;
};
QList<Gatilho> gatilhos_esperados(sqlite::Conexao& conexao);

// Appends an event of the program (a restore) to the trail, in the connection's
// current transaction. valores are name/value pairs of texts.
void registrar_evento(sqlite::Conexao& conexao, const QString& acao, const QString& chave,
    const QList<QPair<QString, QString>>& valores);

// The row of a restore, appended to the restored database's own trail once the
// restore is complete: who (the session's user), when, which backup file and its
// SHA-256 (hex, as the copy read it). A backup from before the trail first receives
// the schema's revisions, so its trail starts there. Failures are thrown (sqlite::Erro).
void registrar_restauracao(const QString& banco, const QString& arquivo_backup, const QString& sha256);

} // namespace termovix::trilha
