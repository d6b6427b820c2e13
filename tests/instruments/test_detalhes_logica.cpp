// The record of the instrument details window: due dates, the refusals in their
// order, and the two saves (one transaction each).
#include "ambiente_de_teste.h"
#include "instruments/detalhes_datas.h"
#include "instruments/detalhes_registro.h"
#include "instruments/lista_exclusao.h"

#include <QtTest>

using namespace termovix;
using namespace termovix::detalhes;

namespace {

// Checks the date arithmetic, the two validators and the two saves of an instrument record without
// opening a window. The validator tests start from a record that passes, break the rules named in
// the data row and compare the message, where an empty text means accepted. The save tests work on
// a database of their own: they write through incluir_instrumento and alterar_instrumento, then
// read the tables back with plain SQL. This fixed day is handed to the creation check, so its
// result doesn't depend on when the tests run.
const QDate hoje { 2025, 3, 14 };

// A form that passes every check of its mode.
RegistroInstrumento valido(int tipo)
{
    RegistroInstrumento r;
    r.id_tipo = tipo;
    r.identificacao = QStringLiteral("TT-01");
    r.parametro1 = QStringLiteral("3 fios");
    // The same range is used whatever the type; tests that need another one replace it after the
    // call.
    r.id_faixa = 101;
    // One year against a lead of one month counts as 365 days against 30, so the rule that the
    // lead can't exceed the period is met.
    r.periodicidade = { 1, QStringLiteral("ano(s)") };
    r.notificar = { 1, QStringLiteral("mês(es)") };
    return r;
}

// The three places are calibrator, furnace and multicalibration, in that order. An empty optional
// means that no such link is chosen.
Vinculos com_calibrador()
{
    return { qlonglong(1), std::nullopt, std::nullopt };
}

// Reads the first cell of the first row, so the query must return a row even when nothing matches,
// as COUNT(*) does.
int contar(Connector& b, const QString& sql, const QVariantList& v = {})
{
    return b.select(sql, v).first().value(0).toInt();
}

} // namespace

// Each _data slot fills the table for the function of the same name, which then runs once per row
// with a fresh record. The four save tests have no data rows.
class TestDetalhesLogica : public QObject {
    Q_OBJECT
private slots:
    void datas_data();
    void datas();
    void recusas_cadastro_data();
    void recusas_cadastro();
    void recusas_edicao_data();
    void recusas_edicao();
    void incluir_grava_tudo();
    void alterar_reescreve_e_apaga_notificacoes();
    void falha_nao_deixa_meio_gravado();
    void alterar_instrumento_excluido_em_outra_estacao();
};

// Dates are day/month/year text, and an empty text means that there is no date. The units count as
// fixed lengths, not calendar steps: a year is 365 days, a month 30 and a week 7.
void TestDetalhesLogica::datas_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("per");
    QTest::addColumn<QString>("un_per");
    QTest::addColumn<int>("lead");
    QTest::addColumn<QString>("un_lead");
    QTest::addColumn<QString>("proxima");
    QTest::addColumn<QString>("notificacao");
    // 10/01/2024 plus 365 days is 09/01/2025, a day short of the anniversary because 2024 is a
    // leap year. Taking 30 days off gives 10/12/2024.
    QTest::newRow("1 ano, 1 mês") << "10/01/2024" << 1 << "ano(s)" << 1 << "mês(es)"
                                  << "09/01/2025"
                                  << "10/12/2024";
    // Six months are 180 days, which leads from 10/01/2024 to 08/07/2024 and not to 10/07. Two
    // weeks earlier is 24/06/2024.
    QTest::newRow("6 meses = 180 dias") << "10/01/2024" << 6 << "mês(es)" << 2 << "semana(s)"
                                        << "08/07/2024"
                                        << "24/06/2024";
    // A period of zero gives no due date, and without a due date there is nothing to count the
    // notification back from.
    QTest::newRow("periodicidade zero") << "10/01/2024" << 0 << "dia(s)" << 1 << "dia(s)"
                                        << ""
                                        << "";
    // A lead of zero drops just the notification; the due date is still worked out, 10 days after
    // the base.
    QTest::newRow("antecedência zero") << "10/01/2024" << 10 << "dia(s)" << 0 << "dia(s)"
                                       << "20/01/2024"
                                       << "";
    QTest::newRow("nunca calibrado") << "" << 1 << "ano(s)" << 1 << "dia(s)"
                                     << ""
                                     << "";
}

