// The real prompts, driven with QTest: text, decimal number, cold junction, and the
// production Ambiente's prompts, which are these same windows.
#include "kit/dialogos.h"
#include "kit/janelas.h"
#include "shell/ambiente_padrao.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace termovix;

namespace {

// Runs passo on the modal window once it is up; a window still open afterwards is
// closed so that a failing test cannot hang.
template <typename Janela> void quando_abrir(std::function<void(Janela*)> passo)
{
    // The prompts under test block until their window closes, so the step is queued beforehand and
    // runs from the event loop that the open window keeps turning.
    QTimer::singleShot(0, [passo] {
        auto* janela = qobject_cast<Janela*>(QApplication::activeModalWidget());
        // qobject_cast gives null both when no modal window is up and when the one that is up is
        // of another class; the step is skipped in either case.
        if (!janela)
            return;
        // A QPointer goes null if the step ends with the window destroyed, so the second timer
        // below can test it without touching a dead object.
        QPointer<Janela> guarda(janela);
        passo(janela);
        QTimer::singleShot(0, [guarda] {
            if (guarda && guarda->isVisible())
                guarda->reject();
        });
    });
}

// Folds the optional into one string so that a single QCOMPARE covers both outcomes: an answer is
// compared as it is, a cancelled prompt as "<cancelado>", the text that the "cancelar" row of
// junta_fria_data expects.
QString resposta(const std::optional<QString>& r)
{
    return r.value_or(QStringLiteral("<cancelado>"));
}

} // namespace

class TesteDialogos : public QObject {
    Q_OBJECT

private slots:
    void get_string_janela();
    void get_string_salva_com_enter();
    void get_string_cancela_data();
    void get_string_cancela();
    void get_float_converte_data();
    void get_float_converte();
    void get_float_recusa_e_continua_aberto();
    void junta_fria_data();
    void junta_fria();
    void junta_fria_botoes_exclusivos();
    void ambiente_padrao_usa_os_dialogos();
    void centrado_e_dentro_da_tela_data();
    void centrado_e_dentro_da_tela();
};

