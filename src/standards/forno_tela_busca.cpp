/*
 * Checks the chosen furnace against an optional edition restriction before delivering its id. A
 * refusal returns early, so neither callback runs.
 */
#include "standards/forno_tela_busca.h"

namespace termovix::padroes {

Forno_tela_busca::Forno_tela_busca(Ambiente& amb, AoDefinir ao_definir,
    std::optional<RestricaoEdicoes> restricao, std::function<void()> ao_concluir, QWidget* pai)
    : Padrao_tela_busca(amb, TipoBusca::forno, pai)
    , ao_definir_(std::move(ao_definir))
    , restricao_(std::move(restricao))
    , ao_concluir_(std::move(ao_concluir))
{
}

void Forno_tela_busca::escolhido(const QStringList& linha)
{
    // Columns: id, identification, model, edition, serial number.
    if (restricao_ && !edicao_aceita(restricao_->aceitas, linha.at(3))) {
        recusar(restricao_->texto_recusa);
        return;
    }
    // Local copies let ao_concluir run after fechar() without touching this object's members,
    // which may no longer exist by then.
    const AoDefinir ao_definir = ao_definir_;
    const std::function<void()> ao_concluir = ao_concluir_;
    if (ao_definir)
        ao_definir(linha.at(0).toLongLong());
    fechar();
    if (ao_concluir)
        ao_concluir();
}

} // namespace termovix::padroes
