/*
 * Shows the toast at once and leaves reconectar to a timer tied to contexto, without waiting for
 * it.
 */
#include "calibration/message_falha.h"

#include "base/ambiente.h"

namespace termovix {

void Message_falha(const Ambiente& amb, QWidget* pai, QObject* contexto, const QString& prompt1,
    std::function<void()> reconectar, const QString& message)
{
    amb.toast(TipoToast::error, pai, prompt1, message);
    amb.depois(espera_reconexao_ms, contexto, std::move(reconectar));
}

} // namespace termovix
