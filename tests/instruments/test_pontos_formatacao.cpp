// The point dialog's arithmetic: rounding to the resolution's decimals on the number's
// binary value (exact ties to even), the 4–20 mA current and the refusals in order.
#include "faixa_de_teste.h"
#include "instruments/pontos_formatacao.h"

#include <QtTest>

using namespace termovix;
using namespace termovix::pontos;

using teste::faixa_de_teste;

// Drives the point dialog's functions with plain text inputs and compares the texts they return,
// with no window involved. The slots ending in _data fill the tables for the slots of the same
// name, which fetch one row per run through QFETCH and QTEST. Contexts come from faixa_de_teste,
// whose first argument is the instrument type, followed by the two range limits and, where a row
// needs them, the values at 4 and 20 mA. The type number decides which limits, messages and
// current apply, so the same point can pass for one type and be refused for another.
class TestPontosFormatacao : public QObject {
    Q_OBJECT
private slots:
    void linha_formatada_data()
    {
        QTest::addColumn<QString>("ponto");
        QTest::addColumn<QString>("tolerancia");
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("tolerancia_escrita");
        QTest::addColumn<QString>("resolucao_escrita");
        // This constant is what the written line carries when the tolerance was left empty, so a
        // missing tolerance stays distinct from a tolerance of zero.
        const QString nd = tolerancia_nao_definida;
        QTest::newRow("virgulas, duas casas") << "12,5"
                                              << ""
                                              << "0,01"
                                              << "12.50" << nd << "0.01";
        QTest::newRow("tres casas") << "12.25"
                                    << ""
                                    << "0.001"
                                    << "12.250" << nd << "0.001";
        QTest::newRow("sem casas arredonda") << "12.6"
                                             << ""
                                             << "1"
                                             << "13" << nd << "1";
        // 0.25 has an exact binary form, so this is a true tie between 0.2 and 0.3, and the even
        // digit 2 wins. Rounding half up would give 0.3 and fail here.
        QTest::newRow("empate exato para par") << "0.25"
                                               << ""
                                               << "0.1"
                                               << "0.2" << nd << "0.1";
        // The double nearest to 0.35 is about 0.34999999999999998, so it is no tie: it lies under
        // the midpoint and goes down to 0.3. Rounding the decimal text instead would see a tie and
        // give 0.4.
        QTest::newRow("binario logo abaixo de 0.35") << "0.35"
                                                     << ""
                                                     << "0.1"
                                                     << "0.3" << nd << "0.1";
        // The opposite case: the double nearest to 0.45 is about 0.45000000000000001, just over
        // the midpoint, so it goes up to 0.5 although the even digit would be 4.
        QTest::newRow("binario logo acima de 0.45") << "0.45"
                                                    << ""
                                                    << "0.1"
                                                    << "0.5" << nd << "0.1";
        // Together with the next row this shows ties going to the even neighbour in both
        // directions: 2.5 goes down to 2, while 3.5 goes up to 4.
        QTest::newRow("empate 2.5 inteiro") << "2.5"
                                            << ""
                                            << "1"
                                            << "2" << nd << "1";
        QTest::newRow("empate 3.5 inteiro") << "3.5"
                                            << ""
                                            << "1"
                                            << "4" << nd << "1";
        // The stored double is about 1.00499999999999989, so two decimals give 1.00. Scaling by
        // 100 before rounding could hide that small difference and produce 1.01.
        QTest::newRow("1.005 fica abaixo") << "1.005"
                                           << ""
                                           << "0.01"
                                           << "1.00" << nd << "0.01";
        // Only the size of a tolerance is kept, so -0,5 is written as 0.5. Commas become points in
        // the tolerance and in the resolution too.
        QTest::newRow("tolerancia negativa sem sinal") << "10"
                                                       << "-0,5"
                                                       << "0,1"
                                                       << "10.0"
                                                       << "0.5"
                                                       << "0.1";
        // The tolerance takes its decimals from the resolution just as the point does: 0.001 has
        // three, so 0.25 is padded to 0.250.
        QTest::newRow("tolerancia arredondada") << "10"
                                                << "0.25"
                                                << "0.001"
                                                << "10.000"
                                                << "0.250"
                                                << "0.001";
        // A resolution starting with the separator is accepted and gets its leading zero in the
        // written line; its one decimal turns 7 into 7.0.
        QTest::newRow("resolucao com separador inicial") << "7"
                                                         << ""
                                                         << ",5"
                                                         << "7.0" << nd << "0.5";
        // A trailing separator adds no decimals and is dropped from the written resolution, so 7.4
        // is rounded to the whole number 7.
        QTest::newRow("resolucao terminada em ponto") << "7.4"
                                                      << ""
                                                      << "1."
                                                      << "7" << nd << "1";
        // -0.04 rounds to a negative zero at one decimal. The sign has to be removed, or the line
        // would show -0.0.
        QTest::newRow("zero negativo sem sinal") << "-0.04"
                                                 << ""
                                                 << "0.1"
                                                 << "0.0" << nd << "0.1";
        // The double for 12.345 lies slightly above the midpoint, so the magnitude goes up to
        // 12.35 and the sign is kept.
        QTest::newRow("negativo") << "-12.345"
                                  << ""
                                  << "0.01"
                                  << "-12.35" << nd << "0.01";
    }
    void linha_formatada()
    {
        QFETCH(QString, ponto);
        QFETCH(QString, tolerancia);
        QFETCH(QString, resolucao);
        // The range from -200 to 1300 contains every point of the table, so no limit can refuse a
        // row and only the formatting is under test.
        const ResultadoPonto r
            = confirmar_ponto(faixa_de_teste(2, QStringLiteral("-200"), QStringLiteral("1300")),
                { ponto, tolerancia, resolucao });
        // QCOMPARE leaves the slot on failure, so an unexpected refusal is reported with its own
        // message before the texts of the line are compared.
        QCOMPARE(r.erro, QString());
        QTEST(r.linha.valor, "valor");
        QTEST(r.linha.tolerancia, "tolerancia_escrita");
        QTEST(r.linha.resolucao, "resolucao_escrita");
        // A type 2 range has no 4–20 mA signal, so the current stays empty instead of showing a
        // number.
        QCOMPARE(r.linha.corrente, QString());
    }

