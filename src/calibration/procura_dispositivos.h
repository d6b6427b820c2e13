#pragma once
// The device search of the automatic-calibration window: the calibrators and
// furnaces among the catalogue's ports, run on a thread of its own because opening
// a port can take a while, with its progress handed to the interface thread
// through a queue that the window drains on its own timer.
#include "comm/deteccao.h"

#include <QList>
#include <QThread>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace termovix {

class Portas;

// The devices of the listed ports that can be opened right now; a port in use by
// another program is left out.
QList<deteccao::Dispositivo> dispositivos_disponiveis(Portas& portas);

struct AvisoProcura {
    enum class Tipo { procurando, lista, ocioso };
    Tipo tipo = Tipo::procurando;
    QList<deteccao::Dispositivo> dispositivos; // with lista
};

class ProcuraDispositivos {
public:
    // portas is used from the search's thread while a search runs.
    explicit ProcuraDispositivos(Portas& portas);
    // Waits for the search in progress: it ends by itself once its ports are tried.
    ~ProcuraDispositivos();
    ProcuraDispositivos(const ProcuraDispositivos&) = delete;
    ProcuraDispositivos& operator=(const ProcuraDispositivos&) = delete;

    // Starts a search unless one is still running (false then).
    bool comecar();
    // The oldest notice not yet taken, in the order they were posted.
    std::optional<AvisoProcura> retirar();

private:
    void postar(AvisoProcura aviso);

    Portas& portas_;
    // A QThread, not a bare thread: the serial ports opened there need its event
    // dispatcher.
    std::unique_ptr<QThread> fio_;
    std::mutex mutex_;
    std::deque<AvisoProcura> fila_;
    bool procurando_ = false;
};

} // namespace termovix
