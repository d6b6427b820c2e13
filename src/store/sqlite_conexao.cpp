/*
 * Carries SQL text and Qt values into SQLite and brings rows back as Qt values. preparar compiles
 * and binds one statement, passo steps it, and executar and percorrer drive that loop: the first
 * copies the rows into a list, the second lends each row to a callback. When preparing, stepping
 * or a script fails, falhar reads the error from the connection, so it has to run before another
 * call on db_ replaces that error.
 */
#include "store/sqlite_conexao.h"

#include "store/trilha_funcoes.h"

#include <sqlite3.h>

namespace termovix::sqlite {

namespace {

QVariant coluna(sqlite3_stmt* c, int i)
{
    // The kind of the stored value decides, not the column's declared type, because SQLite types
    // each value by itself. NULL becomes an invalid QVariant, which vincular binds as NULL again.
    switch (sqlite3_column_type(c, i)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qlonglong>(sqlite3_column_int64(c, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(c, i);
    case SQLITE_TEXT:
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(c, i)), sqlite3_column_bytes(c, i));
    case SQLITE_BLOB: {
        const auto* dados = static_cast<const char*>(sqlite3_column_blob(c, i));
        return QByteArray(dados, sqlite3_column_bytes(c, i));
    }
    default:
        return {};
    }
}

} // namespace

Conexao::Conexao(const QString& caminho, Modo modo, int espera_ms)
{
    // Without SQLITE_OPEN_CREATE a missing file makes the open fail. NOMUTEX leaves out SQLite's
    // own lock on the connection, so two threads must not use one Conexao at the same time.
    const int flags
        = (modo == Modo::SomenteLeitura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(caminho.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        // SQLite may hand back a handle even when the open fails, and the destructor does not run
        // for a constructor that throws, so the handle is closed here. The message is copied
        // first, since closing frees it.
        sqlite3_close(db_);
        db_ = nullptr;
        throw Erro(msg, rc & 0xff);
    }
    sqlite3_busy_timeout(db_, espera_ms);
    trilha::registrar_funcoes(db_);
}

Conexao::~Conexao()
{
    trilha::liberar_funcoes(db_);
    sqlite3_close(db_);
}

void vincular(sqlite3_stmt* comando, int posicao, const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid()) {
        sqlite3_bind_null(comando, posicao);
        return;
    }
    switch (valor.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(comando, posicao, valor.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(comando, posicao, valor.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray b = valor.toByteArray();
        sqlite3_bind_blob64(comando, posicao, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        // In Qt 6 a variant holding a null QString is not itself null, so it reaches this branch
        // and is stored as empty text. A caller that wants NULL passes an empty QVariant.
        const QByteArray t = valor.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; t is gone before the
        // statement is stepped.
        sqlite3_bind_text64(
            comando, posicao, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    }
}

void Conexao::FinalizaComando::operator()(sqlite3_stmt* c) const
{
    sqlite3_finalize(c);
}

Conexao::Comando Conexao::preparar(const QString& sql, const QVariantList& valores)
{
    const QByteArray texto = sql.toUtf8();
    sqlite3_stmt* bruto = nullptr;
    if (sqlite3_prepare_v2(db_, texto.constData(), int(texto.size()), &bruto, nullptr) != SQLITE_OK)
        falhar();
    // From here the statement is finalized on every way out, including the throws below.
    Comando comando(bruto);
    // Only a surplus of values is refused. Parameters left without a value stay NULL.
    if (valores.size() > sqlite3_bind_parameter_count(bruto))
        throw Erro("too many parameters for the statement");
    for (int i = 0; i < valores.size(); ++i)
        vincular(bruto, i + 1, valores[i]);
    return comando;
}

bool Conexao::passo(sqlite3_stmt* comando)
{
    const int rc = sqlite3_step(comando);
    if (rc == SQLITE_DONE)
        return false;
    if (rc != SQLITE_ROW)
        falhar();
    return true;
}

void Conexao::falhar() const
{
    // The mask reduces an extended code to its primary one: 517 (SQLITE_BUSY_SNAPSHOT) becomes 5,
    // SQLITE_BUSY, and so gets the message for a database in use.
    const int codigo = sqlite3_errcode(db_) & 0xff;
    if (codigo == SQLITE_BUSY || codigo == SQLITE_LOCKED)
        throw Erro(banco_em_uso.toStdString(), codigo);
    throw Erro(sqlite3_errmsg(db_), codigo);
}

void Conexao::executar_script(const QString& sql)
{
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        falhar();
}

void Conexao::definir_espera(int espera_ms)
{
    sqlite3_busy_timeout(db_, espera_ms);
}

bool Conexao::somente_leitura() const
{
    return sqlite3_db_readonly(db_, "main") == 1;
}

Linhas Conexao::executar(const QString& sql, const QVariantList& valores)
{
    const Comando comando = preparar(sql, valores);
    sqlite3_stmt* bruto = comando.get();
    Linhas linhas;
    const int colunas = sqlite3_column_count(bruto);
    while (passo(bruto)) {
        Linha linha;
        linha.reserve(colunas);
        for (int i = 0; i < colunas; ++i)
            linha.append(coluna(bruto, i));
        linhas.append(std::move(linha));
    }
    return linhas;
}

void Conexao::percorrer(const QString& sql, const QVariantList& valores, const AoLinha& cada)
{
    const Comando comando = preparar(sql, valores);
    sqlite3_stmt* bruto = comando.get();
    // One object serves every row, because it holds just the statement pointer and each step
    // changes what it reads.
    const Celulas celulas(bruto, sqlite3_column_count(bruto));
    while (passo(bruto))
        cada(celulas);
}

TipoCelula Celulas::tipo(int i) const
{
    switch (sqlite3_column_type(comando_, i)) {
    case SQLITE_INTEGER:
        return TipoCelula::inteiro;
    case SQLITE_FLOAT:
        return TipoCelula::real;
    case SQLITE_TEXT:
        return TipoCelula::texto;
    case SQLITE_BLOB:
        return TipoCelula::blob;
    default:
        return TipoCelula::nulo;
    }
}

qlonglong Celulas::inteiro(int i) const
{
    return sqlite3_column_int64(comando_, i);
}

// The view points into SQLite's own memory and ends with the next step. tipo must be the cell's
// real kind: asking for the text of a number would make SQLite convert the cell in place.
QByteArrayView Celulas::bytes(int i, TipoCelula tipo) const
{
    switch (tipo) {
    case TipoCelula::texto: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(comando_, i));
        return QByteArrayView(t, sqlite3_column_bytes(comando_, i));
    }
    case TipoCelula::blob: {
        const auto* b = static_cast<const char*>(sqlite3_column_blob(comando_, i));
        return QByteArrayView(b, sqlite3_column_bytes(comando_, i));
    }
    default:
        return {};
    }
}

QVariant Celulas::valor(int i) const
{
    return coluna(comando_, i);
}

// Inserts into WITHOUT ROWID tables, such as certificado_ponto, do not change this value.
qint64 Conexao::ultimo_id() const
{
    return sqlite3_last_insert_rowid(db_);
}

} // namespace termovix::sqlite
