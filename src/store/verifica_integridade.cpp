#include "store/verifica_integridade.h"

#include "store/sqlite_conexao.h"
#include "store/tabelas_historico.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace termovix {

using sqlite::Linha;
using sqlite::Linhas;

namespace {

// Identifiers reach the statement text only after this check: they are constants of
// the program, and anything else is a programming error.
const QString& identificador(const QString& nome)
{
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!valido.match(nome).hasMatch())
        throw sqlite::Erro("invalid identifier");
    return nome;
}

// Tables every window relies on; a file without them is not this program's database.
const QStringList tabelas_essenciais = {
    QStringLiteral("usuario"),     QStringLiteral("acesso"),
    QStringLiteral("instrumento"), QStringLiteral("faixa"),
    QStringLiteral("unidade"),     QStringLiteral("tipo"),
    QStringLiteral("padrao_instrumentos"), QStringLiteral("rastreabilidade"),
    QStringLiteral("multicalibracoes"),    QStringLiteral("preferencias_certificado"),
};

} // namespace

void add_column_if_not_exists(const QString& banco, const QString& tabela, const QString& coluna,
                              const QString& tipo)
{
    sqlite::Conexao conexao(banco);
    const Linhas colunas = conexao.executar(QStringLiteral("PRAGMA table_info(%1)").arg(identificador(tabela)));
    for (const Linha& c : colunas)
        if (c.value(1).toString() == coluna)
            return;
    static const QRegularExpression tipo_valido(QStringLiteral("^[A-Za-z0-9 ]+$"));
    if (!tipo_valido.match(tipo).hasMatch())
        throw sqlite::Erro("invalid column type");
    conexao.executar(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                         .arg(identificador(tabela), identificador(coluna), tipo));
}

void add_line_if_not_exists(const QString& banco, const QString& tabela, const QString& coluna_chave,
                            const QStringList& colunas, const QVariant& valor_chave,
                            const QVariantList& valores, const AoErroBanco& ao_erro)
{
    try {
        sqlite::Conexao conexao(banco);
        const Linhas existe = conexao.executar(
            QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(identificador(tabela), identificador(coluna_chave)),
            {valor_chave});
        if (!existe.isEmpty())
            return;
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
        if (ao_erro)
            ao_erro(e.mensagem());
    }
}

QString sql_tabela_emissao_pendente()
{
    return QStringLiteral(
        "CREATE TABLE IF NOT EXISTS emissao_pendente (rascunho TEXT NOT NULL, arquivo TEXT NOT NULL)");
}

void verifica_integridade(const QString& banco, const AoErroBanco& ao_erro)
{
    {
        sqlite::Conexao conexao(banco);
        conexao.executar(sql_tabela_emissao_pendente());
        for (const QString& sql : sql_tabelas_historico())
            conexao.executar(sql);
    }

    add_column_if_not_exists(banco, QStringLiteral("multicalibracoes"), QStringLiteral("tipo_multicalibracao"),
                             QStringLiteral("INTEGER DEFAULT 0"));

    struct FaixaNova {
        int id;
        const char* nome;
        int id_unidade;
        const char* minimo;
        const char* maximo;
    };
    static const FaixaNova faixas[] = {
        {799, "NTC °C", 1, "-200.00", "850.00"},
        {800, "NTC °F", 20, "-328.00", "1562.00"},
        {801, "PTC °C", 1, "-200.00", "850.00"},
        {802, "PTC °F", 20, "-328.00", "1562.00"},
    };
    const QStringList colunas = {QStringLiteral("id"),         QStringLiteral("nome"),
                                 QStringLiteral("id_tipo"),    QStringLiteral("id_unidade"),
                                 QStringLiteral("minimo"),     QStringLiteral("maximo")};
    for (const FaixaNova& f : faixas)
        add_line_if_not_exists(banco, QStringLiteral("faixa"), QStringLiteral("id"), colunas, f.id,
                               {f.id, QString::fromUtf8(f.nome), 2, f.id_unidade, QString::fromUtf8(f.minimo),
                                QString::fromUtf8(f.maximo)},
                               ao_erro);
}

std::optional<QString> problema_banco(const QString& banco)
{
    if (!QFileInfo(banco).isFile())
        return QStringLiteral("O banco de dados não foi encontrado:\n%1").arg(banco);
    try {
        sqlite::Conexao conexao(banco);
        const Linhas tabelas = conexao.executar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        QStringList existentes, faltando;
        for (const Linha& t : tabelas)
            existentes << t.value(0).toString();
        for (const QString& t : tabelas_essenciais)
            if (!existentes.contains(t))
                faltando << t;
        if (!faltando.isEmpty())
            return QStringLiteral("O banco de dados %1 está incompleto: faltam as tabelas %2.")
                .arg(banco, faltando.join(QStringLiteral(", ")));
    } catch (const sqlite::Erro& e) {
        return QStringLiteral("O banco de dados %1 não pode ser aberto: %2").arg(banco, e.mensagem());
    }
    return std::nullopt;
}

} // namespace termovix
