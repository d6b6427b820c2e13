/*
 * Checks and reshapes what users type, by means of Qt event filters. One filter sits on the
 * application and hands a field that loses focus to valid_xml, which strips the angle brackets and
 * shows a toast when xml_balanceado refuses the text. The other sits on a single line edit and
 * rewrites its text through aplicar_mascara after a key release. Both filters return false, so the
 * widgets still receive their events.
 */
#include "shell/validacao.h"

#include "shell/ambiente.h"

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

bool e_vaga(QChar c)
{
    return c == QLatin1Char('#') || c == QLatin1Char('&');
}

// The text a field holds, and the way to put it back. Non-editable combo boxes hold
// only their own items and are left alone.
bool texto_do_campo(QWidget* campo, QString* texto)
{
    // The casts choose the accessor by widget class. Any other class returns false and leaves
    // *texto untouched, which valid_xml takes as nothing to check.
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

// Must cover the same classes as texto_do_campo, or a field could be found unbalanced and never
// corrected.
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
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        // An application-wide filter sees the events of every object in the GUI thread, so the
        // widget test has to come before the cast to QWidget below.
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
        // The result is not needed: the field has been corrected by then and focus moves on
        // regardless.
        valid_xml(amb_, campo);
        return false;
    }

private:
    // A copy, so the Ambiente passed to the constructor need not outlive the filter.
    Ambiente amb_;
};

} // namespace

// Counts open brackets and ignores what stands between them: "a<b>" goes 1, 0 and passes, "<<>>"
// passes, "><" fails at its first character, and an empty text passes.
bool xml_balanceado(const QString& texto)
{
    int abertos = 0;
    for (const QChar c : texto) {
        if (c == QLatin1Char('<')) {
            ++abertos;
        } else if (c == QLatin1Char('>')) {
            if (abertos == 0)
                return false;
            --abertos;
        }
    }
    return abertos == 0;
}

bool valid_xml(const Ambiente& amb, QWidget* campo)
{
    QString texto;
    if (!campo || !texto_do_campo(campo, &texto) || xml_balanceado(texto))
        return true;
    // Matched pairs go as well: "<i>x>" becomes "ix". With no bracket left, the next check of the
    // same field passes.
    texto.remove(QLatin1Char('<'));
    texto.remove(QLatin1Char('>'));
    trocar_texto(campo, texto);
    amb.toast(TipoToast::error, campo->window(), QStringLiteral("Erro de validação XML"),
        QStringLiteral("Símbolos '<' e '>' devem estar balanceados e corretamente fechados."));
    return false;
}

void instalar_valid_xml(const Ambiente& amb, QObject* dono)
{
    // Needs an existing QApplication. Without a dono the application owns the filter; destroying
    // the owner deletes the filter and so ends the check.
    qApp->installEventFilter(new FiltroXml(amb, dono ? dono : qApp));
}

// Fills the mask's slots from left to right: "25122024" with "##/##/####" gives "25/12/2024", and
// a partial "2512" gives "25/12/".
QString aplicar_mascara(const QString& texto, const QString& mascara)
{
    QString limpo;
    // Takes out the mask's own literals, so text that is already masked can go through again:
    // "25/12/2024" returns to "25122024" before it is rebuilt.
    for (const QChar c : texto)
        if (!(mascara.contains(c) && !e_vaga(c)))
            limpo += c;
    limpo.truncate(mascara.count(QLatin1Char('#')) + mascara.count(QLatin1Char('&')));

    QString saida;
    qsizetype pos = 0;
    // Literals written as soon as the slot before them is filled.
    auto literais = [&] {
        while (pos < mascara.size() && !e_vaga(mascara[pos]))
            saida += mascara[pos++];
    };
    for (const QChar c : limpo) {
        if (pos >= mascara.size())
            break;
        // Matters only for a mask that begins with literals, as later ones are written right after
        // a slot: "(##)" with "1" gives "(1".
        if (!e_vaga(mascara[pos]))
            literais();
        // In range: limpo is empty for a mask without slots, and the test above stops once the
        // mask is used up.
        const QChar vaga = mascara[pos];
        // A character of the wrong kind is dropped without moving pos, so the next one tries the
        // same slot.
        if ((vaga == QLatin1Char('#') && !c.isDigit()) || (vaga == QLatin1Char('&') && !c.isLetter()))
            continue;
        saida += c;
        ++pos;
        literais();
    }
    return saida;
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
        // Backspace is left out because the mask would at once put back a literal just deleted:
        // "25" becomes "25/" again.
        if (evento->type() == QEvent::KeyRelease
            && static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Backspace) {
            auto* campo = static_cast<QLineEdit*>(alvo);
            const QString novo = aplicar_mascara(campo->text(), mascara_);
            // Writes only on a difference, since setText moves the cursor to the end and clears
            // the undo history.
            if (novo != campo->text())
                campo->setText(novo);
        }
        return false;
    }

private:
    QString mascara_;
};

} // namespace

void mask(QLineEdit* campo, const QString& mascara)
{
    campo->installEventFilter(new FiltroMascara(campo, mascara));
}

} // namespace termovix
