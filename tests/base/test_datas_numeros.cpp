// Date, number, file-name and row-picking helpers.
#include "base/arquivos.h"
#include "base/datas.h"
#include "base/numeros.h"
#include "base/selecao.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

using namespace termovix;

// Qt Test runs the private slots in declaration order and pairs a slot named x_data with x: the
// first fills a table, the second runs once per row and reads it through QFETCH by column name. A
// renamed slot or column breaks that pairing only at run time. Several slots share the name of the
// function they test and so hide it inside the class, which is why those calls are written with
// termovix:: in front. The slots share no state, so their order does not matter.
class TesteDatasNumeros : public QObject {
    Q_OBJECT

private slots:
    void soma_dias_data();
    void soma_dias();
    void soma_dias_de_data_invalida();
    void validate_date_data();
    void validate_date();
    void validate_date2_lista();
    void compara_datas_data();
    void compara_datas();
    void validate_float_data();
    void validate_float();
    void normalizar_decimal_data();
    void normalizar_decimal();
    void precisao_data();
    void precisao();
    void com_virgula();
    void dict_clean_anula_so_texto_vazio();
    void limpar_nome_pasta();
    void criar_pasta_cria_com_pais();
    void selecionar_termopar_data();
    void selecionar_termopar();
};

void TesteDatasNumeros::soma_dias_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("unidade");
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<QString>("esperado");
    // Months and years are fixed lengths, whatever the calendar says.
    QTest::newRow("mes de 30 dias") << "31/01/2024"
                                    << "mês(es)" << 1 << "01/03/2024";
    QTest::newRow("ano de 365 dias") << "01/03/2024"
                                     << "ano(s)" << 1 << "01/03/2025";
    // 2024 has 366 days, so 365 days from 1 January stop at 31 December. The row above also adds
    // 365 days but crosses no 29 February, so it keeps its day and month.
    QTest::newRow("ano bissexto") << "01/01/2024"
                                  << "ano(s)" << 1 << "31/12/2024";
    QTest::newRow("dias negativos") << "05/01/2024"
                                    << "dia(s)" << -10 << "26/12/2023";
    QTest::newRow("semanas") << "25/12/2024"
                             << "semana(s)" << 2 << "08/01/2025";
    QTest::newRow("zero") << "14/03/2025"
                          << "mês(es)" << 0 << "14/03/2025";
    // The fixed length holds backwards too: 14/03/2025 minus 30 days is 12/02/2025, not 14/02.
    QTest::newRow("meses negativos") << "14/03/2025"
                                     << "mês(es)" << -1 << "12/02/2025";
    // A unit that is not recognised is not refused but counted in years: 2 x 365 = 730 days. A
    // misspelt unit therefore gives a far later date instead of an error.
    QTest::newRow("outra unidade conta ano") << "01/03/2024"
                                             << "qualquer" << 2 << "01/03/2026";
    // Input may leave out the leading zeros, but the result is written back with two digits for
    // day and month.
    QTest::newRow("dia de um digito") << "1/3/2024"
                                      << "dia(s)" << 1 << "02/03/2024";
}

void TesteDatasNumeros::soma_dias()
{
    QFETCH(QString, data);
    QFETCH(QString, unidade);
    QFETCH(int, quantidade);
    QFETCH(QString, esperado);
    QCOMPARE(termovix::soma_dias(data, unidade, quantidade), esperado);
}

void TesteDatasNumeros::soma_dias_de_data_invalida()
{
    // An impossible day gives an empty string and does not roll over into March, so callers can
    // test for isEmpty().
    QVERIFY(termovix::soma_dias(QStringLiteral("31/02/2024"), QStringLiteral("dia(s)"), 1).isEmpty());
    QVERIFY(termovix::soma_dias(QString(), QStringLiteral("dia(s)"), 1).isEmpty());
}

