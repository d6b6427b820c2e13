/*
 * Runs fixed queries, each with one integer key, against the parameter database and turns the
 * cells into numbers. Point tables pass through lista, which sorts them into a Lista_pontos that
 * answers range checks and interpolated lookups by itself; single-record tables pass through
 * linha_unica. Both go through consultar, where SQLite errors become Erro_metrologia, and both
 * treat an empty result as a failure.
 */
#include "metrology/banco_parametros.h"

#include "metrology/erro_metrologia.h"
#include "metrology/interpolacao.h"
#include "metrology/valor_incerteza.h"

#include <algorithm>
#include <numeric>

namespace termovix::metrologia {

namespace {

// A free function rather than code in the constructor body, because conexao_ has to be built in
// the initialiser list, where a plain initialiser could not translate the exception.
sqlite::Conexao abrir(const QString& caminho)
{
    try {
        return sqlite::Conexao(caminho, sqlite::Modo::SomenteLeitura);
    } catch (const sqlite::Erro& e) {
        throw Erro_metrologia(QStringLiteral("Não foi possível abrir o banco de parâmetros \"%1\": %2")
                                  .arg(caminho, e.mensagem()));
    }
}

} // namespace

// Both ends count as covered: with points 0 to 200, 0 and 200 are inside and 200.1 is not. It
// reads only the first and last point, so it relies on the ascending order made by lista. An empty
// list covers nothing.
bool Lista_pontos::cobre(double valor) const
{
    return !pontos.empty() && valor >= pontos.front() && valor <= pontos.back();
}

// The column index is checked by at(), which throws std::out_of_range rather than Erro_metrologia.
// The list must be ascending, since every lookup is a binary search.
double Lista_pontos::valor_em(std::size_t coluna, double valor) const
{
    const std::vector<double>& valores = colunas.at(coluna);
    const auto indice = [&](double ponto) {
        return std::size_t(std::lower_bound(pontos.begin(), pontos.end(), ponto) - pontos.begin());
    };
    // With points 0, 100, 200, the value 100 finds index 1 and returns that row untouched, while
    // 150 finds index 2, whose point is 200, and goes on to interpolation. The size test comes
    // first because a value above the last point gives an index past the end. Among duplicate
    // points the first one wins.
    const std::size_t exato = indice(valor);
    if (exato < pontos.size() && pontos[exato] == valor)
        return valores[exato];
    // The neighbours come back as point values, so indice turns each into its row again to fetch
    // the column value.
    const Vizinhos v = calculaproximo(pontos, valor);
    return interpolacao(valor, v.A, v.B, valores[indice(v.A)], valores[indice(v.B)]);
}

// The connection is a member initialised by a helper so that an opening failure
// already carries the Portuguese message.
Banco_parametros::Banco_parametros(const QString& caminho)
    : conexao_(abrir(caminho))
{
}

sqlite::Linhas Banco_parametros::consultar(const QString& tabela, const QString& sql, int chave)
{
    try {
        return conexao_.executar(sql, { chave });
    } catch (const sqlite::Erro& e) {
        throw Erro_metrologia(
            QStringLiteral("Erro ao ler a tabela %1 do banco de parâmetros: %2").arg(tabela, e.mensagem()));
    }
}

Lista_pontos Banco_parametros::lista(
    const QString& tabela, const QString& sql, int chave, const QString& descricao)
{
    // An empty result stops here, so the code below can read the first row to learn the number of
    // columns.
    const sqlite::Linhas linhas = consultar(tabela, sql, chave);
    if (linhas.isEmpty())
        throw Erro_metrologia(QStringLiteral("Banco de parâmetros sem pontos para %1").arg(descricao));

    // Every query given to lista must select the point first and the value columns after it.
    // PARAM_MED selects four columns, which leaves three, in the order of Coluna_bloco.
    const qsizetype n_colunas = linhas.front().size() - 1;
    std::vector<double> pontos;
    std::vector<std::vector<double>> brutas(static_cast<std::size_t>(n_colunas));
    for (const sqlite::Linha& l : linhas) {
        pontos.push_back(numero_da_celula(l[0], descricao));
        for (qsizetype c = 0; c < n_colunas; ++c)
            brutas[std::size_t(c)].push_back(numero_da_celula(l[c + 1], descricao));
    }
    // Sorted on the numeric value, whatever form the points were stored in.
    std::vector<std::size_t> ordem(pontos.size());
    // Sorts row numbers instead of the points, so that each value column can follow its point.
    // Points stored as the texts 10 and 9 can arrive in that order; ordem then becomes 1, 0 and
    // the rows come out as 9, 10. Equal points keep the order of the query.
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(
        ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) { return pontos[a] < pontos[b]; });

