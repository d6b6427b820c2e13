#pragma once
// Where a multicalibration window stands between its setup and its certificates, and
// what its two buttons (and F5/Esc, which press them) do there: the green one starts
// the run and later issues the certificates; the red one leaves the setup, aborts
// the run, and closes the window once the certificates are issued.
namespace termovix::multical {

enum class Fase { configuracao, execucao, pronta_para_emitir, emitindo, emitida };

// The green button.
enum class AcaoExecutar { executar, emitir, nenhuma };
// The red button, or the window's frame.
enum class AcaoSair {
    fechar, // close the window now
    abortar, // abort the run (by the frame: and close now)
    perguntar_e_abortar, // the readings exist only in the window: ask first
    nenhuma, // keep the window as it is
};

class ControleFase {
public:
    Fase fase() const { return fase_; }

    // Each step happens once and only from the phase before it; false otherwise.
    bool iniciar_execucao();
    bool execucao_terminada();
    bool iniciar_emissao();
    bool emissao_terminada();
    // A certificate failed: the instruments left may be issued again.
    bool emissao_interrompida();

    AcaoExecutar ao_executar() const;
    // abortada: the run was already aborted (its window closes by itself then).
    AcaoSair ao_sair(bool abortada) const;
    AcaoSair ao_fechar_pelo_quadro(bool abortada) const;

private:
    bool passar(Fase de, Fase para);

    Fase fase_ = Fase::configuracao;
};

} // namespace termovix::multical
