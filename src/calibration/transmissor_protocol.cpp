/*
 * Calibrates a temperature transmitter point by point without the operator. A chain of callbacks
 * sets the simulated value, waits, reads the loop current and starts the next point, until
 * finalizar turns the currents into certificate lines. ponto_ is the index of the point in
 * progress and also the number of points finished; correntes_ gains one entry per point in the
 * same order. Only a complete set of uncertainties sets emitivel_, without which
 * emitir_certificados does nothing.
 */
#include "calibration/transmissor_protocol.h"

#include "base/ambiente.h"
#include "calibration/leitura_digitada.h"
#include "metrology/corrente_4a20.h"

namespace termovix {

using procedimento::canal_confere;
using procedimento::texto_canal;

Transmissor_protocol::Transmissor_protocol(Ambiente& amb, VisaoProcedimento& visao, QWidget* janela,
    const ArgumentosProcedimento& argumentos, OrcamentoIndicador orcamento, FabricaDriver drivers,
    Emissor emissor)
    : MotorProcedimento(amb, visao, janela, argumentos, std::move(drivers), std::move(emissor))
    , orcamento_(std::move(orcamento))
{
    visao_.progresso(rotulo_ponto(0), 0);
}

// indice doubles as the count of finished points: at the third of five points it is 2, and the
// label reads "(2/5)". value() gives an empty text for an index past the end.
QString Transmissor_protocol::rotulo_ponto(qsizetype indice) const
{
    return QStringLiteral("Ponto: %1 %2\nProgresso (%3/%4)")
        .arg(args_.pontos.value(indice), args_.unidade)
        .arg(indice)
        .arg(args_.pontos.size());
}

MotorProcedimento::Reacao Transmissor_protocol::reacao_falha(const FalhaComunicacao& falha) const
{
    if (falha.tipo == TipoFalha::valor_fora_limites)
        return { QStringLiteral("Valor fora dos limites\nVerifique a conexão do transmissor"), 1000,
            QStringLiteral("Estabelecendo conexão...") };
    return { QStringLiteral("Houve uma falha de comunicação com o Calibrador"), 2000,
        QStringLiteral("Restabelecendo conexão...") };
}

void Transmissor_protocol::apos_comando()
{
    visao_.parar_spinner(EstadoSpinner::parado_sucesso);
}

// Configures the output, then the input, then goes to the current point. ponto_ is left as it is,
// so when this runs again the calibration takes up the point not yet read instead of starting
// over.
void Transmissor_protocol::ao_conectar()
{
    const ConfiguracaoCanal saida = args_.canal_saida;
    const ConfiguracaoCanal entrada = args_.canal_entrada;
    visao_.status(QStringLiteral("Conectado"), EstadoSpinner::sucesso);
    visao_.status(QStringLiteral("Definindo canal de sáida para %1...").arg(texto_canal(saida)),
        EstadoSpinner::sucesso);
    comando_pausado([saida](DriverCalibrador& d) { d.configura_canal_saida(saida.tipo, saida.rjch); },
        [this, entrada] {
            visao_.status(QStringLiteral("Definindo canal de entrada para %1...").arg(texto_canal(entrada)),
                EstadoSpinner::sucesso);
            comando_pausado(
                [entrada](DriverCalibrador& d) { d.configura_canal_entrada(entrada.tipo, entrada.rjch); },
                [this] { configura_ponto(); });
        });
}

// seguir runs on both paths: at once when the channel matches, or after it has been configured
// again. The new configuration is not read back.
void Transmissor_protocol::conferir_canal(bool entrada, std::function<void()> seguir)
{
    const ConfiguracaoCanal desejado = entrada ? args_.canal_entrada : args_.canal_saida;
    comando_pausado(
        [entrada](DriverCalibrador& d) {
            return entrada ? d.ler_configuracao_canal_entrada() : d.ler_configuracao_canal_saida();
        },
        [this, entrada, desejado, seguir](const ConfiguracaoCanal& lido) {
            if (canal_confere(lido, desejado)) {
                seguir();
                return;
            }
            comando_pausado(
                [entrada, desejado](DriverCalibrador& d) {
                    if (entrada)
                        d.configura_canal_entrada(desejado.tipo, desejado.rjch);
                    else
                        d.configura_canal_saida(desejado.tipo, desejado.rjch);
                },
                seguir);
        });
}

// The value is written only after both channels have been checked, the output first. Each step
// sits in the callback of the one before, because the commands finish later than the call that
// starts them.
void Transmissor_protocol::configura_ponto()
{
    conferir_canal(false, [this] {
        conferir_canal(true, [this] {
            const QString ponto = args_.pontos.value(ponto_);
            comando_pausado([ponto](DriverCalibrador& d) { d.escrever_valor_canal_saida(ponto); },
                [this] {
                    visao_.status(QStringLiteral("Aguarde estabilização"), EstadoSpinner::aviso);
                    pausar(2000, [this] { aguarda_estabilizacao(tempo_estabilizacao); });
                });
        });
    });
}

// Counts down by calling itself once a second. From 15 that makes 15 waits and a last one at 0, 16
// s in all. With the 6 s before the three commands of configura_ponto, its 2 s pause and the 4 s
// before the two remaining reads, the point takes 28 s plus the commands themselves.
void Transmissor_protocol::aguarda_estabilizacao(int segundos)
{
    visao_.status(QStringLiteral("Aguardando estabilização...(%1)").arg(segundos), EstadoSpinner::aviso);
    if (segundos > 0) {
        pausar(1000, [this, segundos] { aguarda_estabilizacao(segundos - 1); });
        return;
    }
    pausar(1000, [this] {
        // The configuration read is not used; grava_ponto just waits for the read to finish.
        comando_pausado([](DriverCalibrador& d) { return d.ler_configuracao_canal_saida(); },
            [this](const ConfiguracaoCanal&) { grava_ponto(); });
    });
}

void Transmissor_protocol::grava_ponto()
{
    visao_.status(QStringLiteral("Obtendo o valor do canal de entrada..."), EstadoSpinner::normal);
    comando_pausado([](DriverCalibrador& d) { return d.ler_valor_canal_entrada(); },
        [this](double corrente) {
            // Added before ponto_ advances, so correntes_[i] belongs to args_.pontos[i]; finalizar
            // relies on that match.
            correntes_.append(corrente);
            aceitar({ ponto_,
                metrologia::calcula_temperatura_4a20mA(corrente, metrologia::corrente_minima,
                    metrologia::corrente_maxima, args_.valor_4ma, args_.valor_20ma),
                std::nullopt, corrente, 0 });
            ++ponto_;
            const auto total = args_.pontos.size();
            // ponto_ already includes the point just read, and the division drops the fraction: 1
            // of 3 gives 33, 3 of 3 gives 100.
            const int porcento = int(100 * ponto_ / total);
            if (ponto_ < total) {
                visao_.status(QStringLiteral("Trocando set-point..."), EstadoSpinner::normal);
                visao_.progresso(rotulo_ponto(ponto_), porcento);
                configura_ponto();
                return;
            }
            // ponto_ now equals total, so there is no point value left for rotulo_ponto to show.
            visao_.progresso(QStringLiteral("Progresso (%1/%2)").arg(ponto_).arg(total), porcento);
            finalizar();
        });
}

// Builds the lines afresh from the stored currents, with the same conversion as grava_ponto, and
// enables the certificate only if each point gets an uncertainty.
void Transmissor_protocol::finalizar()
{
    visao_.status(QStringLiteral("Calibração concluída"), EstadoSpinner::concluido);
    // The unit is taken from the end of the output channel's rjch text, not from args_.unidade.
    const bool fahrenheit = args_.canal_saida.rjch.endsWith(QStringLiteral("°F"));
    linhas_.clear();
    for (qsizetype i = 0; i < correntes_.size(); ++i) {
        LinhaResultado l;
        l.nominal = Decimal::ler(args_.pontos.value(i)).value_or(Decimal {});
        // The calibrator itself simulates the nominal value, so that value is also the reference.
        l.referencia = l.nominal;
        l.corrente = correntes_[i];
        l.leitura = metrologia::calcula_temperatura_4a20mA(correntes_[i], metrologia::corrente_minima,
            metrologia::corrente_maxima, args_.valor_4ma, args_.valor_20ma);
        const auto incerteza = incerteza_ponto_temperatura(
            orcamento_, args_.resolucoes.value(i), args_.canal_saida.tipo, l.leitura, fahrenheit);
        // One point without an uncertainty discards all lines, including those already built, and
        // returns with emitivel_ still false.
        if (!incerteza) {
            desconectar();
            visao_.status(QStringLiteral("Erro ao calcular incertezas"), EstadoSpinner::recusado);
            visao_.abortar_vira_sair();
            amb_.toast(TipoToast::error, janela_, QStringLiteral("Erro ao calcular incertezas"),
                QStringLiteral("Ponto %1").arg(args_.pontos.value(i)));
            linhas_.clear();
            return;
        }
        l.incerteza = Incerteza::de(*incerteza);
        linhas_.append(l);
    }
    emitivel_ = true;
    visao_.emitir_habilitado(true);
}

// Tests emitivel_ itself instead of relying on the button's state, so a call before finalizar has
// succeeded has no effect.
void Transmissor_protocol::emitir_certificados()
{
    if (!emitivel_)
        return;
    OpcoesAtualizaDatas opcoes;
    opcoes.master = janela_;
    opcoes.com_corrente = true;
    emitir(linhas_, opcoes);
}

} // namespace termovix
