// The indicator budget and its Student-t coverage factor.
#include "metrology/erro_metrologia.h"
#include "metrology/incerteza_indicador.h"

#include <QtTest>
#include <cmath>

using namespace termovix::metrologia;

// A budget is computed when it is constructed and only read afterwards, so the tests build one and
// inspect its totals and table. Two outcomes without a figure are kept apart: an argument carrying
// the erro_incerteza marker gives an empty result and an empty table, while a zero denominator or
// unreadable text throws Erro_metrologia. The coverage factor and the text reader are also tested
// by themselves, which shows at which stage a wrong total arose.
class TestIncertezaIndicador : public QObject {
    Q_OBJECT

private slots:
    void exemplo()
    {
        const Calcula_incerteza_indicador orcamento(0.1, 0.05, 0.01, 0.2);
        QVERIFY(std::fabs(orcamento.incerteza_combinada() - 0.107083) < 5e-7);
        QCOMPARE(orcamento.graus_liberdade_efetivos(), 1309);
        // 1309 degrees of freedom lie above 100, where the factor is exactly 2, so the expanded
        // figure below is 2 × 0.107083 = 0.214166.
        QCOMPARE(orcamento.fator_k(), 2.0);
        QVERIFY(orcamento.get_incerteza().has_value());
        QVERIFY(std::fabs(*orcamento.get_incerteza() - 0.214166) < 5e-7);
        QCOMPARE(texto(orcamento.get_incerteza()).toDouble(), *orcamento.get_incerteza());
    }

    void tabela()
    {
        const Calcula_incerteza_indicador orcamento(0.1, 0.05, 0.01, 0.2);
        const auto& t = orcamento.tabela();
        QCOMPARE(t.size(), 9);
        QCOMPARE(t[0].grandeza, QStringLiteral("Determinação de DT"));
        QVERIFY(!t[0].valor);
        const QStringList simbolos = { "", "uTX2", "uVR2", "uVR3", "uVR4", "uVR6", "uVR8", "Uc", "U" };
        for (int i = 0; i < 9; ++i)
            QCOMPARE(t[i].simbolo, simbolos[i]);
        QCOMPARE(t[2].grandeza, QStringLiteral("Calibração do Kestro 100/200 (incerteza do certificado)"));
        QCOMPARE(t[3].valor, 0.000545215317803486);
        QCOMPARE(t[1].distribuicao, QStringLiteral("R"));
        QCOMPARE(t[2].distribuicao, QStringLiteral("N"));
        // Infinity is a stored value here, not an empty one; such a row adds nothing to the
        // denominator of the effective degrees of freedom.
        QVERIFY(std::isinf(*t[1].graus_liberdade));
        QCOMPARE(*t[6].graus_liberdade, 1000.0);
        QCOMPARE(*t[7].graus_liberdade, 1309.0);
        // The U row uses this column for the coverage factor 2, not for degrees of freedom.
        QCOMPARE(*t[8].graus_liberdade, 2.0);
        QCOMPARE(t[8].distribuicao, QStringLiteral("Normal"));
        QCOMPARE(t[8].unidade, QStringLiteral("°C"));
    }

    void marcador_data()
    {
        QTest::addColumn<int>("posicao");
        for (int i = 0; i < 4; ++i)
            QTest::newRow(qPrintable(QString("argumento %1").arg(i))) << i;
    }

    void marcador()
    {
        QFETCH(int, posicao);
        Valor_incerteza a[4] = { 0.1, 0.05, 0.01, 0.2 };
        // The marker is read without an exception, unlike "abc" in valores_lidos, and one marked
        // argument in whichever position empties the whole budget.
        a[posicao] = ler_valor_incerteza("erro_incerteza");
        const Calcula_incerteza_indicador orcamento(a[0], a[1], a[2], a[3]);
        QVERIFY(!orcamento.get_incerteza());
        QCOMPARE(texto(orcamento.get_incerteza()), QStringLiteral("erro_incerteza"));
        QVERIFY(orcamento.tabela().isEmpty());
    }

    void denominador_nulo()
    {
        // Calibrator uncertainty and reference temperature zero: no finite degrees of freedom.
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, Calcula_incerteza_indicador(0.1, 0, 0.01, 0));
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, Calcula_incerteza_indicador(0, 0, 0, 0));
        // One finite contribution suffices.
        QVERIFY(Calcula_incerteza_indicador(0, 0, 0, 0.2).get_incerteza().has_value());
    }

    // Student-t factors for 95.45 % coverage as tabulated in the GUM (table G.2).
    void fator_t_data()
    {
        QTest::addColumn<int>("nu");
        QTest::addColumn<double>("k");
        QTest::newRow("1") << 1 << 13.97;
        QTest::newRow("2") << 2 << 4.53;
        QTest::newRow("3") << 3 << 3.31;
        QTest::newRow("5") << 5 << 2.65;
        QTest::newRow("10") << 10 << 2.28;
        QTest::newRow("20") << 20 << 2.13;
        QTest::newRow("50") << 50 << 2.05;
        QTest::newRow("100") << 100 << 2.025;
    }

    void fator_t()
    {
        QFETCH(int, nu);
        QFETCH(double, k);
        const double calculado = fator_abrangencia(nu);
        // Half a unit of the second decimal: 13.966 would pass for 13.97, 13.96 would not.
        QVERIFY2(std::fabs(calculado - k) <= 0.005, qPrintable(QString::number(calculado, 'f', 4)));
    }

    void fator_t_limites()
    {
        // The factor steps down here: about 2.025 at 100, exactly 2 from 101 on.
        QCOMPARE(fator_abrangencia(101), 2.0);
        QCOMPARE(fator_abrangencia(1000000), 2.0);
        QVERIFY(fator_abrangencia(100) > 2.0);
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, fator_abrangencia(0));
    }

    void valores_lidos()
    {
        QCOMPARE(*ler_valor_incerteza("0,05"), 0.05);
        QCOMPARE(*ler_valor_incerteza("0.05"), 0.05);
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, ler_valor_incerteza("abc"));
    }
};

QTEST_GUILESS_MAIN(TestIncertezaIndicador)
#include "test_incerteza_indicador.moc"
