#pragma once
// A multicalibration run driven whole on the virtual clock: a window that records
// what it is shown and answers its dialogs from a script, the bench's furnace (and
// calibrator) in memory, and a loop that delivers the device worker's answers and
// advances the clock one tick at a time.
#include "ambiente_de_teste.h"
#include "bancada_em_memoria.h"
#include "multical/execucao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <deque>

namespace termovix::teste {

using namespace termovix::multical;

struct PainelGravado : Painel {
    void campo(Campo c, const QString& texto) override { campos[c] = texto; }
    void status(const QString& texto, CorStatus) override { historico_status << texto; }
    void spinner(Dispositivo d, const QString& texto, EstadoSpinner e) override
    {
        (d == Dispositivo::forno ? spinners_forno : spinners_calibrador) << texto;
        estado_forno = d == Dispositivo::forno ? e : estado_forno;
    }
    void progresso(const QString& r, int p) override
    {
        rotulos << r;
        porcento = p;
    }
    void linha_resultado(int linha, const QStringList& celulas) override { linhas[linha] = celulas; }
    void mensagem_inicio(const QString& texto, std::function<void(bool)> resposta) override
    {
        inicios << texto;
        resposta(ok_inicio);
    }
    void pedir_sensor(
        const QString& prompt, const QStringList& dados, std::function<void(bool)> resposta) override
    {
        prompts << prompt;
        dados_pedidos << dados;
        if (ao_pedir_sensor)
            ao_pedir_sensor();
        bool ok = true;
        if (!respostas_sensor.empty()) {
            ok = respostas_sensor.front();
            respostas_sensor.pop_front();
        }
        resposta(ok);
    }
    // Through the test's prompts, as the window asks its number prompt.
    void pedir_valor(const QString& pergunta, std::function<void(std::optional<double>)> resposta) override
    {
        const auto texto = prompts_valor->get_float(pergunta, QString(), QString(), nullptr);
        bool ok = false;
        const double valor = texto ? texto->toDouble(&ok) : 0;
        resposta(ok ? std::optional(valor) : std::nullopt);
    }
    void abortar_sem_valor(std::function<void(bool)> resposta) override
    {
        ++sem_valor;
        resposta(abortar_quando_vazio);
    }
    // Through the test's message boxes, as the window asks; kept open, the answer
    // waits in estabilizou_aberta until the test gives it.
    void perguntar_estabilizou(const QString& pergunta, std::function<void(bool)> resposta) override
    {
        if (manter_estabilizou_aberta) {
            estabilizou_aberta = std::move(resposta);
            return;
        }
        resposta(caixas->sim_nao(nullptr, QString(), pergunta));
    }
    QWidget* janela() override { return nullptr; }
    void concluida() override { ++concluidas; }
    void fechar() override { ++fechamentos; }

