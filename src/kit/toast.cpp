/*
 * Builds the pop-up notices and places them on screen. mostrar_toast creates a Toast, which adds
 * itself to the shared list behind pilha(), then positions the stack, shows the window and
 * schedules its closing. Closing deletes the toast, and its destructor takes it off the list and
 * restacks the rest, so gaps close up. Positions are worked out afresh from the whole list each
 * time, with the buttons then visible as obstacles. The list is a plain static without locking, so
 * all of this belongs to the GUI thread.
 */
#include "kit/toast.h"

#include "kit/estilo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace termovix {

namespace {

// In pixels: margem separates the stack from the screen edge, espaco separates toasts from each
// other and from buttons.
constexpr int margem = 16;
constexpr int espaco = 8;

struct Aparencia {
    QColor fundo;
    QColor texto;
    QStyle::StandardPixmap icone;
};

// info leaves the switch and takes the final return, so a value with no case of its own gets the
// light look too.
Aparencia aparencia(TipoToast tipo)
{
    switch (tipo) {
    case TipoToast::primary:
        return { estilo::primario, Qt::white, QStyle::SP_MessageBoxInformation };
    case TipoToast::success:
        return { estilo::sucesso, Qt::white, QStyle::SP_DialogApplyButton };
    case TipoToast::error:
        return { estilo::perigo, Qt::white, QStyle::SP_MessageBoxCritical };
    case TipoToast::info:
        break;
    }
    return { QColor(0xf8, 0xf9, 0xfa), QColor(0x21, 0x25, 0x29), QStyle::SP_MessageBoxInformation };
}

// Weak pointers in order of creation, which is also the stacking order. An entry turns null if its
// toast is destroyed, so readers test each one.
QList<QPointer<Toast>>& pilha()
{
    static QList<QPointer<Toast>> abertos;
    return abertos;
}

// Where the windows on screen (but the toasts) have their buttons, in screen
// coordinates: a toast never sits on one.
QList<QRect> botoes_na_tela()
{
    QList<QRect> botoes;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (!janela->isVisible() || qobject_cast<Toast*>(janela))
            continue;
        // The search goes down through all descendants, so a button of a child dialog can be
        // listed twice; that only repeats a test.
        for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
            if (b->isVisible())
                botoes.append(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()));
    }
    return botoes;
}

// The lowest place for a toast of size s whose bottom is at most base, clear of the
// buttons; when the buttons leave no room, the bottom itself.
int base_livre(const QRect& area, const QSize& s, int base, const QList<QRect>& botoes)
{
    const int esquerda = area.right() - margem - s.width();
    int y = base;
    // Each move puts y above the button that was hit, so y only falls and the loop ends. With base
    // 1023, a toast 60 high covers rows 963 to 1022; a button there with top 1000 sends y to 991,
    // and the toast then covers 931 to 990. Another pass follows each move, since the new place
    // may hit a different button.
    for (bool moveu = true; moveu && y - s.height() >= area.top();) {
        moveu = false;
        const QRect lugar(esquerda, y - s.height(), s.width(), s.height());
        for (const QRect& b : botoes) {
            if (lugar.intersects(b.adjusted(-espaco, -espaco, espaco, espaco))) {
                y = b.top() - espaco - 1;
                moveu = true;
            }
        }
    }
    return y - s.height() >= area.top() ? y : base;
}

// Oldest at the bottom, each newer one above it.
void empilhar(QScreen* tela)
{
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    if (!tela)
        return;
    // The available geometry leaves out the task bar. On an area of 1920 by 1040 at the origin,
    // base starts at 1039 - 16 = 1023; a 300 by 60 toast goes to (1603, 963) and the next base is
    // 1023 - 68 = 955.
    const QRect area = tela->availableGeometry();
    const QList<QRect> botoes = botoes_na_tela();
    int base = area.bottom() - margem;
    for (const QPointer<Toast>& t : pilha()) {
        if (!t)
            continue;
        const QSize s = t->tamanho();
        t->resize(s);
        base = base_livre(area, s, base, botoes);
        t->move(area.right() - margem - s.width(), base - s.height());
        base -= s.height() + espaco;
    }
}

} // namespace

