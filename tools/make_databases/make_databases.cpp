// Builds a shipped SQLite file from SQL sources: make_databases OUT.db FILE.sql...
// The output is written to a temporary name and renamed into place, so an
// interrupted build never leaves a half-filled database behind.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sqlite3.h>
#include <sstream>
#include <string>

namespace {

bool ler_arquivo(const char* caminho, std::string& conteudo)
{
    std::ifstream in(caminho, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    conteudo = ss.str();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "uso: make_databases SAIDA.db ARQUIVO.sql...\n";
        return 2;
    }
    const std::string saida = argv[1];
    const std::string temporario = saida + ".tmp";
    // A leftover from an interrupted build would be opened as it stands, and the sources would run
    // on top of its tables.
    std::remove(temporario.c_str());

    sqlite3* db = nullptr;
    if (sqlite3_open(temporario.c_str(), &db) != SQLITE_OK) {
        std::cerr << "make_databases: " << sqlite3_errmsg(db) << '\n';
        return 1;
    }
    int status = 0;
    // One transaction spans all the source files, so they must not issue BEGIN themselves: SQLite
    // does not nest it.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 2; i < argc && status == 0; ++i) {
        std::string sql;
        if (!ler_arquivo(argv[i], sql)) {
            std::cerr << "make_databases: cannot read " << argv[i] << '\n';
            status = 1;
            break;
        }
        char* erro = nullptr;
        // sqlite3_exec runs the statements of the file in turn and stops at the first error; the
        // message it allocates has to go back through sqlite3_free.
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erro) != SQLITE_OK) {
            std::cerr << "make_databases: " << argv[i] << ": " << (erro ? erro : "?") << '\n';
            sqlite3_free(erro);
            status = 1;
        }
    }
    if (status == 0 && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        status = 1;
    // VACUUM cannot run inside a transaction, hence after COMMIT.
    if (status == 0)
        sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr);
    // Closing rolls back a transaction still open after a failure, and comes before the file is
    // removed or renamed.
    sqlite3_close(db);
    if (status != 0) {
        std::remove(temporario.c_str());
        return status;
    }
    // On POSIX systems rename replaces an existing database in one step.
    if (std::rename(temporario.c_str(), saida.c_str()) != 0) {
        std::cerr << "make_databases: cannot write " << saida << '\n';
        return 1;
    }
    return 0;
}
