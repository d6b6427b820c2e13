// What an issue leaves in the records: one certificate row with its points and the
// standards it cites, written with the counter or not at all.
#include "ambiente_de_teste.h"
#include "calibration/entrada_pressao.h"
#include "cenario_certificado.h"
#include "certificates/application.h"
#include "montagem_certificado.h"
#include "records/historico_consultas.h"
#include "records/padrao_tela_instrumentos_calibrados.h"
#include "store/tabelas_historico.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTest>

using namespace termovix;
using namespace termovix::teste;
using certificado::Falha;

namespace {

struct Montagem : MontagemCertificado {
    Montagem()
        : MontagemCertificado(false)
    {
    }
    // Asks sqlite_master first because a SELECT on a table that was never created would fail. A
    // result of 0 therefore means either no rows or no table, and the failure tests accept both.
    int contar(const QString& tabela)
    {
        Connector banco = t.banco();
        const Linhas existe = banco.select(
            QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), { tabela });
        if (existe.isEmpty())
            return 0;
        // A table name cannot be bound as a parameter, so it goes straight into the SQL; callers
        // pass only literals from this file.
        return banco.select(QStringLiteral("SELECT count(*) FROM %1").arg(tabela)).first()[0].toInt();
    }
};

// Turns each row into one string so that a whole result compares with a QStringList in a single
// check. A NULL cell becomes the word "null" and an empty text stays empty, so the expected lists
// can tell them apart. Rows keep the order of the query, which is why the queries expecting
// several rows carry ORDER BY.
QStringList linhas_texto(Connector& banco, const QString& sql)
{
    QStringList r;
    for (const Linha& l : banco.select(sql)) {
        QStringList campos;
        for (const QVariant& v : l)
            campos << (v.isNull() ? QStringLiteral("null") : v.toString());
        r << campos.join(QLatin1Char('|'));
    }
    return r;
}

// One request per issuing path, each with the kind of standards that path cites.
RequisicaoCertificado pedido(const Cenario& c, TipoCalibracao tipo)
{
    RequisicaoCertificado r;
    r.usuario = QStringLiteral("ana");
    r.tipo_calibracao = tipo;
    switch (tipo) {
    case TipoCalibracao::digitada:
        // Replaces the whole request, including the user and type set above. The type is assigned
        // again after the switch for this reason, while the user has to come from
        // pedido_indicador, since the test expects "ana" on this path too.
        r = pedido_indicador(c);
        // Keeps only the first two rows, the nominals 0 and 50 that the "digitada" data expects.
        r.linhas = r.linhas.mid(0, 2);
        break;
    case TipoCalibracao::automatica:
        r.id_instrumento = c.transmissor;
        r.unidade = QStringLiteral("°C");
        r.com_corrente = true;
        r.linhas = { linha(QStringLiteral("0"), QStringLiteral("0.02"), 0.1, QStringLiteral("0.3"), 4.0123),
            linha(QStringLiteral("200"), QStringLiteral("200.1"), 201.4, QStringLiteral("erro_incerteza"),
                12.05) };
        r.lista_ids_padroes = { { c.calibrador, QStringLiteral("KESTRO"), QStringLiteral("CAL-0042") } };
        break;
    case TipoCalibracao::multicalibracao:
    // Both furnace paths share one request and differ only in the type, so the test data gives
    // them the same points and the same standards.
    case TipoCalibracao::download_forno:
        r.id_instrumento = c.termopar;
        r.unidade = QStringLiteral("°C");
        r.multi = true;
        // No uncertainty is passed for this row, and the record must then hold null rather than 0.
        r.linhas = { linha(QStringLiteral("100"), QStringLiteral("100.013"), 100.2) };
        r.lista_ids_padroes = { { c.forno, QStringLiteral("BT"), QStringLiteral("FOR-0007") },
            { c.sensor, QStringLiteral("TP"), QStringLiteral("SP-0003") } };
        break;
    }
    r.tipo_calibracao = tipo;
    return r;
}

} // namespace

