#pragma once
// The notice every automatic procedure shows when the device stops answering.
#include <QString>
#include <functional>

class QWidget;

namespace termovix {

struct Ambiente;

// The communication-failure notice: the error toast titled prompt1, then, two
// seconds later, reconectar (the caller connects again). Nothing runs if pai is
// gone by then.
inline const QString aguarde_reconectar = QStringLiteral("⏳ Aguarde, tentando reconectar...");
void Message_falha(Ambiente& amb, QWidget* pai, const QString& prompt1, std::function<void()> reconectar,
    const QString& message = aguarde_reconectar);

} // namespace termovix
