/*
 * Reduces the series of a two-cycle pressure calibration to percentages of full scale and builds
 * the uncertainty from their spread. Differences made by erro shrink to one signed dominant value
 * per series, and percentual then scales the outcome. The spread takes its own path:
 * maior_desvio_pd compares the four readings of each point, and its result is the maior_desvio
 * expected by incerteza_expandida_pressao. The formatters come last and work on finished
 * percentages. No result is kept between calls, so the caller carries the values from step to
 * step.
 */
#include "metrology/pressao.h"

#include "metrology/erro_metrologia.h"
#include "metrology/valor_incerteza.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace termovix::metrologia {

namespace {

// Runs before the comparisons that follow it: every ordering test against NaN is false, so a NaN
// would make a minimum or maximum depend on its position in the series.
void exigir_finitos(std::span<const double> serie)
{
    if (serie.empty())
        throw Erro_metrologia(QStringLiteral("Série de valores vazia"));
    for (const double v : serie) {
        if (!std::isfinite(v))
            throw Erro_metrologia(QStringLiteral("Série com valor inválido"));
    }
}

double percentual(double valor, double fundo_de_escala)
{
    // Floating-point division by zero gives infinity or NaN instead of stopping, and an infinite
    // full scale would turn a finite error into a believable 0 %.
    if (fundo_de_escala == 0 || !std::isfinite(fundo_de_escala))
        throw Erro_metrologia(QStringLiteral("Fundo de escala inválido: %1").arg(fundo_de_escala));
    return valor / fundo_de_escala * 100;
}

double maior_magnitude(std::span<const double> a, std::span<const double> b)
{
    return std::max(std::fabs(valor_dominante(a)), std::fabs(valor_dominante(b)));
}

} // namespace

Serie erro(std::span<const double> a, std::span<const double> b)
{
    // Points without a partner are dropped. If either series is empty the result is empty too, and
    // valor_dominante then refuses it.
    const std::size_t n = std::min(a.size(), b.size());
    Serie r(n);
    for (std::size_t i = 0; i < n; ++i)
        r[i] = a[i] - b[i];
    return r;
}

double valor_dominante(std::span<const double> serie)
{
    exigir_finitos(serie);
    const auto [menor, maior] = std::minmax_element(serie.begin(), serie.end());
    // The sign survives: {-0.5, 0.2} gives -0.5, while {-0.3, 0.3} gives 0.3 because the
    // comparison is strict.
    return std::fabs(*menor) > std::fabs(*maior) ? *menor : *maior;
}

double erro_fiducial(double fundo_de_escala, std::span<const double> erro_carrego1,
    std::span<const double> erro_descarrego1, std::span<const double> erro_carrego2,
    std::span<const double> erro_descarrego2)
{
    // Each series contributes one value only. Dominants 0.2, -0.5, 0.1 and 0.3 with full scale 10
    // give positivo 3 and negativo 5, so the result is -5. Equal magnitudes on both sides return
    // the positive one.
    const double dominantes[] = { valor_dominante(erro_carrego1), valor_dominante(erro_descarrego1),
        valor_dominante(erro_carrego2), valor_dominante(erro_descarrego2) };
    const auto [menor, maior] = std::minmax_element(std::begin(dominantes), std::end(dominantes));
    const double positivo = percentual(*maior, fundo_de_escala);
    const double negativo = percentual(*menor < 0 ? -*menor : 0.0, fundo_de_escala);
    return positivo >= negativo ? positivo : -negativo;
}

double repetibilidade(double fundo_de_escala, std::span<const double> diferenca_carrego,
    std::span<const double> diferenca_descarrego)
{
    // The magnitudes are compared without sign, so unlike erro_fiducial the result doesn't tell
    // which direction the difference had.
    return percentual(maior_magnitude(diferenca_carrego, diferenca_descarrego), fundo_de_escala);
}

double histerese(double fundo_de_escala, std::span<const double> diferenca_ciclo1,
    std::span<const double> diferenca_ciclo2)
{
    return percentual(maior_magnitude(diferenca_ciclo1, diferenca_ciclo2), fundo_de_escala);
}

double maior_desvio_pd(std::span<const double> carrego1, std::span<const double> descarrego1,
    std::span<const double> carrego2, std::span<const double> descarrego2)
{
    // The whole of each series is checked, even the points beyond the shortest one. Without this a
    // NaN deviation would vanish silently, since std::max keeps its first argument when the
    // comparison is false.
    for (const auto serie : { carrego1, descarrego1, carrego2, descarrego2 })
        exigir_finitos(serie);
    const std::size_t n
        = std::min({ carrego1.size(), descarrego1.size(), carrego2.size(), descarrego2.size() });
    double maior = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Readings 10.0, 10.2, 10.0 and 10.2 have mean 10.1 and variance 0.01, so this point's
        // deviation is 0.1.
        const double leituras[] = { carrego1[i], descarrego1[i], carrego2[i], descarrego2[i] };
        double media = 0;
        for (const double v : leituras)
            media += v / 4;
        double variancia = 0;
        for (const double v : leituras)
            variancia += (v - media) * (v - media) / 4;
        maior = std::max(maior, std::sqrt(variancia));
    }
    return maior;
}