void TesteDatasNumeros::validate_date_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("forma");
    // The two checks are independent: "forma" looks only at the digit and slash pattern, "real"
    // asks whether the calendar has the day. 99/99/9999 passes only the first, 5/12/2024 only the
    // second.
    QTest::addColumn<bool>("real");
    QTest::newRow("data comum") << "25/12/2024" << true << true;
    QTest::newRow("forma sem data") << "99/99/9999" << true << false;
    QTest::newRow("29 de fevereiro bissexto") << "29/02/2024" << true << true;
    QTest::newRow("29 de fevereiro comum") << "29/02/2023" << true << false;
    QTest::newRow("ano de dois digitos") << "25/12/24" << false << false;
    QTest::newRow("tracos") << "25-12-2024" << false << false;
    QTest::newRow("vazio") << "" << false << false;
    // The pattern must cover the whole text, and neither check trims, so one trailing space fails
    // both.
    QTest::newRow("espaco no fim") << "25/12/2024 " << false << false;
    QTest::newRow("dia de um digito") << "5/12/2024" << false << true;
}

void TesteDatasNumeros::validate_date()
{
    QFETCH(QString, texto);
    QFETCH(bool, forma);
    QFETCH(bool, real);
    QCOMPARE(termovix::validate_date(texto), forma);
    // validate_date2 takes a list, so the single text is wrapped in braces.
    QCOMPARE(termovix::validate_date2({ texto }), real);
}

void TesteDatasNumeros::validate_date2_lista()
{
    QVERIFY(validate_date2({ QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024") }));
    // November has 30 days. One bad date fails the list even though the first is valid.
    QVERIFY(!validate_date2({ QStringLiteral("01/01/2024"), QStringLiteral("31/11/2024") }));
}

void TesteDatasNumeros::compara_datas_data()
{
    QTest::addColumn<QString>("primeira");
    QTest::addColumn<QString>("segunda");
    QTest::addColumn<bool>("esperado");
    QTest::newRow("anterior") << "31/12/2023"
                              << "01/01/2024" << true;
    // The order is "not later than": equal dates count as true.
    QTest::newRow("igual") << "14/03/2025"
                           << "14/03/2025" << true;
    QTest::newRow("posterior") << "02/01/2024"
                               << "01/01/2024" << false;
    // Compared as dates, not as text: "10/01" sorts before "09/02" as text.
    QTest::newRow("nao por texto") << "10/01/2024"
                                   << "09/02/2024" << true;
    // A date that cannot be read gives false, so false does not by itself mean that the first date
    // is later.
    QTest::newRow("invalida") << "32/01/2024"
                              << "01/02/2024" << false;
}

void TesteDatasNumeros::compara_datas()
{
    QFETCH(QString, primeira);
    QFETCH(QString, segunda);
    QFETCH(bool, esperado);
    QCOMPARE(termovix::compara_datas(primeira, segunda), esperado);
}

void TesteDatasNumeros::validate_float_data()
{
    QTest::addColumn<QString>("texto");
    // Two levels of strictness over the same texts. The rows differ only for exponents, which a
    // stored value may carry and typed input may not.
    QTest::addColumn<bool>("esperado"); // as typed by a user
    QTest::addColumn<bool>("lido"); // as a stored value
    QTest::newRow("ponto") << "1.5" << true << true;
    QTest::newRow("virgula") << "1,5" << true << true;
    QTest::newRow("negativo") << "-0,25" << true << true;
    QTest::newRow("sinal mais") << "+3" << true << true;
    QTest::newRow("inteiro") << "42" << true << true;
    // A separator with no digits after it is accepted, and normalizar_decimal later completes it
    // to "12.0".
    QTest::newRow("separador no fim") << "12," << true << true;
    QTest::newRow("espaços em volta") << " 7.5 " << true << true;
    // A typed exponent is refused: "1e308" would print as a 309-digit number.
    QTest::newRow("expoente") << "1e3" << false << true;
    QTest::newRow("expoente com vírgula") << "1,5e3" << false << true;
    QTest::newRow("expoente enorme") << "1e308" << false << true;
    QTest::newRow("hexadecimal") << "0x10" << false << false;
    QTest::newRow("dois sinais") << "--1" << false << false;
    QTest::newRow("dois separadores") << "1.2.3" << false << false;
    // Comma and point both count as the decimal separator, so a thousands point plus a decimal
    // comma makes two and is refused.
    QTest::newRow("milhar com virgula") << "1.000,5" << false << false;
    QTest::newRow("letras") << "abc" << false << false;
    QTest::newRow("vazio") << "" << false << false;
    QTest::newRow("infinito") << "inf" << false << false;
    QTest::newRow("nan") << "nan" << false << false;
}

void TesteDatasNumeros::validate_float()
{
    QFETCH(QString, texto);
    QFETCH(bool, esperado);
    QFETCH(bool, lido);
    QCOMPARE(termovix::validate_float(texto), esperado);
    // validate_float and ler_numero_digitado must agree on every row; otherwise a text could pass
    // validation and then yield no number.
    QCOMPARE(ler_numero_digitado(texto).has_value(), esperado);
    QCOMPARE(ler_numero(texto).has_value(), lido);
}

void TesteDatasNumeros::normalizar_decimal_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado"); // "-" for refused
    // A trailing separator gains a zero, while the integer "7" below stays without a decimal part.
    QTest::newRow("separador final") << "12,"
                                     << "12.0";
    QTest::newRow("ponto final") << "12."
                                 << "12.0";
    QTest::newRow("virgula") << "1,5"
                             << "1.5";
    QTest::newRow("ponto") << "1.5"
                           << "1.5";
    QTest::newRow("inteiro") << "7"
                             << "7";
    QTest::newRow("negativo") << "-3,25"
                              << "-3.25";
    QTest::newRow("dois pontos") << "1.2.3"
                                 << "-";
    QTest::newRow("vazio") << ""
                           << "-";
    // Trailing letters refuse the whole text; the readable prefix "1,5" is not salvaged.
    QTest::newRow("letras") << "1,5a"
                            << "-";
}

void TesteDatasNumeros::normalizar_decimal()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    const std::optional<QString> r = termovix::normalizar_decimal(texto);
    if (esperado == QLatin1String("-"))
        QVERIFY(!r.has_value());
    else
        QCOMPARE(r.value_or(QStringLiteral("<nada>")), esperado);
}

void TesteDatasNumeros::precisao_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("casas");
    QTest::addColumn<QString>("fixa");
    QTest::addColumn<QString>("exibicao");
    QTest::newRow("completa casas") << 2.5 << 2 << "2.50"
                                    << "2.50";
    // Rounding -0.001 to two places leaves a zero that keeps its sign. The display form drops that
    // sign, but keeps it where a digit survives, as in -0.006 giving -0.01.
    QTest::newRow("zero negativo") << -0.001 << 2 << "-0.00"
                                   << "0.00";
    // With zero places the two forms part: precisao rounds 2.7 to 3, precisao_exibicao cuts the
    // fraction and shows 2. Negative values are cut towards zero, so -2.7 shows -2.
    QTest::newRow("zero casas arredonda ou corta") << 2.7 << 0 << "3"
                                                   << "2";
    QTest::newRow("negativo zero casas") << -2.7 << 0 << "-3"
                                         << "-2";
    QTest::newRow("negativo pequeno zero casas") << -0.4 << 0 << "-0"
                                                 << "0";
    QTest::newRow("negativo de verdade") << -0.006 << 2 << "-0.01"
                                         << "-0.01";
    // Ties go to the even neighbour of the exact binary value, as printf does.
    QTest::newRow("empate par") << 2.5 << 0 << "2"
                                << "2";
    // 0.125 is exact in binary, a true tie between 0.12 and 0.13, and the even last digit wins.
    QTest::newRow("empate binario") << 0.125 << 2 << "0.12"
                                    << "0.12";
    // 1.005 has no exact double; the stored value lies slightly below it, so this is no tie and
    // rounds down to 1.00.
    QTest::newRow("binario acima do empate") << 1.005 << 2 << "1.00"
                                             << "1.00";
    QTest::newRow("muitas casas") << 100.0 << 4 << "100.0000"
                                  << "100.0000";
}

