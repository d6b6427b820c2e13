/*
 * Calibrates a pressure gauge as a chain of callbacks: once connected it asks for a point, waits
 * for the operator's typed value, then reads the reference from the calibrator and hands both to
 * guardar. aguardando_ is the gate between the steps, and salvar takes a value only while it is
 * set. Whatever depends on a driver command belongs in that command's callback, not after the
 * call.
 */
#include "calibration/indicador_pressao_protocol.h"

#include "calibration/leitura_digitada.h"

namespace termovix {

Indicador_pressao_protocol::Indicador_pressao_protocol(Ambiente& amb, VisaoProcedimento& visao,
    QWidget* janela, const ArgumentosProcedimento& argumentos, FabricaDriver drivers, Emissor emissor)
    : Protocolo_pressao(amb, visao, janela, argumentos, std::move(drivers), std::move(emissor))
{
}

void Indicador_pressao_protocol::ao_conectar()
{
    // Drops an earlier wait, so salvar ignores typed text until a point is asked again.
    aguardando_ = false;
    if (args_.vortal) {
        // The start dialog asked the operator to set the Vortal's display.
        pedir_ponto();
        return;
    }
    const ConfiguracaoCanal modulo = args_.canal_saida;
    visao_.status(QStringLiteral("Conectado"), EstadoSpinner::sucesso);
    visao_.status(
        QStringLiteral("Definindo canal de entrada para %1...").arg(procedimento::texto_canal(modulo)),
        EstadoSpinner::sucesso);
    comando([modulo](DriverCalibrador& d) { d.configura_canal_entrada(modulo.tipo, modulo.rjch); },
        [this] { pedir_ponto(); });
}

void Indicador_pressao_protocol::pedir_ponto()
{
    mostrar_ponto(QStringLiteral("Gere %1 %2 de pressão\nAguarde estabilização e digite o valor indicado")
                      .arg(ponto_atual(), args_.unidade));
}

void Indicador_pressao_protocol::salvar(const QString& texto)
{
    if (!aguardando_ || abortado())
        return;
    // Cleared before the pause, so a second "Salvar" during the wait or the reading does nothing.
    aguardando_ = false;
    pausar(1000, [this, texto] {
        comando([](DriverCalibrador& d) { return d.ler_valor_canal_entrada(); },
            [this, texto](double referencia) {
                if (const auto leitura = leitura_digitada(texto))
                    guardar(*leitura, referencia);
            },
            [this](const FalhaComunicacao&) {
                // A failed reading does not go through tratar_falha: no reconnection is made here,
                // and OK asks for the same point again with a newly typed value.
                visao_.dialogo_inicio(QStringLiteral("Erro ao obter valor do canal de entrada"),
                    QStringLiteral("Verifique a conexão e clique em \"OK\" "), [this](bool ok) {
                        if (!ok)
                            abortar();
                        else if (!abortado())
                            pedir_ponto();
                    });
            });
    });
}

void Indicador_pressao_protocol::tratar_falha(const FalhaComunicacao&)
{
    // The connection is dropped before the dialog, so OK starts from a fresh one.
    desconectar();
    pausar(1000, [this] {
        visao_.dialogo_inicio(QStringLiteral("Erro ao configurar %1").arg(args_.canal_saida.tipo),
            QStringLiteral("Verifique a conexão e se a entrada está ativa, clique em \"OK\" "),
            [this](bool ok) {
                if (ok)
                    conectar(QStringLiteral("Restabelecendo conexão..."));
                else
                    abortar();
            });
    });
}

} // namespace termovix
