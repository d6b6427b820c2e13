/*
 * Upgrades copies of the shipped laboratory database and checks what the upgrade adds, what it
 * leaves alone and how an unusable file is explained to the user. A test takes a fresh copy,
 * prepares it through a short-lived connection, calls the function under test and reads the
 * outcome back through read-only connections. Whole-database comparisons work on text snapshots
 * taken before and after a call. Messages reported by the upgrade gather in one list, which is
 * emptied before each test. The shipped files are found through the environment variable
 * TERMOVIX_SHIPPED_DIR, which must be set for the run.
 */
#include "store/sqlite_conexao.h"
#include "store/verifica_integridade.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace termovix;

namespace {

// Every call writes to the same name in the shared folder, so a new copy replaces the last one and
// only one exists at a time. A path kept from an earlier call then points to the new copy.
QString copia_do_banco_enviado(const QTemporaryDir& dir)
{
    const QString destino = dir.filePath(QStringLiteral("CalibracaoDB.db"));
    // QFile::copy refuses to overwrite, so the copy left by the previous test has to go first.
    // Removing a file that does not exist does no harm.
    QFile::remove(destino);
    const QString origem = qEnvironmentVariable("TERMOVIX_SHIPPED_DIR") + QStringLiteral("/CalibracaoDB.db");
    if (!QFile::copy(origem, destino))
        qFatal("no shipped database at %s", qPrintable(origem));
    // A copied file takes over the permissions of its source; without this, a read-only shipped
    // file would give a copy that the upgrade cannot write.
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return destino;
}

// Opens and drops a read-only connection for each query, so reading cannot alter the file under
// test and no connection lingers into the next upgrade.
sqlite::Linhas ler(const QString& banco, const QString& sql)
{
    sqlite::Conexao c(banco, sqlite::Modo::SomenteLeitura);
    return c.executar(sql);
}

QStringList colunas(const QString& banco, const QString& tabela)
{
    QStringList nomes;
    for (const auto& l : ler(banco, QStringLiteral("PRAGMA table_info(%1)").arg(tabela)))
        nomes << l[1].toString();
    return nomes;
}

// Everything the upgrade could touch, as one comparable text.
QString retrato(const QString& banco)
{
    // Covers the SQL of every schema object but the rows of faixa alone; a change to the rows of
    // another table does not show here. conteudo_exceto is the one that looks at those.
    QStringList partes;
    for (const auto& l : ler(banco, QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name")))
        partes << l[0].toString();
    // The fixed order matters: without it, equal contents could give different texts.
    for (const auto& l : ler(banco, QStringLiteral("SELECT * FROM faixa ORDER BY id"))) {
        QStringList campos;
        for (const auto& v : l)
            campos << v.toString();
        partes << campos.join(QLatin1Char('|'));
    }
    return partes.join(QLatin1Char('\n'));
}

// Every table but those named, schema and rows, as one comparable text.
QString conteudo_exceto(const QString& banco, const QStringList& excluidas)
{
    QStringList partes;
    // Restricted to tables, so new indexes do not count as a difference. A new table does, unless
    // it is named in excluidas or belongs to the search index.
    for (const auto& t : ler(banco,
             QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                            "ORDER BY name"))) {
        const QString nome = t[0].toString();
        // The full-text index of the register is new, and its own tables have no rowid.
        if (excluidas.contains(nome) || nome.startsWith(QLatin1String("instrumento_busca")))
            continue;
        partes << t[1].toString();
        // rowid gives a stable order without knowing each table's key. The quotes allow for names
        // that are not plain identifiers.
        for (const auto& l : ler(banco, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(nome))) {
            QStringList campos;
            for (const auto& v : l)
                campos << v.toString();
            partes << campos.join(QLatin1Char('|'));
        }
    }
    return partes.join(QLatin1Char('\n'));
}

} // namespace

class TestVerificaIntegridade : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the files made by one test are still there in the next.
    QTemporaryDir dir_;
    QStringList erros_;
    // The callback holds this object's address and appends to erros_, so a test can ask both
    // whether anything was reported and what exactly it said.
    AoErroBanco anotar()
    {
        return [this](const QString& m) { erros_ << m; };
    }

private slots:
    // Qt Test calls init before each test function and each data row, so messages do not carry
    // over.
    void init() { erros_.clear(); }

