// The shell's own widgets: entry with placeholder, collapsible group, spinner, text
// context menu, toasts, and the production timers.
#include "ambiente_de_teste.h"
#include "kit/campos.h"
#include "kit/entry_with_placeholder.h"
#include "kit/estilo.h"
#include "kit/menu_contexto.h"
#include "kit/spinner.h"
#include "kit/tamanho_campo.h"
#include "kit/texto_simples.h"
#include "kit/toast.h"
#include "kit/toggled_frame.h"
#include "kit/widgets_comuns.h"
#include "shell/ambiente_padrao.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

using namespace termovix;

namespace {

// A separator is listed as "-", so it keeps its place in the list and the positions of the entries
// after it can be checked.
QStringList textos(const QMenu* menu)
{
    QStringList t;
    for (const QAction* a : menu->actions())
        t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
}

// Finds an entry by its exact label and gives null when the menu has none.
QAction* acao(const QMenu* menu, const QString& texto)
{
    for (QAction* a : menu->actions())
        if (a->text() == texto)
            return a;
    return nullptr;
}

// The window shown and active with the field focused, as the user finds it to type.
bool em_foco(QWidget& janela, QWidget* campo)
{
    // Waits for the window to become active before giving the field the focus, because a focus
    // request in an inactive window takes effect only on activation. The result is a bool so that
    // the caller can wrap it in QVERIFY, which works only in functions returning nothing.
    janela.show();
    janela.activateWindow();
    if (!QTest::qWaitForWindowActive(&janela))
        return false;
    campo->setFocus();
    return campo->hasFocus();
}

} // namespace

class TesteWidgets : public QObject {
    Q_OBJECT

private slots:
    void placeholder_some_no_foco();
    void toggled_frame_abre_e_fecha();
    void toggled_frame_fixo_so_aciona();
    void spinner_carrega_e_alterna();
    void spinner_pedido_de_novo_continua_animando();
    void menu_contexto_itens_e_estado();
    void menu_contexto_age_no_campo();
    void menu_contexto_instalado_no_clique_direito();
    void control_a_e_control_tab();
    void toast_fecha_em_5000_ms_e_empilha();
    void toast_nao_cobre_botoes_e_mostra_o_titulo_inteiro();
    void texto_digitado_nao_vira_marcacao();
    void campo_limitado_recusa_sem_cortar();
    void caixa_de_texto_limitada_recusa_sem_cortar();
    void temporizadores_qt();
    void tema_carrega_sem_erros();
    void link_nao_responde_ao_enter_do_formulario();
};

// A form's Enter belongs to its default button: a link that gets the focus (Tab
// passes over it) must not take the Enter of the dialog it sits in.
void TesteWidgets::link_nao_responde_ao_enter_do_formulario()
{
    // A QDialog hands Return to its default button, but a push button inside it becomes
    // auto-default unless told otherwise, and would then take the key while focused. The two
    // counters show which button was really pressed.
    QDialog dialogo;
    auto* campo = new QLineEdit(&dialogo);
    auto* link = widgets::link(QStringLiteral("Cadastre-se"), &dialogo, "cadastre_se");
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialogo);
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(&dialogo);
    layout->addWidget(campo);
    layout->addWidget(link);
    layout->addWidget(ok);
    int links = 0;
    int oks = 0;
    QObject::connect(link, &QPushButton::clicked, [&links] { ++links; });
    QObject::connect(ok, &QPushButton::clicked, [&oks] { ++oks; });
    dialogo.show();
    // The focus is set by hand because Tab would not stop on the link.
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(links, 0);
    QCOMPARE(oks, 1);
    QCOMPARE(link->objectName(), QStringLiteral("cadastre_se"));
}

