// The audit trail below the window: what each change leaves, that a change and its
// row are one, what a connection without the program's functions may do, the seal
// chain against edits made with the sqlite3 tool, hostile text, filters and export.
#include "audit/trilha_consultas.h"
#include "audit/trilha_verificacao.h"
#include "banco_auditado.h"
#include "store/trilha_esquema.h"
#include "store/trilha_funcoes_sha256.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <sodium.h>
#include <sqlite3.h>

using namespace termovix;
using namespace termovix::teste;

// Lets a filter travel as a column of a data table and come back through QFETCH. The macro has to
// stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(termovix::trilha::FiltroTrilha)

namespace {

// A connection as the sqlite3 tool opens it: no function of the program.
struct ConexaoExterna {
    // Functions registered with SQLite belong to one connection, so a trigger that calls one of
    // the program's functions fails on this one.
    explicit ConexaoExterna(const QString& banco)
    {
        // Without SQLITE_OPEN_CREATE, a wrong path does not leave a new empty database behind.
        sqlite3_open_v2(banco.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~ConexaoExterna() { sqlite3_close(db); }
    // SQLite's message, empty when the statements ran.
    QString executar(const QString& sql)
    {
        // sqlite3_exec runs statements separated by semicolons and stops at the first failure. The
        // message is SQLite's allocation, copied before it is freed; the "erro" fallback keeps a
        // failure without a message from looking like success.
        char* erro = nullptr;
        const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &erro);
        const QString msg = rc == SQLITE_OK ? QString() : QString::fromUtf8(erro ? erro : "erro");
        sqlite3_free(erro);
        return msg;
    }
    sqlite3* db = nullptr;
};

class Trilha : public BancoAuditado {
public:
    // On an empty trail max(id) is NULL, which converts to 0. Tests compare this number before and
    // after a change to count the rows it left.
    qint64 ultimo_id()
    {
        return banco()
            .select(QStringLiteral("SELECT max(id) FROM trilha_auditoria"))
            .value(0)
            .value(0)
            .toLongLong();
    }
    // A page of one row, without filter or marker, is the newest row; value(0) gives a default row
    // if the page is empty.
    trilha::LinhaTrilha ultima()
    {
        Connector b = banco();
        return trilha::pagina(b, {}, std::nullopt, 1).value(0);
    }
};

// Builds a filter inside an expression, so that a data row sets just the fields it is about and
// leaves the others unset.
template <typename Preparo> trilha::FiltroTrilha filtro_com(Preparo preparar)
{
    trilha::FiltroTrilha f;
    preparar(f);
    return f;
}

} // namespace

// Qt Test runs the private slots, and one ending in _data supplies the cases of the slot named
// without that ending. The tests that touch a database build their own Trilha, so none relies on
// rows left by another.
class TestTrilha : public QObject {
    Q_OBJECT

private slots:
    // The fixture's constructor has already run the upgrade, so the single row is the one that
    // opens the trail, with no user.
    void upgrade_opens_the_trail_once()
    {
        Trilha t;
        Connector banco = t.banco();
        const auto linhas = trilha::pagina(banco, {}, std::nullopt, 10);
        QCOMPARE(linhas.size(), 1);
        QCOMPARE(linhas[0].acao, trilha::inicio_trilha);
        QCOMPARE(linhas[0].usuario, QString());
        {
            // Installing a second time must add no opening row: the last id is still 1 afterwards.
            // The inner scope closes this connection before the trail is read again.
            sqlite::Conexao c(t.banco_caminho());
            trilha::instalar(c);
        }
        QCOMPARE(t.ultimo_id(), qint64(1));
        QVERIFY(trilha::verificar(t.banco_caminho()).integra());
    }