    void banco_enviado_recebe_exatamente_a_coluna_e_as_quatro_faixas()
    {
        const QString banco = copia_do_banco_enviado(dir_);
        // Guards the premise: if the shipped database already had the column, the check after the
        // upgrade would prove nothing.
        QVERIFY(!colunas(banco, QStringLiteral("multicalibracoes"))
                     .contains(QStringLiteral("tipo_multicalibracao")));
        {
            sqlite::Conexao c(banco);
            // A row older than the column, so that what the upgrade gives existing rows can be
            // read back afterwards.
            c.executar(QStringLiteral("INSERT INTO multicalibracoes (id) VALUES (1)"));
        }
        // The shipped count is measured, not written down, so ranges may be added to the shipped
        // file without changing this test.
        const int faixas_antes = ler(banco, QStringLiteral("SELECT count(*) FROM faixa"))[0][0].toInt();

        verifica_integridade(banco, anotar());

        QVERIFY(erros_.isEmpty());
        QVERIFY(colunas(banco, QStringLiteral("multicalibracoes"))
                    .contains(QStringLiteral("tipo_multicalibracao")));
        QCOMPARE(
            ler(banco, QStringLiteral("SELECT tipo_multicalibracao FROM multicalibracoes"))[0][0].toInt(), 0);
        QCOMPARE(ler(banco, QStringLiteral("SELECT count(*) FROM faixa"))[0][0].toInt(), faixas_antes + 4);
        // typeof shows that the limits are stored as text, which is how -200.00 keeps its two
        // decimals; as a number it would come back as -200.
        const auto novas = ler(banco,
            QStringLiteral("SELECT id, nome, id_tipo, id_unidade, minimo, maximo, "
                           "typeof(minimo) FROM faixa WHERE id >= 799 ORDER BY id"));
        // Checked before the loop, which indexes four rows.
        QCOMPARE(novas.size(), 4);
        // The °F rows hold the °C limits converted: -200 × 1.8 + 32 = -328 and 850 × 1.8 + 32 =
        // 1562. A change to one pair needs the same change in the other.
        const QStringList esperado = { QStringLiteral("799|NTC °C|2|1|-200.00|850.00|text"),
            QStringLiteral("800|NTC °F|2|20|-328.00|1562.00|text"),
            QStringLiteral("801|PTC °C|2|1|-200.00|850.00|text"),
            QStringLiteral("802|PTC °F|2|20|-328.00|1562.00|text") };
        for (int i = 0; i < 4; ++i) {
            QStringList campos;
            for (const auto& v : novas[i])
                campos << v.toString();
            QCOMPARE(campos.join(QLatin1Char('|')), esperado[i]);
        }

        // The pending certificate issues, empty.
        QCOMPARE(colunas(banco, QStringLiteral("emissao_pendente")),
            (QStringList { QStringLiteral("rascunho"), QStringLiteral("arquivo") }));
        QCOMPARE(ler(banco, QStringLiteral("SELECT count(*) FROM emissao_pendente"))[0][0].toInt(), 0);

        // The upgrade runs again on its own result, and schema and ranges must stay the same: no
        // second column, no repeated range.
        const QString depois_da_primeira = retrato(banco);
        verifica_integridade(banco, anotar());
        QCOMPARE(retrato(banco), depois_da_primeira);
    }

