/*
 * Runs the connector against a real SQLite file and compares what each operation returns with the
 * messages passed to the error callback and with what a later read finds in the table. Before
 * every test the database file is deleted and rebuilt with one empty table and the message list is
 * cleared, so the ids and counts expected below start afresh. Most tests share that list through
 * the connectors they build. Where locking matters, a second raw connection to the same file plays
 * the other program.
 */
#include "store/connector.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace termovix;

using Falhar = std::function<void(Connector&)>;
// QTest data columns travel through QVariant, which must know the type; the macro has to stand at
// global scope, ahead of the addColumn and QFETCH that use it.
Q_DECLARE_METATYPE(Falhar)

namespace {

// A small database of its own: the connector's behaviour does not depend on the schema.
QString criar_banco(const QTemporaryDir& dir)
{
    const QString caminho = dir.filePath(QStringLiteral("t.db"));
    // SQLite takes a zero-length file as an empty database, so the table can be created in it. The
    // temporary QFile closes at the end of the statement and leaves no handle on the file.
    QFile(caminho).open(QIODevice::WriteOnly);
    sqlite::Conexao c(caminho);
    // An INTEGER PRIMARY KEY is the rowid itself: in an empty table the inserted ids run 1, 2, and
    // several tests count on those numbers.
    c.executar(QStringLiteral("CREATE TABLE cliente (id INTEGER PRIMARY KEY, nome TEXT, valor TEXT)"));
    return caminho;
}

} // namespace

class TestConnector : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString banco_;
    // Messages in the order the callback received them. Its length shows that a failure is
    // reported once and that a success adds nothing.
    QStringList erros_;
    Connector conector()
    {
        // The callback captures this, so the connector returned must not outlive the test object.
        return Connector(banco_, [this](const QString& m) { erros_ << m; });
    }

