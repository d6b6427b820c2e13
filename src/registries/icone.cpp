/*
 * Turns a picture file into the Base64 PNG text of an icon, with icone_de_arquivo handing the
 * decoded image to icone_base64, and turns such text back into a picture.
 */
#include "registries/icone.h"

#include <QBuffer>
#include <QImageReader>

namespace termovix::tipos {

std::optional<QByteArray> icone_de_arquivo(const QString& arquivo, QString* erro)
{
    QImageReader leitor(arquivo);
    const QImage imagem = leitor.read();
    if (imagem.isNull()) {
        *erro = leitor.errorString();
        return std::nullopt;
    }
    return icone_base64(imagem);
}

QByteArray icone_base64(const QImage& imagem)
{
    // The longer side sets the scale: 200 x 100 becomes 50 x 25, while 40 x 30 is encoded at its
    // own size.
    QImage pequena = imagem;
    // Only scaled down: a small picture keeps its size.
    if (imagem.width() > lado_icone || imagem.height() > lado_icone)
        pequena = imagem.scaled(lado_icone, lado_icone, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pequena.save(&buffer, "PNG");
    return png.toBase64();
}

QImage imagem_de_base64(const QByteArray& base64)
{
    if (base64.isEmpty())
        return {};
    return QImage::fromData(QByteArray::fromBase64(base64), "PNG");
}

} // namespace termovix::tipos
