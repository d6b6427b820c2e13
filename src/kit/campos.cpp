/*
 * Gives form fields their common behaviour: marking empty mandatory fields, limiting whole
 * numbers, locking, clearing and timed button texts. Since the Qt input classes share no text
 * interface, the functions try each class in turn with qobject_cast. The error state is kept on
 * the widget itself as the property propriedade_erro, written by verif_campos and read by
 * campo_em_erro. The watchers are event filters parented to their field, so they are destroyed
 * with it. Delayed steps run through Ambiente::depois.
 */
#include "kit/campos.h"

#include "base/ambiente.h"
#include "kit/estilo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QTextEdit>

namespace termovix {

namespace {

// A widget of another class yields empty text, so verif_campos would mark it as in error.
QString texto_de(const QWidget* campo)
{
    if (auto* e = qobject_cast<const QLineEdit*>(campo))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(campo))
        return c->currentText();
    if (auto* t = qobject_cast<const QTextEdit*>(campo))
        return t->toPlainText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(campo))
        return p->toPlainText();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(campo))
        return s->text();
    return {};
}

// Changing a property does not make Qt evaluate style sheet selectors again; removing and
// reapplying the style does.
void repolir(QWidget* w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
    w->update();
}

class VigiaObrigatorio : public QObject {
public:
    explicit VigiaObrigatorio(QWidget* campo)
        : QObject(campo)
    {
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)
            verif_campos(static_cast<QWidget*>(alvo));
        // False lets the event continue to the field; true would swallow its normal focus
        // handling.
        return false;
    }
};

// Acts only when focus leaves, so a number still being typed is not replaced: with a minimum of
// 10, the "1" on the way to "15" is left alone.
class VigiaInteiro : public QObject {
public:
    VigiaInteiro(QLineEdit* campo, std::optional<qlonglong> minimo, std::optional<qlonglong> maximo)
        : QObject(campo)
        , minimo_(minimo)
        , maximo_(maximo)
    {
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        // The filter runs before the field handles the event, so the text is already corrected
        // when QLineEdit emits editingFinished for the lost focus. The cast requires that the
        // filter be installed on line edits only.
        if (evento->type() == QEvent::FocusOut)
            validate_integer(static_cast<QLineEdit*>(alvo), minimo_, maximo_);
        return false;
    }

private:
    std::optional<qlonglong> minimo_;
    std::optional<qlonglong> maximo_;
};

} // namespace

void verif_campos(QWidget* campo)
{
    const bool vazio = texto_de(campo).isEmpty();
    // An unset property reads as false, so a filled field never marked before also stops here.
    // Restyling happens only when the state changes.
    if (campo->property(propriedade_erro).toBool() == vazio)
        return;
    campo->setProperty(propriedade_erro, vazio);
    repolir(campo);
}

bool campo_em_erro(const QWidget* campo)
{
    return campo->property(propriedade_erro).toBool();
}

// Spin boxes have no connection below and are rechecked only on focus changes.
void vigiar_obrigatorio(QWidget* campo)
{
    campo->installEventFilter(new VigiaObrigatorio(campo));
    auto verificar = [campo] { verif_campos(campo); };
    if (auto* e = qobject_cast<QLineEdit*>(campo))
        QObject::connect(e, &QLineEdit::textChanged, campo, verificar);
    else if (auto* c = qobject_cast<QComboBox*>(campo))
        QObject::connect(c, &QComboBox::currentTextChanged, campo, verificar);
    else if (auto* t = qobject_cast<QTextEdit*>(campo))
        QObject::connect(t, &QTextEdit::textChanged, campo, verificar);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(campo))
        QObject::connect(p, &QPlainTextEdit::textChanged, campo, verificar);
    // Marks a field that starts empty right away, before the user touches it.
    verif_campos(campo);
}

// Only the table may be null; the widgets in the list are used unchecked.
void toggle_state(QAbstractItemView* tabela, const QList<QWidget*>& widgets, bool habilitar)
{
    if (tabela)
        tabela->setEnabled(habilitar);
    for (QWidget* w : widgets)
        w->setEnabled(habilitar);
}

// Read-only text can still be selected and copied, which a disabled field would not allow. Widgets
// without a read-only mode here, such as combo boxes, are disabled instead.
void muda_status_campos(const QList<QWidget*>& campos)
{
    for (QWidget* w : campos) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(true);
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            t->setReadOnly(true);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->setReadOnly(true);
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
            s->setReadOnly(true);
        else
            w->setEnabled(false);
    }
}

void to_upper(QLineEdit* campo)
{
    const QString maiusculo = campo->text().toUpper();
    // Avoids a needless setText, which moves the cursor and emits textChanged; a call connected to
    // that signal therefore ends after one repetition.
    if (maiusculo == campo->text())
        return;
    const int cursor = campo->cursorPosition();
    campo->setText(maiusculo);
    // Upper case can change the length: "straße" with the cursor at 6 becomes "STRASSE" with 7
    // characters, and the cursor stays at 6. The minimum covers a text that got shorter.
    campo->setCursorPosition(std::min(cursor, int(maiusculo.size())));
}

