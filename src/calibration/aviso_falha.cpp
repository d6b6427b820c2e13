/*
 * Shows the toast at once and leaves the reconnection to a timer, so the call returns without
 * waiting.
 */
#include "calibration/aviso_falha.h"

#include "base/ambiente.h"

namespace termovix {

void aviso_falha(Ambiente& amb, QWidget* pai, QObject* contexto, const QString& titulo,
    std::function<void()> reconectar, const QString& mensagem)
{
    amb.toast(TipoToast::error, pai, titulo, mensagem);
    amb.depois(2000, contexto, std::move(reconectar));
}

} // namespace termovix
