// The register's search, due states, calibration filter, target of "Executar
// calibração" and the delete cascade, against a fresh copy of the shipped database.
#include "ambiente_de_teste.h"
#include "instruments/lista_exclusao.h"
#include "instruments/lista_pesquisa.h"
#include "registries/consulta.h"
#include "store/revisoes.h"

#include <QtTest>

using namespace termovix;
using namespace termovix::lista;

namespace {

// A fixed day keeps the due states independent of the clock. It is passed to the searches and to
// vencimento(), and the dates in the tests are chosen around it.
const QDate hoje { 2025, 3, 14 };

// Adds an instrument and returns its code. The parameters do not follow the order of the SQL
// columns, and the two dates are easy to swap: the due date comes first, then the notification
// date. The defaults give an active instrument without dates.
qlonglong inserir(Connector& b, const QString& ident, int tipo, qlonglong faixa, const QString& prox_cal = {},
    const QString& prox_not = {}, int situacao = 1, const QString& serie = {})
{
    b.insert(QStringLiteral(
                 "INSERT INTO instrumento (identificacao, n_serie, proxima_calibracao, proxima_notificacao, "
                 "qtd_periodicidade, tipo_data_periodicidade, qtd_notificar, tipo_data_notificar, id_status, "
                 "id_tipo, id_faixa, id_situacao) VALUES (?, ?, ?, ?, 1, 4, 1, 3, 3, ?, ?, ?)"),
        { ident, serie, prox_cal, prox_not, tipo, faixa, situacao });
    // The code belongs to the latest insert of this connector, so it is returned at once, before
    // another insert can replace it.
    return b.codigo_inserido;
}

// SQL placeholders stand for values, not for names, so the table and column go into the text with
// arg() and the code is bound. COUNT yields a row even when nothing matches, which is why first()
// can be used.
int contar(Connector& b, const QString& tabela, const QString& coluna, qlonglong id)
{
    return b.select(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabela, coluna), { id })
        .first()
        .value(0)
        .toInt();
}

// Keeps the codes in the order of the rows, so a comparison checks the order of the search as well
// as its content.
QList<qlonglong> ids(const Resultado& r)
{
    QList<qlonglong> v;
    for (const lista::Linha& l : r.linhas)
        v << l.id;
    return v;
}

} // namespace

// Tests the list logic without any window. Most slots take their own AmbienteDeTeste, so rows
// added by one test do not reach the next. The slots ending in _data feed the slot of the same
// name.
class TestListaLogica : public QObject {
    Q_OBJECT
private slots:
    void vencimento_data();
    void vencimento();
    void pesquisa_por_filtros();
    void linha_traz_colunas_e_juncoes();
    void filtro_calibracao_e_primeira_linha();
    void leitura_em_passos_data();
    void leitura_em_passos();
    void linhas_de_codigos();
    void busca_pelo_indice_segue_o_like_data();
    void busca_pelo_indice_segue_o_like();
    void alvo_da_calibracao();
    void exclusao_apaga_dependentes();
    void exclusao_que_falha_nao_deixa_meio_apagado();
};