void TestDetalhesLogica::datas()
{
    QFETCH(QString, base);
    QFETCH(int, per);
    QFETCH(QString, un_per);
    QFETCH(int, lead);
    QFETCH(QString, un_lead);
    QFETCH(QString, proxima);
    QFETCH(QString, notificacao);
    // The next calibration is the base plus the period, and the notification is that result minus
    // the lead, not minus anything from the base.
    const Datas d = calcular_datas(base, { per, un_per }, { lead, un_lead });
    QCOMPARE(d.proxima_calibracao, proxima);
    QCOMPARE(d.proxima_notificacao, notificacao);
}

// The campo column names the rules to break, joined by "+", and esperado holds the message of the
// check that must win. An empty esperado means that the record is accepted.
void TestDetalhesLogica::recusas_cadastro_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("esperado");
    // Each row breaks one more rule than the row below it would see: the first
    // failing check wins, so the order is what the rows show.
    QTest::newRow("sem parâmetros, e sem identificação")
        << 3 << "parametros+identificacao"
        << "Não foram definidos os parâmetros do instrumento";
    QTest::newRow("sem identificação, antecedência longa")
        << 3 << "identificacao+antecedencia"
        << "Todos os campos obrigatórios devem ser preenchidos";
    // The lead becomes two months, 60 days, against a period of 30 days. The missing points are
    // reported later in the order, so they must not show here.
    QTest::newRow("antecedência maior, periodicidade zero?")
        << 3 << "antecedencia+pontos"
        << "O prazo para notificar não pode ser maior que a periodicidade";
    // The lead stays at one month, which is longer than zero days. The message about the zero must
    // still win over the one about the lead being too long.
    QTest::newRow("periodicidade zero") << 3 << "periodicidade+pontos"
                                        << "O valor de (periodicidade) não pode ser zero";
    QTest::newRow("antecedência zero") << 3 << "notificar+pontos"
                                       << "O valor de (notificar com) não pode ser zero";
    // The standards are checked last on creation: with points and calibrator both missing, the
    // points are reported.
    QTest::newRow("sem pontos, sem calibrador") << 3 << "pontos+calibrador"
                                                << "Defina pontos de calibração para o instrumento";
    QTest::newRow("tipo 5 sem calibrador") << 5 << "calibrador"
                                           << "Defina o calibrador padrão";
    QTest::newRow("tipo 2 sem calibrador") << 2 << "calibrador"
                                           << "Defina o calibrador padrão";
    // The calibrator is missing here too, but with multicalibration turned on the refusal asks for
    // the multicalibration instead.
    QTest::newRow("tipo 2 multicalibração sem escolha") << 2 << "multical"
                                                        << "Defina a multicalibração";
    // Type 4 needs a furnace as well as a calibrator, and the furnace is asked for first. The next
    // row keeps the furnace to reach the calibrator check.
    QTest::newRow("tipo 4 sem forno nem calibrador") << 4 << "calibrador+forno"
                                                     << "Defina o forno padrão";
    QTest::newRow("tipo 4 sem calibrador") << 4 << "calibrador"
                                           << "Defina o calibrador padrão";
    // Types above 8 need no standard, so a missing calibrator is accepted for type 9.
    QTest::newRow("tipo acima de 8 sem padrão") << 9 << "calibrador"
                                                << "";
    // 30 days against one month is 30 against 30. The rule refuses a longer lead, not an equal
    // one.
    QTest::newRow("antecedência igual à periodicidade") << 3 << "igual"
                                                        << "";
    QTest::newRow("válido") << 3 << ""
                            << "";
}

