/*
 * Drives a calibration run over a list of furnace set points, with an optional external
 * calibrator, as a state machine that advances through callbacks. iniciar prepares the table and
 * connects the devices; continua then dispatches on etapa_, and a step normally ends by choosing
 * the next etapa_ and reaching continua again, directly or through tick. contador_ is the point in
 * progress and contador2_ the sensor within it, while resultados_ gathers that point's readings
 * until insere_resultados turns them into a row. Device commands pass through comando, and a
 * failed one goes to falhou, which reconnects and resumes at a step. Answers arrive later, so the
 * prompt callbacks check abortado_ before they go on.
 */
#include "multical/execucao.h"

#include "base/ambiente.h"
#include "base/servicos_sessao.h"
#include "calibration/message_falha.h"
#include "comm/drivers_calibrador.h"
#include "comm/identidade_dispositivo.h"
#include "multical/verificacoes.h"

#include <algorithm>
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
    // With a reference of 100.00 and a tolerance of 0.5, a reading of 100.504 becomes 10050, which
    // is 50 away and accepted; 100.506 becomes 10051, which is 51 away and a deviation.
    const auto centesimos = [](double v) { return std::llround(v * 100); };
    return std::llabs(centesimos(referencia) - centesimos(leitura)) > centesimos(tolerancia);
}

// As the operator sees it, in hundredths.
double centesimos(double v)
{
    return std::llround(v * 100) / 100.0;
}

} // namespace

ExecucaoMulticalibracao::ExecucaoMulticalibracao(
    const Ambiente& ambiente, ConfiguracaoExecucao configuracao, Painel& painel)
    : amb_(ambiente)
    , configuracao_(std::move(configuracao))
    , painel_(painel)
{
    // The required services are demanded before servicos_sessao builds on them and before any
    // session exists.
    amb_.exigir(
        { Servico::temporizadores, Servico::portas, Servico::toasts, Servico::mensagens, Servico::prompts });
    const ServicosSessao servicos = servicos_sessao(amb_);
    forno_ = std::make_unique<SessaoDispositivo<Forno_oderan>>(
        servicos, configuracao_.porta_forno,
        [](std::unique_ptr<LinhaSerial> l) { return std::make_unique<Forno_oderan>(std::move(l)); },
        avisos(Dispositivo::forno), prefixo(Dispositivo::forno), identidade::forno(configuracao_.lado_forno));
    // Without a configured calibrator calibrador_ stays null, and that null is what the other
    // methods test to decide whether the furnace's own inputs are read.
    if (!configuracao_.calibrador)
        return;
    const identidade::MemoriaCalibrador memoria;
    calibrador_
        = std::make_unique<SessaoDispositivo<DriverCalibrador>>(servicos, configuracao_.porta_calibrador,
            memoria.lembrar(driver_do_protocolo(
                configuracao_.calibrador->contains(QStringLiteral("Vortal")), configuracao_.unidade)),
            avisos(Dispositivo::calibrador), prefixo(Dispositivo::calibrador), memoria.conferencia());
}

AvisosSessao ExecucaoMulticalibracao::avisos(Dispositivo d)
{
    // The three callbacks capture this, so the sessions that hold them must not outlive this
    // object; the destructor sees to that.
    return { [this, d](const QString& texto, EstadoSpinner estado) { painel_.spinner(d, texto, estado); },
        [this](const QString& titulo, std::function<void()> seguir) {
            Message_falha(amb_, painel_.janela(), this, titulo, std::move(seguir));
        },
        [this](const QString& texto) {
            amb_.toasts->mostrar(TipoToast::error, painel_.janela(), texto, aguarde_reconectar);
        } };
}

ExecucaoMulticalibracao::~ExecucaoMulticalibracao()
{
    // The flag goes up before the sessions are destroyed, so a callback that tests it while they
    // are torn down does nothing. The sessions go explicitly here, while the members their
    // callbacks use still exist.
    abortado_ = true;
    calibrador_.reset();
    forno_.reset();
}

