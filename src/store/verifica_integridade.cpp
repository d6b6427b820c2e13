/*
 * Decides whether a database file can be used and carries the steps that add what an older one
 * lacks, each check answering with a text for the user or nullopt. The structure check runs the
 * shipped schema in an in-memory database, reads both structures with the same function and
 * reports what the file is missing. The main database is compared by revision before structure.
 * The add helpers look first and write only when the column or row is absent, splicing
 * pattern-checked names into the statement while row values are bound.
 */
#include "store/verifica_integridade.h"

#include "store/abertura_banco.h"
#include "store/sqlite_conexao.h"
#include "store/tabelas_historico.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

namespace termovix {

using sqlite::Linha;
using sqlite::Linhas;

namespace {

// Identifiers reach the statement text only after this check: they are constants of
// the program, and anything else is a programming error.
const QString& identificador(const QString& nome)
{
    // "ponto_2" passes; "2ponto", "a b" and an empty name throw. Names cannot be bound as
    // parameters, so this pattern is what keeps them from changing the statement.
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!valido.match(nome).hasMatch())
        throw sqlite::Erro("invalid identifier");
    // Returns the argument itself, so the result may be used only while the caller's string lives.
    return nome;
}

using Estrutura = QMap<QString, QStringList>; // table -> its columns

// SQLite's names are case-insensitive, so an older file's capitals do not count.
Estrutura minusculas(const Estrutura& estrutura)
{
    Estrutura r;
    for (auto t = estrutura.cbegin(); t != estrutura.cend(); ++t) {
        QStringList& colunas = r[t.key().toLower()];
        for (const QString& c : t.value())
            colunas << c.toLower();
    }
    return r;
}

// The map entry is made before the columns are read, and SQLite's internal tables are left out by
// the name filter.
Estrutura ler_estrutura(sqlite::Conexao& conexao)
{
    Estrutura estrutura;
    const Linhas tabelas = conexao.executar(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    for (const Linha& t : tabelas) {
        const QString tabela = t.value(0).toString();
        QStringList& colunas = estrutura[tabela];
        for (const Linha& c :
            conexao.executar(QStringLiteral("SELECT name FROM pragma_table_info(?)"), { tabela }))
            colunas << c.value(0).toString();
    }
    return estrutura;
}

// What the shipped source of a database creates, read by running it in memory.
Estrutura estrutura_enviada(const QString& recurso)
{
    QFile fonte(recurso);
    if (!fonte.open(QIODevice::ReadOnly))
        throw sqlite::Erro("the shipped schema is missing from the program");
    sqlite::Conexao memoria(QStringLiteral(":memory:"));
    memoria.executar_script(QString::fromUtf8(fonte.readAll()));
    return ler_estrutura(memoria);
}

// Compares names only, not types or constraints, and ignores extra tables and columns. A missing
// table is reported instead of its columns: the column list is built just for tables that exist,
// so a lost "nome" appears as "cliente.nome".
std::optional<QString> problema_estrutura(const QString& banco, const QString& recurso)
{
    // Tested before opening, so that a wrong path gets its own wording instead of SQLite's open
    // error.
    if (!QFileInfo(banco).isFile())
        return QStringLiteral("O banco de dados não foi encontrado:\n%1").arg(banco);
    try {
        sqlite::Conexao conexao(banco, sqlite::Modo::SomenteLeitura);
        const Estrutura existente = minusculas(ler_estrutura(conexao));
        QStringList tabelas, colunas;
        const Estrutura esperada = estrutura_enviada(recurso);
        for (auto t = esperada.cbegin(); t != esperada.cend(); ++t) {
            const auto tabela = existente.constFind(t.key().toLower());
            if (tabela == existente.cend()) {
                tabelas << t.key();
                continue;
            }
            for (const QString& c : t.value())
                if (!tabela->contains(c.toLower()))
                    colunas << t.key() + QLatin1Char('.') + c;
        }
        if (!tabelas.isEmpty())
            return QStringLiteral("O banco de dados %1 está incompleto: faltam as tabelas %2.")
                .arg(banco, tabelas.join(QStringLiteral(", ")));
        if (!colunas.isEmpty())
            return QStringLiteral("O banco de dados %1 está incompleto: faltam as colunas %2.")
                .arg(banco, colunas.join(QStringLiteral(", ")));
    } catch (const sqlite::Erro& e) {
        return QStringLiteral("O banco de dados %1 não pode ser aberto: %2")
            .arg(banco, explicar_erro_sqlite(e));
    }
    return std::nullopt;
}

// The permission bits as well as the process's own access: a file marked read-only
// is refused even for an account that could write over the mark.
bool gravavel(const QFileInfo& info)
{
    // One write bit of the three is enough; the mark counts as read-only when none is set.
    const QFileDevice::Permissions escrita
        = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & escrita);
}

} // namespace

void add_column_if_not_exists(
    sqlite::Conexao& conexao, const QString& tabela, const QString& coluna, const QString& tipo)
{
    const Linhas colunas
        = conexao.executar(QStringLiteral("PRAGMA table_info(%1)").arg(identificador(tabela)));
    for (const Linha& c : colunas)
        if (c.value(1).toString() == coluna)
            return;
    // "TEXT" and "INTEGER NOT NULL" pass, while a quote, parenthesis or semicolon throws before
    // the ALTER is built.
    static const QRegularExpression tipo_valido(QStringLiteral("^[A-Za-z0-9 ]+$"));
    if (!tipo_valido.match(tipo).hasMatch())
        throw sqlite::Erro("invalid column type");
    conexao.executar(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                         .arg(identificador(tabela), identificador(coluna), tipo));
}

