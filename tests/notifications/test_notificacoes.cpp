// The notifications window: the list of each filter, ticking, dismissing per user in
// one transaction, opening a row's record, and the main window's count afterwards.
#include "ambiente_de_teste.h"
#include "instruments/instrumentos_tela_detalhes.h"
#include "instruments/instrumentos_tela_detalhes_sensores.h"
#include "kit/catalogo_janelas.h"
#include "notifications/janelas_notifications.h"
#include "notifications/notificacoes_banco.h"
#include "notifications/notificacoes_ux.h"
#include "registros_de_teste.h"
#include "shell/principal.h"
#include "shell/principal_ux.h"
#include "standards/padrao_tela_detalhes.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace termovix;
using namespace termovix::notificacoes;
using namespace termovix::teste;

namespace {

// The fixed date of the test Ambiente is 14/03/2025.
const QString hoje = QStringLiteral("14/03/2025");
// One day after the fixed date. Paired with a second date of today it gives the row that is about
// to fall due; used as the second date itself, as for IND-03, it keeps the instrument out of the
// list.
const QString amanha = QStringLiteral("15/03/2025");
const QString ano_que_vem = QStringLiteral("14/03/2026");
const QString vencida = texto_vencida;
const QString prestes = texto_prestes;
const QString pergunta = QStringLiteral(
    "Deseja realmente excluir a notificação dos instrumentos selecionados até a próxima calibração?");

// Returns the first column of the first row as a number, so it suits queries that yield one value,
// such as count(*) or max(). The values are bound to the ? marks in order.
qlonglong contar(Connector& banco, const QString& sql, const QVariantList& valores = {})
{
    return banco.select(sql, valores).value(0).value(0).toLongLong();
}

// The laboratory of most tests: ana and beto receive notifications; two instruments
// are due (one overdue today, one about to fall due), one is not; the calibrator
// has an overdue body and its pressure module warned by the standard's date.
struct Laboratorio {
    // The ids come back from the helpers and are kept, so tests compare against them instead of
    // assuming numbers. Creation order matters too: tests address rows by position and expect
    // IND-01, then IND-02, then whatever they add themselves.
    explicit Laboratorio(AmbienteDeTeste& t)
        : banco(t.banco())
    {
        ana = criar_usuario_com_nivel(banco, QStringLiteral("ana"), 1);
        beto = criar_usuario_com_nivel(banco, QStringLiteral("beto"), 1);
        // Both dates are today, which the tests expect to read as overdue. IND-02 pairs tomorrow
        // with today and reads as about to fall due; IND-03 pairs next year with tomorrow and is
        // not listed.
        vencido = criar_instrumento(banco, QStringLiteral("IND-01"), hoje, hoje);
        prestes_a_vencer = criar_instrumento(banco, QStringLiteral("IND-02"), amanha, hoje);
        criar_instrumento(banco, QStringLiteral("IND-03"), ano_que_vem, amanha);
        calibrador = criar_padrao(banco, QStringLiteral("K-100"), hoje);
        criar_parte(banco, calibrador, QStringLiteral("KESTRO"), hoje);
        // This part's own date is a year away, yet it is listed as about to fall due because the
        // standard it belongs to is dated today.
        criar_parte(banco, calibrador, QStringLiteral("CP1"), ano_que_vem);
    }
    Connector banco;
    qlonglong ana = 0, beto = 0, vencido = 0, prestes_a_vencer = 0, calibrador = 0;
};

// The window as the catalogue opens it, over a plain opener.
struct Janela {
    // The hook fills in the instrument links before the window is registered and opened, so the
    // window already finds them when it first asks whether a row can be calibrated. The window
    // becomes a child of opener, which is how findChild reaches it; ux stays null if nothing was
    // opened.
    Janela(AmbienteDeTeste& t, const QString& usuario, qlonglong id,
        const std::function<void(LigacoesInstrumentos&)>& ligar = {})
    {
        if (ligar)
            ligar(catalogo.ligacoes<LigacoesInstrumentos>());
        registrar_janelas_notifications(catalogo);
        catalogo.abrir(entrada::notificacoes, t, Sessao { usuario, id }, &opener);
        ux = opener.findChild<Notificacoes_ux*>();
    }
    // Column 0 of each row from top to bottom, read from the model. It needs no painting or focus,
    // so it also works while another modal window is open.
    QStringList codigos() const
    {
        QStringList c;
        for (int i = 0; i < ux->tabela->model()->rowCount(); ++i)
            c << ux->tabela->model()->index(i, 0).data().toString();
        return c;
    }
    QStringList mensagens() const
    {
        QStringList m;
        for (int i = 0; i < ux->tabela->model()->rowCount(); ++i)
            m << ux->tabela->model()->index(i, 1).data().toString();
        return m;
    }
    // Ticks through the model's check role, not with a click, so no checkbox geometry is involved.
    // The result of setData is dropped: a wrong row number shows up only in the comparison that
    // follows.
    void marcar(int linha)
    {
        ux->tabela->model()->setData(ux->tabela->model()->index(linha, 0), Qt::Checked, Qt::CheckStateRole);
    }
    // The combo box is not editable, so setCurrentText picks the entry with this text, and the
    // change of entry rebuilds the table.
    void filtrar_padroes() { ux->filtro->setCurrentText(texto_padroes); }
    // Aims at column 1, the message, to stay off the checkbox in column 0. The rectangle is in
    // viewport coordinates, so the events go to the viewport and not to the table. sendEvent
    // delivers at once, which lets callers look for the opened window on the next line.
    void duplo_clique(int linha)
    {
        ux->tabela->setCurrentIndex(ux->tabela->model()->index(linha, 1));
        const QRect r = ux->tabela->visualRect(ux->tabela->model()->index(linha, 1));
        QWidget* area = ux->tabela->viewport();
        // Press and release, then the double click the platform would synthesize.
        QTest::mouseClick(area, Qt::LeftButton, {}, r.center());
        QMouseEvent duplo(QEvent::MouseButtonDblClick, r.center(), area->mapToGlobal(r.center()),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &duplo);
    }

