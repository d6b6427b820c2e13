/*
 * Runs SQL on the main database and turns a thrown sqlite::Erro into a false or empty answer. The
 * single-statement operations echo their SQL, hand a lambda to com_conexao, which supplies a fresh
 * or a kept connection, and pass a caught error to falhar. transacao puts several statements under
 * one lock and lets the caller's body choose between commit and rollback. The failure record and
 * the kept connection sit behind shared pointers, so copies made once they exist see the same
 * ones.
 */
#include "store/connector.h"

#include "store/abertura_banco.h"

#include <QDebug>

namespace termovix {

Connector::Connector(QString caminho_banco, AoErro ao_erro)
    : caminho_(std::move(caminho_banco))
    , ao_erro_(std::move(ao_erro))
{
}

// Copies made before this call go on opening a connection per operation; a second call changes
// nothing.
void Connector::manter_conexao()
{
    if (!mantida_)
        mantida_ = std::make_shared<Mantida>();
}

template <class Corpo> auto Connector::com_conexao(Corpo&& corpo)
{
    if (!mantida_) {
        sqlite::Conexao conexao(caminho_, sqlite::Modo::LeituraEscrita, espera_ocupado_ms);
        return corpo(conexao);
    }
    // If opening throws, the pointer stays empty and the next operation tries again. An open
    // connection gets its wait set anew, since copies sharing it may hold different values of
    // espera_ocupado_ms.
    if (!mantida_->conexao)
        mantida_->conexao
            = std::make_unique<sqlite::Conexao>(caminho_, sqlite::Modo::LeituraEscrita, espera_ocupado_ms);
    else
        mantida_->conexao->definir_espera(espera_ocupado_ms);
    return corpo(*mantida_->conexao);
}

// A file that became read-only, a full disk or a damaged file is told in Portuguese
// (SQLite's text kept in parentheses); a faulty statement keeps SQLite's own words.
void Connector::falhar(const sqlite::Erro& e)
{
    QString mensagem = explicar_erro_sqlite(e);
    // A changed text was worded by explicar_erro_sqlite, so it is not empty and index 0 exists.
    if (mensagem != e.mensagem())
        mensagem[0] = mensagem[0].toUpper();
    // The record is filled before the callback runs, so the callback can already read falha().
    falha_->houve = true;
    falha_->mensagem = mensagem;
    if (ao_erro_)
        ao_erro_(mensagem);
}

void Connector::eco(const QString& sql, const QVariantList& valores) const
{
    if (debug)
        qDebug().noquote() << sql << QStringLiteral("[%1 valores]").arg(valores.size());
}

Linhas Connector::select(const QString& sql, const QVariantList& valores)
{
    eco(sql, valores);
    try {
        return com_conexao([&](sqlite::Conexao& conexao) { return conexao.executar(sql, valores); });
    } catch (const sqlite::Erro& e) {
        falhar(e);
        return {};
    }
}

bool Connector::select_cada(const QString& sql, const QVariantList& valores, const sqlite::AoLinha& cada)
{
    eco(sql, valores);
    try {
        com_conexao([&](sqlite::Conexao& conexao) { conexao.percorrer(sql, valores, cada); });
        return true;
    } catch (const sqlite::Erro& e) {
        falhar(e);
        return false;
    }
}

bool Connector::escrever(const QString& sql, const QVariantList& valores)
{
    eco(sql, valores);
    try {
        com_conexao([&](sqlite::Conexao& conexao) { conexao.executar(sql, valores); });
        return true;
    } catch (const sqlite::Erro& e) {
        falhar(e);
        return false;
    }
}

bool Connector::insert(const QString& sql, const QVariantList& valores)
{
    eco(sql, valores);
    try {
        // SQLite keeps the last row id per connection, so it is read before this one closes. When
        // the insert throws, the assignment is skipped and the earlier id stays.
        codigo_inserido = com_conexao([&](sqlite::Conexao& conexao) {
            conexao.executar(sql, valores);
            return conexao.ultimo_id();
        });
        return true;
    } catch (const sqlite::Erro& e) {
        falhar(e);
        return false;
    }
}

bool Connector::update(const QString& sql, const QVariantList& valores)
{
    return escrever(sql, valores);
}

bool Connector::delete_(const QString& sql, const QVariantList& valores)
{
    return escrever(sql, valores);
}

Linhas Transacao::select(const QString& sql, const QVariantList& valores)
{
    return conexao_.executar(sql, valores);
}

void Transacao::executar(const QString& sql, const QVariantList& valores)
{
    conexao_.executar(sql, valores);
}

bool Connector::transacao(const std::function<bool(Transacao&)>& corpo)
{
    try {
        return com_conexao([&](sqlite::Conexao& conexao) {
            // IMMEDIATE takes the write lock before the body's first read, so no other writer can
            // change what the body read before it writes.
            conexao.executar(QStringLiteral("BEGIN IMMEDIATE"));
            Transacao t(conexao);
            bool ok = false;
            try {
                ok = corpo(t);
            } catch (...) {
                // Exceptions of any type end the transaction here, since a kept connection would
                // carry it into the next operation. Those other than sqlite::Erro travel on to the
                // caller.
                conexao.executar(QStringLiteral("ROLLBACK"));
                throw;
            }
            conexao.executar(ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
            return ok;
        });
    } catch (const sqlite::Erro& e) {
        falhar(e);
        return false;
    }
}

} // namespace termovix
