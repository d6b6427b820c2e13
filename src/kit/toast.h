#pragma once
// The toast: a small frameless window with an icon, a title and a message that
// closes itself after 5000 ms. Toasts stack upwards from the bottom-right corner of
// the screen of the window they are shown for, above any button a window shows
// there (the button row of a maximised window); a long title wraps, whole.
#include "base/ambiente.h"

#include <QWidget>

class QLabel;

namespace termovix {

class Toast : public QWidget {
    Q_OBJECT
public:
    static constexpr int duracao_ms = 5000;
    static constexpr int largura_minima = 300;
    static constexpr int largura_maxima = 420;

    Toast(TipoToast tipo, const QString& titulo, const QString& mensagem);
    ~Toast() override;

    TipoToast tipo() const { return tipo_; }
    QString titulo() const;
    QString mensagem() const;
    // The size the toast takes on screen: its texts whole.
    QSize tamanho() const;

protected:
    void mousePressEvent(QMouseEvent* evento) override;

private:
    TipoToast tipo_;
    QLabel* titulo_;
    QLabel* mensagem_;
};

// Shows a toast for pai (which may be null), closed by tempo after 5000 ms; the
// success and error kinds ring the bell.
Toast* mostrar_toast(
    Temporizadores& tempo, TipoToast tipo, QWidget* pai, const QString& titulo, const QString& mensagem);
// The toasts on screen, oldest first.
QList<Toast*> toasts_abertos();

} // namespace termovix
