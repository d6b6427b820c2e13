// The main window: the notification list and its rules, the counter, the exit, the
// folders, the entries of the side panel and menu bar, and the About window.
#include "ambiente_de_teste.h"
#include "kit/toggled_frame.h"
#include "registros_de_teste.h"
#include "shell/inicializacao_encerrar.h"
#include "shell/principal.h"
#include "shell/principal_entradas.h"
#include "shell/principal_notificacoes.h"
#include "shell/principal_ux.h"
#include "shell/sobre.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace termovix;
using namespace termovix::teste;

namespace {

// The fixed date of the test Ambiente is 14/03/2025.
const QString hoje = QStringLiteral("14/03/2025");
// The days on either side of that fixed date: a date set to ontem or hoje has been reached, and
// one set to amanha has not.
const QString ontem = QStringLiteral("13/03/2025");
const QString amanha = QStringLiteral("15/03/2025");
const QString vencida = texto_vencida;
const QString prestes = texto_prestes;

// Reduces a list to its messages without sorting, so comparing the result with a QStringList
// checks the order of the items as well as their text.
QStringList mensagens(const QList<ItemNotificacao>& itens)
{
    QStringList m;
    for (const ItemNotificacao& i : itens)
        m << i.msg;
    return m;
}

// Builds the window under test around a given user and catalogue. The exit callback captures this,
// so a Tela has to stay where it was built and must not be moved. Since catalogo_ is declared
// before janela, it is ready before the window and destroyed after it.
struct Tela {
    explicit Tela(AmbienteDeTeste& t, const QString& usuario, qlonglong id,
        const CatalogoJanelas& catalogo = CatalogoJanelas())
        : catalogo_(catalogo)
        , janela(std::make_unique<QMainWindow>())
    {
        // The callback stores the exit status instead of ending the process, so a test can go on
        // after "Sair" and check which statuses arrived and how many. Tela itself does not delete
        // ux.
        ux = new Principal_ux(
            janela.get(), t, catalogo_, Sessao { usuario, id }, [this](int s) { status.append(s); });
    }
    Principal& p() { return ux->controlador(); }
    // The group is found by its object name and the button by its exact text. The group is needed
    // because texts repeat: "Abrir pasta" exists under both "Back-up" and "Certificado". Returns
    // null when either is missing, so callers that click must be sure of the pair.
    QPushButton* botao(const QString& grupo, const QString& texto) const
    {
        auto* quadro = ux->findChild<ToggledFrame*>(grupo);
        if (!quadro)
            return nullptr;
        for (QPushButton* b : quadro->findChildren<QPushButton*>())
            if (b->text() == texto)
                return b;
        return nullptr;
    }
    // Follows a path of menu texts from the menu bar down, one level for each part. It returns
    // null when a part is missing, and also for an empty path. A disabled entry is still found, so
    // a result that is not null proves presence only.
    QAction* acao(const QStringList& caminho) const
    {
        QList<QAction*> nivel = janela->menuBar()->actions();
        QAction* achada = nullptr;
        for (const QString& parte : caminho) {
            // Cleared at each level, otherwise a missing part would leave the action of the level
            // above in place and the path would seem to exist.
            achada = nullptr;
            for (QAction* a : nivel)
                if (a->text() == parte)
                    achada = a;
            if (!achada)
                return nullptr;
            // An action without a submenu gives an empty level, so a path that goes on past a leaf
            // ends in null instead of dereferencing a null menu.
            nivel = achada->menu() ? achada->menu()->actions() : QList<QAction*>();
        }
        return achada;
    }

    CatalogoJanelas catalogo_;
    std::unique_ptr<QMainWindow> janela;
    Principal_ux* ux = nullptr;
    QList<int> status;
};

} // namespace

// Qt Test runs the private slots one by one and feeds a slot from the one with the same name plus
// _data, once for each row. The class has no fields: what a test needs is built inside it, so the
// tests do not depend on each other's data or order.
class TestPrincipal : public QObject {
    Q_OBJECT
private slots:
    void instrumentos_data();
    void instrumentos();
    void padroes_data();
    void padroes();
    void dispensa_e_por_usuario();
    void dispensa_de_padrao_e_por_parte();
    void ordem_dos_itens();
    void texto_do_botao_data();
    void texto_do_botao();
    void contador_9999();
    void carregar_com_saudacao();
    void ativacoes_pendentes_data();
    void ativacoes_pendentes();
    void oferta_das_calibracoes_interrompidas();
    void sem_notificacoes_saudacao_vazia();
    void notificar_zero();
    void atualizar_recarrega_sem_saudacao();
    void abre_notificacoes();
    void command_sair_data();
    void command_sair();
    void encerrar_processo_nao_espera_a_desmontagem();
    void fechar_a_janela_pergunta();
    void abrir_pasta_data();
    void abrir_pasta();
    void janela();
    void entradas_seguem_o_catalogo();
    void unidades_e_faixas_abrem_pelo_grupo();
    void sair_a_vista_com_os_grupos_abertos();
    void links();
    void sobre();
};

