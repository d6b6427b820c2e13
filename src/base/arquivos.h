#pragma once
// File-name helpers for the certificate and backup folders.
#include <QString>

namespace termovix {

// \ / : * ? " < > | each become the digit 0.
QString limpar_nome_pasta(const QString& texto);
// The base folder joined with the cleaned name, created (with parents) when missing.
QString criar_pasta_se_nao_existir(const QString& nome, const QString& pasta_base);

} // namespace termovix