// Starts from a valid record and breaks each part named by the row, then expects the first
// refusal. The parts don't depend on one another, so their order within campo has no effect.
void TestDetalhesLogica::recusas_cadastro()
{
    QFETCH(int, tipo);
    QFETCH(QString, campo);
    QFETCH(QString, esperado);
    RegistroInstrumento r = valido(tipo);
    Vinculos v = com_calibrador();
    // A type 4 record is valid only with a furnace. Without this line the row that lacks just the
    // calibrator would be refused for the furnace.
    if (tipo == 4)
        v.forno = 2;
    qsizetype pontos = 3;
    bool multical = false;
    // The parts are compared as whole words. The empty campo of the valid row splits into one
    // empty part, which matches none of them and leaves the record untouched.
    const QStringList partes = campo.split(u'+');
    if (partes.contains(QStringLiteral("parametros")))
        r.parametro1.clear();
    if (partes.contains(QStringLiteral("identificacao")))
        r.identificacao.clear();
    if (partes.contains(QStringLiteral("antecedencia"))) {
        r.periodicidade = { 30, QStringLiteral("dia(s)") };
        r.notificar = { 2, QStringLiteral("mês(es)") };
    }
    if (partes.contains(QStringLiteral("igual"))) {
        r.periodicidade = { 30, QStringLiteral("dia(s)") };
        r.notificar = { 1, QStringLiteral("mês(es)") };
    }
    if (partes.contains(QStringLiteral("periodicidade")))
        r.periodicidade.quantidade = 0;
    if (partes.contains(QStringLiteral("notificar")))
        r.notificar.quantidade = 0;
    if (partes.contains(QStringLiteral("pontos")))
        pontos = 0;
    if (partes.contains(QStringLiteral("calibrador")))
        v.calibrador.reset();
    if (partes.contains(QStringLiteral("forno")))
        v.forno.reset();
    // The calibrator is cleared along with setting the flag, so the row shows that the flag
    // changes which link is demanded. The multicalibration itself is already empty in
    // com_calibrador.
    if (partes.contains(QStringLiteral("multical"))) {
        multical = true;
        v.calibrador.reset();
    }
    QCOMPARE(verificar_cadastro({ r, v, pontos, multical }, hoje), esperado);
}

// Editing checks in another order than creating: the standard comes right after the parameters,
// before the identification, while creation leaves it to the end. Each of the paired rows fixes
// one step of that order.
void TestDetalhesLogica::recusas_edicao_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("parâmetros antes do padrão") << "parametros+calibrador"
                                                << "Não foram definidos os parâmetros do instrumento";
    QTest::newRow("padrão antes da identificação") << "calibrador+identificacao"
                                                   << "Defina o calibrador padrão";
    QTest::newRow("identificação antes das datas") << "identificacao+datas"
                                                   << "Todos os campos obrigatórios devem ser preenchidos";
    QTest::newRow("notificação antes da última calibração")
        << "datas+pontos"
        << "A data de próxima notificação não pode ser menor que a última calibração";
    QTest::newRow("periodicidade zero") << "periodicidade+pontos"
                                        << "O valor de (periodicidade) não pode ser zero";
    QTest::newRow("antecedência zero") << "notificar+pontos"
                                       << "O valor de (notificar com) não pode ser zero";
    QTest::newRow("sem pontos") << "pontos"
                                << "Defina pontos de calibração para o instrumento";
    // An instrument that was never calibrated has no dates to compare, so empty ones must pass.
    QTest::newRow("nunca calibrado, datas vazias") << "vazias"
                                                   << "";
}

void TestDetalhesLogica::recusas_edicao()
{
    QFETCH(QString, campo);
    QFETCH(QString, esperado);
    RegistroInstrumento r = valido(3);
    // The three dates fit the default one-year period and one-month lead, so the date check passes
    // until a row changes them.
    r.ultima_calibracao = QStringLiteral("10/01/2024");
    r.proxima_calibracao = QStringLiteral("09/01/2025");
    r.proxima_notificacao = QStringLiteral("10/12/2024");
    Vinculos v = com_calibrador();
    qsizetype pontos = 2;
    const QStringList partes = campo.split(u'+');
    if (partes.contains(QStringLiteral("parametros")))
        r.parametro1.clear();
    if (partes.contains(QStringLiteral("calibrador")))
        v.calibrador.reset();
    if (partes.contains(QStringLiteral("identificacao")))
        r.identificacao.clear();
    // One day before the last calibration of 10/01/2024, the smallest step that breaks the rule.
    if (partes.contains(QStringLiteral("datas")))
        r.proxima_notificacao = QStringLiteral("09/01/2024");
    if (partes.contains(QStringLiteral("periodicidade")))
        r.periodicidade.quantidade = 0;
    if (partes.contains(QStringLiteral("notificar")))
        r.notificar.quantidade = 0;
    if (partes.contains(QStringLiteral("pontos")))
        pontos = 0;
    if (partes.contains(QStringLiteral("vazias")))
        r.ultima_calibracao = r.proxima_calibracao = r.proxima_notificacao = QString();
    // Unlike the creation check, this one takes no current day; it compares the dates held in the
    // record itself.
    QCOMPARE(verificar_edicao({ r, v, pontos, false }), esperado);
}

