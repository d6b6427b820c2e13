/*
 * Decides whether a calibration can be started for an instrument and starts it through the
 * function that LigacoesInstrumentos holds for the chosen Destino. abrir_calibracao runs the whole
 * calibracao_disponivel check before it calls anything, so its switch relies on the function being
 * set and the user's right being confirmed. A destination added to one switch has to be added to
 * the other, or it is either refused or accepted with nothing opened.
 */
#include "instruments/destino_calibracao.h"

#include "base/ambiente.h"
#include "registries/acesso_instrumento.h"

namespace termovix::lista {

bool calibracao_disponivel(const LigacoesInstrumentos& lig, Ambiente& amb, QWidget* pai,
    const AlvoCalibracao& alvo, int id_tipo, const QString& usuario)
{
    // A database failure counts as no right to calibrate.
    Connector banco(amb.instalacao.nome_banco(), {});
    if (!acesso::permissoes_do_usuario(banco, usuario).executar_calibracao)
        return false;
    switch (alvo.destino) {
    case Destino::calibracao_automatica:
        // Both functions are tested before the readiness one is called with id_tipo, because an
        // unset one cannot be called.
        return lig.tela_calibracao && lig.calibracao_automatica_pronta
            && lig.calibracao_automatica_pronta(amb, pai, id_tipo);
    case Destino::multicalibracao_sensores:
        return bool(lig.multicalibracao_sensores);
    case Destino::multicalibracao_indicadores:
        return bool(lig.multicalibracao_indicadores);
    case Destino::descarregar_forno:
        return bool(lig.descarregar_forno);
    case Destino::nenhum:
        break;
    }
    return false;
}

void abrir_calibracao(const LigacoesInstrumentos& lig, Ambiente& amb, QWidget* pai,
    const AlvoCalibracao& alvo, qlonglong id_instrumento, int id_tipo, const QString& usuario,
    std::function<void()> atualizar)
{
    if (!calibracao_disponivel(lig, amb, pai, alvo, id_tipo, usuario))
        return;
    switch (alvo.destino) {
    case Destino::calibracao_automatica:
        // This destination alone receives the instrument, its type and the refresh callback.
        lig.tela_calibracao(amb, pai, QString::number(id_instrumento), QString::number(id_tipo), usuario,
            std::move(atualizar));
        break;
    case Destino::multicalibracao_sensores:
        lig.multicalibracao_sensores(amb, pai, usuario, alvo.id_multicalibracao);
        break;
    case Destino::multicalibracao_indicadores:
        lig.multicalibracao_indicadores(amb, pai, usuario, alvo.id_multicalibracao);
        break;
    case Destino::descarregar_forno:
        lig.descarregar_forno(amb, pai, usuario);
        break;
    case Destino::nenhum:
        break;
    }
}

} // namespace termovix::lista
