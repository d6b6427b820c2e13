#pragma once
// "Executar calibração" of the instrument list and of the notifications: the
// window each destination opens, and whether it is there to open.
#include "instruments/instrumento_ligacoes.h"
#include "instruments/lista_pesquisa.h"

#include <QString>
#include <functional>

class QWidget;

namespace termovix::lista {

bool calibracao_disponivel(
    const LigacoesInstrumentos& lig, Ambiente& amb, QWidget* pai, const AlvoCalibracao& alvo, int id_tipo);

// Does nothing when the destination has no window.
void abrir_calibracao(const LigacoesInstrumentos& lig, Ambiente& amb, QWidget* pai,
    const AlvoCalibracao& alvo, qlonglong id_instrumento, int id_tipo, const QString& usuario,
    std::function<void()> atualizar);

} // namespace termovix::lista