// The states are worked out against 14/03/2025. The rows cover the days just before, on and after
// the limits, followed by texts that do not form a valid date.
void TestListaLogica::vencimento_data()
{
    QTest::addColumn<QString>("notificacao");
    QTest::addColumn<QString>("calibracao");
    QTest::addColumn<int>("esperado");
    // Without any date there is nothing to be late for, so the instrument counts as within its
    // term.
    QTest::newRow("nunca calibrado") << ""
                                     << "" << int(Vencimento::dentro);
    // The due day itself already counts as overdue. The notification date has passed too, and
    // overdue takes precedence over nearly due.
    QTest::newRow("vence hoje: vermelho") << "01/03/2025"
                                          << "14/03/2025" << int(Vencimento::vencido);
    QTest::newRow("venceu ontem") << ""
                                  << "13/03/2025" << int(Vencimento::vencido);
    QTest::newRow("notificação passou, vencimento não") << "10/03/2025"
                                                        << "20/03/2025" << int(Vencimento::avencer);
    // The notification day is included as well: from that day until the day before the due date
    // the state is avencer.
    QTest::newRow("notificação hoje") << "14/03/2025"
                                      << "20/03/2025" << int(Vencimento::avencer);
    QTest::newRow("dentro do prazo") << "15/03/2025"
                                     << "20/03/2025" << int(Vencimento::dentro);
    // Read as an ISO date, 2025-03-01 would lie in the past and be overdue. A text in another
    // format counts as no date.
    QTest::newRow("texto que não é data") << "ontem"
                                          << "2025-03-01" << int(Vencimento::dentro);
    // The year must have four digits. If "25" were taken as 2025, this row would be overdue.
    QTest::newRow("ano de dois dígitos") << ""
                                         << "01/03/25" << int(Vencimento::dentro);
    // Leading zeros are optional in the day and the month: "1/3/2025" is read as 1 March and is
    // therefore overdue.
    QTest::newRow("dia e mês de um dígito, vencido") << ""
                                                     << "1/3/2025" << int(Vencimento::vencido);
    QTest::newRow("dia e mês de um dígito, a vencer") << "9/3/2025"
                                                      << "20/3/2025" << int(Vencimento::avencer);
    // A date that is not in the calendar must not roll over into March, which would make this row
    // overdue.
    QTest::newRow("data que não existe") << ""
                                         << "31/02/2025" << int(Vencimento::dentro);
    // Reading just the first four digits of the year would give 2025 and an overdue row. The extra
    // digit makes the whole text invalid.
    QTest::newRow("ano de cinco dígitos") << ""
                                          << "01/03/20250" << int(Vencimento::dentro);
}

void TestListaLogica::vencimento()
{
    QFETCH(QString, notificacao);
    QFETCH(QString, calibracao);
    QFETCH(int, esperado);
    // The column holds the state as an int, so the result is converted before the comparison.
    QCOMPARE(int(lista::vencimento(notificacao, calibracao, hoje)), esperado);
}

void TestListaLogica::pesquisa_por_filtros()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    // The texts are picked for the filters below: two identifications share "TT-", one contains an
    // underscore, and one serial number contains a percent sign.
    const qlonglong a = inserir(b, QStringLiteral("TT-100"), 2, 1, {}, {}, 1, QStringLiteral("SN-55"));
    const qlonglong c = inserir(b, QStringLiteral("PT_7"), 5, 501, {}, {}, 1, QStringLiteral("X%1"));
    const qlonglong inativo = inserir(b, QStringLiteral("TT-200"), 3, 101, {}, {}, 2);
    // Missing range row: not listed.
    inserir(b, QStringLiteral("sem faixa"), 2, 99999);

    Filtro f;
    // A filter left at its defaults lists active instruments and leaves out the one with situation
    // 2.
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { a, c }));
    f.situacao = Situacao::todos;
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { a, c, inativo }));
    f.situacao = Situacao::inativo;
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { inativo }));

    f = Filtro {};
    // The situation is widened so that an empty result below can be blamed on the code alone.
    f.situacao = Situacao::todos;
    f.codigo = QString::number(c);
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { c }));
    // A code that is not a number finds nothing. If it were ignored as an empty filter, the whole
    // register would be listed.
    f.codigo = QStringLiteral("abc");
    QVERIFY(pesquisar(b, f, hoje).linhas.empty());
    f.codigo = QStringLiteral("999");
    QVERIFY(pesquisar(b, f, hoje).linhas.empty());

    f.codigo.clear();
    // The text is found without regard to the case of ASCII letters, and the inactive instrument
    // appears because the situation is still set to all.
    f.identificacao = QStringLiteral("tt-");
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { a, inativo }));
    // A typed "_" or "%" is a character, not a wildcard.
    f.identificacao = QStringLiteral("T_");
    // As a wildcard, "T_" would match "TT-100" and "TT-200" as well. Taken literally, it is found
    // just in "PT_7".
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { c }));
    f.identificacao.clear();
    f.n_serie = QStringLiteral("%");
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { c }));
    // The text may sit anywhere in the serial number and in another case: "n-5" is inside "SN-55".
    f.n_serie = QStringLiteral("n-5");
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { a }));
}

