#include "kit/janelas.h"

#include "base/ambiente.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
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
