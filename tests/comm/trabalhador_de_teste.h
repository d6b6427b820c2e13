#pragma once
// What the device-worker tests share: answers collected on the interface thread,
// with a count of any that arrived on another thread, and a wait for them.
#include "comm/falha_comunicacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QTest>
#include <QThread>
#include <memory>
#include <optional>

inline bool na_interface()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

template <class T> struct Respostas {
    QList<termovix::Resultado<T>> lista;
    int fora_da_interface = 0;

    auto receber()
    {
        return [this](termovix::Resultado<T> r) {
            if (!na_interface())
                ++fora_da_interface;
            lista.append(std::move(r));
        };
    }
    // Runs the event loop until n answers came, at most ms.
    bool esperar(int n, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (lista.size() < n && t.elapsed() < ms)
            QTest::qWait(2);
        return lista.size() >= n;
    }
};

// Destroys the worker and answers how long that took.
template <class Trabalhador> qint64 ms_para_destruir(std::unique_ptr<Trabalhador>& trabalhador)
{
    QElapsedTimer relogio;
    relogio.start();
    trabalhador.reset();
    return relogio.elapsed();
}

inline std::optional<termovix::TipoFalha> tipo(const std::optional<termovix::FalhaComunicacao>& falha)
{
    if (!falha)
        return std::nullopt;
    return falha->tipo;
}
