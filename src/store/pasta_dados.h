#pragma once
// Where the laboratory's data lives, decided once at start:
// 1. a folder named in the installation's configuration file (termovix.ini beside the
//    executable, [dados] pasta=...): a laboratory-wide folder;
// 2. otherwise the installation folder itself, when it holds the main database and
//    the program may write there (build/termovix/, a portable copy): as always;
// 3. otherwise the user's data folder (an installed package, a read-only copy).
// A data folder without a main database receives a copy of the shipped one (the
// installation's modelos/CalibracaoDB.db, or its own CalibracaoDB.db), written under a
// scratch name and renamed, so a kill never leaves half a database in its place.
#include "store/caminhos.h"

#include <optional>

namespace termovix {

inline const QString arquivo_configuracao = QStringLiteral("termovix.ini");

// Sets instalacao.local_dados and prepares the folder. pasta_do_usuario is the user's
// data folder (QStandardPaths::AppDataLocation in the program). Returns why the data
// folder cannot be used, in Portuguese, or nothing.
std::optional<QString> preparar_pasta_dados(Instalacao& instalacao, const QString& pasta_do_usuario);

} // namespace termovix