    void each_change_leaves_its_row_data()
    {
        // The preparo statements run before the id is noted; mudanca is the one change measured.
        // registro is the owning table and its id, joined by a space.
        QTest::addColumn<QStringList>("preparo");
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("depois");

        const QString inst
            = QStringLiteral("INSERT INTO instrumento (id, identificacao, fabricante, id_tipo) "
                             "VALUES (7, 'TT-1', 'Quelmar', 2)");
        QTest::newRow("inclusão: os valores gravados, sem os nulos")
            << QStringList() << inst << "instrumento"
            << "Inclusão"
            << "7"
            << "instrumento 7"
            << ""
            << R"({"id":7,"identificacao":"TT-1","fabricante":"Quelmar","id_tipo":2})";
        // Writes three columns but changes one: fabricante gets the same text, and the text '2'
        // becomes the number 2 by the column's affinity. A comparison made before that conversion
        // would list id_tipo as changed.
        QTest::newRow("alteração: só as colunas mudadas, afinidade respeitada")
            << QStringList { inst }
            << "UPDATE instrumento SET identificacao = 'TT-2', fabricante = 'Quelmar', id_tipo = '2' WHERE "
               "id = 7"
            << "instrumento"
            << "Alteração"
            << "7"
            << "instrumento 7"
            << R"({"identificacao":"TT-1"})"
            << R"({"identificacao":"TT-2"})";
        // The key is the point's own, 40, while the record is the instrument it belongs to, so the
        // history of instrument 7 includes its points.
        QTest::newRow("exclusão de um ponto: pertence ao instrumento")
            << QStringList { QStringLiteral(
                   "INSERT INTO ponto (id, valor, id_instrumento) VALUES (40, '100.0', 7)") }
            << "DELETE FROM ponto WHERE id = 40"
            << "ponto"
            << "Exclusão"
            << "40"
            << "instrumento 7"
            << R"({"id":40,"valor":"100.0","id_instrumento":7})"
            << "";
        // The two key columns are joined with a slash, and the record is the standard, found
        // through id_pad alone.
        QTest::newRow("rastreabilidade: chave composta, registro do padrão")
            << QStringList { QStringLiteral(
                   "INSERT INTO rastreabilidade (id_pad, nome_esp, num_cert) VALUES (3, 'KESTRO', 'A-1')") }
            << "UPDATE rastreabilidade SET num_cert = 'A-2' WHERE id_pad = 3"
            << "rastreabilidade"
            << "Alteração"
            << "3/KESTRO"
            << "padrao_instrumentos 3"
            << R"({"num_cert":"A-1"})"
            << R"({"num_cert":"A-2"})";
        // Both sides hold the same fixed phrase: the trail shows that the password changed but
        // contains neither hash.
        QTest::newRow("senha: nunca o valor")
            << QStringList { QStringLiteral(
                   "INSERT INTO usuario (id, nome, senha) VALUES (9, 'ana', '$argon2id$v=19$segredo')") }
            << "UPDATE usuario SET senha = '$argon2id$v=19$outro' WHERE id = 9"
            << "usuario"
            << "Alteração"
            << "9"
            << "usuario 9"
            << R"({"senha":"senha alterada"})"
            << R"({"senha":"senha alterada"})";
        // ifnull makes a NULL counter become 1; NULL + 1 would stay NULL and change nothing. The
        // expected values are left empty because the test checks this table by column name alone.
        QTest::newRow("contador de certificados")
            << QStringList() << "UPDATE preferencias_certificado SET contador = ifnull(contador, 0) + 1"
            << "preferencias_certificado"
            << "Alteração"
            << "1"
            << "preferencias_certificado 1"
            << ""
            << "";
    }

