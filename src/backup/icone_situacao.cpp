/*
 * Fits v.png or x.png into 16 by 16 pixels, proportions kept, and reveals the label, which both
 * backup windows create hidden.
 */
#include "backup/icone_situacao.h"

#include "base/ambiente.h"

#include <QLabel>
#include <QPixmap>

namespace termovix {

void mostrar_icone(QLabel* icone, const Ambiente& amb, Situacao situacao)
{
    const QPixmap imagem(amb.instalacao.img(
        situacao == Situacao::concluido ? QStringLiteral("v.png") : QStringLiteral("x.png")));
    icone->setPixmap(imagem.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Keeps the outcome as text on the label, readable without comparing images.
    icone->setProperty(
        "situacao", situacao == Situacao::concluido ? QStringLiteral("concluido") : QStringLiteral("falhou"));
    icone->show();
}

} // namespace termovix
