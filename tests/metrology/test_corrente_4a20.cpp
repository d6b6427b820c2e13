// The 4–20 mA maps and the temperature-unit conversions.
#include "metrology/corrente_4a20.h"
#include "metrology/erro_metrologia.h"

#include <QtTest>

using namespace termovix::metrologia;

class TestCorrente4a20 : public QObject {
    Q_OBJECT

private slots:
    void mapas()
    {
        QCOMPARE(calcula_corrente_4a20mA(4, 20, 0, 100, 25), 8.0);
        QCOMPARE(calcula_temperatura_4a20mA(12, 4, 20, 0, 10), 5.0);
        QCOMPARE(calcula_temperatura_4a20mA(4, 4, 20, -50, 150), -50.0);
        QCOMPARE(calcula_temperatura_4a20mA(20, 4, 20, -50, 150), 150.0);
        // From process value to current, and a reversed span.
        QCOMPARE(calcula_temperatura_4a20mA(50, -50, 150, 4, 20), 12.0);
        QCOMPARE(calcula_temperatura_4a20mA(8, 4, 20, 100, 0), 75.0);
    }

    // QCOMPARE on doubles forgives the last digits; the point dialogs print every
    // digit, so the evaluation order (slope first) is checked bit for bit.
    void digitos_exatos()
    {
        const double esperado = 9.333333333333334;
        const double temperatura = calcula_temperatura_4a20mA(50, 0, 150, 4, 20);
        const double corrente = calcula_corrente_4a20mA(4, 20, 0, 150, 50);
        QCOMPARE(QString::number(temperatura, 'g', 17), QString::number(esperado, 'g', 17));
        QCOMPARE(QString::number(corrente, 'g', 17), QString::number(esperado, 'g', 17));
    }

    void extremos_iguais_falham()
    {
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, calcula_corrente_4a20mA(4, 20, 50, 50, 50));
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, calcula_temperatura_4a20mA(10, 4, 4, 0, 100));
    }

    void unidades_de_temperatura()
    {
        QCOMPARE(fahr_cel(212.0), 100.0);
        QCOMPARE(cel_fahr(-40), -40.0);
        QCOMPARE(cel_fahr(100), 212.0);
        QCOMPARE(fahr_cel(QStringLiteral("212")), 100.0);
        QCOMPARE(fahr_cel(QStringLiteral("32,0")), 0.0);
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, fahr_cel(QStringLiteral("doze")));
        QVERIFY_THROWS_EXCEPTION(Erro_metrologia, fahr_cel(QString()));
    }
};

QTEST_GUILESS_MAIN(TestCorrente4a20)
#include "test_corrente_4a20.moc"
