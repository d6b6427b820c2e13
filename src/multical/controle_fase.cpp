/*
 * Keeps the window's phase and answers, for that phase, what each button does. Transitions go
 * through passar(), which changes fase_ when the expected phase matches. The ao_ methods only read
 * fase_: the caller carries out the returned action and reports the next transition itself.
 */
#include "multical/controle_fase.h"

namespace termovix::multical {

bool ControleFase::passar(Fase de, Fase para)
{
    if (fase_ != de)
        return false;
    fase_ = para;
    return true;
}

bool ControleFase::iniciar_execucao()
{
    return passar(Fase::configuracao, Fase::execucao);
}

bool ControleFase::execucao_terminada()
{
    return passar(Fase::execucao, Fase::pronta_para_emitir);
}

bool ControleFase::iniciar_emissao()
{
    return passar(Fase::pronta_para_emitir, Fase::emitindo);
}

bool ControleFase::emissao_terminada()
{
    return passar(Fase::emitindo, Fase::emitida);
}

// The one step backwards: from pronta_para_emitir, ao_executar() offers emitir again.
bool ControleFase::emissao_interrompida()
{
    return passar(Fase::emitindo, Fase::pronta_para_emitir);
}

AcaoExecutar ControleFase::ao_executar() const
{
    switch (fase_) {
    case Fase::configuracao:
        return AcaoExecutar::executar;
    case Fase::pronta_para_emitir:
        return AcaoExecutar::emitir;
    default:
        return AcaoExecutar::nenhuma;
    }
}

AcaoSair ControleFase::ao_sair(bool abortada) const
{
    switch (fase_) {
    case Fase::configuracao:
        return AcaoSair::fechar;
    case Fase::execucao:
        return abortada ? AcaoSair::nenhuma : AcaoSair::abortar;
    case Fase::pronta_para_emitir:
        return abortada ? AcaoSair::nenhuma : AcaoSair::perguntar_e_abortar;
    case Fase::emitindo:
        return AcaoSair::nenhuma;
    case Fase::emitida:
        return AcaoSair::fechar;
    }
    return AcaoSair::nenhuma;
}

AcaoSair ControleFase::ao_fechar_pelo_quadro(bool abortada) const
{
    // The frame closes an aborted window where the red button would answer nenhuma, as in
    // execucao. While emitindo, ao_sair() still keeps it open.
    if (abortada && fase_ != Fase::emitindo)
        return AcaoSair::fechar;
    return ao_sair(abortada);
}

} // namespace termovix::multical
