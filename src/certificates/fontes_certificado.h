#pragma once
// The certificate's font: Liberation Sans (Helvetica metrics) from the
// installation's fonts folder, never a system font, so that a certificate is the
// same file on every machine and its text is embedded.
#include <QString>
#include <optional>

namespace termovix::certificado {

// Loads the four faces from the folder once per process; the family name, or
// nothing with the missing file in erro.
std::optional<QString> familia_certificado(const QString& pasta_fontes, QString* erro);

} // namespace termovix::certificado
