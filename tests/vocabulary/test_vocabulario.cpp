// The instrument type's kinds, the decimals a written number carries, the
// uncertainty marker and the reading of a typed result row.
#include "vocabulary/linha_resultado.h"
#include "vocabulary/padrao_usado.h"
#include "vocabulary/tipo_instrumento.h"

#include <QTest>

using namespace termovix;

// Checks the small value types that the rest of the program reads instrument data through. Qt Test
// calls each slot ending in _data first and then runs the slot of the same base name once per row,
// so a new case is usually just a new row. The values of a row must follow the order and the types
// of the addColumn calls, and QFETCH looks each one up by column name.
class TesteVocabulario : public QObject {
    Q_OBJECT

private slots:
    // Ids 1 to 8 are built in and users' types start at 9, while 0 and -1 belong to neither group.
    // Rows 8 and 9 pin that border from both sides.
    void tipos_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("embutido");
        QTest::addColumn<bool>("do_usuario");
        QTest::addColumn<bool>("sensor");
        QTest::addColumn<bool>("pressao");
        QTest::addColumn<bool>("manometro");
        QTest::addColumn<bool>("transmissor");
        QTest::addColumn<bool>("entrada_por_faixa");
        QTest::newRow("nenhum") << 0 << false << false << false << false << false << false << false;
        QTest::newRow("manômetro analógico") << 1 << true << false << false << true << true << false << false;
        QTest::newRow("indicador de temperatura")
            << 2 << true << false << false << false << false << false << true;
        QTest::newRow("transmissor de temperatura")
            << 3 << true << false << false << false << false << true << true;
        // Id 4 is called a sensor but sensor() is false for it: that answer is kept for the
        // thermocouple (6) and the resistance thermometer (7). Id 4 is instead grouped with 2 and
        // 3 under entrada_por_faixa.
        QTest::newRow("sensor de temperatura")
            << 4 << true << false << false << false << false << false << true;
        // The one type here that is both pressure and transmitter, which shows that pressao() does
        // not imply manometro().
        QTest::newRow("transmissor de pressão")
            << 5 << true << false << false << true << false << true << false;
        QTest::newRow("termopar") << 6 << true << false << true << false << false << false << false;
        QTest::newRow("termorresistência") << 7 << true << false << true << false << false << false << false;
        QTest::newRow("manômetro digital, último embutido")
            << 8 << true << false << false << true << true << false << false;
        QTest::newRow("primeiro do usuário")
            << 9 << false << true << false << false << false << false << false;
        QTest::newRow("negativo") << -1 << false << false << false << false << false << false << false;
    }

    void tipos()
    {
        QFETCH(int, id);
        QFETCH(bool, embutido);
        QFETCH(bool, do_usuario);
        QFETCH(bool, sensor);
        QFETCH(bool, pressao);
        QFETCH(bool, manometro);
        QFETCH(bool, transmissor);
        QFETCH(bool, entrada_por_faixa);
        const TipoInstrumento t(id);
        QCOMPARE(t.embutido(), embutido);
        QCOMPARE(t.do_usuario(), do_usuario);
        QCOMPARE(t.sensor(), sensor);
        QCOMPARE(t.pressao(), pressao);
        QCOMPARE(t.manometro(), manometro);
        QCOMPARE(t.transmissor(), transmissor);
        QCOMPARE(t.entrada_por_faixa(), entrada_por_faixa);
    }

    // The lookup wants the exact description, capital letter included: "termopar" gives 0, the
    // same id as an unknown or empty text.
    void tipo_pela_descricao_data()
    {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<int>("id");
        QTest::newRow("manômetro analógico") << QStringLiteral("Manômetro de pressão analógico") << 1;
        QTest::newRow("transmissor de temperatura") << QStringLiteral("Transmissor de temperatura") << 3;
        QTest::newRow("termorresistência") << QStringLiteral("Termorresistência") << 7;
        QTest::newRow("manômetro digital") << QStringLiteral("Manômetro de pressão digital") << 8;
        QTest::newRow("tipo do usuário") << QStringLiteral("Pirômetro") << 0;
        QTest::newRow("caixa diferente") << QStringLiteral("termopar") << 0;
        QTest::newRow("vazia") << QString() << 0;
    }

    void tipo_pela_descricao()
    {
        QFETCH(QString, descricao);
        QFETCH(int, id);
        QCOMPARE(TipoInstrumento::da_descricao(descricao).id(), id);
    }

    // casas counts the decimals as written, not those the value needs, so "20,50" reads as 20.5
    // with 2 places and "50" has 0. Comma and point both work, and spaces around the number are
    // ignored.
    void decimais_escritos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("numero");
        QTest::addColumn<double>("valor");
        QTest::addColumn<int>("casas");
        QTest::newRow("um decimal") << "100.0" << true << 100.0 << 1;
        QTest::newRow("vírgula e zero à direita") << "20,50" << true << 20.5 << 2;
        QTest::newRow("inteiro") << "50" << true << 50.0 << 0;
        QTest::newRow("espaços") << " -3.25 " << true << -3.25 << 2;
        QTest::newRow("texto") << "abc" << false << 0.0 << 0;
        QTest::newRow("vazio") << "" << false << 0.0 << 0;
        QTest::newRow("infinito") << "inf" << false << 0.0 << 0;
    }

    void decimais_escritos()
    {
        QFETCH(QString, texto);
        QFETCH(bool, numero);
        QFETCH(double, valor);
        QFETCH(int, casas);
        const std::optional<Decimal> d = Decimal::ler(texto);
        QCOMPARE(d.has_value(), numero);
        // A refused text leaves no Decimal to compare, so valor and casas are mere fillers in
        // those rows.
        if (d)
            QCOMPARE(*d, (Decimal { valor, casas }));
    }

    void decimal_de_um_valor_calculado()
    {
        QCOMPARE(Decimal::de(20.5).casas, 1);
        // A computed whole number still gets one decimal, unlike the typed "50", which has none.
        QCOMPARE(Decimal::de(100.0).casas, 1);
        QCOMPARE(Decimal::de(100.04).casas, 2);
        QCOMPARE(Decimal::de(-0.125).casas, 3);
        // The shortest form that reads back as the same number, not a rounded one.
        QCOMPARE(Decimal::de(0.1 + 0.2).casas, 17);
    }

    // An uncertainty cell is blank, marked as failed, or a number, and all three read
    // successfully. An empty optional is left for text that is none of these, and the marker
    // counts only in its exact lower-case spelling.
    void incerteza_de_uma_celula()
    {
        QVERIFY(Incerteza::ler(QString())->vazia());
        QVERIFY(Incerteza::ler(QStringLiteral("  "))->vazia());
        QCOMPARE(*Incerteza::ler(QStringLiteral("erro_incerteza")), Incerteza::nao_calculada());
        QVERIFY(Incerteza::nao_calculada().falhou());
        QVERIFY(!Incerteza::nao_calculada().calculada());
        const std::optional<Incerteza> u = Incerteza::ler(QStringLiteral("0,25"));
        QVERIFY(u && u->calculada());
        QCOMPARE(u->valor(), 0.25);
        QVERIFY(!Incerteza::ler(QStringLiteral("Erro_Incerteza")));
        QVERIFY(!Incerteza::ler(QStringLiteral("abc")));
        // An uncertainty of zero is a calculated value and must not be confused with a blank cell.
        QVERIFY(Incerteza::de(0) != Incerteza());
    }

    // The nominal and the reference keep their written decimals, so "99,95" becomes 99.95 with 2
    // places, whereas the reading is a plain double.
    void linha_digitada()
    {
        QString ruim;
        const auto l = ler_linha("100.0", "99,95", "100.04", "0.1", "12.008", &ruim);
        QVERIFY(l);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(l->nominal, (Decimal { 100.0, 1 }));
        QCOMPARE(l->referencia, (Decimal { 99.95, 2 }));
        QCOMPARE(l->leitura, 100.04);
        QCOMPARE(l->corrente, std::optional<double>(12.008));
        QCOMPARE(l->incerteza, Incerteza::de(0.1));
        // Uncertainty and current may be blank, and no pointer for the bad text is needed.
        QCOMPARE(ler_linha("1", "1", "1", "", "", nullptr)->corrente, std::nullopt);
    }

    // Each row spoils one cell and expects that cell's text back. A blank reference is refused
    // although a blank uncertainty or current is not, and a unit after the number, as in "4 mA",
    // is refused too.
    void linha_com_valor_que_nao_e_numero_data()
    {
        QTest::addColumn<QStringList>("celulas"); // nominal, reference, reading, uncertainty, current
        QTest::addColumn<QString>("ruim");
        QTest::newRow("ponto") << QStringList { "x", "1", "1", "", "" } << "x";
        QTest::newRow("padrão") << QStringList { "1", "", "1", "", "" } << "";
        QTest::newRow("leitura") << QStringList { "1", "1", "abc", "", "" } << "abc";
        QTest::newRow("incerteza") << QStringList { "1", "1", "1", "0.1a", "" } << "0.1a";
        QTest::newRow("corrente") << QStringList { "1", "1", "1", "", "4 mA" } << "4 mA";
    }

    void linha_com_valor_que_nao_e_numero()
    {
        QFETCH(QStringList, celulas);
        QFETCH(QString, ruim);
        // Starts with a text no row expects; otherwise the row whose bad cell is empty would pass
        // even if achado were never written.
        QString achado = QStringLiteral("não tocado");
        QVERIFY(!ler_linha(celulas[0], celulas[1], celulas[2], celulas[3], celulas[4], &achado));
        QCOMPARE(achado, ruim);
    }

    // The helper sets codigo_parte to the fixed code PRESSAO and keeps the given name in modulo. A
    // PadraoUsado built with another part code does not count as a pressure module.
    void modulo_de_pressao()
    {
        const PadraoUsado m = modulo_pressao_usado(3, QStringLiteral("CP2"));
        QVERIFY(m.modulo_pressao());
        QCOMPARE(m.codigo_parte, QStringLiteral("PRESSAO"));
        QCOMPARE(m.modulo, QStringLiteral("CP2"));
        QVERIFY(!(PadraoUsado { 3, QStringLiteral("KESTRO"), QStringLiteral("CAL") }).modulo_pressao());
    }
};

// Runs under a QCoreApplication, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TesteVocabulario)
#include "test_vocabulario.moc"