void TestListaLogica::linha_traz_colunas_e_juncoes()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    b.insert(QStringLiteral("INSERT INTO cliente (nome, id_situacao) VALUES ('Usina Norte', 1)"));
    // Read before inserir() runs, because its insert on the same connector sets codigo_inserido
    // anew.
    const qlonglong cliente = b.codigo_inserido;
    const qlonglong com = inserir(b, QStringLiteral("A"), 6, 301, QStringLiteral("10/03/2025"));
    // Fills the columns that inserir() leaves out, so that a wrong column order in the search
    // would show up as a text in the wrong cell.
    b.update(
        QStringLiteral("UPDATE instrumento SET id_cliente = ?, fabricante = 'Termo', localizacao = 'Sala 2', "
                       "ultima_calibracao = '10/03/2024' WHERE id = ?"),
        { cliente, com });
    inserir(b, QStringLiteral("B"), 7, 321);

    const Resultado r = pesquisar(b, Filtro {}, hoje);
    QCOMPARE(r.linhas.size(), size_t(2));
    const lista::Linha& l = r.linhas[0];
    QCOMPARE(l.texto(col_codigo), QString::number(com));
    QCOMPARE(l.texto(col_tipo), QStringLiteral("Termopar"));
    QCOMPARE(l.texto(col_fabricante), QStringLiteral("Termo"));
    QCOMPARE(l.texto(col_cliente), QStringLiteral("Usina Norte"));
    QCOMPARE(l.texto(col_ultima_calibracao), QStringLiteral("10/03/2024"));
    // The register stores the range as a code, 301, and the row shows the text found through the
    // join. The type, status and situation above and below are translated the same way.
    QCOMPARE(l.texto(col_faixa), QStringLiteral("K"));
    QCOMPARE(l.texto(col_localizacao), QStringLiteral("Sala 2"));
    QCOMPARE(l.texto(col_status), QStringLiteral("Cadastrado"));
    QCOMPARE(l.texto(col_situacao), QStringLiteral("Ativo"));
    // The type is carried twice, as a text in a column and as a number in the row.
    QCOMPARE(l.texto(col_tipo_id), QStringLiteral("6"));
    QCOMPARE(l.id_tipo, 6);
    QVERIFY(l.automacao);
    // The due date 10/03/2025 lies four days before the fixed day.
    QCOMPARE(l.vencimento, Vencimento::vencido);
    // No customer: listed with an empty customer name.
    QCOMPARE(r.linhas[1].texto(col_cliente), QString());
}

// Besides the filter itself, this checks primeira_mantida, which tells whether the first row found
// by the other filters also passes the calibration filter. It does not tell whether any row
// passed.
void TestListaLogica::filtro_calibracao_e_primeira_linha()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    const qlonglong nunca = inserir(b, QStringLiteral("nunca"), 2, 1);
    // Due on 30 March but with the notification date already past, so nearly due. The next one is
    // due on the fixed day and therefore overdue.
    const qlonglong azul = inserir(
        b, QStringLiteral("azul"), 2, 1, QStringLiteral("30/03/2025"), QStringLiteral("10/03/2025"));
    const qlonglong vermelho = inserir(
        b, QStringLiteral("vermelho"), 2, 1, QStringLiteral("14/03/2025"), QStringLiteral("01/03/2025"));

    Filtro f;
    Resultado r = pesquisar(b, f, hoje);
    QCOMPARE(ids(r), (QList<qlonglong> { nunca, azul, vermelho }));
    QVERIFY(r.primeira_mantida);

    f.calibracao = FiltroCalibracao::prestes;
    r = pesquisar(b, f, hoje);
    QCOMPARE(ids(r), (QList<qlonglong> { azul }));
    // A row was found, yet the flag is false: the first row of the search is "nunca", which has no
    // dates and is dropped by this filter.
    QVERIFY(!r.primeira_mantida);

    f.calibracao = FiltroCalibracao::vencida;
    r = pesquisar(b, f, hoje);
    QCOMPARE(ids(r), (QList<qlonglong> { vermelho }));
    QVERIFY(!r.primeira_mantida);

    // With the code filter the search starts at the overdue instrument itself, so the first row
    // now passes.
    f.codigo = QString::number(vermelho);
    QVERIFY(pesquisar(b, f, hoje).primeira_mantida);
}