// The rows fix the rule for instruments. A due date that is today or earlier gives vencida,
// whatever the notice date says. Otherwise a notice date that is today or earlier gives prestes.
// With neither reached there is no item.
void TestPrincipal::instrumentos_data()
{
    QTest::addColumn<QString>("vencimento");
    QTest::addColumn<QString>("notificacao");
    QTest::addColumn<QString>("estado"); // empty: no item

    QTest::newRow("vence hoje") << hoje << ontem << vencida;
    QTest::newRow("venceu ontem, aviso vazio") << ontem << "" << vencida;
    // Day and month (20/12) are both later than those of 14/03, so the comparison has to begin
    // with the year. Comparing the texts from the left would take this date as still to come.
    QTest::newRow("vence no ano passado") << "20/12/2024"
                                          << "20/11/2024" << vencida;
    QTest::newRow("aviso hoje") << amanha << hoje << prestes;
    // The opposite trap: as text, "01/04/2025" sorts before "14/03/2025" although it is later, and
    // "28/02/2025" sorts after it although it is past. Compared as dates, only the notice has been
    // reached.
    QTest::newRow("aviso no mês passado") << "01/04/2025"
                                          << "28/02/2025" << prestes;
    // An empty due date does not hold back the notice of an instrument. The parts of a standard
    // behave differently: there an empty validity gives no item even when the notice has been
    // reached.
    QTest::newRow("vencimento vazio, aviso passado") << "" << ontem << prestes;
    QTest::newRow("datas vazias") << ""
                                  << ""
                                  << "";
    // "<null>" is only a marker in this table; the test replaces it with a real SQL NULL, so that
    // NULL and empty text are both covered.
    QTest::newRow("datas nulas") << "<null>"
                                 << "<null>"
                                 << "";
    QTest::newRow("ambas amanhã") << amanha << amanha << "";
    // Day and month are earlier than today's, but the year is later, so the date has not been
    // reached.
    QTest::newRow("ano seguinte, mês anterior") << "01/01/2026"
                                                << "10/02/2026"
                                                << "";
    // Read loosely, both values would mean 1 March 2025 and would be past. They give no item
    // because a date counts only as two digits, two digits and four digits separated by slashes.
    QTest::newRow("formato errado") << "2025-03-01"
                                    << "1/3/2025"
                                    << "";
    QTest::newRow("ano de dois dígitos") << "01/03/25"
                                         << ""
                                         << "";
    // One leading space is enough for the date to be ignored: the value is not trimmed before it
    // is checked.
    QTest::newRow("com espaços") << " 01/03/2025"
                                 << ""
                                 << "";
    // Only the shape of the date is checked, not the calendar. 31/02/2025 has the right shape and,
    // taken part by part, month 02 comes before month 03, so it counts as expired.
    QTest::newRow("formato certo, dia impossível") << "31/02/2025"
                                                   << "" << vencida;
}

void TestPrincipal::instrumentos()
{
    QFETCH(QString, vencimento);
    QFETCH(QString, notificacao);
    QFETCH(QString, estado);

    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong usuario = criar_usuario(banco, QStringLiteral("ana"));
    const qlonglong id = criar_instrumento(banco, QStringLiteral("TI-01"), vencimento, notificacao);
    // The row was first stored with the marker as plain text. This update sets both columns to
    // NULL, and it needs no WHERE because the table holds a single instrument.
    if (vencimento == QLatin1String("<null>"))
        banco.update(
            QStringLiteral("UPDATE instrumento SET proxima_calibracao = NULL, proxima_notificacao = NULL"));

    const auto itens = lista_notificacoes(banco, Sessao { QStringLiteral("ana"), usuario }, t.relogio.hoje());
    // The result may hold no list at all, which is what a user with notifications turned off gets.
    // This check tells that case apart from a list that is present but empty, and it must come
    // before itens is dereferenced.
    QVERIFY(itens);
    if (estado.isEmpty()) {
        QVERIFY(itens->isEmpty());
        return;
    }
    QCOMPARE(itens->size(), 1);
    QCOMPARE(itens->first().id_instrumento, QString::number(id));
    QCOMPARE(itens->first().msg, item_notificacao(QStringLiteral("TI-01"), estado));
    // An empty nome_esp is what sets an instrument's item apart; an item of a standard carries the
    // code of the part there.
    QVERIFY(itens->first().nome_esp.isEmpty());
}

// Covers the label shown for each code and the dates of a part. TP, TR and VX are replaced by a
// readable name; other codes appear as they are. The validity belongs to the part, while the
// notice date belongs to the standard and serves all its parts.
void TestPrincipal::padroes_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("validade");
    QTest::addColumn<QString>("aviso_do_padrao");
    QTest::addColumn<QString>("esperado"); // empty: no item

    QTest::newRow("KESTRO vence hoje")
        << "KESTRO" << hoje << "" << item_notificacao("PD-7 (KESTRO)", vencida);
    QTest::newRow("termopar") << "TP" << ontem << "" << item_notificacao("PD-7 (Termopar)", vencida);
    QTest::newRow("termorresistência")
        << "TR" << ontem << "" << item_notificacao("PD-7 (Termorresistência)", vencida);
    QTest::newRow("canal de leitura")
        << "VX" << ontem << "" << item_notificacao("PD-7 (Canal de Leitura)", vencida);
    QTest::newRow("módulo de pressão") << "CP1" << ontem << "" << item_notificacao("PD-7 (CP1)", vencida);
    QTest::newRow("bloco") << "BT" << ontem << "" << item_notificacao("PD-7 (BT)", vencida);
    // The code must match as a whole and in the same case: TPX, VXA and tp contain or resemble a
    // known code, yet they keep their own text.
    QTest::newRow("código que contém TP") << "TPX" << ontem << "" << item_notificacao("PD-7 (TPX)", vencida);
    QTest::newRow("código que contém VX") << "VXA" << ontem << "" << item_notificacao("PD-7 (VXA)", vencida);
    QTest::newRow("tp minúsculo") << "tp" << ontem << "" << item_notificacao("PD-7 (tp)", vencida);
    QTest::newRow("aviso do padrão alcançado")
        << "TP" << amanha << hoje << item_notificacao("PD-7 (Termopar)", prestes);
    QTest::newRow("nada alcançado") << "TP" << amanha << amanha << "";
    // An empty validity leaves the part out altogether, so the notice of the standard, though
    // reached yesterday, has nothing to announce.
    QTest::newRow("validade vazia, aviso alcançado") << "TP"
                                                     << "" << ontem << "";
    // A validity that is filled in but unreadable cannot count as expired, yet it does not silence
    // the part as an empty one does: the notice that was reached still gives prestes.
    QTest::newRow("validade malformada, aviso alcançado")
        << "TP"
        << "sem data" << ontem << item_notificacao("PD-7 (Termopar)", prestes);
}

void TestPrincipal::padroes()
{
    QFETCH(QString, codigo);
    QFETCH(QString, validade);
    QFETCH(QString, aviso_do_padrao);
    QFETCH(QString, esperado);

    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong usuario = criar_usuario(banco, QStringLiteral("ana"));
    const qlonglong padrao = criar_padrao(banco, QStringLiteral("PD-7"), aviso_do_padrao);
    criar_parte(banco, padrao, codigo, validade);

    const auto itens = lista_notificacoes(banco, Sessao { QStringLiteral("ana"), usuario }, t.relogio.hoje());
    QVERIFY(itens);
    if (esperado.isEmpty()) {
        QVERIFY(itens->isEmpty());
        return;
    }
    QCOMPARE(itens->size(), 1);
    QCOMPARE(itens->first().msg, esperado);
    // For a standard, id_instrumento holds the id of the standard and nome_esp the raw code, such
    // as TP and not "Termopar". These are the values that a dismissal in notificacoes_padroes is
    // stored with, so the label must not leak into them.
    QCOMPARE(itens->first().id_instrumento, QString::number(padrao));
    QCOMPARE(itens->first().nome_esp, codigo);
}

