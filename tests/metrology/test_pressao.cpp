// The pressure formulas on the two-cycle worked example, their sign rules and failures.
#include "metrology/erro_metrologia.h"
#include "metrology/pressao.h"

#include <QtTest>
#include <cmath>
#include <limits>

using namespace termovix::metrologia;

namespace {

// The bound is inclusive, and a NaN on either side makes the comparison false, so an invalid
// result fails the check.
bool perto(double a, double b, double tol)
{
    return std::fabs(a - b) <= tol;
}

const Serie nominais = { 0, 35, 70, 105, 140, 175, 210, 245, 280, 315, 350 };
const Serie carrego1 = { 0, 35.02, 70.02, 105.02, 140.03, 175.03, 210.03, 245.03, 280.03, 315.04, 350.04 };
// The unloading readings are listed by rising nominal value too, not in the order of a falling
// run, because the formulas subtract series index by index.
const Serie descarrego1 = { 0, 35, 70.01, 105.02, 140.02, 175.02, 210.01, 245.01, 280.02, 315.03, 350.04 };
const Serie carrego2 = { 0, 35, 70, 104.99, 140.01, 175.01, 210.01, 245.01, 280.01, 315.02, 350.01 };
const Serie descarrego2 = { 0, 35, 70, 105, 140, 175, 210, 245, 280, 315.01, 350.01 };

} // namespace

// The formulas are free functions without shared state, chained by the caller: erro turns two
// series into differences, the three error measures reduce those to a percentage of full scale,
// and maior_desvio_pd feeds the uncertainty. One worked example runs the whole chain; the other
// tests isolate the sign of the dominant value, the divisors, the input failures and the unit
// factors.
class TestPressao : public QObject {
    Q_OBJECT

private slots:
    void exemplo()
    {
        const double fe = 350;
        // The largest deviation from nominal is 0.04, at 350 among others, and 0.04 / 350 × 100 =
        // 0.01143 %.
        const double fiducial = erro_fiducial(fe, erro(carrego1, nominais), erro(descarrego1, nominais),
            erro(carrego2, nominais), erro(descarrego2, nominais));
        QVERIFY(perto(fiducial, 0.01143, 5e-6));
        // Compares the same direction across cycles: the largest difference is 0.03, giving 0.03 /
        // 350 × 100 = 0.00857 %.
        QVERIFY(perto(
            repetibilidade(fe, erro(carrego1, carrego2), erro(descarrego1, descarrego2)), 0.00857, 5e-6));
        // Compares the two directions within a cycle: 35.02 − 35 = 0.02, giving 0.00571 %.
        QVERIFY(
            perto(histerese(fe, erro(carrego1, descarrego1), erro(carrego2, descarrego2)), 0.00571, 5e-6));

        const double s = maior_desvio_pd(carrego1, descarrego1, carrego2, descarrego2);
        // Found at 350, where the four readings are 350.04, 350.04, 350.01 and 350.01: each lies
        // 0.015 from their mean, 350.025.
        QVERIFY(perto(s, 0.015, 1e-9));
        const Incerteza_pressao u = incerteza_expandida_pressao(fe, s, 0.02, 0.01, "PRESS_02");
        // 0.015 divided by √4, for the four readings at a point.
        QVERIFY(perto(u.primeira_estimativa, 0.0075, 1e-9));
        QVERIFY(perto(u.segunda_estimativa, 0.01, 1e-12));
        QVERIFY(perto(u.terceira_estimativa, 0.01 / std::sqrt(3.0), 1e-12));
        QVERIFY(perto(u.incerteza_combinada, 0.02036, 5e-6));
        // Unlike the combined value, this one is a percentage of full scale: 2 × 0.02036 / 350 ×
        // 100 = 0.01164.
        QVERIFY(perto(u.incerteza_expandida, 0.01164, 5e-6));

        // The 2 counts significant digits, not decimals: 0.01164 becomes 0,012, written with a
        // decimal comma.
        QCOMPARE(formata_resultado_pressao(u.incerteza_expandida, 2), QStringLiteral("0,012"));
        QCOMPARE(formata_resultado_pressao(fiducial, 2), QStringLiteral("0,011"));
    }