void ExecucaoMulticalibracao::iniciar(
    const QList<QStringList>& concluidas, const QList<double>& pontos_padrao)
{
    abortado_ = terminada_ = fechando_ = conferir_bloco_ = false;
    etapa_ = Etapa::mensagem_inicial;
    contador2_ = 0;
    // Resuming starts at the first point without a completed row: with 5 points and 2 completed
    // rows contador_ is 2, the third point. The minimum keeps the index within the points when
    // more rows than points are passed.
    contador_ = static_cast<int>(std::min(concluidas.size(), configuracao_.pontos.size()));
    casas_ = casas_decimais(configuracao_.bloco);
    resultados_.clear();
    // Keeps one accepted process value per completed point at most. A value accepted for a point
    // whose row was never finished is dropped, because that point is run again.
    pontos_padrao_ = pontos_padrao.mid(0, contador_);
    linhas_.clear();
    // Each row is shown once: a completed one is never shown blank first.
    for (int i = 0; i < configuracao_.pontos.size(); ++i) {
        linhas_.append(i < contador_ ? concluidas[i] : QStringList { configuracao_.pontos[i] });
        painel_.linha_resultado(i, linhas_.last());
    }
    // These calls also empty pv_ and tempo_, so no value of an earlier run reaches the first
    // steps.
    mostrar_pv(std::nullopt);
    mostrar(Campo::set_point, traco);
    mostrar_tempo(std::nullopt);
    estabelecer_conexao();
}

QStringList ExecucaoMulticalibracao::pontos_padrao_certificado() const
{
    QStringList textos;
    // Uses casas_, which iniciar takes from the block, so the values carry as many decimals as the
    // cells of the results rows.
    for (double pv : pontos_padrao_)
        textos << texto(pv, casas_);
    return textos;
}

void ExecucaoMulticalibracao::estabelecer_conexao()
{
    // conectando_ allows one chain of connections at a time. If both devices fail, both may ask to
    // reconnect; the second request returns here, and the chain already running takes care of
    // either device.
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
    // Each successful connection calls this method again, so the furnace comes first, then the
    // calibrator, and then the run goes on. A device still connected is passed over, so only the
    // lost one is reopened.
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
    // Cleared before continua, because the step started there can fail and must be able to begin a
    // new connection.
    conectando_ = false;
    continua();
}

void ExecucaoMulticalibracao::continua()
{
    // A tick that fires after an abort or while a device is disconnected ends here. Nothing is
    // lost: etapa_ is kept, and conectar_proximo calls continua once the devices are back.
    if (abortado_ || !forno_->conectada() || (calibrador_ && !calibrador_->conectada()))
        return;
    painel_.status(QStringLiteral("Conexão estabelecida"), CorStatus::normal);
    if (conferir_bloco_) {
        // Lowered before the check, which ends by calling continua and would otherwise check for
        // ever. If the check's own read fails, falhou raises the flag again.
        conferir_bloco_ = false;
        // The range test depends on the order in which the Etapa values are declared; inserting or
        // moving a step changes which ones are checked.
        if (etapa_ >= Etapa::valor_entrada && etapa_ <= Etapa::sensores)
            return conferir_bloco([this] { continua(); });
    }
    // Clears the previous reading from the window before the next one is taken. It also empties
    // tempo_, so no countdown is carried past stabilisation.
    if (etapa_ == Etapa::padrao || etapa_ == Etapa::sensores) {
        mostrar(Campo::probe_auxiliar, traco);
        mostrar(Campo::entrada, traco);
        mostrar_tempo(std::nullopt);
    }
    if (etapa_ == Etapa::resultados)
        painel_.status(traco, CorStatus::normal);
    switch (etapa_) {
    case Etapa::mensagem_inicial:
        return mensagem_inicial();
    case Etapa::troca_set_point:
        return forno_troca_set_point();
    case Etapa::contagem_regressiva:
        return contagem_regressiva_troca_set_point();
    case Etapa::sensor_estabilizacao:
        return solicita_sensor_estabilizacao();
    case Etapa::valor_entrada:
        return le_valor_entrada();
    case Etapa::estabilizacao:
        return aguarda_estabilizacao();
    case Etapa::padrao:
        return le_padrao();
    case Etapa::sensores:
        return le_sensores();
    case Etapa::resultados:
        return insere_resultados();
    case Etapa::forno_final:
        return forno_final();
    }
}

