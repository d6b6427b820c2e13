#pragma once
// The device session: what every device window does around its worker, written
// once. It opens the port, retrying on the owner's timers every 500 ms (a pulled
// cable costs two open attempts a second, and virtual-clock tests stay exact),
// checks that a reopened port still holds the device it had before anything is
// sent that changes it, runs the exchanges of a step machine with their success
// and failure paths, meets a failure (disconnect, pause, notice, then the owner's
// reconnection) and aborts, closing the window one second later.
//
// It lives on the interface thread; only the worker touches the port.
#include "comm/estado_spinner.h"
#include "comm/porta_info.h"
#include "comm/trabalhador_dispositivo.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace termovix {

inline constexpr int intervalo_reconexao_ms = 500;
inline constexpr int espera_fechamento_ms = 1000;

// What the session needs of the program: the Ambiente's timers and ports in the
// product (base/servicos_sessao.h makes them), fakes in tests.
struct ServicosSessao {
    // Runs acao ms later on the interface thread, unless contexto is gone by then.
    std::function<void(int ms, QObject* contexto, std::function<void()> acao)> depois;
    // Opens a port (on the worker thread), or gives nothing with the reason in erro.
    std::function<std::unique_ptr<LinhaSerial>(const QString& porta, QString* erro)> abrir;
    // The port catalogue: each port with its hardware id (Bluetooth address, USB
    // serial number).
    std::function<ListaPortas()> listar;
};

// What the session shows on its owner's window.
struct AvisosSessao {
    std::function<void(const QString& texto, EstadoSpinner estado)> spinner;
    // The communication-failure notice titled titulo; seguir runs once it has been
    // shown, unless the owner is gone.
    std::function<void(const QString& titulo, std::function<void()> seguir)> falha;
    // The port answers with another device than the one of the run: said once per
    // stranger, while the session goes on waiting for the right one.
    std::function<void(const QString& texto)> outro_dispositivo;
};

// How a session tells its device from another behind the same port name, besides
// the catalogue's hardware id. Runs on the worker right after the port opened: the
// first time it learns the device, later it answers whether the device is the one
// it learned. Raises like any exchange when the device does not answer.
template <class Driver> using ConferenciaDispositivo = std::function<bool(Driver&, bool primeira)>;

// "O dispositivo encontrado em COM5 não é o mesmo ...".
QString texto_outro_dispositivo(const QString& porta);

// The hardware id a listing gives a port, empty when it lists none.
QString identificacao_da_porta(const ListaPortas& portas, const QString& porta);

// The non-template half: flags, the pace of the connection loop, the hardware id.
class SessaoBase : public QObject {
public:
    bool conectada() const { return conectada_; }
    bool abortada() const { return abortada_; }
    // A request is on its way to the worker (an open attempt or an exchange).
    bool ocupada() const { return pedidos_ > 0; }
    const QString& porta() const { return porta_; }

    // Runs seguir ms later, unless the session has been aborted by then.
    void pausar(int ms, std::function<void()> seguir);

protected:
    SessaoBase(ServicosSessao servicos, QString porta, QString prefixo, AvisosSessao avisos);

    // Whether the port catalogue's hardware id agora still names the device of the
    // first connection (an empty one tells nothing).
    bool mesma_identificacao_porta(const QString& agora) const;

    // What the worker found once the port opened.
    struct Conferida {
        bool mesmo = true;
        QString identificacao_porta;
    };
    void mostrar(const QString& texto, EstadoSpinner estado) const;
    // A stranger on the port: the notice once per stranger, and the loop waits on.
    void avisar_outro_dispositivo();

    ServicosSessao servicos_;
    QString porta_;
    QString prefixo_;
    AvisosSessao avisos_;
    bool conectada_ = false;
    bool conectando_ = false;
    bool abortada_ = false;
    bool conhecida_ = false; // a first connection has been made
    bool aviso_outro_ = false;
    int pedidos_ = 0;
    QString identificacao_porta_;
};

