// The three standard pickers: what each lists, the prefix searches (the user's % and
// _ are literal), the edition filter of the furnace picker with the caller's text,
// and the reference-sensor picker's normal and check modes.
#include "ambiente_de_teste.h"
#include "apoio_padroes.h"
#include "kit/janelas.h"
#include "standards/busca_padroes.h"
#include "standards/gravacao_padrao.h"
#include "standards/seletores_padroes.h"
#include "standards/verificacao_padrao.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

using namespace termovix;
using namespace termovix::padroes;
using namespace termovix::teste;

namespace {

// Unwraps the id of the new standard at once, so the insert is expected to succeed.
qlonglong gravar(Connector& banco, const Padrao& p)
{
    return *incluir_padrao(banco, preparar_gravacao(p));
}

// Reads one column of a query result, keeping the row order, so comparisons also check the
// sorting.
QStringList coluna(const Linhas& linhas, int c)
{
    QStringList r;
    for (const Linha& l : linhas)
        r << l[c].toString();
    return r;
}

// The same for what a window really displays. It needs an item in every cell of the column, since
// the pointer is used without a test.
QStringList coluna(const QTableWidget* t, int c)
{
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i)
        r << t->item(i, c)->text();
    return r;
}

// The ids follow the order of the inserts in povoar, starting at 1 in the empty database. Some
// tests write them as text: 6 is F-NIMBEL, 8 is F-PLUREX, 9 is TP-K and 11 is TR-3F. New standards
// therefore belong at the end.
struct Registro {
    qlonglong kes1, kes2, kes3, xkes, sub, nimbel, oderan, plurex, tp, tp_lumic, tr3, tr_lumic, generico;
};

Registro povoar(Connector& banco)
{
    Registro r {};
    r.kes1 = gravar(banco, calibrador(false, false, "KES-1"));
    // The five calibrator names are variations for the search: lower case, an underscore, an extra
    // letter in front, and KesA3, which "kes_" would also match if the underscore were a wildcard.
    r.kes2 = gravar(banco, calibrador(false, false, "kes-2"));
    r.kes3 = gravar(banco, calibrador(false, false, "Kes_3"));
    r.xkes = gravar(banco, calibrador(false, false, "XKES"));
    r.sub = gravar(banco, calibrador(false, false, "KesA3"));
    r.nimbel = gravar(banco, forno("MAT", "Nimbel", "F-NIMBEL"));
    r.oderan = gravar(banco, forno("BT", "Oderan", "F-ODERAN"));
    r.plurex = gravar(banco, forno("BAT", "Plurex", "F-PLUREX"));
    r.tp = gravar(banco, termopar("TP-K"));
    r.tp_lumic = gravar(banco, termopar("TP-LUMIC", true));
    r.tr3 = gravar(banco, termorresistencia("TR-3F", "3 fios"));
    // A resistance sensor registered with "-" in place of a number of wires, to contrast with the
    // one of three wires.
    Padrao lumic = termorresistencia("TR-LUMIC", "-");
    lumic.probe_auxiliar = true;
    r.tr_lumic = gravar(banco, lumic);
    // A model of the calibrator tables that is not a calibrator.
    banco.insert("INSERT INTO modelo (id, descricao) VALUES (7, 'Calibrador genérico')");
    r.generico = gravar(banco, padrao_base(1, "GEN-1"));
    // Points the saved row at the generic model directly in the table. The calibrator search has
    // to leave it out, which is why the tests expect five calibrators and not six.
    banco.update("UPDATE padrao_instrumentos SET id_modelo = 7 WHERE id = ?", { r.generico });
    return r;
}

} // namespace