class TesteRegistroEmissao : public QObject {
    Q_OBJECT

private slots:
    void um_registro_por_caminho_data()
    {
        // The enum travels as an int, which needs no metatype declaration. The test casts it back
        // for the request and compares the same int with the stored tipo_calibracao.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("pontos");
        QTest::addColumn<QStringList>("padroes");
        // nominal|referencia|leitura|erro|incerteza|corrente|casas, as printed: with
        // the row's decimals, the marker of a failed budget as no uncertainty, an
        // uncertainty that rounding would state more than 5 % low rounded up.
        QTest::newRow("digitada")
            << int(TipoCalibracao::digitada)
            << QStringList { QStringLiteral("0|0|0|0|0.2|null|1"),
                   QStringLiteral("50|50|50.1|0.1|0.3|null|1") }
            << QStringList { QStringLiteral(
                   "KESTRO|CAL-0042|Laboratório Alfa - RBC/Cgcre|RBC-1234/24|10/01/2026") };
        // With 0 decimals the first reading 0.1 is kept as 0 and its error, 0.1 - 0.02 = 0.08, as
        // 0, while the uncertainty 0.3 goes up to 1 because 0 would understate it. In the second
        // row 201.4 becomes 201, the error 201.4 - 200.1 = 1.3 becomes 1, and "erro_incerteza"
        // becomes null.
        QTest::newRow("automatica")
            << int(TipoCalibracao::automatica)
            << QStringList { QStringLiteral("0|0.02|0|0|1|4.0123|0"),
                   QStringLiteral("200|200.1|201|1|null|12.05|0") }
            << QStringList { QStringLiteral(
                   "KESTRO|CAL-0042|Laboratório Alfa - RBC/Cgcre|RBC-1234/24|10/01/2026") };
        // A reference sensor cites every record it has; the furnace its block's.
        const QStringList forno_e_sensor
            = { QStringLiteral("BT|FOR-0007|Laboratório Gama - RBC/Cgcre|RBC-0990/25|20/03/2026"),
                  QStringLiteral("TP|SP-0003|Laboratório Delta - RBC/Cgcre|RBC-771/24|01/06/2026"),
                  QStringLiteral("TP|SP-0003|Laboratório Delta - RBC/Cgcre|RBC-772/24|02/06/2026"),
                  QStringLiteral("TP|SP-0003|Laboratório Delta - RBC/Cgcre|RBC-773/24|03/06/2026") };
        // The error comes from the unrounded values: 100.2 - 100.013 = 0.187, kept as 0.19 with 2
        // decimals. Taking it from the rounded reference would give the same 0.19 here, so this
        // row does not tell the two ways apart.
        const QStringList sensor = { QStringLiteral("100|100.01|100.2|0.19|null|null|2") };
        QTest::newRow("multicalibracao") << int(TipoCalibracao::multicalibracao) << sensor << forno_e_sensor;
        QTest::newRow("download do forno") << int(TipoCalibracao::download_forno) << sensor << forno_e_sensor;
    }

