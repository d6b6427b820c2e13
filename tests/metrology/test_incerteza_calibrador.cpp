// The calibrator look-up over a fixture holding only the tables it reads.
#include "banco_fixture.h"
#include "metrology/erro_metrologia.h"
#include "metrology/incerteza_calibrador.h"
#include "store/connector.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace termovix;
using namespace termovix::metrologia;

namespace {

// Numbers are stored as text, as the program stores them. The second Pt100 IEC
// range holds "1000", which sorts before "150" as text.
const QStringList fixture = {
    "CREATE TABLE unidade (id INTEGER PRIMARY KEY, nome TEXT)",
    "CREATE TABLE in_out (id INTEGER PRIMARY KEY, descricao TEXT)",
    "CREATE TABLE faixa_pad_cal_sg (id INTEGER PRIMARY KEY AUTOINCREMENT, id_modelo INTEGER, desc_faixa "
    "TEXT, "
    "id_unidade INTEGER, resolucao TEXT, minimo TEXT, maximo TEXT, id_in_out INTEGER)",
    "CREATE TABLE ponto_pad_cal_sg (id INTEGER PRIMARY KEY AUTOINCREMENT, vr TEXT, vi TEXT, erro TEXT, "
    "incerteza TEXT, veff TEXT, fator_k TEXT, id_faixa_pad_cal_sg INTEGER)",
    "INSERT INTO unidade VALUES (1, '°C'), (2, 'mV')",
    "INSERT INTO in_out VALUES (1, 'Entrada'), (2, 'Saída')",
    "INSERT INTO faixa_pad_cal_sg VALUES "
    "(1, 3, 'TC K (-200 a 1370 °C)', 1, '0.1', '-200', '1370', 2), "
    "(2, 3, 'Pt100 IEC (-200 a 100 °C)', 1, '0.01', '-200', '100', 2), "
    "(3, 3, 'Pt100 IEC (100 a 1000 °C)', 1, '0.001', '100', '1000', 2), "
    "(4, 3, 'Pt100 IEC entrada', 1, '0.01', '-200', '850', 1), "
    "(5, 2, 'Pt100 IEC', 1, '0.01', '-200', '850', 2), "
    "(6, 3, 'Pt100 IEC', 2, '0.01', '-200', '850', 2), "
    "(7, 3, 'Defeituosa', 1, '0.1', '0', '100', 2)",
    "INSERT INTO ponto_pad_cal_sg (vr, vi, erro, incerteza, veff, fator_k, id_faixa_pad_cal_sg) VALUES "
    "('100', '100.01', '0.01', '0.3', '∞', '2', 1), ('0', '0.01', '0.01', '0.1', '∞', '2', 1), "
    "('0', '0', '0', '0.02', '∞', '2', 2), ('100', '100', '0', '0.04', '∞', '2', 2), "
    "('1000', '1000', '0', '0.09', '∞', '2', 3), ('150', '150', '0', '0.05', '∞', '2', 3), "
    "('50', '50', '0', '5', '∞', '2', 4), ('50', '50', '0', '7', '∞', '2', 5), "
    "('50', '50', '0', '9', '∞', '2', 6), ('50', '50', '0', 'n/d', '∞', '2', 7)",
};

} // namespace

// Checks how the look-up picks ranges by group, unit, output side and name prefix, then
// interpolates the uncertainty at a point. One database file is built in initTestCase() and
// shared, while each test opens its own Connector on it. Outcomes arrive by three routes: values
// in the returned pair, empty values when nothing matches or the database fails, and an exception
// for unreadable numbers. Database messages are gathered in erros_, which tells the two empty
// cases apart.
class TestIncertezaCalibrador : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString banco_;
    // Filled by the callback that conector() installs, so a test can assert both that an error was
    // reported and that none was.
    QStringList erros_;

    // The callback captures this object, so a Connector made here must not outlive it.
    Connector conector(const QString& caminho)
    {
        return Connector(caminho, [this](const QString& m) { erros_.append(m); });
    }

