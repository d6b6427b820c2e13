// Field-state helpers, the OK countdown and the window helpers, on the virtual clock.
#include "ambiente_de_teste.h"
#include "kit/campos.h"
#include "kit/janelas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace termovix;

namespace {

// Delivers a FocusOut straight to the widget, so handlers that act on losing focus run without a
// shown or active window. sendEvent is synchronous: the handling is finished when this returns,
// and the event can live on the stack.
void perder_foco(QWidget* w)
{
    QFocusEvent evento(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &evento);
}

} // namespace

// Qt Test runs each private slot as a separate test, except that a slot ending in _data supplies
// the rows for the slot it is named after. Several slots share their name with the termovix
// function they exercise. Inside the class the member hides the free function despite the using
// directive, so those calls need the termovix:: prefix.
class TesteCampos : public QObject {
    Q_OBJECT

private slots:
    void timer_botao_conta_ate_ok();
    void timer_botao_sem_janela_para();
    void alt_txt_volta_depois_de_2000_ms();
    void alt_txt_em_botao_destruido();
    void validate_integer_data();
    void validate_integer();
    void vigiar_inteiro_no_foco();
    void verif_campos_marca_vazio();
    void muda_status_campos();
    void toggle_state();
    void to_upper();
    void clear_e_clear_frame();
    void convencoes_obrigatorias();
    void escalar_tamanho_data();
    void escalar_tamanho();
    void abrir_e_fechar_janela();
    void janela_maximizada_abre_maximizada();
};

// Checks the whole countdown on two buttons: only the first shows the number, both stay disabled
// until it ends, and focus moves to the first one a second later.
void TesteCampos::timer_botao_conta_ate_ok()
{
    teste::AmbienteDeTeste amb;
    QWidget janela;
    auto* ok = new QPushButton(QStringLiteral("OK"), &janela);
    auto* abortar = new QPushButton(QStringLiteral("Abortar"), &janela);
    janela.show();
    timer_botao(amb, { ok, abortar }, 5);

    QCOMPARE(ok->text(), QStringLiteral("OK (5)"));
    QVERIFY(!ok->isEnabled());
    QVERIFY(!abortar->isEnabled());
    // Stops 1 ms short of each tick and then crosses it, which pins the period at exactly 1000 ms.
    // With n = 4 the text is still "OK (5)" after 999 ms and becomes "OK (4)" on the next one.
    for (int n = 4; n >= 1; --n) {
        amb.tempo.avancar(999);
        QCOMPARE(ok->text(), QStringLiteral("OK (%1)").arg(n + 1));
        amb.tempo.avancar(1);
        QCOMPARE(ok->text(), QStringLiteral("OK (%1)").arg(n));
        QVERIFY(!ok->isEnabled());
    }
    amb.tempo.avancar(1000);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isEnabled());
    QVERIFY(abortar->isEnabled());
    // Focus is put on the other button first, so the later check can only pass if the countdown
    // itself moves it to OK.
    abortar->setFocus();
    QCOMPARE(janela.focusWidget(), abortar);
    amb.tempo.avancar(1000);
    QCOMPARE(janela.focusWidget(), ok);
    // Nothing may stay scheduled once focus has moved, or the countdown would go on ticking.
    QCOMPARE(amb.tempo.pendentes(), 0);
}

void TesteCampos::timer_botao_sem_janela_para()
{
    teste::AmbienteDeTeste amb;
    auto* ok = new QPushButton;
    timer_botao(amb, { ok }, 3);
    amb.tempo.avancar(1000);
    QCOMPARE(ok->text(), QStringLiteral("OK (2)"));
    // The button is destroyed with the count at 2, so a tick is still due. Advancing well past the
    // end shows that the tick copes with the missing button and does not schedule itself again.
    delete ok;
    amb.tempo.avancar(10000);
    QCOMPARE(amb.tempo.pendentes(), 0);
}

