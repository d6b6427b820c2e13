/*
 * Builds the text and options of the gauge span dialog and hands them to Faixas_tela_intervalo,
 * adding no behaviour of its own.
 */
#include "instruments/instrumentos_tela_indicador_pressao.h"

#include "instruments/faixas_regras.h"

namespace termovix {

namespace {

// Runs while the base class is being constructed, so it works only from its arguments and touches
// no member.
DescricaoDialogo descricao(const QString& nome_faixa, const QString& quatro_ma, const QString& vinte_ma)
{
    DescricaoDialogo d;
    d.titulo = QStringLiteral("Faixa manômetro de pressão");
    d.cabecalho = QStringLiteral("Módulo padrão: ") + nome_faixa;
    d.escolhas = { escolha_entrada() };
    // Turns on the span part of the dialog, which the legend, the two labels and the two mA values
    // below describe.
    d.com_intervalo = true;
    d.legenda_intervalo = QStringLiteral("Defina a faixa do instrumento");
    d.rotulo_inicial = QStringLiteral("Valor inicial (*)");
    d.rotulo_final = QStringLiteral("Valor final (*)");
    d.quatro_ma = quatro_ma;
    d.vinte_ma = vinte_ma;
    return d;
}

} // namespace

Instrumentos_tela_indicador_pressao::Instrumentos_tela_indicador_pressao(Ambiente& amb,
    const QString& nome_faixa, const QString& quatro_ma, const QString& vinte_ma, AoConfirmar ao_confirmar,
    QWidget* pai)
    : Faixas_tela_intervalo(amb, descricao(nome_faixa, quatro_ma, vinte_ma), std::move(ao_confirmar), pai)
{
}

} // namespace termovix
