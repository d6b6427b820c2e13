// The history of an instrument, its drift, the file check, and the certificates that
// cited a standard, over records written as an issue writes them.
#include "ambiente_de_teste.h"
#include "records/historico_consultas.h"
#include "records/rastreabilidade_reversa.h"
#include "records/registro_calibracao.h"
#include "store/revisoes.h"
#include "store/tabelas_historico.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace termovix;
using namespace termovix::historico;

namespace {

// The reference is set to the nominal, so the error alone moves the reading: ponto(100, -0.2,
// 0.27) reads 99.8. An uncertainty of nullopt is a point recorded without one. casas is the number
// of decimals the value is shown with, so -50 with two casas leaves the CSV as -50,00.
PontoRegistrado ponto(double nominal, double erro, std::optional<double> incerteza, int casas = 1)
{
    PontoRegistrado p;
    p.nominal = nominal;
    p.referencia = nominal;
    p.leitura = nominal + erro;
    p.erro = erro;
    p.incerteza = incerteza;
    p.casas = casas;
    return p;
}

// Flattens each row into its fields joined by "|", so a whole query can be compared with a list of
// texts. A NULL becomes the word "null", which keeps it apart from an empty text.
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

// The braces fill the record by position, so the order here must follow the order of its members.
// The block code is not given, which is how the list comes to show no block for these standards.
PadraoRegistrado padrao(qlonglong id, const QString& identificacao)
{
    return { id, QStringLiteral("KESTRO"), identificacao, QStringLiteral("Laboratório Alfa"),
        QStringLiteral("RBC-1/24"), QStringLiteral("10/01/2026") };
}

// Each test builds its own, so records written by one do not reach another. The constructor stores
// the customer, the instruments and the points of TT-01; certificates come only from gravar() or
// historia(), which lets a test look at the empty history first.
struct Fixture {
    teste::AmbienteDeTeste t;
    qlonglong tt01 = 0;
    qlonglong tt02 = 0;
    qlonglong cliente = 0;

    Fixture()
    {
        Connector banco = t.banco();
        // The name holds both a ";" and quotes, the two cases that force a CSV field into quotes.
        banco.insert(QStringLiteral("INSERT INTO cliente (nome) VALUES ('Usina Serra; Filial \"Sul\"')"));
        // codigo_inserido follows the latest insert on this connector, so it is copied before the
        // next one replaces it.
        cliente = banco.codigo_inserido;
        banco.insert(
            QStringLiteral(
                "INSERT INTO instrumento (identificacao, id_tipo, id_cliente) VALUES ('TT-01', 2, ?)"),
            { cliente });
        tt01 = banco.codigo_inserido;
        // No customer, and an identification opening with "=": the export has to leave the
        // customer field empty and write the name as '=TT-02.
        banco.insert(QStringLiteral("INSERT INTO instrumento (identificacao, id_tipo) VALUES ('=TT-02', 2)"));
        tt02 = banco.codigo_inserido;
        // The points are stored as text, with a tolerance written with a comma, one with a dot and
        // one that is no number. No record measures 200.0, so it must not bring a series of its
        // own into the drift.
        for (const auto& [valor, tolerancia] : { std::pair { "0.0", "0,5" }, std::pair { "100.0", "0.3" },
                 std::pair { "200.0", "não se aplica" } })
            banco.insert(
                QStringLiteral("INSERT INTO ponto (valor, tolerancia, id_instrumento) VALUES (?, ?, ?)"),
                { QString::fromUtf8(valor), QString::fromUtf8(tolerancia), tt01 });
    }

    // Passes one complete record to gravar_registro inside a transaction. No PDF is written: the
    // path is only stored and the digest is taken from the certificate number, so the file check
    // is tested apart from these records.
    void gravar(qlonglong instrumento, const QString& numero, const QDateTime& quando,
        const QList<PontoRegistrado>& pontos, const QList<PadraoRegistrado>& padroes)
    {
        RegistroCalibracao r;
        r.numero = numero;
        r.id_instrumento = instrumento;
        r.emitido_em = quando;
        r.usuario = QStringLiteral("ana");
        r.unidade = QStringLiteral("°C");
        r.arquivo = t.pasta() + numero + QStringLiteral(".pdf");
        r.sha256 = sha256(numero.toUtf8());
        r.pontos = pontos;
        r.padroes = padroes;
        Connector banco = t.banco();
        QVERIFY(banco.transacao([&](Transacao& tr) {
            gravar_registro(tr, r);
            return true;
        }));
    }