    // A laboratory's database in use: the calibration records' tables and indexes
    // appear once, and no table the laboratory already had is touched by them.
    void registros_de_calibracao_acrescentados_uma_vez()
    {
        const QString banco = copia_do_banco_enviado(dir_);
        {
            // Gives the copy some instruments and a point of its own, so the comparison below
            // covers laboratory rows as well as what was shipped.
            sqlite::Conexao c(banco);
            c.executar(
                QStringLiteral("INSERT INTO instrumento (identificacao, id_tipo) VALUES ('TT-01', 2)"));
            c.executar(
                QStringLiteral("INSERT INTO instrumento (identificacao, id_tipo) VALUES ('PT-07', 7)"));
            c.executar(QStringLiteral(
                "INSERT INTO ponto (valor, tolerancia, id_instrumento) VALUES ('100', '0.5', 1)"));
        }
        // What the older upgrades change is theirs; the rest must stay as it was.
        // The audit trail starts with its opening row (and its sequence).
        const QStringList da_atualizacao = { QStringLiteral("faixa"), QStringLiteral("multicalibracoes"),
            QStringLiteral("emissao_pendente"), QStringLiteral("trilha_auditoria"),
            QStringLiteral("sqlite_sequence") };
        // These tables do not exist before the upgrade. They are left out of the second snapshot
        // only, since the first cannot contain them.
        const QStringList novas
            = { QStringLiteral("certificado_emitido"), QStringLiteral("certificado_padrao"),
                  QStringLiteral("certificado_ponto"), QStringLiteral("execucao"),
                  QStringLiteral("execucao_instrumento"), QStringLiteral("execucao_linha") };
        // Has to be taken before the first upgrade; it is the only record of how the laboratory's
        // tables looked.
        const QString antes = conteudo_exceto(banco, da_atualizacao);

        verifica_integridade(banco, anotar());
        const QString depois_da_primeira = retrato(banco);
        verifica_integridade(banco, anotar());

        QVERIFY(erros_.isEmpty());
        QCOMPARE(retrato(banco), depois_da_primeira);
        // A table that the upgrade created or altered without being named in either list makes the
        // texts differ. A new revision that adds a table therefore needs its name added here.
        QCOMPARE(conteudo_exceto(banco, da_atualizacao + novas), antes);
        for (const QString& t : novas) {
            // Both conditions are needed: the indexes of a table share its tbl_name and would
            // raise the count above 1.
            QCOMPARE(ler(banco,
                         QStringLiteral(
                             "SELECT count(*) FROM sqlite_master WHERE tbl_name = '%1' AND type = 'table'")
                             .arg(t))[0][0]
                         .toInt(),
                1);
            QCOMPARE(ler(banco, QStringLiteral("SELECT count(*) FROM %1").arg(t))[0][0].toInt(), 0);
        }
        // The indexes SQLite makes for itself have names beginning with sqlite_autoindex, so the
        // pattern counts only those created by name.
        QCOMPARE(ler(banco,
                     QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' "
                                    "AND name LIKE 'certificado_%'"))[0][0]
                     .toInt(),
            3);
        // The comparison is exact in names and in order, so a column added, renamed or moved shows
        // up here.
        QCOMPARE(colunas(banco, QStringLiteral("certificado_emitido")),
            (QStringList { QStringLiteral("id"), QStringLiteral("numero"), QStringLiteral("id_instrumento"),
                QStringLiteral("emitido_em"), QStringLiteral("usuario"), QStringLiteral("unidade"),
                QStringLiteral("arquivo"), QStringLiteral("sha256"), QStringLiteral("tipo_calibracao"),
                QStringLiteral("nominais"), QStringLiteral("comparavel"), QStringLiteral("arquivo_relativo"),
                QStringLiteral("identificacao") }));
    }

    void faixa_existente_nao_e_sobrescrita()
    {
        const QString banco = copia_do_banco_enviado(dir_);
        {
            sqlite::Conexao c(banco);
            // Takes id 800, which the upgrade would use for NTC °F, with another name, type and
            // upper limit. It must go in before the upgrade for the two to collide.
            c.executar(QStringLiteral("INSERT INTO faixa (id, nome, id_tipo, id_unidade, minimo, maximo) "
                                      "VALUES (800, 'Minha faixa', 3, 1, '0.00', '100.00')"));
        }
        verifica_integridade(banco, anotar());
        const auto r = ler(banco, QStringLiteral("SELECT nome, maximo FROM faixa WHERE id = 800"));
        QCOMPARE(r[0][0].toString(), QStringLiteral("Minha faixa"));
        QCOMPARE(r[0][1].toString(), QStringLiteral("100.00"));
        // The laboratory's row 800 plus the 799, 801 and 802 that were added: one taken id must
        // not stop the others.
        QCOMPARE(ler(banco, QStringLiteral("SELECT count(*) FROM faixa WHERE id BETWEEN 799 AND 802"))[0][0]
                     .toInt(),
            4);
    }

    void linha_com_consulta_falhando_e_pulada_e_avisada()
    {
        const QString banco = copia_do_banco_enviado(dir_);
        // Called directly with a column faixa does not have, so its lookup fails inside SQLite.
        // The call must return instead of throwing, and the callback gets SQLite's own message,
        // once and unchanged.
        add_line_if_not_exists(banco, QStringLiteral("faixa"), QStringLiteral("coluna_inexistente"),
            { QStringLiteral("id") }, 1, { 1 }, anotar());
        QCOMPARE(erros_, QStringList { QStringLiteral("no such column: coluna_inexistente") });
    }

    void problema_banco_explica_sem_criar_arquivo()
    {
        QVERIFY(!problema_banco(copia_do_banco_enviado(dir_)).has_value());

        // A plain SQLite open creates a missing file. That would leave an empty database behind
        // and turn this case into the one with missing tables, so the file's absence is checked
        // again after the call.
        const QString ausente = dir_.filePath(QStringLiteral("ausente.db"));
        const auto falta = problema_banco(ausente);
        QVERIFY(falta.has_value());
        QVERIFY(falta->startsWith(QStringLiteral("O banco de dados não foi encontrado")));
        QVERIFY(!QFile::exists(ausente));

        // SQLite reads the header only at the first access, not on opening, so a file that is no
        // database is found out only when something is read from it.
        const QString texto = dir_.filePath(QStringLiteral("texto.db"));
        {
            QFile f(texto);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("isto não é um banco de dados, apenas um texto qualquer com mais de cem bytes para o "
                    "cabeçalho do SQLite não ser confundido com um arquivo vazio.");
        }
        QVERIFY(problema_banco(texto).value().contains(QStringLiteral("não pode ser aberto")));

        // A file of zero bytes is a valid empty database to SQLite. It opens without error, and
        // the comparison of the schema is what rejects it.
        const QString vazio = dir_.filePath(QStringLiteral("vazio.db"));
        {
            QFile f(vazio);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(problema_banco(vazio).value().contains(QStringLiteral("faltam as tabelas")));
    }

    void problema_banco_compara_com_todo_o_esquema_data()
    {
        QTest::addColumn<QString>("alteracao");
        QTest::addColumn<QString>("esperado"); // empty: the database is accepted
        // The expected text is compared with the end of the message, final full stop included, so
        // a further missing table listed after this one would fail the row.
        QTest::newRow("tabela lida só mais tarde") << "DROP TABLE cliente"
                                                   << "faltam as tabelas cliente.";
        QTest::newRow("coluna lida pelo programa") << "ALTER TABLE instrumento DROP COLUMN proxima_calibracao"
                                                   << "faltam as colunas instrumento.proxima_calibracao.";
        // SQLite compares table names without regard to case and takes a direct rename to CLIENTE
        // as a clash with the existing table, hence the step through another name.
        QTest::newRow("nomes em outras maiúsculas")
            << "ALTER TABLE cliente RENAME TO cliente_antigo; ALTER TABLE cliente_antigo RENAME TO CLIENTE"
            << "";
        // A column the program does not know is no reason to refuse the database; only missing
        // ones are.
        QTest::newRow("coluna a mais") << "ALTER TABLE cliente ADD COLUMN observacao TEXT"
                                       << "";
    }

    void problema_banco_compara_com_todo_o_esquema()
    {
        QFETCH(QString, alteracao);
        QFETCH(QString, esperado);
        const QString banco = copia_do_banco_enviado(dir_);
        // One of the alterations holds two statements, so it goes through executar_script. The
        // connection is a temporary and ends with this line, before the check opens the file.
        sqlite::Conexao(banco).executar_script(alteracao);
        const std::optional<QString> problema = problema_banco(banco);
        if (esperado.isEmpty())
            QVERIFY2(!problema, qPrintable(problema.value_or(QString())));
        else
            QVERIFY2(problema && problema->endsWith(esperado), qPrintable(problema.value_or(QString())));
    }

    void banco_de_parametros_enviado_serve()
    {
        // This is the shipped file itself, not a copy, so nothing here may write to it.
        const QString banco
            = qEnvironmentVariable("TERMOVIX_SHIPPED_DIR") + QStringLiteral("/LumicCertificadoDB.db");
        QVERIFY(!problema_banco_parametros(banco));
        // The parameter database is not the main one, nor the other way round.
        QVERIFY(problema_banco(banco).value().contains(QStringLiteral("faltam as tabelas")));
    }

    void pagina_danificada_e_encontrada()
    {
        const QString banco = copia_do_banco_enviado(dir_);
        QVERIFY(!problema_paginas(banco));
        const qlonglong pagina = ler(banco, QStringLiteral("PRAGMA page_size"))[0][0].toLongLong();
        // Page numbers start at 1, so page n begins at byte (n - 1) × page size: with pages of
        // 4096 bytes, page 5 starts at 16384.
        const qlonglong raiz
            = ler(banco, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'faixa'"))[0][0]
                  .toLongLong();
        {
            QFile f(banco);
            // ReadWrite keeps the existing contents; WriteOnly would truncate the file and destroy
            // the whole database instead of one page.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek((raiz - 1) * pagina));
            // Overwrites the root page of faixa from end to end. The schema table is rooted in
            // page 1 and still lists faixa with its columns, so a check that looks only at the
            // schema finds nothing wrong.
            f.write(QByteArray(int(pagina), '\x5a'));
        }
        // The file still opens and passes the table check; only the page check sees it.
        QVERIFY(!problema_banco(banco));
        const std::optional<QString> achados = problema_paginas(banco);
        QVERIFY(achados.has_value());
        // "ok" is SQLite's answer for a sound database, so the text returned must be the actual
        // findings and not that answer passed through.
        QVERIFY2(!achados->isEmpty() && *achados != QStringLiteral("ok"), qPrintable(*achados));
    }
};

QTEST_GUILESS_MAIN(TestVerificaIntegridade)
#include "test_verifica_integridade.moc"
