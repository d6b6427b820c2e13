#pragma once
// Forno_tela_busca: picks a registered furnace (models described "Forno…").
//
//   padroes::RestricaoEdicoes multical{{"NIMBEL", "ODERAN"},
//                                      "Este modelo não pode ser utilizado em multicalibrações"};
//   auto* picker = new padroes::Forno_tela_busca(amb, [this](qlonglong id) { definir_forno(id); },
//                                                multical, /*ao_concluir=*/{}, this);
//   abrir_janela(picker, this);
//
// With a restriction, a furnace whose edition (`ver_for` in capitals) is not
// accepted is refused with the caller's text in an error box and the picker stays
// open. Otherwise ao_definir gets the id, the picker closes and ao_concluir (if
// any) runs. Without a restriction every furnace is accepted.
#include "standards/padrao_tela_busca.h"

#include <functional>
#include <optional>

namespace termovix::padroes {

struct RestricaoEdicoes {
    QStringList aceitas; // in capitals: "NIMBEL", "ODERAN", "PLUREX"
    QString texto_recusa;
};

class Forno_tela_busca : public Padrao_tela_busca {
    Q_OBJECT
public:
    using AoDefinir = std::function<void(qlonglong id_padrao)>;

    Forno_tela_busca(Ambiente& amb, AoDefinir ao_definir,
        std::optional<RestricaoEdicoes> restricao = std::nullopt, std::function<void()> ao_concluir = {},
        QWidget* pai = nullptr);

protected:
    void escolhido(const QStringList& linha) override;

private:
    AoDefinir ao_definir_;
    std::optional<RestricaoEdicoes> restricao_;
    std::function<void()> ao_concluir_;
};

} // namespace termovix::padroes