private slots:
    // QTest calls this before each test function and again before each data row, so rows do not
    // see one another's changes.
    void init()
    {
        // Deleting, rather than only truncating, also gets past a read-only file left by a test
        // that stopped early: on Unix removal depends on the folder's permissions, not the file's.
        QFile::remove(dir_.filePath(QStringLiteral("t.db")));
        banco_ = criar_banco(dir_);
        erros_.clear();
    }

    // Another program's write lock outlasting the busy time-out reaches the user in
    // Portuguese; nothing is written.
    void banco_travado_por_outro_programa()
    {
        sqlite::Conexao outro(banco_);
        // IMMEDIATE takes the write lock at once, without having to change a row first; a plain
        // BEGIN would lock nothing yet.
        outro.executar(QStringLiteral("BEGIN IMMEDIATE"));
        auto db = conector();
        QVERIFY(!db.insert(QStringLiteral("INSERT INTO cliente (nome) VALUES (?)"), { QStringLiteral("A") }));
        QVERIFY(!db.transacao([](Transacao& t) {
            t.executar(QStringLiteral("INSERT INTO cliente (nome) VALUES ('B')"));
            return true;
        }));
        // Two equal entries, one from the insert and one from the transaction: each failed
        // operation reports exactly once.
        QCOMPARE(erros_,
            QStringList(
                2, QStringLiteral("O banco de dados está em uso por outro programa. Tente novamente.")));
        outro.executar(QStringLiteral("ROLLBACK"));
        QVERIFY(db.select(QStringLiteral("SELECT * FROM cliente")).isEmpty());
    }

    // An empty list is also what a failed select returns, as the next test shows; only the error
    // callback tells the two cases apart.
    void select_sem_resultado_e_lista_vazia_sem_erro()
    {
        auto db = conector();
        QVERIFY(db.select(QStringLiteral("SELECT * FROM cliente WHERE id = ?"), { 42 }).isEmpty());
        QVERIFY(erros_.isEmpty());
    }

    void select_com_coluna_inexistente_avisa_com_a_mensagem_do_sqlite()
    {
        auto db = conector();
        QVERIFY(db.select(QStringLiteral("SELECT nada FROM cliente")).isEmpty());
        // An SQL mistake comes through in SQLite's own words, unlike the lock and file failures,
        // which are put into Portuguese.
        QCOMPARE(erros_, QStringList { QStringLiteral("no such column: nada") });
    }

    void insert_guarda_o_id_e_falha_nao_o_altera()
    {
        auto db = conector();
        QVERIFY(db.insert(QStringLiteral("INSERT INTO cliente (nome) VALUES (?)"), { QStringLiteral("A") }));
        QVERIFY(db.insert(QStringLiteral("INSERT INTO cliente (nome) VALUES (?)"), { QStringLiteral("B") }));
        QCOMPARE(db.codigo_inserido, 2);
        // The table does not exist, so the insert fails; the id must stay at 2, that of the last
        // insert that worked.
        QVERIFY(!db.insert(QStringLiteral("INSERT INTO nada (nome) VALUES (?)"), { QStringLiteral("C") }));
        QCOMPARE(db.codigo_inserido, 2);
        QCOMPARE(erros_.size(), 1);
    }

    void textos_especiais_voltam_intactos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("aspas") << QStringLiteral("O'Brien \"Ltda\"");
        QTest::newRow("porcento") << QStringLiteral("100% _a_ %");
        QTest::newRow("sinais") << QStringLiteral("<b>negrito</b>");
        // Pasted into the statement, this text would end the literal and drop the table; as a
        // bound parameter it is just a name to store.
        QTest::newRow("injecao") << QStringLiteral("x'); DROP TABLE cliente; --");
        // Characters outside ASCII show that the text encoding survives both the write and the
        // read.
        QTest::newRow("acentos") << QStringLiteral("Calibração °C µ");
    }
    void textos_especiais_voltam_intactos()
    {
        QFETCH(QString, texto);
        auto db = conector();
        QVERIFY(db.insert(QStringLiteral("INSERT INTO cliente (nome) VALUES (?)"), { texto }));
        const Linhas r
            = db.select(QStringLiteral("SELECT nome FROM cliente WHERE id = ?"), { db.codigo_inserido });
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0][0].toString(), texto);
    }

    void update_e_delete_informam_o_resultado()
    {
        auto db = conector();
        QVERIFY(db.insert(QStringLiteral("INSERT INTO cliente (nome) VALUES ('A')")));
        QVERIFY(db.update(
            QStringLiteral("UPDATE cliente SET nome = ? WHERE id = ?"), { QStringLiteral("Z"), 1 }));
        QCOMPARE(db.select(QStringLiteral("SELECT nome FROM cliente"))[0][0].toString(), QStringLiteral("Z"));
        QVERIFY(db.delete_(QStringLiteral("DELETE FROM cliente WHERE id = ?"), { 1 }));
        QVERIFY(db.select(QStringLiteral("SELECT * FROM cliente")).isEmpty());
        QVERIFY(!db.update(QStringLiteral("UPDATE nada SET x = 1")));
        // The total for the whole test: the four successful changes and reads added no message,
        // the failed update added one.
        QCOMPARE(erros_.size(), 1);
    }

    void transacao_que_falha_nao_deixa_nada_pela_metade()
    {
        auto db = conector();
        // The body would end with true, yet the result is false: a statement that fails inside it
        // decides the outcome, and the first insert is undone with it.
        const bool ok = db.transacao([](Transacao& t) {
            t.executar(QStringLiteral("INSERT INTO cliente (nome) VALUES ('A')"));
            t.executar(QStringLiteral("INSERT INTO nada (nome) VALUES ('B')"));
            return true;
        });
        QVERIFY(!ok);
        QCOMPARE(erros_.size(), 1);
        QVERIFY(db.select(QStringLiteral("SELECT * FROM cliente")).isEmpty());

        QVERIFY(!db.transacao([](Transacao& t) {
            t.executar(QStringLiteral("INSERT INTO cliente (nome) VALUES ('A')"));
            return false; // the body's own refusal also rolls back, silently
        }));
        // Still the one message from the failed transaction above, since returning false is a
        // decision of the body and not an error.
        QCOMPARE(erros_.size(), 1);
        QVERIFY(db.select(QStringLiteral("SELECT * FROM cliente")).isEmpty());

        QVERIFY(db.transacao([](Transacao& t) {
            t.executar(QStringLiteral("INSERT INTO cliente (nome) VALUES ('A')"));
            t.executar(QStringLiteral("INSERT INTO cliente (nome) VALUES ('B')"));
            // This also checks the rollbacks above. With the table empty again the new ids are 1
            // and 2; a row left behind would make the second one 3, and the body would refuse its
            // own transaction.
            return t.ultimo_id() == 2;
        }));
        QCOMPARE(db.select(QStringLiteral("SELECT count(*) FROM cliente"))[0][0].toInt(), 2);
    }

    // Every kind of statement keeps its failure for the caller, whatever the error
    // callback did with it, and a copy of the connector sees the same failure.
    void falha_fica_guardada_data()
    {
        // Each row carries the operation that fails and the exact message it must leave, so a
        // single test body covers all the kinds of statement.
        QTest::addColumn<Falhar>("falhar");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("select") << Falhar([](Connector& db) {
            db.select(QStringLiteral("SELECT nada FROM cliente"));
        }) << QStringLiteral("no such column: nada");
        QTest::newRow("select_cada") << Falhar([](Connector& db) {
            // The row callback may be empty: the missing table makes the statement fail before
            // there is a row to hand over.
            db.select_cada(QStringLiteral("SELECT * FROM nada"), {}, [](const sqlite::Celulas&) {});
        }) << QStringLiteral("no such table: nada");
        QTest::newRow("insert") << Falhar([](Connector& db) {
            db.insert(QStringLiteral("INSERT INTO nada (nome) VALUES (1)"));
        }) << QStringLiteral("no such table: nada");
        QTest::newRow("update") << Falhar([](Connector& db) {
            db.update(QStringLiteral("UPDATE cliente SET nada = 1"));
        }) << QStringLiteral("no such column: nada");
        QTest::newRow("delete") << Falhar([](Connector& db) {
            db.delete_(QStringLiteral("DELETE FROM nada"));
        }) << QStringLiteral("no such table: nada");
        QTest::newRow("transacao") << Falhar([](Connector& db) {
            db.transacao([](Transacao& t) {
                // This insert is valid, so the failure comes halfway through the transaction and
                // not on its first statement.
                t.executar(QStringLiteral("INSERT INTO cliente (nome) VALUES ('A')"));
                t.executar(QStringLiteral("INSERT INTO nada (nome) VALUES ('B')"));
                return true;
            });
        }) << QStringLiteral("no such table: nada");
    }

    void falha_fica_guardada()
    {
        QFETCH(Falhar, falhar);
        QFETCH(QString, mensagem);
        // With no error callback at all, the stored failure is the only trace of what went wrong.
        Connector db(banco_, {});
        QVERIFY(db.insert(QStringLiteral("INSERT INTO cliente (nome) VALUES ('Z')")));
        QVERIFY(!db.falhou());
        QVERIFY(db.falha().isEmpty());
        // The copy is made before the failure, so the original can only learn of it through state
        // the two share, not through a value copied along.
        Connector copia = db;
        falhar(copia);
        QVERIFY(db.falhou());
        QCOMPARE(db.falha(), mensagem);
        // A later success does not hide the failure from whoever checks at the end.
        QVERIFY(db.update(QStringLiteral("UPDATE cliente SET nome = 'Y'")));
        QVERIFY(db.falhou());
    }

    // A file that fails under the program (replaced, made read-only) reaches the user in
    // Portuguese, for a read as for a save, and the same words stay for the caller.
    void arquivo_que_falha_e_dito_em_portugues_data()
    {
        QTest::addColumn<QString>("estrago");
        QTest::addColumn<QString>("mensagem");
        // The expected text is a Portuguese sentence followed by SQLite's own message in
        // parentheses.
        QTest::newRow("não é um banco") << QStringLiteral(
            "lixo") << QStringLiteral("O arquivo não é um banco de dados (file is not a database)");
        QTest::newRow("somente leitura")
            << QStringLiteral("leitura")
            << QStringLiteral("O banco de dados não pode ser gravado (attempt to write a readonly database)");
    }

    void arquivo_que_falha_e_dito_em_portugues()
    {
        QFETCH(QString, estrago);
        QFETCH(QString, mensagem);
        if (estrago == QStringLiteral("lixo")) {
            QFile f(banco_);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The file must have content: emptied to zero bytes it would pass for a new database
            // and give another error.
            f.write(QByteArray(8192, 'x'));
        } else {
            QVERIFY(QFile::setPermissions(banco_, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            // Some users, such as root, are not bound by permission bits; for them the write would
            // succeed and the test would prove nothing.
            if (QFileInfo(banco_).isWritable())
                QSKIP("this user writes a read-only file anyway");
        }
        auto db = conector();
        QVERIFY(!db.insert(QStringLiteral("INSERT INTO cliente (nome) VALUES ('A')")));
        QVERIFY(!db.transacao([](Transacao& t) {
            t.executar(QStringLiteral("INSERT INTO cliente (nome) VALUES ('B')"));
            return true;
        }));
        // The insert and the transaction must report the same words, hence the message twice.
        QCOMPARE(erros_, QStringList({ mensagem, mensagem }));
        QCOMPARE(db.falha(), mensagem);
        // Write permission is given back so that the file can be deleted on systems that refuse to
        // remove a read-only one.
        QFile::setPermissions(banco_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A kept connection serves every operation of the connector and of its copies (a
    // temporary table lives on one connection only), holds no lock between them, and
    // stays usable after a failed or refused transaction; the busy time-out set later
    // still applies to it.
    void conexao_mantida_serve_cada_operacao()
    {
        auto db = conector();
        db.manter_conexao();
        QVERIFY(db.update(QStringLiteral("CREATE TEMP TABLE rascunho (x INTEGER)")));
        Connector copia = db;
        QVERIFY(copia.insert(QStringLiteral("INSERT INTO rascunho (x) VALUES (?)"), { 7 }));
        // Unlike the connection, the inserted id belongs to each copy: the insert made through
        // copia leaves the original at 0.
        QCOMPARE(db.codigo_inserido, 0);
        QCOMPARE(copia.codigo_inserido, 1);
        QVERIFY(!db.transacao([](Transacao& t) {
            t.executar(QStringLiteral("INSERT INTO rascunho (x) VALUES (8)"));
            t.executar(QStringLiteral("INSERT INTO nada (x) VALUES (9)"));
            return true;
        }));
        QCOMPARE(erros_, QStringList { QStringLiteral("no such table: nada") });
        QVERIFY(db.transacao([](Transacao& t) {
            t.executar(QStringLiteral("INSERT INTO rascunho (x) VALUES (10)"));
            return true;
        }));
        QList<qlonglong> vistos;
        QVERIFY(db.select_cada(QStringLiteral("SELECT x FROM rascunho ORDER BY x"), {},
            [&vistos](const sqlite::Celulas& l) { vistos << l.inteiro(0); }));
        // The value 8 went away with the failed transaction, while 7 from before it and 10 from
        // after it remain, so the temporary table itself outlived the rollback.
        QCOMPARE(vistos, (QList<qlonglong> { 7, 10 }));

        // Between operations another program may write; while it holds the lock the
        // kept connection waits only as long as it is now told to.
        sqlite::Conexao outro(banco_);
        outro.executar(QStringLiteral("INSERT INTO cliente (nome) VALUES ('de fora')"));
        QCOMPARE(db.select(QStringLiteral("SELECT nome FROM cliente")),
            (Linhas { { QStringLiteral("de fora") } }));
        outro.executar(QStringLiteral("BEGIN IMMEDIATE"));
        // Set after manter_conexao(), so the new value must reach a connection that is already
        // open.
        db.espera_ocupado_ms = 50;
        QElapsedTimer relogio;
        relogio.start();
        // Even an empty body fails here, so the transaction must ask for the write lock when it
        // starts and not at its first change.
        QVERIFY(!db.transacao([](Transacao&) { return true; }));
        // Waiting the default time would break this limit; the 50 ms set above leaves a wide
        // margin for a slow machine.
        QVERIFY(relogio.elapsed() < sqlite::Conexao::espera_padrao_ms);
        outro.executar(QStringLiteral("ROLLBACK"));
        QVERIFY(db.transacao([](Transacao&) { return true; }));
    }

    void banco_ausente_e_erro_e_nao_cria_arquivo()
    {
        const QString ausente = dir_.filePath(QStringLiteral("ausente.db"));
        Connector db(ausente, [this](const QString& m) { erros_ << m; });
        // The statement needs no table, so the error can only come from opening the file.
        QVERIFY(db.select(QStringLiteral("SELECT 1")).isEmpty());
        QCOMPARE(erros_.size(), 1);
        // SQLite's usual way of opening creates a missing file, which would turn a wrong path into
        // an empty database.
        QVERIFY(!QFile::exists(ausente));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestConnector)
#include "test_connector.moc"