// A row in notificacoes pairs one instrument with one user. Ana's row for TI-1 hides that item
// from her and leaves TI-2; Beto, who has no row, still gets both.
void TestPrincipal::dispensa_e_por_usuario()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    const qlonglong beto = criar_usuario(banco, QStringLiteral("beto"));
    const qlonglong i1 = criar_instrumento(banco, QStringLiteral("TI-1"), ontem, QString());
    criar_instrumento(banco, QStringLiteral("TI-2"), amanha, hoje);
    banco.insert(
        QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, ?)"), { i1, ana });

    const auto para_ana = lista_notificacoes(banco, Sessao { QStringLiteral("ana"), ana }, t.relogio.hoje());
    QCOMPARE(mensagens(*para_ana), QStringList { item_notificacao(QStringLiteral("TI-2"), prestes) });
    const auto para_beto
        = lista_notificacoes(banco, Sessao { QStringLiteral("beto"), beto }, t.relogio.hoje());
    QCOMPARE(mensagens(*para_beto),
        (QStringList { item_notificacao(QStringLiteral("TI-1"), vencida),
            item_notificacao(QStringLiteral("TI-2"), prestes) }));
}

// The dismissal of a standard's item is matched on three values together: standard, user and code.
// The data holds a near miss for each of them, so leaving one out of the match would hide an item
// that has to stay.
void TestPrincipal::dispensa_de_padrao_e_por_parte()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    const qlonglong beto = criar_usuario(banco, QStringLiteral("beto"));
    // The notice of FORNO is today's date, so its KESTRO part, valid until tomorrow, is reported
    // as prestes, while its TP part, which ended yesterday, is vencida. OUTRO has no notice date
    // and is reported only through its expired part.
    const qlonglong p1 = criar_padrao(banco, QStringLiteral("FORNO"), hoje);
    const qlonglong p2 = criar_padrao(banco, QStringLiteral("OUTRO"), QString());
    criar_parte(banco, p1, QStringLiteral("TP"), ontem);
    criar_parte(banco, p1, QStringLiteral("KESTRO"), amanha);
    criar_parte(banco, p2, QStringLiteral("TP"), ontem);
    // Ana dismissed the thermocouple of the first standard only.
    banco.insert(
        QStringLiteral(
            "INSERT INTO notificacoes_padroes (id_instrumento, id_usuario, nome_esp) VALUES (?, ?, 'TP')"),
        { p1, ana });

    const auto para_ana = lista_notificacoes(banco, Sessao { QStringLiteral("ana"), ana }, t.relogio.hoje());
    // Ana still sees KESTRO of the same standard and TP of the other one.
    QCOMPARE(mensagens(*para_ana),
        (QStringList { item_notificacao(QStringLiteral("FORNO (KESTRO)"), prestes),
            item_notificacao(QStringLiteral("OUTRO (Termopar)"), vencida) }));
    const auto para_beto
        = lista_notificacoes(banco, Sessao { QStringLiteral("beto"), beto }, t.relogio.hoje());
    QCOMPARE(mensagens(*para_beto),
        (QStringList { item_notificacao(QStringLiteral("FORNO (Termopar)"), vencida),
            item_notificacao(QStringLiteral("FORNO (KESTRO)"), prestes),
            item_notificacao(QStringLiteral("OUTRO (Termopar)"), vencida) }));
}

// The data is entered against the expected order: the part before the instruments, and B before A.
// A list sorted by name, or one that puts standards first, would therefore fail.
void TestPrincipal::ordem_dos_itens()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    const qlonglong padrao = criar_padrao(banco, QStringLiteral("PD"), QString());
    criar_parte(banco, padrao, QStringLiteral("VX"), ontem);
    criar_instrumento(banco, QStringLiteral("B"), ontem, QString());
    criar_instrumento(banco, QStringLiteral("A"), ontem, QString());
    // Instruments first, by id; then the standards' records.
    const auto itens = lista_notificacoes(banco, Sessao { QStringLiteral("ana"), ana }, t.relogio.hoje());
    QCOMPARE(mensagens(*itens),
        (QStringList { item_notificacao(QStringLiteral("B"), vencida),
            item_notificacao(QStringLiteral("A"), vencida),
            item_notificacao(QStringLiteral("PD (Canal de Leitura)"), vencida) }));
}

// The cap starts at 9999 itself, not above it: 9998 is the last quantity shown as a plain number,
// and from 9999 on the text stays at "9999+".
void TestPrincipal::texto_do_botao_data()
{
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<QString>("texto");
    QTest::newRow("0") << 0 << "Ver notificações (0)";
    QTest::newRow("1") << 1 << "Ver notificações (1)";
    QTest::newRow("9998") << 9998 << "Ver notificações (9998)";
    QTest::newRow("9999") << 9999 << "Ver notificações (9999+)";
    QTest::newRow("12000") << 12000 << "Ver notificações (9999+)";
}

void TestPrincipal::texto_do_botao()
{
    QFETCH(int, quantidade);
    QFETCH(QString, texto);
    QCOMPARE(texto_botao_notificacoes(quantidade), texto);
}

// Takes the cap through the whole window with real rows on both sides of the limit, where
// texto_do_botao checks the text function alone.
void TestPrincipal::contador_9999()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    banco.transacao([](Transacao& tr) {
        // The due date 01/01/2025 is before 14/03/2025, so all 9999 instruments are expired and
        // get an item; the empty notice date plays no part.
        for (int i = 0; i < 9999; ++i)
            tr.executar(QStringLiteral("INSERT INTO instrumento (identificacao, proxima_calibracao, "
                                       "proxima_notificacao) VALUES (?, '01/01/2025', '')"),
                { QStringLiteral("TI-%1").arg(i) });
        return true;
    });
    Tela tela(t, QStringLiteral("ana"), ana);
    // The first load is due 1000 ms after the window is built. Moving the test clock triggers it
    // without a real wait; the text is then polled, because the result arrives later through the
    // event loop.
    t.tempo.avancar(1000);
    QTRY_COMPARE(tela.ux->btn_notificacoes->text(), QStringLiteral("Ver notificações (9999+)"));
    // Only the text of the button is capped. The list behind it keeps its full length.
    QCOMPARE(tela.p().lista().size(), 9999);

    // One dismissed: 9998 is still shown as a number.
    banco.insert(QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) "
                                "SELECT MIN(id), ? FROM instrumento"),
        { ana });
    // The argument says whether to greet the user; false reloads the list in silence.
    tela.p().carregar_mensagem(false);
    QTRY_COMPARE(tela.ux->btn_notificacoes->text(), QStringLiteral("Ver notificações (9998)"));
}