// The step copies what it sees into locals captured by reference, and the checks run after
// get_string has returned, when the dialog itself may no longer exist.
void TesteDialogos::get_string_janela()
{
    QWidget pai;
    pai.show();
    QSize tamanho;
    bool redimensionavel = true;
    QString inicial;
    bool focado = false;
    QStringList botoes;
    QString titulo;
    quando_abrir<DialogoTexto>([&](DialogoTexto* d) {
        tamanho = d->size();
        // A window of fixed size has equal minimum and maximum sizes, so a difference means the
        // user could resize it.
        redimensionavel = d->minimumSize() != d->maximumSize();
        inicial = d->entrada()->text();
        focado = d->focusWidget() == d->entrada();
        botoes = { d->botao_salvar()->text(), d->botao_sair()->text() };
        titulo = d->windowTitle();
        // A failing QVERIFY returns from this lambda and not from the test. The click below is
        // then skipped, and the second timer of quando_abrir rejects the window instead.
        QVERIFY(d->findChildren<QLabel*>().size() == 1);
        d->botao_sair()->click();
    });
    const auto r
        = get_string(QStringLiteral("Informe o nome"), QStringLiteral("Nome"), QStringLiteral("TT-01"), &pai);
    QVERIFY(!r.has_value());
    QVERIFY(tamanho.width() >= 400 && tamanho.height() >= 200);
    QVERIFY(!redimensionavel);
    QCOMPARE(inicial, QStringLiteral("TT-01"));
    QVERIFY(focado);
    QCOMPARE(botoes, (QStringList { QStringLiteral("Salvar"), QStringLiteral("Sair") }));
    QCOMPARE(titulo, QStringLiteral("Nome"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Covers two ways of saving: Return pressed in the entry after the initial text was replaced, and
// a click on Salvar with the initial text untouched. The unpaired '>' comes back as typed,
// although xml_balanceado would refuse it.
void TesteDialogos::get_string_salva_com_enter()
{
    quando_abrir<DialogoTexto>([](DialogoTexto* d) {
        d->entrada()->clear();
        QTest::keyClicks(d->entrada(), QStringLiteral("Forno 3 > 2"));
        QTest::keyClick(d->entrada(), Qt::Key_Return);
    });
    QCOMPARE(resposta(get_string(QStringLiteral("Nome"), QString(), QStringLiteral("x"), nullptr)),
        QStringLiteral("Forno 3 > 2"));

    quando_abrir<DialogoTexto>([](DialogoTexto* d) { QTest::mouseClick(d->botao_salvar(), Qt::LeftButton); });
    QCOMPARE(resposta(get_string(QStringLiteral("Nome"), QString(), QStringLiteral("inicial"), nullptr)),
        QStringLiteral("inicial"));
}

// The number picks the way out: 0 clicks Sair, 1 sends Escape to the entry, and 2 closes the
// window.
void TesteDialogos::get_string_cancela_data()
{
    QTest::addColumn<int>("como");
    QTest::newRow("Sair") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("fechar a janela") << 2;
}

void TesteDialogos::get_string_cancela()
{
    QFETCH(int, como);
    quando_abrir<DialogoTexto>([como](DialogoTexto* d) {
        // Something is typed first, so the result shows that leaving discards the text rather than
        // returning it.
        QTest::keyClicks(d->entrada(), QStringLiteral("digitado"));
        if (como == 0)
            QTest::mouseClick(d->botao_sair(), Qt::LeftButton);
        else if (como == 1)
            QTest::keyClick(d->entrada(), Qt::Key_Escape);
        else
            d->close();
    });
    QVERIFY(!get_string(QStringLiteral("Nome"), QString(), QString(), nullptr).has_value());
}

// get_float answers with a string, not a number. A comma becomes a point and a separator at the
// end gains a zero, so "12," gives "12.0", while "100" stays without decimals.
void TesteDialogos::get_float_converte_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("virgula no fim") << "12,"
                                    << "12.0";
    QTest::newRow("virgula decimal") << "1,5"
                                     << "1.5";
    QTest::newRow("ponto decimal") << "-0.25"
                                   << "-0.25";
    QTest::newRow("inteiro") << "100"
                             << "100";
}

void TesteDialogos::get_float_converte()
{
    QFETCH(QString, digitado);
    QFETCH(QString, esperado);
    quando_abrir<DialogoTexto>([digitado](DialogoTexto* d) {
        // Clearing removes the initial "0", so the field holds just the typed characters wherever
        // the dialog had placed its cursor.
        d->entrada()->clear();
        QTest::keyClicks(d->entrada(), digitado);
        QTest::mouseClick(d->botao_salvar(), Qt::LeftButton);
    });
    QCOMPARE(resposta(get_float(QStringLiteral("Valor"), QString(), QStringLiteral("0"), nullptr)), esperado);
}

// One opening of the window covers both outcomes: "1.2.3" has two separators, so the error line
// fills and the window stays, then "1,2" is accepted and returned as "1.2".
void TesteDialogos::get_float_recusa_e_continua_aberto()
{
    QString linha_antes;
    QString linha_depois;
    bool aberto_depois = false;
    quando_abrir<DialogoTexto>([&](DialogoTexto* d) {
        linha_antes = d->linha_erro()->text();
        d->entrada()->setText(QStringLiteral("1.2.3"));
        QTest::keyClick(d->entrada(), Qt::Key_Return);
        linha_depois = d->linha_erro()->text();
        aberto_depois = d->isVisible();
        // Corrected text lets the call end with a value; without it quando_abrir would reject the
        // window and the result would be empty.
        d->entrada()->setText(QStringLiteral("1,2"));
        QTest::mouseClick(d->botao_salvar(), Qt::LeftButton);
    });
    const auto r = get_float(QStringLiteral("Valor"), QString(), QString(), nullptr);
    QVERIFY(linha_antes.isEmpty());
    QCOMPARE(linha_depois, QStringLiteral("Informe apenas números e um separador decimal"));
    QVERIFY(aberto_depois);
    QCOMPARE(resposta(r), QStringLiteral("1.2"));
}

// With externa false no option is clicked and the preselected one must be returned. The cancel row
// picks the external one first, to show that cancelling wins over a choice already made.
void TesteDialogos::junta_fria_data()
{
    QTest::addColumn<bool>("externa");
    QTest::addColumn<bool>("confirmar");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("interna preselecionada") << false << true << "junta fria interna";
    QTest::newRow("externa") << true << true << "junta fria externa";
    QTest::newRow("cancelar") << true << false << "<cancelado>";
}

void TesteDialogos::junta_fria()
{
    QFETCH(bool, externa);
    QFETCH(bool, confirmar);
    QFETCH(QString, esperado);
    QWidget pai;
    pai.show();
    QString pergunta;
    quando_abrir<Tela_junta_fria>([&](Tela_junta_fria* t) {
        pergunta = t->findChild<QLabel*>()->text();
        if (externa)
            QTest::mouseClick(t->botao_externa(), Qt::LeftButton);
        QTest::mouseClick(confirmar ? t->botao_confirmar() : t->botao_cancelar(), Qt::LeftButton);
    });
    // The namespace has to be written out: inside this class the plain name means the test slot,
    // which hides the function.
    QCOMPARE(resposta(termovix::junta_fria(&pai)), esperado);
    QCOMPARE(pergunta, QStringLiteral("Selecione a junta de referência"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Works on the window directly instead of through the prompt function, so the buttons, the choice
// and the confirmed flag can be read between clicks.
void TesteDialogos::junta_fria_botoes_exclusivos()
{
    Tela_junta_fria tela;
    QCOMPARE(tela.botao_confirmar()->text(), QStringLiteral("Confirmar"));
    QCOMPARE(tela.botao_cancelar()->text(), QStringLiteral("Cancelar"));
    QVERIFY(tela.botao_interna()->isChecked());
    QVERIFY(!tela.botao_externa()->isChecked());
    QTest::mouseClick(tela.botao_externa(), Qt::LeftButton);
    QVERIFY(!tela.botao_interna()->isChecked());
    QCOMPARE(tela.escolha(), QStringLiteral("junta fria externa"));
    // Clicking the chosen one again keeps a choice.
    QTest::mouseClick(tela.botao_externa(), Qt::LeftButton);
    QVERIFY(tela.botao_externa()->isChecked());
    // Choosing is separate from confirming: escolha already answers with the external junction
    // while confirmado is still false.
    QVERIFY(!tela.confirmado());

    // Closing the window is not confirming.
    QTimer::singleShot(0, &tela, [&tela] { tela.close(); });
    // The close is queued first so that it runs while esperar waits. The external choice is still
    // set at that point, yet the answer is false.
    QVERIFY(!tela.esperar());
}

// Goes through the prompts pointer of the environment instead of the free functions and expects
// the same results, "3," giving "3.0" and an untouched junction window giving the internal one.
void TesteDialogos::ambiente_padrao_usa_os_dialogos()
{
    AmbientePadrao padrao(Instalacao { QStringLiteral("/tmp/") });
    Ambiente& amb = padrao.ambiente();
    QVERIFY(amb.mensagens && amb.toasts && amb.relogio && amb.temporizadores && amb.escolhas && amb.prompts
        && amb.http && amb.portas);

    quando_abrir<DialogoTexto>([](DialogoTexto* d) {
        d->entrada()->setText(QStringLiteral("3,"));
        QTest::keyClick(d->entrada(), Qt::Key_Return);
    });
    QCOMPARE(resposta(amb.prompts->get_float(QStringLiteral("Valor"), QString(), QString(), nullptr)),
        QStringLiteral("3.0"));

    quando_abrir<Tela_junta_fria>([](Tela_junta_fria* t) { t->botao_confirmar()->click(); });
    QCOMPARE(resposta(amb.prompts->junta_fria(nullptr)), QStringLiteral("junta fria interna"));
}

QTEST_MAIN(TesteDialogos)
#include "test_dialogos.moc"

// A window centred on its opener, or on the screen, and pulled back inside the
// screen's working area when the opener sits near an edge: never partly off it.
void TesteDialogos::centrado_e_dentro_da_tela_data()
{
    QTest::addColumn<QSize>("moldura");
    QTest::addColumn<QRect>("alvo");
    QTest::addColumn<QPoint>("canto");
    const QRect tela(0, 0, 1366, 728);
    // Half of the space left over on each axis: (1366 - 400) / 2 = 483 and (728 - 200) / 2 = 264.
    QTest::newRow("na tela") << QSize(400, 200) << tela << QPoint(483, 264);
    QTest::newRow("sobre o que abriu") << QSize(400, 200) << QRect(100, 100, 600, 400) << QPoint(200, 200);
    // Centring gives (300 - 600) / 2 = -150 and (150 - 300) / 2 = -75, both off the screen, so the
    // corner is pulled back to 0, 0.
    QTest::newRow("abridor no canto") << QSize(600, 300) << QRect(0, 0, 300, 150) << QPoint(0, 0);
    // Centring gives 983, 514. The furthest corner that still fits is 1366 - 600 = 766 and 728 -
    // 300 = 428.
    QTest::newRow("abridor à direita embaixo")
        << QSize(600, 300) << QRect(1200, 600, 166, 128) << QPoint(766, 428);
    // No corner can fit this frame, so the top left one wins and the excess runs off to the right
    // and below.
    QTest::newRow("maior que a tela") << QSize(1500, 900) << tela << QPoint(0, 0);
    QTest::newRow("tela deslocada") << QSize(400, 200) << QRect(1366, 0, 100, 100) << QPoint(1366, 0);
}

void TesteDialogos::centrado_e_dentro_da_tela()
{
    QFETCH(QSize, moldura);
    QFETCH(QRect, alvo);
    QFETCH(QPoint, canto);
    // The working area is derived from the target instead of having its own column: a target
    // starting at 1366 or beyond lies on a second screen, placed to the right of the first.
    const QRect area = alvo.left() >= 1366 ? QRect(1366, 0, 1920, 1040) : QRect(0, 0, 1366, 728);
    QCOMPARE(canto_centrado(moldura, alvo, area), canto);
}
