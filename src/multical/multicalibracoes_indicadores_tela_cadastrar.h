#pragma once
// Multicalibracoes_indicadores_tela_cadastrar: the setup window for temperature
// indicators. The stabilisation channel is the furnace's own process value ("PV",
// stored as null) unless a reference sensor is chosen; an indicator's points can be
// copied from its register.
#include "multical/multicalibracoes_tela_cadastrar.h"

namespace termovix {

class Multicalibracoes_indicadores_tela_cadastrar : public Multicalibracoes_tela_cadastrar {
    Q_OBJECT
public:
    Multicalibracoes_indicadores_tela_cadastrar(
        Ambiente& amb, const QString& usuario, std::function<void()> ao_sair = {}, QWidget* pai = nullptr);

    void copiar_pontos();

protected:
    void abrir_seletor() override;
    QString tipo_da_faixa(const QString& faixa) const override;
    void montar_acoes(QMenu* menu) override;
};

} // namespace termovix
