#pragma once
// The range a point or distribution test works on: its type, limits and 4-20 mA span.
#include "instruments/pontos_formatacao.h"

namespace termovix::teste {

inline pontos::ContextoFaixa faixa_de_teste(int id_tipo, const QString& minimo, const QString& maximo,
    const QString& quatro = {}, const QString& vinte = {})
{
    pontos::ContextoFaixa c;
    c.id_tipo = id_tipo;
    c.nome = QStringLiteral("Faixa de teste");
    c.unidade = QStringLiteral("°C");
    c.minimo = minimo;
    c.maximo = maximo;
    c.quatro_ma = quatro;
    c.vinte_ma = vinte;
    return c;
}

} // namespace termovix::teste