    void each_change_leaves_its_row()
    {
        QFETCH(QStringList, preparo);
        QFETCH(QString, mudanca);
        QFETCH(QString, tabela);
        QFETCH(QString, acao);
        QFETCH(QString, chave);
        QFETCH(QString, registro);
        QFETCH(QString, antes);
        QFETCH(QString, depois);
        Trilha t;
        for (const QString& sql : preparo)
            t.executar(sql);
        // Taken after the preparation, so a difference of exactly 1 means that the change left one
        // row, neither none nor two.
        const qint64 antes_id = t.ultimo_id();
        t.executar(mudanca);
        QCOMPARE(t.ultimo_id(), antes_id + 1);
        const trilha::LinhaTrilha l = t.ultima();
        QCOMPARE(l.tabela, tabela);
        QCOMPARE(l.acao, acao);
        QCOMPARE(l.chave, chave);
        QCOMPARE(l.registro_tabela + QLatin1Char(' ') + l.registro_id, registro);
        // The counter's row is judged by the mention of contador, not by its full text.
        if (tabela == QLatin1String("preferencias_certificado")) {
            QVERIFY(l.antes.contains(QLatin1String("contador")));
        } else {
            QCOMPARE(l.antes, antes);
            QCOMPARE(l.depois, depois);
        }
        // Checked in every case, not just the password one: no hash may appear on either side of a
        // row.
        QVERIFY(!l.antes.contains(QLatin1String("argon2")) && !l.depois.contains(QLatin1String("argon2")));
        QVERIFY(trilha::verificar(t.banco_caminho()).integra());
    }

    // The UPDATE does match row 5, but the name written equals the stored one, so the last id must
    // not move.
    void an_update_that_changes_nothing_leaves_no_row()
    {
        Trilha t;
        t.executar(QStringLiteral("INSERT INTO cliente (id, nome) VALUES (5, 'Acme')"));
        const qint64 antes = t.ultimo_id();
        t.executar(QStringLiteral("UPDATE cliente SET nome = 'Acme' WHERE id = 5"));
        QCOMPARE(t.ultimo_id(), antes);
    }

    void session_user_and_workstation_are_recorded()
    {
        Trilha t;
        trilha::definir_estacao(QStringLiteral("BANCADA-2"));
        trilha::definir_usuario(QStringLiteral("ana"));
        t.executar(QStringLiteral("INSERT INTO cliente (nome) VALUES ('Acme')"));
        trilha::LinhaTrilha l = t.ultima();
        QCOMPARE(l.usuario, QStringLiteral("ana"));
        QCOMPARE(l.estacao, QStringLiteral("BANCADA-2"));
        // The fixture's clock stands at 10:00 with an offset of -3 hours. The moment is stored in
        // UTC, 13:00, and the offset in minutes, -180; momento_local puts the two together again.
        QCOMPARE(l.momento, QStringLiteral("2025-03-14T13:00:00.000Z"));
        QCOMPARE(l.fuso, -180);
        QCOMPARE(trilha::momento_local(l), QStringLiteral("14/03/2025 10:00:00 (UTC-03:00)"));
    }

    // Covers two ways a change comes undone: a transaction whose function returns false, and a
    // single insert that the database refuses.
    void a_rolled_back_change_leaves_no_row()
    {
        Trilha t;
        const qint64 antes = t.ultimo_id();
        int falhas = 0;
        Connector banco(t.banco_caminho(), [&](const QString&) { ++falhas; });
        // Both inserts run before the function returns false, so their trail rows must vanish
        // along with the instrument and its point.
        QVERIFY(!banco.transacao([](Transacao& tr) {
            tr.executar(QStringLiteral("INSERT INTO instrumento (identificacao) VALUES ('X')"));
            tr.executar(QStringLiteral(
                "INSERT INTO ponto (valor, id_instrumento) VALUES ('1', last_insert_rowid())"));
            return false;
        }));
        // The first 'ana' is accepted and leaves one row; the second is refused and must leave
        // none.
        t.executar(QStringLiteral("INSERT INTO usuario (nome) VALUES ('ana')"));
        const qint64 depois_ana = t.ultimo_id();
        QVERIFY(!banco.insert(QStringLiteral("INSERT INTO usuario (nome) VALUES ('ana')")));
        // One report in all, from the refused insert: a rollback asked for by returning false is
        // not an error.
        QCOMPARE(falhas, 1);
        // The id follows directly on the one before the rollback, so the undone rows left no gap
        // in the numbering.
        QCOMPARE(depois_ana, antes + 1);
        QCOMPARE(t.ultimo_id(), depois_ana);
        QCOMPARE(
            banco.select(QStringLiteral("SELECT count(*) FROM instrumento WHERE identificacao = 'X'"))[0][0]
                .toInt(),
            0);
    }

