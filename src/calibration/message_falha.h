#pragma once
// The notice every automatic procedure shows when the device stops answering.
#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace termovix {

struct Ambiente;

// The communication-failure notice: the error toast titled prompt1 over pai, then,
// two seconds later, reconectar (the caller connects again). Nothing runs if
// contexto (the window, or the step machine that owns the run) is gone by then.
inline constexpr int espera_reconexao_ms = 2000;
inline const QString aguarde_reconectar = QStringLiteral("⏳ Aguarde, tentando reconectar...");
void Message_falha(const Ambiente& amb, QWidget* pai, QObject* contexto, const QString& prompt1,
    std::function<void()> reconectar, const QString& message = aguarde_reconectar);

} // namespace termovix