void TestListaLogica::leitura_em_passos_data()
{
    // The step sizes cover one row at a time, two sizes that do not divide the 40 rows evenly, and
    // one larger than the whole register.
    QTest::addColumn<int>("passo");
    QTest::addColumn<int>("calibracao");
    QTest::newRow("uma linha por passo, todos") << 1 << int(FiltroCalibracao::todos);
    QTest::newRow("três por passo, vencidas") << 3 << int(FiltroCalibracao::vencida);
    QTest::newRow("sete por passo, prestes") << 7 << int(FiltroCalibracao::prestes);
    QTest::newRow("tudo num passo, vencidas") << 1000 << int(FiltroCalibracao::vencida);
}

// However the search is cut into steps, it hands over the codes of the whole search,
// each once and in order, and says whether its first row passed.
void TestListaLogica::leitura_em_passos()
{
    QFETCH(int, passo);
    QFETCH(int, calibracao);
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    QList<qlonglong> esperados;
    // The fields are given by position: code, serial number, identification, situation,
    // calibration. The lower-case "tt" also relies on the search ignoring the case.
    const Filtro f { {}, {}, QStringLiteral("tt"), Situacao::ativo, FiltroCalibracao(calibracao) };
    for (int i = 0; i < 40; ++i) {
        // The remainder of i / 3 sets the due state: 0 is overdue, 1 is nearly due, since the
        // notification has passed and the due date is in 2026, and 2 is within the term.
        const QString cal = i % 3 == 0 ? QStringLiteral("01/03/2025") : QStringLiteral("01/03/2026");
        const QString notif = i % 3 == 1 ? QStringLiteral("01/03/2025") : QStringLiteral("01/02/2026");
        // Rows that other filters drop sit between the ones kept.
        const QString ident = i % 4 == 3 ? QStringLiteral("PX-%1").arg(i) : QStringLiteral("TT-%1").arg(i);
        // Every fifth row points to a range that does not exist and every sixth is inactive, so
        // both must be dropped. The cycles of 3, 4, 5 and 6 overlap, which mixes the reasons for
        // dropping a row.
        const qlonglong id = inserir(b, ident, 2, i % 5 == 4 ? 99999 : 1, cal, notif, i % 6 == 5 ? 2 : 1);
        // The expected codes are gathered while inserting, in the order of insertion. For example,
        // i = 0 may stay, 3 falls out by its name, 4 by its range and 5 by its situation.
        if (ident.startsWith(QLatin1String("TT")) && i % 5 != 4 && i % 6 != 5
            && passa_filtro(lista::vencimento(notif, cal, hoje), f.calibracao))
            esperados << id;
    }
    // The scan keeps its position between calls, while the caller owns the list of codes, which
    // grows from one step to the next.
    Varredura v(f, hoje);
    std::vector<qlonglong> codigos;
    int passos = 0;
    while (!v.terminada()) {
        QVERIFY(v.avancar(b, passo, codigos));
        // Stops a scan that makes no progress from looping forever. The limit is 42 steps for one
        // row at a time, 15 for three, 7 for seven and 2 for a thousand.
        QVERIFY(++passos <= 40 / passo + 2);
    }
    QCOMPARE(QList<qlonglong>(codigos.begin(), codigos.end()), esperados);
    // The first row of the search (i = 0) is overdue.
    QCOMPARE(v.primeira_mantida(), f.calibracao != FiltroCalibracao::prestes);
    // The search done in one go must give the same codes as the scan in steps.
    QCOMPARE(ids(pesquisar(b, f, hoje)), esperados);
}

