/*
 * Implements a group whose content is shown or hidden from a header row. Clicks on the toggle
 * button and on the title both reach acionar, which reports the click and then calls alternar;
 * that goes through abrir or fechar to mostrar. mostrar is the one place that changes the state,
 * keeping aberto_, the button's glyph and the content's visibility in step. Calls to abrir, fechar
 * or alternar from code skip acionado, which therefore stands for a user's click.
 */
#include "kit/toggled_frame.h"

#include "kit/estilo.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace termovix {

namespace {
// These texts also carry state: paintEvent compares the button's text with glifo_aberto to choose
// the shape.
const QString glifo_fechado = QStringLiteral("⏵");
const QString glifo_aberto = QStringLiteral("⏷");

// Few fonts carry the media triangles, so the button keeps them as its text and
// draws the triangle itself: the same look on every machine.
class BotaoTriangulo : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionToolButton opcao;
        initStyleOption(&opcao);
        // Only the style option's copy is cleared, so the style draws the button without the glyph
        // while text() keeps it.
        opcao.text.clear();
        p.drawComplexControl(QStyle::CC_ToolButton, opcao);
        // Cutting 30% from each side leaves the middle: a 20 by 20 button gets a triangle within 6
        // to 14 on both axes.
        const QRectF r
            = QRectF(rect()).adjusted(width() * 0.3, height() * 0.3, -width() * 0.3, -height() * 0.3);
        QPolygonF triangulo;
        if (text() == glifo_aberto)
            triangulo << r.topLeft() << r.topRight() << QPointF(r.center().x(), r.bottom());
        else
            triangulo << r.topLeft() << QPointF(r.right(), r.center().y()) << r.bottomLeft();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawPolygon(triangulo);
    }
};
} // namespace

ToggledFrame::ToggledFrame(QWidget* pai, const QString& titulo)
    : QFrame(pai)
{
    botao_ = new BotaoTriangulo(this);
    botao_->setAutoRaise(true);
    botao_->setText(glifo_fechado);
    titulo_ = new QLabel(titulo, this);
    QFont negrito = titulo_->font();
    negrito.setBold(true);
    titulo_->setFont(negrito);
    estilo::cor_texto(titulo_, estilo::sucesso);
    titulo_->setCursor(Qt::PointingHandCursor);
    titulo_->installEventFilter(this);

    conteudo_ = new QWidget(this);
    layout_conteudo_ = new QVBoxLayout(conteudo_);
    layout_conteudo_->setContentsMargins(16, 0, 0, 0);
    // Hidden explicitly, to match aberto_ starting false; otherwise showing the frame would show
    // the content too.
    conteudo_->hide();

    auto* cabecalho = new QHBoxLayout;
    cabecalho->setContentsMargins(0, 0, 0, 0);
    cabecalho->addWidget(botao_);
    // The stretch gives the title the rest of the row, so a click to the right of its words counts
    // as well.
    cabecalho->addWidget(titulo_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(cabecalho);
    layout->addWidget(conteudo_);

    connect(botao_, &QToolButton::clicked, this, &ToggledFrame::acionar);
}

// Only opening is blocked by fixo_; a group that is already open can still be closed.
void ToggledFrame::abrir()
{
    if (!fixo_)
        mostrar(true);
}

void ToggledFrame::fechar()
{
    mostrar(false);
}

void ToggledFrame::alternar()
{
    if (aberto_)
        fechar();
    else
        abrir();
}

void ToggledFrame::acionar()
{
    // Emitted before the change, so a listener that asks aberto() gets the state before the click.
    emit acionado();
    alternar();
}

void ToggledFrame::mostrar(bool aberto)
{
    // Repeating the current state emits nothing, so alternado always means a real change, and by
    // then aberto_ holds the new value.
    if (aberto == aberto_)
        return;
    aberto_ = aberto;
    botao_->setText(aberto ? glifo_aberto : glifo_fechado);
    conteudo_->setVisible(aberto);
    emit alternado(aberto);
}

bool ToggledFrame::eventFilter(QObject* alvo, QEvent* evento)
{
    // The filter sees the release before the label does, even on a disabled label, hence the
    // enabled checks. A left release is consumed either way; other events take the normal route.
    if (alvo == titulo_ && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        // A title follows its toggle: a disabled toggle makes it inert too.
        if (botao_->isEnabled() && titulo_->isEnabled())
            acionar();
        return true;
    }
    return QFrame::eventFilter(alvo, evento);
}

} // namespace termovix