    void an_outside_connection_reads_but_cannot_write()
    {
        Trilha t;
        t.executar(QStringLiteral("INSERT INTO cliente (id, nome) VALUES (5, 'Acme')"));
        const qint64 antes = t.ultimo_id();
        ConexaoExterna fora(t.banco_caminho());
        // Reading fires no trigger, so it works without the program's functions.
        QCOMPARE(fora.executar(QStringLiteral("SELECT * FROM cliente; SELECT * FROM trilha_auditoria")),
            QString());
        // The update fires the audit trigger, which calls a function this connection does not
        // have. The whole statement fails, so the data cannot change without its trail row.
        QVERIFY(fora.executar(QStringLiteral("UPDATE cliente SET nome = 'Outra' WHERE id = 5"))
                    .contains(QLatin1String("trilha_registrar")));
        QVERIFY(!fora.executar(QStringLiteral("DELETE FROM trilha_auditoria")).isEmpty());
        QCOMPARE(t.banco().select(QStringLiteral("SELECT nome FROM cliente WHERE id = 5"))[0][0].toString(),
            QStringLiteral("Acme"));
        QCOMPARE(t.ultimo_id(), antes);
    }

    void tampering_is_found_data()
    {
        QTest::addColumn<QString>("adulteracao");
        QTest::addColumn<qint64>("violado"); // 0: the chain holds
        QTest::addColumn<QString>("texto");

        // Removes the two triggers that forbid changing and deleting trail rows; otherwise the
        // edits below would be refused and there would be nothing to detect.
        const QString sem_guardas = QStringLiteral(
            "DROP TRIGGER trilha_auditoria_sem_alteracao; DROP TRIGGER trilha_auditoria_sem_exclusao; ");
        // Four rows: the opening of the trail is 1, then the insert, update and delete of client 5
        // are 2, 3 and 4.
        QTest::newRow("intacta") << QString() << qint64(0) << "está íntegra: 4 registro(s)";
        QTest::newRow("valor anterior editado")
            << sem_guardas + "UPDATE trilha_auditoria SET antes = '{\"nome\":\"Outro\"}' WHERE id = 3"
            << qint64(3) << "o registro 3 não confere com o seu selo";
        QTest::newRow("usuário trocado")
            << sem_guardas + "UPDATE trilha_auditoria SET usuario = 'bruno' WHERE id = 2" << qint64(2)
            << "Primeiro registro violado: 2.";
        // Row 3 is the one named although 2 was deleted: it is the first row left whose
        // predecessor is gone.
        QTest::newRow("linha do meio excluída") << sem_guardas + "DELETE FROM trilha_auditoria WHERE id = 2"
                                                << qint64(3) << "faltam registros antes do registro 3";
        // Rows 1 and 2 still link correctly to each other, so the chain alone would look whole;
        // the loss of the end has to be noticed as well.
        QTest::newRow("últimas linhas excluídas")
            << sem_guardas + "DELETE FROM trilha_auditoria WHERE id >= 3" << qint64(3)
            << "foram excluídos os registros de 3 a 4";
        // The chain holds, hence 0, yet the verification must still fail because a trigger is
        // absent.
        QTest::newRow("gatilho removido e alteração sem trilha")
            << "DROP TRIGGER trilha_cliente_alteracao; UPDATE cliente SET nome = 'X'" << qint64(0)
            << "Gatilhos de auditoria ausentes: trilha_cliente_alteracao.";
        QTest::newRow("guarda removida") << QStringLiteral("DROP TRIGGER trilha_auditoria_sem_exclusao")
                                         << qint64(0) << "ausentes: trilha_auditoria_sem_exclusao.";
    }

