#pragma once
// Connector: every window's way into the main database. Each operation opens its
// own connection, runs one statement with bound values, commits when it writes and
// closes. Failures are reported through the error callback (the error policy of the
// owning window), in Portuguese where the file itself fails (read-only, disk full, damaged),
// with SQLite's own message otherwise, and answered with an empty result or false;
// the connector also keeps the failure, so a caller can tell it from an empty answer.
#include "store/sqlite_conexao.h"

#include <functional>
#include <memory>

namespace termovix {

using sqlite::Linha;
using sqlite::Linhas;

class Transacao;

class Connector {
public:
    using AoErro = std::function<void(const QString& mensagem)>;

    Connector(QString caminho_banco, AoErro ao_erro);

    Linhas select(const QString& sql, const QVariantList& valores = {});
    // select for results too big to copy cell by cell: each row goes to `cada` while
    // the statement is stepped, and no list of values is built. False (error reported)
    // when the statement fails; rows handed over before the failure stay handed over.
    bool select_cada(const QString& sql, const QVariantList& valores, const sqlite::AoLinha& cada);
    bool insert(const QString& sql, const QVariantList& valores = {});
    bool update(const QString& sql, const QVariantList& valores = {});
    // "delete" is a C++ keyword.
    bool delete_(const QString& sql, const QVariantList& valores = {});

    // Several statements on one connection under one commit: the body returns false
    // (or a statement fails) and everything is rolled back. One error report at most.
    bool transacao(const std::function<bool(Transacao&)>& corpo);

    const QString& caminho() const { return caminho_; }

    // From here on every operation of this connector and of its copies runs on one
    // connection, opened by the first of them and closed with the last copy: a task of
    // many statements (a certificate issue) opens the file and reads its schema once
    // instead of once a statement. Between operations the connection holds no lock.
    void manter_conexao();

    // Whether a statement has failed through this connector (or a copy of it), and
    // the message of the last failure as the error callback got it, empty while none has.
    bool falhou() const { return falha_->houve; }
    const QString& falha() const { return falha_->mensagem; }

    // Row id of the last successful insert through this connector; untouched by failures.
    qint64 codigo_inserido = 0;
    // How long each statement waits for another connection's lock; an operation that
    // must queue behind other workstations (a certificate number) waits longer.
    int espera_ocupado_ms = sqlite::Conexao::espera_padrao_ms;
    // Echo of statements on the console; parameter values are never printed, since
    // some of them are password hashes.
    bool debug = false;

private:
    bool escrever(const QString& sql, const QVariantList& valores);
    // The kept connection (opened on first use, with this connector's busy time-out),
    // or a new one for this operation alone.
    template <class Corpo> auto com_conexao(Corpo&& corpo);
    void eco(const QString& sql, const QVariantList& valores) const;
    void falhar(const sqlite::Erro& e);

    struct Falha {
        bool houve = false;
        QString mensagem;
    };

    QString caminho_;
    AoErro ao_erro_;
    std::shared_ptr<Falha> falha_ = std::make_shared<Falha>();
    struct Mantida {
        std::unique_ptr<sqlite::Conexao> conexao;
    };
    std::shared_ptr<Mantida> mantida_;
};

// The statements of one transaction. A failing statement throws sqlite::Erro, which
// Connector::transacao turns into a rollback and one error report.
class Transacao {
public:
    explicit Transacao(sqlite::Conexao& conexao)
        : conexao_(conexao)
    {
    }
    Linhas select(const QString& sql, const QVariantList& valores = {});
    // Each row to `cada` as it is read, as Connector::select_cada.
    void percorrer(const QString& sql, const QVariantList& valores, const sqlite::AoLinha& cada)
    {
        conexao_.percorrer(sql, valores, cada);
    }
    void executar(const QString& sql, const QVariantList& valores = {});
    qint64 ultimo_id() const { return conexao_.ultimo_id(); }

private:
    sqlite::Conexao& conexao_;
};

} // namespace termovix