// A furnace that was switched off or lost power while its cable was out comes back
// far from the set point: reading it then would certify the wrong temperature. The
// set point is written again and the settling countdown runs again.
void ExecucaoMulticalibracao::conferir_bloco(std::function<void()> seguir)
{
    const QString lado = configuracao_.lado_forno;
    forno([lado](Forno_oderan& f) { return f.ler_valor_pv(lado); }, QStringLiteral("Forno: Lendo PV"),
        [this, seguir](double pv) {
            mostrar_pv(pv);
            const double ponto = configuracao_.pontos.value(contador_).toDouble();
            // For a point of 100 with a tolerance of 0.5, a process value of 97.3 sends the point
            // back to its set point, and all its readings are taken again. Within the tolerance
            // etapa_, contador2_ and resultados_ stay as they were, and the run resumes at the
            // same sensor.
            if (desviou(ponto, pv, configuracao_.tolerancia)) {
                ir(Etapa::troca_set_point);
                contador2_ = 0;
                resultados_.clear();
            }
            seguir();
        });
}

void ExecucaoMulticalibracao::tick()
{
    // A step calls this once, when its own work has ended. A second pending tick would start a
    // parallel chain and run steps twice.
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
        // Refusing the first message aborts the whole run; the furnace has not yet been given a
        // set point.
        if (!ok)
            return abortar();
        ir(Etapa::troca_set_point);
        continua();
    });
}

void ExecucaoMulticalibracao::forno_troca_set_point()
{
    const int n = static_cast<int>(configuracao_.pontos.size());
    // Integer division rounds down, so 2 of 3 points show 66. An empty list of points shows 100
    // instead of dividing by zero.
    painel_.progresso(
        QStringLiteral("Progresso (%1/%2)").arg(contador_).arg(n), n ? 100 * contador_ / n : 100);
    mostrar(Campo::entrada, traco);
    // The way out of the loop over the points. It also guards the access to pontos[contador_]
    // below, and it ends a resumed run whose points were all completed.
    if (contador_ >= n) {
        ir(Etapa::forno_final);
        continua();
        return;
    }
    const QString lado = configuracao_.lado_forno;
    const QString unidade = configuracao_.unidade;
    // The unit is written first because the set point is sent as a bare number. The two writes are
    // chained, with a pause between them, so the second is sent only after the first has
    // succeeded.
    forno([lado, unidade](
              Forno_oderan& f) { f.configura_canal_entrada(lado, QStringLiteral("unidade"), unidade); },
        QStringLiteral("Forno: Unidade definida para %1").arg(unidade),
        [this, lado] {
            amb_.temporizadores->depois(pausa_ms, this, [this, lado] {
                // The run can be aborted during the pause, and the set point must not be written
                // after that.
                if (abortado_)
                    return;
                const double ponto = configuracao_.pontos[contador_].toDouble();
                const QString texto = decimal_minimo(ponto);
                forno([lado, ponto](Forno_oderan& f) { f.escrever_set_point(lado, ponto); },
                    QStringLiteral("Forno: Set Point definido para %1").arg(texto),
                    [this, texto] {
                        mostrar(Campo::set_point, texto);
                        // Starts the settling countdown before the tick that will read it.
                        mostrar_tempo(acomodacao_s);
                        ir(Etapa::contagem_regressiva);
                        tick();
                    });
            });
        });
}

void ExecucaoMulticalibracao::contagem_regressiva_troca_set_point()
{
    painel_.status(QStringLiteral("Aguardando troca de Set Point..."), CorStatus::normal);
    if (tempo_.value_or(acomodacao_s) == 0) {
        painel_.spinner(
            Dispositivo::forno, QStringLiteral("Forno: Conectado"), EstadoSpinner::parado_sucesso);
        ir(Etapa::sensor_estabilizacao);
        tick();
        return;
    }
    // The count drops once per pass and the next pass waits for the read to finish, so slow
    // communication stretches the wait. From 3, the passes leave 2, 1 and 0 with a read each, and
    // the fourth moves on. A failed read goes back to writing the set point, and the countdown
    // starts again in full.
    mostrar_tempo(tempo_.value_or(acomodacao_s) - 1);
    const QString lado = configuracao_.lado_forno;
    forno([lado](Forno_oderan& f) { return f.ler_valor_pv(lado); }, QStringLiteral("Forno: Lendo PV"),
        [this](double pv) {
            mostrar_pv(pv);
            tick();
        },
        Etapa::troca_set_point);
}

