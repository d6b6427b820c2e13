#pragma once
// The start dialog of every automatic procedure: what to connect and switch on
// before the program talks to the device. OK is held back for five seconds so
// that the operator reads the steps before going on.
#include "kit/dialogo_resposta.h"

#include <functional>

class QLabel;

namespace termovix {

struct Ambiente;

class Message_inicio : public DialogoResposta {
    Q_OBJECT
public:
    // resposta runs once: true after OK, false after "Abortar" or closing the window.
    Message_inicio(
        Ambiente& amb, const QString& prompt1, const QString& prompt2, std::function<void(bool)> resposta);
    ~Message_inicio() override;

    // Opens the dialog modal over pai.
    static Message_inicio* abrir(Ambiente& amb, QWidget* pai, const QString& prompt1, const QString& prompt2,
        std::function<void(bool)> resposta);

    QLabel* titulo = nullptr;
    QLabel* texto = nullptr;
};

} // namespace termovix