// The rows of a page come in the order asked, with their texts and due state; an
// instrument deleted since the search keeps only its code; many codes are read in
// several statements.
void TestListaLogica::linhas_de_codigos()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    const qlonglong vencido = inserir(b, QStringLiteral("V"), 2, 1, QStringLiteral("01/03/2025"));
    const qlonglong azul
        = inserir(b, QStringLiteral("A"), 5, 501, QStringLiteral("01/03/2026"), QStringLiteral("1/3/2025"));
    const qlonglong apagado = inserir(b, QStringLiteral("X"), 2, 1);
    // The code stays in the list asked for below, as happens when an instrument is deleted between
    // the search and the reading of its page.
    b.delete_(QStringLiteral("DELETE FROM instrumento WHERE id = ?"), { apagado });

    // The order asked differs from the order of the codes, which is vencido, azul, apagado. Rows
    // returned simply as the database delivers them would fail here.
    const std::vector<lista::Linha> linhas = linhas_de(b, { azul, apagado, vencido }, hoje);
    QCOMPARE(linhas.size(), size_t(3));
    QCOMPARE(linhas[0].texto(col_identificacao), QStringLiteral("A"));
    QCOMPARE(linhas[0].texto(col_tipo), QStringLiteral("Transmissor de pressão"));
    QCOMPARE(linhas[0].id_tipo, 5);
    QCOMPARE(linhas[0].vencimento, Vencimento::avencer);
    // The deleted instrument keeps its place with its code and empty texts. Leaving it out would
    // shift the rows after it.
    QCOMPARE(linhas[1].id, apagado);
    QCOMPARE(linhas[1].texto(col_codigo), QString::number(apagado));
    QCOMPARE(linhas[1].texto(col_identificacao), QString());
    QCOMPARE(linhas[2].texto(col_identificacao), QStringLiteral("V"));
    QCOMPARE(linhas[2].vencimento, Vencimento::vencido);

    // One transaction spares SQLite a commit for each of the 1200 rows. The function returns true
    // to keep them, and the search below finds them.
    b.transacao([](Transacao& tr) {
        for (int i = 0; i < 1200; ++i)
            tr.executar(
                QStringLiteral("INSERT INTO instrumento (identificacao, id_status, id_tipo, id_faixa, "
                               "id_situacao) VALUES (?, 3, 2, 1, 1)"),
                { QStringLiteral("M-%1").arg(i) });
        return true;
    });
    const Resultado r = pesquisar(
        b, Filtro { {}, {}, QStringLiteral("M-"), Situacao::ativo, FiltroCalibracao::todos }, hoje);
    QCOMPARE(r.linhas.size(), size_t(1200));
    // The last row shows that the order holds across the whole result and that its end is not cut
    // off.
    QCOMPARE(r.linhas.back().texto(col_identificacao), QStringLiteral("M-1199"));
}