    Lista_pontos resultado;
    resultado.descricao = descricao;
    resultado.colunas.resize(std::size_t(n_colunas));
    for (const std::size_t i : ordem) {
        resultado.pontos.push_back(pontos[i]);
        for (qsizetype c = 0; c < n_colunas; ++c)
            resultado.colunas[std::size_t(c)].push_back(brutas[std::size_t(c)][i]);
    }
    return resultado;
}

// Returns the first row and ignores further ones, so the query has to filter on a key that
// identifies one record.
sqlite::Linha Banco_parametros::linha_unica(
    const QString& tabela, const QString& sql, int chave, const QString& descricao)
{
    const sqlite::Linhas linhas = consultar(tabela, sql, chave);
    if (linhas.isEmpty())
        throw Erro_metrologia(QStringLiteral("Banco de parâmetros sem o registro de %1").arg(descricao));
    return linhas.front();
}

// The SELECT order after ponto must stay in step with Coluna_bloco, whose values index the columns
// of the result.
Lista_pontos Banco_parametros::pontos_bloco(int id_for)
{
    return lista(QStringLiteral("PARAM_MED"),
        QStringLiteral("SELECT ponto, inctz, unif_radial, unif_axial FROM PARAM_MED WHERE id_for = ? "
                       "ORDER BY ponto"),
        id_for, QStringLiteral("PARAM_MED, bloco %1").arg(id_for));
}

Lista_pontos Banco_parametros::pontos_canal(int id_faix)
{
    return lista(QStringLiteral("FAIXA_TEMP"),
        QStringLiteral("SELECT ponto, inctz FROM FAIXA_TEMP WHERE id_faix = ? ORDER BY ponto"), id_faix,
        QStringLiteral("FAIXA_TEMP, canal %1").arg(id_faix));
}

Lista_pontos Banco_parametros::pontos_sensor(int ids)
{
    return lista(QStringLiteral("SEN_PADRAO_PONTOS"),
        QStringLiteral("SELECT ponto, inctz FROM SEN_PADRAO_PONTOS WHERE ids = ? ORDER BY ponto"), ids,
        QStringLiteral("SEN_PADRAO_PONTOS, sensor %1").arg(ids));
}

Dados_indicacao Banco_parametros::bloco(int id)
{
    const QString descricao = QStringLiteral("FORNO_PADRAO, bloco %1").arg(id);
    const sqlite::Linha l = linha_unica(QStringLiteral("FORNO_PADRAO"),
        QStringLiteral("SELECT err_max, val_res FROM FORNO_PADRAO WHERE id = ?"), id, descricao);
    return { numero_da_celula(l[0], descricao), numero_da_celula(l[1], descricao) };
}

Dados_indicacao Banco_parametros::canal(int id)
{
    const QString descricao = QStringLiteral("FAIXA_TEMP_ER, canal %1").arg(id);
    const sqlite::Linha l = linha_unica(QStringLiteral("FAIXA_TEMP_ER"),
        QStringLiteral("SELECT err_max, val_res FROM FAIXA_TEMP_ER WHERE id = ?"), id, descricao);
    return { numero_da_celula(l[0], descricao), numero_da_celula(l[1], descricao) };
}

double Banco_parametros::erro_maximo_sensor(int id)
{
    const QString descricao = QStringLiteral("SEN_PADRAO, sensor %1").arg(id);
    const sqlite::Linha l = linha_unica(QStringLiteral("SEN_PADRAO"),
        QStringLiteral("SELECT err_max FROM SEN_PADRAO WHERE id = ?"), id, descricao);
    return numero_da_celula(l[0], descricao);
}

} // namespace termovix::metrologia
