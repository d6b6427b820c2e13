/*
 * Supplies the indicator's uncertainty budget from the database and evaluates it at one point,
 * turning an exception into an empty result.
 */
#include "calibration/incerteza_procedimento.h"

#include "calibration/entrada_temperatura.h"
#include "metrology/corrente_4a20.h"
#include "store/connector.h"

#include <exception>

namespace termovix {

OrcamentoIndicador orcamento_indicador_do_banco(Connector banco)
{
    // The returned lambda shares ownership, so the Connector lives as long as any copy of the
    // budget.
    auto conector = std::make_shared<Connector>(std::move(banco));
    auto indicador = entrada::Orcamentos::do_banco(*conector, QString()).indicador;
    return [conector, indicador](const QString& resolucao, const QString& faixa, double ponto) {
        return indicador(resolucao, faixa, ponto);
    };
}

std::optional<double> incerteza_ponto_temperatura(const OrcamentoIndicador& orcamento,
    const QString& resolucao, const QString& faixa, double valor, bool fahrenheit)
{
    std::optional<double> u;
    try {
        u = orcamento(resolucao, faixa, fahrenheit ? metrologia::fahr_cel(valor) : valor);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // An uncertainty is a difference, so it takes the factor without the offset of 32: 0.5 °C
    // becomes 0.9 °F.
    if (u && fahrenheit)
        *u *= 1.8;
    return u;
}

} // namespace termovix