void TesteDatasNumeros::precisao()
{
    QFETCH(double, valor);
    QFETCH(int, casas);
    QFETCH(QString, fixa);
    QFETCH(QString, exibicao);
    QCOMPARE(termovix::precisao(valor, casas), fixa);
    QCOMPARE(precisao_exibicao(valor, casas), exibicao);
}

void TesteDatasNumeros::com_virgula()
{
    QCOMPARE(termovix::com_virgula(QStringLiteral("-12.50")), QStringLiteral("-12,50"));
    QCOMPARE(termovix::com_virgula(QStringLiteral("7")), QStringLiteral("7"));
}

void TesteDatasNumeros::dict_clean_anula_so_texto_vazio()
{
    const QVariantMap entrada { { QStringLiteral("vazio"), QString() },
        { QStringLiteral("texto"), QStringLiteral("BT") }, { QStringLiteral("zero"), 0 },
        { QStringLiteral("espaco"), QStringLiteral(" ") } };
    const QVariantMap saida = dict_clean(entrada);
    // The size check proves the emptied key is still there: value() also returns an invalid
    // QVariant for a missing key, so the next line alone could not tell nulled from removed.
    QCOMPARE(saida.size(), 4);
    QVERIFY(!saida.value(QStringLiteral("vazio")).isValid());
    QCOMPARE(saida.value(QStringLiteral("texto")), QVariant(QStringLiteral("BT")));
    // Zero and a single space are real values and pass through unchanged.
    QCOMPARE(saida.value(QStringLiteral("zero")), QVariant(0));
    QCOMPARE(saida.value(QStringLiteral("espaco")), QVariant(QStringLiteral(" ")));
}