// Follows the first load from start to end: before it the button shows no number and the reload
// link is disabled; after it both are active and one toast greets the user with the total.
void TestPrincipal::carregar_com_saudacao()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    criar_instrumento(banco, QStringLiteral("TI-1"), ontem, QString());
    criar_instrumento(banco, QStringLiteral("TI-2"), amanha, hoje);

    Tela tela(t, QStringLiteral("ana"), ana);
    QCOMPARE(tela.ux->btn_notificacoes->text(), QStringLiteral("Ver notificações"));
    QVERIFY(!tela.p().carregado());
    QVERIFY(!tela.ux->lnk_atualizar->isEnabled());
    // The two steps, 999 and then 1, pin the delay at exactly 1000 ms: nothing may have happened
    // one millisecond earlier.
    t.tempo.avancar(999);
    QVERIFY(t.toasts.toasts.isEmpty());
    QVERIFY(!tela.p().carregado());
    t.tempo.avancar(1);
    // The list is built on a worker: the interface shows it when it is done.
    QTRY_COMPARE(t.toasts.toasts.size(), 1);
    // The total counts both states alike: TI-1 is expired, TI-2 has only reached its notice, and
    // the text says 2.
    QVERIFY(t.toasts.contem(
        TipoToast::info, QStringLiteral("Bem-vindo, ana"), QStringLiteral("Você tem 2 novas notificações")));
    QCOMPARE(tela.ux->btn_notificacoes->text(), QStringLiteral("Ver notificações (2)"));
    QVERIFY(tela.p().carregado());
    QVERIFY(tela.ux->lnk_atualizar->isEnabled());
    // Once loaded, the link has something before the word. The space in the compared ending
    // matters, because the plain "Atualizar" of the state before loading would not match it.
    QVERIFY(tela.ux->lnk_atualizar->text().endsWith(QLatin1String(" Atualizar")));
}

// The text changes between singular and plural, and zero waiting accounts give no toast. The last
// two rows have an account waiting but a user who is not at level 1, so nothing is shown.
void TestPrincipal::ativacoes_pendentes_data()
{
    QTest::addColumn<int>("nivel"); // 0: no access row
    QTest::addColumn<int>("pendentes");
    QTest::addColumn<QString>("aviso"); // empty: no toast
    QTest::newRow("total, uma conta") << 1 << 1 << "1 usuário aguarda ativação";
    QTest::newRow("total, três contas") << 1 << 3 << "3 usuários aguardam ativação";
    QTest::newRow("total, nenhuma") << 1 << 0 << "";
    QTest::newRow("nível 2") << 2 << 1 << "";
    QTest::newRow("sem acesso") << 0 << 1 << "";
}

// Only an administrator, who can activate them, hears of the waiting accounts.
void TestPrincipal::ativacoes_pendentes()
{
    QFETCH(int, nivel);
    QFETCH(int, pendentes);
    QFETCH(QString, aviso);
    AmbienteDeTeste t;
    Connector banco = t.banco();
    // The "0" turns notifications off for this user, so there is no greeting and a toast that
    // appears can only be the one about accounts. It also shows that this notice does not depend
    // on that flag.
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"), QStringLiteral("0"));
    // Level 0 stands for a user without a row in acesso, which is a different case from a row with
    // a low level.
    if (nivel)
        banco.insert(
            QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, ?)"), { ana, nivel });
    // The accounts are created as usual and then moved to situation 2, the one that counts here as
    // waiting for activation.
    for (int i = 0; i < pendentes; ++i)
        banco.update(QStringLiteral("UPDATE usuario SET id_situacao = 2 WHERE id = ?"),
            { criar_usuario(banco, QStringLiteral("novo%1").arg(i)) });

    Tela tela(t, QStringLiteral("ana"), ana);
    t.tempo.avancar(1000);
    // Compared at once, without polling, so the notice has to be raised while the clock advances
    // and not by the worker that builds the list.
    QCOMPARE(t.toasts.toasts.size(), aviso.isEmpty() ? 0 : 1);
    if (!aviso.isEmpty())
        QVERIFY(t.toasts.contem(TipoToast::info, QStringLiteral("Usuários"), aviso));
}

// Once, after the log-in, with the user logged in and over the main window; the
// reloads of the notifications never ask again.
void TestPrincipal::oferta_das_calibracoes_interrompidas()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    CatalogoJanelas catalogo;
    QList<Sessao> ofertas;
    catalogo.registrar(entrada::multical_oferta_interrompidas, [&](Ambiente&, const Sessao& s, QWidget* pai) {
        // A failed QVERIFY returns from this lambda only, not from the test. The offer is then not
        // recorded, and the size check further down fails as well.
        QVERIFY(pai);
        ofertas << s;
    });
    Tela tela(t, QStringLiteral("ana"), ana, catalogo);
    QVERIFY(ofertas.isEmpty());
    t.tempo.avancar(1000);
    QCOMPARE(ofertas.size(), 1);
    QCOMPARE(ofertas.first().usuario, QStringLiteral("ana"));
    QCOMPARE(ofertas.first().id_usuario, ana);
    QTRY_VERIFY(tela.p().carregado());
    tela.p().carregar_mensagem(false);
    // Well over the first delay, so that an offer started again by the reload would have had time
    // to fire before the count is compared.
    t.tempo.avancar(5000);
    QCOMPARE(ofertas.size(), 1);
}

