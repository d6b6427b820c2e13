#pragma once
// The certificate's font: Liberation Sans (Helvetica metrics) from the
// installation's fonts folder, never a system font, so that a certificate is the
// same file on every machine and its text is embedded.
#include <QByteArray>
#include <QString>
#include <optional>

namespace termovix::certificado {

// Loads the four faces from the folder once per process; the family name, or
// nothing with the missing file in erro.
// The faces are loaded without their hinting, which the certificate never uses.
std::optional<QString> familia_certificado(const QString& pasta_fontes, QString* erro);

// A TrueType font without its hinting: no font and control-value programs and no
// values for them, and every glyph without its instructions; outlines, metrics and
// every other table as they were. Nothing when the data is not a TrueType font it can
// read through.
std::optional<QByteArray> sem_instrucoes(const QByteArray& fonte);

} // namespace termovix::certificado