void TesteWidgets::placeholder_some_no_foco()
{
    QWidget janela;
    auto* campo = new EntryWithPlaceholder(&janela, QStringLiteral("dd/mm/aaaa"));
    // A second field is needed to hold the focus, since the placeholder is checked both with and
    // without it.
    auto* outro = new QLineEdit(&janela);
    // Declared after the window it lays out, so it is destroyed first; the other order would have
    // the window delete an object on the stack.
    QVBoxLayout layout(&janela);
    layout.addWidget(campo);
    layout.addWidget(outro);
    outro->setFocus();
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QCOMPARE(QApplication::focusWidget(), outro);

    QVERIFY(campo->text().isEmpty());
    // The placeholder counts as shown while the field is empty and without focus. It is not
    // content: text() stays empty meanwhile.
    QVERIFY(campo->mostrando_placeholder());
    QCOMPARE(campo->placeholderText(), QStringLiteral("dd/mm/aaaa"));
    campo->setFocus();
    QVERIFY(!campo->mostrando_placeholder());
    outro->setFocus();
    QVERIFY(campo->mostrando_placeholder());
    campo->setFocus();
    // With text typed, leaving the field must not bring the placeholder back.
    QTest::keyClicks(campo, QStringLiteral("01"));
    outro->setFocus();
    QCOMPARE(campo->text(), QStringLiteral("01"));
    QVERIFY(!campo->mostrando_placeholder());
}

// The button's arrow, aberto() and the visibility of the content have to agree after each click,
// whether it lands on the arrow or on the title.
void TesteWidgets::toggled_frame_abre_e_fecha()
{
    ToggledFrame grupo(nullptr, QStringLiteral("Back-up"));
    // Created without a parent; adding it to the layout places it inside the group, which also
    // makes the group its owner.
    auto* botao = new QPushButton(QStringLiteral("Abrir pasta"));
    grupo.layout_conteudo()->addWidget(botao);
    grupo.show();
    QVERIFY(!grupo.aberto());
    QCOMPARE(grupo.botao()->text(), QStringLiteral("⏵"));
    QVERIFY(!botao->isVisible());
    QCOMPARE(grupo.rotulo()->text(), QStringLiteral("Back-up"));
    QVERIFY(grupo.rotulo()->font().bold());
    QCOMPARE(grupo.rotulo()->palette().color(QPalette::WindowText), QColor(0x19, 0x87, 0x54));

    QTest::mouseClick(grupo.botao(), Qt::LeftButton);
    QVERIFY(grupo.aberto());
    QCOMPARE(grupo.botao()->text(), QStringLiteral("⏷"));
    QVERIFY(botao->isVisible());
    // The title toggles too.
    QTest::mouseClick(grupo.rotulo(), Qt::LeftButton);
    QVERIFY(!grupo.aberto());
    QCOMPARE(grupo.botao()->text(), QStringLiteral("⏵"));
    QVERIFY(!botao->isVisible());
}

// A fixed group does not open when clicked: it emits acionado and keeps both its state and its
// arrow.
void TesteWidgets::toggled_frame_fixo_so_aciona()
{
    ToggledFrame grupo(nullptr, QStringLiteral("Unidades"));
    grupo.set_fixo(true);
    int acionado = 0;
    connect(&grupo, &ToggledFrame::acionado, this, [&acionado] { ++acionado; });
    grupo.show();
    QTest::mouseClick(grupo.botao(), Qt::LeftButton);
    QCOMPARE(acionado, 1);
    QVERIFY(!grupo.aberto());
    QCOMPARE(grupo.botao()->text(), QStringLiteral("⏵"));
}

