#pragma once
// The thin RAII layer over the SQLite C API: one connection, one prepared
// statement at a time, values always bound. Connector and the parameter-database
// readers are built on it; nothing else in the program talks to sqlite3 directly.
#include <QList>
#include <QString>
#include <QVariant>

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace termovix::sqlite {

using Linha = QVariantList;
using Linhas = QList<QVariantList>;

// Raised with SQLite's own message (sqlite3_errmsg).
class Erro : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    QString mensagem() const { return QString::fromUtf8(what()); }
};

enum class Modo { LeituraEscrita, SomenteLeitura };

class Conexao {
public:
    // Opens an existing file only: a missing database is an error, never a new empty file.
    Conexao(const QString& caminho, Modo modo = Modo::LeituraEscrita);
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    // Runs one statement with its bound values and returns every result row.
    Linhas executar(const QString& sql, const QVariantList& valores = {});
    qint64 ultimo_id() const;
    int alteracoes() const;

private:
    sqlite3* db_ = nullptr;
};

// Binds a Qt value the way the program stores it: null, integer, real, blob or text.
void vincular(sqlite3_stmt* comando, int posicao, const QVariant& valor);

} // namespace termovix::sqlite