// Creates a type 4 instrument with two points and two links, then reads back the three tables that
// received rows.
void TestDetalhesLogica::incluir_grava_tudo()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    RegistroInstrumento r = valido(4);
    r.id_faixa = 201;
    r.parametro1 = QStringLiteral("junta fria interna");
    r.data_cadastro = QStringLiteral("14/03/2025");
    r.proxima_calibracao = QStringLiteral("01/01/2030"); // never stored at creation
    // The second point has a text where a tolerance is expected. It must be stored as it stands,
    // not turned into a number or left empty.
    const QList<PontoRegistro> pontos { { "100.0", "1.0", "0.1", "" },
        { "50.0", "não definida", "0.1", "" } };
    const qlonglong id = incluir_instrumento(b, r, pontos, { qlonglong(5), qlonglong(6), std::nullopt });
    QVERIFY(id > 0);
    const Linhas l
        = b.select(QStringLiteral("SELECT identificacao, proxima_calibracao, id_status, id_situacao, "
                                  "tipo_data_periodicidade, tipo_data_notificar, id_cliente IS NULL, "
                                  "id_faixa, parametro1 FROM instrumento WHERE id = ?"),
            { id });
    // A new record gets status 3 and situation 1, and no client. The units are stored as codes, 4
    // for "ano(s)" and 3 for "mês(es)", and the next calibration set above comes back empty.
    QCOMPARE(l.first(), (QVariantList { "TT-01", "", 3, 1, 4, 3, 1, 201, "junta fria interna" }));
    const Linhas p
        = b.select(QStringLiteral("SELECT valor, tolerancia, id_faixa FROM ponto WHERE id_instrumento = ? "
                                  "ORDER BY id"),
            { id });
    // The points carry the range of the instrument, 201, and their ids follow the order of the
    // list.
    QCOMPARE(p, (Linhas { { "100.0", "1.0", 201 }, { "50.0", "não definida", 201 } }));
    const Linhas v = b.select(QStringLiteral("SELECT id_padrao, \"desc\" FROM padrao_x_instrumento "
                                             "WHERE id_instrumento = ? ORDER BY id_padrao"),
        { id });
    // Both kinds of link share one table, and the desc text tells the calibrator from the furnace.
    QCOMPARE(v, (Linhas { { 5, "CALIBRADOR" }, { 6, "FORNO" } }));
}

// An edit replaces the points and links instead of adding to them, and it clears the notifications
// that the old dates had caused.
void TestDetalhesLogica::alterar_reescreve_e_apaga_notificacoes()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    RegistroInstrumento r = valido(2);
    r.id_faixa = 1;
    // The instrument starts out linked to multicalibration 3 alone, so the edit has a membership
    // row to remove when it switches to a calibrator.
    const qlonglong id
        = incluir_instrumento(b, r, { { "10", "", "1", "" } }, { std::nullopt, std::nullopt, qlonglong(3) });
    QVERIFY(id > 0);
    b.insert(QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, 1)"), { id });
    // A calibrator link is put in by hand next to the multicalibration. If the edit kept old
    // links, 8 would show up beside 9 at the end.
    b.insert(QStringLiteral("INSERT INTO padrao_x_instrumento (id_padrao, id_instrumento, \"desc\") "
                            "VALUES (8, ?, 'CALIBRADOR')"),
        { id });

    // The save finds its row by this id, which the record used for creation doesn't have yet.
    r.id = id;
    r.id_status = 1; // kept as loaded
    r.id_situacao = 2;
    r.ultima_calibracao = QStringLiteral("10/01/2024");
    r.proxima_calibracao = QStringLiteral("08/07/2024");
    r.proxima_notificacao = QStringLiteral("24/06/2024");
    QVERIFY(alterar_instrumento(b, r, { { "20", "", "1", "" }, { "30", "", "1", "" } },
        { qlonglong(9), std::nullopt, std::nullopt }));
    QCOMPARE(
        contar(b, QStringLiteral("SELECT COUNT(*) FROM notificacoes WHERE id_instrumento = ?"), { id }), 0);
    QCOMPARE(contar(b, QStringLiteral("SELECT COUNT(*) FROM multicalibracao_x_sensor WHERE id_sensor = ?"),
                 { id }),
        0);
    QCOMPARE(b.select(QStringLiteral("SELECT valor FROM ponto WHERE id_instrumento = ? ORDER BY id"), { id }),
        (Linhas { { "20" }, { "30" } }));
    QCOMPARE(b.select(QStringLiteral("SELECT id_padrao FROM padrao_x_instrumento WHERE id_instrumento = ?"),
                 { id }),
        (Linhas { { 9 } }));
    // Status and situation keep the values in the record and don't return to the 3 and 1 of a new
    // instrument. The computed dates are stored now, which creation doesn't do.
    QCOMPARE(b.select(QStringLiteral("SELECT id_status, id_situacao, proxima_calibracao, proxima_notificacao "
                                     "FROM instrumento WHERE id = ?"),
                  { id })
                 .first(),
        (QVariantList { 1, 2, "08/07/2024", "24/06/2024" }));
}