const SensorExecucao* ExecucaoMulticalibracao::sensor_estabilizacao() const
{
    // The channel is matched by its text, "Canal 3" for channel 3, and the first match wins. The
    // pointer refers into configuracao_.sensores, so it holds only while that list is unchanged;
    // null means no sensor has the channel.
    for (const SensorExecucao& s : configuracao_.sensores)
        if (QStringLiteral("Canal %1").arg(s.canal) == configuracao_.canal_estabilizacao)
            return &s;
    return nullptr;
}

void ExecucaoMulticalibracao::configurar_entrada(const SensorExecucao& sensor, std::function<void()> depois)
{
    const QString tipo = sensor.tipo;
    // When there is a calibrator the sensor is read there and the furnace input is left alone. The
    // calibrator takes the unit together with the junction; the furnace takes the junction only,
    // its unit having been set before the set point.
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
    // The process value needs no sensor connected, so the stabilisation time is loaded and the
    // step goes straight on without a prompt.
    if (canal_pv()) {
        mostrar_tempo(configuracao_.tempo_estabilizacao);
        ir(Etapa::valor_entrada);
        continua();
        return;
    }
    const SensorExecucao* sensor
        = configuracao_.padrao ? &configuracao_.padrao->sensor : sensor_estabilizacao();
    // With neither a reference sensor nor a sensor on the stabilisation channel there is nothing
    // to judge stability by, so the run aborts.
    if (!sensor)
        return abortar();
    QString prompt = QStringLiteral(
        "Conecte o sensor teste de estabilização no canal de entrada do instrumento de leitura");
    if (configuracao_.padrao)
        prompt = configuracao_.padrao->lumic
            ? QStringLiteral("Conecte o sensor padrão na entrada Lumic Probe do instrumento de leitura")
            : QStringLiteral("Conecte o sensor padrão no canal de entrada do instrumento de leitura");
    // The sensor's data and the prompt are copied into the callback, which can run after this
    // method and its locals are gone.
    auto perguntar = [this, prompt, dados = sensor->dados()] {
        painel_.pedir_sensor(prompt, dados, [this](bool ok) {
            if (abortado_)
                return;
            if (!ok)
                return abortar();
            // The stabilisation time is loaded only after the operator confirms, so the time spent
            // connecting the sensor does not count.
            mostrar_tempo(configuracao_.tempo_estabilizacao);
            mostrar_pv(std::nullopt);
            ir(Etapa::valor_entrada);
            continua();
        });
    };
    // The calibrator must be switched to its probe input first. The furnace reads its probe
    // through a separate call, ler_valor_probe_auxiliar, so there the prompt comes at once.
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

void ExecucaoMulticalibracao::ler_fonte(Continuacao continuar, std::optional<Etapa> etapa_na_falha)
{
    // A reference sensor takes precedence over the process value. Both paths hand the reading to
    // continuar, so the callers need not know where it came from.
    if (canal_pv() && !configuracao_.padrao) {
        const QString lado = configuracao_.lado_forno;
        forno([lado](Forno_oderan& f) { return f.ler_valor_pv(lado); },
            QStringLiteral("Forno: Efetuando leitura do valor da PV"),
            [this, continuar](double v) {
                mostrar(Campo::entrada, traco);
                mostrar(Campo::probe_auxiliar, traco);
                mostrar_pv(v);
                continuar(v);
            },
            etapa_na_falha);
        return;
    }
    ler_entrada(configuracao_.padrao && configuracao_.padrao->lumic, std::move(continuar), etapa_na_falha);
}

void ExecucaoMulticalibracao::ler_entrada(
    bool lumic, Continuacao continuar, std::optional<Etapa> etapa_na_falha)
{
    // Shows the value in the field of the input it came from and blanks the other. The display has
    // two decimals, but continuar receives the value unrounded.
    auto mostrar_e_seguir = [this, lumic, continuar](double v) {
        mostrar(lumic ? Campo::probe_auxiliar : Campo::entrada, texto(v, 2));
        mostrar(lumic ? Campo::entrada : Campo::probe_auxiliar, traco);
        continuar(v);
    };
    if (calibrador_) {
        // The calibrator's probe input takes no unit ("não usado") and reads in °C; a run
        // in °F would otherwise compare and certify the reference in the wrong unit.
        const bool converter = lumic && configuracao_.unidade == QStringLiteral("°F");
        // With the conversion, a probe reading of 100 °C is shown and passed on as 212.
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
            // This reading is the baseline the stabilisation compares with. It is kept in
            // hundredths so that it equals the number on the window.
            valor_inicial_entrada_ = centesimos(v);
            ir(Etapa::estabilizacao);
            tick();
        },
        Etapa::sensor_estabilizacao);
}

