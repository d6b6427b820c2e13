#include "comm/tabela_codigos.h"

namespace termovix::codigos {

std::optional<int> codigo(const Tabela& tabela, const QString& nome)
{
    for (const auto& [n, c] : tabela)
        if (n == nome)
            return c;
    return std::nullopt;
}

QString nome(const Tabela& tabela, int codigo)
{
    QString achado;
    for (const auto& [n, c] : tabela)
        if (c == codigo)
            achado = n;
    return achado;
}

} // namespace termovix::codigos
