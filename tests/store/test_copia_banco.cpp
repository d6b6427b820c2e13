/*
 * Drives CopiaBanco both ways, from the database in use to a backup and from a backup over the
 * database, then checks the final state, the kind of failure, the message and the files left on
 * disk. Every copy is waited for with aguardar() before its result is read. Data is compared row
 * by row or, where a refused restore must not touch the target, byte by byte. A marker in
 * pasta_backup tells one version of the data from another, and a second connection or a separate
 * process supplies the competing writes.
 */
#include "ambiente_de_teste.h"
#include "backup_de_teste.h"
#include "store/copia_banco.h"
#include "store/sqlite_conexao.h"
#include "store/verifica_integridade.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace termovix;
using namespace termovix::teste;

namespace {

// Every row of every table, in a stable order: what "the same data" means.
QStringList conteudo(const QString& banco)
{
    // Read-only, so that comparing a file cannot change it. Such a connection cannot roll back a
    // hot journal either, so one must be dealt with before this is called.
    sqlite::Conexao c(banco, sqlite::Modo::SomenteLeitura);
    QStringList linhas;
    // sqlite_sequence is SQLite's own table of AUTOINCREMENT counters and not data of the program.
    const sqlite::Linhas tabelas = c.executar(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' ORDER BY name"));
    for (const sqlite::Linha& t : tabelas) {
        const QString tabela = t.value(0).toString();
        // Table names come from the file's own catalogue, quoted as identifiers.
        const sqlite::Linhas rs = c.executar(
            QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QString(tabela).replace('"', "\"\"")));
        for (const sqlite::Linha& r : rs) {
            QStringList campos;
            // A row of table t holding 1 and NULL becomes t|1|<null>; the mark keeps NULL apart
            // from an empty text, which toString() alone would not.
            for (const QVariant& v : r)
                campos << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            linhas << tabela + QLatin1Char('|') + campos.join(QLatin1Char('|'));
        }
    }
    return linhas;
}

// Opens the file for writing, unlike conteudo(), because SQLite must write to it to undo a
// transaction left in a hot journal.
bool arquivo_integro_segundo_o_sqlite(const QString& banco)
{
    sqlite::Conexao c(banco);
    return c.executar(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString()
        == QLatin1String("ok");
}

// A backup "b.qbckp" of the database taken with pasta_backup set to marca, which
// tells the restored data from the current; empty when the copy failed.
QString backup_marcado(teste::AmbienteDeTeste& t, const QString& marca)
{
    const QString banco = t.ambiente().instalacao.nome_banco();
    // The marker stays in the database too; callers write another value afterwards, so that a
    // restore has something visible to change back.
    gravar_pasta_backup(banco, marca);
    const QString backup = t.pasta() + QStringLiteral("b.qbckp");
    CopiaBanco copia(CopiaBanco::Sentido::salvar, banco, backup);
    copia.aguardar();
    return copia.estado() == EstadoCopia::concluida ? backup : QString();
}

} // namespace

class TestCopiaBanco : public QObject {
    Q_OBJECT

private slots:
    void backup_com_conexao_aberta_e_copia_identica_e_consistente()
    {
        teste::AmbienteDeTeste t;
        const QString banco = t.ambiente().instalacao.nome_banco();
        gravar_pasta_backup(banco, QStringLiteral("antes"));
        // Taken before the other connection changes anything, so it holds the last committed data.
        const QStringList esperado = conteudo(banco);

        // Another window in the middle of a save: its uncommitted change must not
        // reach the backup, and the backup must not wait for it.
        sqlite::Conexao outra(banco);
        outra.executar(QStringLiteral("BEGIN"));
        // The plain BEGIN locks nothing; it is this update that takes the write lock. Other
        // connections can still read the committed rows.
        outra.executar(QStringLiteral("UPDATE preferencias_certificado SET pasta_backup = 'durante'"));

        const QString destino = t.pasta() + QStringLiteral("copia.qbckp");
        CopiaBanco copia(CopiaBanco::Sentido::salvar, banco, destino);
        copia.aguardar();
        // Rolled back only after the copy has ended, so the foreign transaction stays open during
        // the whole backup.
        outra.executar(QStringLiteral("ROLLBACK"));

        QCOMPARE(copia.estado(), EstadoCopia::concluida);
        QCOMPARE(copia.percentual(), 100);
        QVERIFY(!problema_banco(destino));
        QCOMPARE(conteudo(destino), esperado);
        QCOMPARE(pasta_backup_gravada(destino), QStringLiteral("antes"));
        // The temporary file beside the destination must be gone once the copy has succeeded.
        QVERIFY(!QFile::exists(arquivo_temporario(destino)));
    }

    void backup_substitui_arquivo_existente()
    {
        teste::AmbienteDeTeste t;
        const QString banco = t.ambiente().instalacao.nome_banco();
        const QString destino = t.pasta() + QStringLiteral("copia.qbckp");
        QFile f(destino);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Not a database, so reading the destination would fail if the old content were still
        // there.
        f.write("velho");
        // Closing flushes the text to disk and frees the file, which on Windows could not be
        // replaced while it is open.
        f.close();

        CopiaBanco copia(CopiaBanco::Sentido::salvar, banco, destino);
        copia.aguardar();
        QCOMPARE(copia.estado(), EstadoCopia::concluida);
        QCOMPARE(conteudo(destino), conteudo(banco));
    }

