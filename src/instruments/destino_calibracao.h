#pragma once
// "Executar calibração" of the instrument list and of the notifications: the
// window each destination opens, and whether it is there to open.
#include "instruments/instrumento_ligacoes.h"
#include "instruments/lista_pesquisa.h"

#include <QString>
#include <functional>

class QWidget;

namespace termovix::lista {

// Also false for a user whose access level does not allow calibrating.
bool calibracao_disponivel(const LigacoesInstrumentos& lig, Ambiente& amb, QWidget* pai,
    const AlvoCalibracao& alvo, int id_tipo, const QString& usuario);

// Does nothing when the destination has no window or the user may not calibrate.
void abrir_calibracao(const LigacoesInstrumentos& lig, Ambiente& amb, QWidget* pai,
    const AlvoCalibracao& alvo, qlonglong id_instrumento, int id_tipo, const QString& usuario,
    std::function<void()> atualizar);

} // namespace termovix::lista
