#pragma once
// Pictures of instrument types: read from a PNG file, scaled down to fit within
// 50 x 50 pixels keeping proportions, held as Base64 text of a PNG.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace termovix::tipos {

inline constexpr int lado_icone = 50;

// Nothing when the file cannot be read as a picture; erro then holds the reason.
std::optional<QByteArray> icone_de_arquivo(const QString& arquivo, QString* erro);
QByteArray icone_base64(const QImage& imagem);
// The picture of a stored value; a null image for an empty or unreadable value.
QImage imagem_de_base64(const QByteArray& base64);

} // namespace termovix::tipos