// The tests go from the inside out: first the searches and the rules as plain functions, then the
// windows that use them. The tests with windows drive them through selection, definir and the
// callbacks, and read the messages that the test environment records. Each test that needs data
// fills its own database.
class TestePadroesSeletores : public QObject {
    Q_OBJECT

private slots:
    // The criterion is a position whose meaning depends on the kind of picker. For calibrators 0
    // to 3 are code, identification, model and serial number. For furnaces 3 is the edition and
    // the serial number moves to 4. For sensors 2 is the full description and 3 the type.
    void buscas_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("criterio");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperado");
        const int cal = int(TipoBusca::calibrador), forno = int(TipoBusca::forno),
                  sensor = int(TipoBusca::sensor);
        // An empty text lists everything of that kind, in the order of insertion. GEN-1 is left
        // out because of its model.
        QTest::newRow("calibradores: só Kestro")
            << cal << 1 << "" << QStringList { "KES-1", "kes-2", "Kes_3", "XKES", "KesA3" };
        QTest::newRow("código 1") << cal << 0 << "1" << QStringList { "KES-1" };
        // Id 6 exists but is a furnace: the kind of picker limits the search by code too.
        QTest::newRow("código de um forno não é calibrador") << cal << 0 << "6" << QStringList {};
        // XKES contains the text but does not start with it, so it is not found.
        QTest::newRow("kes sem caixa, só prefixo")
            << cal << 1 << "kes" << QStringList { "KES-1", "kes-2", "Kes_3", "KesA3" };
        // As a wildcard the underscore would stand for any character and also bring KES-1, kes-2
        // and KesA3.
        QTest::newRow("_ digitado é literal") << cal << 1 << "kes_" << QStringList { "Kes_3" };
        // No identification starts with a percent sign, so the list is empty; as a wildcard it
        // would return all five.
        QTest::newRow("% digitado é literal") << cal << 1 << "%" << QStringList {};
        QTest::newRow("modelo") << cal << 2 << "Kestro 2"
                                << QStringList { "KES-1", "kes-2", "Kes_3", "XKES", "KesA3" };
        QTest::newRow("número de série") << cal << 3 << "x" << QStringList {};
        QTest::newRow("fornos") << forno << 1 << "" << QStringList { "F-NIMBEL", "F-ODERAN", "F-PLUREX" };
        QTest::newRow("modelo do forno") << forno << 2 << "ba" << QStringList { "F-PLUREX" };
        QTest::newRow("versão") << forno << 3 << "NIM" << QStringList { "F-NIMBEL" };
        QTest::newRow("série do forno")
            << forno << 4 << "1234/" << QStringList { "F-NIMBEL", "F-ODERAN", "F-PLUREX" };
        QTest::newRow("sensores") << sensor << 1 << ""
                                  << QStringList { "TP-K", "TP-LUMIC", "TR-3F", "TR-LUMIC" };
        // "Termopar" and "Termorresistência" share their first five letters, so the "rr" is what
        // separates the two kinds.
        QTest::newRow("descrição completa")
            << sensor << 2 << "termorr" << QStringList { "TR-3F", "TR-LUMIC" };
        QTest::newRow("tipo") << sensor << 3 << "k" << QStringList { "TP-K", "TP-LUMIC" };
        QTest::newRow("identificação de sensor") << sensor << 1 << "tp-l" << QStringList { "TP-LUMIC" };
    }

    void buscas()
    {
        QFETCH(int, tipo);
        QFETCH(int, criterio);
        QFETCH(QString, texto);
        QFETCH(QStringList, esperado);
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        povoar(banco);
        // Column 1 holds the identification in the results of all three kinds.
        QCOMPARE(coluna(buscar_padroes(banco, TipoBusca(tipo), criterio, texto), 1), esperado);
    }

    void colunas_do_sensor()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        povoar(banco);
        const Linhas l = buscar_padroes(banco, TipoBusca::sensor, 1, QString());
        // Fixes the column order that the window and the rules depend on: code, identification,
        // description, type, wires, connector. A dash stands for a value that does not apply or is
        // absent.
        QCOMPARE(l[0], (Linha { "9", "TP-K", "Termopar tipo K", "K", "-", "-" }));
        QCOMPARE(l[1][5].toString(), QStringLiteral("Lumic"));
        QCOMPARE(
            l[2], (Linha { "11", "TR-3F", "Termorresistência tipo Pt-100", "Pt100 IEC", "3 fios", "-" }));
        QCOMPARE(l[3][4].toString(), QStringLiteral("-"));
        // Criterion 0 searches by code. A furnace row has five columns, with the model and the
        // edition in the place of the sensor's description and type.
        const Linhas f = buscar_padroes(banco, TipoBusca::forno, 0, "8");
        QCOMPARE(f, (Linhas { { "8", "F-PLUREX", "BAT", "Plurex", "1234/5678" } }));
        // One heading for each of the six columns checked above.
        QCOMPARE(cabecalhos_busca(TipoBusca::sensor).size(), 6);
    }

    void regras_de_definir()
    {
        const QStringList multical { "NIMBEL", "ODERAN" };
        // The list holds the editions in capitals while the register has "Nimbel", so the
        // comparison must ignore case.
        QVERIFY(edicao_aceita(multical, "Nimbel"));
        QVERIFY(!edicao_aceita(multical, "Plurex"));
        QVERIFY(!edicao_aceita({ "PLUREX" }, "Nimbel"));
        // An empty list means no restriction.
        QVERIFY(edicao_aceita({}, "Qualquer"));

        // The arguments are type, wires and connector. A thermocouple without a connector uses the
        // internal cold junction, one with the Lumic connector gives a dash, and a resistance
        // sensor gives its number of wires.
        QCOMPARE(junta_ou_fios("K", "-", "-"), QStringLiteral("junta fria interna"));
        QCOMPARE(junta_ou_fios("K", "-", "Lumic"), QStringLiteral("-"));
        QCOMPARE(junta_ou_fios("Pt100 IEC", "4 fios", "-"), QStringLiteral("4 fios"));

        // The first three arguments come from the register, the last two from the furnace. The
        // result is the reason for refusal, or nothing when the sensor is accepted. Here the type
        // is wrong as well, so the message shows that the connector is tested first.
        QCOMPARE(*recusa_sensor_verificado("S", "-", "Lumic", "K", "-"),
            QStringLiteral("Sensor não deve possuir conector Lumic"));
        QCOMPARE(*recusa_sensor_verificado("S", "-", "-", "K", "-"),
            QStringLiteral("O tipo de sensor não corresponde ao obtido do forno"));
        QCOMPARE(*recusa_sensor_verificado("Pt100 IEC", "3 fios", "-", "Pt100 IEC", "4 fios"),
            QStringLiteral("Quantidade de fios do cadastro não corresponde ao obtido do forno"));
        QVERIFY(!recusa_sensor_verificado(
            "K", "-", "-", "K", "4 fios")); // wires do not matter for a thermocouple
        QVERIFY(!recusa_sensor_verificado("Pt100 IEC", "4 fios", "-", "Pt100 IEC", "4 fios"));
    }

    void janela_do_calibrador()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        const Registro r = povoar(banco);
        QList<qlonglong> escolhidos;
        // QPointer turns null when the window is destroyed, which is how the test later sees that
        // a successful choice has closed it.
        QPointer<Calibrador_tela_busca> j
            = new Calibrador_tela_busca(amb, [&](qlonglong id) { escolhidos << id; });
        abrir_janela(j, nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(j));
        QCOMPARE(coluna(j->tabela(), 1).size(), 5);
        QCOMPARE(j->tabela()->horizontalHeaderItem(3)->text(), QStringLiteral("Número de série"));

        // Without a selection, definir shows a message with an empty title and does not call the
        // callback.
        j->definir();
        QCOMPARE(amb.mensagens.caixas.size(), 1);
        QCOMPARE(amb.mensagens.caixas[0].texto, QStringLiteral("Nenhum padrão foi selecionado"));
        QCOMPARE(amb.mensagens.caixas[0].titulo, QString());
        QVERIFY(escolhidos.isEmpty());

        QTest::keyClicks(j->campo_busca(), "kes-");
        // Return starts the search. "kes-" leaves out Kes_3 and KesA3, so row 1 of the new list is
        // kes-2.
        QTest::keyClick(j->campo_busca(), Qt::Key_Return);
        QCOMPARE(coluna(j->tabela(), 1), (QStringList { "KES-1", "kes-2" }));
        j->tabela()->selectRow(1);
        QCOMPARE(j->findChild<QLineEdit*>("selecionado_identificacao")->text(), QStringLiteral("kes-2"));
        j->definir();
        QCOMPARE(escolhidos, QList<qlonglong> { r.kes2 });
        // The window goes away through the event loop, so the check has to wait for it and not
        // look just once.
        QTRY_VERIFY(!j);

        // An empty search text lists everything again.
        auto* k = new Calibrador_tela_busca(amb, {});
        // Setting the text does not press Return, so buscar is called directly.
        k->campo_busca()->setText("zzz");
        k->buscar();
        QCOMPARE(k->tabela()->rowCount(), 0);
        k->campo_busca()->clear();
        k->buscar();
        QCOMPARE(k->tabela()->rowCount(), 5);
        // This window was never opened or closed, so the test frees it itself.
        delete k;
    }

    void forno_recusado_pela_edicao()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        const Registro r = povoar(banco);
        QStringList eventos;
        // The caller supplies both the accepted editions and the refusal text, so one picker
        // serves uses with opposite rules.
        const RestricaoEdicoes descarga { { "PLUREX" },
            "Este modelo não pode ser utilizado para descarregar resultados" };
        // Two callbacks write to the same list, which lets the test check their order: first the
        // id, then the notice of completion.
        QPointer<Forno_tela_busca> j = new Forno_tela_busca(
            amb, [&](qlonglong id) { eventos << QString::number(id); }, descarga,
            [&] { eventos << "concluído"; });
        abrir_janela(j, nullptr);
        j->tabela()->selectRow(0); // the Nimbel furnace
        QCOMPARE(j->findChild<QLineEdit*>("selecionado_extra")->text(), QStringLiteral("Nimbel"));
        // A refusal shows the caller's text, calls neither callback and keeps the window open for
        // another choice.
        j->definir();
        QCOMPARE(amb.mensagens.textos(),
            QStringList { "Este modelo não pode ser utilizado para descarregar resultados" });
        QVERIFY(eventos.isEmpty());
        QVERIFY(j && j->isVisible());

        // Row 2 is the Plurex furnace, the third one saved.
        j->tabela()->selectRow(2);
        j->definir();
        QCOMPARE(eventos, (QStringList { QString::number(r.plurex), "concluído" }));
        QTRY_VERIFY(!j);

        // The same Nimbel furnace is what a multicalibration may use.
        eventos.clear();
        auto* m = new Forno_tela_busca(
            amb, [&](qlonglong id) { eventos << QString::number(id); },
            RestricaoEdicoes {
                { "NIMBEL", "ODERAN" }, "Este modelo não pode ser utilizado em multicalibrações" });
        abrir_janela(m, nullptr);
        // Accepted here though refused above, because the list of editions is now the other one.
        // No completion callback was given, so the id is the single event.
        m->tabela()->selectRow(0);
        m->definir();
        QCOMPARE(eventos, QStringList { QString::number(r.nimbel) });
        // Still the one message from the first refusal.
        QCOMPARE(amb.mensagens.caixas.size(), 1);
    }

    // The row number is the position in the sensor list, which follows the order of insertion. The
    // expected text is what the caller receives together with the id.
    void sensor_modo_normal_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("junta_ou_fios");
        QTest::newRow("termopar sem conector") << 0 << "junta fria interna";
        QTest::newRow("termopar Lumic") << 1 << "-";
        QTest::newRow("termorresistência 3 fios") << 2 << "3 fios";
        QTest::newRow("termorresistência Lumic") << 3 << "-";
    }

    void sensor_modo_normal()
    {
        QFETCH(int, linha);
        QFETCH(QString, junta_ou_fios);
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        const Registro r = povoar(banco);
        qlonglong id = 0;
        QString recebido;
        auto* j = new Sensor_padrao_tela_busca(amb, [&](qlonglong i, const QString& t) {
            id = i;
            recebido = t;
        });
        abrir_janela(j, nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(j));
        // The rectangle is in viewport coordinates, so the clicks go to the viewport and not to
        // the table. The window has to be exposed first for the layout to be final.
        const QPoint celula = j->tabela()->visualRect(j->tabela()->model()->index(linha, 1)).center();
        QTest::mouseClick(j->tabela()->viewport(), Qt::LeftButton, {}, celula);
        // A double click makes the choice without a call to definir.
        QTest::mouseDClick(j->tabela()->viewport(), Qt::LeftButton, {}, celula);
        QCOMPARE(recebido, junta_ou_fios);
        // The list repeats the order of the table, so the same index gives the expected id.
        QCOMPARE(id, (QList<qlonglong> { r.tp, r.tp_lumic, r.tr3, r.tr_lumic }).at(linha));
    }

    void sensor_modo_verificacao()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        const Registro r = povoar(banco);
        QLineEdit tag;
        // The text to be restored if the caller refuses the sensor.
        tag.setText("anterior");
        QList<qlonglong> consultados;
        bool aceitar = false;
        // Opens the picker in check mode with the type and wires the furnace reported. The
        // callback reads aceitar by reference, so the test can change the answer between windows.
        // The window works on the address of tag, which therefore has to outlive it.
        auto abrir = [&](const QString& tipo, const QString& fios) {
            auto* j = new Sensor_padrao_tela_busca(
                amb, VerificacaoSensor::para(&tag, tipo, fios, [&](qlonglong id) {
                    consultados << id;
                    return aceitar;
                }));
            abrir_janela(j, nullptr);
            return QPointer<Sensor_padrao_tela_busca>(j);
        };

        QPointer<Sensor_padrao_tela_busca> j = abrir("S", "-");
        // The refusal leaves the window open, so the next row can be tried in the same one.
        j->tabela()->selectRow(1); // Lumic and of another type: the connector is refused first
        j->definir();
        j->tabela()->selectRow(0);
        j->definir();
        QCOMPARE(amb.mensagens.textos(),
            (QStringList { "Sensor não deve possuir conector Lumic",
                "O tipo de sensor não corresponde ao obtido do forno" }));
        // The picker's own checks come first: the caller is not asked about a sensor they have
        // refused.
        QVERIFY(j && consultados.isEmpty());
        j->close();

        // The type matches this time, so the check reaches the wires: three registered against
        // four reported.
        j = abrir("Pt100 IEC", "4 fios");
        j->tabela()->selectRow(2);
        j->definir();
        QCOMPARE(amb.mensagens.textos().last(),
            QStringLiteral("Quantidade de fios do cadastro não corresponde ao obtido do forno"));
        j->close();

        // Accepted by the picker, refused by the caller: the entry gets its text back.
        j = abrir("Pt100 IEC", "3 fios");
        j->tabela()->selectRow(2);
        j->definir();
        // The caller was asked once and said no. The window closes all the same, with the entry
        // unchanged.
        QCOMPARE(consultados, QList<qlonglong> { r.tr3 });
        QCOMPARE(tag.text(), QStringLiteral("anterior"));
        QTRY_VERIFY(!j);

        aceitar = true;
        // The wires differ, "-" against "4 fios", but they do not count for a thermocouple, so the
        // sensor reaches the caller.
        j = abrir("K", "4 fios");
        j->tabela()->selectRow(0);
        j->definir();
        // Once the caller accepts, the entry receives the identification, not the id, and is
        // locked against typing.
        QCOMPARE(tag.text(), QStringLiteral("TP-K"));
        QVERIFY(tag.isReadOnly());
        QCOMPARE(consultados.last(), r.tp);
    }
};

// The pickers are widgets, so these tests need a full QApplication, which this macro creates.
QTEST_MAIN(TestePadroesSeletores)
#include "test_padroes_seletores.moc"