void ExecucaoMulticalibracao::aguarda_estabilizacao()
{
    painel_.status(QStringLiteral("Aguardando estabilização..."), CorStatus::normal);
    // tempo_ is empty after a furnace failure or a "no" to the question below; the wait then goes
    // on for acomodacao_s. This must come before tempo_ is dereferenced.
    if (!tempo_)
        mostrar_tempo(acomodacao_s);
    if (*tempo_ != 0) {
        mostrar_tempo(*tempo_ - 1);
        ler_fonte([this](double v) {
            // The baseline moves only on a deviation, so a slow drift is caught too. With a
            // tolerance of 0.5 and a baseline of 100.00, 100.30 passes, but 100.60 restarts the
            // full time and becomes the new baseline, although it is only 0.30 from the reading
            // before.
            if (desviou(valor_inicial_entrada_, v, configuracao_.tolerancia)) {
                mostrar_tempo(configuracao_.tempo_estabilizacao);
                valor_inicial_entrada_ = centesimos(v);
            }
            tick();
        });
        return;
    }
    if (canal_pv() && !configuracao_.padrao) {
        // The last process value shown becomes the number in the question, the value stored on
        // "yes" and the baseline on "no", so all three agree.
        valor_inicial_entrada_ = centesimos(pv_.value_or(0));
        const QString pergunta = QStringLiteral("Valor da PV: %1 %2\nEstabilizou?")
                                     .arg(decimal_minimo(valor_inicial_entrada_), configuracao_.unidade);
        // The step waits for the answer: no tick runs while the question is open.
        painel_.perguntar_estabilizou(pergunta, [this, pv = valor_inicial_entrada_](bool sim) {
            if (abortado_)
                return;
            if (sim) {
                // One per point, whatever sent the point back to its set point before.
                pontos_padrao_ = pontos_padrao_.mid(0, contador_);
                pontos_padrao_.append(pv);
                if (observador_.pv_aceito)
                    observador_.pv_aceito(contador_, pv);
                ir(Etapa::padrao);
            } else {
                // An empty time makes the next pass load acomodacao_s, after which the question is
                // asked again.
                mostrar_tempo(std::nullopt);
            }
            tick();
        });
        return;
    }
    painel_.spinner(Dispositivo::forno, QStringLiteral("Forno: Conectado"), EstadoSpinner::parado_sucesso);
    ir(Etapa::padrao);
    tick();
}

void ExecucaoMulticalibracao::le_padrao()
{
    // A point that comes here a second time starts with no readings from the first attempt.
    resultados_.clear();
    if (!configuracao_.padrao) {
        ir(Etapa::sensores);
        tick();
        return;
    }
    painel_.status(QStringLiteral("Lendo o padrão..."), CorStatus::normal);
    ler_fonte([this](double v) {
        // The reference, when there is one, takes index 0 and the sensors follow from 1; without
        // it the sensors start at 0. The observer receives the same indexes.
        resultados_ = { v };
        if (observador_.leitura)
            observador_.leitura(contador_, 0, v);
        ir(Etapa::sensores);
        tick();
    });
}