    QMap<Campo, QString> campos;
    QStringList historico_status;
    QStringList spinners_forno;
    QStringList spinners_calibrador;
    EstadoSpinner estado_forno = EstadoSpinner::normal;
    QStringList rotulos;
    int porcento = -1;
    QMap<int, QStringList> linhas;
    QStringList inicios;
    QStringList prompts;
    QList<QStringList> dados_pedidos;
    bool ok_inicio = true;
    std::deque<bool> respostas_sensor; // unscripted: OK
    std::function<void()> ao_pedir_sensor;
    bool abortar_quando_vazio = false;
    Prompts* prompts_valor = nullptr;
    Mensagens* caixas = nullptr;
    bool manter_estabilizou_aberta = false;
    std::function<void(bool)> estabilizou_aberta;
    int sem_valor = 0;
    int concluidas = 0;
    int fechamentos = 0;
};

// Two sensors on block MT of an Oderan furnace, two points, channel 1 stabilises.
inline ConfiguracaoExecucao configuracao_base()
{
    ConfiguracaoExecucao c;
    c.sensores = {
        { QStringLiteral("11"), QStringLiteral("TP-01"), QStringLiteral("Termopar tipo K"),
            QStringLiteral("K"), QStringLiteral("junta fria interna"), 1 },
        { QStringLiteral("12"), QStringLiteral("RT-02"), QStringLiteral("Pt100 IEC 3 fios"),
            QStringLiteral("Pt100 IEC"), QStringLiteral("3 fios"), 2 },
    };
    c.bloco = QStringLiteral("MT");
    c.lado_forno = QStringLiteral("forno1");
    c.porta_forno = QStringLiteral("forno");
    c.pontos = { QStringLiteral("100.00"), QStringLiteral("200.00") };
    c.ponto_final = QStringLiteral("Desligado");
    c.unidade = QStringLiteral("°C");
    c.canal_estabilizacao = QStringLiteral("Canal 1");
    c.tolerancia = 0.5;
    c.tempo_estabilizacao = 3;
    return c;
}

inline PadraoExecucao padrao_externo(bool lumic)
{
    return { { QStringLiteral("5"), QStringLiteral("PD-05"), QStringLiteral("Termorresistência padrão"),
                 QStringLiteral("Pt100 IEC"), QStringLiteral("4 fios"), 0 },
        lumic };
}

// The laboratory's long run: 9 points × 12 K thermocouples, a reference sensor read
// through a Kestro 200, 60 s of stabilisation.
inline ConfiguracaoExecucao configuracao_9x12()
{
    auto c = configuracao_base();
    c.sensores.clear();
    for (int i = 1; i <= 12; ++i)
        c.sensores.append(
            { QString::number(100 + i), QStringLiteral("TP-%1").arg(i), QStringLiteral("Termopar tipo K"),
                QStringLiteral("K"), QStringLiteral("junta fria interna"), i });
    c.pontos.clear();
    for (int i = 1; i <= 9; ++i)
        c.pontos.append(QString::number(50.0 + 60.0 * i, 'f', 2));
    c.padrao = padrao_externo(false);
    c.canal_estabilizacao = QStringLiteral("Canal 0");
    c.calibrador = QStringLiteral("Kestro 200");
    c.tempo_estabilizacao = 60;
    return c;
}

class Corrida {
public:
    explicit Corrida(ConfiguracaoExecucao c, const QString& modelo_forno = QStringLiteral("MT"))
        : forno(forno_simulado(modelo_forno))
        , calibrador(kestro_simulado(25.0))
    {
        amb.portas.fabrica = [this](const QString& nome) {
            return nome == QStringLiteral("forno") ? forno.abrir() : calibrador.abrir();
        };
        painel.prompts_valor = &amb.prompts;
        painel.caixas = &amb.mensagens;
        if (c.calibrador)
            c.porta_calibrador = QStringLiteral("kestro");
        execucao = std::make_unique<ExecucaoMulticalibracao>(amb.ambiente(), std::move(c), painel);
    }

    // Delivers answers and ticks until the run has finished, the window has closed or
    // parar answers true; false when it got nowhere for seconds of real time.
    bool rodar(const std::function<bool()>& parar = {})
    {
        QElapsedTimer relogio;
        relogio.start();
        while (!execucao->terminada() && painel.fechamentos == 0) {
            if (parar && parar())
                return true;
            if (relogio.elapsed() > 60000)
                return false;
            if (amb.tempo.pendentes() > 0)
                amb.tempo.avancar(tick_ms);
            else
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
    // Lets the worker answer whatever is in flight, without advancing the clock.
    void assentar(int ms = 50)
    {
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    int vezes_status(const QString& texto) const { return painel.historico_status.count(texto); }

    AmbienteDeTeste amb;
    DispositivoEmMemoria forno;
    DispositivoEmMemoria calibrador;
    PainelGravado painel;
    std::unique_ptr<ExecucaoMulticalibracao> execucao;
};

} // namespace termovix::teste
