#pragma once
// The indexes the program's statements need on the tables that grow with the
// laboratory (every column they filter or join on), and the full-text index of the
// instrument register's identification and serial number, which the triggers of
// the register keep up to date.
#include "store/sqlite_conexao.h"

#include <QString>

namespace termovix::indices {

// The trigram index of instrumento (identificacao, n_serie): its rowid is the instrument's id.
inline const QString tabela_busca = QStringLiteral("instrumento_busca");

// Creates what is missing and fills the full-text index from the register.
void criar(sqlite::Conexao& conexao);

} // namespace termovix::indices