// An empty list counts as loaded: the greeting still appears, with no second text, and the button
// shows (0) instead of staying without a number.
void TestPrincipal::sem_notificacoes_saudacao_vazia()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    Tela tela(t, QStringLiteral("ana"), ana);
    t.tempo.avancar(1000);
    QTRY_COMPARE(t.toasts.toasts.size(), 1);
    QVERIFY(t.toasts.contem(TipoToast::info, QStringLiteral("Bem-vindo, ana"), QString()));
    QCOMPARE(tela.ux->btn_notificacoes->text(), QStringLiteral("Ver notificações (0)"));
}

// With the flag at 0 the function returns no list, even though TI-1 is expired. The window then
// stays as it was before loading, and the button explains this with a message box instead of
// opening anything.
void TestPrincipal::notificar_zero()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"), QStringLiteral("0"));
    criar_instrumento(banco, QStringLiteral("TI-1"), ontem, QString());
    QVERIFY(!lista_notificacoes(banco, Sessao { QStringLiteral("ana"), ana }, t.relogio.hoje()));

    Tela tela(t, QStringLiteral("ana"), ana);
    // Five times the normal delay, to show that the load is not merely late.
    t.tempo.avancar(5000);
    QVERIFY(t.toasts.toasts.isEmpty());
    QCOMPARE(tela.ux->btn_notificacoes->text(), QStringLiteral("Ver notificações"));
    QVERIFY(!tela.p().carregado());
    QVERIFY(!tela.ux->lnk_atualizar->isEnabled());
    QCOMPARE(tela.ux->lnk_atualizar->text(), QStringLiteral("Atualizar"));
    QTest::mouseClick(tela.ux->btn_notificacoes, Qt::LeftButton);
    QCOMPARE(t.mensagens.caixas.size(), 1);
    QCOMPARE(t.mensagens.caixas.first().tipo, QStringLiteral("aviso"));
    QCOMPARE(t.mensagens.caixas.first().titulo, QStringLiteral("Notificações"));
    QCOMPARE(t.mensagens.caixas.first().texto,
        QStringLiteral("As notificações ainda não foram carregadas, tente novamente mais tarde"));
}

void TestPrincipal::atualizar_recarrega_sem_saudacao()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    criar_instrumento(banco, QStringLiteral("TI-1"), ontem, QString());
    Tela tela(t, QStringLiteral("ana"), ana);
    t.tempo.avancar(1000);
    QTRY_COMPARE(tela.ux->btn_notificacoes->text(), QStringLiteral("Ver notificações (1)"));

    criar_instrumento(banco, QStringLiteral("TI-2"), ontem, QString());
    QTest::mouseClick(tela.ux->lnk_atualizar, Qt::LeftButton);
    QTRY_COMPARE(tela.ux->btn_notificacoes->text(), QStringLiteral("Ver notificações (2)"));
    // Still the single toast of the first load: a reload through the link updates the number
    // without greeting again.
    QCOMPARE(t.toasts.toasts.size(), 1);

    // The user stops receiving notifications: the reload stops at the flag and the
    // link stays inactive.
    banco.update(QStringLiteral("UPDATE usuario SET notificar = '0'"));
    QTest::mouseClick(tela.ux->lnk_atualizar, Qt::LeftButton);
    // A reload that stops early changes nothing on screen that could be polled for, so the test
    // runs the event loop for a short real time before checking.
    QTest::qWait(50);
    QVERIFY(!tela.p().carregado());
    QVERIFY(!tela.ux->lnk_atualizar->isEnabled());
    QCOMPARE(tela.ux->lnk_atualizar->text(), QStringLiteral("Atualizar"));
    // The old number stays on the button although the list no longer counts as loaded.
    QCOMPARE(tela.ux->btn_notificacoes->text(), QStringLiteral("Ver notificações (2)"));
}

// Goes through the three answers to the same command: no window registered, list not loaded yet,
// and window opened. Both the button and the menu entry are used along the way.
void TestPrincipal::abre_notificacoes()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    criar_instrumento(banco, QStringLiteral("TI-1"), ontem, QString());

    {
        // Without the notifications window the menu entry is disabled and the button
        // does nothing once the list is loaded.
        Tela sem(t, QStringLiteral("ana"), ana);
        QVERIFY(!sem.acao({ QStringLiteral("Notificações") })->isEnabled());
        t.tempo.avancar(1000);
        QTRY_VERIFY(sem.p().carregado());
        QTest::mouseClick(sem.ux->btn_notificacoes, Qt::LeftButton);
        // The message box belongs to a list that is not loaded yet. Here the list is loaded and
        // only the window is absent, so the click has no visible effect.
        QVERIFY(t.mensagens.caixas.isEmpty());
    }

    CatalogoJanelas catalogo;
    // A QPointer turns null when its widget is destroyed, so the test can ask whether the window
    // exists without keeping a dangling pointer.
    QPointer<QWidget> aberta;
    Sessao recebida;
    catalogo.registrar(entrada::notificacoes, [&](Ambiente&, const Sessao& s, QWidget* pai) {
        recebida = s;
        auto* w = new QWidget(pai->window(), Qt::Window);
        aberta = w;
    });
    Tela tela(t, QStringLiteral("ana"), ana, catalogo);
    QAction* menu = tela.acao({ QStringLiteral("Notificações") });
    QVERIFY(menu->isEnabled());
    menu->trigger();
    // Being registered enables the entry, but the list is still not loaded, so the user gets the
    // warning and no window. It is the first box because the block above produced none.
    QCOMPARE(t.mensagens.caixas.size(), 1);
    QVERIFY(!aberta);

    t.tempo.avancar(1000);
    QTRY_VERIFY(tela.p().carregado());
    menu->trigger();
    QVERIFY(aberta);
    QCOMPARE(recebida.usuario, QStringLiteral("ana"));
    QCOMPARE(recebida.id_usuario, ana);

    // The user dismissed the item in that window: closing it refreshes the counter.
    banco.insert(
        QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) SELECT id, ? FROM instrumento"),
        { ana });
    // The insert alone changes nothing on screen; the counter keeps the value of the last load
    // until the window goes away.
    QCOMPARE(tela.ux->btn_notificacoes->text(), QStringLiteral("Ver notificações (1)"));
    // Taken now because both windows of this test share one environment and may each have greeted.
    // Only the difference after the reload matters.
    const qsizetype toasts = t.toasts.toasts.size();
    delete aberta.data();
    QTRY_COMPARE(tela.ux->btn_notificacoes->text(), QStringLiteral("Ver notificações (0)"));
    // Reloaded without greeting.
    QCOMPARE(t.toasts.toasts.size(), toasts);
}

