#pragma once
// The thread under a device worker: one QThread that runs queued tasks one at a
// time, an abort flag the tasks and the line's waits consult, and a mailbox on the
// creating (interface) thread through which results come back as queued calls.
// It never kills its thread: destroying it raises the flag, drops what is still
// queued and waits for the task in progress, which sees the flag within one
// wait step. Whatever was posted and not yet delivered dies with the mailbox.
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

namespace termovix {

// What a task on the worker sees of it.
class ContextoTrabalho {
public:
    explicit ContextoTrabalho(QObject* caixa)
        : caixa_(caixa)
    {
    }

    bool abortado() const { return abortado_.load(); }
    // Raises OperacaoAbortada once the flag is up.
    void conferir_aborto() const;
    // Sleeps ms, or less when the flag goes up, and then raises OperacaoAbortada.
    void pausar(int ms);
    // Runs acao later on the interface thread, after everything posted before it.
    void postar(std::function<void()> acao) const;

private:
    friend class NucleoTrabalhador;
    void abortar();

    QObject* caixa_;
    std::atomic<bool> abortado_ { false };
    std::mutex mutex_;
    std::condition_variable acordar_;
};

class NucleoTrabalhador {
public:
    using Tarefa = std::function<void(ContextoTrabalho&)>;

    // ao_terminar runs on the worker thread after its last task: what was made
    // there is destroyed there.
    explicit NucleoTrabalhador(std::function<void()> ao_terminar);
    ~NucleoTrabalhador();
    NucleoTrabalhador(const NucleoTrabalhador&) = delete;
    NucleoTrabalhador& operator=(const NucleoTrabalhador&) = delete;

    void enfileirar(Tarefa tarefa);
    // For good: the task in progress and every later one end as aborted.
    void abortar();
    bool abortado() const { return contexto_.abortado(); }

private:
    void laco();

    QObject caixa_;
    ContextoTrabalho contexto_ { &caixa_ };
    std::function<void()> ao_terminar_;
    std::mutex mutex_;
    std::condition_variable acordar_;
    std::deque<Tarefa> fila_;
    bool fim_ = false;
    std::unique_ptr<QThread> thread_;
};

} // namespace termovix