void TesteDatasNumeros::limpar_nome_pasta()
{
    // Nine characters that Windows forbids in file names each become a "0", so the length is kept.
    // Accents, spaces and the final point survive below.
    QCOMPARE(termovix::limpar_nome_pasta(QStringLiteral("a\\b/c:d*e?f\"g<h>i|j")),
        QStringLiteral("a0b0c0d0e0f0g0h0i0j"));
    QCOMPARE(termovix::limpar_nome_pasta(QStringLiteral("Cliente Ação Ltda.")),
        QStringLiteral("Cliente Ação Ltda."));
}

void TesteDatasNumeros::criar_pasta_cria_com_pais()
{
    QTemporaryDir dir;
    // Neither "certificados" nor "2025" exists yet in the fresh temporary folder, so the call has
    // to create the parents as well.
    const QString base = dir.path() + QStringLiteral("/certificados/2025");
    const QString caminho = criar_pasta_se_nao_existir(QStringLiteral("TT-01/A"), base);
    // The slash in the name is cleaned before the path is joined, so TT-01/A becomes one folder,
    // TT-010A, and not a folder A inside TT-01.
    QCOMPARE(caminho, base + QStringLiteral("/TT-010A"));
    QVERIFY(QDir(caminho).exists());
    // Existing folder, base ending with the separator.
    QCOMPARE(criar_pasta_se_nao_existir(QStringLiteral("TT-01/A"), base + QLatin1Char('/')), caminho);
    QVERIFY(QDir(caminho).exists());
}

void TesteDatasNumeros::selecionar_termopar_data()
{
    using Linhas = QList<QVariantList>;
    QTest::addColumn<Linhas>("linhas");
    QTest::addColumn<QVariantList>("esperado");
    // The same marker that selecionar_termopar puts in its destination; finding it afterwards
    // means no row was picked and the destination was left untouched.
    const QVariantList inicial { QStringLiteral("inicial") };
    QTest::newRow("as duas primeiras nao contam")
        << Linhas { { 1, QStringLiteral("TP") }, { 2, QStringLiteral("TP") }, { 3, QStringLiteral("TR") } }
        << inicial;
    // Rows 3 and 5 both match past the two skipped ones, and the later one overwrites the earlier.
    QTest::newRow("a ultima vence") << Linhas { { 1, QStringLiteral("x") }, { 2, QStringLiteral("x") },
        { 3, QStringLiteral("TP") }, { 4, QStringLiteral("TR") }, { 5, QStringLiteral("TP") } }
                                    << QVariantList { 5, QStringLiteral("TP") };
    // Only the last element of a row is compared, so TP in first place does not match. Empty rows,
    // even after the skipped two, are passed over.
    QTest::newRow("so o ultimo elemento")
        << Linhas { {}, {}, { QStringLiteral("TP"), QStringLiteral("TR") }, {} } << inicial;
    QTest::newRow("poucas linhas") << Linhas { { 1, QStringLiteral("TP") } } << inicial;
}

void TesteDatasNumeros::selecionar_termopar()
{
    using Linhas = QList<QVariantList>;
    // The alias is local to each function, but it must name the same type as in the _data slot,
    // because QFETCH checks the column type.
    QFETCH(Linhas, linhas);
    QFETCH(QVariantList, esperado);
    QVariantList destino { QStringLiteral("inicial") };
    termovix::selecionar_termopar(linhas, QStringLiteral("TP"), destino);
    QCOMPARE(destino, esperado);
}

// Runs on QCoreApplication, so no display is needed. The .moc include has to follow the class,
// since Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(TesteDatasNumeros)
#include "test_datas_numeros.moc"