void TestPrincipal::command_sair_data()
{
    QTest::addColumn<bool>("sim");
    QTest::newRow("sim") << true;
    QTest::newRow("não") << false;
}

// Runs the same question through the button and then through the menu entry. "Yes" reports status
// 0 each time and "no" reports nothing.
void TestPrincipal::command_sair()
{
    QFETCH(bool, sim);
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    Tela tela(t, QStringLiteral("ana"), ana);
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is being handled.
    t.mensagens.respostas.push_back(sim ? Mensagens::Resposta::sim : Mensagens::Resposta::nao);
    QTest::mouseClick(tela.ux->btn_sair, Qt::LeftButton);
    QCOMPARE(t.mensagens.caixas.size(), 1);
    QCOMPARE(t.mensagens.caixas.first().tipo, QStringLiteral("sim_nao"));
    QCOMPARE(t.mensagens.caixas.first().titulo, QString());
    QCOMPARE(t.mensagens.caixas.first().texto, QStringLiteral("Deseja realmente sair?"));
    QCOMPARE(tela.status, sim ? QList<int> { 0 } : QList<int> {});

    t.mensagens.respostas.push_back(sim ? Mensagens::Resposta::sim : Mensagens::Resposta::nao);
    tela.acao({ QStringLiteral("Sair") })->trigger();
    QCOMPARE(t.mensagens.caixas.size(), 2);
    // Two zeros are possible only because the callback records the status and returns; the window
    // is still there for the second request.
    QCOMPARE(tela.status, sim ? (QList<int> { 0, 0 }) : QList<int> {});
}

// Production's exit ends the process with its status before any window, toolkit
// or static object is torn down: a child process stands in for the program.
void TestPrincipal::encerrar_processo_nao_espera_a_desmontagem()
{
    QTemporaryDir pasta;
    const QByteArray marca = QDir(pasta.path()).filePath(QStringLiteral("desmontado")).toLocal8Bit();
    // Leaves a file behind when it is destroyed. The file is the only trace the parent can see of
    // a teardown that took place in the other process.
    struct Desmontagem {
        QByteArray arquivo;
        ~Desmontagem()
        {
            if (std::FILE* f = std::fopen(arquivo.constData(), "w"))
                std::fclose(f);
        }
    };
    // The path of the marker was computed before the fork, so parent and child refer to the same
    // file.
    const pid_t filho = fork();
    QVERIFY(filho >= 0);
    if (filho == 0) {
        // One object for each way of tearing down: the static one would be destroyed by an
        // ordinary exit(), the local one by leaving its block. Both exist only in the child, so
        // the parent cannot create the marker itself.
        static Desmontagem estatica { marca };
        Desmontagem local { marca };
        // Status 3 is neither of the usual 0 and 1, so reading it back shows that the argument was
        // passed on.
        encerrar_processo(3);
    }
    int situacao = 0;
    QCOMPARE(waitpid(filho, &situacao, 0), filho);
    // WEXITSTATUS has a meaning only after a normal end, so a child killed by a signal has to be
    // ruled out first.
    QVERIFY(WIFEXITED(situacao));
    QCOMPARE(WEXITSTATUS(situacao), 3);
    QVERIFY(!QFile::exists(QString::fromLocal8Bit(marca)));
}

// Closing the window asks the same question as "Sair". With "no" the close is refused: close()
// returns false, the window stays visible and no status is reported. With "yes" status 0 arrives.
void TestPrincipal::fechar_a_janela_pergunta()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    Tela tela(t, QStringLiteral("ana"), ana);
    t.mensagens.respostas.push_back(Mensagens::Resposta::nao);
    QVERIFY(!tela.janela->close());
    QCOMPARE(t.mensagens.textos(), QStringList { QStringLiteral("Deseja realmente sair?") });
    QVERIFY(tela.status.isEmpty());
    QVERIFY(tela.janela->isVisible());
    t.mensagens.respostas.push_back(Mensagens::Resposta::sim);
    tela.janela->close();
    QCOMPARE(tela.status, QList<int> { 0 });
}

// Both folders, each present and missing, and a setting left empty. An empty value is treated like
// a missing folder.
void TestPrincipal::abrir_pasta_data()
{
    QTest::addColumn<bool>("backup");
    QTest::addColumn<QString>("pasta"); // relative to the installation folder; "" empty value
    QTest::addColumn<bool>("existe");
    QTest::newRow("certificados") << false << "certificados" << true;
    QTest::newRow("backup") << true << "backups_banco" << true;
    QTest::newRow("certificados ausente") << false << "sumiu" << false;
    QTest::newRow("backup ausente") << true << "sumiu" << false;
    QTest::newRow("valor vazio") << false << "" << false;
}

void TestPrincipal::abrir_pasta()
{
    QFETCH(bool, backup);
    QFETCH(QString, pasta);
    QFETCH(bool, existe);

    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    // The row without a folder keeps an empty path. Joined to the installation folder it would
    // name that folder, which exists, and the case would no longer be an error.
    const QString caminho = pasta.isEmpty() ? QString() : t.pasta() + pasta;
    if (existe)
        QDir().mkdir(caminho);
    // The two folders are separate columns of the same table, and the value is stored before the
    // window is built.
    banco.update(backup ? QStringLiteral("UPDATE preferencias_certificado SET pasta_backup = ?")
                        : QStringLiteral("UPDATE preferencias_certificado SET pasta = ?"),
        { caminho });
    Tela tela(t, QStringLiteral("ana"), ana);
    QPushButton* botao = tela.botao(
        backup ? QStringLiteral("Back-up") : QStringLiteral("Certificado"), QStringLiteral("Abrir pasta"));
    // The pointer is tested first, so a missing button fails the test here instead of crashing it.
    // The button is enabled even though the catalogue is empty.
    QVERIFY(botao && botao->isEnabled());
    QTest::mouseClick(botao, Qt::LeftButton);
    if (existe) {
        QCOMPARE(t.escolhas.pastas_abertas, QStringList { QFileInfo(caminho).absoluteFilePath() });
        // The clock is not advanced in this test, so no greeting is due and a toast could only
        // come from the failed opening.
        QVERIFY(t.toasts.toasts.isEmpty());
    } else {
        QVERIFY(t.escolhas.pastas_abertas.isEmpty());
        QCOMPARE(t.toasts.toasts.size(), 1);
        QVERIFY(t.toasts.contem(TipoToast::error, QStringLiteral("Erro ao tentar abrir a pasta"), QString()));
    }
    // The menu bar's entry does the same.
    tela.acao({ QStringLiteral("Configurações"),
                  backup ? QStringLiteral("Back-up") : QStringLiteral("Certificado"),
                  QStringLiteral("Abrir pasta") })
        ->trigger();
    // Each attempt leaves exactly one trace, an opened folder or an error toast. The click gave
    // one, so a total of 2 means that the menu entry gave one as well.
    QCOMPARE(t.escolhas.pastas_abertas.size() + t.toasts.toasts.size(), 2);
}