// Makes a save fail late and checks that the earlier steps of the same transaction are undone,
// first for an edit and then for a new record.
void TestDetalhesLogica::falha_nao_deixa_meio_gravado()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    RegistroInstrumento r = valido(3);
    const qlonglong id = incluir_instrumento(b, r, { { "10", "", "1", "" } }, com_calibrador());
    b.insert(QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, 1)"), { id });
    // The membership statement fails after the notifications, points and links were rewritten.
    b.update(QStringLiteral("DROP TABLE multicalibracao_x_sensor"));
    QString erro;
    // The failing save has a connector of its own on the same database, so its message is caught
    // in erro while b goes on reading what was really stored.
    Connector falha(t.ambiente().instalacao.nome_banco(), [&erro](const QString& m) { erro = m; });
    r.id = id;
    r.identificacao = QStringLiteral("novo");
    // The edit has no points and no links, so if its early steps had been kept, the counts below
    // would be 0 instead of 1.
    QVERIFY(!alterar_instrumento(falha, r, {}, {}));
    QVERIFY(!erro.isEmpty());
    QCOMPARE(
        contar(b, QStringLiteral("SELECT COUNT(*) FROM notificacoes WHERE id_instrumento = ?"), { id }), 1);
    QCOMPARE(contar(b, QStringLiteral("SELECT COUNT(*) FROM ponto WHERE id_instrumento = ?"), { id }), 1);
    QCOMPARE(contar(b, QStringLiteral("SELECT COUNT(*) FROM padrao_x_instrumento WHERE id_instrumento = ?"),
                 { id }),
        1);
    // The new identification must be undone along with the rest, so the stored tag is still TT-01
    // and not "novo".
    QCOMPARE(b.select(QStringLiteral("SELECT identificacao FROM instrumento WHERE id = ?"), { id })
                 .first()
                 .value(0),
        QVariant(QStringLiteral("TT-01")));

    // A new record that fails half-way leaves no instrument behind.
    const int antes = contar(b, QStringLiteral("SELECT COUNT(*) FROM instrumento"));
    // The multicalibration link makes the creation use the dropped table. The id 0 reports the
    // failure, and the unchanged count shows that the instrument row was undone too.
    QCOMPARE(incluir_instrumento(
                 falha, valido(2), { { "1", "", "1", "" } }, { std::nullopt, std::nullopt, qlonglong(1) }),
        0);
    QCOMPARE(contar(b, QStringLiteral("SELECT COUNT(*) FROM instrumento")), antes);
}

// Another workstation deleted the instrument while this one had it open: its save
// writes no stray points or links and fails with a message the user can read.
void TestDetalhesLogica::alterar_instrumento_excluido_em_outra_estacao()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    RegistroInstrumento r = valido(3);
    const qlonglong id = incluir_instrumento(b, r, { { "10", "", "1", "" } }, com_calibrador());
    QVERIFY(id > 0);
    // The deletion goes through the function of the instrument list, while r still holds the
    // record as the open window would.
    QVERIFY(lista::excluir_instrumento(b, id));

    QStringList erros;
    Connector outra(t.ambiente().instalacao.nome_banco(), [&erros](const QString& m) { erros << m; });
    r.id = id;
    // A point and a calibrator are passed on purpose: if the save didn't notice that the
    // instrument is gone, they would be written for an id that no longer exists.
    QVERIFY(!alterar_instrumento(outra, r, { { "20", "", "1", "" } }, com_calibrador()));
    // Exactly one message must arrive, not one per statement, and the connector keeps the same
    // text as its last failure.
    QCOMPARE(erros, QStringList { instrumento_excluido });
    QCOMPARE(outra.falha(), instrumento_excluido);
    // Each entry joins a table to the column that names the instrument, since the membership table
    // uses id_sensor. The id itself is still bound as a parameter.
    for (const QString& tabela : { QStringLiteral("ponto WHERE id_instrumento"),
             QStringLiteral("padrao_x_instrumento WHERE id_instrumento"),
             QStringLiteral("multicalibracao_x_sensor WHERE id_sensor") })
        QCOMPARE(
            contar(b, QStringLiteral("SELECT COUNT(*) FROM ") + tabela + QStringLiteral(" = ?"), { id }), 0);
}

// Runs on a core application without a display, which is enough because the tests touch records
// and the database but no widgets.
QTEST_GUILESS_MAIN(TestDetalhesLogica)
#include "test_detalhes_logica.moc"