    void backup_em_pasta_inexistente_falha_sem_deixar_arquivo()
    {
        teste::AmbienteDeTeste t;
        // The folder is never created, so the backup has nowhere to write and must fail as a write
        // error, not as a file in use.
        const QString destino = t.pasta() + QStringLiteral("nao_existe/copia.qbckp");
        CopiaBanco copia(CopiaBanco::Sentido::salvar, t.ambiente().instalacao.nome_banco(), destino);
        copia.aguardar();
        QCOMPARE(copia.estado(), EstadoCopia::falhou);
        QCOMPARE(copia.falha(), FalhaCopia::gravacao);
        // Only the start of the message is compared; what follows it is left open.
        QVERIFY(copia.mensagem().startsWith(QStringLiteral("Não foi possível gravar a cópia")));
        QVERIFY(!QFile::exists(destino));
    }

    void restauracao_substitui_o_banco_pelo_backup()
    {
        teste::AmbienteDeTeste t;
        const QString banco = t.ambiente().instalacao.nome_banco();
        const QString backup = backup_marcado(t, QStringLiteral("do backup"));
        QVERIFY(!backup.isEmpty());
        const QStringList do_backup = conteudo(backup);
        // Without this change the database would already equal the backup, and a restore that did
        // nothing would pass.
        gravar_pasta_backup(banco, QStringLiteral("depois"));

        CopiaBanco restauracao(CopiaBanco::Sentido::restaurar, backup, banco);
        restauracao.aguardar();
        QCOMPARE(restauracao.estado(), EstadoCopia::concluida);
        QCOMPARE(restauracao.percentual(), 100);
        QFile lido(backup);
        QVERIFY(lido.open(QIODevice::ReadOnly));
        // The hash is worked out here independently, over the whole backup file and in lowercase
        // hexadecimal, and must match what the restore reports for its source.
        QCOMPARE(restauracao.sha256_origem(),
            QString::fromLatin1(
                QCryptographicHash::hash(lido.readAll(), QCryptographicHash::Sha256).toHex()));
        QCOMPARE(pasta_backup_gravada(banco), QStringLiteral("do backup"));
        QCOMPARE(conteudo(banco), do_backup);
        QVERIFY(!QFile::exists(arquivo_temporario(banco)));
        // A restore copies the backup and does not move it, so it can be used again.
        QVERIFY(QFile::exists(backup));
    }

    void restauracao_de_arquivo_estranho_e_recusada_data()
    {
        QTest::addColumn<QByteArray>("tipo");
        QTest::newRow("texto") << QByteArray("texto");
        // No branch below writes anything for this row, so the file has zero bytes. SQLite accepts
        // that as an empty database, so opening it without error is not enough to approve it.
        QTest::newRow("vazio") << QByteArray("vazio");
        // A sound SQLite file without the program's tables: it must be refused for what it
        // contains, not for its format.
        QTest::newRow("outro banco sqlite") << QByteArray("sqlite");
        QTest::newRow("banco truncado") << QByteArray("truncado");
    }

    void restauracao_de_arquivo_estranho_e_recusada()
    {
        QFETCH(QByteArray, tipo);
        teste::AmbienteDeTeste t;
        const QString banco = t.ambiente().instalacao.nome_banco();
        const QString backup = t.pasta() + QStringLiteral("estranho.qbckp");
        if (tipo == "sqlite") {
            QFile(backup).open(QIODevice::WriteOnly);
            sqlite::Conexao c(backup);
            c.executar(QStringLiteral("CREATE TABLE outra (id INTEGER PRIMARY KEY)"));
        } else {
            // Declared inside this block so that the file is closed, and its content flushed,
            // before the restore reads it.
            QFile f(backup);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (tipo == "texto")
                f.write(QByteArray("isto não é um banco de dados\n").repeated(200));
            else if (tipo == "truncado")
                f.write(bytes(banco).left(4096 + 100));
        }
        // Raw bytes are stricter than rows: a refused restore may not rewrite the database even
        // with equal data.
        const QByteArray antes = bytes(banco);

        CopiaBanco restauracao(CopiaBanco::Sentido::restaurar, backup, banco);
        restauracao.aguardar();
        QCOMPARE(restauracao.estado(), EstadoCopia::falhou);
        QCOMPARE(restauracao.falha(), FalhaCopia::banco_invalido);
        QCOMPARE(restauracao.mensagem(),
            QStringLiteral("O arquivo escolhido não é um banco de dados válido do Termovix CMS."));
        QCOMPARE(bytes(banco), antes);
        QVERIFY(!QFile::exists(arquivo_temporario(banco)));
    }

