/*
 * Turns the typed count and end values into labelled points, checking the ends first, then the
 * count, then the spread, and stopping at the first failure with its own title and an empty row
 * list.
 */
#include "instruments/distribuir_pontos_multicalibracoes.h"

#include "base/numeros.h"
#include "instruments/distribuicao_pontos.h"

namespace termovix {

ResultadoDistribuicaoMulti Distribuir_pontos_multicalibracoes::confirmar(
    const QString& quantidade, const QString& inicial, const QString& final_)
{
    // A new result starts as recusado, so the two early returns below only have to set the title.
    ResultadoDistribuicaoMulti r;
    const auto a = ler_numero_digitado(inicial);
    const auto b = ler_numero_digitado(final_);
    if (!a || !b) {
        r.titulo = QStringLiteral("Informe apenas números e um separador decimal");
        return r;
    }
    const auto n = distribuicao::quantidade(quantidade);
    if (!n) {
        r.titulo = distribuicao::quantidade_nao_inteira;
        return r;
    }
    const auto textos = distribuicao::distribuir(*n, *a, *b, 2);
    if (!textos) {
        r.situacao = ResultadoDistribuicaoMulti::Situacao::duplicado;
        r.titulo = distribuicao::titulo_duplicado;
        r.texto = distribuicao::texto_duplicado;
        return r;
    }
    // The index counts from zero and the label from one, so k = 0 gives "1°".
    for (qsizetype k = 0; k < textos->size(); ++k)
        r.linhas.append({ QString::number(k + 1) + QStringLiteral("°"), textos->at(k) });
    r.situacao = ResultadoDistribuicaoMulti::Situacao::concluido;
    return r;
}

} // namespace termovix