    void casas_da_resolucao_data()
    {
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<int>("casas");
        QTest::newRow("inteira") << "1" << 0;
        QTest::newRow("virgula") << "0,01" << 2;
        QTest::newRow("ponto") << "0.001" << 3;
        // The decimals are counted from the text and not from the value: 0.10 equals 0.1 as a
        // number but asks for two decimals.
        QTest::newRow("zeros finais contam") << "0.10" << 2;
        QTest::newRow("separador final") << "5." << 0;
    }
    void casas_da_resolucao()
    {
        QFETCH(QString, resolucao);
        QTEST(casas_resolucao(resolucao), "casas");
    }

    void corrente_do_ponto_data()
    {
        QTest::addColumn<QString>("ponto");
        QTest::addColumn<QString>("quatro");
        QTest::addColumn<QString>("vinte");
        QTest::addColumn<QString>("corrente");
        // The current is linear over the span, 4 + 16 × (point − low) / (high − low). Here 25 is a
        // quarter of 0 to 100, which gives 4 + 16 × 0.25 = 8.0.
        QTest::newRow("quarto da faixa") << "25"
                                         << "0"
                                         << "100"
                                         << "8.0";
        QTest::newRow("virgulas") << "50,0"
                                  << "0"
                                  << "100,0"
                                  << "12.0";
        // A span with a negative start: the point's distance from the low end counts, not its own
        // value, so -50 on -50 to 150 gives exactly 4.0.
        QTest::newRow("extremo inferior") << "-50"
                                          << "-50"
                                          << "150"
                                          << "4.0";
        // From here on the input allows no current, and the result is an empty text rather than an
        // error.
        QTest::newRow("ponto nao numerico") << "abc"
                                            << "0"
                                            << "100"
                                            << "";
        QTest::newRow("sem faixa") << "25"
                                   << ""
                                   << ""
                                   << "";
        // Equal ends would make the span zero and the formula divide by it, so this case also has
        // to end in an empty text.
        QTest::newRow("faixa de extremos iguais") << "25"
                                                  << "10"
                                                  << "10"
                                                  << "";
    }
    void corrente_do_ponto()
    {
        QFETCH(QString, ponto);
        QFETCH(QString, quatro);
        QFETCH(QString, vinte);
        QTEST(texto_corrente(ponto, quatro, vinte), "corrente");
    }