// The expected frame count and delay are read from the image file itself, so replacing the picture
// does not call for new numbers here.
void TesteWidgets::spinner_carrega_e_alterna()
{
    teste::AmbienteDeTeste amb;
    const Instalacao& inst = amb.ambiente().instalacao;
    QImageReader gif(inst.img(QStringLiteral("spinner_primary.gif")));
    const int total = gif.imageCount();
    // With one frame or none, the count expected below, one less than the file holds, would leave
    // nothing to play.
    QVERIFY(total > 1);
    QImage primeiro;
    QVERIFY(gif.read(&primeiro));
    // Read after the first frame, because the delay the reader reports belongs to the frame it has
    // just read.
    const int atraso = gif.nextImageDelay();

    Spinner s(inst, nullptr, 30, 30, QStringLiteral("Estabelecendo conexão..."));
    QCOMPARE(s.text(), QStringLiteral("Estabelecendo conexão..."));
    QCOMPARE(s.quadros(QStringLiteral("normal")), total - 1);
    QVERIFY(s.quadros(QStringLiteral("warning")) > 0);
    QVERIFY(s.quadros(QStringLiteral("success")) > 0);
    QCOMPARE(s.atraso_ms(), atraso);
    const QLabel* imagem = s.findChild<QLabel*>();
    QVERIFY(!imagem->pixmap().isNull());

    s.play(QStringLiteral("warning"));
    QVERIFY(s.rodando());
    QCOMPARE(s.estado(), QStringLiteral("warning"));
    s.set_text(QStringLiteral("Aguarde estabilização"));
    QCOMPARE(s.text(), QStringLiteral("Aguarde estabilização"));

    const QStringList paradas { QStringLiteral("danger"), QStringLiteral("warning"),
        QStringLiteral("success"), QStringLiteral("v"), QStringLiteral("x") };
    for (const QString& p : paradas) {
        // The spinner is set going again before each pause, so rodando() turning false is the work
        // of pause and not left over from the previous round.
        s.play(QStringLiteral("success"));
        s.pause(p);
        QVERIFY(!s.rodando());
        QCOMPARE(s.estado(), p);
        // The still picture must fill its label exactly, as one of another size would be cut or
        // leave a gap.
        QCOMPARE(imagem->pixmap().size(), imagem->size());
    }
    // An unknown animation leaves it as it was.
    s.play(QStringLiteral("rosa"));
    QVERIFY(!s.rodando());
    // "x" is the last entry of the list above, so it is the state that the refused name must leave
    // in place.
    QCOMPARE(s.estado(), QStringLiteral("x"));
}

// A caller that repeats play() faster than a frame lasts (a connection retried at
// once) must not hold the animation on its first frame.
void TesteWidgets::spinner_pedido_de_novo_continua_animando()
{
    teste::AmbienteDeTeste amb;
    Spinner s(amb.ambiente().instalacao, nullptr, 30, 30, QStringLiteral("Estabelecendo conexão..."));
    const QLabel* imagem = s.findChild<QLabel*>();
    s.play(QStringLiteral("normal"));
    // The cache key changes when the label receives a different picture, which makes it a cheap
    // way to see that the frame moved on.
    const qint64 primeiro = imagem->pixmap().cacheKey();
    QElapsedTimer relogio;
    relogio.start();
    // Runs for the length of four frames and asks again about every quarter of one. With a delay
    // of 40 ms that is a call each 10 ms: if play() restarted the wait, the 40 ms would never be
    // reached.
    while (relogio.elapsed() < 4 * s.atraso_ms()) {
        s.play(QStringLiteral("normal"));
        // The wait also runs the event loop that the frame timer depends on. The lower bound of 1
        // covers delays under 4 ms, where the division gives zero.
        QTest::qWait(std::max(1, s.atraso_ms() / 4));
    }
    QVERIFY(imagem->pixmap().cacheKey() != primeiro);
}

// Cut and copy depend on a selection, while paste is enabled without one. The menu is built again
// after the selection changes, so what is checked is the state a newly opened menu gets.
void TesteWidgets::menu_contexto_itens_e_estado()
{
    QLineEdit campo(QStringLiteral("TT-01"));
    QMenu* menu = criar_menu_contexto(&campo); // owned by the field
    QCOMPARE(textos(menu),
        (QStringList { QStringLiteral("Recortar"), QStringLiteral("Copiar"), QStringLiteral("Colar"),
            QStringLiteral("-"), QStringLiteral("Selecionar tudo") }));
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            QVERIFY(!a->icon().isNull());
    QVERIFY(!acao(menu, QStringLiteral("Recortar"))->isEnabled());
    QVERIFY(!acao(menu, QStringLiteral("Copiar"))->isEnabled());
    QVERIFY(acao(menu, QStringLiteral("Colar"))->isEnabled());

    campo.setSelection(0, 2);
    menu = criar_menu_contexto(&campo);
    QVERIFY(acao(menu, QStringLiteral("Recortar"))->isEnabled());
    QVERIFY(acao(menu, QStringLiteral("Copiar"))->isEnabled());

    QTextEdit texto;
    texto.setPlainText(QStringLiteral("linha"));
    menu = criar_menu_contexto(&texto);
    QVERIFY(!acao(menu, QStringLiteral("Copiar"))->isEnabled());
    texto.selectAll();
    menu = criar_menu_contexto(&texto);
    QVERIFY(acao(menu, QStringLiteral("Copiar"))->isEnabled());
}