void ExecucaoMulticalibracao::le_sensores()
{
    painel_.status(QStringLiteral("Obtendo os valores..."), CorStatus::normal);
    // Takes one sensor per pass. contador2_ advances only in guardar_leitura, so after a
    // communication failure the same sensor is asked for again and the readings already taken are
    // kept.
    const SensorExecucao sensor = configuracao_.sensores.at(contador2_);
    if (configuracao_.indicadores)
        return ler_indicador(sensor);
    if (!configuracao_.padrao
        && QStringLiteral("Canal %1").arg(sensor.canal) == configuracao_.canal_estabilizacao)
        return ler_entrada(false, [this](double v) { guardar_leitura(v); });
    // The input is configured for the sensor's type before the operator is asked to connect it,
    // and it is read only after the confirmation.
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
            // An indicator's value is typed by the operator, so no device is read here and the
            // reading goes straight to guardar_leitura.
            pedir_valor(sensor);
        });
}

// A prompt closed without a value stores nothing: it is asked again until a value
// comes or the operator chooses to abort.
void ExecucaoMulticalibracao::pedir_valor(const SensorExecucao& sensor)
{
    const QString pergunta = QStringLiteral("Canal %1\nInforme o valor no campo abaixo").arg(sensor.canal);
    painel_.pedir_valor(pergunta, [this, sensor](std::optional<double> valor) {
        if (abortado_)
            return;
        // The test is for the presence of a value, so a typed 0 is stored like any other.
        if (valor)
            return guardar_leitura(*valor);
        painel_.abortar_sem_valor([this, sensor](bool parar) {
            if (abortado_)
                return;
            if (parar)
                return abortar();
            pedir_valor(sensor);
        });
    });
}

void ExecucaoMulticalibracao::guardar_leitura(double valor)
{
    resultados_.append(valor);
    // The index is the position in resultados_: with a reference sensor the first instrument is
    // reported as 1, without one as 0.
    if (observador_.leitura)
        observador_.leitura(contador_, static_cast<int>(resultados_.size()) - 1, valor);
    ++contador2_;
    // The last sensor moves the run to the results step; before that etapa_ is unchanged and the
    // tick returns to le_sensores for the next one.
    if (contador2_ >= configuracao_.sensores.size()) {
        painel_.spinner(
            Dispositivo::forno, QStringLiteral("Forno: Conectado"), EstadoSpinner::parado_sucesso);
        ir(Etapa::resultados);
    }
    tick();
}

void ExecucaoMulticalibracao::insere_resultados()
{
    // The row is the point as configured, then the reference when one was read, then one cell per
    // sensor. Rounding to casas_ happens only here; resultados_ holds the full values.
    QStringList linha { configuracao_.pontos[contador_] };
    for (double v : resultados_)
        linha << texto(v, casas_);
    linhas_[contador_] = linha;
    painel_.linha_resultado(contador_, linha);
    if (observador_.ponto)
        observador_.ponto(contador_, linha);
    // The counters move only after the table, the window and the observer have received the row
    // under its own index. contador2_ and resultados_ must both be reset, or the next point would
    // skip sensors or mix in old readings.
    ++contador_;
    contador2_ = 0;
    resultados_.clear();
    ir(Etapa::troca_set_point);
    tick();
}

void ExecucaoMulticalibracao::forno_final()
{
    const QString lado = configuracao_.lado_forno;
    bool numero = false;
    const double ponto = configuracao_.ponto_final.toDouble(&numero);
    // A final point that does not parse as a number, an empty one included, switches the furnace
    // off; "25" is sent as "25.00". If the write fails, etapa_ is still forno_final and it is
    // repeated after the reconnection.
    const QString valor = numero ? QString::number(ponto, 'f', 2) : QStringLiteral("off");
    const QString mostrado = numero ? decimal_minimo(ponto) : QStringLiteral("Desligado");
    forno([lado, valor](Forno_oderan& f) { f.escrever_set_point(lado, valor); },
        numero ? QStringLiteral("Forno: Set Point definido para %1").arg(mostrado)
               : QStringLiteral("Forno: Set Point desligado"),
        [this, mostrado] {
            mostrar(Campo::set_point, mostrado);
            concluir();
        });
}