    // Members are destroyed in reverse order, so opener deletes the window while the catalogue
    // that opened it still exists. Keep catalogo first.
    CatalogoJanelas catalogo;
    QWidget opener;
    // Goes null by itself when the window is deleted, so it never dangles.
    QPointer<Notificacoes_ux> ux;
};

// The windows a window opened over itself.
qsizetype janelas_abertas(QWidget* janela)
{
    // A window's ordinary child widgets are direct children as well, so isWindow() sorts out the
    // real windows. Visibility is not asked: a hidden window still counts.
    const QList<QWidget*> filhas = janela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::count_if(filhas.begin(), filhas.end(), [](QWidget* w) { return w->isWindow(); });
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot named after a test plus
// _data supplies that test's rows instead of running as a test. Every test builds its own
// environment and Laboratorio, so none depends on what another left in the database.
class TestNotificacoes : public QObject {
    Q_OBJECT
private slots:
    void abre_com_instrumentos();
    void filtro_de_padroes();
    void sem_notificacoes_data();
    void sem_notificacoes();
    void marcar_todas_e_atualizar();
    void excluir_data();
    void excluir();
    void excluir_parte_de_padrao();
    void excluir_sem_marcadas_nao_pergunta();
    void parte_sem_codigo_e_de_padrao();
    void linhas_mostram_as_duas_linhas();
    void excluir_e_uma_transacao();
    void abrir_instrumento_data();
    void abrir_instrumento();
    void abrir_padrao();
    void contagem_da_principal_recarrega();
    void executar_calibracao_data();
    void executar_calibracao();
    void nivel_de_acesso_data();
    void nivel_de_acesso();
};

void TestNotificacoes::abre_com_instrumentos()
{
    AmbienteDeTeste t;
    Laboratorio lab(t);
    Janela j(t, QStringLiteral("ana"), lab.ana);
    QVERIFY(j.ux);
    QVERIFY(j.ux->isVisible());
    QCOMPARE(j.ux->windowTitle(), QStringLiteral("Notificações"));
    QCOMPARE(j.ux->windowModality(), Qt::ApplicationModal);
    QCOMPARE(j.ux->filtro->currentText(), QStringLiteral("Instrumentos teste"));
    QVERIFY(!j.ux->filtro->isEditable());
    // IND-03 exists in the database but must be missing here, so the comparison checks both the
    // order and the date filter.
    QCOMPARE(
        j.codigos(), QStringList({ QString::number(lab.vencido), QString::number(lab.prestes_a_vencer) }));
    // Due today is overdue, never also about to fall due.
    QCOMPARE(j.mensagens(),
        QStringList({ item_notificacao(QStringLiteral("IND-01"), vencida),
            item_notificacao(QStringLiteral("IND-02"), prestes) }));
    QCOMPARE(j.ux->tabela->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    QCOMPARE(j.ux->tabela->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Mensagem"));
    // Column 2 carries the part code that a dismissal of a standard's part needs; the user does
    // not see it.
    QVERIFY(j.ux->tabela->isColumnHidden(2));
    QCOMPARE(
        Qt::CheckState(j.ux->tabela->model()->index(0, 0).data(Qt::CheckStateRole).toInt()), Qt::Unchecked);
    QCOMPARE(j.ux->selecionados->text(), QStringLiteral("Selecionados: 0"));
    // No row has been chosen yet, so there is nothing to calibrate.
    QVERIFY(!j.ux->lnk_calibrar->isEnabled());
}

void TestNotificacoes::filtro_de_padroes()
{
    AmbienteDeTeste t;
    Laboratorio lab(t);
    // The standard itself is a year away, so only its parts' own dates can bring it into the list:
    // TP, due today, does, and VX, with an empty date, does not.
    const qlonglong forno = criar_padrao(lab.banco, QStringLiteral("F-1"), ano_que_vem);
    criar_parte(lab.banco, forno, QStringLiteral("TP"), hoje);
    criar_parte(lab.banco, forno, QStringLiteral("VX"), QString());
    Janela j(t, QStringLiteral("ana"), lab.ana);
    // Ticked only so that the change of filter has a tick to lose; the counter is checked further
    // down.
    j.marcar(0);
    j.filtrar_padroes();
    // A standard appears once per due part; a part without validity never.
    QCOMPARE(j.codigos(),
        QStringList(
            { QString::number(lab.calibrador), QString::number(lab.calibrador), QString::number(forno) }));
    QCOMPARE(j.mensagens(),
        QStringList({ item_notificacao(QStringLiteral("K-100 (KESTRO)"), vencida),
            item_notificacao(QStringLiteral("K-100 (CP1)"), prestes),
            item_notificacao(QStringLiteral("F-1 (Termopar)"), vencida) }));
    // The hidden column keeps the raw code even where the message shows a name: row 2 reads
    // "Termopar" on screen but holds TP.
    QCOMPARE(j.ux->tabela->model()->index(0, 2).data().toString(), QStringLiteral("KESTRO"));
    QCOMPARE(j.ux->tabela->model()->index(2, 2).data().toString(), QStringLiteral("TP"));
    // The rebuild lost the tick of the other filter.
    QCOMPARE(j.ux->selecionados->text(), QStringLiteral("Selecionados: 0"));
    // Choosing a row is what may enable the calibration link for an instrument; for a standard it
    // must stay disabled.
    j.ux->tabela->setCurrentIndex(j.ux->tabela->model()->index(0, 1));
    QVERIFY(!j.ux->lnk_calibrar->isEnabled());

    j.ux->filtro->setCurrentText(texto_instrumentos);
    QCOMPARE(j.ux->tabela->model()->rowCount(), 2);
}

// Both filters are run because instruments and standards come from different tables, and each list
// must be empty on its own.
void TestNotificacoes::sem_notificacoes_data()
{
    QTest::addColumn<QString>("filtro");
    QTest::newRow("instrumentos") << texto_instrumentos;
    QTest::newRow("padrões") << texto_padroes;
}

void TestNotificacoes::sem_notificacoes()
{
    QFETCH(QString, filtro);
    AmbienteDeTeste t;
    Laboratorio lab(t);
    // The laboratory still holds due instruments and parts; the list is empty because of how this
    // user is created, not for want of records.
    const qlonglong caio = criar_usuario(lab.banco, QStringLiteral("caio"), QStringLiteral("0"));
    Janela j(t, QStringLiteral("caio"), caio);
    j.ux->filtro->setCurrentText(filtro);
    QCOMPARE(j.ux->tabela->model()->rowCount(), 0);
    // Opening a record from an empty table opens nothing.
    j.ux->controlador().carrega_cadastro_instrumento();
    QCOMPARE(janelas_abertas(j.ux), 0);
}

// The link marks everything or clears everything; it does not invert single rows. With one of two
// rows ticked, the first click gives 2, where inverting would give 1. The next clicks give 0 and
// 2, which leaves the toggle on for the second half of the test.
void TestNotificacoes::marcar_todas_e_atualizar()
{
    AmbienteDeTeste t;
    Laboratorio lab(t);
    Janela j(t, QStringLiteral("ana"), lab.ana);
    j.marcar(1);
    QCOMPARE(j.ux->selecionados->text(), QStringLiteral("Selecionados: 1"));
    QTest::mouseClick(j.ux->lnk_marcar, Qt::LeftButton);
    QCOMPARE(j.ux->selecionados->text(), QStringLiteral("Selecionados: 2"));
    QTest::mouseClick(j.ux->lnk_marcar, Qt::LeftButton);
    QCOMPARE(j.ux->selecionados->text(), QStringLiteral("Selecionados: 0"));
    QTest::mouseClick(j.ux->lnk_marcar, Qt::LeftButton);
    QCOMPARE(j.ux->selecionados->text(), QStringLiteral("Selecionados: 2"));

    // A new due instrument shows after "Atualizar", with no tick and the toggle off.
    criar_instrumento(lab.banco, QStringLiteral("IND-04"), hoje, QString());
    QTest::mouseClick(j.ux->lnk_atualizar, Qt::LeftButton);
    QCOMPARE(j.ux->tabela->model()->rowCount(), 3);
    QCOMPARE(j.ux->selecionados->text(), QStringLiteral("Selecionados: 0"));
    // This click shows that the refresh reset the toggle: had it stayed on, the click would clear
    // the ticks and the counter would read 0 instead of 3.
    QTest::mouseClick(j.ux->lnk_marcar, Qt::LeftButton);
    QCOMPARE(j.ux->selecionados->text(), QStringLiteral("Selecionados: 3"));
}

void TestNotificacoes::excluir_data()
{
    QTest::addColumn<bool>("sim");
    QTest::newRow("sim") << true;
    QTest::newRow("não") << false;
}

void TestNotificacoes::excluir()
{
    QFETCH(bool, sim);
    AmbienteDeTeste t;
    Laboratorio lab(t);
    // The answer is queued before the click because the question is asked and answered while the
    // click is being handled.
    t.mensagens.respostas.push_back(sim ? Mensagens::Resposta::sim : Mensagens::Resposta::nao);
    // Joins both dates of every instrument into one string, a cheap fingerprint to compare after
    // the dismissal. Any date moved by the dismissal would change it.
    const QString antes
        = lab.banco
              .select(QStringLiteral("SELECT group_concat(proxima_calibracao || proxima_notificacao) "
                                     "FROM instrumento"))
              .value(0)
              .value(0)
              .toString();
    Janela j(t, QStringLiteral("ana"), lab.ana);
    j.marcar(0);
    QTest::mouseClick(j.ux->btn_excluir, Qt::LeftButton);

    QCOMPARE(t.mensagens.caixas.size(), 1);
    QCOMPARE(t.mensagens.caixas[0].tipo, QStringLiteral("sim_nao"));
    QCOMPARE(t.mensagens.caixas[0].titulo, QString());
    QCOMPARE(t.mensagens.caixas[0].texto, pergunta);
    // Two counts work together: this one finds the row for the right instrument and user, and the
    // one over the whole table shows that nothing else was written with it.
    const qlonglong linhas = contar(lab.banco,
        QStringLiteral("SELECT count(*) FROM notificacoes WHERE id_instrumento = ? AND id_usuario = ?"),
        { lab.vencido, lab.ana });
    QCOMPARE(linhas, sim ? 1 : 0);
    QCOMPARE(contar(lab.banco, QStringLiteral("SELECT count(*) FROM notificacoes")), sim ? 1 : 0);
    // The row leaves the list without a refresh. When the answer is no, the row and its tick both
    // stay, so the counter still reads 1.
    QCOMPARE(j.codigos(),
        sim ? QStringList({ QString::number(lab.prestes_a_vencer) })
            : QStringList({ QString::number(lab.vencido), QString::number(lab.prestes_a_vencer) }));
    QCOMPARE(j.ux->selecionados->text(),
        sim ? QStringLiteral("Selecionados: 0") : QStringLiteral("Selecionados: 1"));
    // The records themselves are untouched.
    QCOMPARE(lab.banco
                 .select(QStringLiteral("SELECT group_concat(proxima_calibracao || proxima_notificacao) "
                                        "FROM instrumento"))
                 .value(0)
                 .value(0)
                 .toString(),
        antes);

    // The dismissal holds for ana after a rebuild, and only for her.
    QTest::mouseClick(j.ux->lnk_atualizar, Qt::LeftButton);
    QCOMPARE(j.ux->tabela->model()->rowCount(), sim ? 1 : 2);
    // Opened while ana's window still exists, on the same database. beto must see both instruments
    // whichever answer ana gave.
    Janela outra(t, QStringLiteral("beto"), lab.beto);
    QCOMPARE(outra.codigos(),
        QStringList({ QString::number(lab.vencido), QString::number(lab.prestes_a_vencer) }));
}

// A standard's part is dismissed by standard, user and part code together. No answer is queued
// here, so the test relies on the environment answering yes by default.
void TestNotificacoes::excluir_parte_de_padrao()
{
    AmbienteDeTeste t;
    Laboratorio lab(t);
    Janela j(t, QStringLiteral("ana"), lab.ana);
    j.filtrar_padroes();
    j.marcar(0);
    QTest::mouseClick(j.ux->btn_excluir, Qt::LeftButton);
    const Linhas linhas = lab.banco.select(
        QStringLiteral("SELECT id_instrumento, id_usuario, nome_esp FROM notificacoes_padroes"));
    QCOMPARE(linhas.size(), 1);
    QCOMPARE(linhas[0].value(0).toLongLong(), lab.calibrador);
    QCOMPARE(linhas[0].value(1).toLongLong(), lab.ana);
    QCOMPARE(linhas[0].value(2).toString(), QStringLiteral("KESTRO"));
    // The instruments' table must stay empty: the calibrator's id stored there could hide an
    // instrument with the same number.
    QCOMPARE(contar(lab.banco, QStringLiteral("SELECT count(*) FROM notificacoes")), 0);
    // The other part of the same standard is still listed, also after a rebuild.
    QCOMPARE(j.mensagens(), QStringList({ item_notificacao(QStringLiteral("K-100 (CP1)"), prestes) }));
    QTest::mouseClick(j.ux->lnk_atualizar, Qt::LeftButton);
    QCOMPARE(j.mensagens(), QStringList({ item_notificacao(QStringLiteral("K-100 (CP1)"), prestes) }));
    // For beto both parts remain, since the stored row names ana.
    Janela outra(t, QStringLiteral("beto"), lab.beto);
    outra.filtrar_padroes();
    QCOMPARE(outra.ux->tabela->model()->rowCount(), 2);
}

// Where a row comes from decides its filter and its dismissal, not whether its
// traceability record names a part: the instrument that shares the standard's id
// must stay listed.
void TestNotificacoes::parte_sem_codigo_e_de_padrao()
{
    AmbienteDeTeste t;
    Laboratorio lab(t);
    // One above the highest id of both tables, so the number is free in each and can be given to a
    // standard and to an instrument alike. With highest ids 4 and 1, for example, it is 5.
    const qlonglong id = contar(lab.banco,
        QStringLiteral(
            "SELECT max((SELECT max(id) FROM instrumento), (SELECT max(id) FROM padrao_instrumentos)) + 1"));
    // The standard's own date is a year away, so its two parts are listed as overdue purely
    // through their own dates.
    lab.banco.insert(
        QStringLiteral("INSERT INTO padrao_instrumentos (id, identificacao, proxima_notificacao, "
                       "id_modelo, id_situacao, id_status) VALUES (?, 'P-SEM', ?, 1, 1, 1)"),
        { id, ano_que_vem });
    // Two parts without a code, one stored as NULL and one as an empty string; both must be listed
    // and dismissed as parts of a standard.
    lab.banco.insert(QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, identificacao, validade) "
                                    "VALUES (?, NULL, '', ?), (?, '', '', ?)"),
        { id, hoje, id, hoje });
    // The helper assigns its own id, so the instrument is created first and then moved to the
    // shared number.
    const qlonglong instrumento = criar_instrumento(lab.banco, QStringLiteral("IND-MESMO-ID"), hoje, hoje);
    lab.banco.update(QStringLiteral("UPDATE instrumento SET id = ? WHERE id = ?"), { id, instrumento });

    Janela j(t, QStringLiteral("ana"), lab.ana);
    QCOMPARE(j.codigos(),
        QStringList(
            { QString::number(lab.vencido), QString::number(lab.prestes_a_vencer), QString::number(id) }));
    QCOMPARE(j.mensagens().last(), item_notificacao(QStringLiteral("IND-MESMO-ID"), vencida));

    j.filtrar_padroes();
    // The first two rows are the calibrator's parts and are skipped; the two parts without a code
    // follow, both under the shared id.
    QCOMPARE(j.codigos().mid(2), QStringList({ QString::number(id), QString::number(id) }));
    QCOMPARE(j.mensagens()[2], item_notificacao(QStringLiteral("P-SEM ()"), vencida));
    j.marcar(2);
    j.marcar(3);
    QTest::mouseClick(j.ux->btn_excluir, Qt::LeftButton);
    // Had the missing part code been taken to mean an instrument, the dismissals would have landed
    // in this table and hidden IND-MESMO-ID.
    QCOMPARE(contar(lab.banco, QStringLiteral("SELECT count(*) FROM notificacoes")), 0);
    QCOMPARE(
        contar(lab.banco,
            QStringLiteral("SELECT count(*) FROM notificacoes_padroes WHERE id_instrumento = ?"), { id }),
        2);
    QTest::mouseClick(j.ux->lnk_atualizar, Qt::LeftButton);
    QCOMPARE(j.ux->tabela->model()->rowCount(), 2);

    j.ux->filtro->setCurrentText(texto_instrumentos);
    QCOMPARE(j.codigos().last(), QString::number(id));
}

// Every rebuild, whichever filter and however it is asked for, and every change of
// width show each message whole: the tag and the state.
void TestNotificacoes::linhas_mostram_as_duas_linhas()
{
    AmbienteDeTeste t;
    Laboratorio lab(t);
    Janela j(t, QStringLiteral("ana"), lab.ana);
    // Row heights depend on the real column widths, which are settled only once the window is
    // shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(j.ux));
    // QTableView makes sizeHintForRow protected, while its base class has it public. The call
    // through the base pointer still reaches the table's own version.
    const QAbstractItemView* vista = j.ux->tabela;
    // Compares each row's actual height with the height its content asks for. The check for an
    // empty table comes first because the loop would otherwise pass without testing anything. A
    // failing QVERIFY2 leaves only this lambda, so the test is marked as failed but the later
    // steps still run.
    const auto confere = [&](const char* quando) {
        QVERIFY2(j.ux->tabela->model()->rowCount() > 0, quando);
        for (int i = 0; i < j.ux->tabela->model()->rowCount(); ++i)
            QVERIFY2(j.ux->tabela->rowHeight(i) >= vista->sizeHintForRow(i),
                qPrintable(QStringLiteral("%1: linha %2 com %3 px, pede %4")
                               .arg(QLatin1String(quando))
                               .arg(i)
                               .arg(j.ux->tabela->rowHeight(i))
                               .arg(vista->sizeHintForRow(i))));
    };
    confere("ao abrir");
    j.filtrar_padroes();
    confere("padrões");
    j.ux->filtro->setCurrentText(texto_instrumentos);
    confere("de volta aos instrumentos");
    QTest::mouseClick(j.ux->lnk_atualizar, Qt::LeftButton);
    confere("depois de Atualizar");
    // Half the width can make messages wrap onto more lines, so heights that fitted before may now
    // be too small. The events are processed before the heights are measured again.
    j.ux->resize(j.ux->width() / 2, j.ux->height());
    QApplication::processEvents();
    confere("janela estreita");
}

// With nothing ticked the button must do nothing at all: no question, no change to the list.
void TestNotificacoes::excluir_sem_marcadas_nao_pergunta()
{
    AmbienteDeTeste t;
    Laboratorio lab(t);
    Janela j(t, QStringLiteral("ana"), lab.ana);
    QTest::mouseClick(j.ux->btn_excluir, Qt::LeftButton);
    QVERIFY(t.mensagens.caixas.isEmpty());
    QCOMPARE(j.ux->tabela->model()->rowCount(), 2);
    QCOMPARE(j.ux->selecionados->text(), QStringLiteral("Selecionados: 0"));
}

void TestNotificacoes::excluir_e_uma_transacao()
{
    AmbienteDeTeste t;
    Laboratorio lab(t);
    // The second dismissal of the batch is refused by the database.
    lab.banco.update(
        QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON notificacoes WHEN NEW.id_instrumento = %1 "
                       "BEGIN SELECT RAISE(ABORT, 'recusado'); END")
            .arg(lab.prestes_a_vencer));
    Janela j(t, QStringLiteral("ana"), lab.ana);
    QTest::mouseClick(j.ux->lnk_marcar, Qt::LeftButton);
    QTest::mouseClick(j.ux->btn_excluir, Qt::LeftButton);

    // IND-01 comes first and its insert is accepted; only IND-02 is refused. A count of 0
    // therefore shows that the accepted insert was rolled back too; separate writes would leave 1.
    QCOMPARE(contar(lab.banco, QStringLiteral("SELECT count(*) FROM notificacoes")), 0);
    QCOMPARE(t.toasts.toasts.size(), 1);
    QCOMPARE(t.toasts.toasts[0].tipo, TipoToast::error);
    QCOMPARE(t.toasts.toasts[0].titulo, QStringLiteral("Erro"));
    // The toast must carry the database's own message, here the text raised by the trigger.
    QVERIFY(t.toasts.toasts[0].mensagem.contains(QStringLiteral("recusado")));
    // After the failure both the rows and their ticks are kept, so the same selection can be tried
    // again.
    QCOMPARE(j.ux->tabela->model()->rowCount(), 2);
    QCOMPARE(j.ux->selecionados->text(), QStringLiteral("Selecionados: 2"));
}

// Types 6 and 7 open the sensors' window and the other two the general one; the title follows the
// type in both.
void TestNotificacoes::abrir_instrumento_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("sensor");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("indicador") << 2 << false << QStringLiteral("Tela de Cadastro - Indicador de temperatura");
    QTest::newRow("manômetro") << 1 << false
                               << QStringLiteral("Tela de Cadastro - Manômetro de pressão analógico");
    QTest::newRow("termopar") << 6 << true << QStringLiteral("Tela de Cadastro - Termopar");
    QTest::newRow("termorresistência") << 7 << true << QStringLiteral("Tela de Cadastro - Termorresistência");
}

