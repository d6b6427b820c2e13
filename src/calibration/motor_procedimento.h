#pragma once
// The engine under every automatic procedure. It runs on the interface thread as a
// step machine: each driver operation is one request to the device worker, whose
// answer continues the procedure, and every pause goes through the Ambiente timers,
// so the interface never waits for the calibrator and a test runs a procedure on
// virtual time. Exchanges are asked one by one rather than as a whole procedure on
// the worker because the procedures pause for seconds between them and wait for
// the operator: those waits belong on the Ambiente clock, not in a sleeping thread.
//
// The device session (comm/sessao_dispositivo.h) holds the connection loop, the
// failure path (disconnect, pause, notice, reconnect) and the abort; the engine
// adds what a procedure means by them: reconnecting repeats the current point, and
// the window closes one second after the abort.
#include "calibration/atualiza_datas_logica.h"
#include "calibration/procedimento_automatico.h"
#include "calibration/visao_procedimento.h"
#include "comm/drivers_calibrador.h"
#include "comm/identidade_dispositivo.h"
#include "comm/sessao_dispositivo.h"

#include <QObject>
#include <functional>
#include <memory>

class QWidget;

namespace termovix {

struct Ambiente;

// One reading a procedure has accepted: where a journal of the calibration hooks in.
struct LeituraAceita {
    qsizetype ponto = 0; // index in the procedure's points (for the pressure passes, of the pass)
    double leitura = 0; // the instrument's reading, or its equivalent of the measured current
    std::optional<double> referencia; // the pressure procedures' reference
    std::optional<double> corrente; // the transmitters' measured current, in mA
    int passe = 0; // the pressure procedures' pass, 0 to 3
};

class MotorProcedimento : public QObject {
public:
    using Sessao = SessaoDispositivo<DriverCalibrador>;
    using FabricaDriver = Sessao::FabricaDriver;
    // Hands the certificate over: atualiza_datas in the product.
    using Emissor = std::function<void(const QList<LinhaResultado>& linhas, const OpcoesAtualizaDatas& opcoes,
        const std::function<void(bool)>& cmd)>;

    ~MotorProcedimento() override;

    // Starts connecting ("Estabelecendo conexão...").
    void iniciar();
    // "Abortar" and the window's closing: nothing runs after it, and the window
    // closes one second later.
    void abortar();

    // Runs observador with every reading the procedure accepts, as it accepts it.
    void observar(std::function<void(const LeituraAceita&)> observador)
    {
        observador_ = std::move(observador);
    }

    bool abortado() const { return abortado_; }
    bool conectado() const { return sessao_->conectada(); }
    bool falha() const { return falha_; }
    // A request to the calibrator is in progress (the port being opened or an exchange).
    bool ocupado() const { return sessao_->ocupada(); }

protected:
    MotorProcedimento(Ambiente& amb, VisaoProcedimento& visao, QWidget* janela,
        ArgumentosProcedimento argumentos, FabricaDriver drivers, Emissor emissor);

    using Falhou = std::function<void(const FalhaComunicacao&)>;

    // Connected: configure the channels and (re)start the current point.
    virtual void ao_conectar() = 0;
    // How a failed operation is met: the notice's title, the pause before it and
    // the text of the reconnection.
    struct Reacao {
        QString titulo;
        int pausa_ms = 1000;
        QString texto_reconexao;
    };
    virtual Reacao reacao_falha(const FalhaComunicacao& falha) const;
    // Disconnect, pause, notice, reconnect; a procedure may meet failures otherwise.
    virtual void tratar_falha(const FalhaComunicacao& falha);
    // A successful operation: "Comando executado com sucesso", standing still in
    // the success state.
    virtual void apos_comando();

    // Runs operacao(driver) on the worker; seguir receives what it returned. A
    // failure goes to falhou when given, else to tratar_falha, and the step ends.
    template <class Operacao, class Seguir> void comando(Operacao operacao, Seguir seguir, Falhou falhou = {})
    {
        if (abortado_)
            return;
        sessao_->executar(
            std::move(operacao),
            [this, seguir = std::move(seguir)](auto&&... valor) mutable {
                falha_ = false;
                apos_comando();
                seguir(std::forward<decltype(valor)>(valor)...);
            },
            [this, falhou = std::move(falhou)](const FalhaComunicacao& falha) {
                falha_ = true;
                if (falhou)
                    falhou(falha);
                else
                    tratar_falha(falha);
            });
    }
    void pausar(int ms, std::function<void()> seguir);
    void conectar(const QString& texto);
    void desconectar();
    // The operator's typed value, or nothing after the refusal shown on the spinner;
    // a refused text leaves the point waiting for another.
    std::optional<double> leitura_digitada(const QString& texto);
    // Hands the results to the calibration's end; once the dates are stored the
    // opener's list is refreshed, "Emitir certificados" disabled and "Abortar"
    // becomes "Sair".
    void emitir(const QList<LinhaResultado>& linhas, OpcoesAtualizaDatas opcoes);
    void aceitar(const LeituraAceita& leitura) const
    {
        if (observador_)
            observador_(leitura);
    }

    Ambiente& amb_;
    VisaoProcedimento& visao_;
    QWidget* janela_;
    const ArgumentosProcedimento args_;
    // A point waits for the operator's value.
    bool aguardando_ = false;

private:
    Emissor emissor_;
    std::function<void(const LeituraAceita&)> observador_;
    bool abortado_ = false;
    bool falha_ = false;
    const identidade::MemoriaCalibrador memoria_;
    std::unique_ptr<Sessao> sessao_; // last: no answer arrives once it is gone
};

} // namespace termovix
