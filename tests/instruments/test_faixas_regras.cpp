// The rules of the "Faixas" tab that depend on the type and the range name only.
#include "instruments/faixas_regras.h"

#include <QtTest>

using namespace termovix::faixas_inst;

// Checks the rules that need neither a database nor a window: which parameter survives a change of
// range, which units a type offers, and how a typed interval is judged and reworded. The
// data-driven tests come in pairs: the slot ending in _data fills a table, and Qt Test runs the
// slot without that ending once for each row. Columns are fetched by name and type, so a column
// renamed in one of the pair must be renamed in the other.
class TestFaixasRegras : public QObject {
    Q_OBJECT
private slots:
    // The outcome depends on the family of the new range: a thermocouple takes a junction, NTC and
    // PTC take nao_usado, and the Pt100 takes a wire count.
    void transporte_do_parametro_data()
    {
        QTest::addColumn<QString>("atual");
        QTest::addColumn<QString>("faixa");
        QTest::addColumn<QString>("novo");
        const QString tc = QStringLiteral("Termopar tipo K °C");
        const QString ntc = QStringLiteral("NTC °C");
        const QString ptc = QStringLiteral("PTC °F");
        const QString pt = QStringLiteral("Pt100 IEC °C");
        // Three wires pair with the internal junction and four with the external one, in both
        // directions, so a change from Pt100 to thermocouple and back restores the count.
        QTest::newRow("3 fios -> termopar") << tres_fios << tc << junta_interna;
        QTest::newRow("4 fios -> termopar") << quatro_fios << tc << junta_externa;
        QTest::newRow("interna -> termopar") << junta_interna << tc << junta_interna;
        QTest::newRow("externa -> termopar") << junta_externa << tc << junta_externa;
        QTest::newRow("nao usado -> termopar") << nao_usado << tc << junta_interna;
        QTest::newRow("3 fios -> NTC") << tres_fios << ntc << nao_usado;
        // The thermistor ranges drop the choice: four wires become nao_usado here, and a later
        // change to Pt100 gives three wires, not four.
        QTest::newRow("4 fios -> PTC") << quatro_fios << ptc << nao_usado;
        QTest::newRow("interna -> NTC") << junta_interna << ntc << nao_usado;
        QTest::newRow("externa -> NTC") << junta_externa << ntc << nao_usado;
        QTest::newRow("nao usado -> NTC") << nao_usado << ntc << nao_usado;
        QTest::newRow("3 fios -> outra") << tres_fios << pt << tres_fios;
        QTest::newRow("4 fios -> outra") << quatro_fios << pt << quatro_fios;
        QTest::newRow("interna -> outra") << junta_interna << pt << tres_fios;
        QTest::newRow("externa -> outra") << junta_externa << pt << quatro_fios;
        QTest::newRow("nao usado -> outra") << nao_usado << pt << tres_fios;
        // An empty parameter is not replaced by the default junction, unlike nao_usado in the same
        // change.
        QTest::newRow("vazio fica vazio") << QString() << tc << QString();
    }
    void transporte_do_parametro()
    {
        QFETCH(QString, atual);
        QFETCH(QString, faixa);
        QTEST(transportar_parametro1(atual, faixa), "novo");
    }

    void unidades_por_tipo()
    {
        // The whole list is compared, so order counts. The outer parentheses keep the macro from
        // splitting the braced list at its comma.
        QCOMPARE(unidades_fixas(2), (QStringList { QStringLiteral("°C"), QStringLiteral("°F") }));
        QCOMPARE(unidades_fixas(4).first(), QStringLiteral("°C"));
        QCOMPARE(unidades_fixas(8).size(), 14);
        QCOMPARE(unidades_fixas(5).first(), QStringLiteral("mbar"));
        QCOMPARE(unidades_fixas(5).last(), QStringLiteral("inH2O"));
        // A type without fixed units gives an empty list, not an error.
        QVERIFY(unidades_fixas(9).isEmpty());
    }

    void intervalo_data()
    {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final_");
        // The enum travels as int, a type Qt's metatype system already knows.
        QTest::addColumn<int>("falha");
        QTest::addColumn<bool>("limpo");
        QTest::addColumn<QString>("quatro");
        QTest::addColumn<QString>("vinte");
        // Accepted limits are rewritten with a point and a decimal: "0" and "100" become "0.0" and
        // "100.0".
        QTest::newRow("inteiros ganham .0") << "0"
                                            << "100" << int(FalhaIntervalo::nenhuma) << false << "0.0"
                                            << "100.0";
        QTest::newRow("virgula") << "-0,9"
                                 << "2,5" << int(FalhaIntervalo::nenhuma) << false << "-0.9"
                                 << "2.5";
        // Two empty fields mean that the interval was cleared, which is no failure; a single empty
        // field is reported as nao_numero.
        QTest::newRow("ambos vazios") << ""
                                      << "" << int(FalhaIntervalo::nenhuma) << true << ""
                                      << "";
        QTest::newRow("um vazio") << "1"
                                  << "" << int(FalhaIntervalo::nao_numero) << false << ""
                                  << "";
        QTest::newRow("letras") << "a"
                                << "2" << int(FalhaIntervalo::nao_numero) << false << ""
                                << "";
        // Equal limits are refused too: 5 to 5 gives invertido, so the upper limit must be
        // strictly greater. After a failure both output texts are empty.
        QTest::newRow("iguais") << "5"
                                << "5" << int(FalhaIntervalo::invertido) << false << ""
                                << "";
        QTest::newRow("invertidos") << "10"
                                    << "5" << int(FalhaIntervalo::invertido) << false << ""
                                    << "";
    }
    void intervalo()
    {
        QFETCH(QString, inicial);
        QFETCH(QString, final_);
        const ResultadoIntervalo r = verificar_intervalo(inicial, final_);
        QTEST(int(r.falha), "falha");
        QTEST(r.limpo, "limpo");
        QTEST(r.quatro_ma, "quatro");
        QTEST(r.vinte_ma, "vinte");
    }

    void mensagens_do_intervalo()
    {
        QCOMPARE(mensagem(FalhaIntervalo::nao_numero),
            QStringLiteral("Informe apenas números e um separador decimal"));
        QCOMPARE(mensagem(FalhaIntervalo::invertido),
            QStringLiteral("O limite inferior não pode ser maior que o limite superior"));
    }
};

QTEST_GUILESS_MAIN(TestFaixasRegras)
#include "test_faixas_regras.moc"
