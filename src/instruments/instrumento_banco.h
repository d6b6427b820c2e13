#pragma once
// Connectors for the instrument windows' statements whose failures the window
// itself reports (an error box instead of the Connector's toast).
#include "store/connector.h"

namespace termovix {

struct Ambiente;

// A Connector on the main database that keeps SQLite's message of its last failure
// in *erro instead of showing it.
Connector conector_guardando_erro(const Ambiente& amb, QString* erro);

} // namespace termovix