// There is no column with expected results. The test works them out with a plain LIKE query on the
// same data, so a new row here needs just the two texts to search for.
void TestListaLogica::busca_pelo_indice_segue_o_like_data()
{
    QTest::addColumn<QString>("identificacao");
    QTest::addColumn<QString>("serie");
    QTest::newRow("parte do meio") << "LVO-1"
                                   << "";
    QTest::newRow("letras ASCII em outra caixa") << "alvo"
                                                 << "";
    // SQLite's LIKE ignores case for ASCII letters alone. "ÁGUA" therefore also matches "Água
    // gelada", where the accented letter is the same, while "água" in the row below matches
    // neither text.
    QTest::newRow("acento em outra caixa não é a mesma letra") << "ÁGUA"
                                                               << "";
    QTest::newRow("acento na mesma caixa") << "água"
                                           << "";
    QTest::newRow("cedilha e til") << "ção"
                                   << "";
    // A trigram index holds pieces of three characters, so a shorter text cannot be looked up in
    // it. The search must still return what LIKE finds.
    QTest::newRow("um caractere") << "a"
                                  << "";
    QTest::newRow("dois caracteres") << "1-"
                                     << "";
    // Two characters, but four bytes in UTF-8. A length counted in bytes would wrongly take this
    // text as long enough for a trigram.
    QTest::newRow("dois caracteres fora do ASCII") << "çã"
                                                   << "";
    QTest::newRow("sinal de por cento é um caractere") << "50%"
                                                       << "";
    // As a wildcard the underscore would also match "XB" and "ab-12". Taken literally, it finds
    // "X_B".
    QTest::newRow("sublinhado é um caractere") << "_B"
                                               << "";
    // Double quotes delimit strings in an FTS5 query, so a quote in the typed text has to be
    // escaped or it would end the string early.
    QTest::newRow("aspas") << "\"X\""
                           << "";
    QTest::newRow("aspas no meio") << "a\"b"
                                   << "";
    // In an FTS5 query a space separates terms. Here it is part of the text and must be matched as
    // such, as in "Setor 1".
    QTest::newRow("espaço") << "o 1"
                            << "";
    // The symbol takes two units in a QString, so size() gives 3 for this text although it has
    // just two characters, too few for a trigram.
    QTest::newRow("fora do plano básico") << "🌡T"
                                          << "";
    // AND is an operator in the FTS5 query language. It must be searched as plain text, as found
    // in "AND OR NOT".
    QTest::newRow("palavras da consulta do índice") << "AND"
                                                    << "";
    QTest::newRow("nada confere") << "zzz"
                                  << "";
    QTest::newRow("série") << ""
                           << "sn-0";
    QTest::newRow("série de dois caracteres") << ""
                                              << "-0";
    QTest::newRow("os dois") << "alvo"
                             << "SN-00";
    // One text is too short for the index and the other is long enough, so the two conditions have
    // to be combined although they cannot both use a trigram.
    QTest::newRow("os dois, um curto") << "va"
                                       << "SN-00";
}

