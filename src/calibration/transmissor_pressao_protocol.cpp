/*
 * Takes a pressure transmitter through its points with the operator's help. Each driver command
 * receives the next step as its continuation: the channels are configured, the point is shown once
 * the input channel has been checked, and informar_valor pairs the typed reference with the
 * pressure worked out from the measured current. aguardando_ decides whether a press of the button
 * counts.
 */
#include "calibration/transmissor_pressao_protocol.h"

#include "base/ambiente.h"
#include "calibration/leitura_digitada.h"
#include "metrology/corrente_4a20.h"

namespace termovix {

using procedimento::texto_canal;

Transmissor_pressao_protocol::Transmissor_pressao_protocol(Ambiente& amb, VisaoProcedimento& visao,
    QWidget* janela, const ArgumentosProcedimento& argumentos, FabricaDriver drivers, Emissor emissor)
    : Protocolo_pressao(amb, visao, janela, argumentos, std::move(drivers), std::move(emissor))
{
}

MotorProcedimento::Reacao Transmissor_pressao_protocol::reacao_falha(const FalhaComunicacao& falha) const
{
    return { falha.tipo == TipoFalha::valor_fora_limites
            ? QStringLiteral("Valor fora dos limites\nVerifique a conexão ao Kestro")
            : QStringLiteral("Houve uma falha de comunicação com o Calibrador"),
        1000, QStringLiteral("Restabelecendo conexão...") };
}

// The caller chooses what follows: pedir_ponto after connecting, or showing the point when a check
// found the channel changed. The channel is copied so that the command does not depend on this
// object.
void Transmissor_pressao_protocol::configurar_corrente(std::function<void()> seguir)
{
    const ConfiguracaoCanal corrente = args_.canal_entrada;
    visao_.status(QStringLiteral("Definindo canal de entrada para %1...").arg(texto_canal(corrente)),
        EstadoSpinner::sucesso);
    comando([corrente](DriverCalibrador& d) { d.configura_canal_entrada(corrente.tipo, corrente.rjch); },
        std::move(seguir));
}

void Transmissor_pressao_protocol::ao_conectar()
{
    // A press of "Informar valor" is ignored until the point has been shown again.
    aguardando_ = false;
    const auto corrente
        = [this] { pausar(2000, [this] { configurar_corrente([this] { pedir_ponto(); }); }); };
    // With vortal set there is no pressure module to configure, so the current channel comes
    // first.
    if (args_.vortal) {
        corrente();
        return;
    }
    // canal_saida carries the pressure module's channel in this procedure, although the status
    // calls it an input.
    const ConfiguracaoCanal modulo = args_.canal_saida;
    visao_.status(QStringLiteral("Conectado"), EstadoSpinner::sucesso);
    visao_.status(QStringLiteral("Definindo canal de entrada de pressão para %1...").arg(texto_canal(modulo)),
        EstadoSpinner::sucesso);
    comando([modulo](DriverCalibrador& d) { d.configura_canal_saida(modulo.tipo, modulo.rjch); }, corrente);
}

// Reads the input channel back before each point and configures it again if it differs from the
// one wanted; the point is shown in both cases, after a 2 s pause.
void Transmissor_pressao_protocol::pedir_ponto()
{
    const auto mostrar = [this] {
        mostrar_ponto(
            QStringLiteral("Gere %1 %2 de pressão - Aguarde estabilização e clique em informar valor")
                .arg(ponto_atual(), args_.unidade));
    };
    comando([](DriverCalibrador& d) { return d.ler_configuracao_canal_entrada(); },
        [this, mostrar](const ConfiguracaoCanal& lido) {
            pausar(2000, [this, lido, mostrar] {
                if (lido == args_.canal_entrada)
                    mostrar();
                else
                    configurar_corrente(mostrar);
            });
        });
}

// Text that cannot be read as a value brings the prompt back. Cancelling asks whether to abort:
// "no" returns to the prompt, and only "yes" ends the loop without a value.
std::optional<double> Transmissor_pressao_protocol::pedir_referencia()
{
    for (;;) {
        const auto texto
            = amb_.prompts->get_float(QStringLiteral("Informe o valor de pressão indicado no Kestro"),
                QStringLiteral("Pressão"), QString(), janela_);
        if (texto) {
            if (const auto valor = procedimento::ler_leitura_digitada(*texto))
                return valor;
            continue;
        }
        if (amb_.mensagens->sim_nao(janela_, QString(), QStringLiteral("Deseja abortar a calibração?")))
            return std::nullopt;
    }
}

void Transmissor_pressao_protocol::informar_valor()
{
    if (!aguardando_ || abortado())
        return;
    // Cleared before the prompt opens, so a second press during the prompt or the reading finds
    // nothing to do.
    aguardando_ = false;
    const auto referencia = pedir_referencia();
    if (!referencia) {
        abortar();
        return;
    }
    comando([](DriverCalibrador& d) { return d.ler_valor_canal_entrada(); },
        [this, r = *referencia](double corrente) {
            // On a linear scale with 0 bar at 4 mA and 10 bar at 20 mA, a current of 12 mA stands
            // for 5 bar.
            const double pressao = metrologia::calcula_temperatura_4a20mA(corrente,
                metrologia::corrente_minima, metrologia::corrente_maxima, args_.valor_4ma, args_.valor_20ma);
            correntes_.append({ corrente, pressao });
            guardar(pressao, r);
        });
}

} // namespace termovix
