// The standards list: each standard by its earliest validity, its due state and
// colour, the search filters, and the delete with its null-outs in one transaction.
#include "ambiente_de_teste.h"
#include "apoio_padroes.h"
#include "kit/estilo.h"
#include "standards/gravacao_padrao.h"
#include "standards/lista_padroes.h"
#include "standards/modelo_lista_padroes.h"
#include "standards/verificacao_padrao.h"

#include <QColor>
#include <QTest>

using namespace termovix;
using namespace termovix::padroes;
using namespace termovix::teste;

// QTest moves the enum through QVariant in addColumn and QFETCH, so it has to be known to
// QMetaType before the first use. The macro must stand at global scope, hence the full name and
// the place ahead of the anonymous namespace.
Q_DECLARE_METATYPE(termovix::padroes::EstadoPrazo)

namespace {

// The tests pass this fixed day in place of the system date, so the due states stay the same
// whenever the tests run. The dates below are chosen around it: 14/03/2025 is today, 15/03/2025 is
// tomorrow.
const QDate hoje(2025, 3, 14);

// Follows the save path, preparar_gravacao and then incluir_padrao, and unwraps the new id at
// once. It is meant for set-up data whose insert is expected to succeed.
qlonglong gravar(Connector& banco, const Padrao& p)
{
    return *incluir_padrao(banco, preparar_gravacao(p));
}

// Keeps the order of the rows, so a comparison with the result checks the sort order as well as
// the content.
QStringList identificacoes(const QList<LinhaPadrao>& linhas)
{
    QStringList r;
    for (const LinhaPadrao& l : linhas)
        r << l.identificacao;
    return r;
}

// A small register: every kind of standard, with validities that only order
// correctly when read as dates.
struct Registro {
    // Ids of the saved standards. They follow the order of the inserts in povoar, which the code
    // filter relies on: KES-DOIS is saved second and is looked up as "2". A standard inserted
    // ahead of it would shift that number.
    qlonglong sem_modulo, dois_modulos, mat, bat, tp, tr, vazio;
};

// Fills an empty test database. Each standard differs in the one respect some test needs:
// validity, notification date, serial number, special characters in the name, or status. Changing
// a value here can move a standard into or out of several filter results.
Registro povoar(Connector& banco)
{
    Registro r {};
    r.sem_modulo = gravar(banco, calibrador(false, false, "KES-SEM"));
    // Three validities in one standard. As text "05/01/2026" sorts before "20/12/2025", so only a
    // comparison by date picks CP2 as the earliest.
    Padrao dois = calibrador(true, true, "KES-DOIS");
    dois.rastreio_editavel("KESTRO").validade = "05/01/2026";
    dois.rastreio_editavel("CP1").validade = "05/01/2026";
    dois.rastreio_editavel("CP2").validade = "20/12/2025";
    r.dois_modulos = gravar(banco, dois);
    Padrao mat = forno("MAT", "Nimbel", "FOR_MAT");
    mat.n_serie = "2024/0001";
    r.mat = gravar(banco, mat);
    // The % in the name is deliberate: the search for a typed % must find this standard and no
    // other.
    Padrao bat = forno("BAT", "Plurex", "FOR%BAT");
    bat.n_serie = "2023/0099";
    bat.rastreio_editavel("AT").validade = "14/03/2025"; // due today
    r.bat = gravar(banco, bat);
    Padrao tp = termopar("TP-01");
    // The notification date is 13 days before the fixed today while the validity is left as the
    // helper sets it, which makes this the one standard that is about to expire.
    tp.proxima_notificacao = "01/03/2025";
    tp.rastreio_editavel("TP").ultima_calibracao = "01/02/2025";
    r.tp = gravar(banco, tp);
    Padrao tr = termorresistencia("TR-01");
    tr.id_situacao = 2;
    r.tr = gravar(banco, tr);
    // Writes the status directly, so the row is inactive regardless of what the insert stored for
    // it. Status 2 is shown as "Inativo".
    banco.update("UPDATE padrao_instrumentos SET id_situacao = 2 WHERE id = ?", { r.tr });
    // Registered without any validity: never listed.
    r.vazio = gravar(banco, calibrador(false, false, "KES-VAZIO"));
    // Blanks the validity in every traceability row of the standard but keeps the rows, so they
    // still count in the total checked after the deletes.
    banco.update("UPDATE rastreabilidade SET validade = '' WHERE id_pad = ?", { r.vazio });
    return r;
}

} // namespace

