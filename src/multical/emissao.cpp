/*
 * Turns the results rows of a run into the lists a certificate is filled from and computes an
 * uncertainty for each reading. The functions share no state; what ties them is the row layout, in
 * which the reference column exists only with com_padrao, and the row index, which pairs set
 * point, reference, reading and uncertainty.
 */
#include "multical/emissao.h"

#include "metrology/erro_metrologia.h"
#include "metrology/orcamento_forno.h"
#include "multical/verificacoes.h"

namespace termovix::multical {

// canal_pv matters only without a reference sensor. A missing cell is taken as an empty text
// rather than skipped, so the lists stay aligned with the rows.
Referencias referencias(const QList<QStringList>& linhas, bool com_padrao, bool canal_pv,
    const QStringList& pontos_padrao_certificado)
{
    Referencias r;
    for (const QStringList& linha : linhas) {
        r.set_points << linha.value(0);
        if (com_padrao)
            r.padroes << linha.value(1);
    }
    if (!com_padrao)
        r.padroes = canal_pv ? pontos_padrao_certificado : r.set_points;
    return r;
}

// Column 0 is the point. The sensor at posicao 2 is therefore column 4 with a reference (1 + 1 +
// 2) and column 3 without one.
QStringList leituras_do_sensor(const QList<QStringList>& linhas, bool com_padrao, int posicao)
{
    QStringList leituras;
    for (const QStringList& linha : linhas)
        leituras << linha.value(1 + (com_padrao ? 1 : 0) + posicao);
    return leituras;
}

QList<PadraoUsado> lista_ids_padroes(const std::optional<PadraoEmitido>& calibrador,
    const PadraoEmitido& forno, const QString& bloco, const std::optional<PadraoEmitido>& sensor,
    const QString& parte_sensor)
{
    QList<PadraoUsado> lista;
    if (calibrador)
        lista.append(PadraoUsado(
            calibrador->id, QStringLiteral("KESTRO"), calibrador->identificacao, calibrador->modelo));
    lista.append(PadraoUsado(forno.id, bloco, forno.identificacao, forno.modelo));
    if (sensor)
        lista.append(PadraoUsado(sensor->id, parte_sensor, sensor->identificacao));
    return lista;
}

// With several records the lowest rowid wins; an empty name in it counts as no record.
std::optional<QString> parte_rastreabilidade(Connector& banco, qlonglong id_padrao)
{
    const auto linhas = banco.select(
        QStringLiteral("SELECT nome_esp FROM rastreabilidade WHERE id_pad = ? ORDER BY rowid LIMIT 1"),
        { id_padrao });
    if (linhas.isEmpty() || linhas.first().value(0).toString().isEmpty())
        return std::nullopt;
    return linhas.first().value(0).toString();
}

Incertezas obtem_valores_testes(const PedidoIncertezas& p, const QStringList& leituras)
{
    const bool fahrenheit = p.unidade == QStringLiteral("°F");
    Incertezas r;
    for (const QString& texto : leituras) {
        const double leitura = texto.toDouble();
        const double celsius = fahrenheit ? (leitura - 32.0) * 5.0 / 9.0 : leitura;
        try {
            const double u = p.tipo_padrao
                ? metrologia::CALCULOPDEXTERNO(
                    p.banco_parametros, p.bloco, p.tipo_sensor, *p.tipo_padrao, celsius)
                      .inctz_expint
                : metrologia::CALCULOPDINTERNO(p.banco_parametros, p.bloco, p.tipo_sensor, celsius)
                      .inctz_expint;
            // An uncertainty is a difference, so only the scale is converted, without the 32: a
            // reading of 212 °F is budgeted at 100 °C, and 0.5 °C of uncertainty returns as 0.9
            // °F.
            r.valores << (fahrenheit ? u * 9.0 / 5.0 : u);
        } catch (const metrologia::Erro_metrologia&) {
            // The first failing reading ends the work; the values already computed are dropped so
            // that no partial list goes out with the error.
            r.valores.clear();
            r.erro = QStringLiteral(
                "Erro cálculo de incertezas\nCódigo do instrumento: %1\nPonto: %2 %3\nTipo do sensor:%4")
                         .arg(p.id_instrumento, decimal_minimo(leitura), p.unidade, p.tipo_sensor);
            if (p.tipo_padrao)
                r.erro += QStringLiteral("\nTipo do padrão:%1").arg(*p.tipo_padrao);
            return r;
        }
    }
    return r;
}

} // namespace termovix::multical