// Triggers the entries in an order where each prepares the next: select all, cut what was
// selected, then paste it back into the emptied field.
void TesteWidgets::menu_contexto_age_no_campo()
{
    QLineEdit campo(QStringLiteral("Forno"));
    QMenu* menu = criar_menu_contexto(&campo); // owned by the field
    acao(menu, QStringLiteral("Selecionar tudo"))->trigger();
    QCOMPARE(campo.selectedText(), QStringLiteral("Forno"));
    menu = criar_menu_contexto(&campo);
    acao(menu, QStringLiteral("Recortar"))->trigger();
    QVERIFY(campo.text().isEmpty());
    // Not every platform the tests run on gives the text back from its clipboard, so pasting is
    // checked only if the cut text can be read there.
    if (QGuiApplication::clipboard()->text() == QLatin1String("Forno")) {
        menu = criar_menu_contexto(&campo);
        acao(menu, QStringLiteral("Colar"))->trigger();
        QCOMPARE(campo.text(), QStringLiteral("Forno"));
    }
}

void TesteWidgets::menu_contexto_instalado_no_clique_direito()
{
    QObject dono;
    instalar_menu_contexto(&dono);
    QWidget janela;
    auto* campo = new QLineEdit(QStringLiteral("x"), &janela);
    auto* texto = new QPlainTextEdit(&janela);
    QVBoxLayout layout(&janela);
    layout.addWidget(campo);
    layout.addWidget(texto);
    janela.show();

    // A plain text edit is a scroll area, and the mouse acts on its viewport, so the event goes
    // there rather than to the edit itself.
    for (QWidget* alvo : { static_cast<QWidget*>(campo), texto->viewport() }) {
        QStringList vistos;
        // Queued before the event is sent, because an open menu may hold sendEvent until it
        // closes. The timer reads the entries and closes the menu, which lets the test go on.
        QTimer::singleShot(0, [&vistos] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                vistos = textos(menu);
                menu->close();
            }
        });
        QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(2, 2), alvo->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(alvo, &evento);
        // value() gives an empty string when the position does not exist, so a menu that did not
        // open fails the comparison instead of reading outside the list. Position 4 follows the
        // separator at 3.
        QCOMPARE(vistos.value(0), QStringLiteral("Recortar"));
        QCOMPARE(vistos.value(4), QStringLiteral("Selecionar tudo"));
    }
}

