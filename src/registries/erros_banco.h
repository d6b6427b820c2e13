#pragma once
// Connectors for the register windows, whose database failures are shown as an error
// box with an empty title and SQLite's message, or kept for a message of the window's own.
#include "base/ambiente.h"

#include <QString>

#include <memory>

class QWidget;

namespace termovix::registros {

// houve_erro, when given, is set on the first failure (it must outlive the connector).
Connector conector_com_caixa(const Ambiente& amb, QWidget* pai, bool* houve_erro = nullptr);

// Failures are only recorded: the window tells the user in its own words.
struct FalhaGuardada {
    std::shared_ptr<QString> mensagem = std::make_shared<QString>();
    Connector conector(const Ambiente& amb) const;
};

} // namespace termovix::registros
