#pragma once
// File-name helpers for the certificate and backup folders.
#include <QString>

namespace termovix {

// \ / : * ? " < > | each become the digit 0.
QString limpar_nome_pasta(const QString& texto);
// Whether the cleaned name can name a folder on the workstation's file systems: at
// most 255 characters, no control character (NUL among them) and none of the
// device names Windows reserves (CON, NUL, COM1 …, also with an extension).
bool serve_como_nome_de_pasta(const QString& nome);
// The base folder joined with the cleaned name, created (with parents) when missing.
QString criar_pasta_se_nao_existir(const QString& nome, const QString& pasta_base);

} // namespace termovix