void ExecucaoMulticalibracao::concluir()
{
    painel_.status(QStringLiteral("✔ Calibração concluída"), CorStatus::sucesso);
    mostrar_pv(std::nullopt);
    mostrar_tempo(std::nullopt);
    for (Campo c : { Campo::entrada, Campo::probe_auxiliar })
        mostrar(c, traco);
    amb_.toasts->mostrar(TipoToast::success, painel_.janela(), QStringLiteral("Calibração concluída"),
        QStringLiteral("Aperte F5 para emitir os certificados"));
    // The devices are released only here, after the final set point was accepted. No tick follows,
    // so the state machine stops.
    desconectar(Dispositivo::forno);
    if (calibrador_)
        desconectar(Dispositivo::calibrador);
    // Set before the window is told, so that code called from concluida already finds the run
    // finished.
    terminada_ = true;
    painel_.concluida();
}

template <class Driver, class Operacao, class Fim>
void ExecucaoMulticalibracao::comando(SessaoDispositivo<Driver>& sessao, Dispositivo d, Operacao operacao,
    const QString& texto, Fim ao_fim, std::optional<Etapa> etapa_na_falha)
{
    // The generic lambda serves both kinds of operation: a read forwards its value to ao_fim,
    // while a write returns nothing and ao_fim is called without arguments. The device's line
    // shows the text only once the command has succeeded.
    sessao.executar(
        std::move(operacao),
        [this, d, texto, ao_fim = std::move(ao_fim)](auto&&... valor) mutable {
            painel_.spinner(d, texto, EstadoSpinner::parado_sucesso);
            ao_fim(std::forward<decltype(valor)>(valor)...);
        },
        [this, d, etapa_na_falha](const FalhaComunicacao& falha) { falhou(d, falha, etapa_na_falha); });
}

template <class Operacao, class Fim>
void ExecucaoMulticalibracao::forno(
    Operacao operacao, const QString& texto, Fim ao_fim, std::optional<Etapa> etapa_na_falha)
{
    comando(*forno_, Dispositivo::forno, std::move(operacao), texto, std::move(ao_fim), etapa_na_falha);
}

template <class Operacao, class Fim>
void ExecucaoMulticalibracao::calibrador(
    Operacao operacao, const QString& texto, Fim ao_fim, std::optional<Etapa> etapa_na_falha)
{
    // Dereferences calibrador_, so callers must first check that it is not null.
    comando(
        *calibrador_, Dispositivo::calibrador, std::move(operacao), texto, std::move(ao_fim), etapa_na_falha);
}

// The step that failed ends here; the reconnection after the pause and the notice is
// its only continuation and resumes it (or the step named by etapa_na_falha).
void ExecucaoMulticalibracao::falhou(
    Dispositivo d, const FalhaComunicacao& falha, std::optional<Etapa> etapa_na_falha)
{
    // The step is chosen before the reconnection is requested, because continua dispatches on
    // etapa_ when the devices return. Without a named step the failed one is repeated.
    if (etapa_na_falha)
        ir(*etapa_na_falha);
    // Only a furnace failure empties the countdown and asks for the block to be checked; after a
    // calibrator failure the remaining time is kept.
    if (d == Dispositivo::forno) {
        mostrar_pv(std::nullopt);
        mostrar(Campo::set_point, traco);
        mostrar_tempo(std::nullopt);
        conferir_bloco_ = true;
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
    // The closing of the window is handed over once; a repeated abort passes an empty function. It
    // goes to the furnace session because that one exists in every run, while the calibrator may
    // be absent.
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

void ExecucaoMulticalibracao::mostrar_pv(std::optional<double> pv)
{
    // pv_ keeps the unrounded value for the stabilisation question, so blanking the field also
    // forgets the value.
    pv_ = pv;
    mostrar(Campo::pv, pv ? texto(*pv, 2) : traco);
}

void ExecucaoMulticalibracao::mostrar_tempo(std::optional<int> segundos)
{
    // tempo_ is the countdown itself and not only what is displayed. Empty means that no time is
    // loaded, while 0 means that it has run out, and the waiting steps treat the two differently.
    tempo_ = segundos;
    mostrar(Campo::tempo, segundos ? QString::number(*segundos) : traco);
}

} // namespace termovix::multical