// Errors leave this overload as sqlite::Erro; there is no callback as in add_line_if_not_exists.
void add_column_if_not_exists(
    const QString& banco, const QString& tabela, const QString& coluna, const QString& tipo)
{
    sqlite::Conexao conexao(banco);
    add_column_if_not_exists(conexao, tabela, coluna, tipo);
}

// valor_chave serves the existence query alone. The insert takes valores in the order of colunas,
// so the key must be among them too, or the next run will not find the row.
void add_line_if_not_exists(sqlite::Conexao& conexao, const QString& tabela, const QString& coluna_chave,
    const QStringList& colunas, const QVariant& valor_chave, const QVariantList& valores,
    const AoErroBanco& ao_erro)
{
    try {
        const Linhas existe = conexao.executar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                                                   .arg(identificador(tabela), identificador(coluna_chave)),
            { valor_chave });
        if (!existe.isEmpty())
            return;
        // Three columns give "?, ?, ?", so valores needs exactly as many entries as colunas.
        QStringList nomes, marcas;
        for (const QString& c : colunas) {
            nomes << identificador(c);
            marcas << QStringLiteral("?");
        }
        conexao.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(identificador(tabela), nomes.join(QStringLiteral(", ")),
                                 marcas.join(QStringLiteral(", "))),
            valores);
    } catch (const sqlite::Erro& e) {
        // A rejected identifier arrives here as well as a failed statement. With an empty ao_erro
        // the failure passes silently.
        if (ao_erro)
            ao_erro(e.mensagem());
    }
}

void add_line_if_not_exists(const QString& banco, const QString& tabela, const QString& coluna_chave,
    const QStringList& colunas, const QVariant& valor_chave, const QVariantList& valores,
    const AoErroBanco& ao_erro)
{
    // This catch serves the opening of the connection; statement errors are already reported by
    // the inner overload and do not reach it.
    try {
        sqlite::Conexao conexao(banco);
        add_line_if_not_exists(conexao, tabela, coluna_chave, colunas, valor_chave, valores, ao_erro);
    } catch (const sqlite::Erro& e) {
        if (ao_erro)
            ao_erro(e.mensagem());
    }
}

// Gives the text without running it; IF NOT EXISTS lets it be run again on a database that has the
// table.
QString sql_tabela_emissao_pendente()
{
    return QStringLiteral(
        "CREATE TABLE IF NOT EXISTS emissao_pendente (rascunho TEXT NOT NULL, arquivo TEXT NOT NULL)");
}

void verifica_integridade(const QString& banco, const AoErroBanco& ao_erro)
{
    revisoes::atualizar(banco, ao_erro);
}

std::optional<QString> problema_banco(const QString& banco)
{
    // A newer program's database first: its tables may no longer be this program's.
    if (QFileInfo(banco).isFile()) {
        try {
            sqlite::Conexao conexao(banco, sqlite::Modo::SomenteLeitura);
            if (auto problema = revisoes::problema_revisao(banco, revisoes::do_banco(conexao)))
                return problema;
        } catch (const sqlite::Erro&) {
            // Not readable as a database: the structure check below words it.
        }
    }
    return problema_estrutura(banco, QStringLiteral(":/estrutura/schema.sql"));
}

// Unlike problema_banco, no revision is looked at here.
std::optional<QString> problema_banco_parametros(const QString& banco)
{
    return problema_estrutura(banco, QStringLiteral(":/estrutura/parameters.sql"));
}

// Goes from the cheap tests to the real one: the file's marks, the folder's, then an actual
// opening.
std::optional<QString> problema_escrita(const QString& banco)
{
    const QString somente_leitura = QStringLiteral("O banco de dados está somente leitura: %1");
    const QFileInfo arquivo(banco);
    if (!gravavel(arquivo))
        return somente_leitura.arg(banco);
    if (!gravavel(QFileInfo(arquivo.absolutePath())))
        return somente_leitura.arg(arquivo.absolutePath());
    try {
        // SQLite can open a file read-only when the system refuses writing, without an error, so
        // the connection itself is asked.
        sqlite::Conexao conexao(banco);
        if (conexao.somente_leitura())
            return somente_leitura.arg(banco);
    } catch (const sqlite::Erro& e) {
        return QStringLiteral("O banco de dados %1 não pode ser aberto: %2")
            .arg(banco, explicar_erro_sqlite(e));
    }
    return std::nullopt;
}

// Sound means exactly one row reading "ok"; otherwise the rows are joined one per line. A file
// that cannot be opened or read also counts as a finding, worded from the error.
std::optional<QString> problema_paginas(const QString& banco)
{
    try {
        sqlite::Conexao conexao(banco, sqlite::Modo::SomenteLeitura);
        QStringList achados;
        for (const Linha& l : conexao.executar(QStringLiteral("PRAGMA quick_check")))
            achados << l.value(0).toString();
        if (achados == QStringList { QStringLiteral("ok") })
            return std::nullopt;
        return achados.join(QLatin1Char('\n'));
    } catch (const sqlite::Erro& e) {
        return explicar_erro_sqlite(e);
    }
}

} // namespace termovix
