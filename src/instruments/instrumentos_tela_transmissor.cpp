/*
 * Fixes the texts and choices of the 4-20 mA range dialog and leaves the rest to
 * Faixas_tela_intervalo, which receives them as a finished DescricaoDialogo together with the
 * confirm callback.
 */
#include "instruments/instrumentos_tela_transmissor.h"

#include "instruments/faixas_regras.h"

namespace termovix {

namespace {

DescricaoDialogo descricao(const QString& nome_faixa, const QString& quatro_ma, const QString& vinte_ma)
{
    DescricaoDialogo d;
    d.titulo = QStringLiteral("Faixa transmissor");
    d.cabecalho = QStringLiteral("Faixa: ") + nome_faixa;
    // The range name picks the first choice: the thermocouple family gets the junction, any other
    // family the wires. The loop choice comes second in both cases.
    d.escolhas = { faixas_inst::familia(nome_faixa) == faixas_inst::Familia::termopar ? escolha_junta()
                                                                                      : escolha_fios(),
        escolha_loop() };
    d.com_intervalo = true;
    d.legenda_intervalo = QStringLiteral("Defina a faixa do transmissor");
    d.rotulo_inicial = QStringLiteral("4 mA (*)");
    d.rotulo_final = QStringLiteral("20 mA (*)");
    d.quatro_ma = quatro_ma;
    d.vinte_ma = vinte_ma;
    return d;
}

} // namespace

Instrumentos_tela_transmissor::Instrumentos_tela_transmissor(Ambiente& amb, const QString& nome_faixa,
    const QString& quatro_ma, const QString& vinte_ma, AoConfirmar ao_confirmar, QWidget* pai)
    : Faixas_tela_intervalo(amb, descricao(nome_faixa, quatro_ma, vinte_ma), std::move(ao_confirmar), pai)
{
}

} // namespace termovix