void TesteCampos::alt_txt_volta_depois_de_2000_ms()
{
    teste::AmbienteDeTeste amb;
    QLabel rotulo(QStringLiteral("Copiar"));
    alt_txt(amb, &rotulo, QStringLiteral("Copiado!"), QStringLiteral("Copiar"));
    QCOMPARE(rotulo.text(), QStringLiteral("Copiado!"));
    amb.tempo.avancar(1999);
    QCOMPARE(rotulo.text(), QStringLiteral("Copiado!"));
    amb.tempo.avancar(1);
    QCOMPARE(rotulo.text(), QStringLiteral("Copiar"));
}

// The label change leaves a restore due at 2000 ms. Deleting the button first checks that the
// restore neither touches the dead widget nor remains pending.
void TesteCampos::alt_txt_em_botao_destruido()
{
    teste::AmbienteDeTeste amb;
    auto* botao = new QPushButton(QStringLiteral("Salvar"));
    alt_txt(amb, botao, QStringLiteral("Salvo"), QStringLiteral("Salvar"));
    QCOMPARE(botao->text(), QStringLiteral("Salvo"));
    delete botao;
    amb.tempo.avancar(2000);
    QCOMPARE(amb.tempo.pendentes(), 0);
}

void TesteCampos::validate_integer_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("com_limites");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("abaixo do minimo") << "-5" << true << "0";
    QTest::newRow("nao numero vira minimo") << "abc" << true << "0";
    QTest::newRow("dentro fica") << "123" << true << "123";
    // One above the maximum, so it is clamped to 999999999999; the next row sits exactly on the
    // limit and must be left alone.
    QTest::newRow("acima do maximo") << "1000000000000" << true << "999999999999";
    QTest::newRow("no maximo fica") << "999999999999" << true << "999999999999";
    QTest::newRow("decimal nao e inteiro") << "1,5" << true << "0";
    // Too large for a 64-bit integer, yet still a number: it must clamp to the maximum and not
    // fall back to the minimum as "abc" does.
    QTest::newRow("alem de 64 bits") << "99999999999999999999999" << true << "999999999999";
    QTest::newRow("vazio") << "" << true << "0";
    // Without limits there is no minimum to fall back on, so text that is not a number becomes 0,
    // while "-5" is kept.
    QTest::newRow("sem limites nao numero") << "x" << false << "0";
    QTest::newRow("sem limites negativo fica") << "-5" << false << "-5";
}

void TesteCampos::validate_integer()
{
    QFETCH(QString, texto);
    QFETCH(bool, com_limites);
    QFETCH(QString, esperado);
    QLineEdit campo(texto);
    if (com_limites)
        termovix::validate_integer(&campo, 0, 999999999999LL);
    else
        termovix::validate_integer(&campo);
    QCOMPARE(campo.text(), esperado);
}

// The correction happens on leaving the field, and on every departure, not just the first: with
// limits 1 to 60, "abc" becomes 1 and a later 75 becomes 60.
void TesteCampos::vigiar_inteiro_no_foco()
{
    QLineEdit campo(QStringLiteral("abc"));
    vigiar_inteiro(&campo, 1, 60);
    perder_foco(&campo);
    QCOMPARE(campo.text(), QStringLiteral("1"));
    campo.setText(QStringLiteral("75"));
    perder_foco(&campo);
    QCOMPARE(campo.text(), QStringLiteral("60"));
}

