// The expanded uncertainty as it is printed: rounded to nearest where that states it
// at most 5 % below the computed value, rounded up at the same decimals otherwise.
#include "metrology/pressao.h"
#include "metrology/valor_incerteza.h"

#include <QtTest>
#include <limits>

using namespace termovix::metrologia;

class TestIncertezaImpressa : public QObject {
    Q_OBJECT

private slots:
    void arredondamento_data()
    {
        QTest::addColumn<double>("calculada");
        QTest::addColumn<int>("casas");
        QTest::addColumn<double>("impressa");
        // Unchanged values are printed rounded to nearest by the certificate.
        QTest::newRow("o mais próximo já é para cima") << 0.26 << 1 << 0.3;
        // printf rounds an exact binary tie to even, 0.2: 20 % below.
        QTest::newRow("empate exato") << 0.25 << 1 << 0.3;
        QTest::newRow("4,8 % abaixo: o mais próximo serve") << 0.21 << 1 << 0.21;
        QTest::newRow("4,99 % abaixo") << 0.2105 << 1 << 0.2105;
        QTest::newRow("5,03 % abaixo: para cima") << 0.2106 << 1 << 0.3;
        QTest::newRow("9 % abaixo") << 0.22 << 1 << 0.3;
        QTest::newRow("sem decimais, abaixo da unidade") << 0.3 << 0 << 1.0;
        QTest::newRow("sem decimais, 3 % abaixo") << 10.3 << 0 << 10.3;
        QTest::newRow("sem decimais, 12 % abaixo") << 2.3 << 0 << 3.0;
        QTest::newRow("exata nas casas") << 0.3 << 1 << 0.3;
        QTest::newRow("quatro casas") << 0.00012 << 4 << 0.0002;
        QTest::newRow("grande: o arredondamento nunca passa de 5 %") << 123.44 << 0 << 123.44;
        QTest::newRow("casas negativas contam como nenhuma") << 0.4 << -1 << 1.0;
        QTest::newRow("zero") << 0.0 << 1 << 0.0;
    }

    void arredondamento()
    {
        QFETCH(double, calculada);
        QFETCH(int, casas);
        QFETCH(double, impressa);
        QCOMPARE(incerteza_impressa(calculada, casas), impressa);
    }

    void valores_sem_sentido_passam()
    {
        QCOMPARE(incerteza_impressa(-0.22, 1), -0.22);
        QVERIFY(std::isnan(incerteza_impressa(std::numeric_limits<double>::quiet_NaN(), 1)));
        QCOMPARE(incerteza_impressa(std::numeric_limits<double>::infinity(), 1),
            std::numeric_limits<double>::infinity());
    }

    // The pressure results carry one decimal more than the references; only the
    // uncertainty of the four follows the rule.
    void pressao_data()
    {
        QTest::addColumn<double>("calculada");
        QTest::addColumn<QString>("incerteza");
        QTest::addColumn<QString>("outro_resultado");
        QTest::newRow("mais próximo") << 0.01164 << QStringLiteral("0,012") << QStringLiteral("0,012");
        QTest::newRow("para cima") << 0.00113 << QStringLiteral("0,002") << QStringLiteral("0,001");
    }

    void pressao()
    {
        QFETCH(double, calculada);
        QFETCH(QString, incerteza);
        QFETCH(QString, outro_resultado);
        QCOMPARE(formata_incerteza_pressao(calculada, 2), incerteza);
        QCOMPARE(formata_resultado_pressao(calculada, 2), outro_resultado);
    }
};

QTEST_APPLESS_MAIN(TestIncertezaImpressa)
#include "test_incerteza_impressa.moc"
