#pragma once
// The progress indicator: an animation (normal, warning, success) or a still mark
// (danger, warning, success, v, x) followed by a status text.
#include "store/caminhos.h"

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QTimer;

namespace termovix {

class Spinner : public QWidget {
    Q_OBJECT
public:
    // largura × altura are pixels of a 1366 × 768 screen, scaled to the real one.
    Spinner(const Instalacao& instalacao, QWidget* pai, int largura, int altura, const QString& texto);

    // "normal", "warning" or "success": switches to that animation and runs it.
    void play(const QString& animacao = QStringLiteral("normal"));
    // "danger", "warning", "success", "v" or "x": stops and shows that still image.
    void pause(const QString& imagem);
    void set_text(const QString& texto);

    QString text() const;
    bool rodando() const;
    // The animation running or the still image shown.
    const QString& estado() const { return estado_; }
    int quadros(const QString& animacao) const { return int(animacoes_.value(animacao).size()); }
    int atraso_ms() const;

private:
    void proximo_quadro();

    Instalacao instalacao_;
    QSize tamanho_;
    QMap<QString, QList<QPixmap>> animacoes_;
    QString estado_;
    qsizetype quadro_ = 0;
    QLabel* imagem_;
    QLabel* texto_;
    QTimer* relogio_;
};

} // namespace termovix
