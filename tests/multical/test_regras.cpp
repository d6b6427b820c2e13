// The rules the setup windows keep: blocks, junctions, points and the two settings.
#include "multical/regras.h"

#include <QTest>

using namespace termovix::multical;

// Each "_data" slot fills a table, and Qt Test runs the slot of the same name once per row,
// fetching the columns by name. A new case is usually just a new row.
class TestRegras : public QObject {
    Q_OBJECT

private slots:
    void blocos_do_forno_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QStringList>("blocos");
        QTest::newRow("BMT") << "BMT" << QStringList { "BT", "MT" };
        QTest::newRow("MAT") << "MAT" << QStringList { "MT", "AT" };
        QTest::newRow("BAT") << "BAT" << QStringList { "BT", "AT" };
        QTest::newRow("BT") << "BT" << QStringList { "BT" };
        QTest::newRow("AT") << "AT" << QStringList { "AT" };
        // No model gives an empty list, not a list holding one empty string.
        QTest::newRow("sem forno") << "" << QStringList {};
    }
    void blocos_do_forno()
    {
        QFETCH(QString, modelo);
        QFETCH(QStringList, blocos);
        // The full qualification is required: inside the class, the plain name would find this
        // slot and hide the function under test.
        QCOMPARE(termovix::multical::blocos_do_forno(modelo), blocos);
    }

    void lados()
    {
        QCOMPARE(lado_do_bloco(0), QStringLiteral("forno1"));
        QCOMPARE(lado_do_bloco(1), QStringLiteral("forno2"));
    }

    // "opcoes" is what the user may choose from, while "mostrado" is the text displayed. When
    // there is nothing to choose, the list is empty but the text is still filled.
    void junta_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("conector");
        QTest::addColumn<QString>("fios");
        QTest::addColumn<QStringList>("opcoes");
        QTest::addColumn<QString>("mostrado");
        // With two choices available, the first one is displayed.
        QTest::newRow("termopar comum")
            << "Termopar"
            << "-"
            << "-" << QStringList { "junta fria interna", "junta fria externa" } << "junta fria interna";
        // The connector alone changes the result: the same thermocouple with Lumic has no junction
        // to choose and shows a dash.
        QTest::newRow("termopar Lumic") << "Termopar"
                                        << "Lumic"
                                        << "-" << QStringList {} << "-";
        // A resistance thermometer has no cold junction, so its wire configuration takes that
        // place.
        QTest::newRow("termorresistência") << "Termorresistência"
                                           << "-"
                                           << "3 fios" << QStringList {} << "3 fios";
    }
    void junta()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, conector);
        QFETCH(QString, fios);
        QFETCH(QStringList, opcoes);
        QFETCH(QString, mostrado);
        const OpcoesJunta o = opcoes_junta(modelo, conector, fios);
        QCOMPARE(o.opcoes, opcoes);
        QCOMPARE(o.mostrado, mostrado);
    }

    // An accepted point comes back with a decimal point and exactly two decimals, whether typed
    // with a comma or a dot.
    void pontos_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("ponto"); // empty: refused
        QTest::newRow("vírgula") << "12,5"
                                 << "12.50";
        QTest::newRow("ponto") << "100"
                               << "100.00";
        // The third decimal is rounded, not cut: -40.126 becomes -40.13.
        QTest::newRow("negativo") << "-40.126"
                                  << "-40.13";
        // Reading a point doesn't check the furnace range. That happens in the checks before a
        // run, which know the block and unit.
        QTest::newRow("além do bloco") << "2000"
                                       << "2000.00";
        QTest::newRow("vazio") << ""
                               << "";
        QTest::newRow("texto") << "abc"
                               << "";
        QTest::newRow("duas vírgulas") << "1,2,3"
                                       << "";
        QTest::newRow("infinito") << "inf"
                                  << "";
        QTest::newRow("expoente") << "1e3"
                                  << "";
        QTest::newRow("expoente enorme") << "1e308"
                                         << "";
    }
    void pontos()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, ponto);
        // A refusal is an empty optional, turned here into an empty string so that it can be
        // compared with the table.
        QCOMPARE(ler_ponto(digitado).value_or(QString()), ponto);
    }

    // Unlike a calibration point, the final point keeps the decimals as typed: "30" stays "30"
    // instead of becoming "30.00". Only the comma is replaced.
    void ponto_final()
    {
        QCOMPARE(ler_ponto_final(QStringLiteral("25,5")).value_or(QString()), QStringLiteral("25.5"));
        QCOMPARE(ler_ponto_final(QStringLiteral("30")).value_or(QString()), QStringLiteral("30"));
        QVERIFY(!ler_ponto_final(QStringLiteral("trinta")));
        QVERIFY(!ler_ponto_final(QString()));
    }

    // Leaving the field always yields a value from 0.1 to 5.0 with one decimal. Values outside go
    // to the nearest limit, and unreadable text goes to 0.1.
    void tolerancia_ao_sair_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("acima") << "7"
                               << "5.0";
        // The comma isn't accepted here: "0,5" counts as unreadable and falls to the minimum
        // rather than becoming 0.5.
        QTest::newRow("com vírgula") << "0,5"
                                     << "0.1";
        QTest::newRow("abaixo") << "0.01"
                                << "0.1";
        QTest::newRow("dentro") << "2.35"
                                << "2.4";
        QTest::newRow("texto") << "x"
                               << "0.1";
        QTest::newRow("vazio") << ""
                               << "0.1";
    }
    void tolerancia_ao_sair()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        QCOMPARE(limitar_tolerancia(digitado), fica);
    }

    // The time is a whole number from 1 to 600.
    void tempo_ao_sair_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("zero") << "0"
                              << "1";
        QTest::newRow("acima") << "601"
                               << "600";
        // A decimal is not shortened to 10; it counts as unreadable and gives the minimum.
        QTest::newRow("decimal") << "10.5"
                                 << "1";
        QTest::newRow("texto") << "dez"
                               << "1";
        QTest::newRow("dentro") << "120"
                                << "120";
    }
    void tempo_ao_sair()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        QCOMPARE(limitar_tempo(digitado), fica);
    }

    // An unknown or empty edition gives no request, so callers must handle the empty optional.
    void pedido_de_porta()
    {
        using termovix::escolha_dispositivo::Pedido;
        QCOMPARE(pedido_porta_forno(QStringLiteral("Nimbel")), std::optional(Pedido::nimbel));
        QCOMPARE(pedido_porta_forno(QStringLiteral("Oderan")), std::optional(Pedido::oderan));
        QVERIFY(!pedido_porta_forno(QStringLiteral("Plurex")));
        // Both names begin with "Kestro", but Vortal has a request of its own, so matching on the
        // shared beginning alone would mix them up.
        QCOMPARE(pedido_porta_calibrador(QStringLiteral("Kestro Vortal")), std::optional(Pedido::vortal));
        QCOMPARE(pedido_porta_calibrador(QStringLiteral("Kestro 200")), std::optional(Pedido::kestro));
        QVERIFY(!pedido_porta_calibrador(QString()));
    }

    void setas()
    {
        // One step is 0.1, so "0,5" gives 0.6. The arrows do read a comma, unlike the limit
        // applied on leaving the field.
        QCOMPARE(passo_tolerancia(QStringLiteral("0,5"), 1), QStringLiteral("0.6"));
        // At either end a step outwards leaves the value where it is.
        QCOMPARE(passo_tolerancia(QStringLiteral("5.0"), 1), QStringLiteral("5.0"));
        QCOMPARE(passo_tolerancia(QStringLiteral("0.1"), -1), QStringLiteral("0.1"));
        QCOMPARE(passo_tempo(QStringLiteral("600"), 1), QStringLiteral("600"));
        // The second argument is the amount added: 1 + 10 = 11.
        QCOMPARE(passo_tempo(QStringLiteral("1"), 10), QStringLiteral("11"));
    }
};

// The rules work on plain values and strings, so no GUI application is created.
QTEST_GUILESS_MAIN(TestRegras)
#include "test_regras.moc"