// The trigram index finds what the LIKE of the filters finds, no more and no less,
// for texts of every length and kind, also after the register changed.
void TestListaLogica::busca_pelo_indice_segue_o_like()
{
    QFETCH(QString, identificacao);
    QFETCH(QString, serie);
    teste::AmbienteDeTeste t;
    // Runs before the connector is opened and before any row goes in. QFAIL inside the lambda
    // marks the test as failed but leaves just the lambda, not the test function.
    revisoes::atualizar(t.ambiente().instalacao.nome_banco(), [](const QString& m) { QFAIL(qPrintable(m)); });
    Connector b = t.banco();
    // Several texts differ in a single respect, such as "X_B" and "XB" or "Água" and "ÁGUA", so a
    // search that is too loose or too strict picks up a wrong row or misses one.
    const QStringList textos { "ALVO-1", "alvo-10", "Água gelada", "ÁGUA QUENTE", "Medição 3", "a", "ab-12",
        "Forno 50%", "X_B", "XB", "o \"X\" duplo", "a\"b", "Setor 1", "🌡TEMP", "AND OR NOT", "Alvo-2" };
    b.transacao([&](Transacao& tr) {
        const QString sql
            = QStringLiteral("INSERT INTO instrumento (identificacao, n_serie, id_status, id_tipo, "
                             "id_faixa, id_situacao) VALUES (?, ?, 3, 2, 1, 1)");
        for (int i = 0; i < textos.size(); ++i)
            tr.executar(sql, { textos[i], QStringLiteral("SN-%1").arg(i, 3, 10, QLatin1Char('0')) });
        // A row with NULL in both columns. LIKE on NULL is not true, so neither side of the
        // comparison may return this row.
        tr.executar(sql, { QVariant(), QVariant() });
        return true;
    });

    // Builds the reference with LIKE straight on the table and compares the codes in order. It has
    // no condition on situation or range, which works because the rows added here are active and
    // use range 1. One of the two texts must be filled, or the WHERE clause would be empty.
    const auto comparar = [&] {
        QStringList condicoes;
        QVariantList valores;
        if (!identificacao.isEmpty()) {
            condicoes << QStringLiteral("identificacao LIKE ? ESCAPE '\\'");
            valores << registros::padrao_contem(identificacao);
        }
        if (!serie.isEmpty()) {
            condicoes << QStringLiteral("n_serie LIKE ? ESCAPE '\\'");
            valores << registros::padrao_contem(serie);
        }
        QList<qlonglong> like;
        for (const sqlite::Linha& l :
            b.select(QStringLiteral("SELECT id FROM instrumento WHERE %1 ORDER BY id")
                         .arg(condicoes.join(" AND ")),
                valores))
            like << l.value(0).toLongLong();
        const Filtro f { {}, serie, identificacao, Situacao::ativo, FiltroCalibracao::todos };
        // A failure here returns from the lambda alone, so the rest of the test still runs.
        QCOMPARE(ids(pesquisar(b, f, hoje)), like);
    };
    comparar();
    // The triggers keep the index: renamed, added and deleted rows.
    b.transacao([](Transacao& tr) {
        // The old text must disappear from the index and the new one must appear: after this, "o
        // 1" no longer finds "Setor 1".
        tr.executar(
            QStringLiteral("UPDATE instrumento SET identificacao = 'alvo-novo ção', n_serie = 'SN-001' "
                           "WHERE identificacao = 'Setor 1'"));
        tr.executar(
            QStringLiteral("INSERT INTO instrumento (identificacao, n_serie, id_status, id_tipo, id_faixa, "
                           "id_situacao) VALUES ('Água de alvo 50%', 'SN-0099', 3, 2, 1, 1)"));
        tr.executar(
            QStringLiteral("DELETE FROM instrumento WHERE identificacao IN ('ALVO-1', 'Água gelada')"));
        return true;
    });
    comparar();
    // With the rank value 1, FTS5 also compares the index with the content of its source table.
    // The statement returns no rows whether or not they agree, so the verdict comes from falhou()
    // below.
    QCOMPARE(b.select(QStringLiteral("INSERT INTO instrumento_busca (instrumento_busca, rank) "
                                     "VALUES ('integrity-check', 1)"))
                 .size(),
        0);
    QVERIFY(!b.falhou());
}

void TestListaLogica::alvo_da_calibracao()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    const qlonglong indicador = inserir(b, QStringLiteral("ind"), 2, 1);
    const qlonglong termopar = inserir(b, QStringLiteral("tp"), 6, 301);
    // Two links for the same instrument, with 4 inserted before 9, to see which of them is chosen.
    b.insert(
        QStringLiteral("INSERT INTO multicalibracao_x_sensor (id_padrao, id_sensor) VALUES (4, ?), (9, ?)"),
        { indicador, indicador });

    AlvoCalibracao a = alvo_calibracao(b, indicador, 2, true);
    QCOMPARE(a.destino, Destino::multicalibracao_indicadores);
    QCOMPARE(a.id_multicalibracao, 9); // the last row
    // Without a link, a thermocouple goes to descarregar_forno. Once it is linked below, the same
    // call leads to the multicalibration, so a link takes precedence over the destination by type.
    QCOMPARE(alvo_calibracao(b, termopar, 6, true).destino, Destino::descarregar_forno);
    b.insert(QStringLiteral("INSERT INTO multicalibracao_x_sensor (id_padrao, id_sensor) VALUES (3, ?)"),
        { termopar });
    a = alvo_calibracao(b, termopar, 6, true);
    // The table of links is the same as for the indicator. The type passed in decides between
    // sensores and indicadores.
    QCOMPARE(a.destino, Destino::multicalibracao_sensores);
    QCOMPARE(a.id_multicalibracao, 3);
    // No instrument was added with code 77 and no link mentions it, so these answers rest on the
    // type and the flag passed in.
    QCOMPARE(alvo_calibracao(b, 77, 5, true).destino, Destino::calibracao_automatica);
    QCOMPARE(alvo_calibracao(b, 77, 2, true).destino, Destino::calibracao_automatica);
    // Type 9 has no destination even with the flag set, and in the next line type 3 has none with
    // the flag cleared.
    QCOMPARE(alvo_calibracao(b, 77, 9, true).destino, Destino::nenhum);
    QCOMPARE(alvo_calibracao(b, 77, 3, false).destino, Destino::nenhum);
}