void TesteCampos::verif_campos_marca_vazio()
{
    QLineEdit campo;
    vigiar_obrigatorio(&campo);
    // The empty field is flagged as soon as it is watched, before any edit. After that the mark
    // follows setText and clear with no further call.
    QVERIFY(campo_em_erro(&campo));
    campo.setText(QStringLiteral("TT-01"));
    QVERIFY(!campo_em_erro(&campo));
    campo.clear();
    QVERIFY(campo_em_erro(&campo));

    QComboBox combo;
    // verif_campos checks the state at the moment of the call, so it is called again after the
    // combo changes. The first item added to an empty combo becomes the current one, which is what
    // makes it count as filled.
    verif_campos(&combo);
    QVERIFY(campo_em_erro(&combo));
    combo.addItem(QStringLiteral("°C"));
    verif_campos(&combo);
    QVERIFY(!campo_em_erro(&combo));

    QTextEdit texto;
    verif_campos(&texto);
    QVERIFY(campo_em_erro(&texto));
}

void TesteCampos::muda_status_campos()
{
    QLineEdit entrada;
    QTextEdit texto;
    QDateEdit data;
    QComboBox combo;
    QCheckBox marca;
    termovix::muda_status_campos({ &entrada, &texto, &data, &combo, &marca });
    // Text and date fields become read-only, and the line edit must stay enabled, so its content
    // can still be selected and copied. Combo boxes and check boxes have no read-only mode in Qt
    // and are disabled instead.
    QVERIFY(entrada.isReadOnly() && entrada.isEnabled());
    QVERIFY(texto.isReadOnly());
    QVERIFY(data.isReadOnly());
    QVERIFY(!combo.isEnabled());
    QVERIFY(!marca.isEnabled());
}

void TesteCampos::toggle_state()
{
    QTableWidget tabela(2, 2);
    QPushButton editar;
    QPushButton excluir;
    termovix::toggle_state(&tabela, { &editar, &excluir }, false);
    QVERIFY(!tabela.isEnabled() && !editar.isEnabled() && !excluir.isEnabled());
    tabela.setCurrentCell(0, 0);
    QTest::mouseClick(
        tabela.viewport(), Qt::LeftButton, {}, tabela.visualItemRect(tabela.item(1, 1)).center());
    QCOMPARE(tabela.currentRow(), 0);
    termovix::toggle_state(&tabela, { &editar, &excluir }, true);
    QVERIFY(tabela.isEnabled() && editar.isEnabled() && excluir.isEnabled());
}

void TesteCampos::to_upper()
{
    // The accented letters matter here: an ASCII-only conversion would leave "çã" in lower case.
    QLineEdit campo(QStringLiteral("tt-01 ação"));
    termovix::to_upper(&campo);
    QCOMPARE(campo.text(), QStringLiteral("TT-01 AÇÃO"));
}

void TesteCampos::clear_e_clear_frame()
{
    QLineEdit a(QStringLiteral("1"));
    QLineEdit b(QStringLiteral("2"));
    termovix::clear({ &a, &b });
    QVERIFY(a.text().isEmpty() && b.text().isEmpty());

    QWidget recipiente;
    auto* layout = new QVBoxLayout(&recipiente);
    // QPointer turns null when the button is destroyed, which lets the test observe the deletion
    // without touching freed memory.
    QPointer<QPushButton> botao = new QPushButton(QStringLiteral("Recarregar"));
    layout->addWidget(botao);
    layout->addWidget(new QLabel(QStringLiteral("x")));
    layout->addStretch();
    // A button clearing its own container from its click must survive the click.
    QObject::connect(botao, &QPushButton::clicked, &recipiente, [&recipiente] { clear_frame(&recipiente); });
    QTest::mouseClick(botao, Qt::LeftButton);
    // The children must have left the container by the time the click returns, even if their
    // destruction comes later. The layout count of 0 also covers the stretch, which is a layout
    // item but not a widget.
    QVERIFY(recipiente.findChildren<QWidget*>().isEmpty());
    QCOMPARE(layout->count(), 0);
    // No event loop is running to carry out deleteLater, so the deferred deletions are flushed by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(botao.isNull());
    // The container is usable again.
    layout->addWidget(new QLabel(QStringLiteral("novo")));
    QCOMPARE(recipiente.findChildren<QLabel*>().size(), 1);
}

