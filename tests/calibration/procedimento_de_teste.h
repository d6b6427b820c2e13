#pragma once
// What the automatic-procedure tests share: a calibrator simulated behind the
// driver interface (channel configurations, the output value, a loop current or a
// pressure that follows it, and failures injected at the n-th call of an
// operation), a window that records what the procedure shows, and the loop that
// advances the virtual clock only while no exchange is on its way.
#include "ambiente_de_teste.h"
#include "calibration/message_falha.h"
#include "calibration/motor_procedimento.h"
#include "calibration/visao_procedimento.h"
#include "comm/erros.h"
#include "linha_memoria.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>
#include <mutex>

namespace termovix::teste {

inline void lancar(TipoFalha tipo)
{
    switch (tipo) {
    case TipoFalha::kestro_timeout:
        throw KestroTimeout();
    case TipoFalha::kestro_vazio:
        throw KestroExceptionVazio();
    case TipoFalha::kestro_checksum:
        throw KestroExceptionChecksum();
    case TipoFalha::kestro_parametros_invalidos:
        throw KestroExceptionParametrosInvalidos();
    case TipoFalha::kestro_probe:
        throw KestroExceptionProbe();
    case TipoFalha::valor_fora_limites:
        throw ErroValorForaLimites();
    default:
        throw ErroComunicacao("falha");
    }
}

// The calibrator's state, shared by every driver the procedure makes (one per
// connection); the driver runs on the worker thread, the test reads between steps.
struct CalibradorSimulado {
    std::mutex mutex;
    ConfiguracaoCanal saida { QStringLiteral("TC K"), QStringLiteral("junta fria interna °C") };
    ConfiguracaoCanal entrada { QStringLiteral("mA"), QStringLiteral("Ativo") };
    QString valor_saida;
    // The input value as a function of the output value written last.
    std::function<double(const QString& saida)> valor_entrada = [](const QString&) { return 0.0; };
    QStringList operacoes; // "nome" or "nome valor", in call order
    QMap<QString, int> chamadas;
    // Operation name -> call number (1-based) that fails, and how.
    QMultiMap<QString, QPair<int, TipoFalha>> falhas;
    int conexoes = 0;

    void registrar(const QString& nome, const QString& detalhe = {})
    {
        operacoes << (detalhe.isEmpty() ? nome : nome + QLatin1Char(' ') + detalhe);
        const int n = ++chamadas[nome];
        for (auto it = falhas.constFind(nome); it != falhas.cend() && it.key() == nome; ++it)
            if (it->first == n)
                lancar(it->second);
    }
    QStringList escritas()
    {
        std::lock_guard trava(mutex);
        QStringList r;
        for (const QString& op : operacoes)
            if (op.startsWith(QStringLiteral("escrever ")))
                r << op.mid(9);
        return r;
    }
    int contar(const QString& nome)
    {
        std::lock_guard trava(mutex);
        return chamadas.value(nome);
    }
};

class DriverSimulado : public DriverCalibrador {
public:
    explicit DriverSimulado(std::shared_ptr<CalibradorSimulado> c)
        : c_(std::move(c))
    {
    }
    void configura_canal_entrada(const QString& tipo, const QString& rjch) override
    {
        std::lock_guard trava(c_->mutex);
        c_->registrar(QStringLiteral("configura_entrada"));
        c_->entrada = { tipo, rjch };
    }
    ConfiguracaoCanal ler_configuracao_canal_entrada() override
    {
        std::lock_guard trava(c_->mutex);
        c_->registrar(QStringLiteral("ler_config_entrada"));
        return c_->entrada;
    }
    double ler_valor_canal_entrada() override
    {
        std::lock_guard trava(c_->mutex);
        c_->registrar(QStringLiteral("ler_entrada"));
        return c_->valor_entrada(c_->valor_saida);
    }
    void configura_canal_saida(const QString& tipo, const QString& rjch) override
    {
        std::lock_guard trava(c_->mutex);
        c_->registrar(QStringLiteral("configura_saida"));
        c_->saida = { tipo, rjch };
    }
    ConfiguracaoCanal ler_configuracao_canal_saida() override
    {
        std::lock_guard trava(c_->mutex);
        c_->registrar(QStringLiteral("ler_config_saida"));
        return c_->saida;
    }
    double ler_valor_canal_saida() override
    {
        std::lock_guard trava(c_->mutex);
        c_->registrar(QStringLiteral("ler_saida"));
        return c_->valor_saida.toDouble();
    }
    void escrever_valor_canal_saida(double valor) override
    {
        escrever_valor_canal_saida(QString::number(valor));
    }
    void escrever_valor_canal_saida(const QString& valor) override
    {
        std::lock_guard trava(c_->mutex);
        c_->registrar(QStringLiteral("escrever"), valor);
        c_->valor_saida = valor;
    }
    void close() override { }

private:
    std::shared_ptr<CalibradorSimulado> c_;
};

inline MotorProcedimento::FabricaDriver drivers_simulados(std::shared_ptr<CalibradorSimulado> c)
{
    return [c](std::unique_ptr<LinhaSerial>) -> std::unique_ptr<DriverCalibrador> {
        {
            std::lock_guard trava(c->mutex);
            ++c->conexoes;
        }
        return std::make_unique<DriverSimulado>(c);
    };
}

struct StatusGravado {
    QString texto;
    QString estado;
    bool rodando = false;
};

class VisaoGravada : public VisaoProcedimento {
public:
    void status(const QString& texto, EstadoSpinner estado) override
    {
        historico.append({ texto, imagem_spinner(estado), spinner_rodando(estado) });
    }
    void parar_spinner(EstadoSpinner imagem) override
    {
        StatusGravado s = historico.isEmpty() ? StatusGravado {} : historico.last();
        s.estado = imagem_spinner(imagem);
        s.rodando = false;
        historico.append(s);
    }
    void rotulo_ponto(const QString& texto) override { rotulos << texto; }
    void progresso(const QString& rotulo, int porcento) override
    {
        rotulo_progresso = rotulo;
        barra = porcento;
    }
    void progresso_total(const QString& rotulo, int porcento) override
    {
        rotulo_total = rotulo;
        barra_total = porcento;
    }
    void entrada(bool habilitada, bool limpar) override
    {
        entrada_habilitada = habilitada;
        if (limpar)
            ++limpezas;
    }
    void emitir_habilitado(bool h) override { emitir = h; }
    void abortar_vira_sair() override { sair = true; }
    // Answered at once, as scripted (OK when nothing is).
    void dialogo_inicio(
        const QString& prompt1, const QString& prompt2, std::function<void(bool)> resposta) override
    {
        dialogos << (prompt2.isEmpty() ? prompt1 : prompt1 + QLatin1Char('|') + prompt2);
        resposta(respostas_dialogo.isEmpty() ? true : respostas_dialogo.takeFirst());
    }
    // The product's notice, on the test's toasts and virtual clock.
    void aviso_falha(const QString& titulo, std::function<void()> reconectar) override
    {
        Message_falha(*amb, nullptr, nullptr, titulo, std::move(reconectar));
    }
    void fechar() override { ++fechamentos; }