// Checks what the window shows before the clock moves: title, size, menu bar, groups and sections.
// The lists are compared whole, so adding, removing or reordering a menu means changing this test.
void TestPrincipal::janela()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    Tela tela(t, QStringLiteral("ana"), ana);
    QCOMPARE(tela.janela->windowTitle(), QStringLiteral("TERMOVIX™ CMS - Usuário: ana"));
    QVERIFY(tela.janela->windowState() & Qt::WindowMaximized);
    // A bound far beyond a normal screen, so that a maximum width set by mistake would not go
    // unnoticed in a maximized window.
    QVERIFY(tela.janela->maximumWidth() > 5000);
    QCOMPARE(tela.ux->rodape->text(), QStringLiteral("Termovix CMS v2.0"));

    QStringList barra;
    for (QAction* a : tela.janela->menuBar()->actions())
        barra << a->text();
    QCOMPARE(barra,
        (QStringList { QStringLiteral("Notificações"), QStringLiteral("Cadastros"),
            QStringLiteral("Configurações"), QStringLiteral("Sair") }));
    QStringList cadastros;
    for (QAction* a : tela.acao({ QStringLiteral("Cadastros") })->menu()->actions())
        cadastros << a->text();
    QCOMPARE(cadastros,
        (QStringList { QStringLiteral("Clientes"), QStringLiteral("Instrumentos"), QStringLiteral("Padrões"),
            QStringLiteral("Multicalibrações"), QStringLiteral("Usuários") }));
    QVERIFY(tela.acao({ QStringLiteral("Cadastros"), QStringLiteral("Multicalibrações"),
        QStringLiteral("+ Nova multicalibração") }));
    QVERIFY(tela.acao({ QStringLiteral("Configurações"), QStringLiteral("Certificado"),
        QStringLiteral("# Número de certificado") }));
    QVERIFY(tela.acao({ QStringLiteral("Configurações"), QStringLiteral("Auditoria"),
        QStringLiteral("Verificar trilha de auditoria") }));

    // Every group starts closed.
    const QList<ToggledFrame*> grupos = tela.ux->findChildren<ToggledFrame*>();
    QCOMPARE(grupos.size(), 12);
    for (ToggledFrame* g : grupos)
        QVERIFY(!g->aberto());
    QStringList titulos;
    for (QLabel* l : tela.ux->findChildren<QLabel*>())
        titulos << l->text();
    // The titles are searched among the labels without regard to order or other labels; the second
    // argument names the missing section when the check fails.
    for (const char* secao :
        { "NOTIFICAÇÕES", "CONFIGURAÇÕES", "MULTICALIBRAÇÕES", "CADASTROS", "Conheça a Quelmar:" })
        QVERIFY2(titulos.contains(QString::fromUtf8(secao)), secao);
    QCOMPARE(tela.ux->btn_sobre->text(), QStringLiteral("Sobre"));
    QCOMPARE(tela.ux->lnk_atualizar->text(), QStringLiteral("Atualizar"));
}

// Registers only two windows and then checks two things: which entries are enabled, and that the
// button and the menu entry reach the same opener with the session of the user.
void TestPrincipal::entradas_seguem_o_catalogo()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    CatalogoJanelas catalogo;
    QStringList abertas;
    Sessao recebida;
    catalogo.registrar(entrada::clientes_ver, [&](Ambiente&, const Sessao& s, QWidget*) {
        abertas << QStringLiteral("clientes");
        recebida = s;
    });
    catalogo.registrar(entrada::multical_ver_todas,
        [&](Ambiente&, const Sessao&, QWidget*) { abertas << QStringLiteral("multical"); });
    Tela tela(t, QStringLiteral("ana"), ana, catalogo);

    // Every entry of the table is present; only the registered ones are enabled.
    int entradas = 0;
    // Reads the same table that describes the panel, so a new entry is checked without further
    // changes here. Only the total below has to be updated by hand.
    for (const SecaoMenu& secao : secoes_painel())
        for (const GrupoMenu& grupo : secao.grupos)
            for (const EntradaMenu& e : grupo.entradas) {
                ++entradas;
                QPushButton* b = tela.botao(grupo.titulo, e.texto);
                QVERIFY2(b, qPrintable(grupo.titulo + QStringLiteral(" / ") + e.texto));
                // An entry that opens a window from the catalogue is enabled only when its key is
                // registered. Entries with another kind of action, handled without the catalogue,
                // are enabled in any case.
                const bool esperado = e.acao != AcaoEntrada::catalogo || catalogo.tem(e.chave);
                QCOMPARE(b->isEnabled(), esperado);
            }
    QCOMPARE(entradas, 27);

    QTest::mouseClick(tela.botao(QStringLiteral("Clientes"), QStringLiteral("Ver todos")), Qt::LeftButton);
    QCOMPARE(recebida.usuario, QStringLiteral("ana"));
    QCOMPARE(recebida.id_usuario, ana);
    // "Sensores" and "Indicadores" both lead to the same registered window, which is why
    // "multical" appears twice in the expected list.
    QTest::mouseClick(tela.botao(QStringLiteral("Sensores"), QStringLiteral("Ver todas")), Qt::LeftButton);
    QTest::mouseClick(tela.botao(QStringLiteral("Indicadores"), QStringLiteral("Ver todas")), Qt::LeftButton);
    QAction* menu_clientes
        = tela.acao({ QStringLiteral("Cadastros"), QStringLiteral("Clientes"), QStringLiteral("Ver todos") });
    QVERIFY(menu_clientes->isEnabled());
    menu_clientes->trigger();
    QCOMPARE(abertas,
        (QStringList { QStringLiteral("clientes"), QStringLiteral("multical"), QStringLiteral("multical"),
            QStringLiteral("clientes") }));
    // The menu bar follows the same rule as the panel: an entry with nothing registered is present
    // but disabled.
    QVERIFY(!tela.acao({ QStringLiteral("Cadastros"), QStringLiteral("Clientes"),
                           QStringLiteral("+ Cadastrar cliente") })
                 ->isEnabled());
    QVERIFY(!tela.acao({ QStringLiteral("Configurações"), QStringLiteral("Atualização"),
                           QStringLiteral("Verificar atualizações") })
                 ->isEnabled());
}

