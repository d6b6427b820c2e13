#pragma once
// How the shell ends the process: production ends it at once with the exit status,
// tests record it. There is no other shutdown work, nothing is held open.
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace termovix {

using Encerrar = std::function<void(int status)>;

// Production's Encerrar. Every database operation has already committed and closed
// its connection, so nothing is gained by tearing the windows and the toolkit down
// one by one first: that only kept a user who chose "Sair" waiting.
[[noreturn]] inline void encerrar_processo(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace termovix