// The window takes no focus and is shown without activation, so typing goes on in the window in
// use. The object name is what the style sheet's selector matches. Joining the list is the last
// step, once the labels that tamanho() measures exist.
Toast::Toast(TipoToast tipo, const QString& titulo, const QString& mensagem)
    : QWidget(
        nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , tipo_(tipo)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("toast"));
    const Aparencia a = aparencia(tipo);
    setStyleSheet(QStringLiteral("QWidget#toast { background: %1; border: 1px solid %2; border-radius: 4px; }"
                                 "QLabel { color: %3; background: transparent; border: none; }")
                      .arg(a.fundo.name(), a.fundo.darker(125).name(), a.texto.name()));
    setMinimumWidth(largura_minima);
    setMaximumWidth(largura_maxima);

    auto* icone = new QLabel(this);
    icone->setPixmap(style()->standardIcon(a.icone).pixmap(28, 28));
    icone->setAlignment(Qt::AlignTop);
    // Titles and messages carry names users typed.
    titulo_ = new QLabel(titulo, this);
    titulo_->setTextFormat(Qt::PlainText);
    QFont negrito = titulo_->font();
    negrito.setBold(true);
    titulo_->setFont(negrito);
    // A long title (a device name, a port) goes on to a second line, whole.
    titulo_->setWordWrap(true);
    mensagem_ = new QLabel(mensagem, this);
    mensagem_->setTextFormat(Qt::PlainText);
    mensagem_->setWordWrap(true);
    // A hidden label takes no room in the layout, so a toast without a message is just its title
    // row.
    mensagem_->setVisible(!mensagem.isEmpty());

    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    textos->addWidget(titulo_);
    textos->addWidget(mensagem_);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(12, 10, 12, 10);
    linha->setSpacing(10);
    linha->addWidget(icone);
    linha->addLayout(textos, 1);

    pilha().append(this);
}

// The screen is read first and the toast leaves the list before the restacking, otherwise its own
// place would still be counted.
Toast::~Toast()
{
    QScreen* tela = screen();
    pilha().removeAll(this);
    pilha().removeAll(nullptr);
    empilhar(tela);
}

// A preferred width of 250 becomes 300 and one of 700 becomes 420. empilhar resizes to this before
// moving, because the position depends on the final size.
QSize Toast::tamanho() const
{
    // As wide as the texts want within the limits, and as tall as the wrapped texts
    // need at that width.
    const int largura = std::clamp(sizeHint().width(), largura_minima, largura_maxima);
    const int altura
        = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(largura) : sizeHint().height();
    return { largura, std::max(altura, minimumSizeHint().height()) };
}

QString Toast::titulo() const
{
    return titulo_->text();
}

QString Toast::mensagem() const
{
    return mensagem_->text();
}

void Toast::mousePressEvent(QMouseEvent*)
{
    close();
}

Toast* mostrar_toast(
    Temporizadores& tempo, TipoToast tipo, QWidget* pai, const QString& titulo, const QString& mensagem)
{
    auto* toast = new Toast(tipo, titulo, mensagem);
    QScreen* tela
        = pai && pai->window()->screen() ? pai->window()->screen() : QGuiApplication::primaryScreen();
    if (tela)
        toast->setScreen(tela);
    // The constructor has already listed the toast, so this places it along with the others before
    // it first appears.
    empilhar(tela);
    toast->show();
    if (tipo == TipoToast::success || tipo == TipoToast::error)
        QApplication::beep();
    // A click may have closed and deleted the toast before the time is up; the weak pointer is
    // then null and nothing happens. Callers keeping the returned pointer need the same care.
    QPointer<Toast> guarda(toast);
    tempo.depois(Toast::duracao_ms, toast, [guarda] {
        if (guarda)
            guarda->close();
    });
    return toast;
}

// A toast is listed from construction to destruction, so one just closed can still appear until
// its deferred deletion runs.
QList<Toast*> toasts_abertos()
{
    QList<Toast*> lista;
    for (const QPointer<Toast>& t : pilha())
        if (t)
            lista.append(t.data());
    return lista;
}

} // namespace termovix