void alt_txt(const Ambiente& amb, QWidget* rotulo_ou_botao, const QString& texto, const QString& depois)
{
    auto escrever = [](QWidget* w, const QString& t) {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(t);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(t);
    };
    escrever(rotulo_ou_botao, texto);
    // The widget may be gone after the two seconds, hence the QPointer. What returns is the text
    // passed as depois, not the one shown before the call.
    amb.depois(2000, rotulo_ou_botao, [escrever, w = QPointer<QWidget>(rotulo_ou_botao), depois] {
        if (w)
            escrever(w, depois);
    });
}

void clear(const QList<QLineEdit*>& campos)
{
    for (QLineEdit* c : campos)
        c->clear();
}

void clear_frame(QWidget* recipiente)
{
    // takeAt hands each item to the caller, who must delete it. Deleting an item does not delete
    // its widget, so the widgets are removed separately below; the container's layout remains for
    // refilling.
    if (QLayout* layout = recipiente->layout())
        while (QLayoutItem* item = layout->takeAt(0))
            delete item;
    // Detached at once, deleted when control is back in the event loop, so a button
    // of the container may clear it from its own click.
    const auto filhos = recipiente->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* filho : filhos) {
        filho->hide();
        filho->setParent(nullptr);
        filho->deleteLater();
    }
}

namespace {

// Each step schedules the next, and only the first button shows the count. Starting at 3 it reads
// "OK (3)", "OK (2)", "OK (1)", then "OK" with all surviving buttons enabled after three seconds,
// and takes the focus one second later. The list must not be empty.
void passo_contagem(const Ambiente& amb, QList<QPointer<QAbstractButton>> botoes, int restante)
{
    QAbstractButton* primeiro = botoes.first();
    if (!primeiro)
        return;
    if (restante > 0) {
        primeiro->setText(QStringLiteral("OK (%1)").arg(restante));
        // amb and the list are captured by copy because the lambda runs after this call has
        // returned.
        amb.depois(1000, primeiro, [amb, botoes, restante] { passo_contagem(amb, botoes, restante - 1); });
        return;
    }
    primeiro->setText(QStringLiteral("OK"));
    for (const auto& b : botoes)
        if (b)
            b->setEnabled(true);
    amb.depois(1000, primeiro, [primeiro] { primeiro->setFocus(Qt::OtherFocusReason); });
}

} // namespace

void timer_botao(const Ambiente& amb, const QList<QAbstractButton*>& botoes, int segundos)
{
    if (botoes.isEmpty())
        return;
    QList<QPointer<QAbstractButton>> guardados;
    for (QAbstractButton* b : botoes) {
        b->setEnabled(false);
        guardados.append(b);
    }
    // Zero or a negative time enables the buttons within this same call.
    passo_contagem(amb, guardados, std::max(segundos, 0));
}

void validate_integer(QLineEdit* campo, std::optional<qlonglong> minimo, std::optional<qlonglong> maximo)
{
    static const QRegularExpression inteiro(QStringLiteral("^[+-]?\\d+$"));
    const QString texto = campo->text().trimmed();
    auto trocar = [campo](qlonglong v) { campo->setText(QString::number(v)); };
    if (!inteiro.match(texto).hasMatch()) {
        // Empty text and text such as "12a" or "1.5" become the minimum, or 0 when there is none.
        trocar(minimo.value_or(0));
        return;
    }
    bool ok = false;
    const qlonglong valor = texto.toLongLong(&ok);
    // Too many digits for 64 bits is still a whole number, beyond either bound.
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    // When the conversion overflows, the sign alone decides. With limits 1 and 100,
    // "99999999999999999999" becomes "100" and the same digits with a minus become "1". A value
    // within the limits keeps its text, so "007" is not rewritten.
    if (minimo && (ok ? valor < *minimo : negativo))
        trocar(*minimo);
    else if (maximo && (ok ? valor > *maximo : !negativo))
        trocar(*maximo);
}

// Content already in the field is not checked until it first loses focus.
void vigiar_inteiro(QLineEdit* campo, std::optional<qlonglong> minimo, std::optional<qlonglong> maximo)
{
    campo->installEventFilter(new VigiaInteiro(campo, minimo, maximo));
}

QString rotulo_obrigatorio(const QString& texto)
{
    return texto + QStringLiteral(" (*)");
}

QString sem_marca_obrigatorio(const QString& rotulo)
{
    // Taking the mark from rotulo_obrigatorio keeps adding and removing consistent. "Nome (*)"
    // loses its last four characters and gives "Nome"; a label without the mark is returned
    // unchanged.
    const QString marca = rotulo_obrigatorio(QString());
    return rotulo.endsWith(marca) ? rotulo.chopped(marca.size()) : rotulo;
}

QLabel* legenda_obrigatorio(QWidget* pai)
{
    return new QLabel(QStringLiteral("(*) - Preenchimento obrigatório"), pai);
}

QLabel* linha_verificacao(QWidget* pai)
{
    auto* linha = new QLabel(pai);
    // The fixed name lets the label be found with findChild; it starts without text.
    linha->setObjectName(QStringLiteral("linha_verificacao"));
    linha->setWordWrap(true);
    estilo::cor_texto(linha, estilo::perigo);
    return linha;
}

} // namespace termovix
