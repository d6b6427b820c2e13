/*
 * Rebuilds the calibration points from the printed texts of a pressure certificate. The first
 * table of nine columns supplies four points per row below its headings, looked up by grid
 * position. The uncertainty is found once by its label and given to every point.
 */
#include "certificates/registro_pressao.h"

#include "base/numeros.h"
#include "vocabulary/linha_resultado.h"

#include <QMap>
#include <QPair>
#include <cmath>

namespace termovix::certificado {

namespace {

// The points table: the nominal value and four pairs of reference and reading, under
// four rows of headings.
constexpr int colunas_pontos = 9;
constexpr int linhas_cabecalho = 4;
const QString rotulo_incerteza = QStringLiteral("INCERTEZA DE MEDIÇÃO:");

using Celulas = QMap<QPair<int, int>, QString>;

// Indexes the texts by row and column. A cell covering several places is found only at its own
// linha and coluna; the other places read as empty text.
Celulas celulas(const TabelaPronta& t)
{
    Celulas r;
    for (const CelulaPronta& c : t.celulas)
        r.insert({ c.linha, c.coluna }, c.texto);
    return r;
}

// Takes the cell one column to the right of the first exact label, going through the tables in
// content order and each one row by row. Without a label the points are still made, with no
// uncertainty.
std::optional<double> incerteza_do_resumo(const ConteudoPronto& conteudo)
{
    for (const BlocoPronto& b : conteudo) {
        if (b.tipo != BlocoPronto::Tipo::tabela)
            continue;
        const Celulas c = celulas(b.tabela);
        for (auto it = c.cbegin(); it != c.cend(); ++it)
            if (it.value() == rotulo_incerteza)
                return ler_numero(c.value({ it.key().first, it.key().second + 1 }));
    }
    return std::nullopt;
}

} // namespace

QList<historico::PontoRegistrado> pontos_da_tabela_pronta(const ConteudoPronto& conteudo)
{
    QList<historico::PontoRegistrado> pontos;
    const auto tabela = std::find_if(conteudo.cbegin(), conteudo.cend(), [](const BlocoPronto& b) {
        return b.tipo == BlocoPronto::Tipo::tabela && b.tabela.colunas == colunas_pontos;
    });
    if (tabela == conteudo.cend())
        return pontos;
    const std::optional<double> incerteza = incerteza_do_resumo(conteudo);
    const Celulas c = celulas(tabela->tabela);
    for (int linha = linhas_cabecalho; linha < tabela->tabela.linhas; ++linha) {
        const QString nominal = c.value({ linha, 0 });
        for (int par = 0; par < 4; ++par) {
            // The pairs take columns 1 and 2, 3 and 4, 5 and 6, then 7 and 8.
            const QString padrao = c.value({ linha, 1 + 2 * par });
            const QString objeto = c.value({ linha, 2 + 2 * par });
            historico::PontoRegistrado p;
            p.nominal = ler_numero(nominal);
            p.referencia = ler_numero(padrao);
            p.leitura = ler_numero(objeto);
            p.casas = std::max({ casas_escritas(nominal), casas_escritas(padrao), casas_escritas(objeto) });
            if (p.referencia && p.leitura) {
                // The difference of the printed values, at their decimals.
                const double escala = std::pow(10.0, p.casas);
                // Rounding removes the binary noise of the subtraction: 10,02 and 10,05 have two
                // decimals, so the scale is 100 and the error becomes 0.03.
                p.erro = std::round((*p.leitura - *p.referencia) * escala) / escala;
            }
            p.incerteza = incerteza;
            pontos.append(p);
        }
    }
    return pontos;
}

} // namespace termovix::certificado