    void banco_que_nao_pode_ser_substituido_fica_como_estava()
    {
        // A target that cannot be renamed over stands for the file Windows keeps
        // locked while another program has it open.
        teste::AmbienteDeTeste t;
        const QString banco = t.ambiente().instalacao.nome_banco();
        const QString backup = t.pasta() + QStringLiteral("b.qbckp");
        {
            // The block destroys the copy object before its output becomes the source of the
            // restore.
            CopiaBanco copia(CopiaBanco::Sentido::salvar, banco, backup);
            copia.aguardar();
        }
        const QString alvo = t.pasta() + QStringLiteral("ocupado");
        // The target is a folder with something in it, which no file can be renamed over.
        QVERIFY(QDir().mkpath(alvo + QStringLiteral("/dentro")));

        CopiaBanco restauracao(CopiaBanco::Sentido::restaurar, backup, alvo);
        restauracao.aguardar();
        QCOMPARE(restauracao.estado(), EstadoCopia::falhou);
        QCOMPARE(restauracao.falha(), FalhaCopia::em_uso);
        QCOMPARE(restauracao.mensagem(),
            QStringLiteral("Verifique se o arquivo não está sendo utilizado no momento"));
        // The inner folder must survive: the target may not be cleared away before the replacement
        // has worked.
        QVERIFY(QFileInfo(alvo + QStringLiteral("/dentro")).isDir());
        QVERIFY(!QFile::exists(arquivo_temporario(alvo)));
    }

    void restauracao_com_outro_programa_gravando_espera_a_vez()
    {
        teste::AmbienteDeTeste t;
        const QString banco = t.ambiente().instalacao.nome_banco();
        const QString backup = backup_marcado(t, QStringLiteral("do backup"));
        QVERIFY(!backup.isEmpty());
        const QStringList do_backup = conteudo(backup);
        gravar_pasta_backup(banco, QStringLiteral("atual"));
        const QStringList atual = conteudo(banco);

        QProcess escritor;
        escritor.start(QStringLiteral(ESCRITOR_PENDURADO), { banco });
        // The writer says "pronto" only after its 2000 inserts, so from here on its transaction is
        // known to be open.
        QVERIFY(escritor.waitForReadyRead(30000));
        QCOMPARE(escritor.readLine().trimmed(), QByteArray("pronto"));
        // The journal beside the database shows that the writer has a change under way that is not
        // committed.
        QVERIFY(QFile::exists(banco + QStringLiteral("-journal")));

        {
            // This first attempt is destroyed at the end of the block, before the writer is
            // stopped and the restore tried again.
            CopiaBanco restauracao(CopiaBanco::Sentido::restaurar, backup, banco);
            restauracao.aguardar();
            QCOMPARE(restauracao.estado(), EstadoCopia::falhou);
            QCOMPARE(restauracao.falha(), FalhaCopia::em_uso);
            QCOMPARE(restauracao.mensagem(),
                QStringLiteral("Verifique se o arquivo não está sendo utilizado no momento"));
            QVERIFY(!QFile::exists(arquivo_temporario(banco)));
        }

        // The writer dies with its journal hot: its half-written pages go back out,
        // and the database is the one it was before.
        escritor.kill();
        // The system frees the writer's locks only when the process has ended.
        QVERIFY(escritor.waitForFinished(30000));
        // Must come before conteudo(): this writable connection performs the pending rollback,
        // which the read-only one could not.
        QVERIFY(arquivo_integro_segundo_o_sqlite(banco));
        QCOMPARE(conteudo(banco), atual);

        // "Tentar novamente" now finds the file free and gives a sound restored database.
        CopiaBanco restauracao(CopiaBanco::Sentido::restaurar, backup, banco);
        restauracao.aguardar();
        QCOMPARE(restauracao.estado(), EstadoCopia::concluida);
        QVERIFY(arquivo_integro_segundo_o_sqlite(banco));
        QCOMPARE(conteudo(banco), do_backup);
        QVERIFY(!problema_banco(banco));
    }

    void copias_interrompidas_sao_removidas_e_o_resto_fica()
    {
        QTemporaryDir dir;
        const QString pasta = dir.path() + QLatin1Char('/');
        // Both the unfinished copy and the journal SQLite may leave beside it have to go, for a
        // database as for a backup.
        const QStringList restos { QStringLiteral("CalibracaoDB.db.copiando"),
            QStringLiteral("CalibracaoDB.db.copiando-journal"), QStringLiteral("segunda.qbckp.copiando") };
        // Near misses that must stay: another database's journal, which may be needed to recover
        // it, and a name with the word "copiando" that does not end in it.
        const QStringList ficam { QStringLiteral("CalibracaoDB.db"), QStringLiteral("segunda.qbckp"),
            QStringLiteral("outro.db-journal"), QStringLiteral("copiando.txt") };
        for (const QString& nome : restos + ficam) {
            QFile f(pasta + nome);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        remover_copias_interrompidas(pasta);
        QStringList esperado = ficam;
        esperado.sort();
        // The folder is listed in name order, so the expected names are sorted as well before the
        // two are compared.
        QCOMPARE(QDir(pasta).entryList(QDir::Files, QDir::Name), esperado);
    }
};

QTEST_GUILESS_MAIN(TestCopiaBanco)
#include "test_copia_banco.moc"