    // Three certificates of TT-01 over two years and one of TT-02; standard 7 in all
    // but the last of TT-01, standard 8 in that one.
    void historia()
    {
        gravar(tt01, QStringLiteral("LAB-1/24"), QDateTime(QDate(2024, 3, 10), QTime(9, 0)),
            { ponto(0, 0.1, 0.2), ponto(100, -0.2, 0.27) }, { padrao(7, QStringLiteral("CAL-7")) });
        // Standard 7 is cited twice and the point at 0 has no uncertainty. The history must name
        // CAL-7 once, the list by standard must show the certificate once, and the drift must keep
        // the uncertainty empty instead of making it zero.
        gravar(tt01, QStringLiteral("LAB-2/25"), QDateTime(QDate(2025, 3, 10), QTime(9, 0)),
            { ponto(0, 0.1, std::nullopt), ponto(100, -0.4, 0.3) },
            { padrao(7, QStringLiteral("CAL-7")), padrao(7, QStringLiteral("CAL-7")),
                padrao(9, QStringLiteral("SP-9")) });
        // Issued in the last second of 30 June, so a range ending on that day tells whether its
        // end is taken as the whole day or as midnight.
        gravar(tt02, QStringLiteral("LAB-3/25"), QDateTime(QDate(2025, 6, 30), QTime(23, 59, 59)),
            { ponto(-50, 0.05, 0.1, 2) }, { padrao(7, QStringLiteral("CAL-7")) });
        gravar(tt01, QStringLiteral("LAB-4/26"), QDateTime(QDate(2026, 3, 10), QTime(9, 0)),
            { ponto(0, 0.3, 0.2), ponto(100, -0.6, 0.3) }, { padrao(8, QStringLiteral("CAL-8")) });
    }
};

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data supplies the rows for
// the slot of the same name without that ending, which then runs once per row.
class TesteHistoricoConsultas : public QObject {
    Q_OBJECT

private slots:
    // The issue times read by hand are the instants and wall times Qt's own reader
    // gives; what is not of the stored form is left to it.
    void hora_de_emissao_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("manhã") << "2024-03-01T08:05:09";
        QTest::newRow("virada do ano") << "2023-12-31T23:59:59";
        QTest::newRow("meia-noite") << "2025-06-15T00:00:00";
        QTest::newRow("fevereiro bissexto") << "2024-02-29T12:30:00";
        // 2025 is not a leap year, so Qt gives an invalid time and the hand reader must refuse the
        // text too, although its shape is that of a stored one.
        QTest::newRow("dia que não existe") << "2025-02-29T12:30:00";
        QTest::newRow("com fração") << "2024-03-01T08:05:09.250";
        QTest::newRow("vazio") << "";
        // Qt::ISODate takes a date alone as the start of that day, so this row is valid and must
        // come back as 00:00:00.
        QTest::newRow("só a data") << "2024-03-01";
    }
    void hora_de_emissao()
    {
        QFETCH(QString, texto);
        // Declared outside the loop: created anew in each pass, it could not hand the second read
        // anything the first had stored.
        QHash<qint64, int> fusos;
        const QDateTime esperado = QDateTime::fromString(texto, Qt::ISODate);
        for (int vez = 0; vez < 2; ++vez) { // the second from the day's cached offset
            const QDateTime lido = historico::ler_emitido_em(texto.toUtf8(), fusos);
            QCOMPARE(lido.isValid(), esperado.isValid());
            // Two invalid times already agree; they have no instant or wall time to compare.
            if (!esperado.isValid())
                continue;
            // A wrong offset can leave the wall time right and move the instant, so the seconds
            // since the epoch are compared as well as the text.
            QCOMPARE(lido.toSecsSinceEpoch(), esperado.toSecsSinceEpoch());
            QCOMPARE(lido.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                esperado.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        }
    }

    void historico_do_instrumento()
    {
        Fixture f;
        Connector banco = f.t.banco();
        // Asked before historia() runs: an instrument without certificates gives an empty list.
        QVERIFY(certificados_do_instrumento(banco, f.tt01).isEmpty());
        f.historia();
        const QList<CertificadoHistorico> h = certificados_do_instrumento(banco, f.tt01);
        QStringList vistos;
        // The worst error is the one farthest from zero: 0.3 and -0.6 in LAB-4/26 give -0,6.
        // Values are shown with the decimals of the point, so the 0.27 of LAB-1/24 appears as 0,3.
        for (const CertificadoHistorico& c : h)
            vistos << QStringList { c.numero, c.emitido_em.toString(QStringLiteral("dd/MM/yyyy")), c.usuario,
                c.padroes, c.pior_erro, c.maior_incerteza }
                          .join(QLatin1Char('|'));
        // Newest first; the worst error keeps its sign, a standard cited twice is named once.
        QCOMPARE(vistos,
            (QStringList { QStringLiteral("LAB-4/26|10/03/2026|ana|CAL-8|-0,6|0,3"),
                QStringLiteral("LAB-2/25|10/03/2025|ana|CAL-7, SP-9|-0,4|0,3"),
                QStringLiteral("LAB-1/24|10/03/2024|ana|CAL-7|-0,2|0,3") }));
    }

    // The expected state travels as an int, which Qt Test can store and print without the enum
    // being declared to it.
    void arquivo_conferido_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<bool>("existe");
        QTest::addColumn<int>("situacao");
        QTest::newRow("intacto") << QByteArray("%PDF-1.4 certificado") << true
                                 << int(SituacaoArquivo::conferido);
        // Only the case of the last letter differs and the length is the same, so comparing sizes
        // would not notice it.
        QTest::newRow("um byte trocado")
            << QByteArray("%PDF-1.4 certificadO") << true << int(SituacaoArquivo::alterado);
        // A file that exists but is empty counts as altered; ausente is kept for a path where
        // there is no file.
        QTest::newRow("vazio") << QByteArray() << true << int(SituacaoArquivo::alterado);
        QTest::newRow("removido") << QByteArray() << false << int(SituacaoArquivo::ausente);
    }