    void um_registro_por_caminho()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, pontos);
        QFETCH(QStringList, padroes);
        Montagem m;
        const RequisicaoCertificado req = pedido(m.c, TipoCalibracao(tipo));
        const auto r = emitir_certificado(m.t, req);
        QCOMPARE(int(r.falha), int(Falha::nenhuma));

        Connector banco = m.t.banco();
        const Linhas c = banco.select(QStringLiteral("SELECT id, numero, id_instrumento, usuario, unidade, "
                                                     "arquivo, sha256, tipo_calibracao, emitido_em, "
                                                     "identificacao FROM certificado_emitido"));
        QCOMPARE(c.size(), 1);
        // The fixture's counter stands at 41 before an issue, as the failure tests below check, so
        // the first certificate takes 42.
        QCOMPARE(c[0][1].toString(), QStringLiteral("LAB-42/25"));
        QCOMPARE(c[0][2].toLongLong(), req.id_instrumento);
        QCOMPARE(c[0][3].toString(), QStringLiteral("ana"));
        QCOMPARE(c[0][4].toString(), QStringLiteral("°C"));
        QCOMPARE(c[0][5].toString(), r.arquivo);
        QCOMPARE(c[0][7].toInt(), tipo);
        // The expected time comes from the installation's own clock, and Qt::ISODate leaves out
        // milliseconds, so the two agree to the second.
        QCOMPARE(c[0][8].toString(), m.t.relogio.agora().toString(Qt::ISODate));
        const Linhas instrumento = banco.select(
            QStringLiteral("SELECT identificacao FROM instrumento WHERE id = ?"), { req.id_instrumento });
        // Without this check two empty identifications would compare equal below and the test
        // would prove nothing.
        QVERIFY(!instrumento.first()[0].toString().isEmpty());
        QCOMPARE(c[0][9].toString(), instrumento.first()[0].toString());
        // The stored sha256 is checked through the history's own function against the file on
        // disk, so this covers both the saved path and a hash in the form that function expects.
        QCOMPARE(int(historico::situacao_arquivo(r.arquivo, c[0][6].toString())),
            int(historico::SituacaoArquivo::conferido));
        // Sorting by ordem makes the sequence part of the check: the points must be numbered in
        // the order of the request.
        QCOMPARE(linhas_texto(banco,
                     QStringLiteral("SELECT nominal, referencia, leitura, erro, incerteza, corrente, casas "
                                    "FROM certificado_ponto ORDER BY ordem")),
            pontos);
        QCOMPARE(linhas_texto(banco,
                     QStringLiteral("SELECT codigo_parte, identificacao, rastreabilidade, num_cert, validade "
                                    "FROM certificado_padrao ORDER BY ordem")),
            padroes);
        // Nothing of the record may wait for a later step.
        QCOMPARE(m.contar(QStringLiteral("emissao_pendente")), 0);
    }

    // The traceability as it stood: a later recalibration of the standard does not
    // rewrite what the certificate cited.
    void rastreabilidade_como_estava()
    {
        Montagem m;
        QCOMPARE(
            int(emitir_certificado(m.t, pedido(m.c, TipoCalibracao::digitada)).falha), int(Falha::nenhuma));
        Connector banco = m.t.banco();
        // There is no WHERE, so every traceability record changes, whichever one the certificate
        // cited. The old values can then survive only as copies made at the time of issue.
        banco.update(
            QStringLiteral("UPDATE rastreabilidade SET num_cert = 'RBC-9999/26', validade = '10/01/2027'"));
        QCOMPARE(linhas_texto(banco, QStringLiteral("SELECT num_cert, validade FROM certificado_padrao")),
            QStringList { QStringLiteral("RBC-1234/24|10/01/2026") });
    }

    // The certificates that cited a standard still name an instrument deleted since,
    // by the identification its certificate printed and the code it had.
    void instrumento_excluido_continua_identificado()
    {
        Montagem m;
        QCOMPARE(
            int(emitir_certificado(m.t, pedido(m.c, TipoCalibracao::digitada)).falha), int(Falha::nenhuma));
        Connector banco = m.t.banco();
        // Read before the DELETE, because afterwards the instrument's row can no longer supply the
        // text expected in the list.
        const QString identificacao
            = banco
                  .select(
                      QStringLiteral("SELECT identificacao FROM instrumento WHERE id = ?"), { m.c.indicador })
                  .first()[0]
                  .toString();
        QVERIFY(banco.delete_(QStringLiteral("DELETE FROM instrumento WHERE id = ?"), { m.c.indicador }));
        // The id is looked up by name inside the INSERT. If there were no user "ana", it would add
        // nothing and raise no error, and the window opened for her below would find no access
        // row.
        banco.insert(QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) "
                                    "SELECT id, 1 FROM usuario WHERE nome = 'ana'"));

        Padrao_tela_instrumentos_calibrados lista(
            m.t, m.c.calibrador, QStringLiteral("KESTRO"), QStringLiteral("ana"));
        // Both ends of the period are the day of issue, so finding the certificate also shows that
        // the search includes its first and last day.
        lista.de()->setDate(m.t.relogio.agora().date());
        lista.ate()->setDate(m.t.relogio.agora().date());
        lista.pesquisar();
        QCOMPARE(lista.tabela()->rowCount(), 1);
        QCOMPARE(lista.tabela()->item(0, 0)->text(),
            QStringLiteral("%1 (instrumento excluído, código %2)").arg(identificacao).arg(m.c.indicador));
    }

    void modulo_de_pressao_e_padrao_sem_registro()
    {
        Montagem m;
        RequisicaoCertificado req;
        req.usuario = QStringLiteral("ana");
        req.id_instrumento = m.c.manometro;
        req.unidade = QStringLiteral("bar");
        // One point is enough here, because this test looks only at the standards cited.
        req.linhas = { linha(QStringLiteral("5"), QStringLiteral("5"), 5.0) };
        // The furnace has no "MT" record: it is still cited, without texts.
        req.lista_ids_padroes = { modulo_pressao_usado(m.c.calibrador, QStringLiteral("CP1")),
            { m.c.forno, QStringLiteral("MT"), QStringLiteral("FOR-0007") } };
        // A standard that exists but lacks a record for the requested code does not stop the
        // issue. An id that does not exist does, as the 9999 case in falha_nao_deixa_registro
        // shows.
        QCOMPARE(int(emitir_certificado(m.t, req).falha), int(Falha::nenhuma));
        Connector banco = m.t.banco();
        // The module is cited by its own identification and certificate, under the calibrator's
        // id. The furnace row ends in an empty text and not in "null", so the missing certificate
        // number is stored as an empty string.
        QCOMPARE(linhas_texto(banco,
                     QStringLiteral("SELECT id_padrao, codigo_parte, identificacao, num_cert "
                                    "FROM certificado_padrao ORDER BY ordem")),
            (QStringList { QStringLiteral("%1|CP1|MOD-CP1-7|RBC-2211/24").arg(m.c.calibrador),
                QStringLiteral("%1|MT|FOR-0007|").arg(m.c.forno) }));
    }

    // A pressure certificate prints its own table: the record keeps each printed pair
    // of both cycles with its error, and the summary's uncertainty; a cell that is not
    // a number is recorded as nothing, never as 0.
    void pressao_registra_a_tabela_impressa_data()
    {
        QTest::addColumn<bool>("automatica");
        QTest::addColumn<QStringList>("pontos");
        // Each grid row holds the nominal and then four reference and reading pairs, so two rows
        // give eight points. For nominal 5 the third pair is 4.9 and 5.2, hence the error 0.3; the
        // last reading is a dash, so reading and error are null while the uncertainty stays.
        QTest::newRow("digitada") << false
                                  << QStringList { "0|0|0.1|0.1|0.05|null|1", "0|0|0|0|0.05|null|1",
                                         "0|0|0.1|0.1|0.05|null|1", "0|0|0|0|0.05|null|1",
                                         "5|5|5.1|0.1|0.05|null|1", "5|5|5|0|0.05|null|1",
                                         "5|4.9|5.2|0.3|0.05|null|1", "5|5|null|null|0.05|null|1" };
        // The same layout with 2 decimals: for nominal 5 the third pair gives 5.21 - 4.99 = 0.22.
        QTest::newRow("automática") << true
                                    << QStringList { "0|0|0.01|0.01|0.05|null|2", "0|0|0|0|0.05|null|2",
                                           "0|0|0.01|0.01|0.05|null|2", "0|0|0|0|0.05|null|2",
                                           "5|5|5.12|0.12|0.05|null|2", "5|5|5.02|0.02|0.05|null|2",
                                           "5|4.99|5.21|0.22|0.05|null|2", "5|5|5.1|0.1|0.05|null|2" };
    }
    void pressao_registra_a_tabela_impressa()
    {
        QFETCH(bool, automatica);
        QFETCH(QStringList, pontos);
        Montagem m;
        RequisicaoCertificado req;
        req.usuario = QStringLiteral("ana");
        req.id_instrumento = m.c.manometro;
        req.unidade = QStringLiteral("bar");
        // These rows give only one reading per nominal and are not what the record must show: the
        // expected points, such as 5.1 and 5.2 at nominal 5, come from the table set below.
        req.linhas = { linha(QStringLiteral("0"), QStringLiteral("0"), 0),
            linha(QStringLiteral("5"), QStringLiteral("5"), 5) };
        req.lista_ids_padroes = { modulo_pressao_usado(m.c.calibrador, QStringLiteral("CP1")) };
        // The first text is the uncertainty that every expected point carries, written here with a
        // decimal comma and recorded as 0.05.
        const entrada::Resultados_pressao resultados { QStringLiteral("0,05"), QStringLiteral("0,1"),
            QStringLiteral("0,2"), QStringLiteral("0,1") };
        if (automatica) {
            const QList<entrada::Linha_pressao> grade { { 0, 0, 0.01, 0, 0, 0, 0.01, 0, 0 },
                { 5, 5, 5.12, 5, 5.02, 4.99, 5.21, 5, 5.1 } };
            entrada::Dados_tabela_automatica d;
            d.unidade = req.unidade;
            d.resolucoes = { QStringLiteral("0.01"), QStringLiteral("0.01") };
            d.resultados = resultados;
            req.tabela = entrada::cria_tabela_automatica(grade, d);
            // Only this branch sets the type; the typed one keeps the default of the request.
            req.tipo_calibracao = TipoCalibracao::automatica;
        } else {
            // This grid is made of texts, so it can hold the dash of an unread cell, which the
            // numeric grid above cannot.
            const QList<QStringList> grade { { "0", "0", "0.1", "0", "0", "0", "0.1", "0", "0" },
                { "5", "5", "5.1", "5", "5", "4.9", "5.2", "5", "—" } };
            req.tabela = entrada::cria_tabela(grade, { req.unidade, 1, 8, 0, 0, resultados });
        }
        QCOMPARE(int(emitir_certificado(m.t, req).falha), int(Falha::nenhuma));
        Connector banco = m.t.banco();
        QCOMPARE(linhas_texto(banco,
                     QStringLiteral("SELECT nominal, referencia, leitura, erro, incerteza, corrente, casas "
                                    "FROM certificado_ponto ORDER BY ordem")),
            pontos);
        // The nominals are kept as one text with decimal commas and the table's decimals, "0,0;
        // 5,0" against "0,00; 5,00", and both kinds of table are marked comparavel.
        QCOMPARE(linhas_texto(banco, QStringLiteral("SELECT nominais, comparavel FROM certificado_emitido")),
            QStringList { automatica ? QStringLiteral("0,00; 5,00|1") : QStringLiteral("0,0; 5,0|1") });
    }

    void falha_nao_deixa_registro_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("falha");
        QTest::newRow("pasta sem acesso") << QStringLiteral("pasta") << int(Falha::escrita);
        QTest::newRow("instrumento inexistente") << QStringLiteral("instrumento") << int(Falha::dados);
        QTest::newRow("padrão inexistente") << QStringLiteral("padrao") << int(Falha::informacoes);
    }

    void falha_nao_deixa_registro()
    {
        QFETCH(QString, caso);
        QFETCH(int, falha);
        Montagem m;
        RequisicaoCertificado req = pedido(m.c, TipoCalibracao::digitada);
        if (caso == QStringLiteral("pasta")) {
            // A plain file takes the path of the output folder, so the folder cannot be created.
            // Unlike removing permissions, this works whatever user runs the tests.
            QFile bloqueio(m.pasta);
            QVERIFY(bloqueio.open(QIODevice::WriteOnly));
        } else if (caso == QStringLiteral("instrumento")) {
            req.id_instrumento = 9999;
        } else {
            req.lista_ids_padroes = { { 9999, QStringLiteral("KESTRO") } };
        }
        QCOMPARE(int(emitir_certificado(m.t, req).falha), falha);
        QCOMPARE(m.contar(QStringLiteral("certificado_emitido")), 0);
        QCOMPARE(m.contar(QStringLiteral("certificado_ponto")), 0);
        QCOMPARE(m.contar(QStringLiteral("certificado_padrao")), 0);
        // A failed issue must not use up a number: the counter stays at 41 and the next
        // certificate can still be 42.
        QCOMPARE(m.contador(), 41);
    }

    // The file exists when the record or the counter fails: reported as the counter's
    // failure, nothing of the record kept, and the next issue takes the same number.
    void registro_e_contador_juntos_data()
    {
        // RAISE(ABORT) undoes only the statement that fired the trigger and leaves the transaction
        // open. Rows written earlier in the same issue disappear only if the issuing code rolls
        // the transaction back, which is what the counts below test.
        QTest::addColumn<QString>("gatilho");
        QTest::newRow("contador") << QStringLiteral(
            "CREATE TRIGGER recusa BEFORE UPDATE OF contador ON preferencias_certificado "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
        QTest::newRow("padrões do registro")
            << QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON certificado_padrao BEGIN SELECT "
                              "RAISE(ABORT, 'recusado'); END");
    }

    void registro_e_contador_juntos()
    {
        QFETCH(QString, gatilho);
        Montagem m;
        Connector banco = m.t.banco();
        // SQLite refuses a trigger on a table that does not exist, so the history tables are
        // created before the one on certificado_padrao is added.
        for (const QString& sql : sql_tabelas_historico())
            banco.update(sql);
        banco.update(gatilho);

        const auto r = emitir_certificado(m.t, pedido(m.c, TipoCalibracao::digitada));
        QCOMPARE(int(r.falha), int(Falha::contador));
        // Exactly one box, without a title, must reach the user, and it has to carry the trigger's
        // own text, so the cause given by the database is not lost.
        QCOMPARE(m.t.mensagens.caixas.size(), 1);
        QCOMPARE(m.t.mensagens.caixas.first().titulo, QString());
        QVERIFY(m.t.mensagens.caixas.first().texto.contains(QStringLiteral("recusado")));
        QCOMPARE(m.contador(), 41);
        QCOMPARE(m.contar(QStringLiteral("certificado_emitido")), 0);
        QCOMPARE(m.contar(QStringLiteral("certificado_ponto")), 0);
        // The document must be gone from the instrument's folder and from the folder above it, so
        // no file is left bearing a number that the next certificate will take.
        QCOMPARE(QDir(m.pasta + QStringLiteral("/TT001")).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(m.pasta).entryList(QDir::Files), QStringList());

        // Both data rows name their trigger "recusa", so one DROP serves either case. The second
        // issue then runs on the same installation, with whatever the failed one left behind.
        banco.update(QStringLiteral("DROP TRIGGER recusa"));
        const auto depois = emitir_certificado(m.t, pedido(m.c, TipoCalibracao::digitada));
        QCOMPARE(depois.numero, QStringLiteral("LAB-42/25"));
        QCOMPARE(linhas_texto(banco, QStringLiteral("SELECT numero, arquivo FROM certificado_emitido")),
            QStringList { QStringLiteral("LAB-42/25|") + depois.arquivo });
        QCOMPARE(m.contar(QStringLiteral("certificado_padrao")), 1);
    }
};

QTEST_MAIN(TesteRegistroEmissao)
#include "test_registro_emissao.moc"
