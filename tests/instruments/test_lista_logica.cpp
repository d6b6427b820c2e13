// The register's search, due states, calibration filter, target of "Executar
// calibração" and the delete cascade, against a fresh copy of the shipped database.
#include "ambiente_de_teste.h"
#include "instruments/lista_exclusao.h"
#include "instruments/lista_pesquisa.h"

#include <QtTest>

using namespace termovix;
using namespace termovix::lista;

namespace {

// Checks the register's logic without a window: due states, search filters, joined columns, the
// calibration target and the delete cascade. Apart from the due-state table, each test builds its
// own AmbienteDeTeste, writes rows through a Connector and passes that Connector to the function
// under test, so no test depends on rows left by another. The small helpers insert an instrument,
// count rows and reduce a result to its ids. The current day is this constant, handed in as an
// argument, so the expected states hold whatever day the tests run.
const QDate hoje { 2025, 3, 14 };

// Adds one instrument and returns its id. Situation 1 is active and 2 inactive. The range id must
// exist in the database if the test expects the row to be listed.
qlonglong inserir(Connector& b, const QString& ident, int tipo, qlonglong faixa, const QString& prox_cal = {},
    const QString& prox_not = {}, int situacao = 1, const QString& serie = {})
{
    // The seven bound values follow the column order, not the parameter order: the serial number
    // comes second although it is the last parameter. The literals between them fill the
    // periodicity, the notice period and status 3, which is listed as "Cadastrado".
    b.insert(QStringLiteral(
                 "INSERT INTO instrumento (identificacao, n_serie, proxima_calibracao, proxima_notificacao, "
                 "qtd_periodicidade, tipo_data_periodicidade, qtd_notificar, tipo_data_notificar, id_status, "
                 "id_tipo, id_faixa, id_situacao) VALUES (?, ?, ?, ?, 1, 4, 1, 3, 3, ?, ?, ?)"),
        { ident, serie, prox_cal, prox_not, tipo, faixa, situacao });
    // Read straight after the insert, while it still belongs to this row.
    return b.codigo_inserido;
}

// Table and column are pasted into the text because SQL placeholders can stand only for values;
// the id is bound. COUNT yields one row even when nothing matches, so first() has a row to read.
int contar(Connector& b, const QString& tabela, const QString& coluna, qlonglong id)
{
    return b.select(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabela, coluna), { id })
        .first()
        .value(0)
        .toInt();
}

// Keeps the order of the result, so a comparison with a list of ids checks the sorting as well as
// the content.
QList<qlonglong> ids(const Resultado& r)
{
    QList<qlonglong> v;
    for (const lista::Linha& l : r.linhas)
        v << l.id;
    return v;
}

} // namespace

class TestListaLogica : public QObject {
    Q_OBJECT
private slots:
    void vencimento_data();
    void vencimento();
    void pesquisa_por_filtros();
    void linha_traz_colunas_e_juncoes();
    void filtro_calibracao_e_primeira_linha();
    void alvo_da_calibracao();
    void exclusao_apaga_dependentes();
    void exclusao_que_falha_nao_deixa_meio_apagado();
};