void TesteCampos::convencoes_obrigatorias()
{
    QCOMPARE(rotulo_obrigatorio(QStringLiteral("Identificação")), QStringLiteral("Identificação (*)"));
    QWidget pai;
    QCOMPARE(legenda_obrigatorio(&pai)->text(), QStringLiteral("(*) - Preenchimento obrigatório"));
    QLabel* linha = linha_verificacao(&pai);
    QVERIFY(linha->text().isEmpty());
    // QLabel paints its text with the WindowText role, so this checks the red in which messages
    // will appear.
    QCOMPARE(linha->palette().color(QPalette::WindowText), QColor(0xdc, 0x35, 0x45));
}

void TesteCampos::escalar_tamanho_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("tela");
    QTest::addColumn<int>("base");
    QTest::addColumn<bool>("real");
    QTest::addColumn<int>("esperado");
    QTest::newRow("tela maior fica") << 200 << 1080 << 768 << false << 200;
    QTest::newRow("tela igual fica") << 200 << 768 << 768 << false << 200;
    // 200 * 600 / 768 = 156.25, rounded down to 156.
    QTest::newRow("tela menor reduz para baixo") << 200 << 600 << 768 << false << 156;
    // With real set, a larger screen enlarges the size instead of leaving it alone: 100 * 1920 /
    // 1366 = 140.55, which is cut to 140 and not rounded to 141.
    QTest::newRow("real em tela maior") << 100 << 1920 << 1366 << true << 140;
    QTest::newRow("real em tela igual") << 100 << 1366 << 1366 << true << 100;
}

void TesteCampos::escalar_tamanho()
{
    QFETCH(int, pixels);
    QFETCH(int, tela);
    QFETCH(int, base);
    QFETCH(bool, real);
    QFETCH(int, esperado);
    QCOMPARE(termovix::escalar_tamanho(pixels, tela, base, real), esperado);
}

void TesteCampos::abrir_e_fechar_janela()
{
    QWidget principal;
    principal.show();
    QPointer<QWidget> janela = new QWidget;
    abrir_janela(janela, &principal);
    // A widget given a parent is normally embedded in it. The window must stay top-level while
    // still belonging to the main one.
    QVERIFY(janela->isWindow());
    QVERIFY(janela->isVisible());
    QCOMPARE(janela->parentWidget(), &principal);
    QCOMPARE(janela->windowModality(), Qt::ApplicationModal);
    QCOMPARE(QApplication::activeModalWidget(), janela.data());

    on_closing(janela);
    // The window goes away through a deferred delete, so the pointer is only certain to be null
    // after this flush. The main window must also be usable again, with no modal widget left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(janela.isNull());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// A window that asks to be maximised before it is opened fills the screen when it
// shows, and one that does not keeps its own size.
void TesteCampos::janela_maximizada_abre_maximizada()
{
    QWidget principal;
    principal.show();
    QPointer<QWidget> grande = new QWidget;
    grande->resize(300, 200);
    // The state is set before opening, so abrir_janela has to preserve it while it reparents and
    // shows the window.
    grande->setWindowState(Qt::WindowMaximized);
    abrir_janela(grande, &principal);
    QVERIFY(grande->isMaximized());
    // The window system may apply the maximised geometry some time after the show, so the
    // comparison is retried while events are processed. The frame is measured because the
    // available area has to hold the title bar and borders too.
    QTRY_COMPARE(grande->frameGeometry().size(), grande->screen()->availableGeometry().size());
    on_closing(grande);

    QPointer<QWidget> pequena = new QWidget;
    pequena->resize(300, 200);
    abrir_janela(pequena, &principal);
    QVERIFY(!pequena->isMaximized());
    QCOMPARE(pequena->size(), QSize(300, 200));
    on_closing(pequena);
    // Both closed windows are destroyed here, while their parent is still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Provides a main function that creates the QApplication widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TesteCampos)
#include "test_campos.moc"
