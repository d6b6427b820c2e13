#pragma once
// The schema's numbered revisions. The main database records in PRAGMA user_version
// the last revision it has received; at every start the ones it lacks are applied in
// order, each in one transaction with its number, so a kill between two revisions
// leaves a database at the earlier one, never between. A database written by a newer
// program (a revision this program does not know) is refused before anything is written.
//
// Revision n is element n-1 of todas(). A landed revision is never edited or moved:
// a change of the schema is a new revision at the end of the list. Revisions that
// an older program already applied without numbering them (1 to 4) are written so
// that running them again changes nothing.
#include "store/sqlite_conexao.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace termovix {

using AoErroBanco = std::function<void(const QString& mensagem)>;

namespace revisoes {

// What a revision works with: the open transaction's connection and where the
// upgrade reports what it skips (the message box of the start-up).
struct Contexto {
    sqlite::Conexao& conexao;
    const AoErroBanco& ao_erro;
};

struct Revisao {
    const char* descricao;
    void (*aplicar)(Contexto& contexto);
};

const std::vector<Revisao>& todas();

// The revision this program brings a database to: the number of revisions it knows.
int atual();

// The revision a database records (PRAGMA user_version).
int do_banco(sqlite::Conexao& conexao);

// Why a database of revision `revisao` cannot be used by this program: it was written
// by a newer one. Nothing when it can.
std::optional<QString> problema_revisao(const QString& banco, int revisao);

// Applies the revisions the database lacks, in order. A failing revision is rolled
// back and raised as sqlite::Erro; the earlier ones stay. A newer database is refused
// with sqlite::Erro carrying problema_revisao's text, and nothing is written.
void atualizar(const QString& banco, const AoErroBanco& ao_erro);

} // namespace revisoes
} // namespace termovix
