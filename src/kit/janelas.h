#pragma once
// How windows open and close: each is a separate top-level window that takes the
// modal grab from its opener and hands it back when it closes.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QShortcut;
class QTableView;
class QWidget;

namespace termovix {

struct Ambiente;

// Makes janela a modal top-level window of pai, deleted when closed, and shows it.
void abrir_janela(QWidget* janela, QWidget* pai);
// Closes and destroys the window; the grab returns to its opener.
void on_closing(QWidget* janela);
// The window's Esc key: runs acao, unless a drop-down list (or another popup) is
// open, which Esc then only closes.
QShortcut* atalho_esc(QWidget* janela, std::function<void()> acao);
// Centres the window over its screen 100 ms after it opens (once the window
// system has placed and sized it).
void centralizar_depois(const Ambiente& amb, QWidget* janela);
// Centres the window (its frame) on sobre, or on its screen without sobre, and
// keeps the whole frame inside the screen's available area: a dialog centred on an
// opener near a corner never opens partly off the screen.
void centralizar(QWidget* janela, const QWidget* sobre = nullptr);
// The top-left corner for a frame of that size centred on alvo and kept inside
// area (at area's top-left corner when it is larger than area).
QPoint canto_centrado(const QSize& moldura, const QRect& alvo, const QRect& area);

// The width janela takes to show every column of tabela whole: what the window puts
// beside the table, the columns as their texts ask, the table's frame and vertical
// scroll bar; never less than minima, never wider than its screen's working area.
int largura_para_colunas(const QWidget* janela, const QTableView* tabela, int minima);

// Scale a pixel size for screens smaller than 768 high / 1366 wide (always with real).
int size_height(int pixels, bool real = false);
int size_width(int pixels, bool real = false);
// The rule both use: pixels × tela / base, rounded down, when tela < base or real.
int escalar_tamanho(int pixels, int tela, int base, bool real);

} // namespace termovix
