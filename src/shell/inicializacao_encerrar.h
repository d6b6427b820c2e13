#pragma once
// How the shell ends the process: production leaves the event loop with the exit
// status, tests record it. There is no other shutdown work, nothing is held open.
#include <functional>

namespace termovix {

using Encerrar = std::function<void(int status)>;

} // namespace termovix
