/*
 * Builds a furnace budget inside the constructor. Model and range names become database ids, the
 * point lists for those ids are read and checked against the calibration point, and then the
 * per-id rows are read. The ten resulting inputs go to calcular, which fills the base struct's
 * fields from entradas through to inctz_expint. A failure throws before calcular runs, so no
 * half-filled budget reaches the caller.
 */
#include "metrology/orcamento_forno.h"

#include "metrology/banco_parametros.h"
#include "metrology/codigos_parametros.h"
#include "metrology/erro_metrologia.h"
#include "metrology/interpolacao.h"

#include <cmath>
#include <initializer_list>

namespace termovix::metrologia {

namespace {

QString numero(double v)
{
    return QString::number(v, 'g', 10);
}

// Stops at the first list that does not cover the value, so the message names that list alone even
// when several fall short.
void exigir_cobertura(double valor, std::initializer_list<const Lista_pontos*> listas)
{
    if (!std::isfinite(valor))
        throw Erro_metrologia(QStringLiteral("Ponto de calibração inválido"));
    for (const Lista_pontos* l : listas) {
        if (!l->cobre(valor))
            throw Erro_metrologia(
                QStringLiteral("Ponto %1 °C fora da faixa do banco de parâmetros "
                               "(%2: de %3 °C a %4 °C)")
                    .arg(numero(valor), l->descricao, numero(l->pontos.front()), numero(l->pontos.back())));
    }
}

} // namespace

void Orcamento_forno::calcular(const std::array<double, 10>& valores)
{
    // Signs are dropped before storing, so a maximum error of -0.2 is kept and shown in entradas
    // as 0.2. The combined result would be the same either way, because somaquad squares the
    // values.
    for (std::size_t i = 0; i < valores.size(); ++i)
        entradas[i] = std::fabs(valores[i]);
    incertezas_padrao = divisor(entradas);
    incerteza_combinada = somaquad(incertezas_padrao);
    inctz_expint = inctz_exp(incerteza_combinada, 2);
}

CALCULOPDINTERNO::CALCULOPDINTERNO(
    const QString& banco_parametros, const QString& mod, const QString& faix, double valor)
{
    const int id_bloco = codigo_bloco(mod);
    const int id_faixa = codigo_faixa(faix);

    Banco_parametros banco(banco_parametros);
    const Lista_pontos bloco = banco.pontos_bloco(id_bloco);
    const Lista_pontos faixa = banco.pontos_canal(id_faixa);
    // Has to come before the valor_em calls below, so that no table is evaluated at a point it
    // does not cover.
    exigir_cobertura(valor, { &bloco, &faixa });
    const Dados_indicacao forno = banco.bloco(id_bloco);
    const Dados_indicacao canal = banco.canal(id_faixa);

    // Position decides the divisor, so the order must match divisores_forno: the block's
    // uncertainty in slot 2 is divided by 2, its maximum error in slot 3 by √3 and its resolution
    // in slot 4 by √12. Slots 0 and 1 belong to the external reference sensor and are zero here,
    // adding nothing to the sum.
    calcular({ 0, 0, bloco.valor_em(inctz_bloco, valor), forno.err_max, forno.val_res,
        faixa.valor_em(0, valor), canal.err_max, canal.val_res, bloco.valor_em(unif_radial, valor),
        bloco.valor_em(unif_axial, valor) });
}

CALCULOPDEXTERNO::CALCULOPDEXTERNO(const QString& banco_parametros, const QString& mod, const QString& faix,
    const QString& faix2, double valor)
{
    const int id_bloco = codigo_bloco(mod);
    const int id_faixa = codigo_faixa(faix);
    // One text selects two things: the channel that reads the reference and the reference sensor
    // itself.
    const Codigo_referencia referencia = codigo_referencia(faix2);

    Banco_parametros banco(banco_parametros);
    const Lista_pontos bloco = banco.pontos_bloco(id_bloco);
    const Lista_pontos faixa = banco.pontos_canal(id_faixa);
    const Lista_pontos faixa_referencia = banco.pontos_canal(referencia.canal);
    const Lista_pontos sensor = banco.pontos_sensor(referencia.sensor);
    exigir_cobertura(valor, { &bloco, &faixa, &faixa_referencia, &sensor });
    const Dados_indicacao canal = banco.canal(id_faixa);
    const Dados_indicacao canal_referencia = banco.canal(referencia.canal);
    const double erro_sensor = banco.erro_maximo_sensor(referencia.sensor);

    // Same slot order as the internal budget, with the reference sensor in slots 0 and 1 and its
    // reading channel in slots 2 to 4, where the internal budget puts the block's own indication.
    calcular({ sensor.valor_em(0, valor), erro_sensor, faixa_referencia.valor_em(0, valor),
        canal_referencia.err_max, canal_referencia.val_res, faixa.valor_em(0, valor), canal.err_max,
        canal.val_res, bloco.valor_em(unif_radial, valor), bloco.valor_em(unif_axial, valor) });
}

} // namespace termovix::metrologia
