/*
 * Looks up a calibrator's uncertainty at one point: a query collects the matching range rows in
 * ascending reference value, calculaproximo picks the rows around the point, and their
 * uncertainties are interpolated. The ascending order matters twice, for the neighbour search and
 * for taking the resolution from the last row.
 */
#include "metrology/incerteza_calibrador.h"

#include "metrology/erro_metrologia.h"
#include "metrology/interpolacao.h"
#include "store/connector.h"

#include <cmath>
#include <vector>

namespace termovix::metrologia {

namespace {

// Output side of a calibrator range (in_out row "Saída"): the calibrator simulates the sensor.
constexpr int lado_saida = 2;

// The prefix is compared with substr rather than LIKE so that "%" or "_" in a range
// name match only themselves; lower() keeps LIKE's ASCII case folding.
const QString consulta = QStringLiteral("SELECT p.vr, f.resolucao, p.incerteza "
                                        "FROM ponto_pad_cal_sg p "
                                        "JOIN faixa_pad_cal_sg f ON f.id = p.id_faixa_pad_cal_sg "
                                        "JOIN unidade u ON u.id = f.id_unidade "
                                        "WHERE f.id_modelo = ?1 AND u.nome = ?2 AND f.id_in_out = ?3 "
                                        "AND lower(substr(f.desc_faixa, 1, length(?4))) = lower(?4) "
                                        "ORDER BY CAST(p.vr AS REAL), p.id");

} // namespace

Vizinhos_calibrador calculaproximo(std::span<const Ponto_calibrador> linhas, double valor)
{
    if (linhas.empty())
        throw Erro_metrologia(QStringLiteral("Tabela do calibrador vazia"));
    // NaN compares false with every row, so both pointers below would stay null and be
    // dereferenced.
    if (std::isnan(valor))
        throw Erro_metrologia(QStringLiteral("Ponto de calibração inválido"));
    const Ponto_calibrador* abaixo = nullptr;
    const Ponto_calibrador* acima = nullptr;
    // abaixo is overwritten until the last row not above the value, while acima keeps its first
    // hit. With rows 0, 100, 200, the value 150 gives 100 and 200, and 100 gives the same row
    // twice.
    for (const Ponto_calibrador& l : linhas) {
        if (l.vr <= valor)
            abaixo = &l;
        if (l.vr >= valor && !acima)
            acima = &l;
    }
    // Only one side can be missing, since the list is not empty and the value is a number. For 250
    // on rows up to 200, acima is missing and both sides become the 200 row.
    if (!abaixo)
        abaixo = acima;
    if (!acima)
        acima = abaixo;
    return { abaixo->vr, acima->vr, abaixo->incerteza, acima->incerteza };
}

Incerteza_resolucao incerteza_resolucao_faixa_indicador(
    Connector& banco, int id_modelo, const QString& unidade, const QString& faixa, double ponto)
{
    // The order of the arguments matches ?1 to ?4 in the query; ?4 is used twice there but bound
    // once.
    const Linhas linhas = banco.select(consulta, { id_modelo, unidade, lado_saida, faixa });
    if (linhas.isEmpty())
        return { std::nullopt, std::nullopt };

    const QString onde = QStringLiteral("ponto_pad_cal_sg");
    std::vector<Ponto_calibrador> pontos;
    pontos.reserve(std::size_t(linhas.size()));
    for (const Linha& l : linhas)
        pontos.push_back({ numero_da_celula(l[0], onde),
            numero_da_celula(l[1], QStringLiteral("faixa_pad_cal_sg")), numero_da_celula(l[2], onde) });

    const Vizinhos_calibrador v = calculaproximo(pontos, ponto);
    return { interpolacao(ponto, v.A, v.B, v.C, v.D), pontos.back().resolucao };
}

} // namespace termovix::metrologia
