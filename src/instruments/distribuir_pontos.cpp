/*
 * Turns the two ends, the point count, the resolution and the optional tolerance typed by the user
 * into the rows of a distribution. confirmar() runs a chain of checks in which the first failure
 * returns, then rounds the ends to the decimals of the resolution, spaces the points between them
 * and builds one row per point. The instrument type and limits come from contexto_, which decides
 * whether the current checks and the extra module check apply. These methods are const and hand
 * everything back in the result.
 */
#include "instruments/distribuir_pontos.h"

#include "base/numeros.h"
#include "instruments/distribuicao_pontos.h"
#include "instruments/faixas_regras.h"
#include "metrology/corrente_4a20.h"
#include "vocabulary/tipo_instrumento.h"

namespace termovix {

namespace {

// Only the title is filled: situacao keeps its default and no rows are added.
ResultadoDistribuicao recusa(const QString& titulo)
{
    ResultadoDistribuicao r;
    r.titulo = titulo;
    return r;
}

// Limits are inclusive, and an absent one refuses nothing.
bool fora(double valor, const std::optional<double>& inferior, const std::optional<double>& superior)
{
    return (superior && valor > *superior) || (inferior && valor < *inferior);
}

} // namespace

bool Distribuir_pontos::mostra_corrente() const
{
    return TipoInstrumento(contexto_.id_tipo).transmissor();
}

QString Distribuir_pontos::verifica_corrente() const
{
    return pontos::falta_intervalo(contexto_);
}

QString Distribuir_pontos::calcula_corrente(const QString& valor) const
{
    return pontos::texto_corrente(valor, contexto_.quatro_ma, contexto_.vinte_ma);
}

ResultadoDistribuicao Distribuir_pontos::confirmar(const EntradaDistribuicao& e) const
{
    const auto n = distribuicao::quantidade(e.quantidade);
    if (!n)
        return recusa(distribuicao::quantidade_nao_inteira);

    // Runs before the check for empty fields, so an end that yields no current is passed over here
    // and left to the later checks.
    if (mostra_corrente()) {
        const auto i_inicial = pontos::corrente(e.inicial, contexto_.quatro_ma, contexto_.vinte_ma);
        const auto i_final = pontos::corrente(e.final_, contexto_.quatro_ma, contexto_.vinte_ma);
        if ((i_inicial && *i_inicial > metrologia::corrente_maxima)
            || (i_final && *i_final > metrologia::corrente_maxima))
            return recusa(QStringLiteral("O valor de corrente ultrapassou 20 mA"));
        if ((i_inicial && *i_inicial < metrologia::corrente_minima)
            || (i_final && *i_final < metrologia::corrente_minima))
            return recusa(QStringLiteral("O valor de corrente é menor que 4 mA"));
    }

    if (e.inicial.isEmpty() || e.final_.isEmpty() || e.resolucao.isEmpty())
        return recusa(QStringLiteral("Todos os campos obrigatórios devem ser preenchidos"));

    const auto inicial = ler_numero_digitado(e.inicial);
    const auto final_ = ler_numero_digitado(e.final_);
    const auto tolerancia = ler_numero_digitado(e.tolerancia);
    // Tolerance alone may be empty; once typed, it must be a number like the others. Past this
    // line inicial and final_ can be dereferenced.
    if (!ler_numero_digitado(e.resolucao) || !inicial || !final_ || (!e.tolerancia.isEmpty() && !tolerancia))
        return recusa(QStringLiteral("Digite apenas números e um separador decimal"));

    const pontos::Limites l = pontos::limites(contexto_);
    if (fora(*inicial, l.inferior, l.superior) || fora(*final_, l.inferior, l.superior))
        return recusa(TipoInstrumento(contexto_.id_tipo) == TipoInstrumento::Embutido::transmissor_pressao
                ? QStringLiteral("O valor informado está fora dos limites do módulo padrão")
                : QStringLiteral("O valor informado está fora dos limites da faixa"));
    // Manometers must fit the module's limits as well as those checked above.
    if (TipoInstrumento(contexto_.id_tipo).manometro()
        && (fora(*inicial, l.modulo_inferior, l.modulo_superior)
            || fora(*final_, l.modulo_inferior, l.modulo_superior)))
        return recusa(QStringLiteral("O valor informado está fora dos limites do módulo padrão"));

    const int casas = pontos::casas_resolucao(e.resolucao);
    ResultadoDistribuicao r;
    const QString inicial_arredondado = pontos::arredondar(*inicial, casas);
    const QString final_arredondado = pontos::arredondar(*final_, casas);
    const QString tolerancia_escrita
        = tolerancia ? pontos::arredondar(*tolerancia, casas) : pontos::tolerancia_nao_definida;
    // With 0 decimals the result's ends stay unset.
    if (casas > 0) {
        r.inicial = inicial_arredondado;
        r.final_ = final_arredondado;
    }
    const QString resolucao = pontos::normalizar_resolucao(e.resolucao, casas);
    // Rounded with 0 decimals the texts are already whole numbers.
    const double de = *ler_numero(inicial_arredondado);
    const double ate = *ler_numero(final_arredondado);

    // Spacing starts from the rounded ends. From 0 to 10 with 5 points the step is 10/4 = 2.5, so
    // 0 decimals print 0, 2, 5, 7, 10. From 0 to 2 the step is 0.5, the first two points both
    // print 0, and nothing comes back.
    const auto textos = distribuicao::distribuir(*n, de, ate, casas);
    if (!textos) {
        r.situacao = ResultadoDistribuicao::Situacao::duplicado;
        r.titulo = distribuicao::titulo_duplicado;
        r.texto = distribuicao::texto_duplicado;
        return r;
    }
    for (const QString& ponto : *textos) {
        LinhaDistribuida linha;
        linha.ponto = ponto;
        linha.tolerancia = tolerancia_escrita;
        linha.resolucao = resolucao;
        // Computed from the printed point, so the current matches the value shown in its row.
        linha.corrente = calcula_corrente(ponto);
        r.linhas.append(linha);
    }
    r.situacao = ResultadoDistribuicao::Situacao::concluido;
    return r;
}

} // namespace termovix
