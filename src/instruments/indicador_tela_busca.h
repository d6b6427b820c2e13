#pragma once
// Indicador_tela_busca: the indicator picker (type 2). "Definir" refuses an indicator
// already in the table, appends the eight-value row (at most twelve rows), closes and
// runs ao_concluir.
#include "instruments/selecao_tela_busca.h"

#include <functional>

namespace termovix {

class Indicador_tela_busca : public Selecao_tela_busca {
    Q_OBJECT
public:
    Indicador_tela_busca(Ambiente& amb, QStandardItemModel* alvo, std::function<void()> ao_concluir = {},
        QWidget* pai = nullptr);

protected:
    QList<selecao::LinhaSelecao> consultar(Connector& banco) override;
    void escolhido(const selecao::LinhaSelecao* linha) override;

private:
    AdicaoTabela alvo_;
    std::function<void()> ao_concluir_;
};

// "Definir" on a target table, shared by both pickers: the checks in order, the
// reference junction of a thermocouple, the append and the close.
void adicionar_na_tabela(Selecao_tela_busca* picker, Ambiente& amb, const AdicaoTabela& alvo,
    const selecao::LinhaSelecao* linha, const std::function<void()>& ao_concluir);

} // namespace termovix