    void tampering_is_found()
    {
        QFETCH(QString, adulteracao);
        QFETCH(qint64, violado);
        QFETCH(QString, texto);
        Trilha t;
        trilha::definir_usuario(QStringLiteral("ana"));
        t.executar(QStringLiteral("INSERT INTO cliente (id, nome) VALUES (5, 'Acme')"));
        t.executar(QStringLiteral("UPDATE cliente SET nome = 'Acme Ltda' WHERE id = 5"));
        t.executar(QStringLiteral("DELETE FROM cliente WHERE id = 5"));
        // The temporary connection closes at the end of this statement, before the verification
        // opens the file. An empty result means that the edit went through, so the case really
        // tests a tampered trail.
        if (!adulteracao.isEmpty())
            QCOMPARE(ConexaoExterna(t.banco_caminho()).executar(adulteracao), QString());
        const trilha::Verificacao v = trilha::verificar(t.banco_caminho());
        QCOMPARE(v.primeiro_violado.value_or(0), violado);
        // Integrity is lost in every tampered case, including those where no row is named as
        // violated.
        QCOMPARE(v.integra(), adulteracao.isEmpty());
        QVERIFY2(trilha::texto_verificacao(v).contains(texto), qPrintable(trilha::texto_verificacao(v)));
    }

    void the_seal_is_sha256_of_the_previous_seal_and_the_fields()
    {
        // Computed apart from the program: SHA-256 of "0" x 64, then per field a byte
        // 1 and its length (8 bytes, little-endian) and its bytes, or a byte 0 for NULL.
        const QByteArray momento("2025-03-14T13:00:00.000Z");
        const QByteArray acao = trilha::inclusao.toUtf8();
        // The accents matter: this text has 15 characters but 17 bytes in UTF-8, and the seal
        // counts bytes.
        const QByteArray depois = QStringLiteral(R"({"nome":"Ação"})").toUtf8();
        // The fields go by position, so their order is part of the seal. nullopt stands for NULL,
        // which is hashed differently from an empty text. The views own nothing: momento, acao and
        // depois must outlive campos.
        const trilha::CamposSelo campos = { QByteArrayView("1"), QByteArrayView(momento),
            QByteArrayView("-180"), std::nullopt, QByteArrayView("BANCADA-2"), QByteArrayView("cliente"),
            QByteArrayView("5"), QByteArrayView("cliente"), QByteArrayView("5"), QByteArrayView(acao),
            std::nullopt, QByteArrayView(depois) };
        QCOMPARE(trilha::selo(trilha::selo_inicial(), campos),
            QByteArray("c967472ab03bf50b2c15d466feaef33fae65eef022fca55000d416e7dab8ff67"));
    }

    void the_digest_is_sha256_at_every_length_data()
    {
        // Padding needs 9 bytes: one marker byte and 8 for the length. 55 + 9 = 64 fills one
        // block, while 56 spills into a second; 119 and 120 repeat this one block later.
        QTest::addColumn<int>("tamanho");
        // Around the ends of a 64-byte block, where the padding takes one block or two.
        for (const int n : { 0, 1, 55, 56, 63, 64, 65, 119, 120, 127, 128, 1000, 100000 })
            QTest::addRow("%d bytes", n) << n;
    }