// The calibration date is judged first: on or before today is vencido. Only then does a
// notification date on or before today give avencer. Whatever is left, including text that can't
// be read as a date, is dentro.
void TestListaLogica::vencimento_data()
{
    QTest::addColumn<QString>("notificacao");
    QTest::addColumn<QString>("calibracao");
    QTest::addColumn<int>("esperado");
    QTest::newRow("nunca calibrado") << ""
                                     << "" << int(Vencimento::dentro);
    // The due day itself already counts as overdue, and it outranks the notification date, which
    // has passed too.
    QTest::newRow("vence hoje: vermelho") << "01/03/2025"
                                          << "14/03/2025" << int(Vencimento::vencido);
    QTest::newRow("venceu ontem") << ""
                                  << "13/03/2025" << int(Vencimento::vencido);
    QTest::newRow("notificação passou, vencimento não") << "10/03/2025"
                                                        << "20/03/2025" << int(Vencimento::avencer);
    QTest::newRow("notificação hoje") << "14/03/2025"
                                      << "20/03/2025" << int(Vencimento::avencer);
    QTest::newRow("dentro do prazo") << "15/03/2025"
                                     << "20/03/2025" << int(Vencimento::dentro);
    // Read as an ISO date, 2025-03-01 would be overdue; dentro shows that only the day/month/year
    // form is taken.
    QTest::newRow("texto que não é data") << "ontem"
                                          << "2025-03-01" << int(Vencimento::dentro);
    // Whether 25 were read as 1925 or 2025, the date would be past and the state vencido, so
    // dentro proves that the text was ignored.
    QTest::newRow("ano de dois dígitos") << ""
                                         << "01/03/25" << int(Vencimento::dentro);
    QTest::newRow("dia e mês de um dígito, vencido") << ""
                                                     << "1/3/2025" << int(Vencimento::vencido);
    QTest::newRow("dia e mês de um dígito, a vencer") << "9/3/2025"
                                                      << "20/3/2025" << int(Vencimento::avencer);
    // Rolling the surplus days over would give 3 March 2025 and vencido; an impossible date is
    // ignored instead.
    QTest::newRow("data que não existe") << ""
                                         << "31/02/2025" << int(Vencimento::dentro);
    // A reader that stopped after four digits of the year would see 01/03/2025 and answer vencido.
    QTest::newRow("ano de cinco dígitos") << ""
                                          << "01/03/20250" << int(Vencimento::dentro);
}

void TestListaLogica::vencimento()
{
    QFETCH(QString, notificacao);
    QFETCH(QString, calibracao);
    QFETCH(int, esperado);
    QCOMPARE(int(lista::vencimento(notificacao, calibracao, hoje)), esperado);
}

// Narrows one set of rows filter by filter. The same Filtro is reused, so each step must clear the
// field of the step before or both conditions apply.
void TestListaLogica::pesquisa_por_filtros()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    const qlonglong a = inserir(b, QStringLiteral("TT-100"), 2, 1, {}, {}, 1, QStringLiteral("SN-55"));
    // The "_" and "%" in these values are there for the wildcard checks further down.
    const qlonglong c = inserir(b, QStringLiteral("PT_7"), 5, 501, {}, {}, 1, QStringLiteral("X%1"));
    const qlonglong inativo = inserir(b, QStringLiteral("TT-200"), 3, 101, {}, {}, 2);
    // Missing range row: not listed.
    inserir(b, QStringLiteral("sem faixa"), 2, 99999);

    Filtro f;
    // An untouched Filtro lists active instruments only, in the order they were inserted.
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { a, c }));
    f.situacao = Situacao::todos;
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { a, c, inativo }));
    f.situacao = Situacao::inativo;
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { inativo }));

    f = Filtro {};
    f.situacao = Situacao::todos;
    f.codigo = QString::number(c);
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { c }));
    // A code that is not a number finds nothing; it does not count as an empty filter, which would
    // list all three.
    f.codigo = QStringLiteral("abc");
    QVERIFY(pesquisar(b, f, hoje).linhas.empty());
    f.codigo = QStringLiteral("999");
    QVERIFY(pesquisar(b, f, hoje).linhas.empty());

    f.codigo.clear();
    f.identificacao = QStringLiteral("tt-");
    // "tt-" finds TT-100 and TT-200, so the case of the letters is ignored.
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { a, inativo }));
    // A typed "_" or "%" is a character, not a wildcard.
    f.identificacao = QStringLiteral("T_");
    // As a wildcard, "T_" would also match the "TT" of TT-100 and TT-200; taken literally it is
    // found only in PT_7.
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { c }));
    f.identificacao.clear();
    f.n_serie = QStringLiteral("%");
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { c }));
    // Found inside "SN-55": the text may stand anywhere in the serial number, in either case.
    f.n_serie = QStringLiteral("n-5");
    QCOMPARE(ids(pesquisar(b, f, hoje)), (QList<qlonglong> { a }));
}