// The tests that need data build their own environment and call povoar again, so a delete in one
// cannot affect another. The state rule, the row colours and the LIKE escaping are tested without
// a database. Slots ending in _data supply the rows for the slot of the same name.
class TestePadroesLista : public QObject {
    Q_OBJECT

private slots:
    // Pins the order of the rules. A validity on or before today means expired, whatever the
    // notification says. Otherwise a notification on or before today means about to expire. A date
    // that is empty or impossible counts as no date, which leaves the standard within its term.
    void estado_prazo_data()
    {
        QTest::addColumn<QString>("validade");
        QTest::addColumn<QString>("notificacao");
        QTest::addColumn<EstadoPrazo>("estado");
        QTest::newRow("validade hoje") << "14/03/2025"
                                       << "01/12/2026" << EstadoPrazo::vencido;
        // Both dates are past, so this row fails if the notification is tested before the
        // validity.
        QTest::newRow("validade ontem e notificação passada") << "13/03/2025"
                                                              << "01/01/2025" << EstadoPrazo::vencido;
        QTest::newRow("notificação hoje") << "10/01/2026"
                                          << "14/03/2025" << EstadoPrazo::avencer;
        // One day after today: together with the row above it fixes the limit, which includes
        // today itself.
        QTest::newRow("notificação amanhã") << "10/01/2026"
                                            << "15/03/2025" << EstadoPrazo::dentro;
        QTest::newRow("datas impossíveis") << "99/99/9999"
                                           << "31/02/2025" << EstadoPrazo::dentro;
        QTest::newRow("sem datas") << ""
                                   << "" << EstadoPrazo::dentro;
    }

    void estado_prazo()
    {
        QFETCH(QString, validade);
        QFETCH(QString, notificacao);
        QFETCH(EstadoPrazo, estado);
        // The namespace must be spelled out, because inside the class the plain name finds the
        // test slot and hides the function under test.
        QCOMPARE(padroes::estado_prazo(validade, notificacao, hoje), estado);
    }

    void validade_mais_proxima_representa_o_padrao()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        const Registro r = povoar(banco);
        FiltroLista todos;
        // Asks for both statuses, so that the inactive TR-01 is part of the result.
        todos.situacao = Situacao::todos;
        const QList<LinhaPadrao> linhas = pesquisar_padroes(banco, todos, hoje);
        // One row per standard, although KES-DOIS has three traceability rows, and in the order of
        // insertion rather than of validity. KES-VAZIO is missing because it has no validity to
        // represent it. The indexes used below are positions in this list.
        QCOMPARE(identificacoes(linhas),
            (QStringList { "KES-SEM", "KES-DOIS", "FOR_MAT", "FOR%BAT", "TP-01", "TR-01" }));

