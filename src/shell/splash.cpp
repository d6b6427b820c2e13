/*
 * Builds the start-up picture and rewrites the text over it. Both functions share the label's
 * object name, by which the text is found again, and centrar_texto, which keeps each new text on
 * the same point.
 */
#include "shell/splash.h"

#include <QLabel>
#include <QPixmap>

namespace termovix {

namespace {

void centrar_texto(QLabel* texto)
{
    // The label must take its text's size first: at 100 by 20 it moves to (181, 430).
    texto->adjustSize();
    texto->move(231 - texto->width() / 2, 440 - texto->height() / 2);
}

} // namespace

QLabel* criar_splash(const Instalacao& instalacao, QWidget* pai)
{
    auto* imagem = new QLabel(pai);
    const QPixmap figura(instalacao.img(QStringLiteral("load_splash.png")));
    imagem->setPixmap(figura);
    // Without the picture, this size still leaves room for the text at height 440.
    imagem->setFixedSize(figura.isNull() ? QSize(462, 480) : figura.size());

    auto* texto = new QLabel(QStringLiteral("Carregando..."), imagem);
    texto->setObjectName(QStringLiteral("carregando"));
    texto->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont fonte = texto->font();
    fonte.setPointSize(12);
    texto->setFont(fonte);
    centrar_texto(texto);
    return imagem;
}

void escrever_no_splash(QWidget* janela, const QString& texto)
{
    auto* rotulo = janela->findChild<QLabel*>(QStringLiteral("carregando"));
    if (!rotulo)
        return;
    rotulo->setText(texto);
    centrar_texto(rotulo);
    // Paints now instead of waiting for the event loop, which may not run during start-up.
    rotulo->repaint();
}

} // namespace termovix
