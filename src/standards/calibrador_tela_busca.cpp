/*
 * Hands the id in column 0 of the chosen row to the caller's callback, if there is one, and then
 * closes the picker.
 */
#include "standards/calibrador_tela_busca.h"

namespace termovix::padroes {

Calibrador_tela_busca::Calibrador_tela_busca(Ambiente& amb, AoDefinir ao_definir, QWidget* pai)
    : Padrao_tela_busca(amb, TipoBusca::calibrador, pai)
    , ao_definir_(std::move(ao_definir))
{
}

void Calibrador_tela_busca::escolhido(const QStringList& linha)
{
    const AoDefinir ao_definir = ao_definir_;
    if (ao_definir)
        ao_definir(linha.at(0).toLongLong());
    fechar();
}

} // namespace termovix::padroes
