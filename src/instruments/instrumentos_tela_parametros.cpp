/*
 * Builds a dialog with a single choice, picked by the family of the range name, and leaves the
 * rest to Faixas_tela_intervalo.
 */
#include "instruments/instrumentos_tela_parametros.h"

#include "instruments/faixas_regras.h"

namespace termovix {

namespace {

DescricaoDialogo descricao(const QString& nome_faixa)
{
    DescricaoDialogo d;
    d.titulo = QStringLiteral("Parametros");
    d.cabecalho = QStringLiteral("Faixa: ") + nome_faixa;
    // There is no default branch: a family added to the enum needs its own case here, or escolhas
    // keeps its initial value.
    switch (faixas_inst::familia(nome_faixa)) {
    case faixas_inst::Familia::termopar:
        d.escolhas = { escolha_junta() };
        break;
    // The list has one option, so nao_usado is the only value this family offers.
    case faixas_inst::Familia::ntc_ptc:
        d.escolhas = { { QStringLiteral("Defina o parâmetro"),
            { { QStringLiteral("Não usado"), faixas_inst::nao_usado } } } };
        break;
    case faixas_inst::Familia::outra:
        d.escolhas = { escolha_fios() };
        break;
    }
    return d;
}

} // namespace

Instrumentos_tela_parametros::Instrumentos_tela_parametros(
    Ambiente& amb, const QString& nome_faixa, AoConfirmar ao_confirmar, QWidget* pai)
    : Faixas_tela_intervalo(amb, descricao(nome_faixa), std::move(ao_confirmar), pai)
{
}

} // namespace termovix
