#pragma once
// Getting the main database ready before anything reads it: a writer killed in the
// middle of a transaction, or a restore cut short, leaves a hot journal beside the
// file, which only a connection that may write can roll back. And the Portuguese
// words for what SQLite says in English when a file cannot be used.
#include "store/sqlite_conexao.h"

#include <QString>

namespace termovix {

enum class ProntidaoBanco {
    pronta, // nobody holds the file: an interrupted write, if any, is rolled back
    ocupada, // another program holds a write lock for longer than the wait
};

// Opens the file for writing (never creating it) and takes and releases the write
// lock once, which makes SQLite roll back a hot journal. A missing, read-only or
// damaged file answers pronta: the checks that follow report it in their words.
ProntidaoBanco preparar_banco(const QString& banco, int espera_ms);

// SQLite's failure in Portuguese, with SQLite's own English text in parentheses
// ("o arquivo não é um banco de dados (file is not a database)"). A message the
// program words itself is returned as it is.
QString explicar_erro_sqlite(const sqlite::Erro& erro);

} // namespace termovix
