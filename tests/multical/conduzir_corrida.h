#pragma once
// Driving a run from its window as an operator who answers every dialog: OK as soon as
// its countdown allows, the virtual clock ticked in between.
#include "ambiente_de_teste.h"
#include "apoio_telas.h"
#include "kit/dialogo_resposta.h"
#include "multical/execucao_config.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <functional>

namespace termovix::teste {

// Until parar answers true; false when it got nowhere for a minute of real time.
// dialogo may answer an open dialog itself (true when it did).
inline bool conduzir_corrida(RelogioVirtual& tempo, const std::function<bool()>& parar,
    const std::function<bool(QWidget*)>& dialogo = {})
{
    QElapsedTimer relogio;
    relogio.start();
    while (!parar()) {
        if (relogio.elapsed() > 60000)
            return false;
        // The start dialog and the sensor and indicator prompts.
        if (auto* aberto = janela_aberta<DialogoResposta>()) {
            tempo.avancar(5000);
            if (dialogo && dialogo(aberto))
                continue;
            aberto->btn_ok->click();
            descartar_fechadas();
            continue;
        }
        if (tempo.pendentes() > 0)
            tempo.avancar(multical::tick_ms);
        else
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace termovix::teste