    // Checks that confirmar_ponto stores the current in the line for a transmitter. The current
    // uses the span 0 to 100 and not the module range -200 to 1300, so 25 gives 8.0; on the module
    // range it would be 6.4.
    void transmissor_guarda_a_corrente()
    {
        const ResultadoPonto r
            = confirmar_ponto(faixa_de_teste(3, QStringLiteral("-200"), QStringLiteral("1300"),
                                  QStringLiteral("0"), QStringLiteral("100")),
                { QStringLiteral("25"), QString(), QStringLiteral("0.1") });
        QCOMPARE(r.erro, QString());
        QCOMPARE(r.linha.valor, QStringLiteral("25.0"));
        QCOMPARE(r.linha.corrente, QStringLiteral("8.0"));
    }

    void recusas_em_ordem_data()
    {
        QTest::addColumn<int>("id_tipo");
        QTest::addColumn<QString>("ponto");
        QTest::addColumn<QString>("tolerancia");
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<QString>("erro");
        const QString acima = QStringLiteral("O valor de corrente ultrapassou 20 mA");
        const QString abaixo = QStringLiteral("O valor de corrente é menor que 4 mA");
        const QString obrigatorios = QStringLiteral("Todos os campos obrigatórios devem ser preenchidos");
        const QString numeros = QStringLiteral("Digite apenas números e um separador decimal");
        const QString fora = QStringLiteral("O valor informado está fora dos limites da faixa");
        // The current is checked before anything else, even before the empty resolution.
        QTest::newRow("corrente acima de 20") << 3 << "110"
                                              << ""
                                              << "" << acima;
        // The slot gives type 5 a span of 0 to 200, so -1 yields 4 − 16 / 200 = 3.92 mA. The point
        // is also below the range limit 0, which shows that the current is checked first.
        QTest::newRow("corrente abaixo de 4") << 5 << "-1"
                                              << ""
                                              << "0.1" << abaixo;
        QTest::newRow("ponto vazio") << 2 << ""
                                     << ""
                                     << "0.1" << obrigatorios;
        QTest::newRow("resolucao vazia") << 2 << "10"
                                         << ""
                                         << "" << obrigatorios;
        // Two separators make the text invalid. Since neither field is empty, the refusal comes
        // from the number check and not from the one for required fields.
        QTest::newRow("ponto nao numerico") << 2 << "1.2.3"
                                            << ""
                                            << "0.1" << numeros;
        QTest::newRow("resolucao nao numerica") << 2 << "10"
                                                << ""
                                                << "x" << numeros;
        QTest::newRow("tolerancia nao numerica") << 2 << "10"
                                                 << "abc"
                                                 << "0.1" << numeros;
        QTest::newRow("acima da faixa") << 2 << "101"
                                        << ""
                                        << "0.1" << fora;
        QTest::newRow("abaixo da faixa") << 2 << "-1"
                                         << ""
                                         << "0.1" << fora;
        // On the span 0 to 200 the point 100.5 gives 12.04 mA, so the current check passes and the
        // limit 100 of the range refuses it, with the wording that names the standard module.
        QTest::newRow("transmissor de pressao fora do modulo")
            << 5 << "100.5"
            << ""
            << "0.1" << QStringLiteral("O valor informado está fora dos limites do módulo padrão");
    }
    void recusas_em_ordem()
    {
        QFETCH(int, id_tipo);
        QFETCH(QString, ponto);
        QFETCH(QString, tolerancia);
        QFETCH(QString, resolucao);
        // Span wider than the range so that only the range limits refuse the type-5 point.
        const ContextoFaixa c = faixa_de_teste(id_tipo, QStringLiteral("0"), QStringLiteral("100"),
            QStringLiteral("0"), id_tipo == 5 ? QStringLiteral("200") : QStringLiteral("100"));
        QTEST(confirmar_ponto(c, { ponto, tolerancia, resolucao }).erro, "erro");
    }

