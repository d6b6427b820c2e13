/*
 * Maps a calibration target to the window entry that opens it. alvo_disponivel() tells whether the
 * entry is filled, and abrir_alvo() asks it again before calling, so both switches must cover the
 * same targets.
 */
#include "instruments/instrumento_ligacoes.h"

#include "instruments/lista_pesquisa.h"

namespace termovix {

// An entry counts as available when its std::function holds a callable; Destino::nenhum falls
// through to false.
bool alvo_disponivel(const LigacoesInstrumentos& lig, const lista::AlvoCalibracao& alvo)
{
    switch (alvo.destino) {
    case lista::Destino::calibracao_automatica:
        return bool(lig.tela_calibracao);
    case lista::Destino::multicalibracao_sensores:
        return bool(lig.multicalibracao_sensores);
    case lista::Destino::multicalibracao_indicadores:
        return bool(lig.multicalibracao_indicadores);
    case lista::Destino::descarregar_forno:
        return bool(lig.descarregar_forno);
    case lista::Destino::nenhum:
        break;
    }
    return false;
}

void abrir_alvo(const LigacoesInstrumentos& lig, const lista::AlvoCalibracao& alvo, Ambiente& amb,
    QWidget* pai, qlonglong id_instrumento, int id_tipo, const QString& usuario,
    std::function<void()> atualizar)
{
    // Calling an empty std::function throws std::bad_function_call, so an unfilled entry ends here
    // and nothing opens.
    if (!alvo_disponivel(lig, alvo))
        return;
    switch (alvo.destino) {
    case lista::Destino::calibracao_automatica:
        // This window takes its ids as text, so 42 is passed as "42". It is also the only target
        // that receives atualizar; for the others the callback is dropped without being run.
        lig.tela_calibracao(amb, pai, QString::number(id_instrumento), QString::number(id_tipo), usuario,
            std::move(atualizar));
        break;
    case lista::Destino::multicalibracao_sensores:
        lig.multicalibracao_sensores(amb, pai, usuario, alvo.id_multicalibracao);
        break;
    case lista::Destino::multicalibracao_indicadores:
        lig.multicalibracao_indicadores(amb, pai, usuario, alvo.id_multicalibracao);
        break;
    case lista::Destino::descarregar_forno:
        lig.descarregar_forno(amb, pai, usuario);
        break;
    case lista::Destino::nenhum:
        break;
    }
}

} // namespace termovix
