#pragma once
// The device search of the automatic-calibration window: the calibrators and
// furnaces among the catalogue's ports, run on a device worker's thread because
// opening a port can take a while; its three notices come back to the interface
// thread as queued calls, in the order they were made.
#include "comm/deteccao.h"
#include "comm/nucleo_trabalhador.h"

#include <QList>
#include <functional>

namespace termovix {

class Portas;

// The devices of the listed ports that can be opened right now, by kind (in the
// order of the device list: Kestro 100/200, Kestro Vortal, then the furnaces) and
// then by port name, so a list that is searched again keeps its order; a port in
// use by another program is left out.
QList<deteccao::Dispositivo> dispositivos_disponiveis(Portas& portas);

struct AvisoProcura {
    enum class Tipo { procurando, lista, ocioso };
    Tipo tipo = Tipo::procurando;
    QList<deteccao::Dispositivo> dispositivos; // with lista
};

class ProcuraDispositivos {
public:
    // portas is used from the worker's thread while a search runs; avisar runs on
    // the thread that made the search, never after it is gone.
    ProcuraDispositivos(Portas& portas, std::function<void(const AvisoProcura&)> avisar);

    // Starts a search unless one is still running (false then).
    bool comecar();
    bool procurando() const { return procurando_; }

private:
    Portas& portas_;
    std::function<void(const AvisoProcura&)> avisar_;
    bool procurando_ = false;
    NucleoTrabalhador nucleo_; // last: its thread ends before the members above go
};

} // namespace termovix
