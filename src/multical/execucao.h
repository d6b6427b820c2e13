#pragma once
// The multicalibration run: a step machine on the interface thread that drives the
// furnace through its set points, waits for the settling time and for stability,
// reads the reference and every instrument, and stores one results row per point.
// Steps follow each other through the Ambiente's timers (a tick of 1000 ms) or at
// once; each device exchange goes to the device's own session and the step goes on
// when its answer arrives, so the interface never waits for a device. Exactly one
// chain of steps is alive: a step that fails ends without a successor and the
// reconnection resumes it. Whatever the window shows or asks goes through Painel.
#include "comm/driver_calibrador.h"
#include "comm/forno_oderan.h"
#include "comm/sessao_dispositivo.h"
#include "multical/execucao_config.h"
#include "multical/falhas_execucao.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace termovix {
struct Ambiente;
}

namespace termovix::multical {

// The steps of a run, in the order of a point.
enum class Etapa {
    mensagem_inicial = 0,
    troca_set_point = 1,
    contagem_regressiva = 2,
    sensor_estabilizacao = 3,
    valor_entrada = 4,
    estabilizacao = 5,
    padrao = 6,
    sensores = 7,
    resultados = 8,
    forno_final = 9,
};

// In this order: a window may index its fields by it.
enum class Campo { pv, set_point, tempo, entrada, probe_auxiliar };
enum class CorStatus { normal, sucesso, erro };

// The run's window as the step machine sees it. The dialogs answer through their
// callback, so a window may show them modally and a test may answer at once.
class Painel {
public:
    virtual ~Painel() = default;
    virtual void campo(Campo campo, const QString& texto) = 0;
    virtual void status(const QString& texto, CorStatus cor) = 0;
    virtual void spinner(Dispositivo dispositivo, const QString& texto, EstadoSpinner estado) = 0;
    virtual void progresso(const QString& rotulo, int porcento) = 0;
    virtual void linha_resultado(int linha, const QStringList& celulas) = 0;
    // The start dialog under the OK countdown; true for OK, false for "Abortar" or closing.
    virtual void mensagem_inicio(const QString& texto, std::function<void(bool ok)> resposta) = 0;
    // The sensor (or indicator) dialog with its six data items.
    virtual void pedir_sensor(
        const QString& prompt, const QStringList& dados, std::function<void(bool ok)> resposta)
        = 0;
    // The number prompt of an indicator's reading ("Canal n" and the request): the
    // number typed, or nothing when it was closed without one.
    virtual void pedir_valor(const QString& pergunta, std::function<void(std::optional<double>)> resposta)
        = 0;
    // Asked after the number prompt was closed without a value: true to stop the run.
    virtual void abortar_sem_valor(std::function<void(bool abortar)> resposta) = 0;
    // A "PV" run's question once the settling time is over ("Valor da PV: …
    // Estabilizou?"): true when the operator answers yes.
    virtual void perguntar_estabilizou(const QString& pergunta, std::function<void(bool sim)> resposta) = 0;
    // The window the boxes, prompts and toasts belong to.
    virtual QWidget* janela() = 0;
    // Step 9 has finished: the certificates may be issued.
    virtual void concluida() = 0;
    // One second after an abort: the window closes.
    virtual void fechar() = 0;
};

// What a run has measured, as it is accepted: where a journal of the run hooks in.
struct ObservadorExecucao {
    // One reading of point `ponto` (from 0): column 0 is the reference when the run
    // has one, then the sensors in table order.
    std::function<void(int ponto, int coluna, double valor)> leitura;
    // A point's row is complete: the set point's text and its readings as shown.
    std::function<void(int ponto, const QStringList& linha)> ponto;
    // A "PV" run accepted the process value of point `ponto` as its reference.
    std::function<void(int ponto, double pv)> pv_aceito;
};

class ExecucaoMulticalibracao : public QObject {
public:
    ExecucaoMulticalibracao(const Ambiente& ambiente, ConfiguracaoExecucao configuracao, Painel& painel);
    ~ExecucaoMulticalibracao() override;

    // Resets the state and starts the connection loop. A run taken up again passes the
    // rows of the points it completed (and a "PV" run their accepted process values):
    // they show as measured and the run goes on at the next point's set point.
    void iniciar(const QList<QStringList>& concluidas = {}, const QList<double>& pontos_padrao = {});
    // "Abortar (Esc)" and every dialog's abort.
    void abortar();
    void observar(ObservadorExecucao observador) { observador_ = std::move(observador); }
    const ObservadorExecucao& observador() const { return observador_; }