    void arquivo_conferido()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(bool, existe);
        QFETCH(int, situacao);
        teste::AmbienteDeTeste t;
        const QString arquivo = t.pasta() + QStringLiteral("LAB-1.pdf");
        if (existe) {
            // Closed at the end of this block. Were it still open at the check, bytes left in its
            // buffer could make an intact file look altered.
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        }
        // Every row is checked against the digest of the intact content; only what lies on the
        // disk changes.
        QCOMPARE(int(situacao_arquivo(arquivo, sha256("%PDF-1.4 certificado"))), situacao);
    }

    // The series come in ascending order of nominal and the measurements inside each from the
    // oldest to the newest, the reverse of the history list, since a drift is read forward in
    // time.
    void deriva_por_ponto()
    {
        Fixture f;
        f.historia();
        Connector banco = f.t.banco();
        const Deriva d = deriva_do_instrumento(banco, f.tt01);
        // Two series, not three: the instrument's point at 200.0 was not measured in any record,
        // and the -50 of TT-02 belongs to another instrument.
        QCOMPARE(d.series.size(), 2);
        QCOMPARE(d.series[0].nominal, 0.0);
        QCOMPARE(d.series[1].nominal, 100.0);
        // Each point its own tolerance, a comma read as a point.
        QCOMPARE(d.series[0].tolerancia, std::optional<double>(0.5));
        QCOMPARE(d.series[1].tolerancia, std::optional<double>(0.3));
        QCOMPARE(d.unidade, QStringLiteral("°C")); // no range: the records' unit
        QStringList erros;
        // An uncertainty is not negative, so -1 marks a missing one without being mistaken for a
        // value.
        for (const MedidaDeriva& m : d.series[1].medidas)
            erros << QStringLiteral("%1 %2 %3").arg(m.numero).arg(m.erro).arg(m.incerteza.value_or(-1));
        QCOMPARE(erros,
            (QStringList { QStringLiteral("LAB-1/24 -0.2 0.27"), QStringLiteral("LAB-2/25 -0.4 0.3"),
                QStringLiteral("LAB-4/26 -0.6 0.3") }));
        // Index 1 is LAB-2/25, whose point at 0 was recorded without an uncertainty.
        QVERIFY(!d.series[0].medidas[1].incerteza.has_value());
    }

    // An instrument in °C with records in both scales and one in another unit: one
    // series per point in °C, a °F difference by 5/9; what cannot be converted, and a
    // record that is not comparable, stays out.
    void deriva_na_unidade_do_instrumento()
    {
        Fixture f;
        Connector banco = f.t.banco();
        // With a range the instrument has a unit of its own, and the drift is given in it; without
        // one, as in the test before, the unit comes from the records.
        banco.update(QStringLiteral("UPDATE instrumento SET id_faixa = 1 WHERE id = ?"), { f.tt01 });
        // Wraps the fixture's method, which writes °C into each record, and then replaces the
        // unit. The update finds the record by its number, so the numbers used here must differ
        // from one another.
        const auto gravar = [&](const QString& numero, const QDateTime& quando, const QString& unidade,
                                const QList<PontoRegistrado>& pontos) {
            f.gravar(f.tt01, numero, quando, pontos, {});
            banco.update(QStringLiteral("UPDATE certificado_emitido SET unidade = ? WHERE numero = ?"),
                { unidade, numero });
        };
        gravar(QStringLiteral("C-1"), QDateTime(QDate(2025, 1, 10), QTime(8, 0)), QStringLiteral("°C"),
            { ponto(100, 0.2, 0.1) });
        // 212 °F is (212 - 32) × 5/9 = 100 °C, the same point as C-1. The error and the
        // uncertainty are differences, so the 32 does not enter: 0.9 × 5/9 = 0.5 and 0.18 × 5/9 =
        // 0.1. Issued seven hours after C-1, it must come second.
        gravar(QStringLiteral("F-1"), QDateTime(QDate(2025, 1, 10), QTime(15, 0)), QStringLiteral("°F"),
            { ponto(212, 0.9, 0.18) });
        // The nominal is 100 here too, so matching points by number alone would put this pressure
        // into the temperature series.
        gravar(QStringLiteral("B-1"), QDateTime(QDate(2025, 2, 1), QTime(8, 0)), QStringLiteral("bar"),
            { ponto(100, 5, 0.1) });
        // Unit and point both fit the series; only the flag cleared below keeps this record and
        // its error of 7 out of it.
        gravar(QStringLiteral("X-1"), QDateTime(QDate(2025, 3, 1), QTime(8, 0)), QStringLiteral("°C"),
            { ponto(100, 7, 0.1) });
        banco.update(QStringLiteral("UPDATE certificado_emitido SET comparavel = 0 WHERE numero = 'X-1'"));

        const Deriva d = deriva_do_instrumento(banco, f.tt01);
        QCOMPARE(d.unidade, QStringLiteral("°C"));
        // A single series shows that 212 °F was joined to 100 °C instead of opening a second one.
        QCOMPARE(d.series.size(), 1);
        QCOMPARE(d.series[0].nominal, 100.0);
        QCOMPARE(d.series[0].tolerancia, std::optional<double>(0.3));
        QCOMPARE(d.series[0].medidas.size(), 2);
        QCOMPARE(d.series[0].medidas[1].numero, QStringLiteral("F-1"));
        QCOMPARE(d.series[0].medidas[1].erro, 0.5);
        QCOMPARE(d.series[0].medidas[1].incerteza, std::optional<double>(0.1));

        // The history still lists every record, the one not comparable without an error.
        QStringList historia;
        // The history converts nothing: each record keeps its own unit, so F-1 shows 0,9 here and
        // 0.5 in the drift.
        for (const CertificadoHistorico& c : certificados_do_instrumento(banco, f.tt01))
            historia << c.numero + QLatin1Char('|') + c.unidade + QLatin1Char('|') + c.pior_erro;
        QCOMPARE(historia, (QStringList { "X-1|°C|", "B-1|bar|5,0", "F-1|°F|0,9", "C-1|°C|0,2" }));
    }

    // What a version that recorded pressure certificates as nominal = reference =
    // reading left: the upgrade keeps them, marks them not comparable and finds every
    // file by its place in the certificate folder.
    void atualizacao_dos_registros_antigos()
    {
        Fixture f;
        Connector banco = f.t.banco();
        QVERIFY(banco.transacao([](Transacao& t) {
            for (const QString& sql : sql_tabelas_historico())
                t.executar(sql);
            // SQLite drops the indexes of a table together with the table, so an upgrade that
            // rebuilds certificado_ponto has to create this one again.
            t.executar(QStringLiteral("CREATE INDEX ponto_erro ON certificado_ponto (erro)"));
            return true;
        }));
        banco.insert(QStringLiteral("INSERT INTO instrumento (identificacao, id_tipo) VALUES ('PI-01', 8)"));
        const qlonglong manometro = banco.codigo_inserido;
        const QString pasta = f.t.pasta() + QStringLiteral("certs");
        // The preference holds a relative folder while the records hold absolute paths. The
        // upgrade must resolve 'certs' against the installation's folder before it can cut the
        // prefix from a path.
        banco.update(QStringLiteral("UPDATE preferencias_certificado SET pasta = 'certs'"));
        // Nominal and reference are fixed at 5 and the error is the reading minus 5, so a reading
        // of 5 gives three equal values and 5.1 gives a real measurement with an error of 0.1.
        const auto antigo = [&](qlonglong id, qlonglong instrumento, const QString& arquivo, double leitura) {
            banco.insert(
                QStringLiteral("INSERT INTO certificado_emitido (id, numero, id_instrumento, emitido_em, "
                               "usuario, unidade, arquivo, sha256, tipo_calibracao, nominais) "
                               "VALUES (?, 'N', ?, '2024-01-01T00:00:00', 'ana', ?, ?, '', 1, '5,0')"),
                { id, instrumento, instrumento == manometro ? QStringLiteral("bar") : QStringLiteral("°C"),
                    arquivo });
            // Without a column list the values go in by position, so the table must have exactly
            // these nine columns at this stage.
            banco.insert(
                QStringLiteral("INSERT INTO certificado_ponto VALUES (?, 0, 5, 5, ?, ?, NULL, NULL, 1)"),
                { id, leitura, leitura - 5 });
        };
        // A pressure instrument with three equal values, the case to be marked not comparable; its
        // file lies below the certificate folder, so it gets a relative path.
        antigo(1, manometro, pasta + QStringLiteral("/PI-01/N.pdf"), 5);
        // The same three equal values on a temperature instrument stay comparable: a thermometer
        // may really read 5 at 5, so the values alone do not decide.
        antigo(2, f.tt01, pasta + QStringLiteral("/TT-01/M.pdf"), 5);
        // A pressure record whose reading differs from the nominal is a measurement and stays
        // comparable. Its file is outside the certificate folder, so the relative path remains
        // NULL.
        antigo(3, manometro, QStringLiteral("/outro/lugar/N.pdf"), 5.1);
        antigo(4, 999, QStringLiteral("/outro/lugar/X.pdf"), 5); // its instrument deleted since
        revisoes::atualizar(f.t.ambiente().instalacao.nome_banco(), {});

        QCOMPARE(linhas_texto(banco,
                     QStringLiteral(
                         "SELECT id, comparavel, arquivo_relativo FROM certificado_emitido ORDER BY id")),
            (QStringList { "1|0|PI-01/N.pdf", "2|1|TT-01/M.pdf", "3|1|null", "4|1|null" }));
        // The points keep their values and may now hold nothing; the index survives.
        QCOMPARE(linhas_texto(banco,
                     QStringLiteral("SELECT id_certificado, leitura FROM certificado_ponto ORDER BY 1")),
            (QStringList { "1|5", "2|5", "3|5.1", "4|5" }));
        // The identification comes from the instruments that still exist; filling it
        // is the upgrade's and leaves the trail alone, whose triggers know the column
        // from then on.
        QCOMPARE(linhas_texto(
                     banco, QStringLiteral("SELECT id, identificacao FROM certificado_emitido ORDER BY id")),
            (QStringList { "1|PI-01", "2|TT-01", "3|PI-01", "4|null" }));
        // Counts the audit rows of the records table, read once after the upgrade and again after
        // an ordinary update, so that the two can be told apart.
        const QString trilha_registros
            = QStringLiteral("SELECT count(*) FROM trilha_auditoria WHERE tabela = 'certificado_emitido'");
        QCOMPARE(linhas_texto(banco, trilha_registros), QStringList { "0" });
        // An ordinary change to the column the upgrade filled must leave exactly one audit row.
        banco.update(QStringLiteral("UPDATE certificado_emitido SET identificacao = 'PI-02' WHERE id = 3"));
        QCOMPARE(linhas_texto(banco, trilha_registros), QStringList { "1" });
        // A point with a nominal and no reference, reading or error. The result of the insert is
        // not taken, so the connector is asked afterwards whether it failed.
        banco.insert(QStringLiteral(
            "INSERT INTO certificado_ponto VALUES (3, 1, 5, NULL, NULL, NULL, NULL, NULL, 1)"));
        QVERIFY(!banco.falhou());
        QCOMPARE(
            linhas_texto(banco, QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'ponto_erro'")),
            QStringList { "ponto_erro" });

        // Moved: the folder is elsewhere now, the record finds its file there.
        CertificadoHistorico c;
        c.arquivo = pasta + QStringLiteral("/PI-01/N.pdf");
        c.arquivo_relativo = QStringLiteral("PI-01/N.pdf");
        const QString nova = f.t.pasta() + QStringLiteral("movida");
        QVERIFY(QDir().mkpath(nova + QStringLiteral("/PI-01")));
        // No file exists at the old path either, so the absolute path is the fallback and says
        // nothing about a file being there.
        QCOMPARE(arquivo_atual(c, nova), c.arquivo); // not there yet: the absolute path
        // An empty file is enough, since its presence decides the path here and its content does
        // not. The temporary QFile closes at the end of the statement.
        QFile(nova + QStringLiteral("/PI-01/N.pdf")).open(QIODevice::WriteOnly);
        QCOMPARE(arquivo_atual(c, nova), nova + QStringLiteral("/PI-01/N.pdf"));
    }

    void certificados_com_o_padrao_data()
    {
        // Qt Test requires the type streamed into a row to be exactly the type of its column,
        // hence the qlonglong casts in the rows.
        QTest::addColumn<qlonglong>("padrao");
        QTest::addColumn<QDate>("de");
        QTest::addColumn<QDate>("ate");
        QTest::addColumn<QStringList>("numeros");
        // The numbers are expected from the oldest to the newest and across instruments: LAB-3/25
        // belongs to TT-02. LAB-2/25 appears once although it cites the standard twice.
        QTest::newRow("toda a história") << qlonglong(7) << QDate(2020, 1, 1) << QDate(2030, 1, 1)
                                         << QStringList { QStringLiteral("LAB-1/24"),
                                                QStringLiteral("LAB-2/25"), QStringLiteral("LAB-3/25") };
        // Both days of the range count, to the last second of the last one.
        QTest::newRow("limites inclusos")
            << qlonglong(7) << QDate(2025, 3, 10) << QDate(2025, 6, 30)
            << QStringList { QStringLiteral("LAB-2/25"), QStringLiteral("LAB-3/25") };
        // The range opens the day after LAB-2/25 and closes the day before LAB-3/25, so each end
        // leaves out its neighbour.
        QTest::newRow("um dia antes do fim")
            << qlonglong(7) << QDate(2025, 3, 11) << QDate(2025, 6, 29) << QStringList();
        QTest::newRow("outro padrão") << qlonglong(8) << QDate(2020, 1, 1) << QDate(2030, 1, 1)
                                      << QStringList { QStringLiteral("LAB-4/26") };
        QTest::newRow("nunca usado") << qlonglong(99) << QDate(2020, 1, 1) << QDate(2030, 1, 1)
                                     << QStringList();
    }

    void certificados_com_o_padrao()
    {
        QFETCH(qlonglong, padrao);
        QFETCH(QDate, de);
        QFETCH(QDate, ate);
        QFETCH(QStringList, numeros);
        Fixture f;
        f.historia();
        Connector banco = f.t.banco();
        QStringList achados;
        for (const CertificadoComPadrao& c : certificados_com_padrao(banco, padrao, de, ate))
            achados << c.numero;
        QCOMPARE(achados, numeros);
    }

    // A furnace is cited by the block used (and its own channel): the list names each
    // certificate's block once, beside its unit; a calibrator names no block.
    void unidade_e_bloco_do_forno()
    {
        Fixture f;
        // All parts share the id 11, so the furnace is found as one standard and only the code
        // tells what was used of it.
        const auto parte = [](const QString& codigo) {
            PadraoRegistrado p;
            p.id_padrao = 11;
            p.codigo_parte = codigo;
            p.identificacao = QStringLiteral("FORNO-11");
            return p;
        };
        // The furnace is cited by BT and by VX, yet the expected row names BT alone: VX is its
        // channel and must not be listed as a block.
        f.gravar(f.tt01, QStringLiteral("LAB-5/25"), QDateTime(QDate(2025, 5, 1), QTime(8, 0)),
            { ponto(100, 0.1, 0.2) }, { parte(QStringLiteral("BT")), parte(QStringLiteral("VX")) });
        f.gravar(f.tt01, QStringLiteral("LAB-6/25"), QDateTime(QDate(2025, 5, 2), QTime(8, 0)),
            { ponto(300, 0.1, 0.2) },
            { parte(QStringLiteral("MT")), parte(QStringLiteral("MT")), padrao(7, QStringLiteral("CAL-7")) });
        // Adds certificates that cite standard 7 outside May 2025; the range must keep them from
        // the result.
        f.historia();
        Connector banco = f.t.banco();
        QStringList vistos;
        // LAB-6/25 cites both standards and comes up once for each: with MT under the furnace, and
        // with no block under the calibrator, although the same certificate has one.
        for (qlonglong padrao : { 11, 7 })
            for (const CertificadoComPadrao& c :
                certificados_com_padrao(banco, padrao, QDate(2025, 5, 1), QDate(2025, 5, 31)))
                vistos << QStringList { c.numero, c.unidade, c.blocos }.join(QLatin1Char('|'));
        QCOMPARE(vistos,
            (QStringList { QStringLiteral("LAB-5/25|°C|BT"), QStringLiteral("LAB-6/25|°C|MT"),
                QStringLiteral("LAB-6/25|°C|") }));
    }

    // The start of the period is the latest calibration of the standard, or one year before the
    // given day while there is none.
    void padrao_inicio_do_periodo()
    {
        teste::AmbienteDeTeste t;
        Connector banco = t.banco();
        const QDate hoje(2026, 5, 20);
        QCOMPARE(inicio_padrao(banco, 7, hoje), QDate(2025, 5, 20));
        // As text "10/01/2025" sorts after "05/03/2026", so the dates must be parsed before they
        // are compared. The empty text and 31 February are no dates and must be passed over, even
        // though they are the last rows.
        for (const char* data : { "10/01/2025", "05/03/2026", "", "31/02/2026" })
            banco.insert(QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, ultima_calibracao) "
                                        "VALUES (7, 'KESTRO', ?)"),
                { QString::fromUtf8(data) });
        QCOMPARE(inicio_padrao(banco, 7, hoje), QDate(2026, 3, 5));
    }

    void csv_para_planilha()
    {
        Fixture f;
        f.historia();
        Connector banco = f.t.banco();
        // The three rows show the edge cases together: the point list has "; " inside and is
        // quoted, -50,00 opens with a sign but is a number and gets no apostrophe, 23:59:59 is cut
        // to 23:59, and an empty block still leaves its separator.
        const QByteArray csv
            = csv_certificados(certificados_com_padrao(banco, 7, QDate(2024, 1, 1), QDate(2025, 12, 31)));
        // BOM, ";" between fields, CRLF; a field holding ";" or a quote is quoted,
        // a typed text opening with "=" is kept as text.
        const QByteArray esperado = QByteArrayLiteral("\xEF\xBB\xBF")
            + QStringLiteral(
                "Instrumento;Cliente;Certificado;Data;Unidade;Pontos;Bloco\r\n"
                "TT-01;\"Usina Serra; Filial \"\"Sul\"\"\";LAB-1/24;10/03/2024 09:00;°C;\"0,0; 100,0\";\r\n"
                "TT-01;\"Usina Serra; Filial \"\"Sul\"\"\";LAB-2/25;10/03/2025 09:00;°C;\"0,0; 100,0\";\r\n"
                "'=TT-02;;LAB-3/25;30/06/2025 23:59;°C;-50,00;\r\n")
                  .toUtf8();
        QCOMPARE(csv, esperado);
    }
};

QTEST_GUILESS_MAIN(TesteHistoricoConsultas)
#include "test_historico_consultas.moc"