void TestListaLogica::exclusao_apaga_dependentes()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    const qlonglong alvo = inserir(b, QStringLiteral("alvo"), 2, 1);
    const qlonglong outro = inserir(b, QStringLiteral("outro"), 2, 1);
    // Both instruments receive the same dependent rows. The second one shows that the deletion is
    // limited to the chosen code and does not empty whole tables.
    for (qlonglong id : { alvo, outro }) {
        b.insert(
            QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, 1)"), { id });
        b.insert(QStringLiteral("INSERT INTO ponto (valor, id_instrumento, id_faixa) VALUES ('10', ?, 1)"),
            { id });
        // The column name is quoted because DESC is a keyword in SQL.
        b.insert(QStringLiteral("INSERT INTO padrao_x_instrumento (id_padrao, id_instrumento, \"desc\") "
                                "VALUES (1, ?, 'CALIBRADOR')"),
            { id });
        b.insert(QStringLiteral("INSERT INTO multicalibracao_x_sensor (id_padrao, id_sensor) VALUES (1, ?)"),
            { id });
        b.insert(
            QStringLiteral("INSERT INTO multicalibracoes_sensores (multicalibracoes_id, sensor_id, canal) "
                           "VALUES (1, ?, 1)"),
            { id });
    }
    QVERIFY(excluir_instrumento(b, alvo));
    // The name of the column that points to the instrument varies between the tables, so the pairs
    // are written out. The instrument itself is in the list too. A new dependent table needs an
    // entry here and a row in the loop above.
    const QList<QPair<QString, QString>> dependentes { { "notificacoes", "id_instrumento" },
        { "ponto", "id_instrumento" }, { "padrao_x_instrumento", "id_instrumento" }, { "instrumento", "id" },
        { "multicalibracao_x_sensor", "id_sensor" }, { "multicalibracoes_sensores", "sensor_id" } };
    for (const auto& [tabela, coluna] : dependentes) {
        QCOMPARE(contar(b, tabela, coluna, alvo), 0);
        QCOMPARE(contar(b, tabela, coluna, outro), 1);
    }
}

// Checks that the deletion is all or nothing, by making one of its statements fail after others
// have already run.
void TestListaLogica::exclusao_que_falha_nao_deixa_meio_apagado()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    const qlonglong alvo = inserir(b, QStringLiteral("alvo"), 2, 1);
    b.insert(
        QStringLiteral("INSERT INTO ponto (valor, id_instrumento, id_faixa) VALUES ('10', ?, 1)"), { alvo });
    // The last step fails: the earlier ones must not stay.
    b.update(QStringLiteral("DROP TABLE multicalibracoes_sensores"));
    // A second connector on the same database gets its own error function, so that the expected
    // message can be read. The text is declared first because the lambda holds a reference to it.
    QString erro;
    Connector falha(t.ambiente().instalacao.nome_banco(), [&erro](const QString& m) { erro = m; });
    QVERIFY(!excluir_instrumento(falha, alvo));
    // The message names the dropped table, which shows that the deletion failed at that step and
    // not for some other reason.
    QVERIFY(erro.contains(QStringLiteral("multicalibracoes_sensores")));
    // Counted through the first connector, so the result reflects what is stored in the database
    // and not a state seen just by the connector that failed.
    QCOMPARE(contar(b, QStringLiteral("instrumento"), QStringLiteral("id"), alvo), 1);
    QCOMPARE(contar(b, QStringLiteral("ponto"), QStringLiteral("id_instrumento"), alvo), 1);
}

// No widgets are used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestListaLogica)
#include "test_lista_logica.moc"
