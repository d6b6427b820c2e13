/*
 * Drives a calibration as a chain of callbacks: connect, run commands, pause and, on failure,
 * disconnect and connect again. Command answers from trabalhador_ pass through concluir(), which
 * decides whether the step goes on. abortado_ is the shared stop switch: once set it is not
 * cleared, and pending answers and pauses test it before they continue. A subclass supplies the
 * procedure itself, from ao_conectar() on.
 */
#include "calibration/motor_procedimento.h"

#include "base/ambiente.h"
#include "calibration/leitura_digitada.h"
#include "comm/calibrador.h"
#include "comm/vortal.h"

namespace termovix {

MotorProcedimento::FabricaDriver MotorProcedimento::driver_do_protocolo(bool vortal, const QString& unidade)
{
    // unidade is captured by value because the factory is handed to the worker and used after this
    // call returns.
    if (vortal)
        return [unidade](std::unique_ptr<LinhaSerial> linha) -> std::unique_ptr<DriverCalibrador> {
            return std::make_unique<Vortal>(std::move(linha), unidade);
        };
    return [](std::unique_ptr<LinhaSerial> linha) -> std::unique_ptr<DriverCalibrador> {
        return std::make_unique<Calibrador>(std::move(linha));
    };
}

MotorProcedimento::MotorProcedimento(Ambiente& amb, VisaoProcedimento& visao, QWidget* janela,
    ArgumentosProcedimento argumentos, FabricaDriver drivers, Emissor emissor)
    : amb_(amb)
    , visao_(visao)
    , janela_(janela)
    , args_(std::move(argumentos))
    , emissor_(std::move(emissor))
    , trabalhador_(std::make_unique<Trabalhador>(
          [&amb](const QString& porta, QString* erro) { return amb.portas->abrir(porta, erro); },
          std::move(drivers)))
{
}

MotorProcedimento::~MotorProcedimento() = default;

void MotorProcedimento::iniciar()
{
    conectar(QStringLiteral("Estabelecendo conexão..."));
}

void MotorProcedimento::abortar()
{
    if (abortado_)
        return;
    // Set first, so that answers and pauses still on their way find it and stop.
    abortado_ = true;
    trabalhador_->abortar();
    visao_.status(QStringLiteral("Abortando a calibração..."), QStringLiteral("normal"), true);
    desconectar();
    // Uses the timer directly because pausar() drops its step once abortado_ is set.
    amb_.depois(1000, this, [this] { visao_.fechar(); });
}

MotorProcedimento::Reacao MotorProcedimento::reacao_falha(const FalhaComunicacao&) const
{
    return { QStringLiteral("Houve uma falha de comunicação com o Calibrador"), 1000,
        QStringLiteral("Restabelecendo conexão...") };
}

void MotorProcedimento::tratar_falha(const FalhaComunicacao& falha)
{
    const Reacao reacao = reacao_falha(falha);
    desconectar();
    // With the default reaction the reconnection starts about 3 seconds after the failure: 1000 ms
    // here, then the 2000 ms of Message_falha.
    pausar(reacao.pausa_ms, [this, reacao] {
        visao_.aviso_falha(reacao.titulo, [this, reacao] { conectar(reacao.texto_reconexao); });
    });
}

void MotorProcedimento::apos_comando()
{
    visao_.status(QStringLiteral("Comando executado com sucesso"), QStringLiteral("success"), false);
}

bool MotorProcedimento::concluir(const std::optional<FalhaComunicacao>& falha, const Falhou& falhou)
{
    // Tested before the failure branch, so an aborted exchange brings neither notice nor
    // reconnection.
    if (abortado_ || (falha && falha->tipo == TipoFalha::abortada))
        return false;
    if (falha) {
        falha_ = true;
        if (falhou)
            falhou(*falha);
        else
            tratar_falha(*falha);
        return false;
    }
    falha_ = false;
    // Runs before the step's continuation, whose own status text can then replace this one.
    apos_comando();
    return true;
}

void MotorProcedimento::pausar(int ms, std::function<void()> seguir)
{
    amb_.depois(ms, this, [this, seguir = std::move(seguir)] {
        if (!abortado_)
            seguir();
    });
}

void MotorProcedimento::conectar(const QString& texto)
{
    if (abortado_)
        return;
    visao_.status(texto, QStringLiteral("normal"), true);
    visao_.entrada(false, true);
    tentar_conexao();
}

void MotorProcedimento::tentar_conexao()
{
    if (abortado_)
        return;
    ++pedidos_;
    trabalhador_->conectar(args_.porta, [this](Resultado<void> r) {
        // Counted down before the abort test, so that ocupado() does not stay true after an abort.
        --pedidos_;
        if (abortado_)
            return;
        if (!r.ok()) {
            // A failed attempt leads straight to the next; the loop ends with a connection or an
            // abort.
            tentar_conexao();
            return;
        }
        conectado_ = true;
        ao_conectar();
    });
}

void MotorProcedimento::desconectar()
{
    trabalhador_->desconectar();
    conectado_ = false;
    visao_.entrada(false, false);
    visao_.status(QStringLiteral("Desconectado"), QStringLiteral("danger"), false);
}

std::optional<double> MotorProcedimento::leitura_digitada(const QString& texto)
{
    const auto valor = procedimento::ler_leitura_digitada(texto);
    if (!valor) {
        visao_.status(
            QStringLiteral("Informe apenas números e um separador decimal"), QStringLiteral("x"), false);
        aguardando_ = true;
    }
    return valor;
}

void MotorProcedimento::emitir(const QList<LinhaResultado>& linhas, OpcoesAtualizaDatas opcoes)
{
    // These two fields replace whatever the caller put in opcoes.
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
