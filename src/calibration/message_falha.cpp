#include "calibration/message_falha.h"

#include "base/ambiente.h"

#include <QWidget>

namespace termovix {

void Message_falha(Ambiente& amb, QWidget* pai, const QString& prompt1, std::function<void()> reconectar,
    const QString& message)
{
    amb.toast(TipoToast::error, pai, prompt1, message);
    amb.depois(2000, pai, std::move(reconectar));
}

} // namespace termovix
