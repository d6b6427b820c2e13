/*
 * Carries an automatic procedure from connection to certificate by turning session events into
 * steps. A connection leads to ao_conectar, where the derived procedure issues its commands; a
 * failed command goes by default through tratar_falha, which connects again and so re-enters
 * ao_conectar. The abort flag cuts this loop, since both conectar and comando refuse to start once
 * it is set.
 */
#include "calibration/motor_procedimento.h"

#include "base/ambiente.h"
#include "base/servicos_sessao.h"
#include "calibration/leitura_digitada.h"
#include "calibration/message_falha.h"

namespace termovix {

// The session is built from args_.porta and memoria_, which works because both members are
// declared before sessao_; reordering them in the class would hand it unbuilt objects. The port is
// read from args_ because argumentos has already been moved from.
MotorProcedimento::MotorProcedimento(Ambiente& amb, VisaoProcedimento& visao, QWidget* janela,
    ArgumentosProcedimento argumentos, FabricaDriver drivers, Emissor emissor)
    : amb_(amb)
    , visao_(visao)
    , janela_(janela)
    , args_(std::move(argumentos))
    , emissor_(std::move(emissor))
    , sessao_(std::make_unique<Sessao>(servicos_sessao(amb), args_.porta,
          memoria_.lembrar(std::move(drivers)),
          AvisosSessao { [this](const QString& texto, EstadoSpinner estado) { visao_.status(texto, estado); },
              [this](const QString& titulo, std::function<void()> seguir) {
                  visao_.aviso_falha(titulo, std::move(seguir));
              },
              [this](const QString& texto) {
                  amb_.toast(TipoToast::error, janela_, texto, aguarde_reconectar);
              } },
          QString(), memoria_.conferencia()))
{
}

MotorProcedimento::~MotorProcedimento() = default;

void MotorProcedimento::iniciar()
{
    conectar(QStringLiteral("Estabelecendo conexão..."));
}

// The flag goes up first: closing the window also aborts, and that second call must return at
// once. desconectar has no abort test, so it still runs here, after the session has been told to
// stop.
void MotorProcedimento::abortar()
{
    if (abortado_)
        return;
    abortado_ = true;
    sessao_->abortar([this] { visao_.fechar(); });
    desconectar();
}

// The default answers every failure alike and ignores its argument; a procedure that distinguishes
// failures overrides this and keeps the rest of tratar_falha.
MotorProcedimento::Reacao MotorProcedimento::reacao_falha(const FalhaComunicacao&) const
{
    return { QStringLiteral("Houve uma falha de comunicação com o Calibrador"), 1000,
        QStringLiteral("Restabelecendo conexão...") };
}

void MotorProcedimento::tratar_falha(const FalhaComunicacao& falha)
{
    const Reacao reacao = reacao_falha(falha);
    visao_.entrada(false, false);
    // reacao is captured by copy because the reconnection runs after this function has returned.
    // An abort during the pause is still honoured, as conectar tests the flag again.
    sessao_->reagir(reacao.titulo, reacao.pausa_ms, [this, reacao] { conectar(reacao.texto_reconexao); });
}

// comando calls this before the step's own continuation, so a status set by that continuation
// replaces this one.
void MotorProcedimento::apos_comando()
{
    visao_.status(QStringLiteral("Comando executado com sucesso"), EstadoSpinner::parado_sucesso);
}

void MotorProcedimento::pausar(int ms, std::function<void()> seguir)
{
    sessao_->pausar(ms, std::move(seguir));
}

// ao_conectar is the continuation of the first connection and of each reconnection alike, so a
// derived class must be able to run it repeatedly and resume from its current point.
void MotorProcedimento::conectar(const QString& texto)
{
    if (abortado_)
        return;
    sessao_->conectar(texto, [this] { ao_conectar(); });
    visao_.entrada(false, true);
}

void MotorProcedimento::desconectar()
{
    sessao_->desconectar();
    visao_.entrada(false, false);
}

// A refused text, such as one of 33 characters, sets aguardando_ again so that the next entry is
// taken for the same point. An accepted one leaves the flag as it was.
std::optional<double> MotorProcedimento::leitura_digitada(const QString& texto)
{
    const auto valor = procedimento::ler_leitura_digitada(texto);
    if (!valor) {
        visao_.status(
            QStringLiteral("Informe apenas números e um separador decimal"), EstadoSpinner::recusado);
        aguardando_ = true;
    }
    return valor;
}

void MotorProcedimento::emitir(const QList<LinhaResultado>& linhas, OpcoesAtualizaDatas opcoes)
{
    // These two fields are overwritten whatever the caller put in them; the other options pass
    // through unchanged.
    opcoes.lista_ids_padroes = args_.padroes;
    opcoes.tipo_calibracao = TipoCalibracao::automatica;
    emissor_(linhas, opcoes, [this](bool) {
        if (args_.atualizar)
            args_.atualizar();
        visao_.emitir_habilitado(false);
        visao_.abortar_vira_sair();
    });
}

} // namespace termovix