void TestNotificacoes::abrir_instrumento()
{
    QFETCH(int, tipo);
    QFETCH(bool, sensor);
    QFETCH(QString, titulo);
    AmbienteDeTeste t;
    Laboratorio lab(t);
    const QString descricao
        = lab.banco.select(QStringLiteral("SELECT descricao FROM tipo WHERE id = ?"), { tipo })
              .value(0)
              .value(0)
              .toString();
    // Checks the expected title against the description in the type table first, so a changed
    // description fails here and not as a mistake of the window.
    QCOMPARE(QStringLiteral("Tela de Cadastro - ") + descricao, titulo);
    criar_instrumento(lab.banco, QStringLiteral("S-01"), hoje, hoje, tipo);
    Janela j(t, QStringLiteral("ana"), lab.ana);
    QCOMPARE(j.ux->tabela->model()->rowCount(), 3);
    // Row 2 is the instrument just created, after the laboratory's IND-01 and IND-02.
    j.duplo_clique(2);

    // The two windows are different classes, so both branches are cast to QWidget* to give the
    // expression one type.
    QWidget* aberta = sensor ? static_cast<QWidget*>(j.ux->findChild<Instrumentos_tela_detalhes_sensores*>())
                             : static_cast<QWidget*>(j.ux->findChild<Instrumentos_tela_detalhes*>());
    QVERIFY(aberta);
    QVERIFY(aberta->isWindow());
    QCOMPARE(aberta->windowTitle(), titulo);
    QCOMPARE(janelas_abertas(j.ux), 1);
}