    void the_digest_is_sha256_at_every_length()
    {
        QFETCH(int, tamanho);
        QByteArray dados(tamanho, Qt::Uninitialized);
        // The first term repeats every 256 bytes; the shifted index breaks the repetition. Byte 0
        // is 7 and byte 256 is 6, so blocks taken in the wrong order would change the digest.
        for (int i = 0; i < tamanho; ++i)
            dados[i] = char((i * 131 + 7) ^ (i >> 8));
        const auto* bytes = reinterpret_cast<const unsigned char*>(dados.constData());
        unsigned char obtido[trilha::bytes_sha256];
        unsigned char esperado[crypto_hash_sha256_BYTES];
        trilha::sha256(bytes, std::size_t(tamanho), obtido);
        // libsodium is the reference for the path that uses the processor's SHA instructions.
        crypto_hash_sha256(esperado, bytes, std::size_t(tamanho));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(obtido), sizeof obtido).toHex(),
            QByteArray(reinterpret_cast<const char*>(esperado), sizeof esperado).toHex());
    }

    void hostile_text_is_kept_as_text_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("marcação") << QStringLiteral("<b>negrito</b><script>alert('x')</script> & \"aspas\"");
        // Each character takes two bytes in UTF-8, so the value is 200,000 bytes long.
        QTest::newRow("100 000 caracteres") << QString(100000, QChar(0x00E7));
        // Code that treats the text as a C string would stop at the NUL and lose everything from
        // "depois" on.
        QTest::newRow("NUL e controles")
            << QStringLiteral("antes") + QChar(0) + QStringLiteral("depois\n\t\\\x01");
        QTest::newRow("fórmula de planilha") << QStringLiteral("=HYPERLINK(\"http://x\";\"y\")");
    }

    void hostile_text_is_kept_as_text()
    {
        QFETCH(QString, texto);
        Trilha t;
        // The text is bound, so its quotes need no escaping. The update that follows turns it into
        // the previous value, the side compared below.
        t.executar(QStringLiteral("INSERT INTO cliente (id, nome) VALUES (5, ?)"), { texto });
        t.executar(QStringLiteral("UPDATE cliente SET nome = 'novo' WHERE id = 5"));
        const trilha::LinhaTrilha l = t.ultima();
        const QList<trilha::Diferenca> d = trilha::diferencas(l);
        QCOMPARE(d.size(), 1);
        QCOMPARE(d[0].coluna, QStringLiteral("nome"));
        QCOMPARE(d[0].antes, texto);
        QCOMPARE(d[0].depois, QStringLiteral("novo"));
        QVERIFY(QJsonDocument::fromJson(l.antes.toUtf8()).isObject());
        QVERIFY(trilha::verificar(t.banco_caminho()).integra());

        QBuffer csv;
        csv.open(QIODevice::WriteOnly);
        Connector banco = t.banco();
        QVERIFY(trilha::exportar_csv(
            banco, filtro_com([](trilha::FiltroTrilha& f) { f.tabela = QStringLiteral("cliente"); }), csv));
        // The header line begins after the first three bytes of the file, which are skipped here.
        const QString linhas = QString::fromUtf8(csv.data().mid(3));
        QVERIFY(
            linhas.startsWith(QStringLiteral("Momento;Usuário;Estação;Tabela;Chave;Ação;Antes;Depois\r\n")));
        // Three line ends: the header, the insert and the update. The control-character text holds
        // a lone line feed, which does not count as a row end.
        QCOMPARE(linhas.count(QStringLiteral("\r\n")), 3);
    }

    void a_restore_is_an_event_of_the_trail()
    {
        Trilha t;
        trilha::definir_usuario(QStringLiteral("ana"));
        {
            sqlite::Conexao c(t.banco_caminho());
            // An event is written directly, not by a trigger: the file name becomes the key and
            // the pairs become the later values.
            trilha::registrar_evento(c, trilha::restauracao, QStringLiteral("dados.qbckp"),
                { { QStringLiteral("arquivo"), QStringLiteral("/b/dados.qbckp") },
                    { QStringLiteral("sha256"), QStringLiteral("ab12") } });
        }
        const trilha::LinhaTrilha l = t.ultima();
        QCOMPARE(l.acao, trilha::restauracao);
        QCOMPARE(l.usuario, QStringLiteral("ana"));
        QCOMPARE(l.chave, QStringLiteral("dados.qbckp"));
        // Compared as text, so the order of the pairs is checked too.
        QCOMPARE(l.depois, QStringLiteral(R"({"arquivo":"/b/dados.qbckp","sha256":"ab12"})"));
        QVERIFY(trilha::verificar(t.banco_caminho()).integra());
    }

    void filters_and_pages_data()
    {
        QTest::addColumn<trilha::FiltroTrilha>("filtro");
        QTest::addColumn<QStringList>("chaves"); // newest first
        // The last key is empty: it belongs to the row that opened the trail.
        QTest::newRow("tudo") << trilha::FiltroTrilha {} << QStringList { "2", "2", "1", "1", "" };
        QTest::newRow("usuário") << filtro_com([](trilha::FiltroTrilha& f) {
            f.usuario = QStringLiteral("bruno");
        }) << QStringList { "2", "2" };
        // An empty user is not the same as an unset one: it selects rows written without a
        // session, here the opening row, while the unset filter above gives all five.
        QTest::newRow("sem sessão") << filtro_com([](trilha::FiltroTrilha& f) { f.usuario = QString(); })
                                    << QStringList { "" };
        // The same date at both ends covers that whole day. The clock starts on 14 March, so the
        // 15th holds ana's two changes.
        QTest::newRow("período de um dia") << filtro_com([](trilha::FiltroTrilha& f) {
            f.de = QDate(2025, 3, 15);
            f.ate = QDate(2025, 3, 15);
        }) << QStringList { "1", "1" };
        QTest::newRow("registro") << filtro_com([](trilha::FiltroTrilha& f) {
            f.registro_tabela = QStringLiteral("cliente");
            f.registro_id = QStringLiteral("2");
        }) << QStringList { "2", "2" };
        QTest::newRow("ação") << filtro_com([](trilha::FiltroTrilha& f) { f.acao = trilha::alteracao; })
                              << QStringList { "2", "1" };
        QTest::newRow("tabela sem linhas")
            << filtro_com([](trilha::FiltroTrilha& f) { f.tabela = QStringLiteral("instrumento"); })
            << QStringList {};
    }

    void filters_and_pages()
    {
        QFETCH(trilha::FiltroTrilha, filtro);
        QFETCH(QStringList, chaves);
        Trilha t;
        // The fixture's clock function reads this member at each call, so moving it dates the rows
        // that follow; the opening row keeps the 14th.
        t.agora = t.agora.addDays(1);
        trilha::definir_usuario(QStringLiteral("ana"));
        t.executar(QStringLiteral("INSERT INTO cliente (id, nome) VALUES (1, 'A')"));
        t.executar(QStringLiteral("UPDATE cliente SET nome = 'A2' WHERE id = 1"));
        t.agora = t.agora.addDays(1);
        trilha::definir_usuario(QStringLiteral("bruno"));
        t.executar(QStringLiteral("INSERT INTO cliente (id, nome) VALUES (2, 'B')"));
        t.executar(QStringLiteral("UPDATE cliente SET nome = 'B2' WHERE id = 2"));
        Connector banco = t.banco();
        // Pages of one row, each after the last: every row once, newest first.
        QStringList lidas;
        std::optional<trilha::Marcador> depois;
        for (;;) {
            const auto p = trilha::pagina(banco, filtro, depois, 1);
            if (p.isEmpty())
                break;
            lidas << p[0].chave;
            // The marker needs the id as well as the moment: both changes of a user carry the same
            // instant, and the moment alone would skip or repeat one of them. The loop ends when a
            // page comes back empty, so each page must move past its marker.
            depois = trilha::Marcador { p[0].momento, p[0].id };
        }
        QCOMPARE(lidas, chaves);
    }
};

// Supplies a main without a graphical application. The .moc file is included after it because the
// Q_OBJECT class is declared in this source, not in a header.
QTEST_GUILESS_MAIN(TestTrilha)
#include "test_trilha.moc"
