/*
 * Draws the buttons' icons in code. Each public function hands desenhar a set of strokes, which it
 * runs on a fresh transparent 32 by 32 pixmap, so all coordinates here are in that square, with y
 * growing downwards.
 */
#include "standards/icones.h"

#include "kit/estilo.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace termovix::padroes::icones {

namespace {

QIcon desenhar(const std::function<void(QPainter&)>& traco)
{
    QPixmap imagem(32, 32);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    traco(p);
    // Painting must end before the pixmap is copied into the icon.
    p.end();
    return QIcon(imagem);
}

const QColor tinta { 0x34, 0x3a, 0x40 };

} // namespace

QIcon lupa()
{
    return desenhar([](QPainter& p) {
        p.setPen(QPen(tinta, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(QRectF(4, 4, 17, 17));
        // The handle starts about 9.2 from the lens centre (12.5, 12.5), within the ring's stroke,
        // which reaches 10.25, so the two join.
        p.drawLine(QPointF(19, 19), QPointF(28, 28));
    });
}

QIcon lapis()
{
    return desenhar([](QPainter& p) {
        // The pencil is drawn upright around the origin, then turned 45 degrees clockwise about
        // the centre: its tip at (0, 13) lands near (6.8, 25.2), at the lower left.
        p.translate(16, 16);
        p.rotate(45);
        p.setPen(QPen(tinta, 1.5));
        p.setBrush(estilo::aviso);
        p.drawRect(QRectF(-4, -14, 8, 20));
        QPainterPath ponta;
        ponta.moveTo(-4, 6);
        ponta.lineTo(4, 6);
        ponta.lineTo(0, 13);
        ponta.closeSubpath();
        p.setBrush(tinta);
        p.drawPath(ponta);
    });
}

QIcon lixeira()
{
    return desenhar([](QPainter& p) {
        p.setPen(QPen(estilo::perigo, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 8), QPointF(26, 8));
        p.drawLine(QPointF(13, 4), QPointF(19, 4));
        p.drawRoundedRect(QRectF(9, 11, 14, 17), 2, 2);
        p.drawLine(QPointF(14, 15), QPointF(14, 24));
        p.drawLine(QPointF(18, 15), QPointF(18, 24));
    });
}

QIcon calendario()
{
    return desenhar([](QPainter& p) {
        p.setPen(QPen(tinta, 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(4, 6, 24, 22), 2, 2);
        p.setBrush(estilo::primario);
        p.drawRect(QRectF(4, 6, 24, 6));
        // With the 2-wide pen the day squares would grow from 3 to 5 and overlap vertically, as
        // rows are 4.5 apart. The last square ends at (26.5, 26.5), inside the sheet's edge at 28.
        p.setPen(Qt::NoPen);
        p.setBrush(tinta);
        for (int linha = 0; linha < 3; ++linha)
            for (int coluna = 0; coluna < 4; ++coluna)
                p.drawRect(QRectF(7 + coluna * 5.5, 14.5 + linha * 4.5, 3, 3));
    });
}

} // namespace termovix::padroes::icones