void TestNotificacoes::abrir_padrao()
{
    AmbienteDeTeste t;
    Laboratorio lab(t);
    Janela j(t, QStringLiteral("ana"), lab.ana);
    j.filtrar_padroes();
    // Row 1 is the CP1 part, but the record that opens is that of the standard it belongs to.
    j.duplo_clique(1);
    auto* aberta = j.ux->findChild<padroes::Padrao_tela_detalhes*>();
    QVERIFY(aberta);
    QVERIFY(aberta->isWindow());
    QCOMPARE(aberta->windowTitle(), QStringLiteral("Tela de Cadastro - Kestro 100"));
}

// The last column is the call expected from the link, with %1 standing for the instrument's id,
// known only once the test has created it. An empty text means that no call may happen. The final
// 1 in the calibration entry says that a non-empty refresh callback was passed.
void TestNotificacoes::executar_calibracao_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("habilitado");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("aberta");
    QTest::newRow("indicador, procedimento pronto") << 2 << true << "Executar calibração"
                                                    << "calibracao %1 2 ana 1";
    QTest::newRow("transmissor, procedimento ausente") << 3 << false << "Executar calibração" << QString();
    QTest::newRow("termopar sem multicalibração") << 6 << true << "Descarregar resultados"
                                                  << "forno ana";
    QTest::newRow("termorresistência, sem janela") << 7 << false << "Descarregar resultados" << QString();
}