void TestListaLogica::linha_traz_colunas_e_juncoes()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    b.insert(QStringLiteral("INSERT INTO cliente (nome, id_situacao) VALUES ('Usina Norte', 1)"));
    // Taken before the instrument is inserted, since that insert yields an id of its own.
    const qlonglong cliente = b.codigo_inserido;
    const qlonglong com = inserir(b, QStringLiteral("A"), 6, 301, QStringLiteral("10/03/2025"));
    // Fills the columns that inserir leaves out, so that each text checked below has a known
    // source.
    b.update(
        QStringLiteral("UPDATE instrumento SET id_cliente = ?, fabricante = 'Termo', localizacao = 'Sala 2', "
                       "ultima_calibracao = '10/03/2024' WHERE id = ?"),
        { cliente, com });
    inserir(b, QStringLiteral("B"), 7, 321);

    const Resultado r = pesquisar(b, Filtro {}, hoje);
    QCOMPARE(r.linhas.size(), size_t(2));
    // A reference into r, so r must stay alive and unchanged while l is used.
    const lista::Linha& l = r.linhas[0];
    QCOMPARE(l.texto(col_codigo), QString::number(com));
    QCOMPARE(l.texto(col_tipo), QStringLiteral("Termopar"));
    QCOMPARE(l.texto(col_fabricante), QStringLiteral("Termo"));
    QCOMPARE(l.texto(col_cliente), QStringLiteral("Usina Norte"));
    QCOMPARE(l.texto(col_ultima_calibracao), QStringLiteral("10/03/2024"));
    QCOMPARE(l.texto(col_faixa), QStringLiteral("K"));
    QCOMPARE(l.texto(col_localizacao), QStringLiteral("Sala 2"));
    QCOMPARE(l.texto(col_status), QStringLiteral("Cadastrado"));
    QCOMPARE(l.texto(col_situacao), QStringLiteral("Ativo"));
    // The type id is carried twice: as text in a column and as a number in id_tipo.
    QCOMPARE(l.texto(col_tipo_id), QStringLiteral("6"));
    QCOMPARE(l.id_tipo, 6);
    QVERIFY(l.automacao);
    // Due on 10/03/2025, four days before the fixed day.
    QCOMPARE(l.vencimento, Vencimento::vencido);
    // No customer: listed with an empty customer name.
    QCOMPARE(r.linhas[1].texto(col_cliente), QString());
}

// primeira_mantida tells whether the row that would come first without the calibration filter is
// still in the result. The window needs this to decide whether a row stays selected after a
// search.
void TestListaLogica::filtro_calibracao_e_primeira_linha()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    const qlonglong nunca = inserir(b, QStringLiteral("nunca"), 2, 1);
    // Notified from 10/03 and due on 30/03, so on 14/03 it is avencer.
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
    // The unfiltered list starts with "nunca", which the filter removed.
    QVERIFY(!r.primeira_mantida);

    f.calibracao = FiltroCalibracao::vencida;
    r = pesquisar(b, f, hoje);
    QCOMPARE(ids(r), (QList<qlonglong> { vermelho }));
    QVERIFY(!r.primeira_mantida);

    // The code narrows the search to this one instrument before the calibration filter is applied,
    // so it is itself the first row and is kept.
    f.codigo = QString::number(vermelho);
    QVERIFY(pesquisar(b, f, hoje).primeira_mantida);
}

