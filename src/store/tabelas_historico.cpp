/*
 * Supplies the SQL that creates the certificate record tables, upgrades older copies of them, and
 * works out a certificate file's path inside its folder. The upgrade functions look at the schema
 * first and alter just what is not yet in the present form. They run through the caller's
 * ExecutarSql, so they share its connection and transaction. The tables must already exist, since
 * adding a column to a missing table fails.
 */
#include "store/tabelas_historico.h"

#include <QDir>

namespace termovix {

// Every statement says IF NOT EXISTS, so a table that is already there keeps its columns whatever
// this text says. That is why later columns and relaxed constraints are added by the completar
// functions: a column written only here would not reach an existing database. Each index comes
// after the table it belongs to.
const QStringList& sql_tabelas_historico()
{
    // emitido_em is the local date and time as "yyyy-MM-ddTHH:mm:ss", so that text
    // order is time order and a date range is an index range. The standards cited
    // repeat it, so that a standard's certificates over a period are one index range;
    // nominais repeats the points as printed ("0,0; 50,0"), so that listing them does
    // not read every point of the period.
    static const QStringList sql = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS certificado_emitido ("
                       "id INTEGER PRIMARY KEY, "
                       "numero TEXT NOT NULL, "
                       "id_instrumento INTEGER NOT NULL, "
                       "emitido_em TEXT NOT NULL, "
                       "usuario TEXT NOT NULL, "
                       "unidade TEXT, "
                       "arquivo TEXT NOT NULL, "
                       "sha256 TEXT NOT NULL, "
                       "tipo_calibracao INTEGER NOT NULL, "
                       "nominais TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS certificado_emitido_instrumento "
                       "ON certificado_emitido (id_instrumento, emitido_em)"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS certificado_emitido_data ON certificado_emitido (emitido_em)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS certificado_ponto ("
                       "id_certificado INTEGER NOT NULL, "
                       "ordem INTEGER NOT NULL, "
                       "nominal REAL NOT NULL, "
                       "referencia REAL NOT NULL, "
                       "leitura REAL NOT NULL, "
                       "erro REAL NOT NULL, "
                       "incerteza REAL, "
                       "corrente REAL, "
                       "casas INTEGER NOT NULL, "
                       "PRIMARY KEY (id_certificado, ordem)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS certificado_padrao ("
                       "id_certificado INTEGER NOT NULL, "
                       "ordem INTEGER NOT NULL, "
                       "id_padrao INTEGER NOT NULL, "
                       "emitido_em TEXT NOT NULL, "
                       "codigo_parte TEXT, "
                       "identificacao TEXT, "
                       "rastreabilidade TEXT, "
                       "num_cert TEXT, "
                       "validade TEXT, "
                       "PRIMARY KEY (id_certificado, ordem)) WITHOUT ROWID"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS certificado_padrao_padrao "
                       "ON certificado_padrao (id_padrao, emitido_em, id_certificado)"),
    };
    return sql;
}

namespace {

bool tem_coluna(const ExecutarSql& executar, const QString& tabela, const QString& coluna)
{
    for (const sqlite::Linha& c :
        executar(QStringLiteral("SELECT name FROM pragma_table_info(?)"), { tabela }))
        if (c.value(0).toString() == coluna)
            return true;
    return false;
}

} // namespace

void completar_tabelas_historico(const ExecutarSql& executar)
{
    // SQLite cannot drop a NOT NULL: the points table is built again with the same rows.
    const sqlite::Linhas referencia = executar(
        QStringLiteral(
            "SELECT \"notnull\" FROM pragma_table_info('certificado_ponto') WHERE name = 'referencia'"),
        {});
    // referencia stands for the four columns that lose NOT NULL together: nominal, referencia,
    // leitura and erro. After the rebuild its flag reads 0, so a second run skips this block; a
    // missing table gives no row and skips it too.
    if (!referencia.isEmpty() && referencia.first().value(0).toInt() != 0) {
        // Dropping the table drops its indexes, so their SQL has to be read beforehand. Indexes
        // that SQLite makes by itself have no SQL text to run again and are left out.
        const sqlite::Linhas indices
            = executar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' "
                                      "AND tbl_name = 'certificado_ponto' AND sql IS NOT NULL"),
                {});
        executar(QStringLiteral("CREATE TABLE certificado_ponto_novo ("
                                "id_certificado INTEGER NOT NULL, "
                                "ordem INTEGER NOT NULL, "
                                "nominal REAL, "
                                "referencia REAL, "
                                "leitura REAL, "
                                "erro REAL, "
                                "incerteza REAL, "
                                "corrente REAL, "
                                "casas INTEGER NOT NULL, "
                                "PRIMARY KEY (id_certificado, ordem)) WITHOUT ROWID"),
            {});
        // Both column lists are written out, so the copy does not depend on the order of the
        // columns in the old table.
        executar(QStringLiteral(
                     "INSERT INTO certificado_ponto_novo (id_certificado, ordem, nominal, referencia, "
                     "leitura, erro, incerteza, corrente, casas) SELECT id_certificado, ordem, nominal, "
                     "referencia, leitura, erro, incerteza, corrente, casas FROM certificado_ponto"),
            {});
        // The old table has to go before the new one can take its name. Its triggers go with it,
        // including those of the audit trail, which refazer_gatilhos creates again. The caller's
        // transaction must cover these steps, because a stop after the drop would leave no
        // certificado_ponto.
        executar(QStringLiteral("DROP TABLE certificado_ponto"), {});
        executar(QStringLiteral("ALTER TABLE certificado_ponto_novo RENAME TO certificado_ponto"), {});
        // The saved statements name certificado_ponto, so they can run only after the rename.
        for (const sqlite::Linha& i : indices)
            executar(i.value(0).toString(), {});
    }
    // SQLite accepts a new NOT NULL column only with a default that is not null; certificates
    // already recorded therefore read 1, comparable.
    if (!tem_coluna(executar, QStringLiteral("certificado_emitido"), QStringLiteral("comparavel")))
        executar(QStringLiteral(
                     "ALTER TABLE certificado_emitido ADD COLUMN comparavel INTEGER NOT NULL DEFAULT 1"),
            {});
    // Certificates already recorded read NULL here, as no path is worked out for them.
    if (!tem_coluna(executar, QStringLiteral("certificado_emitido"), QStringLiteral("arquivo_relativo")))
        executar(QStringLiteral("ALTER TABLE certificado_emitido ADD COLUMN arquivo_relativo TEXT"), {});
}

void completar_identificacao_registros(const ExecutarSql& executar)
{
    if (!tem_coluna(executar, QStringLiteral("certificado_emitido"), QStringLiteral("identificacao")))
        executar(QStringLiteral("ALTER TABLE certificado_emitido ADD COLUMN identificacao TEXT"), {});
}

QString caminho_relativo(const QString& pasta_certificados, const QString& arquivo)
{
    if (pasta_certificados.isEmpty() || arquivo.isEmpty())
        return QString();
    // The comparison works on the path text and does not need the file to exist. With the folder
    // "/c/cert", "/c/cert/2024/a.pdf" gives "2024/a.pdf", while "/c/outro/a.pdf" gives
    // "../outro/a.pdf" and is turned away below.
    const QString relativo = QDir(pasta_certificados).relativeFilePath(QDir::cleanPath(arquivo));
    // On Windows a file on another drive has no relative path and comes back absolute, hence the
    // last test.
    if (relativo.isEmpty() || relativo.startsWith(QStringLiteral("..")) || QDir::isAbsolutePath(relativo))
        return QString();
    return relativo;
}

} // namespace termovix
