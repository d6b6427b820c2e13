#pragma once
// The thin RAII layer over the SQLite C API: one connection, one prepared
// statement at a time, values always bound. Connector and the parameter-database
// readers are built on it; nothing else in the program talks to sqlite3 directly.
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace termovix::sqlite {

using Linha = QVariantList;
using Linhas = QList<QVariantList>;

// Raised with SQLite's own message (sqlite3_errmsg), except for a database that another
// program still holds after the busy time-out, which the user is told in Portuguese.
// codigo is SQLite's primary result code, 0 for the program's own errors.
class Erro : public std::runtime_error {
public:
    explicit Erro(const std::string& mensagem, int codigo = 0)
        : std::runtime_error(mensagem)
        , codigo_(codigo)
    {
    }
    QString mensagem() const { return QString::fromUtf8(what()); }
    int codigo() const { return codigo_; }

private:
    int codigo_;
};

inline const QString banco_em_uso
    = QStringLiteral("O banco de dados está em uso por outro programa. Tente novamente.");

enum class Modo { LeituraEscrita, SomenteLeitura };

enum class TipoCelula { nulo, inteiro, real, texto, blob };

// One result row read in place while its statement is stepped: valid only inside the
// callback that receives it, so a caller converts just the cells it needs, as it needs them.
class Celulas {
public:
    Celulas(sqlite3_stmt* comando, int quantidade)
        : comando_(comando)
        , quantidade_(quantidade)
    {
    }
    int quantidade() const { return quantidade_; }
    TipoCelula tipo(int i) const;
    qlonglong inteiro(int i) const;
    // The stored bytes of a text (UTF-8) or blob cell; empty for the other kinds.
    QByteArrayView bytes(int i) const { return bytes(i, tipo(i)); }
    // The same for a cell whose kind the caller has just read, which saves asking again.
    QByteArrayView bytes(int i, TipoCelula tipo) const;
    // The cell exactly as Conexao::executar gives it.
    QVariant valor(int i) const;

private:
    sqlite3_stmt* comando_;
    int quantidade_;
};

using AoLinha = std::function<void(const Celulas&)>;

class Conexao {
public:
    // How long a statement waits for another connection's lock before "database is
    // locked": several windows may hold connections at once.
    static constexpr int espera_padrao_ms = 5000;

    // Opens an existing file only: a missing database is an error, never a new empty file.
    Conexao(const QString& caminho, Modo modo = Modo::LeituraEscrita, int espera_ms = espera_padrao_ms);
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    // Runs one statement with its bound values and returns every result row.
    Linhas executar(const QString& sql, const QVariantList& valores = {});
    // The same statement run, but each row goes to `cada` as it is read and no list is
    // built. Rows already handed over stay handed over if a later step fails.
    void percorrer(const QString& sql, const QVariantList& valores, const AoLinha& cada);
    qint64 ultimo_id() const;
    // True when SQLite could only open the file for reading (a read-only volume or file).
    bool somente_leitura() const;
    // Multi-statement SQL text of the program's own, run as one script.
    void executar_script(const QString& sql);
    // How long the next statements wait for another connection's lock.
    void definir_espera(int espera_ms);

private:
    struct FinalizaComando {
        void operator()(sqlite3_stmt* c) const;
    };
    using Comando = std::unique_ptr<sqlite3_stmt, FinalizaComando>;
    Comando preparar(const QString& sql, const QVariantList& valores);
    // False when the statement is done; a failed step throws.
    bool passo(sqlite3_stmt* comando);
    [[noreturn]] void falhar() const;

    sqlite3* db_ = nullptr;
};

// Binds a Qt value the way the program stores it: null, integer, real, blob or text.
void vincular(sqlite3_stmt* comando, int posicao, const QVariant& valor);

} // namespace termovix::sqlite