template <class Driver> class SessaoDispositivo : public SessaoBase {
public:
    using Trabalhador = TrabalhadorDispositivo<Driver>;
    using FabricaDriver = typename Trabalhador::FabricaDriver;
    using Falhou = std::function<void(const FalhaComunicacao&)>;

    // prefixo goes before the connecting and aborting texts ("Forno: ").
    SessaoDispositivo(ServicosSessao servicos, QString porta, FabricaDriver drivers, AvisosSessao avisos,
        QString prefixo = {}, ConferenciaDispositivo<Driver> conferencia = {})
        : SessaoBase(std::move(servicos), std::move(porta), std::move(prefixo), std::move(avisos))
        , conferencia_(std::move(conferencia))
        , trabalhador_(std::make_unique<Trabalhador>(servicos_.abrir, std::move(drivers)))
    {
    }
    ~SessaoDispositivo() override { abortada_ = true; }

    // texto on the spinner (once per loop: set at every attempt its animation
    // would never draw), then the port is opened until it opens and holds this
    // session's device, or until the abort; conectado runs once, after that.
    void conectar(const QString& texto, std::function<void()> conectado)
    {
        if (abortada_ || conectando_)
            return;
        conectando_ = true;
        aviso_outro_ = false;
        mostrar(prefixo_ + texto, EstadoSpinner::normal);
        tentar(std::move(conectado));
    }

    // Closes the port once the requests before it have run: "Desconectado", still,
    // in the danger state.
    void desconectar()
    {
        trabalhador_->desconectar();
        conectada_ = false;
        mostrar(QStringLiteral("Desconectado"), EstadoSpinner::perigo);
    }

    // One attempt to open porta, which the session names from then on, for a window
    // that talks to its device only when the operator asks (the furnace download):
    // no retry and no check of the device; aberta receives the failure, or nothing.
    void abrir(const QString& porta, std::function<void(std::optional<FalhaComunicacao>)> aberta)
    {
        if (abortada_)
            return;
        porta_ = porta;
        ++pedidos_;
        trabalhador_->conectar(porta_, [this, aberta = std::move(aberta)](Resultado<void> r) {
            --pedidos_;
            if (abortada_)
                return;
            conectada_ = r.ok();
            aberta(r.falha);
        });
    }

    // One exchange: operacao(driver), or operacao(driver, contexto) for one that
    // posts its progress, on the worker; sucesso receives what it returned, falhou
    // the failure. Nothing is delivered after the abort.
    template <class Operacao, class Sucesso> void executar(Operacao operacao, Sucesso sucesso, Falhou falhou)
    {
        using R = typename Trabalhador::template Retorno<Operacao>;
        if (abortada_)
            return;
        ++pedidos_;
        trabalhador_->executar(std::move(operacao),
            [this, sucesso = std::move(sucesso), falhou = std::move(falhou)](Resultado<R> r) mutable {
                --pedidos_;
                if (abortada_ || (r.falha && r.falha->tipo == TipoFalha::abortada))
                    return;
                if (r.falha)
                    return falhou(*r.falha);
                if constexpr (std::is_void_v<R>)
                    sucesso();
                else
                    sucesso(std::move(*r.valor));
            });
    }

    // The failure path: the port closed, pausa_ms, the notice titled titulo, and
    // then seguir (the owner's reconnection).
    void reagir(const QString& titulo, int pausa_ms, std::function<void()> seguir)
    {
        desconectar();
        pausar(pausa_ms, [this, titulo, seguir = std::move(seguir)]() mutable {
            avisos_.falha(titulo, [this, seguir = std::move(seguir)] {
                if (!abortada_)
                    seguir();
            });
        });
    }

    // For good: the request in progress ends, nothing more is delivered, the port
    // is closed; fechar (the window's closing) runs one second later.
    void abortar(std::function<void()> fechar = {})
    {
        abortada_ = true;
        conectando_ = false;
        trabalhador_->abortar();
        mostrar(prefixo_ + QStringLiteral("Abortando a calibração..."), EstadoSpinner::normal);
        trabalhador_->desconectar();
        conectada_ = false;
        if (fechar)
            servicos_.depois(espera_fechamento_ms, this, std::move(fechar));
    }

private:
    void tentar(std::function<void()> conectado)
    {
        if (abortada_) {
            conectando_ = false;
            return;
        }
        ++pedidos_;
        const bool primeira = !conhecida_;
        trabalhador_->conectar(porta_, [](Resultado<void>) {});
        // The catalogue is listed on the worker too: listing the system's ports can
        // take longer than the interface may wait.
        trabalhador_->executar(
            [conferencia = conferencia_, primeira, listar = servicos_.listar, porta = porta_](
                Driver& driver) {
                Conferida c;
                if (listar)
                    c.identificacao_porta = identificacao_da_porta(listar(), porta);
                if (!conferencia)
                    return c;
                try {
                    c.mesmo = conferencia(driver, primeira);
                } catch (const OperacaoAbortada&) {
                    throw;
                } catch (...) {
                    // A device that cannot tell who it is at the first connection is
                    // met by the steps' own failure path; at a reconnection it is
                    // not spoken to until it can.
                    if (!primeira)
                        throw;
                }
                return c;
            },
            [this, conectado = std::move(conectado), primeira](Resultado<Conferida> r) mutable {
                --pedidos_;
                if (abortada_) {
                    conectando_ = false;
                    return;
                }
                const bool aberta = r.ok();
                const bool mesma = aberta && r.valor->mesmo
                    && (primeira || mesma_identificacao_porta(r.valor->identificacao_porta));
                if (!mesma) {
                    trabalhador_->desconectar();
                    if (aberta)
                        avisar_outro_dispositivo();
                    servicos_.depois(intervalo_reconexao_ms, this,
                        [this, conectado = std::move(conectado)]() mutable { tentar(std::move(conectado)); });
                    return;
                }
                if (primeira) {
                    conhecida_ = true;
                    identificacao_porta_ = r.valor->identificacao_porta;
                }
                conectando_ = false;
                conectada_ = true;
                conectado();
            });
    }

    ConferenciaDispositivo<Driver> conferencia_;
    std::unique_ptr<Trabalhador> trabalhador_; // last: no answer arrives once it is gone
};

// The port watch of a window that talks to its device only now and then (the
// furnace download): every intervalo_ms on the session's timers it asks the
// catalogue whether the port the window names is the one the rule picks, and
// tells the window; it stops with its owner.
class VigiaPorta : public QObject {
public:
    using Regra = std::function<std::optional<QString>(const ListaPortas&)>;
    VigiaPorta(ServicosSessao servicos, int intervalo_ms, Regra regra, std::function<QString()> porta,
        std::function<void(bool presente)> mostrar);

    // Looks now, besides the rhythm; true when the port is present.
    bool conferir();

private:
    void agendar();

    ServicosSessao servicos_;
    int intervalo_ms_;
    Regra regra_;
    std::function<QString()> porta_;
    std::function<void(bool)> mostrar_;
};

} // namespace termovix
