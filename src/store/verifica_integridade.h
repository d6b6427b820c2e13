#pragma once
// The start-up upgrade: brings a database delivered by an earlier version to the
// schema revision of this one (store/revisoes.h). Idempotent: a second run changes nothing.
#include "store/revisoes.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

namespace termovix {

// Adds the column when the table has none of that name. Table, column and type are
// the program's own constants, never user text.
void add_column_if_not_exists(
    const QString& banco, const QString& tabela, const QString& coluna, const QString& tipo);
// The same on a connection a revision holds open.
void add_column_if_not_exists(
    sqlite::Conexao& conexao, const QString& tabela, const QString& coluna, const QString& tipo);

// Inserts the row when no row has the key value. A failing existence query is
// reported through ao_erro and the row is skipped.
void add_line_if_not_exists(const QString& banco, const QString& tabela, const QString& coluna_chave,
    const QStringList& colunas, const QVariant& valor_chave, const QVariantList& valores,
    const AoErroBanco& ao_erro);
void add_line_if_not_exists(sqlite::Conexao& conexao, const QString& tabela, const QString& coluna_chave,
    const QStringList& colunas, const QVariant& valor_chave, const QVariantList& valores,
    const AoErroBanco& ao_erro);

// The pending certificate issues: an issue writes its row in the same
// transaction that takes the number, and deletes it once the file has its final
// name, so a row left behind marks a committed issue still to be finished.
QString sql_tabela_emissao_pendente();

// Applies the schema revisions the database lacks (revisoes::atualizar).
void verifica_integridade(const QString& banco, const AoErroBanco& ao_erro);

// Why the main database cannot be used (missing file, not a database, written by a
// newer version of the program, a table or a column of the shipped schema missing),
// or nothing when it can. Opens the file without ever creating it. Columns the
// upgrade adds are not asked for.
std::optional<QString> problema_banco(const QString& banco);

// The same check of the parameter database against its shipped tables and columns.
std::optional<QString> problema_banco_parametros(const QString& banco);

// Why the program could not save into the database: the file, its folder (where
// SQLite writes its journal) or the volume is read-only. Nothing when it can.
std::optional<QString> problema_escrita(const QString& banco);

// PRAGMA quick_check: nothing when the file is sound, else SQLite's findings. Long on
// a large database; callers run it away from the interface thread.
std::optional<QString> problema_paginas(const QString& banco);

} // namespace termovix