        QCOMPARE(linhas[0].nome_esp, QStringLiteral("KESTRO"));
        QCOMPARE(linhas[0].validade, validade_ok);
        // 20/12/2025 comes before 05/01/2026 although it sorts after it as text.
        QCOMPARE(linhas[1].nome_esp, QStringLiteral("CP2"));
        QCOMPARE(linhas[1].validade, QStringLiteral("20/12/2025"));
        QCOMPARE(linhas[2].nome_esp, QStringLiteral("MT")); // BT and VX are empty; MT and AT tie
        QCOMPARE(linhas[3].nome_esp, QStringLiteral("AT"));
        // The AT validity is today, 14/03/2025, and that already counts as expired.
        QCOMPARE(linhas[3].estado, EstadoPrazo::vencido);
        QCOMPARE(linhas[4].ultima_calibracao, QStringLiteral("01/02/2025"));
        // Notified since 01/03/2025 but with the validity still ahead, so it is about to expire
        // and not yet expired.
        QCOMPARE(linhas[4].estado, EstadoPrazo::avencer);
        QCOMPARE(linhas[5].situacao, QStringLiteral("Inativo"));
        QCOMPARE(linhas[0].modelo, QStringLiteral("Kestro 200"));
        QCOMPARE(linhas[0].status, QStringLiteral("Cadastrado"));
        QCOMPARE(linhas[0].fabricante, QStringLiteral("Quelmar"));
        QCOMPARE(linhas[2].id_modelo, 4);
        Q_UNUSED(r);
    }

    // An empty text means no filter on that field, and the filters are combined so that a standard
    // must pass each one given.
    void filtros_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("n_serie");
        QTest::addColumn<QString>("identificacao");
        QTest::addColumn<int>("situacao");
        QTest::addColumn<int>("calibracao");
        QTest::addColumn<QStringList>("esperado");
        // The enums travel as int, so their columns need no metatype declaration; filtros casts
        // them back.
        const int todos = int(Situacao::todos), ativo = int(Situacao::ativo),
                  inativo = int(Situacao::inativo);
        const int cal_todos = int(FiltroCalibracao::todos);
        QTest::newRow("padrão: ativos")
            << ""
            << ""
            << "" << ativo << cal_todos
            << QStringList { "KES-SEM", "KES-DOIS", "FOR_MAT", "FOR%BAT", "TP-01" };
        QTest::newRow("inativos") << ""
                                  << ""
                                  << "" << inativo << cal_todos << QStringList { "TR-01" };
        // The code is the id of the standard, and 2 belongs to the second one saved.
        QTest::newRow("código exato") << "2"
                                      << ""
                                      << "" << todos << cal_todos << QStringList { "KES-DOIS" };
        QTest::newRow("código que não existe") << "99"
                                               << ""
                                               << "" << todos << cal_todos << QStringList {};
        // Text that is no number gives an empty list. It is not dropped as if the field had been
        // left blank, which would list everything.
        QTest::newRow("código não numérico") << "abc"
                                             << ""
                                             << "" << todos << cal_todos << QStringList {};
        // Matches inside the text, not just at its start: "/00" occurs in both "2024/0001" and
        // "2023/0099".
        QTest::newRow("série contém") << ""
                                      << "/00"
                                      << "" << todos << cal_todos << QStringList { "FOR_MAT", "FOR%BAT" };
        // KES-VAZIO has the same prefix but stays out, since a standard without validity is not
        // listed under any filter.
        QTest::newRow("identificação contém, sem caixa")
            << ""
            << ""
            << "kes-" << todos << cal_todos << QStringList { "KES-SEM", "KES-DOIS" };
        // As a wildcard, % would match all six listed standards instead of the one that contains
        // the character.
        QTest::newRow("% digitado é literal") << ""
                                              << ""
                                              << "%" << todos << cal_todos << QStringList { "FOR%BAT" };
        // Escaping must not stop the underscore from matching itself: "R_M" is found inside
        // "FOR_MAT".
        QTest::newRow("_ digitado é literal") << ""
                                              << ""
                                              << "R_M" << todos << cal_todos << QStringList { "FOR_MAT" };
        QTest::newRow("vencidas") << ""
                                  << ""
                                  << "" << todos << int(FiltroCalibracao::vencida)
                                  << QStringList { "FOR%BAT" };
        QTest::newRow("prestes à vencer")
            << ""
            << ""
            << "" << todos << int(FiltroCalibracao::prestes) << QStringList { "TP-01" };
        // The serial and the name both fit the two furnaces, and both are active. The expired
        // filter then removes FOR_MAT and leaves FOR%BAT.
        QTest::newRow("filtros somados")
            << ""
            << "20"
            << "FOR" << ativo << int(FiltroCalibracao::vencida) << QStringList { "FOR%BAT" };
    }

    void filtros()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, n_serie);
        QFETCH(QString, identificacao);
        QFETCH(int, situacao);
        QFETCH(int, calibracao);
        QFETCH(QStringList, esperado);
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        povoar(banco);
        FiltroLista f;
        f.codigo = codigo;
        f.n_serie = n_serie;
        f.identificacao = identificacao;
        f.situacao = Situacao(situacao);
        f.calibracao = FiltroCalibracao(calibracao);
        // The fixed day is passed here too, as the expired and about-to-expire filters depend on
        // it.
        QCOMPARE(identificacoes(pesquisar_padroes(banco, f, hoje)), esperado);
    }

    // The colour belongs to the whole row, so the checks read it from different columns: 1, 9 and
    // 0.
    void cores_por_estado()
    {
        ModeloListaPadroes modelo;
        // The third row keeps its default state, which has to be the one without a colour of its
        // own.
        LinhaPadrao vencido, avencer, dentro;
        vencido.estado = EstadoPrazo::vencido;
        avencer.estado = EstadoPrazo::avencer;
        modelo.definir({ vencido, avencer, dentro });
        QCOMPARE(modelo.data(modelo.index(0, 1), Qt::ForegroundRole).value<QColor>(), estilo::perigo);
        QCOMPARE(modelo.data(modelo.index(1, 9), Qt::ForegroundRole).value<QColor>(), estilo::primario);
        // An invalid QVariant leaves the text colour to the view, so a standard within its term
        // looks like ordinary text.
        QVERIFY(!modelo.data(modelo.index(2, 0), Qt::ForegroundRole).isValid());
        QCOMPARE(
            modelo.headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Validade"));
        // Ten visible columns make index 9, "Validade", the last one shown. The cast gives
        // QCOMPARE two operands of the same type.
        QCOMPARE(int(ModeloListaPadroes::visiveis), 10);
    }

    // Deletes a furnace and then a sensor that multicalibrations refer to. The multicalibrations
    // themselves must survive, with just the fields that depended on the deleted standard set to
    // null.
    void exclusao_com_anulacoes()
    {
        AmbienteDeTeste amb;
        Connector banco = amb.banco();
        const Registro r = povoar(banco);
        // The column name is quoted because DESC is an SQL keyword.
        banco.insert(
            "INSERT INTO padrao_x_instrumento (id_padrao, id_instrumento, \"desc\") VALUES (?, 7, 'FORNO')",
            { r.mat });
        banco.insert("INSERT INTO padrao_x_instrumento (id_padrao, id_instrumento, \"desc\") VALUES (?, 7, "
                     "'CALIBRADOR')",
            { r.sem_modulo });
        // The placeholders take, in order, id, name, sensor, furnace and calibrator. The
        // stabilisation, the furnace side and the furnace model are fixed, so both rows start with
        // a value that a delete could clear.
        const QString multical
            = "INSERT INTO multicalibracoes (id, nome, estabilizacao, sensor_padrao, "
              "forno_padrao, lado_forno, modelo_forno, calibrador_padrao) VALUES (?, ?, 'Canal 0', "
              "?, ?, 'AT', 'MAT', ?)";
        banco.insert(multical, { 1, "usa o forno e o sensor", r.tp, r.mat, r.sem_modulo });
        // Shares the sensor and the calibrator with the first row but uses another furnace, so it
        // shows whether the delete touches rows it should leave alone.
        banco.insert(multical, { 2, "usa outro forno", r.tp, r.bat, r.sem_modulo });

        QVERIFY(excluir_padrao(banco, r.mat));
        QCOMPARE(contar(banco, "SELECT count(*) FROM padrao_instrumentos WHERE id = ?", { r.mat }), 0);
        QCOMPARE(contar(banco, "SELECT count(*) FROM rastreabilidade WHERE id_pad = ?", { r.mat }), 0);
        // Two links were inserted; the one that remains belongs to KES-SEM.
        QCOMPARE(contar(banco, "SELECT count(*) FROM padrao_x_instrumento"), 1);
        Linhas m = banco.select("SELECT forno_padrao, lado_forno, modelo_forno, sensor_padrao, estabilizacao "
                                "FROM multicalibracoes ORDER BY id");
        // The side and the model describe the furnace, so they are cleared together with its id.
        QVERIFY(m[0][0].isNull() && m[0][1].isNull() && m[0][2].isNull());
        QCOMPARE(m[0][3].toLongLong(), r.tp);
        QCOMPARE(m[1][0].toLongLong(), r.bat);
        QCOMPARE(m[1][1].toString(), QStringLiteral("AT"));

        QVERIFY(excluir_padrao(banco, r.tp));
        m = banco.select(
            "SELECT sensor_padrao, estabilizacao, forno_padrao, calibrador_padrao FROM multicalibracoes "
            "ORDER BY id");
        for (const Linha& l : m) {
            // Both multicalibrations used this sensor, so both lose it along with the
            // stabilisation, while the calibrator stays.
            QVERIFY(l[0].isNull() && l[1].isNull());
            QCOMPARE(l[3].toLongLong(), r.sem_modulo);
        }
        QCOMPARE(m[1][2].toLongLong(), r.bat);
        // The other standards keep all their rows.
        QCOMPARE(contar(banco, "SELECT count(*) FROM rastreabilidade"), 3 + 3 + 4 + 1 + 3);
    }

    void exclusao_e_uma_transacao()
    {
        AmbienteDeTeste amb;
        // This connection sets up the data and later reads the result. The delete runs on a second
        // one, so the checks see what is really in the database and not the state inside the
        // deleting connection.
        Connector preparo = amb.banco();
        const Registro r = povoar(preparo);
        preparo.insert(
            "INSERT INTO padrao_x_instrumento (id_padrao, id_instrumento, \"desc\") VALUES (?, 7, 'FORNO')",
            { r.bat });
        // The trigger fires per updated row, so there must be a multicalibration that uses this
        // furnace or the delete would meet no error.
        preparo.insert(
            "INSERT INTO multicalibracoes (id, nome, forno_padrao, lado_forno) VALUES (1, 'm', ?, 'BT')",
            { r.bat });
        // The last step fails: nothing of the earlier ones may remain.
        preparo.update("CREATE TRIGGER trava BEFORE UPDATE OF forno_padrao ON multicalibracoes "
                       "BEGIN SELECT RAISE(ABORT, 'multicalibração travada'); END");
        // Declared before the connection because the error handler holds a reference to it.
        QStringList erros;
        Connector banco(amb.ambiente().instalacao.nome_banco(), [&](const QString& m) { erros << m; });
        // RAISE(ABORT) undoes just the failing statement and leaves the transaction open. The rows
        // removed by the earlier steps come back only if excluir_padrao rolls back.
        QVERIFY(!excluir_padrao(banco, r.bat));
        QCOMPARE(erros, QStringList { "multicalibração travada" });
        QCOMPARE(contar(preparo, "SELECT count(*) FROM padrao_instrumentos WHERE id = ?", { r.bat }), 1);
        QCOMPARE(contar(preparo, "SELECT count(*) FROM rastreabilidade WHERE id_pad = ?", { r.bat }), 4);
        QCOMPARE(
            contar(preparo, "SELECT count(*) FROM padrao_x_instrumento WHERE id_padrao = ?", { r.bat }), 1);
        QCOMPARE(contar(preparo, "SELECT forno_padrao FROM multicalibracoes"), int(r.bat));
    }

    void escapar_like()
    {
        // The backslash is the escape character, so it has to be doubled as well: 50%_a\b becomes
        // 50\%\_a\\b.
        QCOMPARE(padroes::escapar_like(QStringLiteral("50%_a\\b")), QStringLiteral("50\\%\\_a\\\\b"));
    }
};

// No test here opens a window, so an application object without a GUI is enough. The moc output is
// included afterwards because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestePadroesLista)
#include "test_padroes_lista.moc"