// However many groups of the side panel are open, "Sobre" and "Sair" stay whole in
// sight: only the groups scroll.
void TestPrincipal::sair_a_vista_com_os_grupos_abertos()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    Tela tela(t, QStringLiteral("ana"), criar_usuario(banco, QStringLiteral("ana")));
    // The checks below depend on real positions and visible regions, so the window has to be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(tela.janela.get()));
    // Three conditions together: the button is visible, no part of it is clipped (the visible
    // region spans its whole rectangle), and its rectangle, converted to the window's coordinates,
    // lies inside the window.
    const auto a_vista = [&](QWidget* b) {
        return b->isVisible() && b->visibleRegion().boundingRect() == b->rect()
            && tela.janela->rect().contains(QRect(b->mapTo(tela.janela.get(), QPoint(0, 0)), b->size()));
    };
    QVERIFY(a_vista(tela.ux->btn_sair));
    // The groups are opened one after another and not closed again, so the panel grows with each
    // step and the last check has all of them open.
    for (ToggledFrame* grupo : tela.ux->findChildren<ToggledFrame*>()) {
        grupo->abrir();
        // Lets the pending layout work run; measured before it, the buttons could still be in
        // their old positions.
        QCoreApplication::processEvents();
        QVERIFY2(a_vista(tela.ux->btn_sair), qPrintable(grupo->objectName()));
        QVERIFY(a_vista(tela.ux->btn_sobre));
    }
}

// For "Unidades" the header of the group is itself the command: the click opens the window once
// and the frame stays closed. "Faixas" has nothing registered here, so its header is disabled.
void TestPrincipal::unidades_e_faixas_abrem_pelo_grupo()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    CatalogoJanelas catalogo;
    int unidades = 0;
    catalogo.registrar(entrada::unidades, [&](Ambiente&, const Sessao&, QWidget*) { ++unidades; });
    Tela tela(t, QStringLiteral("ana"), ana, catalogo);

    auto* grupo = tela.ux->findChild<ToggledFrame*>(QStringLiteral("Unidades"));
    QVERIFY(grupo);
    QTest::mouseClick(grupo->botao(), Qt::LeftButton);
    QCOMPARE(unidades, 1);
    QVERIFY(!grupo->aberto());
    auto* faixas = tela.ux->findChild<ToggledFrame*>(QStringLiteral("Faixas"));
    QVERIFY(faixas);
    QVERIFY(!faixas->botao()->isEnabled());

    // An ordinary group opens and closes.
    auto* clientes = tela.ux->findChild<ToggledFrame*>(QStringLiteral("Clientes"));
    QTest::mouseClick(clientes->botao(), Qt::LeftButton);
    QVERIFY(clientes->aberto());
}

// Clicks the four links and examines the addresses that the test environment recorded.
void TestPrincipal::links()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    Tela tela(t, QStringLiteral("ana"), ana);
    QStringList nomes;
    for (const char* nome : { "Site", "Nossa história", "Nossos produtos", "Entre em contato" })
        for (QPushButton* b : tela.ux->findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(nome)) {
                QTest::mouseClick(b, Qt::LeftButton);
                nomes << b->text();
            }
    // A label that is missing, or that sits on more than one button, would change this count.
    QCOMPARE(nomes.size(), 4);
    QCOMPARE(t.escolhas.urls.size(), 4);
    // The set removes repeated addresses, so four left over means that no two links lead to the
    // same place.
    QSet<QUrl> distintas(t.escolhas.urls.begin(), t.escolhas.urls.end());
    QCOMPARE(distintas.size(), 4);
    for (const QUrl& u : t.escolhas.urls)
        QCOMPARE(u.scheme(), QStringLiteral("https"));
}

void TestPrincipal::sobre()
{
    AmbienteDeTeste t;
    Connector banco = t.banco();
    const qlonglong ana = criar_usuario(banco, QStringLiteral("ana"));
    Tela tela(t, QStringLiteral("ana"), ana);
    QTest::mouseClick(tela.ux->btn_sobre, Qt::LeftButton);
    // Found through the main window, so the About window has to be its child; the check that it is
    // a window of its own comes separately.
    auto* sobre = tela.janela->findChild<Sobre_tela*>();
    QVERIFY(sobre);
    // Follows the window through its deletion; the plain pointer must not be used after the close
    // below.
    QPointer<Sobre_tela> guarda(sobre);
    QCOMPARE(sobre->windowTitle(), QStringLiteral("Sobre"));
    QVERIFY(sobre->isWindow());
    QCOMPARE(sobre->windowModality(), Qt::ApplicationModal);
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(sobre->minimumSize(), sobre->maximumSize());
    QCOMPARE(sobre->findChild<QGroupBox*>()->title(), QStringLiteral("Sobre Termovix CMS"));
    QCOMPARE(sobre->findChild<QLabel*>(QStringLiteral("versao"))->text(),
        QStringLiteral("Versão 2.0 - Março 2025"));
    QCOMPARE(sobre->findChild<QLabel*>(QStringLiteral("logo"))->pixmap().size(), QSize(214, 79));
    QCOMPARE(sobre->btn_fechar->text(), QStringLiteral("Fechar"));
    QTest::mouseClick(sobre->btn_fechar, Qt::LeftButton);
    // Closing only schedules the deletion, and deferred deletes wait for the event loop to take
    // them up. Sending them explicitly makes the destruction happen now, so that guarda can be
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guarda);
}

// QTEST_MAIN supplies main(), with the application object that widgets need, and runs the slots.
// The .moc file has to be included below because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(TestPrincipal)
#include "test_principal.moc"
