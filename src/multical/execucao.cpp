#include "multical/execucao.h"

#include "base/ambiente.h"
#include "base/servicos_sessao.h"
#include "calibration/message_falha.h"
#include "comm/drivers_calibrador.h"
#include "multical/verificacoes.h"

#include <cmath>
#include <utility>

namespace termovix::multical {

namespace {

const QString traco = QStringLiteral("-");

QString prefixo(Dispositivo d)
{
    return d == Dispositivo::forno ? QStringLiteral("Forno: ") : QStringLiteral("Calibrador: ");
}

// Compared in the hundredths the operator sees: a device sends single-precision
// numbers, and a reading that shows exactly the tolerance away must not count as a
// deviation because of the digits below the display.
bool desviou(double referencia, double leitura, double tolerancia)
{
    const auto centesimos = [](double v) { return std::llround(v * 100); };
    return std::llabs(centesimos(referencia) - centesimos(leitura)) > centesimos(tolerancia);
}

} // namespace

ExecucaoMulticalibracao::ExecucaoMulticalibracao(
    const Ambiente& ambiente, ConfiguracaoExecucao configuracao, Painel& painel)
    : amb_(ambiente)
    , configuracao_(std::move(configuracao))
    , painel_(painel)
{
    amb_.exigir(
        { Servico::temporizadores, Servico::portas, Servico::toasts, Servico::mensagens, Servico::prompts });
    const ServicosSessao servicos = servicos_sessao(amb_);
    forno_ = std::make_unique<SessaoDispositivo<Forno_oderan>>(
        servicos, configuracao_.porta_forno,
        [](std::unique_ptr<LinhaSerial> l) { return std::make_unique<Forno_oderan>(std::move(l)); },
        avisos(Dispositivo::forno), prefixo(Dispositivo::forno));
    if (configuracao_.calibrador)
        calibrador_
            = std::make_unique<SessaoDispositivo<DriverCalibrador>>(servicos, configuracao_.porta_calibrador,
                driver_do_protocolo(
                    configuracao_.calibrador->contains(QStringLiteral("Vortal")), configuracao_.unidade),
                avisos(Dispositivo::calibrador), prefixo(Dispositivo::calibrador));
}

AvisosSessao ExecucaoMulticalibracao::avisos(Dispositivo d)
{
    return { [this, d](const QString& texto, EstadoSpinner estado) { painel_.spinner(d, texto, estado); },
        [this](const QString& titulo, std::function<void()> seguir) {
            Message_falha(amb_, painel_.janela(), this, titulo, std::move(seguir));
        },
        {} };
}

ExecucaoMulticalibracao::~ExecucaoMulticalibracao()
{
    abortado_ = true;
    calibrador_.reset();
    forno_.reset();
}

void ExecucaoMulticalibracao::iniciar()
{
    abortado_ = terminada_ = fechando_ = false;
    etapa_ = contador_ = contador2_ = 0;
    casas_ = casas_decimais(configuracao_.bloco);
    resultados_.clear();
    pontos_padrao_.clear();
    linhas_.clear();
    for (int i = 0; i < configuracao_.pontos.size(); ++i) {
        linhas_.append({ configuracao_.pontos[i] });
        painel_.linha_resultado(i, linhas_.last());
    }
    pv_ = set_point_ = tempo_ = traco;
    for (Campo c : { Campo::pv, Campo::set_point, Campo::tempo })
        painel_.campo(c, traco);
    estabelecer_conexao();
}

void ExecucaoMulticalibracao::estabelecer_conexao()
{
    if (abortado_ || conectando_)
        return;
    conectando_ = true;
    painel_.status(QStringLiteral("Aguardando conexão..."), CorStatus::normal);
    conectar_proximo();
}

void ExecucaoMulticalibracao::conectar_proximo()
{
    if (abortado_) {
        conectando_ = false;
        return;
    }
    const QString estabelecendo = QStringLiteral("Estabelecendo conexão...");
    if (!forno_->conectada())
        return forno_->conectar(estabelecendo, [this] {
            painel_.spinner(Dispositivo::forno, QStringLiteral("Forno: Conectado"), EstadoSpinner::sucesso);
            conectar_proximo();
        });
    if (calibrador_ && !calibrador_->conectada())
        return calibrador_->conectar(estabelecendo, [this] {
            painel_.spinner(
                Dispositivo::calibrador, QStringLiteral("Calibrador: Conectado"), EstadoSpinner::sucesso);
            conectar_proximo();
        });
    conectando_ = false;
    continua();
}

void ExecucaoMulticalibracao::continua()
{
    if (abortado_ || !forno_->conectada() || (calibrador_ && !calibrador_->conectada()))
        return;
    painel_.status(QStringLiteral("Conexão estabelecida"), CorStatus::normal);
    if (etapa_ == 6 || etapa_ == 7) {
        mostrar(Campo::probe_auxiliar, traco);
        mostrar(Campo::entrada, traco);
        tempo_ = traco;
        mostrar(Campo::tempo, tempo_);
    }
    if (etapa_ == 8)
        painel_.status(traco, CorStatus::normal);
    switch (etapa_) {
    case 0:
        return mensagem_inicial();
    case 1:
        return forno_troca_set_point();
    case 2:
        return contagem_regressiva_troca_set_point();
    case 3:
        return solicita_sensor_estabilizacao();
    case 4:
        return le_valor_entrada();
    case 5:
        return aguarda_estabilizacao();
    case 6:
        return le_padrao();
    case 7:
        return le_sensores();
    case 8:
        return insere_resultados();
    case 9:
        return forno_final();
    }
}

void ExecucaoMulticalibracao::tick()
{
    amb_.temporizadores->depois(tick_ms, this, [this] { continua(); });
}

void ExecucaoMulticalibracao::mensagem_inicial()
{
    painel_.status(QStringLiteral("..."), CorStatus::normal);
    const QString texto = configuracao_.indicadores
        ? QStringLiteral("Insira todos os sensores dos indicadores no bloco")
        : QStringLiteral("Insira todos os sensores no bloco");
    painel_.mensagem_inicio(texto, [this](bool ok) {
        if (abortado_)
            return;
        if (!ok)
            return abortar();
        etapa_ = 1;
        continua();
    });
}

void ExecucaoMulticalibracao::forno_troca_set_point()
{
    const int n = static_cast<int>(configuracao_.pontos.size());
    painel_.progresso(
        QStringLiteral("Progresso (%1/%2)").arg(contador_).arg(n), n ? 100 * contador_ / n : 100);
    mostrar(Campo::entrada, traco);
    if (contador_ >= n) {
        etapa_ = 9;
        continua();
        return;
    }
    const QString lado = configuracao_.lado_forno;
    const QString unidade = configuracao_.unidade;
    forno([lado, unidade](
              Forno_oderan& f) { f.configura_canal_entrada(lado, QStringLiteral("unidade"), unidade); },
        QStringLiteral("Forno: Unidade definida para %1").arg(unidade),
        [this, lado] {
            amb_.temporizadores->depois(pausa_ms, this, [this, lado] {
                if (abortado_)
                    return;
                const double ponto = configuracao_.pontos[contador_].toDouble();
                const QString texto = decimal_minimo(ponto);
                forno([lado, ponto](Forno_oderan& f) { f.escrever_set_point(lado, ponto); },
                    QStringLiteral("Forno: Set Point definido para %1").arg(texto),
                    [this, texto] {
                        set_point_ = texto;
                        mostrar(Campo::set_point, set_point_);
                        tempo_ = QString::number(acomodacao_s);
                        mostrar(Campo::tempo, tempo_);
                        etapa_ = 2;
                        tick();
                    });
            });
        });
}

void ExecucaoMulticalibracao::contagem_regressiva_troca_set_point()
{
    painel_.status(QStringLiteral("Aguardando troca de Set Point..."), CorStatus::normal);
    if (tempo_ == QStringLiteral("0")) {
        painel_.spinner(
            Dispositivo::forno, QStringLiteral("Forno: Conectado"), EstadoSpinner::parado_sucesso);
        etapa_ = 3;
        tick();
        return;
    }
    tempo_ = QString::number(tempo_.toInt() - 1);
    mostrar(Campo::tempo, tempo_);
    const QString lado = configuracao_.lado_forno;
    forno([lado](Forno_oderan& f) { return f.ler_valor_pv(lado); }, QStringLiteral("Forno: Lendo PV"),
        [this](double pv) {
            pv_ = texto(pv, 2);
            mostrar(Campo::pv, pv_);
            tick();
        },
        1);
}

const SensorExecucao* ExecucaoMulticalibracao::sensor_estabilizacao() const
{
    for (const SensorExecucao& s : configuracao_.sensores)
        if (QStringLiteral("Canal %1").arg(s.canal) == configuracao_.canal_estabilizacao)
            return &s;
    return nullptr;
}

void ExecucaoMulticalibracao::configurar_entrada(const SensorExecucao& sensor, std::function<void()> depois)
{
    const QString tipo = sensor.tipo;
    if (calibrador_) {
        const QString modo = sensor.junta + QLatin1Char(' ') + configuracao_.unidade;
        calibrador([tipo, modo](DriverCalibrador& k) { k.configura_canal_entrada(tipo, modo); },
            QStringLiteral("Calibrador: Canal de entrada configurado"), depois);
        return;
    }
    const QString lado = configuracao_.lado_forno;
    const QString junta = sensor.junta;
    forno([lado, tipo, junta](Forno_oderan& f) { f.configura_canal_entrada(lado, tipo, junta); },
        QStringLiteral("Forno: Canal de entrada configurado"), depois);
}

void ExecucaoMulticalibracao::solicita_sensor_estabilizacao()
{
    painel_.status(QStringLiteral("..."), CorStatus::normal);
    if (canal_pv()) {
        tempo_ = QString::number(configuracao_.tempo_estabilizacao);
        mostrar(Campo::tempo, tempo_);
        etapa_ = 4;
        continua();
        return;
    }
    const SensorExecucao* sensor
        = configuracao_.padrao ? &configuracao_.padrao->sensor : sensor_estabilizacao();
    if (!sensor)
        return abortar();
    QString prompt = QStringLiteral(
        "Conecte o sensor teste de estabilização no canal de entrada do instrumento de leitura");
    if (configuracao_.padrao)
        prompt = configuracao_.padrao->lumic
            ? QStringLiteral("Conecte o sensor padrão na entrada Lumic Probe do instrumento de leitura")
            : QStringLiteral("Conecte o sensor padrão no canal de entrada do instrumento de leitura");
    auto perguntar = [this, prompt, dados = sensor->dados()] {
        painel_.pedir_sensor(prompt, dados, [this](bool ok) {
            if (abortado_)
                return;
            if (!ok)
                return abortar();
            tempo_ = QString::number(configuracao_.tempo_estabilizacao);
            mostrar(Campo::tempo, tempo_);
            pv_ = traco;
            mostrar(Campo::pv, pv_);
            etapa_ = 4;
            continua();
        });
    };
    if (configuracao_.padrao && configuracao_.padrao->lumic) {
        if (calibrador_)
            calibrador(
                [](DriverCalibrador& k) {
                    k.configura_canal_entrada(QStringLiteral("Probe aux"), QStringLiteral("não usado"));
                },
                QStringLiteral("Calibrador: Canal de entrada configurado"), perguntar);
        else
            perguntar();
        return;
    }
    configurar_entrada(*sensor, perguntar);
}

void ExecucaoMulticalibracao::ler_fonte(Continuacao continuar, int etapa_na_falha)
{
    if (canal_pv() && !configuracao_.padrao) {
        const QString lado = configuracao_.lado_forno;
        forno([lado](Forno_oderan& f) { return f.ler_valor_pv(lado); },
            QStringLiteral("Forno: Efetuando leitura do valor da PV"),
            [this, continuar](double v) {
                mostrar(Campo::entrada, traco);
                mostrar(Campo::probe_auxiliar, traco);
                pv_ = texto(v, 2);
                mostrar(Campo::pv, pv_);
                continuar(v);
            },
            etapa_na_falha);
        return;
    }
    ler_entrada(configuracao_.padrao && configuracao_.padrao->lumic, std::move(continuar), etapa_na_falha);
}

void ExecucaoMulticalibracao::ler_entrada(bool lumic, Continuacao continuar, int etapa_na_falha)
{
    auto mostrar_e_seguir = [this, lumic, continuar](double v) {
        mostrar(lumic ? Campo::probe_auxiliar : Campo::entrada, texto(v, 2));
        mostrar(lumic ? Campo::entrada : Campo::probe_auxiliar, traco);
        continuar(v);
    };
    if (calibrador_) {
        // The calibrator's probe input takes no unit ("não usado") and reads in °C; a run
        // in °F would otherwise compare and certify the reference in the wrong unit.
        const bool converter = lumic && configuracao_.unidade == QStringLiteral("°F");
        calibrador([](DriverCalibrador& k) { return k.ler_valor_canal_entrada(); },
            lumic ? QStringLiteral("Calibrador: Efetuando leitura do valor da Lumic Probe")
                  : QStringLiteral("Calibrador: Efetuando leitura do valor do canal de entrada"),
            [mostrar_e_seguir, converter](
                double v) { mostrar_e_seguir(converter ? v * 9.0 / 5.0 + 32.0 : v); },
            etapa_na_falha);
        return;
    }
    const QString lado = configuracao_.lado_forno;
    if (lumic)
        forno([lado](Forno_oderan& f) { return f.ler_valor_probe_auxiliar(lado); },
            QStringLiteral("Forno: Efetuando leitura do valor da Lumic Probe"), mostrar_e_seguir,
            etapa_na_falha);
    else
        forno([lado](Forno_oderan& f) { return f.ler_valor_canal_entrada(lado); },
            QStringLiteral("Forno: Efetuando leitura do valor do canal de entrada"), mostrar_e_seguir,
            etapa_na_falha);
}

void ExecucaoMulticalibracao::le_valor_entrada()
{
    ler_fonte(
        [this](double v) {
            valor_inicial_entrada_ = texto(v, 2).toDouble();
            etapa_ = 5;
            tick();
        },
        3);
}

void ExecucaoMulticalibracao::aguarda_estabilizacao()
{
    painel_.status(QStringLiteral("Aguardando estabilização..."), CorStatus::normal);
    if (tempo_ == traco)
        tempo_ = QString::number(acomodacao_s);
    if (tempo_ != QStringLiteral("0")) {
        tempo_ = QString::number(tempo_.toInt() - 1);
        mostrar(Campo::tempo, tempo_);
        ler_fonte([this](double v) {
            if (desviou(valor_inicial_entrada_, v, configuracao_.tolerancia)) {
                tempo_ = QString::number(configuracao_.tempo_estabilizacao);
                mostrar(Campo::tempo, tempo_);
                valor_inicial_entrada_ = texto(v, 2).toDouble();
            }
            tick();
        });
        return;
    }
    if (canal_pv() && !configuracao_.padrao) {
        valor_inicial_entrada_ = pv_.toDouble();
        const QString pergunta = QStringLiteral("Valor da PV: %1 %2\nEstabilizou?")
                                     .arg(decimal_minimo(valor_inicial_entrada_), configuracao_.unidade);
        if (amb_.mensagens->sim_nao(painel_.janela(), QString(), pergunta)) {
            pontos_padrao_.append(texto(valor_inicial_entrada_, casas_));
            etapa_ = 6;
        } else {
            tempo_ = traco;
            mostrar(Campo::tempo, tempo_);
        }
        if (!abortado_)
            tick();
        return;
    }
    painel_.spinner(Dispositivo::forno, QStringLiteral("Forno: Conectado"), EstadoSpinner::parado_sucesso);
    etapa_ = 6;
    tick();
}

void ExecucaoMulticalibracao::le_padrao()
{
    resultados_.clear();
    if (!configuracao_.padrao) {
        etapa_ = 7;
        tick();
        return;
    }
    painel_.status(QStringLiteral("Lendo o padrão..."), CorStatus::normal);
    ler_fonte([this](double v) {
        resultados_ = QStringList { texto(v, casas_) };
        etapa_ = 7;
        tick();
    });
}

void ExecucaoMulticalibracao::le_sensores()
{
    painel_.status(QStringLiteral("Obtendo os valores..."), CorStatus::normal);
    const SensorExecucao sensor = configuracao_.sensores.at(contador2_);
    if (configuracao_.indicadores)
        return ler_indicador(sensor);
    if (!configuracao_.padrao
        && QStringLiteral("Canal %1").arg(sensor.canal) == configuracao_.canal_estabilizacao)
        return ler_entrada(false, [this](double v) { guardar_leitura(v); });
    configurar_entrada(sensor, [this, dados = sensor.dados()] {
        painel_.pedir_sensor(QStringLiteral("Conecte o sensor correspondente no instrumento de leitura"),
            dados, [this](bool ok) {
                if (abortado_)
                    return;
                if (!ok)
                    return abortar();
                ler_entrada(false, [this](double v) { guardar_leitura(v); });
            });
    });
}

void ExecucaoMulticalibracao::ler_indicador(const SensorExecucao& sensor)
{
    painel_.pedir_sensor(
        QStringLiteral("Faça a leitura do valor do indicador"), sensor.dados(), [this, sensor](bool ok) {
            if (abortado_)
                return;
            if (!ok)
                return abortar();
            pedir_valor(sensor);
        });
}

// A prompt closed without a value stores nothing: it is asked again until a value
// comes or the operator chooses to abort.
void ExecucaoMulticalibracao::pedir_valor(const SensorExecucao& sensor)
{
    const QString pergunta = QStringLiteral("Canal %1\nInforme o valor no campo abaixo").arg(sensor.canal);
    while (!abortado_) {
        const auto valor = amb_.prompts->get_float(pergunta, QString(), QString(), painel_.janela());
        bool ok = false;
        const double numero = valor ? valor->toDouble(&ok) : 0;
        if (ok)
            return guardar_leitura(numero);
        if (painel_.abortar_sem_valor())
            return abortar();
    }
}

void ExecucaoMulticalibracao::guardar_leitura(double valor)
{
    resultados_.append(texto(valor, casas_));
    ++contador2_;
    if (contador2_ >= configuracao_.sensores.size()) {
        painel_.spinner(
            Dispositivo::forno, QStringLiteral("Forno: Conectado"), EstadoSpinner::parado_sucesso);
        etapa_ = 8;
    }
    tick();
}

void ExecucaoMulticalibracao::insere_resultados()
{
    QStringList linha { configuracao_.pontos[contador_] };
    linha += resultados_;
    linhas_[contador_] = linha;
    painel_.linha_resultado(contador_, linha);
    ++contador_;
    contador2_ = 0;
    resultados_.clear();
    etapa_ = 1;
    tick();
}

void ExecucaoMulticalibracao::forno_final()
{
    const QString lado = configuracao_.lado_forno;
    bool numero = false;
    const double ponto = configuracao_.ponto_final.toDouble(&numero);
    const QString valor = numero ? QString::number(ponto, 'f', 2) : QStringLiteral("off");
    const QString mostrado = numero ? decimal_minimo(ponto) : QStringLiteral("Desligado");
    forno([lado, valor](Forno_oderan& f) { f.escrever_set_point(lado, valor); },
        numero ? QStringLiteral("Forno: Set Point definido para %1").arg(mostrado)
               : QStringLiteral("Forno: Set Point desligado"),
        [this, mostrado] {
            set_point_ = mostrado;
            mostrar(Campo::set_point, set_point_);
            concluir();
        });
}

void ExecucaoMulticalibracao::concluir()
{
    painel_.status(QStringLiteral("✔ Calibração concluída"), CorStatus::sucesso);
    pv_ = tempo_ = traco;
    for (Campo c : { Campo::pv, Campo::tempo, Campo::entrada, Campo::probe_auxiliar })
        mostrar(c, traco);
    amb_.toasts->mostrar(TipoToast::success, painel_.janela(), QStringLiteral("Calibração concluída"),
        QStringLiteral("Aperte F5 para emitir os certificados"));
    desconectar(Dispositivo::forno);
    if (calibrador_)
        desconectar(Dispositivo::calibrador);
    terminada_ = true;
    painel_.concluida();
}

template <class Driver, class Operacao, class Fim>
void ExecucaoMulticalibracao::comando(SessaoDispositivo<Driver>& sessao, Dispositivo d, Operacao operacao,
    const QString& texto, Fim ao_fim, int etapa_na_falha)
{
    sessao.executar(
        std::move(operacao),
        [this, d, texto, ao_fim = std::move(ao_fim)](auto&&... valor) mutable {
            painel_.spinner(d, texto, EstadoSpinner::parado_sucesso);
            ao_fim(std::forward<decltype(valor)>(valor)...);
        },
        [this, d, etapa_na_falha](const FalhaComunicacao& falha) { falhou(d, falha, etapa_na_falha); });
}

template <class Operacao, class Fim>
void ExecucaoMulticalibracao::forno(Operacao operacao, const QString& texto, Fim ao_fim, int etapa_na_falha)
{
    comando(*forno_, Dispositivo::forno, std::move(operacao), texto, std::move(ao_fim), etapa_na_falha);
}

template <class Operacao, class Fim>
void ExecucaoMulticalibracao::calibrador(
    Operacao operacao, const QString& texto, Fim ao_fim, int etapa_na_falha)
{
    comando(
        *calibrador_, Dispositivo::calibrador, std::move(operacao), texto, std::move(ao_fim), etapa_na_falha);
}

// The step that failed ends here; the reconnection after the pause and the notice is
// its only continuation and resumes it (or the step named by etapa_na_falha).
void ExecucaoMulticalibracao::falhou(Dispositivo d, const FalhaComunicacao& falha, int etapa_na_falha)
{
    if (etapa_na_falha >= 0)
        etapa_ = etapa_na_falha;
    if (d == Dispositivo::forno) {
        pv_ = set_point_ = tempo_ = traco;
        for (Campo c : { Campo::pv, Campo::set_point, Campo::tempo })
            mostrar(c, traco);
    }
    const QString titulo = mensagem_falha(d, falha, configuracao_.indicadores);
    const auto reconectar = [this] { estabelecer_conexao(); };
    if (d == Dispositivo::forno)
        forno_->reagir(titulo, pausa_ms, reconectar);
    else
        calibrador_->reagir(titulo, pausa_ms, reconectar);
}

void ExecucaoMulticalibracao::desconectar(Dispositivo d)
{
    if (d == Dispositivo::forno)
        forno_->desconectar();
    else if (calibrador_)
        calibrador_->desconectar();
}

void ExecucaoMulticalibracao::abortar()
{
    abortado_ = true;
    std::function<void()> fechar;
    if (!fechando_) {
        fechando_ = true;
        fechar = [this] { painel_.fechar(); };
    }
    forno_->abortar(std::move(fechar));
    if (calibrador_)
        calibrador_->abortar();
    painel_.status(QStringLiteral("✖ Calibração abortada"), CorStatus::erro);
}

void ExecucaoMulticalibracao::mostrar(Campo c, const QString& texto)
{
    painel_.campo(c, texto);
}

} // namespace termovix::multical
