#pragma once
// The logo and the signature as the certificate prints them: decoded from their
// Base64 text into a scratch file of the installation folder, read back, and sized
// 60 pt high, narrowed to a width limit.
#include "certificates/documento_certificado.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

namespace termovix::certificado {

inline constexpr int limite_logo = 90;
inline constexpr int limite_assinatura = 250;

// Height 60 pt with the width in proportion; a width above the limit brings both
// down so the width equals it. Fractions are cut off at each step.
QSize tamanho_impresso(QSize pixels, int limite_largura);

// An empty Base64 text gives an empty picture. Nothing, with the system's message
// in erro, when the file cannot be written or the picture not read.
std::optional<Imagem> preparar_imagem(
    const QByteArray& base64, const QString& arquivo_rascunho, int limite_largura, QString* erro);

} // namespace termovix::certificado
