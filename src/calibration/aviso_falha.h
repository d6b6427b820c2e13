#pragma once
// The communication-failure notice of the automatic procedures: an error toast
// titled with the failure, two seconds for the operator to read it while the
// interface keeps running, then the caller reconnects.
#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace termovix {

struct Ambiente;

inline const QString mensagem_reconectando = QStringLiteral("⏳ Aguarde, tentando reconectar...");

// reconectar runs two seconds later on the Ambiente timers, unless contexto is gone.
void aviso_falha(Ambiente& amb, QWidget* pai, QObject* contexto, const QString& titulo,
    std::function<void()> reconectar, const QString& mensagem = mensagem_reconectando);

} // namespace termovix