    QStringList textos() const
    {
        QStringList r;
        for (const auto& s : historico)
            r << s.texto;
        return r;
    }
    const StatusGravado& atual() const { return historico.last(); }

    QList<StatusGravado> historico;
    QStringList rotulos;
    QString rotulo_progresso, rotulo_total;
    int barra = -1, barra_total = -1;
    bool entrada_habilitada = false;
    int limpezas = 0;
    bool emitir = false;
    bool sair = false;
    QStringList dialogos;
    QList<bool> respostas_dialogo;
    int fechamentos = 0;
    Ambiente* amb = nullptr;
};

// What the procedure handed to the calibration's end.
struct EmissaoGravada {
    int vezes = 0;
    QList<LinhaResultado> linhas;
    OpcoesAtualizaDatas opcoes;

    MotorProcedimento::Emissor emissor()
    {
        return [this](const QList<LinhaResultado>& l, const OpcoesAtualizaDatas& o,
                   const std::function<void(bool)>& cmd) {
            ++vezes;
            linhas = l;
            opcoes = o;
            cmd(false);
        };
    }
};

// Runs the procedure on virtual time until pronto() holds: exchanges are let
// finish on the worker before the clock moves on, so the virtual time spent is
// the procedure's own pauses. False when it does not hold within limite_ms of
// virtual time.
inline bool rodar_ate(RelogioVirtual& tempo, const MotorProcedimento& m, const std::function<bool()>& pronto,
    qint64 limite_ms = 600000)
{
    const qint64 fim = tempo.agora_ms() + limite_ms;
    QElapsedTimer real;
    real.start();
    while (!pronto()) {
        if (real.elapsed() > 20000)
            return false;
        if (m.ocupado()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            continue;
        }
        QCoreApplication::processEvents();
        if (pronto())
            break;
        if (tempo.agora_ms() >= fim)
            return false;
        tempo.avancar(10);
    }
    return true;
}

// The text of one cell of a certificate table, block by block.
inline QString celula(const ConteudoPronto& c, int bloco, int linha, int coluna)
{
    for (const auto& cel : c.at(bloco).tabela.celulas)
        if (cel.linha == linha && cel.coluna == coluna)
            return cel.texto;
    return QStringLiteral("<nenhuma>");
}

inline void preparar_portas(AmbienteDeTeste& amb)
{
    amb.portas.fabrica = [](const QString&) { return std::make_unique<LinhaMemoria>(); };
}

} // namespace termovix::teste