// The first key press is a control: it shows that the page does change without the filter, so the
// unchanged index later on is the filter's doing.
void TesteWidgets::control_a_e_control_tab()
{
    QTabWidget abas;
    auto* pagina = new QWidget;
    auto* campo = new QLineEdit(pagina);
    auto* texto = new QTextEdit(pagina);
    QVBoxLayout layout(pagina);
    layout.addWidget(campo);
    layout.addWidget(texto);
    abas.addTab(pagina, QStringLiteral("Dados"));
    abas.addTab(new QWidget, QStringLiteral("Pontos"));
    abas.show();

    // Without the filter the toolkit switches pages; the filter is what stops it.
    QTest::keyClick(campo, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(abas.currentIndex(), 1);
    abas.setCurrentIndex(0);

    QObject dono;
    instalar_menu_contexto(&dono);
    QTest::keyClick(campo, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(abas.currentIndex(), 0);
    // Qt reports Tab with Shift as a key of its own, Backtab, so the backward direction needs a
    // separate check.
    QTest::keyClick(campo, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(abas.currentIndex(), 0);

    texto->setPlainText(QStringLiteral("primeira\nsegunda"));
    QTest::keyClick(texto, Qt::Key_A, Qt::ControlModifier);
    // A text cursor returns the break between paragraphs as U+2029 and not as a newline.
    QCOMPARE(texto->textCursor().selectedText(), QStringLiteral("primeira\u2029segunda"));
}

// Time comes from a virtual clock that moves only through avancar, so the limit can be checked to
// the millisecond without waiting.
void TesteWidgets::toast_fecha_em_5000_ms_e_empilha()
{
    teste::RelogioVirtual tempo;
    QWidget janela;
    janela.show();
    // Held by QPointer because the toast is destroyed when its time is up, and the pointer turning
    // null is how the test sees it.
    QPointer<Toast> primeiro = mostrar_toast(tempo, TipoToast::success, &janela, QStringLiteral("Sucesso"),
        QStringLiteral("Cadastro atualizado com êxito"));
    tempo.avancar(1000);
    QPointer<Toast> segundo
        = mostrar_toast(tempo, TipoToast::error, &janela, QStringLiteral("Erro"), QString());
    QCOMPARE(toasts_abertos(), (QList<Toast*> { primeiro, segundo }));
    QCOMPARE(primeiro->titulo(), QStringLiteral("Sucesso"));
    QCOMPARE(primeiro->mensagem(), QStringLiteral("Cadastro atualizado com êxito"));
    QCOMPARE(segundo->tipo(), TipoToast::error);
    QVERIFY(primeiro->isVisible() && segundo->isVisible());

    // Bottom-right corner, the newer one above.
    const QRect area = janela.screen()->availableGeometry();
    QVERIFY(primeiro->frameGeometry().bottom() <= area.bottom());
    QVERIFY(primeiro->frameGeometry().right() <= area.right());
    QVERIFY(primeiro->frameGeometry().right() > area.center().x());
    // Screen coordinates grow downwards, so the newer toast is above when its bottom edge has the
    // smaller number.
    QVERIFY(segundo->frameGeometry().bottom() < primeiro->frameGeometry().top());

    // The first toast is now 1000 + 3999 = 4999 ms old and must still be there; the next step
    // completes the 5000.
    tempo.avancar(3999);
    QVERIFY(primeiro);
    tempo.avancar(1);
    // The closed toast is deleted through a posted event, which moving the virtual clock does not
    // deliver, so it is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(primeiro.isNull());
    // The one left moves down into the freed place.
    QVERIFY(segundo->frameGeometry().bottom() > area.center().y());
    // The second toast opened at 1000 and the clock stands at 5000, so another 1000 brings it to
    // its own limit.
    tempo.avancar(1000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(segundo.isNull());
    QVERIFY(toasts_abertos().isEmpty());
}

// A maximised window with its buttons along the bottom-right corner, and another
// column of buttons at the right edge: the toasts stack clear of all of them, and
// a title longer than a toast is wide wraps instead of being cut.
void TesteWidgets::toast_nao_cobre_botoes_e_mostra_o_titulo_inteiro()
{
    teste::RelogioVirtual tempo;
    QWidget janela;
    // The window takes the whole working area, so positions measured from its size put the buttons
    // at the screen corner where the toasts appear.
    janela.setGeometry(janela.screen()->availableGeometry());
    const QRect area = janela.screen()->availableGeometry();
    // Each round adds one button to the bottom row, 130 pixels further left, and one to the
    // right-hand column, 40 pixels further down. The column starts 240 pixels above the bottom
    // edge.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QStringLiteral("Botão %1").arg(i), &janela);
        b->setGeometry(area.width() - 130 * (i + 1), area.height() - 40, 120, 30);
        auto* lateral = new QPushButton(QStringLiteral("Lateral %1").arg(i), &janela);
        lateral->setGeometry(area.width() - 130, area.height() - 240 + 40 * i, 120, 30);
    }
    janela.show();
    const QString longo = QStringLiteral("Houve uma falha de comunicação com o Forno Termovix Lumic Plurex");
    QList<QPointer<Toast>> toasts;
    // A short title between two long ones makes the stack deal with toasts of different heights.
    for (const QString& titulo : { longo, QStringLiteral("Sucesso"), longo })
        toasts << mostrar_toast(tempo, TipoToast::error, &janela, titulo, QStringLiteral("Porta COM12"));
    QList<QRect> lugares;
    for (const QPointer<Toast>& t : toasts) {
        QVERIFY(t && t->isVisible());
        const QRect lugar = t->frameGeometry();
        QVERIFY(area.contains(lugar));
        for (const QPushButton* b : janela.findChildren<QPushButton*>())
            QVERIFY2(
                !lugar.intersects(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())), qPrintable(b->text()));
        // Comparing each toast with those before it covers every pair once.
        for (const QRect& outro : lugares)
            QVERIFY(!lugar.intersects(outro));
        lugares << lugar;
        // The title whole: its label as tall as its wrapped lines need, inside the toast.
        QLabel* titulo = nullptr;
        for (QLabel* l : t->findChildren<QLabel*>())
            if (l->text() == t->titulo())
                titulo = l;
        QVERIFY(titulo);
        // Lets pending layout work finish, so the sizes read next are final.
        QCoreApplication::processEvents();
        QVERIFY(titulo->geometry().right() < t->width());
        QVERIFY2(titulo->height() >= titulo->heightForWidth(titulo->width()), qPrintable(t->titulo()));
        // A label squeezed into a narrow column could also be tall enough for its text; this lower
        // bound on the width rules that out.
        QVERIFY(titulo->width()
            >= QFontMetrics(titulo->font()).horizontalAdvance(QStringLiteral("Forno Termovix")));
    }
    // The virtual clock is not advanced in this test, so the toasts would stay open. They are
    // closed by hand because another test compares the complete list of open toasts.
    for (const QPointer<Toast>& t : toasts)
        if (t)
            t->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// These are the production timers, so the test waits in real time, with intervals of 1 ms to keep
// it short.
void TesteWidgets::temporizadores_qt()
{
    AmbientePadrao padrao(Instalacao { QStringLiteral("/tmp/") });
    Temporizadores& t = *padrao.ambiente().temporizadores;

    int uma_vez = 0;
    int orfao = 0;
    t.depois(1, nullptr, [&uma_vez] { ++uma_vez; });
    auto* contexto = new QObject;
    t.depois(1, contexto, [&orfao] { ++orfao; });
    // The context dies before the event loop has run, so its callback must not be called; orfao is
    // checked further down, after time enough for it to fire.
    delete contexto;
    QTRY_COMPARE(uma_vez, 1);

    int repeticoes = 0;
    int id = 0;
    // id is captured by reference because its value is known only once repetir returns. The
    // callback runs later, from the event loop, and cancels its own timer on the third call.
    id = t.repetir(1, nullptr, [&] {
        if (++repeticoes == 3)
            t.cancelar(id);
    });
    QTRY_COMPARE(repeticoes, 3);
    // Twenty times the interval: a timer that was still alive would have raised the count by then.
    QTest::qWait(20);
    QCOMPARE(repeticoes, 3);
    QCOMPARE(orfao, 0);

    auto* dono = new QObject;
    int do_dono = 0;
    t.repetir(1, dono, [&do_dono] { ++do_dono; });
    QTRY_VERIFY(do_dono > 0);
    delete dono;
    // The count reached is noted after the owner is deleted; a later change would mean that the
    // repetition outlived it.
    const int visto = do_dono;
    QTest::qWait(20);
    QCOMPARE(do_dono, visto);
}

void TesteWidgets::tema_carrega_sem_erros()
{
    // Set before the theme is applied, since Qt reports a style sheet it cannot parse as a warning
    // at that moment. The pattern matches both "stylesheet" and "style sheet", in either case.
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("style ?sheet"), QRegularExpression::CaseInsensitiveOption));
    estilo::aplicar_tema(*qApp);
    QWidget janela;
    QVBoxLayout layout(&janela);
    auto* campo = new QLineEdit;
    layout.addWidget(campo);
    layout.addWidget(new QPushButton(QStringLiteral("Salvar")));
    layout.addWidget(new QTabWidget);
    campo->setProperty(propriedade_erro, true);
    janela.show();
    campo->setFocus();
    QCoreApplication::processEvents();
    // A field in error keeps its red outline while focused.
    const QImage imagem = campo->grab().toImage();
    // The leftmost pixel at half height lies on the outline and away from the rounded corners and
    // the text.
    QCOMPARE(imagem.pixelColor(0, imagem.height() / 2), estilo::perigo);
    campo->setProperty(propriedade_erro, false);
    // Changing a property does not make Qt evaluate the style sheet again for a widget already
    // polished. Without these two calls the field would keep its error outline.
    campo->style()->unpolish(campo);
    campo->style()->polish(campo);
    QCOMPARE(campo->grab().toImage().pixelColor(0, imagem.height() / 2), estilo::primario);
    // Takes the theme off the application so that the tests that run afterwards are not affected
    // by it.
    qApp->setStyleSheet(QString());
}

// A name typed as markup is shown as the characters typed, in toasts and in any
// label of the program.
void TesteWidgets::texto_digitado_nao_vira_marcacao()
{
    const QString hostil = QStringLiteral("<h1>Big</h1>");
    Toast toast(TipoToast::info, QStringLiteral("Bem-vindo, ") + hostil, hostil);
    for (QLabel* rotulo : toast.findChildren<QLabel*>())
        if (!rotulo->text().isEmpty())
            QCOMPARE(rotulo->textFormat(), Qt::PlainText);
    QCOMPARE(toast.titulo(), QStringLiteral("Bem-vindo, <h1>Big</h1>"));

    QObject dono;
    instalar_texto_simples(&dono);
    QWidget janela;
    auto* rotulo = new QLabel(hostil, &janela);
    auto* simples = new QLabel(QStringLiteral("Big"), &janela);
    // Installing the rule changes nothing on a label that has not been shown yet; the format turns
    // to plain when the window appears.
    QCOMPARE(rotulo->textFormat(), Qt::AutoText);
    janela.show();
    QCOMPARE(rotulo->textFormat(), Qt::PlainText);
    // As wide as its own characters, which a rendered heading "Big" would not be.
    QVERIFY(rotulo->sizeHint().width() > simples->sizeHint().width() * 3);

    // A tooltip is rendered as markup when it looks like markup: the plain form reads
    // back as the characters typed, line breaks and spaces included.
    for (const QString& dica : { hostil, QStringLiteral("C:/<b>certificados</b>/a  &amp; b.pdf\nlinha 2") }) {
        QTextDocument documento;
        // Reading the markup back through a document undoes the escaping, so the comparison covers
        // the tags, the double space, the written "&amp;" and the line break.
        documento.setHtml(dica_simples(dica));
        QCOMPARE(documento.toPlainText(), dica);
        // The tooltip has to recognise the result as markup; otherwise it would show the escapes
        // themselves to the user.
        QVERIFY(Qt::mightBeRichText(dica_simples(dica)));
    }

    // The plain-text rule leaves the tooltip's own label alone: it shows the text,
    // not the markup that carries it.
    const QString caminho = QStringLiteral("C:/certificados/a.pdf");
    QToolTip::showText(janela.mapToGlobal(QPoint(5, 5)), dica_simples(caminho), &janela);
    QLabel* dica = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            dica = static_cast<QLabel*>(w);
    QVERIFY(dica);
    const QLabel mesmo_texto(caminho);
    // Markup shown as raw characters would be much wider than the path alone; the margin of one
    // half allows for the tooltip's own borders.
    QVERIFY2(dica->sizeHint().width() < mesmo_texto.sizeHint().width() * 3 / 2, qPrintable(dica->text()));
    QToolTip::hideText();
}

void TesteWidgets::campo_limitado_recusa_sem_cortar()
{
    teste::AmbienteDeTeste amb;
    QWidget janela;
    auto* nome = new QLineEdit(&janela);
    limitar_campo(amb, nome, QStringLiteral("Nome"), 10);
    QVERIFY(em_foco(janela, nome));

    QTest::keyClicks(nome, QStringLiteral("abcdefghijkl"));
    QCOMPARE(nome->text(), QStringLiteral("abcdefghij"));
    // Twelve keys against a limit of 10: 'k' and 'l' are refused, with one toast for each.
    QCOMPARE(amb.toasts.toasts.size(), 2);
    QVERIFY(amb.toasts.contem(TipoToast::error, QStringLiteral("Texto muito longo"),
        QStringLiteral("O campo \"Nome\" aceita no máximo 10 caracteres.")));

    // A paste that does not fit changes nothing, whatever its size.
    nome->setText(QStringLiteral("abc"));
    nome->end(false);
    // The field holds 3 characters, so 8 more make 11, one over the limit. The refusal is total:
    // no part of the pasted text is kept.
    for (const QString& colado : { QStringLiteral("12345678"), QString(100000, QLatin1Char('x')) }) {
        QGuiApplication::clipboard()->setText(colado);
        nome->paste();
        QCOMPARE(nome->text(), QStringLiteral("abc"));
    }
    // The boundary case: 3 + 7 = 10 characters fit exactly and are accepted.
    QGuiApplication::clipboard()->setText(QStringLiteral("1234567"));
    nome->paste();
    QCOMPARE(nome->text(), QStringLiteral("abc1234567"));
    QCOMPARE(campo_longo_demais({ nome }), std::nullopt);

    // A longer stored text is shown whole; it may be shortened, not lengthened, and the
    // save is told which field does not fit.
    const QString guardado(15, QLatin1Char('g'));
    // The stored text is loaded while the field has no focus, and getting the focus back must not
    // shorten it.
    nome->clearFocus();
    nome->setText(guardado);
    nome->setFocus();
    QCOMPARE(nome->text(), guardado);
    QCOMPARE(
        campo_longo_demais({ nome }), QStringLiteral("O campo \"Nome\" aceita no máximo 10 caracteres."));
    nome->end(false);
    QTest::keyClick(nome, Qt::Key_X);
    QCOMPARE(nome->text(), guardado);
    QTest::keyClick(nome, Qt::Key_Backspace);
    // Fourteen characters are still over the limit, yet the deletion is accepted because it brings
    // the text closer to it.
    QCOMPARE(nome->text(), guardado.left(14));
}

// A text box has no validator: an edit past the limit is undone whole, the cursor
// stays where the user was, and the window-wide check finds the box by its name.
void TesteWidgets::caixa_de_texto_limitada_recusa_sem_cortar()
{
    teste::AmbienteDeTeste amb;
    QWidget janela;
    auto* notas = new QPlainTextEdit(&janela);
    limitar_campo(amb, notas, QStringLiteral("Notas"), 10);
    QVERIFY(em_foco(janela, notas));

    QTest::keyClicks(notas, QStringLiteral("abcdefghijkl"));
    QCOMPARE(notas->toPlainText(), QStringLiteral("abcdefghij"));
    // The cursor is at the end of the accepted text, so undoing the refused keys has not sent it
    // back to the start.
    QCOMPARE(notas->textCursor().position(), 10);
    QCOMPARE(amb.toasts.toasts.size(), 2);
    QVERIFY(amb.toasts.contem(TipoToast::error, QStringLiteral("Texto muito longo"),
        QStringLiteral("O campo \"Notas\" aceita no máximo 10 caracteres.")));

    notas->setPlainText(QStringLiteral("ab\ncd"));
    QTextCursor meio = notas->textCursor();
    meio.setPosition(2);
    // textCursor() hands out a copy, so moving it has no effect on the box until it is set back.
    notas->setTextCursor(meio);
    QGuiApplication::clipboard()->setText(QString(100000, QLatin1Char('x')));
    notas->paste();
    QCOMPARE(notas->toPlainText(), QStringLiteral("ab\ncd"));
    QCOMPARE(notas->textCursor().position(), 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("12345"));
    notas->paste();
    // The line break counts as a character: "ab\ncd" is 5 long, and the 5 pasted ones bring it to
    // exactly 10.
    QCOMPARE(notas->toPlainText(), QStringLiteral("ab12345\ncd"));
    QCOMPARE(campo_longo_demais_em(&janela), std::nullopt);

    // A longer stored text is kept whole and may be shortened; the save is refused.
    const QString guardado(15, QLatin1Char('g'));
    notas->clearFocus();
    notas->setPlainText(guardado);
    notas->setFocus();
    // The check receives the window alone and still names the box, so the name and limit given to
    // limitar_campo can be found from the widget.
    QCOMPARE(
        campo_longo_demais_em(&janela), QStringLiteral("O campo \"Notas\" aceita no máximo 10 caracteres."));
    notas->moveCursor(QTextCursor::End);
    QTest::keyClick(notas, Qt::Key_X);
    QCOMPARE(notas->toPlainText(), guardado);
    QTest::keyClick(notas, Qt::Key_Backspace);
    QCOMPARE(notas->toPlainText(), guardado.left(14));
}

QTEST_MAIN(TesteWidgets)
#include "test_widgets.moc"
