/*
 * Keeps name and code pairs in list order and searches them linearly both ways: codigo stops at
 * the first exact name, nome runs to the end.
 */
#include "comm/tabela_codigos.h"

namespace termovix::codigos {

Tabela sensores_temperatura()
{
    // Order matters: "TC K" stands after "K", so code 1 reads back as "TC K", while both names
    // give 1.
    return {
        { "J", 0 },
        { "K", 1 },
        { "N", 2 },
        { "E", 3 },
        { "T", 4 },
        { "R", 5 },
        { "S", 6 },
        { "B", 7 },
        { "TC J", 0 },
        { "TC K", 1 },
        { "TC N", 2 },
        { "TC E", 3 },
        { "TC T", 4 },
        { "TC R", 5 },
        { "TC S", 6 },
        { "TC B", 7 },
        { "Pt100 IEC", 8 },
        { "Pt100 JIS", 9 },
        { "Pt100 Sama", 10 },
        { "Pt1000 IEC", 11 },
        { "Cu10", 12 },
        { "Ni120", 13 },
    };
}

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
