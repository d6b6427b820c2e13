/*
 * Computes the uncertainty budget entirely in the constructor: each contribution is divided down
 * to a standard uncertainty, the squares are summed, and the effective degrees of freedom choose
 * the coverage factor. The same contribution array feeds both the sums and the printed table, so
 * the two cannot disagree. The getters only return what was stored.
 */
#include "metrology/incerteza_indicador.h"

#include "metrology/erro_metrologia.h"
#include "metrology/interpolacao.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <limits>

namespace termovix::metrologia {

namespace {

constexpr double infinito = std::numeric_limits<double>::infinity();

// One input line of the budget. Infinite degrees of freedom mark a contribution that adds to the
// combined uncertainty but not to the Welch–Satterthwaite denominator.
struct Contribuicao {
    const char* simbolo;
    const char* grandeza;
    double valor;
    double divisor;
    const char* distribuicao;
    double graus_liberdade;
};

} // namespace

double fator_abrangencia(long long graus_liberdade)
{
    if (graus_liberdade < 1)
        throw Erro_metrologia(
            QStringLiteral("Graus de liberdade efetivos inválidos: %1").arg(graus_liberdade));
    if (graus_liberdade > 100)
        return 2.0;
    const boost::math::students_t t(static_cast<double>(graus_liberdade));
    // Half of alpha lies in each tail, so the quantile is taken at 1 − 0.0455 / 2 = 0.97725.
    return boost::math::quantile(t, 1.0 - alfa_abrangencia / 2.0);
}

Calcula_incerteza_indicador::Calcula_incerteza_indicador(Valor_incerteza resolucao_teste,
    Valor_incerteza incerteza_calibrador_padrao, Valor_incerteza resolucao_padrao,
    Valor_incerteza temperatura_referencia)
{
    // Leaves the members at their defaults: no expanded uncertainty, an empty table and zeros
    // elsewhere. The zeros are not results, so callers should test get_incerteza first.
    if (!resolucao_teste || !incerteza_calibrador_padrao || !resolucao_padrao || !temperatura_referencia)
        return;
    for (const double v :
        { *resolucao_teste, *incerteza_calibrador_padrao, *resolucao_padrao, *temperatura_referencia }) {
        if (!std::isfinite(v))
            throw Erro_metrologia(QStringLiteral("Valor de entrada inválido no cálculo de incerteza"));
    }

    const Contribuicao linhas[] = {
        { "uTX2", "Resolução do instrumento em calibração (TESTE)", *resolucao_teste, raiz_12, "R",
            infinito },
        { "uVR2", "Calibração do Kestro 100/200 (incerteza do certificado)", *incerteza_calibrador_padrao, 2,
            "N", 1000 },
        { "uVR3", "Exatidão do multímetro de referência (Limite de erro)", exatidao_multimetro_referencia,
            raiz_3, "R", infinito },
        { "uVR4", "Resolução do multímetro de referência (kestro)", *resolucao_padrao, raiz_12, "R",
            infinito },
        { "uVR6", "Calibração do cabo de extensão/compensação", 0.0, 2, "N", 1000 },
        { "uVR8", "Temperatura de referência", *temperatura_referencia, 2, "N", 1000 },
    };

    double soma_quadrados = 0;
    double denominador = 0;
    for (const Contribuicao& l : linhas) {
        // A reference temperature of 0.2 with divisor 2 gives c = 0.1, which adds 0.01 to the sum
        // of squares and 0.0001 / 1000 to the denominator.
        const double c = l.valor / l.divisor;
        soma_quadrados += c * c;
        if (std::isfinite(l.graus_liberdade))
            denominador += c * c * c * c / l.graus_liberdade;
    }
    // Guards the division below. Since uVR6 is fixed at zero, this happens when both the
    // calibrator uncertainty and the reference temperature are zero.
    if (denominador == 0)
        throw Erro_metrologia(QStringLiteral("Graus de liberdade efetivos indeterminados: as contribuições "
                                             "com graus de liberdade finitos são nulas"));

    const double uc = std::sqrt(soma_quadrados);
    // With 1000 as the only finite figure in the array, the result is about 1000 at the least, and
    // infinite-degree contributions only raise it. The coverage factor of this budget is therefore
    // 2.
    const double nu = uc * uc * uc * uc / denominador;
    // Far beyond 100 the coverage factor is 2 whatever the exact figure; keep it representable.
    graus_liberdade_efetivos_
        = nu >= 1e15 ? static_cast<long long>(1e15) : static_cast<long long>(std::trunc(nu));
    fator_k_ = fator_abrangencia(graus_liberdade_efetivos_);
    incerteza_combinada_ = uc;
    incerteza_expandida_ = inctz_exp(uc, fator_k_);

    const QString grau = QStringLiteral("°C");
    // The heading row carries only a title; its empty optionals print as blank cells.
    tabela_.append({ QString(), QStringLiteral("Determinação de DT"), {}, {}, QString(), {}, {}, QString() });
    for (const Contribuicao& l : linhas)
        tabela_.append({ QString::fromUtf8(l.simbolo), QString::fromUtf8(l.grandeza), l.valor, l.divisor,
            QString::fromUtf8(l.distribuicao), 1.0, l.graus_liberdade, grau });
    tabela_.append({ QStringLiteral("Uc"), QStringLiteral("Incerteza padrão combinada de DT"), uc, {},
        QStringLiteral("Normal"), {}, static_cast<double>(graus_liberdade_efetivos_), grau });
    // This row reuses the degrees-of-freedom column for the coverage factor, whereas the Uc row
    // above holds the effective degrees of freedom there.
    tabela_.append({ QStringLiteral("U"), QStringLiteral("Incerteza expandida de DT"), *incerteza_expandida_,
        {}, QStringLiteral("Normal"), {}, fator_k_, grau });
}

} // namespace termovix::metrologia
