/*
 * Tries each candidate port on a worker thread and queues three notices per search: searching, the
 * list, idle. The mutex guards both the queue and the running flag, which admits one search at a
 * time.
 */
#include "calibration/procura_dispositivos.h"

#include "base/ambiente.h"

namespace termovix {

QList<deteccao::Dispositivo> dispositivos_disponiveis(Portas& portas)
{
    QList<deteccao::Dispositivo> livres;
    for (const deteccao::Dispositivo& d : deteccao::get_com_ports(portas.listar())) {
        QString erro;
        // Opened and closed again at once: only whether it opens matters here.
        if (portas.abrir(d.porta, &erro))
            livres.append(d);
    }
    return livres;
}

ProcuraDispositivos::ProcuraDispositivos(Portas& portas)
    : portas_(portas)
{
}

ProcuraDispositivos::~ProcuraDispositivos()
{
    // The worker uses this object's queue and mutex, so it must end before they are destroyed.
    if (fio_)
        fio_->wait();
}

bool ProcuraDispositivos::comecar()
{
    {
        const std::lock_guard trava(mutex_);
        if (procurando_)
            return false;
        procurando_ = true;
    }
    // The flag drops slightly before the old thread ends, and a QThread must not be destroyed
    // while running.
    if (fio_)
        fio_->wait();
    fio_.reset(QThread::create([this] {
        postar({ AvisoProcura::Tipo::procurando, {} });
        postar({ AvisoProcura::Tipo::lista, dispositivos_disponiveis(portas_) });
        postar({ AvisoProcura::Tipo::ocioso, {} });
        // Cleared after the idle notice is queued, so notices of two searches never interleave.
        const std::lock_guard trava(mutex_);
        procurando_ = false;
    }));
    fio_->start();
    return true;
}

void ProcuraDispositivos::postar(AvisoProcura aviso)
{
    const std::lock_guard trava(mutex_);
    fila_.push_back(std::move(aviso));
}

std::optional<AvisoProcura> ProcuraDispositivos::retirar()
{
    const std::lock_guard trava(mutex_);
    if (fila_.empty())
        return std::nullopt;
    AvisoProcura aviso = std::move(fila_.front());
    fila_.pop_front();
    return aviso;
}

} // namespace termovix