double calc_terceira_estimativa(double resolucao, double raiz)
{
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(raiz > 0))
        throw Erro_metrologia(QStringLiteral("Divisor inválido na terceira estimativa: %1").arg(raiz));
    // The root is taken here, so callers pass 3 and not √3: a resolution of 0.1 with 3 gives about
    // 0.0577.
    return resolucao / std::sqrt(raiz);
}

double incerteza_combinada_vl(std::span<const double> valores)
{
    double soma = 0;
    for (const double v : valores)
        soma += v * v;
    return std::sqrt(soma);
}

int raiz_terceira_estimativa(const QString& endereco)
{
    // The match is exact and case-sensitive; any other text takes 3, which gives the larger
    // estimate.
    return endereco == QLatin1String("PRESS_01") ? 6 : 3;
}

Incerteza_pressao incerteza_expandida_pressao(double fundo_de_escala, double maior_desvio,
    double incerteza_modulo, double resolucao, const QString& endereco)
{
    Incerteza_pressao r;
    r.primeira_estimativa = maior_desvio / std::sqrt(4.0);
    r.segunda_estimativa = incerteza_modulo / 2;
    r.terceira_estimativa = calc_terceira_estimativa(resolucao, raiz_terceira_estimativa(endereco));
    // With deviation 0.1, module uncertainty 0.04, resolution 0.03 and divisor 3 the components
    // are 0.1, 0.05, 0.02 and 0.0173. They combine to about 0.115, and doubled over a full scale
    // of 10 that is about 2.3 %.
    const double componentes[]
        = { maior_desvio, r.primeira_estimativa, r.segunda_estimativa, r.terceira_estimativa };
    r.incerteza_combinada = incerteza_combinada_vl(componentes);
    r.incerteza_expandida = percentual(r.incerteza_combinada * 2, fundo_de_escala);
    // NaN and infinity travel through the squares and the sum, so this one test covers the
    // deviation, the module uncertainty and the resolution together.
    if (!std::isfinite(r.incerteza_expandida))
        throw Erro_metrologia(QStringLiteral("Valor de entrada inválido no cálculo de incerteza"));
    return r;
}

QString formata_resultado_pressao(double valor, int casas_referencia)
{
    // QString::number ignores the locale and writes no group separators, so the replaced point is
    // the decimal one. A negative count is taken as zero and still prints one decimal.
    return QString::number(valor, 'f', std::max(0, casas_referencia) + 1)
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

QString formata_incerteza_pressao(double valor, int casas_referencia)
{
    // Must equal the decimals formata_resultado_pressao prints, otherwise the rounding up would
    // happen at a different digit from the one shown.
    const int casas = std::max(0, casas_referencia) + 1;
    return formata_resultado_pressao(incerteza_impressa(valor, casas), casas_referencia);
}

double converte_pressao(double num, const QString& de, const QString& para)
{
    // Each entry is how many of the unit make 1 MPa, so 25 bar divided by 10 gives 2.5. Names must
    // match exactly, including case, and MPa is not a source unit here.
    static const QHash<QString, double> divisores = {
        { QStringLiteral("mbar"), 10000 },
        { QStringLiteral("bar"), 10 },
        { QStringLiteral("KPa"), 1000 },
        { QStringLiteral("Kgf/cm²"), 10.197 },
        { QStringLiteral("mmHg"), 7501 },
        { QStringLiteral("cmHg"), 750.1 },
        { QStringLiteral("mmH2O"), 101974.428892 },
        { QStringLiteral("cmH2O"), 10197.4428892 },
        { QStringLiteral("mH2O"), 101.974428892 },
        { QStringLiteral("Torr"), 7501 },
        { QStringLiteral("atm"), 9.869 },
        { QStringLiteral("psi"), 145 },
        { QStringLiteral("inHg"), 295.3 },
        { QStringLiteral("inH2O"), 4019 },
    };
    const auto divisor = divisores.constFind(de);
    if (para != QLatin1String("MPa") || divisor == divisores.constEnd())
        throw Erro_metrologia(
            QStringLiteral("Conversão de pressão de \"%1\" para \"%2\" indisponível").arg(de, para));
    return num / *divisor;
}

} // namespace termovix::metrologia
