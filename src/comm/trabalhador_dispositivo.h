#pragma once
// The one way a window talks to a device: the port and its driver live on a
// thread of their own, requests run there one at a time in the order asked, and
// every request gets exactly one answer, a Resultado delivered on the thread that
// made the worker (the interface thread) through a queued call. The interface
// never waits for a device, not even for a time-out.
//
// The abort flag is checked before each request, before every write and between
// the short steps of every wait of the line, so an abort ends the request in
// progress within one step (about 100 ms). Aborting is for good: every later
// request answers "abortada". Destroying the worker aborts it, drops what is
// queued and delivers nothing more; it waits only for the current wait step.
#include "comm/falha_comunicacao.h"
#include "comm/linha_serial.h"
#include "comm/nucleo_trabalhador.h"

#include <QString>
#include <functional>
#include <memory>
#include <type_traits>

namespace termovix {

template <class Driver> class TrabalhadorDispositivo {
public:
    // Opens a port by name, or gives nothing with the reason in erro; Ambiente's
    // Portas::abrir in the product. Called on the worker thread.
    using FabricaLinha = std::function<std::unique_ptr<LinhaSerial>(const QString& porta, QString* erro)>;
    // Makes the driver that owns the open line.
    using FabricaDriver = std::function<std::unique_ptr<Driver>(std::unique_ptr<LinhaSerial>)>;

    TrabalhadorDispositivo(FabricaLinha linhas, FabricaDriver drivers)
        : linhas_(std::move(linhas))
        , drivers_(std::move(drivers))
        , nucleo_([this] { driver_.reset(); })
    {
    }

    // Opens porta (closing the port opened before) and makes its driver.
    void conectar(const QString& porta, std::function<void(Resultado<void>)> ao_fim)
    {
        nucleo_.enfileirar([this, porta, ao_fim = std::move(ao_fim)](ContextoTrabalho& contexto) {
            auto r = resultado_de<void>([&] { abrir(porta, contexto); });
            contexto.postar([ao_fim, r] { ao_fim(r); });
        });
    }

    // Closes the port once the requests before it have run.
    void desconectar()
    {
        nucleo_.enfileirar([this](ContextoTrabalho&) { driver_.reset(); });
    }

    // Runs operacao(driver) or operacao(driver, contexto) on the worker and hands
    // what it returns, or the failure it raised, to ao_fim(Resultado<R>). One
    // exchange, a long exchange that posts its progress through the context, or a
    // whole procedure: the same request.
    template <class Operacao, class Fim> void executar(Operacao operacao, Fim ao_fim)
    {
        using R = Retorno<Operacao>;
        nucleo_.enfileirar([this, operacao = std::move(operacao), ao_fim = std::move(ao_fim)](
                               ContextoTrabalho& contexto) mutable {
            auto r = resultado_de<R>([&]() -> R {
                contexto.conferir_aborto();
                if (!driver_)
                    throw FalhaLancada(
                        { TipoFalha::sem_conexao, QStringLiteral("Dispositivo não conectado") });
                if constexpr (com_contexto<Operacao>)
                    return operacao(*driver_, contexto);
                else
                    return operacao(*driver_);
            });
            contexto.postar([ao_fim, r]() mutable { ao_fim(std::move(r)); });
        });
    }

    void abortar() { nucleo_.abortar(); }
    bool abortado() const { return nucleo_.abortado(); }

    template <class Operacao>
    static constexpr bool com_contexto = std::is_invocable_v<Operacao&, Driver&, ContextoTrabalho&>;

    // What operacao returns, with the context or without.
    template <class Operacao>
    using Retorno = typename std::conditional_t<com_contexto<Operacao>,
        std::invoke_result<Operacao&, Driver&, ContextoTrabalho&>,
        std::invoke_result<Operacao&, Driver&>>::type;

private:
    void abrir(const QString& porta, ContextoTrabalho& contexto)
    {
        driver_.reset();
        contexto.conferir_aborto();
        QString erro;
        auto linha = linhas_(porta, &erro);
        if (!linha)
            throw FalhaLancada({ TipoFalha::porta_indisponivel,
                QStringLiteral("Não foi possível abrir a porta %1: %2").arg(porta, erro) });
        linha->set_aborto([&contexto] { return contexto.abortado(); });
        driver_ = drivers_(std::move(linha));
    }

    FabricaLinha linhas_;
    FabricaDriver drivers_;
    std::unique_ptr<Driver> driver_; // made, used and destroyed on the worker thread only
    NucleoTrabalhador nucleo_; // last: its thread ends before the members above go
};

} // namespace termovix
