#include "kit/estilo.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QPalette>
#include <QPointer>
#include <QStringList>
#include <QStyleFactory>
#include <QWidget>

namespace termovix::estilo {

namespace {

QString hex(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

// A field marked in error keeps its red outline while it has the focus, so each
// field kind gets the rule with and without :focus (which would otherwise win).
QString regra_erro()
{
    QStringList seletores;
    for (const char* tipo : { "QLineEdit", "QTextEdit", "QPlainTextEdit", "QComboBox", "QAbstractSpinBox" }) {
        const QString base = QLatin1String(tipo) + QStringLiteral("[erro=\"true\"]");
        seletores << base << base + QStringLiteral(":focus");
    }
    return seletores.join(QStringLiteral(", "))
        + QStringLiteral(" { border: 1px solid %1; background: #fff5f5; }\n").arg(hex(perigo));
}

QString folha()
{
    // A spin box or a drop-down list whose frame the sheet draws gets its buttons and
    // arrows from the sheet too (the style would leave an empty bevel): the arrows are
    // the program's own pictures, dark while the value can move that way, grey at a
    // limit or when disabled. Otherwise light and quiet: white fields on a light grey
    // window, blue for the focus and the default button, red for a field in error.
    return QStringLiteral(R"(
QMainWindow, QDialog { background: #f5f6f8; }
QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QAbstractSpinBox {
    background: #ffffff; border: 1px solid #ced4da; border-radius: 3px; padding: 3px 5px;
    selection-background-color: %1; selection-color: #ffffff;
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QAbstractSpinBox:focus {
    border: 1px solid %1;
}
QLineEdit:read-only, QTextEdit[readOnly="true"], QPlainTextEdit[readOnly="true"] { background: #e9ecef; }
QLineEdit:disabled, QComboBox:disabled, QAbstractSpinBox:disabled { background: #e9ecef; color: #6c757d; }
QPushButton {
    background: #ffffff; border: 1px solid #adb5bd; border-radius: 3px; padding: 5px 14px; min-height: 18px;
}
QPushButton:hover { background: #e7f1ff; border-color: %1; }
QPushButton:pressed { background: #cfe2ff; }
QPushButton:default { border: 1px solid %1; }
QPushButton:checked { background: %1; color: #ffffff; border-color: %1; }
QPushButton:disabled { background: #f1f3f5; color: #adb5bd; border-color: #dee2e6; }
QGroupBox { border: 1px solid #dee2e6; border-radius: 4px; margin-top: 14px; padding-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; font-weight: bold; }
QHeaderView::section {
    background: #e9ecef; border: none; border-right: 1px solid #dee2e6; border-bottom: 1px solid #ced4da;
    padding: 4px 6px; font-weight: bold;
}
QTableView, QTreeView, QListView {
    background: #ffffff; alternate-background-color: #f8f9fa; gridline-color: #dee2e6;
    selection-background-color: %1; selection-color: #ffffff;
}
QTabWidget::pane { border: 1px solid #dee2e6; background: #ffffff; }
QTabBar::tab { background: #e9ecef; border: 1px solid #dee2e6; padding: 5px 12px; margin-right: 2px; }
QTabBar::tab:selected { background: #ffffff; border-bottom-color: #ffffff; }
QMenuBar { background: #ffffff; border-bottom: 1px solid #dee2e6; }
QMenu { background: #ffffff; border: 1px solid #ced4da; }
QMenu::item { padding: 4px 24px 4px 24px; }
QMenu::item:selected { background: #e7f1ff; color: #212529; }
QMenu::item:disabled { color: #adb5bd; }
QProgressBar { border: 1px solid #ced4da; border-radius: 3px; background: #ffffff; text-align: center; }
QProgressBar::chunk { background: %1; }
QToolTip { background: #ffffff; color: #212529; border: 1px solid #ced4da; }
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button {
    subcontrol-origin: border; width: 16px; margin: 1px 1px 1px 0px;
    border: none; border-left: 1px solid #ced4da; background: transparent;
}
QAbstractSpinBox::up-button { subcontrol-position: top right; }
QAbstractSpinBox::down-button { subcontrol-position: bottom right; }
QAbstractSpinBox::up-button:hover, QAbstractSpinBox::down-button:hover { background: #e7f1ff; }
QAbstractSpinBox::up-button:pressed, QAbstractSpinBox::down-button:pressed { background: #cfe2ff; }
QAbstractSpinBox::up-arrow { image: url(:/tema/seta_cima_escura.png); width: 9px; height: 6px; }
QAbstractSpinBox::down-arrow { image: url(:/tema/seta_baixo_escura.png); width: 9px; height: 6px; }
QAbstractSpinBox::up-arrow:disabled, QAbstractSpinBox::up-arrow:off { image: url(:/tema/seta_cima_apagada.png); }
QAbstractSpinBox::down-arrow:disabled, QAbstractSpinBox::down-arrow:off { image: url(:/tema/seta_baixo_apagada.png); }
QComboBox::drop-down {
    subcontrol-origin: border; subcontrol-position: top right; width: 18px; margin: 1px 1px 1px 0px;
    border: none; border-left: 1px solid #ced4da; background: transparent;
}
QComboBox::down-arrow { image: url(:/tema/seta_baixo_escura.png); width: 9px; height: 6px; }
QComboBox::down-arrow:disabled { image: url(:/tema/seta_baixo_apagada.png); }
)")
               .arg(hex(primario))
        + regra_erro();
}

// A column set to a width (by the window or by the user's drag) is never narrower
// than its heading: the heading reads whole, the table scrolls sideways instead.
void alargar_ate_o_titulo(QHeaderView* h, int secao)
{
    if (secao < 0 || secao >= h->count() || h->isSectionHidden(secao))
        return;
    const QHeaderView::ResizeMode modo = h->sectionResizeMode(secao);
    if (modo != QHeaderView::Interactive && modo != QHeaderView::Fixed)
        return;
    if (h->stretchLastSection() && h->visualIndex(secao) == h->count() - 1)
        return;
    const int titulo = h->sectionSizeHint(secao);
    if (h->sectionSize(secao) < titulo)
        h->resizeSection(secao, titulo);
}

class TitulosInteiros : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() != QEvent::Show)
            return false;
        auto* h = qobject_cast<QHeaderView*>(alvo);
        if (!h || h->orientation() != Qt::Horizontal)
            return false;
        if (!h->property("titulos_inteiros").toBool()) {
            h->setProperty("titulos_inteiros", true);
            connect(h, &QHeaderView::sectionResized, h,
                [h](int secao, int, int) { alargar_ate_o_titulo(h, secao); });
            connect(h, &QHeaderView::sectionCountChanged, h, [h] {
                for (int i = 0; i < h->count(); ++i)
                    alargar_ate_o_titulo(h, i);
            });
        }
        for (int i = 0; i < h->count(); ++i)
            alargar_ate_o_titulo(h, i);
        return false;
    }
};

} // namespace

QStringList familias_interface()
{
    return { QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
        QStringLiteral("Noto Sans Symbols2"), QStringLiteral("Noto Sans Math") };
}

void aplicar_tema(QApplication& app)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);

    QFont fonte;
    fonte.setFamilies(familias_interface());
    fonte.setPointSize(10);
    app.setFont(fonte);

    QPalette p;
    p.setColor(QPalette::Window, QColor(0xf5, 0xf6, 0xf8));
    p.setColor(QPalette::WindowText, QColor(0x21, 0x25, 0x29));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xf8, 0xf9, 0xfa));
    p.setColor(QPalette::Text, QColor(0x21, 0x25, 0x29));
    p.setColor(QPalette::PlaceholderText, QColor(0x8a, 0x92, 0x9a));
    p.setColor(QPalette::Button, Qt::white);
    p.setColor(QPalette::ButtonText, QColor(0x21, 0x25, 0x29));
    p.setColor(QPalette::Highlight, primario);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, primario);
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, QColor(0x21, 0x25, 0x29));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6c, 0x75, 0x7d));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6c, 0x75, 0x7d));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xad, 0xb5, 0xbd));
    app.setPalette(p);

    app.setStyleSheet(folha());
    static QPointer<QObject> titulos;
    if (!titulos) {
        titulos = new TitulosInteiros(&app);
        app.installEventFilter(titulos);
    }
}

namespace {

void pintar_texto(QWidget* widget, const QColor& cor)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, cor);
    p.setColor(QPalette::Text, cor);
    p.setColor(QPalette::ButtonText, cor);
    widget->setPalette(p);
}

// The program's style sheet sets a widget's palette whenever it polishes it (at the
// first display, again when the window is given its opener), which would drop a
// colour given before: the colour is painted again after each polish.
class CorDoTexto : public QObject {
public:
    CorDoTexto(QWidget* widget, const QColor& cor)
        : QObject(widget)
        , cor_(cor)
    {
        setObjectName(QStringLiteral("cor_do_texto"));
        widget->installEventFilter(this);
    }
    void mudar(const QColor& cor) { cor_ = cor; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Polish || evento->type() == QEvent::StyleChange)
            pintar_texto(static_cast<QWidget*>(alvo), cor_);
        return false;
    }

private:
    QColor cor_;
};

} // namespace

void cor_texto(QWidget* widget, const QColor& cor)
{
    auto* fixa = widget->findChild<CorDoTexto*>(QStringLiteral("cor_do_texto"), Qt::FindDirectChildrenOnly);
    if (fixa)
        fixa->mudar(cor);
    else
        new CorDoTexto(widget, cor);
    pintar_texto(widget, cor);
}

} // namespace termovix::estilo
