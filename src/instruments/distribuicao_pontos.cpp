/*
 * Spaces points evenly between two ends and prints them, and reads a typed count.
 */
#include "instruments/distribuicao_pontos.h"

#include "base/numeros.h"

namespace termovix::distribuicao {

std::optional<QStringList> distribuir(int quantidade, double inicial, double final_, int casas)
{
    QStringList textos;
    // A count of zero or less gives an empty list, which callers take as success with no rows.
    if (quantidade <= 0)
        return textos;
    const double passo = quantidade == 1 ? 0.0 : (final_ - inicial) / (quantidade - 1);
    for (int k = 0; k < quantidade; ++k) {
        const QString texto = precisao_exibicao(inicial + passo * k, casas);
        // Equal neighbours refuse the whole distribution: 5 points from 0 to 1 without decimals
        // start 0, 0.
        if (!textos.isEmpty() && textos.last() == texto)
            return std::nullopt;
        textos.append(texto);
    }
    return textos;
}

std::optional<int> quantidade(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

} // namespace termovix::distribuicao
