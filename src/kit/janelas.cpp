#include "kit/janelas.h"

#include "base/ambiente.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace termovix {

namespace {

QSize tamanho_tela()
{
    const QScreen* tela = QGuiApplication::primaryScreen();
    return tela ? tela->size() : QSize(1366, 768);
}

} // namespace

int escalar_tamanho(int pixels, int tela, int base, bool real)
{
    if (tela >= base && !real)
        return pixels;
    return int(std::floor(double(pixels) * tela / base));
}

int largura_para_colunas(const QWidget* janela, const QTableView* tabela, int minima)
{
    const QAbstractItemView* vista = tabela; // where the column's size hint is public
    // Measured in the fonts the style sheet gives, which a window not yet shown lacks.
    janela->ensurePolished();
    tabela->ensurePolished();
    tabela->horizontalHeader()->ensurePolished();
    const QHeaderView* cabecalho = tabela->horizontalHeader();
    int colunas = 0;
    int ultima = -1;
    for (int i = 0; i < cabecalho->count(); ++i)
        if (!cabecalho->isSectionHidden(i)) {
            colunas += std::max(cabecalho->sectionSizeHint(i), vista->sizeHintForColumn(i));
            ultima = i;
        }
    // A last column stretched over the rest is never narrower than the default.
    if (ultima >= 0 && cabecalho->stretchLastSection())
        colunas += std::max(0,
            cabecalho->defaultSectionSize()
                - std::max(cabecalho->sectionSizeHint(ultima), vista->sizeHintForColumn(ultima)));
    // Beside the table: the margins of every layout between the window and it.
    int ao_lado = 0;
    for (const QWidget* w = tabela; w && w != janela; w = w->parentWidget())
        if (const QWidget* pai = w->parentWidget(); pai && pai->layout()) {
            const QMargins m = pai->layout()->contentsMargins();
            ao_lado += m.left() + m.right();
        }
    const int largura = std::max(minima,
        colunas + 2 * tabela->frameWidth() + tabela->verticalScrollBar()->sizeHint().width() + ao_lado);
    const QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    return tela ? std::min(largura, tela->availableGeometry().width() - 16) : largura;
}

int size_height(int pixels, bool real)
{
    return escalar_tamanho(pixels, tamanho_tela().height(), 768, real);
}

int size_width(int pixels, bool real)
{
    return escalar_tamanho(pixels, tamanho_tela().width(), 1366, real);
}

void abrir_janela(QWidget* janela, QWidget* pai)
{
    // A window that asked to be maximised is shown so: the state set before it is
    // shown is only a wish that a window manager may ignore and open it small.
    const bool maximizada = janela->windowState() & Qt::WindowMaximized;
    // Owned by the opener so it stays above it and goes with it; a window of its own.
    janela->setParent(pai ? pai->window() : nullptr, janela->windowFlags() | Qt::Window);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setWindowModality(Qt::ApplicationModal);
    if (maximizada) {
        // Also sized to the screen first: without a window manager (or with one that
        // ignores the request) it still fills the screen instead of opening small.
        if (const QScreen* tela = janela->screen())
            janela->setGeometry(tela->availableGeometry());
        janela->showMaximized();
    } else {
        janela->show();
    }
    janela->raise();
    janela->activateWindow();
}

namespace {

// Remembers whether a drop-down list was open when the Esc key started: the list
// closes itself on the key before the window's shortcut runs, so by then it is gone.
class EscComLista : public QObject {
public:
    static EscComLista& instalado()
    {
        static QPointer<EscComLista> filtro;
        if (!filtro) {
            filtro = new EscComLista(qApp);
            qApp->installEventFilter(filtro);
        }
        return *filtro;
    }
    // True while the Esc being pressed found a list open.
    bool consumir()
    {
        const bool havia = lista_aberta_;
        lista_aberta_ = false;
        return havia;
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        const QEvent::Type t = evento->type();
        if ((t == QEvent::ShortcutOverride || t == QEvent::KeyPress || t == QEvent::KeyRelease)
            && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
            if (t == QEvent::KeyRelease)
                lista_aberta_ = false; // the key is over, whatever it did
            else if (QApplication::activePopupWidget())
                lista_aberta_ = true;
        }
        return QObject::eventFilter(alvo, evento);
    }

private:
    using QObject::QObject;
    bool lista_aberta_ = false;
};

} // namespace

QShortcut* atalho_esc(QWidget* janela, std::function<void()> acao)
{
    EscComLista& filtro = EscComLista::instalado();
    auto* atalho = new QShortcut(QKeySequence(Qt::Key_Escape), janela);
    atalho->setContext(Qt::WindowShortcut);
    QObject::connect(atalho, &QShortcut::activated, janela, [acao = std::move(acao), &filtro] {
        if (filtro.consumir()) {
            if (QWidget* lista = QApplication::activePopupWidget())
                lista->close();
            return;
        }
        acao();
    });
    return atalho;
}

void on_closing(QWidget* janela)
{
    if (!janela)
        return;
    QPointer<QWidget> opener = janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
    QPointer<QWidget> guarda(janela);
    // A window that refuses to close (its own question answered "no") stays.
    if (!janela->close())
        return;
    if (guarda && !guarda->testAttribute(Qt::WA_DeleteOnClose))
        guarda->deleteLater();
    if (opener) {
        opener->raise();
        opener->activateWindow();
    }
}

QPoint canto_centrado(const QSize& moldura, const QRect& alvo, const QRect& area)
{
    QRect r(QPoint(0, 0), moldura);
    r.moveCenter(alvo.center());
    const int x = std::max(area.left(), std::min(r.left(), area.right() + 1 - moldura.width()));
    const int y = std::max(area.top(), std::min(r.top(), area.bottom() + 1 - moldura.height()));
    return { x, y };
}

void centralizar(QWidget* janela, const QWidget* sobre)
{
    const QWidget* opener = sobre ? sobre->window() : nullptr;
    const QScreen* tela = opener && opener->screen() ? opener->screen() : janela->screen();
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    const QRect alvo = opener && opener->isVisible() ? opener->frameGeometry() : area;
    // move() places the frame's corner; the frame is as large as the window plus
    // what the window manager adds around it.
    const QRect moldura = janela->frameGeometry();
    const QSize tamanho = janela->isVisible() ? moldura.size() : janela->size();
    janela->move(canto_centrado(tamanho, alvo, area));
}

void centralizar_depois(const Ambiente& amb, QWidget* janela)
{
    amb.depois(100, janela, [janela] { centralizar(janela); });
}

} // namespace termovix