void TestNotificacoes::executar_calibracao()
{
    QFETCH(int, tipo);
    QFETCH(bool, habilitado);
    QFETCH(QString, texto);
    QFETCH(QString, aberta);
    AmbienteDeTeste t;
    Laboratorio lab(t);
    const qlonglong id = criar_instrumento(lab.banco, QStringLiteral("X-01"), hoje, hoje, tipo);
    // Declared before j because the links hold it by reference; j, and the window with it, is
    // destroyed first.
    QStringList abertas;
    Janela j(t, QStringLiteral("ana"), lab.ana, [&abertas, tipo](LigacoesInstrumentos& l) {
        l.tela_calibracao = [&abertas](Ambiente&, QWidget*, const QString& id, const QString& tipo,
                                const QString& usuario, std::function<void()> atualizar) {
            abertas << QStringLiteral("calibracao %1 %2 %3 %4").arg(id, tipo, usuario).arg(bool(atualizar));
        };
        // Only the indicator's procedure is built.
        l.calibracao_automatica_pronta = [](Ambiente&, QWidget*, int id_tipo) { return id_tipo == 2; };
        // Wired for type 6 only. Type 7 leaves this link unset, which is why its button must show
        // the sensor's text but stay disabled.
        if (tipo == 6)
            l.descarregar_forno
                = [&abertas](Ambiente&, QWidget*, const QString& u) { abertas << "forno " + u; };
    });
    QVERIFY(!j.ux->lnk_calibrar->isEnabled());
    // Row 2 is X-01. Making it current is what updates the link's text and state.
    j.ux->tabela->setCurrentIndex(j.ux->tabela->model()->index(2, 1));
    QCOMPARE(j.ux->lnk_calibrar->isEnabled(), habilitado);
    QCOMPARE(j.ux->lnk_calibrar->text(), texto);
    if (habilitado)
        j.ux->lnk_calibrar->click();
    // Compares the whole list, so a second call or a call to the wrong link fails too.
    QCOMPARE(abertas, aberta.isEmpty() ? QStringList() : QStringList { aberta.arg(id) });

    // Standards have nothing to calibrate from here.
    j.filtrar_padroes();
    j.ux->tabela->setCurrentIndex(j.ux->tabela->model()->index(0, 1));
    QVERIFY(!j.ux->lnk_calibrar->isEnabled());
}

