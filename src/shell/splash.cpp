/*
 * Builds the start-up picture as a label with the loading text as its child, so the two move and
 * show together.
 */
#include "shell/splash.h"

#include <QLabel>
#include <QPixmap>

namespace termovix {

QLabel* criar_splash(const Instalacao& instalacao, QWidget* pai)
{
    auto* imagem = new QLabel(pai);
    const QPixmap figura(instalacao.img(QStringLiteral("load_splash.png")));
    imagem->setPixmap(figura);
    // Without the picture, the fixed size still leaves room for the text.
    imagem->setFixedSize(figura.isNull() ? QSize(462, 480) : figura.size());

    auto* texto = new QLabel(QStringLiteral("Carregando..."), imagem);
    texto->setObjectName(QStringLiteral("carregando"));
    texto->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont fonte = texto->font();
    fonte.setPointSize(12);
    texto->setFont(fonte);
    // The label must fit its text in the final font before its size is used for centring: at 100 ×
    // 20 it goes to (181, 430).
    texto->adjustSize();
    texto->move(231 - texto->width() / 2, 440 - texto->height() / 2);
    return imagem;
}

} // namespace termovix