    bool abortada() const { return abortado_; }
    bool terminada() const { return terminada_; }
    Etapa etapa() const { return etapa_; }
    int contador() const { return contador_; }
    int casas() const { return casas_; }
    const QStringList& set_points() const { return configuracao_.pontos; }
    // The results rows: the point, the reference (with a reference sensor), one per instrument.
    const QList<QStringList>& linhas() const { return linhas_; }
    // The accepted process values of a "PV" run, one per point, as printed.
    QStringList pontos_padrao_certificado() const;

private:
    using Continuacao = std::function<void(double)>;

    void estabelecer_conexao();
    // Connects the devices not connected, one after the other, then the current step.
    void conectar_proximo();
    AvisosSessao avisos(Dispositivo dispositivo);
    void continua();
    void tick();

    void mensagem_inicial();
    void forno_troca_set_point();
    void contagem_regressiva_troca_set_point();
    void solicita_sensor_estabilizacao();
    void le_valor_entrada();
    void aguarda_estabilizacao();
    void le_padrao();
    void le_sensores();
    void insere_resultados();
    void forno_final();

    // Configures the reading input for a sensor under test or the stabilisation sensor.
    void configurar_entrada(const SensorExecucao& sensor, std::function<void()> depois);
    // One reading of the stabilisation channel or the reference.
    void ler_fonte(Continuacao continuar, std::optional<Etapa> etapa_na_falha = {});
    // Sensors under test are never read through the Lumic probe input.
    void ler_entrada(bool lumic, Continuacao continuar, std::optional<Etapa> etapa_na_falha = {});
    void ler_indicador(const SensorExecucao& sensor);
    void pedir_valor(const SensorExecucao& sensor);
    // After the furnace came back at a reading step: a block that cooled or heated
    // away from the set point is settled again before it is read.
    void conferir_bloco(std::function<void()> seguir);
    void guardar_leitura(double valor);
    void concluir();

    // Every device exchange of a step: the success text on the device's spinner and
    // ao_fim with the answer, or the failure path.
    template <class Driver, class Operacao, class Fim>
    void comando(SessaoDispositivo<Driver>& sessao, Dispositivo d, Operacao operacao, const QString& texto,
        Fim ao_fim, std::optional<Etapa> etapa_na_falha);
    template <class Operacao, class Fim>
    void forno(Operacao operacao, const QString& texto, Fim ao_fim, std::optional<Etapa> etapa_na_falha = {});
    template <class Operacao, class Fim>
    void calibrador(
        Operacao operacao, const QString& texto, Fim ao_fim, std::optional<Etapa> etapa_na_falha = {});
    void falhou(Dispositivo dispositivo, const FalhaComunicacao& falha, std::optional<Etapa> etapa_na_falha);
    void desconectar(Dispositivo dispositivo);

    void mostrar(Campo c, const QString& texto);
    void mostrar_pv(std::optional<double> pv);
    void mostrar_tempo(std::optional<int> segundos);
    void ir(Etapa etapa) { etapa_ = etapa; }
    QString texto(double valor, int decimais) const { return QString::number(valor, 'f', decimais); }
    const SensorExecucao* sensor_estabilizacao() const;
    bool canal_pv() const { return configuracao_.canal_estabilizacao == QStringLiteral("PV"); }

    const Ambiente& amb_;
    ConfiguracaoExecucao configuracao_;
    Painel& painel_;
    std::unique_ptr<SessaoDispositivo<Forno_oderan>> forno_;
    std::unique_ptr<SessaoDispositivo<DriverCalibrador>> calibrador_;

    Etapa etapa_ = Etapa::mensagem_inicial;
    int contador_ = 0;
    int contador2_ = 0;
    int casas_ = 2;
    QList<double> resultados_; // the current point's readings: the reference first when there is one
    QList<QStringList> linhas_;
    QList<double> pontos_padrao_;
    double valor_inicial_entrada_ = 0;
    std::optional<double> pv_; // nothing while "PV" shows "-"
    std::optional<int> tempo_; // the countdown; nothing while "Tempo (s)" shows "-"
    ObservadorExecucao observador_;
    bool conferir_bloco_ = false;
    bool abortado_ = false;
    bool terminada_ = false;
    bool conectando_ = false;
    bool fechando_ = false;
};

} // namespace termovix::multical
