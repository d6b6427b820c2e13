/*
 * Runs queued tasks on one thread and carries their results back to the interface thread.
 * enfileirar fills the queue, laco takes tasks out in order, and a task reports through postar.
 * Shutdown raises the abort flag before fim_, so a running task can stop early while the
 * destructor waits for the thread.
 */
#include "comm/nucleo_trabalhador.h"

#include "comm/linha_serial.h"

#include <QThread>
#include <chrono>

namespace termovix {

void ContextoTrabalho::conferir_aborto() const
{
    if (abortado())
        throw OperacaoAbortada();
}

void ContextoTrabalho::pausar(int ms)
{
    std::unique_lock trava(mutex_);
    acordar_.wait_for(trava, std::chrono::milliseconds(ms), [this] { return abortado(); });
    trava.unlock();
    conferir_aborto();
}

void ContextoTrabalho::postar(std::function<void()> acao) const
{
    QMetaObject::invokeMethod(caixa_, std::move(acao), Qt::QueuedConnection);
}

void ContextoTrabalho::abortar()
{
    {
        std::lock_guard trava(mutex_);
        // Set under the mutex although it is atomic: pausar could otherwise test the flag, miss
        // the notification and sleep its full time.
        abortado_ = true;
    }
    acordar_.notify_all();
}

NucleoTrabalhador::NucleoTrabalhador(std::function<void()> ao_terminar)
    : ao_terminar_(std::move(ao_terminar))
    , thread_(QThread::create([this] { laco(); }))
{
    thread_->setObjectName(QStringLiteral("dispositivo"));
    thread_->start();
}

NucleoTrabalhador::~NucleoTrabalhador()
{
    abortar();
    {
        std::lock_guard trava(mutex_);
        fim_ = true;
        fila_.clear();
    }
    acordar_.notify_all();
    thread_->wait();
}

void NucleoTrabalhador::enfileirar(Tarefa tarefa)
{
    {
        std::lock_guard trava(mutex_);
        fila_.push_back(std::move(tarefa));
    }
    acordar_.notify_one();
}

void NucleoTrabalhador::abortar()
{
    contexto_.abortar();
}

void NucleoTrabalhador::laco()
{
    for (;;) {
        Tarefa tarefa;
        {
            std::unique_lock trava(mutex_);
            acordar_.wait(trava, [this] { return fim_ || !fila_.empty(); });
            if (fim_)
                break;
            tarefa = std::move(fila_.front());
            fila_.pop_front();
        }
        // Called without the lock, so enfileirar works meanwhile; after abortar alone tasks still
        // start and must check the flag themselves.
        tarefa(contexto_);
    }
    if (ao_terminar_)
        ao_terminar_();
}

} // namespace termovix
