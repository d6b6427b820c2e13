/*
 * Computes pressure calibration results from a grid of nine columns and lays out the tables its
 * certificate prints. For typed results, calcula_incertezas rounds the texts and passes the
 * numbers to resultados_da_grade; cria_tabela turns rows and results into blocks.
 * cria_tabela_automatica does the same layout for a grid that is already numeric. Both share the
 * helpers for the header, the currents and the summary, so a change there reaches both
 * certificates. Column positions and the order of the four results (uncertainty, repeatability,
 * fiducial error, hysteresis) are fixed by index across these functions.
 */
#include "calibration/entrada_pressao.h"

#include "base/numeros.h"
#include "calibration/entrada_temperatura.h"
#include "metrology/corrente_4a20.h"
#include "metrology/erro_metrologia.h"
#include "metrology/pressao.h"
#include "vocabulary/tipo_instrumento.h"

#include <cmath>
#include <set>

namespace termovix::entrada {

namespace {

QString virgula(const QString& texto)
{
    return QString(texto).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Used for the summary, whose figures are printed with a point while the other tables use a comma.
QString ponto(const QString& texto)
{
    return QString(texto).replace(QLatin1Char(','), QLatin1Char('.'));
}

CelulaPronta celula(int linha, int coluna, const QString& texto, int linhas = 1, int colunas = 1)
{
    return CelulaPronta { linha, coluna, texto, linhas, colunas, false };
}

} // namespace

QStringList colunas_pressao()
{
    // The order is the grid's own: the nominal, then a standard and its test reading for each of
    // the four passes, as classificar and cria_tabela expect when they step by two.
    return { QStringLiteral("Valor Nominal"), QStringLiteral("1° Carga - Padrão"),
        QStringLiteral("1° Carga - Teste"), QStringLiteral("1° Descarga - Padrão"),
        QStringLiteral("1° Descarga - Teste"), QStringLiteral("2° Carga - Padrão"),
        QStringLiteral("2° Carga - Teste"), QStringLiteral("2° Descarga - Padrão"),
        QStringLiteral("2° Descarga - Teste") };
}

QStringList unidades_pressao()
{
    return { QStringLiteral("mbar"), QStringLiteral("bar"), QStringLiteral("KPa"), QStringLiteral("Kgf/cm²"),
        QStringLiteral("mmHg"), QStringLiteral("cmHg"), QStringLiteral("mmH2O"), QStringLiteral("cmH2O"),
        QStringLiteral("mH2O"), QStringLiteral("Torr"), QStringLiteral("atm"), QStringLiteral("psi"),
        QStringLiteral("inHg"), QStringLiteral("inH2O") };
}

Resultados_pressao resultados_da_grade(const QList<Linha_pressao>& grade, const Parametros_resultados& p)
{
    using namespace metrologia;
    const auto coluna = [&grade](int c) {
        Serie s;
        for (const auto& l : grade)
            s.push_back(l[std::size_t(c)]);
        return s;
    };
    const Serie c1 = coluna(col_c1_teste), d1 = coluna(col_d1_teste);
    const Serie c2 = coluna(col_c2_teste), d2 = coluna(col_d2_teste);
    const double fe = erro_fiducial(p.fundo_de_escala, erro(c1, coluna(col_c1_padrao)),
        erro(d1, coluna(col_d1_padrao)), erro(c2, coluna(col_c2_padrao)), erro(d2, coluna(col_d2_padrao)));
    // Repeatability sets the same direction of the two cycles against each other; hysteresis sets
    // loading against unloading within one cycle. Neither uses the standard's columns.
    const double rep = repetibilidade(p.fundo_de_escala, erro(c1, c2), erro(d1, d2));
    const double hist = histerese(p.fundo_de_escala, erro(c1, d1), erro(c2, d2));
    const double s = maior_desvio_pd(c1, d1, c2, d2);
    const auto u
        = incerteza_expandida_pressao(p.fundo_de_escala, s, p.incerteza_modulo, p.resolucao, p.endereco);
    return Resultados_pressao { formata_incerteza_pressao(u.incerteza_expandida, p.casas),
        formata_resultado_pressao(rep, p.casas), formata_resultado_pressao(fe, p.casas),
        formata_resultado_pressao(hist, p.casas) };
}

// Rounds the rows in place and computes from the rounded figures, so the results match the texts
// returned. A cell that is no number ends the work at once: the rows before it come back rounded,
// its own row only padded to nine cells, the later ones as given, and resultados stays empty.
Calculo_pressao calcula_incertezas(const QList<QStringList>& linhas, const Parametros_pressao& p)
{
    Calculo_pressao c;
    c.linhas = linhas;
    const int casas = casas_decimais(p.resolucao);
    QList<Linha_pressao> grade;
    for (QStringList& linha : c.linhas) {
        while (linha.size() < 9)
            linha << QString();
        // All nine cells are read before any is rewritten, so a row is never left half rounded.
        QList<double> valores;
        for (int i = 0; i < 9; ++i) {
            const auto v = ler_numero(linha[i]);
            if (!v)
                return c;
            valores << *v;
        }
        Linha_pressao numeros {};
        for (int i = 0; i < 9; ++i) {
            linha[i] = precisao(valores[i], casas);
            numeros[std::size_t(i)] = *ler_numero(linha[i]);
        }
        grade << numeros;
    }
    const auto resolucao = ler_numero(p.resolucao);
    if (c.linhas.isEmpty() || !resolucao)
        return c;
    try {
        c.resultados = resultados_da_grade(
            grade, { p.fundo_de_escala, p.incerteza_modulo, *resolucao, p.endereco, casas });
    } catch (const metrologia::Erro_metrologia&) {
        // The metrology functions refuse some inputs by throwing; the rounded rows are still
        // returned, without results.
        c.resultados.reset();
    }
    return c;
}

// classificar takes tolerances by row index, so they apply only while the rows are the stored
// points, in the same order and number. The comparison is by value, not by text; an empty grid or
// an unreadable value gives false.
bool tabela_tolerancia(const QList<QStringList>& linhas, const QStringList& pontos_armazenados)
{
    if (linhas.size() != pontos_armazenados.size() || linhas.isEmpty())
        return false;
    for (int i = 0; i < linhas.size(); ++i) {
        const auto a = ler_numero(linhas[i].value(col_nominal));
        const auto b = ler_numero(pontos_armazenados[i]);
        if (!a || !b || *a != *b)
            return false;
    }
    return true;
}

// Readings and tolerances are decimal texts: a deviation equal to the tolerance must
// not come out above it from the binary subtraction (20.05 − 20 > 0.05).
constexpr double folga_decimal = 1e-9;

// One pair out of tolerance is enough for "fora": with a tolerance of 0.05, a standard of 20 and a
// reading of 20.06 differ by 0.06. A row without a readable tolerance is "dentro", and a pair with
// an unreadable cell is passed over.
QStringList classificar(const QList<QStringList>& linhas, const QStringList& tolerancias)
{
    QStringList c;
    for (int i = 0; i < linhas.size(); ++i) {
        const auto tol = ler_numero(tolerancias.value(i));
        bool fora = false;
        if (tol) {
            for (int par = col_c1_padrao; par <= col_d2_padrao; par += 2) {
                const auto ref = ler_numero(linhas[i].value(par));
                const auto leitura = ler_numero(linhas[i].value(par + 1));
                if (ref && leitura && std::abs(*leitura - *ref) > *tol + folga_decimal)
                    fora = true;
            }
        }
        c << (fora ? QStringLiteral("fora") : QStringLiteral("dentro"));
    }
    return c;
}

QList<PadraoUsado> lista_ids_padroes_pressao(const QString& id_padrao, const QString& identificacao_padrao,
    const QString& parametro1, const QString& chk_mod_cp1, const QString& chk_mod_cp2)
{
    const qlonglong id = id_padrao.toLongLong();
    QList<PadraoUsado> lista { { id, QStringLiteral("KESTRO"), identificacao_padrao } };
    // The module's entry is built from the same id as its calibrator, and is added only when
    // parametro1 names that module and its own flag is "1".
    if (parametro1 == QStringLiteral("CP1") && chk_mod_cp1.trimmed() == QStringLiteral("1"))
        lista << modulo_pressao_usado(id, QStringLiteral("CP1"));
    else if (parametro1 == QStringLiteral("CP2") && chk_mod_cp2.trimmed() == QStringLiteral("1"))
        lista << modulo_pressao_usado(id, QStringLiteral("CP2"));
    return lista;
}

// All or nothing: the first nominal that is no number ends it, and its text goes to ruim when the
// caller gave one. An empty grid gives an empty list, not nothing.
std::optional<QList<LinhaResultado>> linhas_nominais(const QList<QStringList>& linhas, QString* ruim)
{
    QList<LinhaResultado> r;
    for (const QStringList& l : linhas) {
        const QString texto = l.value(col_nominal);
        const std::optional<double> nominal = ler_numero(texto);
        if (!nominal) {
            if (ruim)
                *ruim = texto;
            return std::nullopt;
        }
        // The nominal, a number, stands for reference and reading: the certificate
        // prints the ready-made table, these rows only say which points were calibrated.
        LinhaResultado linha;
        linha.nominal = { *nominal, casas_escritas(texto) };
        linha.referencia = Decimal::de(*nominal);
        linha.leitura = *nominal;
        r << linha;
    }
    return r;
}

std::optional<QString> verificar_resultados(const Resultados_pressao& campos)
{
    // Blanks are looked for in all fields first, so a blank one is reported before a bad number in
    // an earlier field.
    for (const auto& c : campos)
        if (c.trimmed().isEmpty())
            return QStringLiteral("Preencha todos os campos de incertezas");
    for (const auto& c : campos)
        if (!ler_numero_digitado(c))
            return QStringLiteral("Informe apenas números e um separador decimal nos campos de incertezas");
    return std::nullopt;
}

namespace {

// The nine-column table with its four header rows; the caller adds the point rows.
TabelaPronta tabela_pontos(const QString& unidade, qsizetype pontos)
{
    TabelaPronta t;
    t.colunas = 9;
    // The nominal heading spans all four header rows and the pressure heading the eight pass
    // columns, so the callers' cells start at row 4. Five points make a table of 9 rows.
    t.linhas = 4 + int(pontos);
    t.celulas << celula(0, 0, QStringLiteral("VALORES\nNOMINAIS\n%1").arg(unidade), 4, 1)
              << celula(0, 1, QStringLiteral("PRESSÃO INDICADA\n%1").arg(unidade), 1, 8)
              << celula(1, 1, QStringLiteral("PRIMEIRO CICLO"), 1, 4)
              << celula(1, 5, QStringLiteral("SEGUNDO CICLO"), 1, 4);
    // i is the pass, two columns each: i = 2 puts CARGA at column 5, over Padrão at 5 and Objeto
    // at 6, the start of the second cycle.
    for (int i = 0; i < 4; ++i) {
        t.celulas << celula(
            2, 1 + 2 * i, i % 2 == 0 ? QStringLiteral("CARGA") : QStringLiteral("DESCARGA"), 1, 2);
        t.celulas << celula(3, 1 + 2 * i, QStringLiteral("Padrão"))
                  << celula(3, 2 + 2 * i, QStringLiteral("Objeto"));
    }
    return t;
}

// The heading and the two-column table of currents and pressures, as printed.
void tabela_correntes(
    ConteudoPronto& conteudo, const QString& unidade, const QList<QPair<QString, QString>>& pares)
{
    conteudo << BlocoPronto { BlocoPronto::Tipo::espaco, {}, {}, 0.1 };
    conteudo << BlocoPronto { BlocoPronto::Tipo::texto, {},
        QStringLiteral("Relação Corrente (mA) x Pressão (%1)").arg(unidade), 0 };
    TabelaPronta correntes;
    correntes.colunas = 2;
    correntes.linhas = int(pares.size());
    for (int r = 0; r < pares.size(); ++r)
        correntes.celulas << celula(r, 0, pares[r].first) << celula(r, 1, pares[r].second);
    conteudo << BlocoPronto { BlocoPronto::Tipo::tabela, correntes, {}, 0 };
}

void tabela_resumo(ConteudoPronto& conteudo, const Resultados_pressao& resultados)
{
    conteudo << BlocoPronto { BlocoPronto::Tipo::espaco, {}, {}, 0.1 };
    TabelaPronta resumo;
    resumo.colunas = 4;
    resumo.linhas = 2;
    resumo.tamanho_fonte = 8;
    resumo.grade = false;
    resumo.centralizar = false;
    resumo.celulas << celula(0, 0, QStringLiteral("INCERTEZA DE MEDIÇÃO:"))
                   << celula(0, 1, ponto(resultados[0])) << celula(0, 2, QStringLiteral("REPETIBILIDADE:"))
                   << celula(0, 3, ponto(resultados[1]))
                   << celula(1, 0, QStringLiteral("ERRO FIDUCIAL (ÍNDICE DA CLASSE):"))
                   << celula(1, 1, ponto(resultados[2])) << celula(1, 2, QStringLiteral("HISTERESE:"))
                   << celula(1, 3, ponto(resultados[3]));
    conteudo << BlocoPronto { BlocoPronto::Tipo::tabela, resumo, {}, 0 };
}

} // namespace

ConteudoPronto cria_tabela(const QList<QStringList>& linhas, const Dados_tabela_pressao& d)
{
    ConteudoPronto conteudo;

    TabelaPronta t = tabela_pontos(d.unidade, linhas.size());
    // A set, so that each test reading is listed once and in ascending order in the table of
    // currents.
    std::set<double> leituras;
    for (int r = 0; r < linhas.size(); ++r) {
        for (int c = 0; c < 9; ++c) {
            const auto v = ler_numero(linhas[r].value(c));
            // A cell that is no number is printed as it stands, apart from its points turned into
            // commas.
            t.celulas << celula(4 + r, c, v ? virgula(precisao(*v, d.casas)) : virgula(linhas[r].value(c)));
            if (v && c >= col_c1_padrao && (c - col_c1_padrao) % 2 == 1)
                leituras.insert(*v);
        }
    }
    conteudo << BlocoPronto { BlocoPronto::Tipo::tabela, t, {}, 0 };

    if (TipoInstrumento(d.id_tipo) == TipoInstrumento::Embutido::transmissor_pressao) {
        QList<QPair<QString, QString>> pares;
        for (double p : leituras) {
            QString corrente;
            try {
                // The function is used the other way round here: pressure from quatro_ma to
                // fundo_de_escala goes in and 4 to 20 mA comes out. For a range of 0 to 10, a
                // reading of 5 gives 12 mA.
                corrente = virgula(precisao(
                    metrologia::calcula_temperatura_4a20mA(p, d.quatro_ma, d.fundo_de_escala, 4, 20), 4));
            } catch (const metrologia::Erro_metrologia&) {
                // A range whose 4 mA pressure equals its full scale maps no current.
            }
            pares.append({ corrente, virgula(precisao(p, d.casas)) });
        }
        tabela_correntes(conteudo, d.unidade, pares);
    }

    tabela_resumo(conteudo, d.resultados);
    return conteudo;
}

// The currents are the pairs the caller hands over, printed in the order given, where cria_tabela
// derives them from the readings; with none, their heading and table are left out. Decimals follow
// each point's own resolution instead of one count for the whole table.
ConteudoPronto cria_tabela_automatica(const QList<Linha_pressao>& grade, const Dados_tabela_automatica& d)
{
    ConteudoPronto conteudo;
    TabelaPronta t = tabela_pontos(d.unidade, grade.size());
    for (int r = 0; r < grade.size(); ++r) {
        const int casas = casas_decimais(d.resolucoes.value(r));
        for (int c = 0; c < 9; ++c)
            t.celulas << celula(4 + r, c, virgula(precisao_exibicao(grade[r][std::size_t(c)], casas)));
    }
    conteudo << BlocoPronto { BlocoPronto::Tipo::tabela, t, {}, 0 };

    if (!d.correntes.isEmpty()) {
        QList<QPair<QString, QString>> pares;
        for (const auto& [corrente, pressao] : d.correntes)
            pares.append({ virgula(precisao_exibicao(corrente, 4)),
                virgula(precisao_exibicao(pressao, d.casas_pressao_corrente)) });
        tabela_correntes(conteudo, d.unidade, pares);
    }

    tabela_resumo(conteudo, d.resultados);
    return conteudo;
}

} // namespace termovix::entrada
