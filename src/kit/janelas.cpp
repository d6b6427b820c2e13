#include "kit/janelas.h"

#include "base/ambiente.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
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

void centralizar_depois(const Ambiente& amb, QWidget* janela)
{
    amb.depois(100, janela, [janela] {
        const QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
        if (!tela)
            return;
        QRect r = janela->frameGeometry();
        r.moveCenter(tela->availableGeometry().center());
        janela->move(r.topLeft());
    });
}

} // namespace termovix
