/*
 * Lists the indicators for picking and adds the chosen one to the target table. The constructor
 * gives the base its title and column mapping and runs the first search; consultar supplies the
 * rows, and escolhido passes the choice to adicionar_na_tabela, which checks, asks, appends,
 * closes and notifies, in that order.
 */
#include "instruments/indicador_tela_busca.h"

#include "base/ambiente.h"
#include "kit/janelas.h"

namespace termovix {

Indicador_tela_busca::Indicador_tela_busca(
    Ambiente& amb, QStandardItemModel* alvo, std::function<void()> ao_concluir, QWidget* pai)
    : Selecao_tela_busca(amb, QStringLiteral("Selecione um indicador"),
        { { QStringLiteral("Código"), selecao::Coluna::id },
            { QStringLiteral("Identificação/Tag"), selecao::Coluna::identificacao },
            { QStringLiteral("Modelo"), selecao::Coluna::descricao },
            { QStringLiteral("Faixa"), selecao::Coluna::tipo },
            { QStringLiteral("Número de série"), selecao::Coluna::quinta } },
        { QStringLiteral("Código"), QStringLiteral("Identificação"), QStringLiteral("Modelo"),
            QStringLiteral("Faixa"), QStringLiteral("Número de série") },
        pai)
    , alvo_(alvo, QStringLiteral("indicador"))
    , ao_concluir_(std::move(ao_concluir))
{
    // The prompts service is required at opening because a choice may later ask for the junction
    // through amb.prompts.
    amb.exigir({ Servico::prompts });
    buscar();
}

QList<selecao::LinhaSelecao> Indicador_tela_busca::consultar(Connector& banco)
{
    return selecao::indicadores(banco);
}

void Indicador_tela_busca::escolhido(const selecao::LinhaSelecao* linha)
{
    adicionar_na_tabela(this, amb_, alvo_, linha, ao_concluir_);
}

void adicionar_na_tabela(Selecao_tela_busca* picker, Ambiente& amb, const AdicaoTabela& alvo,
    const selecao::LinhaSelecao* linha, const std::function<void()>& ao_concluir)
{
    // linha is dereferenced only after this check has returned an empty refusal.
    const QString recusa = selecao::verificar_adicao(alvo.identificacoes(), linha, alvo.nome());
    if (!recusa.isEmpty()) {
        amb.mensagens->erro(picker, QString(), recusa);
        return;
    }
    selecao::LinhaSelecao escolhida = *linha;
    if (selecao::precisa_junta(escolhida)) {
        const auto junta = amb.prompts->junta_fria(picker);
        // Without an answer the picker closes and nothing is added; an answer replaces the quinta
        // value in the copy, not in the listed row.
        if (!junta) {
            on_closing(picker);
            return;
        }
        escolhida[int(selecao::Coluna::quinta)] = *junta;
    }
    if (!alvo.cabe()) {
        amb.mensagens->erro(picker, QString(), selecao::limite_atingido(alvo.nome()));
        return;
    }
    // From escolhido, ao_concluir refers to a member of the picker, so it is copied before
    // on_closing and stays callable even if the picker is destroyed.
    const std::function<void()> concluir = ao_concluir;
    alvo.acrescentar(escolhida);
    on_closing(picker);
    if (concluir)
        concluir();
}

} // namespace termovix
