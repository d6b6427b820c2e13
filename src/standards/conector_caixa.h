#pragma once
// The standards windows report database failures in an error box (empty title) with
// SQLite's own message, and need to know that a statement failed to keep what they
// show: this connector does both.
#include "store/connector.h"

#include <memory>

class QWidget;

namespace termovix {
struct Ambiente;
}

namespace termovix::padroes {

class ConectorCaixa {
public:
    ConectorCaixa(const Ambiente& amb, QWidget* dono);

    Connector& banco() { return banco_; }
    // Whether a statement failed since the last call.
    bool falhou();

private:
    std::shared_ptr<bool> falha_;
    Connector banco_;
};

} // namespace termovix::padroes
