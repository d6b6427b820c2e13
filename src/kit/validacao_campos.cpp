/*
 * Checks and reshapes typed text through event filters, so the fields themselves need no
 * subclassing. One filter sits on the application and runs valid_xml on a field that loses focus;
 * the other sits on a single line edit and reapplies its mask as keys are released. Neither
 * consumes the event, so the field still handles it afterwards.
 */
#include "kit/validacao_campos.h"

#include "base/ambiente.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace termovix {

namespace {

// The text a field holds, and the way to put it back. Non-editable combo boxes hold
// only their own items and are left alone.
bool texto_do_campo(QWidget* campo, QString* texto)
{
    // Any other widget, a spin box included, returns false with texto untouched, and valid_xml
    // takes that as nothing to check.
    if (auto* e = qobject_cast<QLineEdit*>(campo))
        *texto = e->text();
    else if (auto* t = qobject_cast<QTextEdit*>(campo))
        *texto = t->toPlainText();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(campo))
        *texto = p->toPlainText();
    else if (auto* c = qobject_cast<QComboBox*>(campo); c && c->isEditable())
        *texto = c->currentText();
    else
        return false;
    return true;
}

// The setters fire the field's change signals and reset its undo history, so the removed text
// can't be brought back with undo.
void trocar_texto(QWidget* campo, const QString& texto)
{
    if (auto* e = qobject_cast<QLineEdit*>(campo))
        e->setText(texto);
    else if (auto* t = qobject_cast<QTextEdit*>(campo))
        t->setPlainText(texto);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(campo))
        p->setPlainText(texto);
    else if (auto* c = qobject_cast<QComboBox*>(campo))
        c->setEditText(texto);
}

class FiltroXml : public QObject {
public:
    FiltroXml(const Ambiente& amb, QObject* dono)
        : QObject(dono)
        , amb_(amb)
    {
    }

protected:
    // Being on the application, this sees events of every object, so the event type and widget
    // checks must come before the casts. It runs ahead of the field's own handling, so a line
    // edit's editingFinished already finds the corrected text.
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() != QEvent::FocusOut || !alvo->isWidgetType())
            return false;
        // Opening a context menu or a drop-down list is not leaving the field.
        if (static_cast<QFocusEvent*>(evento)->reason() == Qt::PopupFocusReason)
            return false;
        auto* campo = static_cast<QWidget*>(alvo);
        // The entry inside a combo or spin box is checked through its owner.
        if (qobject_cast<QLineEdit*>(campo)
            && (qobject_cast<QComboBox*>(campo->parent())
                || qobject_cast<QAbstractSpinBox*>(campo->parent())))
            return false;
        valid_xml(amb_, campo);
        return false;
    }

private:
    // A copy, since the filter outlives the call that installed it.
    Ambiente amb_;
};

} // namespace

bool valid_xml(const Ambiente& amb, QWidget* campo)
{
    QString texto;
    if (!campo || !texto_do_campo(campo, &texto) || xml_balanceado(texto))
        return true;
    // Paired brackets go too: if "<a> b<" fails the check, the field is left with "a b".
    texto.remove(QLatin1Char('<'));
    texto.remove(QLatin1Char('>'));
    trocar_texto(campo, texto);
    amb.toast(TipoToast::error, campo->window(), QStringLiteral("Erro de validação XML"),
        QStringLiteral("Símbolos '<' e '>' devem estar balanceados e corretamente fechados."));
    return false;
}

void instalar_valid_xml(const Ambiente& amb, QObject* dono)
{
    // Without a dono the application owns the filter. Deleting the owner deletes the filter, and
    // Qt then stops calling it.
    qApp->installEventFilter(new FiltroXml(amb, dono ? dono : qApp));
}

namespace {

class FiltroMascara : public QObject {
public:
    FiltroMascara(QLineEdit* campo, const QString& mascara)
        : QObject(campo)
        , mascara_(mascara)
    {
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        // On release the typed character is already in the text. After Backspace the text stays as
        // the deletion left it until another key is released.
        if (evento->type() == QEvent::KeyRelease
            && static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Backspace) {
            auto* campo = static_cast<QLineEdit*>(alvo);
            const QString novo = aplicar_mascara(campo->text(), mascara_);
            // setText moves the cursor to the end, so skipping it when nothing changes lets the
            // arrow keys work inside the text.
            if (novo != campo->text())
                campo->setText(novo);
        }
        return false;
    }

private:
    QString mascara_;
};

} // namespace

// campo must not be null and owns the filter. A second call adds another mask rather than
// replacing the first.
void mask(QLineEdit* campo, const QString& mascara)
{
    campo->installEventFilter(new FiltroMascara(campo, mascara));
}

} // namespace termovix