    void terceira_estimativa_por_tipo()
    {
        QCOMPARE(raiz_terceira_estimativa("PRESS_01"), 6);
        QCOMPARE(raiz_terceira_estimativa("PRESS_02"), 3);
        QCOMPARE(raiz_terceira_estimativa("PRESS_03"), 3);
        QCOMPARE(incerteza_expandida_pressao(100, 0, 0, 0.6, "PRESS_01").terceira_estimativa,
            0.6 / std::sqrt(6.0));
        // The second argument goes under a root in the divisor, so zero must be refused before
        // dividing.
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, calc_terceira_estimativa(0.1, 0));
    }

    void dominante_data()
    {
        QTest::addColumn<Serie>("serie");
        QTest::addColumn<double>("dominante");
        // The value of largest magnitude is returned with its own sign; when both signs tie, the
        // positive one wins.
        QTest::newRow("empate fica com o maior") << Serie { -0.03, 0.03 } << 0.03;
        QTest::newRow("menor tem magnitude maior") << Serie { 0.01, -0.05, 0.02 } << -0.05;
        QTest::newRow("todos negativos") << Serie { -0.01, -0.02 } << -0.02;
        QTest::newRow("um valor") << Serie { 0.4 } << 0.4;
    }

    void dominante()
    {
        QFETCH(Serie, serie);
        QFETCH(double, dominante);
        QCOMPARE(valor_dominante(serie), dominante);
    }

    void sinal_fiducial_data()
    {
        QTest::addColumn<Serie>("e1");
        QTest::addColumn<Serie>("e2");
        QTest::addColumn<Serie>("e3");
        QTest::addColumn<Serie>("e4");
        QTest::addColumn<double>("esperado");
        QTest::newRow("todos negativos")
            << Serie { -0.1 } << Serie { -0.5 } << Serie { -0.2 } << Serie { -0.3 } << -0.5;
        QTest::newRow("positivo vence")
            << Serie { 0.4 } << Serie { -0.3 } << Serie { 0.1 } << Serie { 0 } << 0.4;
        QTest::newRow("negativo vence")
            << Serie { 0.2 } << Serie { -0.3 } << Serie { 0.1 } << Serie { 0 } << -0.3;
        QTest::newRow("empate fica positivo")
            << Serie { 0.3 } << Serie { -0.3 } << Serie { 0 } << Serie { 0 } << 0.3;
    }

    void sinal_fiducial()
    {
        QFETCH(Serie, e1);
        QFETCH(Serie, e2);
        QFETCH(Serie, e3);
        QFETCH(Serie, e4);
        QFETCH(double, esperado);
        // With a full scale of 100 the percentage equals the error itself, so the expected column
        // shows directly which signed value was chosen.
        QVERIFY(perto(erro_fiducial(100, e1, e2, e3, e4), esperado, 1e-12));
    }

    void desvio_populacional()
    {
        // Divisor 4: readings 1, 2, 3, 4 give √1.25, not √(5/3).
        QVERIFY(perto(maior_desvio_pd(Serie { 1, 0 }, Serie { 2, 0 }, Serie { 3, 0 }, Serie { 4, 0 }),
            std::sqrt(1.25), 1e-12));
    }

    // The result stops at the shorter series: 5 − 1 and 6 − 1 are kept, 7 has no partner and is
    // dropped without an error.
    void erro_no_menor_comprimento() { QCOMPARE(erro(Serie { 5, 6, 7 }, Serie { 1, 1 }), (Serie { 4, 5 })); }

    void falhas()
    {
        const Serie vazia;
        const Serie um = { 1 };
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, erro_fiducial(0, um, um, um, um));
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, repetibilidade(0, um, um));
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, histerese(0, um, um));
        QVERIFY_THROWS_EXCEPTION(
            Erro_metrologia, incerteza_expandida_pressao(0, 0.01, 0.02, 0.01, "PRESS_02"));
        // One empty series among four is enough to fail; it is not skipped in favour of the
        // others.
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, erro_fiducial(100, um, vazia, um, um));
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, repetibilidade(100, vazia, um));
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, maior_desvio_pd(vazia, vazia, vazia, vazia));
        // A NaN loses each comparison, so a search for the largest value could pass over it
        // unnoticed; it has to be rejected explicitly.
        const Serie invalida = { std::numeric_limits<double>::quiet_NaN() };
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, histerese(100, invalida, um));
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, maior_desvio_pd(um, um, um, invalida));
    }

    void conversao_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<double>("mpa");
        QTest::newRow("Kgf/cm²") << 100.0 << "Kgf/cm²" << 9.8068;
        QTest::newRow("bar") << 1.0 << "bar" << 0.1;
        QTest::newRow("mbar") << 1000.0 << "mbar" << 0.1;
        QTest::newRow("KPa") << 101.325 << "KPa" << 0.101325;
        // The factors are rounded ones. 145 psi is nearer 0.99974 MPa, which the 5e-5 tolerance
        // would reject, so replacing a factor with a more precise one breaks these rows.
        QTest::newRow("psi") << 145.0 << "psi" << 1.0;
        QTest::newRow("mmH2O") << 101974.428892 << "mmH2O" << 1.0;
        QTest::newRow("atm") << 9.869 << "atm" << 1.0;
        QTest::newRow("inH2O") << 4019.0 << "inH2O" << 1.0;
    }

    void conversao()
    {
        QFETCH(double, valor);
        QFETCH(QString, unidade);
        QFETCH(double, mpa);
        QVERIFY(perto(converte_pressao(valor, unidade, "MPa"), mpa, 5e-5));
    }

    void conversao_indisponivel()
    {
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, converte_pressao(1, "Pa", "MPa"));
        // Unit names are matched by case: "KPa" converts, "kpa" does not.
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, converte_pressao(1, "kpa", "MPa"));
        // Both units convert to MPa, yet the direct pair is refused.
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, converte_pressao(1, "bar", "psi"));
    }
};

QTEST_GUILESS_MAIN(TestPressao)
#include "test_pressao.moc"
