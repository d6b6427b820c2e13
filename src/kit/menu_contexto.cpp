/*
 * Catches context-menu and key events for the whole application through one event filter, so that
 * no window has to prepare its own fields. A right click is traced back to its text field, a menu
 * is built for the state that field is in, and the menu's actions call the field's own slots. The
 * filter consumes the events it handles and lets the others go on to their target.
 */
#include "kit/menu_contexto.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTextEdit>

namespace termovix {

namespace {

// Themes rarely exist on the laboratory's workstations; a drawn glyph stands in.
QIcon icone(const char* tema, const QString& glifo)
{
    const QIcon doTema = QIcon::fromTheme(QLatin1String(tema));
    if (!doTema.isNull())
        return doTema;
    QPixmap p(16, 16);
    // A new pixmap holds undefined pixels until it is filled.
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    QFont f = pintor.font();
    f.setPixelSize(13);
    pintor.setFont(f);
    pintor.setPen(QColor(0x49, 0x50, 0x57));
    pintor.drawText(p.rect(), Qt::AlignCenter, glifo);
    return QIcon(p);
}

// The field a context-menu event belongs to: the multi-line fields receive it on
// their viewport.
QWidget* campo_de(QObject* alvo)
{
    if (qobject_cast<QLineEdit*>(alvo))
        return static_cast<QWidget*>(alvo);
    // Comparing with viewport() keeps other children of a text box from being taken for its text
    // area. A null result leaves the event to the widget's own handling.
    if (alvo->isWidgetType()) {
        QObject* pai = alvo->parent();
        if (auto* t = qobject_cast<QTextEdit*>(pai); t && t->viewport() == alvo)
            return t;
        if (auto* p = qobject_cast<QPlainTextEdit*>(pai); p && p->viewport() == alvo)
            return p;
    }
    return nullptr;
}

struct Estado {
    bool selecao = false;
    bool somente_leitura = false;
};

Estado estado_de(QWidget* campo)
{
    if (auto* e = qobject_cast<QLineEdit*>(campo))
        return { e->hasSelectedText(), e->isReadOnly() };
    if (auto* t = qobject_cast<QTextEdit*>(campo))
        return { t->textCursor().hasSelection(), t->isReadOnly() };
    if (auto* p = qobject_cast<QPlainTextEdit*>(campo))
        return { p->textCursor().hasSelection(), p->isReadOnly() };
    return {};
}

// A template because the three field classes have slots of the same names but no common base that
// declares them. With the field as context object, the connections end when it is destroyed.
template <typename Campo>
void ligar(Campo* c, QAction* recortar, QAction* copiar, QAction* colar, QAction* tudo)
{
    QObject::connect(recortar, &QAction::triggered, c, &Campo::cut);
    QObject::connect(copiar, &QAction::triggered, c, &Campo::copy);
    QObject::connect(colar, &QAction::triggered, c, &Campo::paste);
    QObject::connect(tudo, &QAction::triggered, c, &Campo::selectAll);
}

bool e_multilinha(QObject* alvo)
{
    return qobject_cast<QTextEdit*>(alvo) || qobject_cast<QPlainTextEdit*>(alvo);
}

class FiltroTexto : public QObject {
public:
    explicit FiltroTexto(QObject* dono)
        : QObject(dono)
    {
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::ContextMenu:
            if (QWidget* campo = campo_de(alvo)) {
                // exec() runs its own event loop, in which the field may be destroyed and take the
                // menu, its child, with it. The QPointer is then null and the delete does nothing.
                QPointer<QMenu> menu = criar_menu_contexto(campo);
                menu->exec(static_cast<QContextMenuEvent*>(evento)->globalPos());
                delete menu.data();
                return true;
            }
            break;
        // Keys arrive at the text box itself and not at its viewport, so alvo is tested directly
        // here. A key press that a field ignores climbs through its parents and passes this filter
        // at each, which is how Control+Tab is met at the tab widget. Shift turns Tab into
        // Backtab, hence both keys.
        case QEvent::KeyPress: {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            const bool control = tecla->modifiers() & Qt::ControlModifier;
            if (control && tecla->key() == Qt::Key_A && e_multilinha(alvo)) {
                if (auto* t = qobject_cast<QTextEdit*>(alvo))
                    t->selectAll();
                else
                    static_cast<QPlainTextEdit*>(alvo)->selectAll();
                return true;
            }
            // Pages of a tab set change by mouse only: Control+Tab is too easily hit
            // while moving between the fields of a page.
            if (control && (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab)
                && qobject_cast<QTabWidget*>(alvo))
                return true;
            break;
        }
        default:
            break;
        }
        return false;
    }
};

} // namespace

// The field's state is read once, here, so a menu is good for one opening and is built anew for
// the next. In a read-only field with text selected, for example, cut and paste are disabled while
// copy and select all remain.
QMenu* criar_menu_contexto(QWidget* campo)
{
    auto* menu = new QMenu(campo);
    QAction* recortar = menu->addAction(icone("edit-cut", QStringLiteral("✂")), QStringLiteral("Recortar"));
    QAction* copiar = menu->addAction(icone("edit-copy", QStringLiteral("⧉")), QStringLiteral("Copiar"));
    QAction* colar = menu->addAction(icone("edit-paste", QStringLiteral("📋")), QStringLiteral("Colar"));
    menu->addSeparator();
    QAction* tudo
        = menu->addAction(icone("edit-select-all", QStringLiteral("▣")), QStringLiteral("Selecionar tudo"));

    const Estado e = estado_de(campo);
    recortar->setEnabled(e.selecao && !e.somente_leitura);
    copiar->setEnabled(e.selecao);
    colar->setEnabled(!e.somente_leitura);

    if (auto* l = qobject_cast<QLineEdit*>(campo))
        ligar(l, recortar, copiar, colar, tudo);
    else if (auto* t = qobject_cast<QTextEdit*>(campo))
        ligar(t, recortar, copiar, colar, tudo);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(campo))
        ligar(p, recortar, copiar, colar, tudo);
    return menu;
}

void instalar_menu_contexto(QObject* dono)
{
    // Without dono the filter belongs to the application object, which must already exist when
    // this is called.
    qApp->installEventFilter(new FiltroTexto(dono ? dono : qApp));
}

} // namespace termovix
