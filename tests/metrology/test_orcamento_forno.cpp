// The furnace budgets over a small parameter database whose values are chosen so
// that every expected figure can be worked out by hand, and over the shipped file.
#include "ambiente_de_teste.h"
#include "banco_fixture.h"
#include "metrology/banco_parametros.h"
#include "metrology/erro_metrologia.h"
#include "metrology/interpolacao.h"
#include "metrology/orcamento_forno.h"
#include "parametros_forno.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <limits>

using namespace termovix;
using namespace termovix::metrologia;

using Slots = std::array<double, 10>;
// Lets the test data table store and fetch a whole row of slots. The alias is needed because the
// comma in std::array<double, 10> would split the macro argument in two.
Q_DECLARE_METATYPE(Slots)

namespace {

const QStringList& tabelas = teste::tabelas_forno;
const QStringList& dados = teste::dados_forno;

// NaN compares false with both ends of a range, so a check written as "below the first or above
// the last" would let it pass; falhas expects a message of its own for it.
const double nao_numero = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Each budget reads a parameter database, picks block, channel and sensor from the model and type
// names, interpolates at the calibration point and combines ten slots into an expanded
// uncertainty, all in its constructor. initTestCase builds the small database that most tests
// share and only read; failure cases that need damaged data get a separate file from banco_com.
// The last two tests use the shipped file instead, checking that its rows are complete and its
// results plausible rather than exact.
class TestOrcamentoForno : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString banco_;