// The target depends on the type, the automation flag and the multicalibration links, and the
// links are looked up again at each call.
void TestListaLogica::alvo_da_calibracao()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    const qlonglong indicador = inserir(b, QStringLiteral("ind"), 2, 1);
    const qlonglong termopar = inserir(b, QStringLiteral("tp"), 6, 301);
    // Both rows point to the same instrument, with ids 4 and 9, to show which one wins.
    b.insert(
        QStringLiteral("INSERT INTO multicalibracao_x_sensor (id_padrao, id_sensor) VALUES (4, ?), (9, ?)"),
        { indicador, indicador });

    AlvoCalibracao a = alvo_calibracao(b, indicador, 2, true);
    QCOMPARE(a.destino, Destino::multicalibracao_indicadores);
    QCOMPARE(a.id_multicalibracao, 9); // the last row
    // Without a link, a thermocouple goes to the oven download; the link added next turns the same
    // call into a sensor multicalibration.
    QCOMPARE(alvo_calibracao(b, termopar, 6, true).destino, Destino::descarregar_forno);
    b.insert(QStringLiteral("INSERT INTO multicalibracao_x_sensor (id_padrao, id_sensor) VALUES (3, ?)"),
        { termopar });
    a = alvo_calibracao(b, termopar, 6, true);
    QCOMPARE(a.destino, Destino::multicalibracao_sensores);
    QCOMPARE(a.id_multicalibracao, 3);
    // No link names instrument 77, so type and flag alone decide.
    QCOMPARE(alvo_calibracao(b, 77, 5, true).destino, Destino::calibracao_automatica);
    QCOMPARE(alvo_calibracao(b, 77, 2, true).destino, Destino::calibracao_automatica);
    // Type 9 has no target even with automation on, and with automation off type 3 gets none
    // either.
    QCOMPARE(alvo_calibracao(b, 77, 9, true).destino, Destino::nenhum);
    QCOMPARE(alvo_calibracao(b, 77, 3, false).destino, Destino::nenhum);
}

// Two instruments receive the same dependent rows, so a delete that is too wide shows up as
// clearly as one that is too narrow.
void TestListaLogica::exclusao_apaga_dependentes()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    const qlonglong alvo = inserir(b, QStringLiteral("alvo"), 2, 1);
    const qlonglong outro = inserir(b, QStringLiteral("outro"), 2, 1);
    for (qlonglong id : { alvo, outro }) {
        b.insert(
            QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, 1)"), { id });
        b.insert(QStringLiteral("INSERT INTO ponto (valor, id_instrumento, id_faixa) VALUES ('10', ?, 1)"),
            { id });
        // "desc" is quoted because it is an SQL keyword.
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
    // The link column differs by table: the two multicalibration tables call it id_sensor and
    // sensor_id.
    const QList<QPair<QString, QString>> dependentes { { "notificacoes", "id_instrumento" },
        { "ponto", "id_instrumento" }, { "padrao_x_instrumento", "id_instrumento" }, { "instrumento", "id" },
        { "multicalibracao_x_sensor", "id_sensor" }, { "multicalibracoes_sensores", "sensor_id" } };
    for (const auto& [tabela, coluna] : dependentes) {
        QCOMPARE(contar(b, tabela, coluna, alvo), 0);
        // One row must remain for the other instrument in each table, its own record included.
        QCOMPARE(contar(b, tabela, coluna, outro), 1);
    }
}

void TestListaLogica::exclusao_que_falha_nao_deixa_meio_apagado()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    const qlonglong alvo = inserir(b, QStringLiteral("alvo"), 2, 1);
    b.insert(
        QStringLiteral("INSERT INTO ponto (valor, id_instrumento, id_faixa) VALUES ('10', ?, 1)"), { alvo });
    // The last step fails: the earlier ones must not stay.
    b.update(QStringLiteral("DROP TABLE multicalibracoes_sensores"));
    // The callback below writes to this string by reference, so it is declared first and outlives
    // the Connector.
    QString erro;
    // A second connection to the same database collects the error text, while b stays free to
    // check what was left behind.
    Connector falha(t.ambiente().instalacao.nome_banco(), [&erro](const QString& m) { erro = m; });
    QVERIFY(!excluir_instrumento(falha, alvo));
    // The message names the dropped table, which proves that the delete got as far as that step
    // and did not stop earlier.
    QVERIFY(erro.contains(QStringLiteral("multicalibracoes_sensores")));
    // Both counts still being 1 means that the deletes already made were undone.
    QCOMPARE(contar(b, QStringLiteral("instrumento"), QStringLiteral("id"), alvo), 1);
    QCOMPARE(contar(b, QStringLiteral("ponto"), QStringLiteral("id_instrumento"), alvo), 1);
}

QTEST_GUILESS_MAIN(TestListaLogica)
#include "test_lista_logica.moc"