    void manometro_digital_usa_a_propria_faixa()
    {
        // Gauge of 0 to 10 bar on a module of 0 to 20 bar.
        ContextoFaixa c = faixa_de_teste(
            8, QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("0.0"), QStringLiteral("10.0"));
        // 15 fits the module but exceeds the gauge, so the gauge's own range is what refuses it.
        // The next check shows that the upper end itself, 10, is still accepted.
        QCOMPARE(confirmar_ponto(c, { QStringLiteral("15"), QString(), QStringLiteral("0.1") }).erro,
            QStringLiteral("O valor informado está fora dos limites da faixa"));
        QCOMPARE(
            confirmar_ponto(c, { QStringLiteral("10"), QString(), QStringLiteral("0.1") }).erro, QString());
        // A gauge range wider than its module: the module limit refuses.
        c.vinte_ma = QStringLiteral("30.0");
        // 25 now fits the gauge of 0 to 30 but not the module of 0 to 20. The message differs from
        // the gauge's, so the user can tell which limit was hit.
        QCOMPARE(confirmar_ponto(c, { QStringLiteral("25"), QString(), QStringLiteral("0.1") }).erro,
            QStringLiteral("O valor informado está fora dos limites da faixa do módulo padrão"));
    }

    void faixa_do_transmissor_antes_dos_pontos()
    {
        // Without the last two arguments the context has no 4–20 mA values. Types 3, 5 and 1 are
        // then refused, type 1 with its own wording; an empty text means that points may be added.
        QCOMPARE(falta_intervalo(faixa_de_teste(3, "0", "100")),
            QStringLiteral("Defina a faixa 4-20mA do transmissor antes de adicionar/editar pontos"));
        QCOMPARE(falta_intervalo(faixa_de_teste(5, "0", "100")),
            QStringLiteral("Defina a faixa 4-20mA do transmissor antes de adicionar/editar pontos"));
        QCOMPARE(falta_intervalo(faixa_de_teste(1, "0", "100")),
            QStringLiteral("Defina a faixa do indicador de pressão antes de adicionar/editar pontos"));
        QCOMPARE(falta_intervalo(faixa_de_teste(2, "0", "100")), QString());
        QCOMPARE(falta_intervalo(faixa_de_teste(3, "0", "100", "0.0", "100.0")), QString());
    }

    void cabecalhos()
    {
        ContextoFaixa c = faixa_de_teste(1, "0", "20", "0.5", "10.0");
        c.unidade = QStringLiteral("bar");
        // For type 1 the header shows the gauge's own ends, 0.5 and 10.0, with decimal commas and
        // the unit, and not the module limits 0 and 20. The other two types show the range's name,
        // under different labels.
        QCOMPARE(cabecalho(c), QStringLiteral("Faixa: Manômetro de pressão de 0,5 a 10,0 bar"));
        c.id_tipo = 5;
        QCOMPARE(cabecalho(c), QStringLiteral("Módulo padrão: Faixa de teste"));
        c.id_tipo = 2;
        QCOMPARE(cabecalho(c), QStringLiteral("Faixa: Faixa de teste"));
    }
};

// This main creates no GUI application, which is enough because the tested functions work on text
// alone. The moc include below is needed because the Q_OBJECT class is declared in this source
// file.
QTEST_GUILESS_MAIN(TestPontosFormatacao)
#include "test_pontos_formatacao.moc"