void TestNotificacoes::contagem_da_principal_recarrega()
{
    AmbienteDeTeste t;
    Laboratorio lab(t);
    CatalogoJanelas catalogo;
    registrar_janelas_notifications(catalogo);
    // Declared after the catalogue, so the main window and its children are destroyed before it.
    auto janela = std::make_unique<QMainWindow>();
    auto* principal
        = new Principal_ux(janela.get(), t, catalogo, Sessao { QStringLiteral("ana"), lab.ana }, [](int) {});
    // The count shows up only after the test's clock has moved on, and the waiting comparison
    // keeps the event loop running meanwhile. The 4 is made of two instruments and the
    // calibrator's two parts.
    t.tempo.avancar(1000);
    QTRY_COMPARE(principal->btn_notificacoes->text(), QStringLiteral("Ver notificações (4)"));

    QTest::mouseClick(principal->btn_notificacoes, Qt::LeftButton);
    QPointer<Notificacoes_ux> ux = janela->findChild<Notificacoes_ux*>();
    QVERIFY(ux);
    QCOMPARE(ux->tabela->model()->rowCount(), 2);
    // Dismisses one row of each kind, IND-02 and then the KESTRO part, so the later drop from 4 to
    // 2 covers both tables.
    ux->tabela->model()->setData(ux->tabela->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(ux->btn_excluir, Qt::LeftButton);
    ux->filtro->setCurrentText(texto_padroes);
    ux->tabela->model()->setData(ux->tabela->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(ux->btn_excluir, Qt::LeftButton);
    // Nothing changes on the main window while the notifications window is open.
    QCOMPARE(principal->btn_notificacoes->text(), QStringLiteral("Ver notificações (4)"));

    QTest::keyClick(ux, Qt::Key_Escape);
    // A deferred delete waits for the event loop, which the test does not enter here. Sending the
    // pending deletions by hand destroys the window now, and the QPointer then reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ux);
    QTRY_COMPARE(principal->btn_notificacoes->text(), QStringLiteral("Ver notificações (2)"));
    QCOMPARE(principal->controlador().lista().size(), 2);

    // Closing by the frame or "Sair (Esc)" does the same.
    QTest::mouseClick(principal->btn_notificacoes, Qt::LeftButton);
    ux = janela->findChild<Notificacoes_ux*>();
    QVERIFY(ux);
    // The only instrument left for ana is IND-01. Once it is dismissed, the CP1 part alone
    // remains, hence the count of 1.
    ux->tabela->model()->setData(ux->tabela->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(ux->btn_excluir, Qt::LeftButton);
    QTest::mouseClick(ux->btn_sair, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ux);
    QTRY_COMPARE(principal->btn_notificacoes->text(), QStringLiteral("Ver notificações (1)"));

    QTest::mouseClick(principal->btn_notificacoes, Qt::LeftButton);
    ux = janela->findChild<Notificacoes_ux*>();
    QVERIFY(ux);
    // close() takes the same path as the window frame's button. Nothing was dismissed this time,
    // so only the window's deletion is checked.
    QVERIFY(ux->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ux);
}

// Viewing only takes away the saving of changes, not the calibration. In the level-4 row the value
// for editing is never read, because the test returns once it has seen that no record opened.
void TestNotificacoes::nivel_de_acesso_data()
{
    QTest::addColumn<int>("nivel");
    QTest::addColumn<bool>("abre");
    QTest::addColumn<bool>("editavel");
    QTest::addColumn<bool>("calibra");
    QTest::newRow("Total") << 1 << true << true << true;
    QTest::newRow("Visualizar/Editar") << 2 << true << true << true;
    QTest::newRow("Visualizar") << 3 << true << false << true;
    QTest::newRow("Nenhum") << 4 << false << false << false;
}

// The user's access level to the instruments holds in the notifications as in the
// list: a user who may only view opens the record read-only, a level-4 user can
// neither open nor calibrate the instrument and is told why.
void TestNotificacoes::nivel_de_acesso()
{
    QFETCH(int, nivel);
    QFETCH(bool, abre);
    QFETCH(bool, editavel);
    QFETCH(bool, calibra);
    AmbienteDeTeste t;
    Laboratorio lab(t);
    const qlonglong caio = criar_usuario_com_nivel(lab.banco, QStringLiteral("caio"), nivel);
    // The links are always ready here, so the access level is the only thing that can disable the
    // calibration link.
    Janela j(t, QStringLiteral("caio"), caio, [](LigacoesInstrumentos& l) {
        l.tela_calibracao = [](Ambiente&, QWidget*, const QString&, const QString&, const QString&,
                                std::function<void()>) {};
        l.calibracao_automatica_pronta = [](Ambiente&, QWidget*, int) { return true; };
    });
    j.ux->tabela->setCurrentIndex(j.ux->tabela->model()->index(0, 1));
    // Called directly so that the state checked next is worked out for row 0 without relying on
    // the selection signal.
    j.ux->controlador().evento_selecionar();
    QCOMPARE(j.ux->lnk_calibrar->isEnabled(), calibra);

    j.duplo_clique(0);
    auto* aberta = j.ux->findChild<Instrumentos_tela_detalhes*>();
    QCOMPARE(aberta != nullptr, abre);
    if (!abre) {
        // The whole list of messages is compared: choosing the row must have stayed silent, and
        // only the attempt to open it is explained, once.
        QCOMPARE(t.mensagens.textos(),
            QStringList { QStringLiteral(
                "O seu nível de acesso aos instrumentos (Nenhum) não permite esta operação.") });
        // No window exists at this level, so going on would use a null pointer.
        return;
    }
    bool salvar = false;
    // The button may exist but be hidden in a read-only record, so its text alone is not enough;
    // it must also be visible.
    for (const QPushButton* b : aberta->findChildren<QPushButton*>())
        salvar = salvar || (b->text().startsWith(QStringLiteral("Salvar alterações")) && b->isVisible());
    QCOMPARE(salvar, editavel);
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file and not in a header.
QTEST_MAIN(TestNotificacoes)
#include "test_notificacoes.moc"