    // Builds a separate database for one failure case, so the shared one stays intact for the
    // tests that follow. The commands run on a new file and must therefore create the tables
    // first.
    QString banco_com(const QStringList& comandos)
    {
        // Static, so that successive calls in one run get variante1.db, variante2.db and so on
        // instead of reopening an earlier file.
        static int n = 0;
        const QString caminho = dir_.filePath(QStringLiteral("variante%1.db").arg(++n));
        teste::criar_banco(caminho, comandos);
        return caminho;
    }

private slots:
    // Runs once before the other tests; if it fails, QtTest runs none of them, so they may rely on
    // banco_ being filled. The table commands come before the data commands that insert into them.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        banco_ = dir_.filePath("LumicCertificadoDB.db");
        teste::criar_banco(banco_, tabelas + dados);
    }

    // Slot values after their magnitude is taken; U worked out by hand as
    // 2·√Σ(slot/divisor)² with the divisors 2, √3, 2, √3, √12, 2, √3, √12, √3, √3.
    void interno_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<Slots>("esperado");
        QTest::addColumn<double>("U");
        // Worked through: the squares of slot/divisor are 0.0025, 0.03, 0.0000083, 0.0004,
        // 0.000833, 0.0000083, 0.000133 and 0.000533 from slot 2 on. They add up to 0.0344167,
        // whose root 0.185517 doubled is 0.371035.
        QTest::newRow("ponto armazenado nas duas listas")
            << 0.0 << Slots { 0, 0, 0.10, 0.3, 0.01, 0.04, 0.05, 0.01, 0.02, 0.04 } << 0.3710345895825167;
        QTest::newRow("meio do bloco, armazenado no canal")
            << 50.0 << Slots { 0, 0, 0.15, 0.3, 0.01, 0.05, 0.05, 0.01, 0.02, 0.06 } << 0.39208842540086963;
        // Shows that the magnitude is taken after interpolation. Slot 8 is +0.02 at 0 and −0.06 at
        // 100, so at 25 it is 0.02 − 0.08 × 0.25 = 0; magnitudes taken first would have given
        // 0.03.
        QTest::newRow("interpolado nas duas listas")
            << 25.0 << Slots { 0, 0, 0.125, 0.3, 0.01, 0.045, 0.05, 0.01, 0.0, 0.05 } << 0.37997806954261626;
        QTest::newRow("armazenado no bloco (negativo), interpolado no canal")
            << 100.0 << Slots { 0, 0, 0.20, 0.3, 0.01, 0.06, 0.05, 0.01, 0.06, 0.08 } << 0.4246567241117622;
    }

    void interno()
    {
        QFETCH(double, valor);
        QFETCH(Slots, esperado);
        QFETCH(double, U);
        const CALCULOPDINTERNO orcamento(banco_, "BT", "Pt100 IEC", valor);
        for (std::size_t i = 0; i < esperado.size(); ++i) {
            // Checked slot by slot before U, because two wrong slots could cancel in the sum, and
            // the message then names the one that differs.
            if (std::fabs(orcamento.entradas[i] - esperado[i]) > 1e-12)
                QFAIL(qPrintable(
                    QString("slot %1: %2 != %3").arg(i).arg(orcamento.entradas[i]).arg(esperado[i])));
        }
        QVERIFY(std::fabs(orcamento.inctz_expint - U) < 1e-12);
        // Ties the two published fields together: the furnace budget uses a fixed factor of 2,
        // with no Student-t factor as in the indicator budget.
        QVERIFY(std::fabs(orcamento.inctz_expint - 2 * orcamento.incerteza_combinada) < 1e-15);
    }

    void externo()
    {
        // Pt100 IEC reference: channel 1 and sensor 3; the sensor under test (K) on channel 2.
        const CALCULOPDEXTERNO orcamento(banco_, "BT", "K", "Pt100 IEC", 50);
        // The slot order differs from the internal budget: 0.3 stands at index 6 here and at index
        // 3 in interno, so an index must not be carried over from one class to the other.
        const Slots esperado { 0.03, 0.05, 0.05, 0.05, 0.01, 0.13, 0.3, 0.1, 0.02, 0.06 };
        for (std::size_t i = 0; i < esperado.size(); ++i)
            QVERIFY2(std::fabs(orcamento.entradas[i] - esperado[i]) < 1e-12, qPrintable(QString::number(i)));
        QVERIFY(std::fabs(orcamento.inctz_expint - 0.39454615277134136) < 1e-12);
    }

    void vizinhos_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<double>("A");
        QTest::addColumn<double>("B");
        // A is the largest point strictly below the value and B the smallest strictly above it.
        QTest::newRow("entre dois pontos") << 15.0 << 10.0 << 20.0;
        // A stored point is neither neighbour.
        QTest::newRow("ponto armazenado") << 20.0 << 10.0 << 30.0;
        // With nothing on one side, both neighbours are the nearest point on the other side. A
        // equals B then, and dividing by B − A would be a division by zero, so a caller has to
        // settle this case first.
        QTest::newRow("abaixo de todos") << 5.0 << 10.0 << 10.0;
        QTest::newRow("acima de todos") << 35.0 << 30.0 << 30.0;
        // The first point has no lower neighbour, so both become 20. A value stored at an end of a
        // list therefore has to be taken from its own row, not interpolated.
        QTest::newRow("primeiro ponto") << 10.0 << 20.0 << 20.0;
    }

    void vizinhos()
    {
        QFETCH(double, valor);
        QFETCH(double, A);
        QFETCH(double, B);
        const std::vector<double> pontos = { 10, 20, 30 };
        const Vizinhos v = calculaproximo(pontos, valor);
        QCOMPARE(v.A, A);
        QCOMPARE(v.B, B);
    }

    void codigos()
    {
        // A reference of type "T" (like any type outside the table) is the Pt100 IEC reference.
        QCOMPARE(CALCULOPDEXTERNO(banco_, "BT", "K", "T", 50).inctz_expint,
            CALCULOPDEXTERNO(banco_, "BT", "K", "Pt100 IEC", 50).inctz_expint);
        // An unlisted reference name raises no error; it gives the same figure as the Pt100 IEC
        // reference.
        QCOMPARE(CALCULOPDEXTERNO(banco_, "BT", "K", "desconhecido", 50).inctz_expint,
            CALCULOPDEXTERNO(banco_, "BT", "K", "Pt100 IEC", 50).inctz_expint);
        // A sensor under test of type "T" reads channel 4; an unknown type reads channel 1.
        QCOMPARE(CALCULOPDINTERNO(banco_, "BT", "T", 0).entradas[6], 0.25);
        // The default differs by role: as a sensor under test "T" has its own channel, while as a
        // reference it falls back to Pt100 IEC.
        QCOMPARE(CALCULOPDINTERNO(banco_, "BT", "qualquer", 0).entradas[6], 0.05);
        // Any block model but "BT" and "MT" is block 3.
        QCOMPARE(CALCULOPDINTERNO(banco_, "MT", "K", 400).entradas[3], 0.4);
        // Even a misspelt or empty model is accepted and budgeted as block 3, so the caller has to
        // pass the model name exactly.
        QCOMPARE(CALCULOPDINTERNO(banco_, "AT", "K", 600).inctz_expint,
            CALCULOPDINTERNO(banco_, "BAT", "K", 600).inctz_expint);
        QCOMPARE(CALCULOPDINTERNO(banco_, "", "K", 600).entradas[3], 0.6);
    }

    // The range check must accept equality. A strict comparison would reject the first and last
    // calibration points of a furnace, which falhas shows being refused only beyond the ends.
    void ponto_na_borda_da_faixa()
    {
        // The ends of every list are inside the range.
        QCOMPARE(CALCULOPDINTERNO(banco_, "MT", "K", 100).entradas[2], 0.30);
        QCOMPARE(CALCULOPDINTERNO(banco_, "AT", "K", 1000).entradas[5], 0.30);
    }

    void falhas_data()
    {
        // Empty means the shared database; another word selects the variant that falhas builds.
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("mod");
        QTest::addColumn<QString>("faix");
        QTest::addColumn<QString>("faix2"); // empty: internal-reference budget
        QTest::addColumn<double>("valor");
        // Only a fragment of the message is given, enough to tell which table and which block,
        // channel or sensor was at fault.
        QTest::addColumn<QString>("mensagem");

        QTest::newRow("acima do bloco") << ""
                                        << "BT"
                                        << "K"
                                        << "" << 100.5 << "PARAM_MED, bloco 1: de 0 °C a 100 °C";
        QTest::newRow("abaixo do bloco") << ""
                                         << "BT"
                                         << "Pt100 IEC"
                                         << "" << -0.1 << "PARAM_MED, bloco 1";
        QTest::newRow("fora do canal em teste") << ""
                                                << "MT"
                                                << "Pt100 IEC"
                                                << "" << 300.0 << "FAIXA_TEMP, canal 1";
        // At 300 the point lies outside both channel 1 and sensor 3, which ends at 100. The
        // expected message names the channel, so the channel range has to be checked before the
        // sensor range.
        QTest::newRow("fora do canal da referência") << ""
                                                     << "MT"
                                                     << "K"
                                                     << "Pt100 IEC" << 300.0 << "FAIXA_TEMP, canal 1";
        // 150 is inside block 2 and channel 1 but above the sensor's 100, which leaves the sensor
        // as the list that fails.
        QTest::newRow("fora do sensor de referência")
            << ""
            << "MT"
            << "K"
            << "Pt100 IEC" << 150.0 << "SEN_PADRAO_PONTOS, sensor 3: de 0 °C a 100 °C";
        QTest::newRow("ponto inválido") << ""
                                        << "BT"
                                        << "K"
                                        << "" << nao_numero << "Ponto de calibração inválido";
        QTest::newRow("canal sem pontos") << ""
                                          << "BT"
                                          << "Cu10"
                                          << "" << 50.0 << "sem pontos para FAIXA_TEMP, canal 11";
        QTest::newRow("canal da referência sem pontos")
            << ""
            << "BT"
            << "K"
            << "J" << 50.0 << "sem pontos para FAIXA_TEMP, canal 3";
        QTest::newRow("sensor de referência sem pontos")
            << ""
            << "BT"
            << "K"
            << "N" << 50.0 << "sem pontos para SEN_PADRAO_PONTOS, sensor 7";
        // Channel 5 does have points; what it lacks is the single record in FAIXA_TEMP_ER. The two
        // absences have different messages.
        QTest::newRow("canal sem registro") << ""
                                            << "BT"
                                            << "N"
                                            << "" << 50.0 << "sem o registro de FAIXA_TEMP_ER, canal 5";
        QTest::newRow("sensor sem registro")
            << "sem_sen_padrao"
            << "BT"
            << "K"
            << "Pt100 IEC" << 50.0 << "sem o registro de SEN_PADRAO, sensor 3";
        QTest::newRow("tabela ausente")
            << "sem_tabela"
            << "BT"
            << "K"
            << "" << 50.0 << "Erro ao ler a tabela FAIXA_TEMP do banco de parâmetros";
        QTest::newRow("banco inexistente") << "inexistente"
                                           << "BT"
                                           << "K"
                                           << "" << 50.0 << "Não foi possível abrir o banco de parâmetros";
        // SQLite accepts text in a numeric column, so the reader has to check the type itself. At
        // 50 the block value is interpolated between 0 and 100, which brings in the altered row at
        // 0.
        QTest::newRow("valor não numérico") << "texto"
                                            << "BT"
                                            << "K"
                                            << "" << 50.0 << "Valor não numérico em PARAM_MED, bloco 1";
    }

    void falhas()
    {
        QFETCH(QString, banco);
        QFETCH(QString, mod);
        QFETCH(QString, faix);
        QFETCH(QString, faix2);
        QFETCH(double, valor);
        QFETCH(QString, mensagem);

        QString caminho = banco_;
        // Each variant is the complete good database plus one damaging command, so the expected
        // message can come only from that one change.
        if (banco == "sem_sen_padrao")
            caminho = banco_com(tabelas + dados + QStringList { "DELETE FROM SEN_PADRAO WHERE id = 3" });
        else if (banco == "sem_tabela")
            caminho = banco_com(tabelas + dados + QStringList { "DROP TABLE FAIXA_TEMP" });
        else if (banco == "inexistente")
            caminho = dir_.filePath("nao_existe.db");
        else if (banco == "texto")
            caminho = banco_com(
                tabelas + dados + QStringList { "UPDATE PARAM_MED SET inctz = 'n/d' WHERE ponto = 0" });

        // A plain try is used instead of QVERIFY_THROWS_EXCEPTION because the text of the message
        // has to be examined too.
        try {
            if (faix2.isEmpty())
                CALCULOPDINTERNO(caminho, mod, faix, valor);
            else
                CALCULOPDEXTERNO(caminho, mod, faix, faix2, valor);
            // Reached only when the constructor returned normally; without it a missing exception
            // would count as a pass.
            QFAIL("the construction should have failed");
        } catch (const Erro_metrologia& e) {
            QVERIFY2(e.mensagem().contains(mensagem), qPrintable(e.mensagem()));
        }
        // SQLite by default creates a file that does not exist when opening it, so the reader must
        // open in a mode that does not. Otherwise a wrong path would leave an empty database
        // behind.
        QVERIFY(!QFile::exists(dir_.filePath("nao_existe.db")));
    }

    void banco_nunca_alterado()
    {
        // A digest of the contents is compared, which also catches a rewrite that leaves size and
        // layout alike.
        const QByteArray antes = teste::resumo_arquivo(banco_);
        CALCULOPDEXTERNO(banco_, "BT", "K", "Pt100 IEC", 50);
        CALCULOPDINTERNO(banco_, "BT", "K", 50);
        // 500 is above block 1, so the failure path is covered as well: an exception must not
        // leave the file altered either.
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, CALCULOPDINTERNO(banco_, "BT", "K", 500));
        QCOMPARE(teste::resumo_arquivo(banco_), antes);
        // A leftover journal or write-ahead log would show that a write had been started even if
        // the main file had not changed.
        QVERIFY(!QFile::exists(banco_ + "-journal"));
        QVERIFY(!QFile::exists(banco_ + "-wal"));
    }

    // The shipped file holds every row the code tables name, over the working ranges.
    void banco_enviado_completo()
    {
        Banco_parametros banco(teste::arquivo_enviado("LumicCertificadoDB.db"));
        const struct {
            int id;
            double de, ate;
        } blocos[] = { { 1, -50, 140 }, { 2, 35, 650 }, { 3, 150, 1200 } };
        // The working ranges overlap, for example 35 to 140 in blocks 1 and 2, because the block
        // follows from the model and not from the temperature. The test relies on the points being
        // in ascending order, so front and back are the limits.
        for (const auto& b : blocos) {
            const Lista_pontos l = banco.pontos_bloco(b.id);
            QVERIFY(l.pontos.front() <= b.de && l.pontos.back() >= b.ate);
            // Called only for its exception: a missing record throws and fails the test. The
            // channel loop below does the same.
            banco.bloco(b.id);
        }
        for (int canal = 1; canal <= 14; ++canal) {
            // Two points are the least that interpolation can work with.
            QVERIFY(banco.pontos_canal(canal).pontos.size() >= 2);
            banco.canal(canal);
        }
        // Sensor 9 is left out of the list, so nothing is required of it here; the numbering has a
        // gap and must not be turned into a plain 1 to 14 loop.
        for (const int sensor : { 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14 }) {
            QVERIFY(banco.pontos_sensor(sensor).pontos.size() >= 2);
            QVERIFY(banco.erro_maximo_sensor(sensor) > 0);
        }
    }

    void banco_enviado_plausivel_data()
    {
        // The points include limits of the working ranges, −50 for BT and 150 and 1200 for AT,
        // where a list that is too short would throw.
        QTest::addColumn<QString>("mod");
        QTest::addColumn<QString>("faix");
        QTest::addColumn<QString>("faix2");
        QTest::addColumn<double>("valor");
        QTest::newRow("BT Pt100 interno") << "BT"
                                          << "Pt100 IEC"
                                          << "" << 37.5;
        QTest::newRow("BT Pt100 externo") << "BT"
                                          << "Pt100 IEC"
                                          << "Pt100 IEC" << -50.0;
        QTest::newRow("MT K externo Pt100") << "MT"
                                            << "K"
                                            << "Pt100 IEC" << 420.0;
        QTest::newRow("MT Ni120 interno") << "MT"
                                          << "Ni120"
                                          << "" << 260.0;
        QTest::newRow("AT S externo S") << "AT"
                                        << "S"
                                        << "S" << 1200.0;
        QTest::newRow("AT B interno") << "AT"
                                      << "B"
                                      << "" << 900.0;
        QTest::newRow("AT N externo R") << "AT"
                                        << "N"
                                        << "R" << 150.0;
    }

    void banco_enviado_plausivel()
    {
        QFETCH(QString, mod);
        QFETCH(QString, faix);
        QFETCH(QString, faix2);
        QFETCH(double, valor);
        const QString caminho = teste::arquivo_enviado("LumicCertificadoDB.db");
        const double U = faix2.isEmpty() ? CALCULOPDINTERNO(caminho, mod, faix, valor).inctz_expint
                                         : CALCULOPDEXTERNO(caminho, mod, faix, faix2, valor).inctz_expint;
        // Wide bounds on purpose: they catch a wrong unit or a missing slot of large size, while
        // still allowing the shipped parameters to be updated.
        QVERIFY2(U > 0.05 && U < 3.0, qPrintable(QString::number(U)));
    }
};

QTEST_GUILESS_MAIN(TestOrcamentoForno)
#include "test_orcamento_forno.moc"