private slots:
    void initTestCase()
    {
        // Without a valid temporary directory the path below would be meaningless, so the run
        // stops here.
        QVERIFY(dir_.isValid());
        banco_ = dir_.filePath("CalibracaoDB.db");
        teste::criar_banco(banco_, fixture);
    }

    // Runs before every data row too; the exact count in erro_de_banco_vira_marcador() depends on
    // starting from an empty list.
    void init() { erros_.clear(); }

    void interpolacao_com_extremos_data()
    {
        QTest::addColumn<double>("ponto");
        QTest::addColumn<double>("incerteza");
        // A quarter of the way from 0.1 at 0 to 0.3 at 100: 0.1 + 0.25 * 0.2 = 0.15. The fixture
        // inserts the point at 100 first, so insertion order cannot be relied on.
        QTest::newRow("entre os pontos") << 25.0 << 0.15;
        QTest::newRow("ponto armazenado") << 100.0 << 0.3;
        QTest::newRow("primeiro ponto") << 0.0 << 0.1;
        // Outside the table the nearest end value is held, with no extrapolation: -20 gives the
        // 0.1 of point 0, and 150 gives the 0.3 of point 100.
        QTest::newRow("abaixo da tabela") << -20.0 << 0.1;
        QTest::newRow("acima da tabela") << 150.0 << 0.3;
    }

    void interpolacao_com_extremos()
    {
        QFETCH(double, ponto);
        QFETCH(double, incerteza);
        Connector banco = conector(banco_);
        // "TC K" is only the beginning of the stored name, which goes on with the range limits.
        const Incerteza_resolucao r = incerteza_resolucao_faixa_indicador(banco, 3, "°C", "TC K", ponto);
        QVERIFY(r.incerteza && r.resolucao);
        // Interpolated doubles can differ in their last bits, hence a tolerance instead of
        // equality.
        QVERIFY(std::fabs(*r.incerteza - incerteza) < 1e-12);
        QCOMPARE(*r.resolucao, 0.1);
        QVERIFY(erros_.isEmpty());
    }

    void faixas_com_o_mesmo_inicio_sao_uma_tabela_data()
    {
        QTest::addColumn<double>("ponto");
        QTest::addColumn<double>("incerteza");
        // Falls in the gap between the two ranges: halfway from 0.04 at 100, the end of the first,
        // to 0.05 at 150, the start of the second.
        QTest::newRow("entre as duas faixas") << 125.0 << 0.045;
        // Halfway between 150 and 1000: 0.05 + 425 / 850 * 0.04 = 0.07. Sorted as text, 1000 would
        // come before 150 and these neighbours would be lost.
        QTest::newRow("ordem numérica, não de texto") << 575.0 << 0.07;
        QTest::newRow("fim da segunda faixa") << 2000.0 << 0.09;
    }

    void faixas_com_o_mesmo_inicio_sao_uma_tabela()
    {
        QFETCH(double, ponto);
        QFETCH(double, incerteza);
        // Input-side, other-group and other-unit ranges starting with the same text stay out.
        Connector banco = conector(banco_);
        // The prefix matches ranges 2 and 3 of the fixture, whose points are joined into a single
        // table before interpolating.
        const Incerteza_resolucao r = incerteza_resolucao_faixa_indicador(banco, 3, "°C", "Pt100 IEC", ponto);
        QVERIFY(r.incerteza && r.resolucao);
        QVERIFY2(std::fabs(*r.incerteza - incerteza) < 1e-12, qPrintable(QString::number(*r.incerteza)));
        // The resolution of the range holding the largest reference value.
        QCOMPARE(*r.resolucao, 0.001);
    }

    void sem_linhas_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("faixa");
        QTest::newRow("grupo sem faixas") << 1 << "°C"
                                          << "Pt100 IEC";
        QTest::newRow("unidade sem faixas") << 3 << "°F"
                                            << "Pt100 IEC";
        // "IEC" occurs inside stored names but begins none of them.
        QTest::newRow("nome que não começa assim") << 3 << "°C"
                                                   << "IEC";
        // The name matches a range exactly, yet that range is on the input side, so it is left
        // out.
        QTest::newRow("só do lado de entrada") << 3 << "°C"
                                               << "Pt100 IEC entrada";
        // "_" in the searched text is an underscore, not a wildcard.
        QTest::newRow("sublinhado literal") << 3 << "°C"
                                            << "Pt100_IEC";
    }

    void sem_linhas()
    {
        QFETCH(int, grupo);
        QFETCH(QString, unidade);
        QFETCH(QString, faixa);
        Connector banco = conector(banco_);
        // Point 50 lies within the stored ranges, so an empty result comes from the filters and
        // not from the point.
        const Incerteza_resolucao r = incerteza_resolucao_faixa_indicador(banco, grupo, unidade, faixa, 50);
        QVERIFY(!r.incerteza && !r.resolucao);
        // A missing uncertainty is turned into this marker text by texto().
        QCOMPARE(texto(r.incerteza), QStringLiteral("erro_incerteza"));
        // Finding no rows is an ordinary outcome and reports nothing, unlike a database that
        // cannot be opened.
        QVERIFY(erros_.isEmpty());
    }

    void inicio_sem_diferenca_de_maiusculas()
    {
        Connector banco = conector(banco_);
        // The lower-case prefix must reach the same range, and so the same 0.15 as "TC K" at 25.
        QCOMPARE(*incerteza_resolucao_faixa_indicador(banco, 3, "°C", "tc k", 25).incerteza, 0.15);
    }

    void erro_de_banco_vira_marcador()
    {
        // No test creates this file. The failure reaches the caller as empty values plus exactly
        // one message, not as an exception.
        Connector banco = conector(dir_.filePath("nao_existe.db"));
        const Incerteza_resolucao r = incerteza_resolucao_faixa_indicador(banco, 3, "°C", "TC K", 25);
        QVERIFY(!r.incerteza && !r.resolucao);
        QCOMPARE(erros_.size(), 1);
    }

    void valor_nao_numerico_falha()
    {
        Connector banco = conector(banco_);
        // The only point of this range has 'n/d' as its uncertainty. Unreadable stored data
        // throws, so it cannot be mistaken for a range that was not found.
        QVERIFY_THROWS_EXCEPTION(
            Erro_metrologia, incerteza_resolucao_faixa_indicador(banco, 3, "°C", "Defeituosa", 50));
    }
};

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestIncertezaCalibrador)
#include "test_incerteza_calibrador.moc"
