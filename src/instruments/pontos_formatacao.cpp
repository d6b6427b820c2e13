/*
 * Checks a typed calibration point against the instrument's limits and turns it into a formatted
 * table row. Values stay text in ContextoFaixa and are parsed where needed; a parse that fails
 * yields an empty optional instead of an error. confirmar_ponto is the main path: current,
 * mandatory fields, number syntax and limits, in that order, stopping at the first refusal, then
 * formatting. The context fields change meaning with the type: for a pressure gauge quatro_ma and
 * vinte_ma hold its own range, and minimo and maximo the standard module's.
 */
#include "instruments/pontos_formatacao.h"

#include "base/numeros.h"
#include "instruments/faixas_regras.h"
#include "metrology/corrente_4a20.h"
#include "metrology/erro_metrologia.h"
#include "vocabulary/tipo_instrumento.h"

#include <cmath>

namespace termovix::pontos {

// Counts characters and does not check that they are digits, so confirmar_ponto validates the
// resolution first. For "0,05" the separator is at index 1 and 4 - 1 - 1 gives 2; "5." gives 0.
int casas_resolucao(const QString& resolucao)
{
    for (qsizetype i = 0; i < resolucao.size(); ++i)
        if (resolucao[i] == QLatin1Char(',') || resolucao[i] == QLatin1Char('.'))
            return int(resolucao.size() - i - 1);
    return 0;
}

QString arredondar(double valor, int casas)
{
    // The zero test reads the rounded text, since valor itself may be a small non-zero number. An
    // optional without a value never equals 0.0, so unparsable text is left as it is.
    QString texto = precisao(valor, casas);
    // -0.04 to one decimal is "-0.0": a laboratory table shows zero without a sign.
    if (texto.startsWith(QLatin1Char('-')) && ler_numero(texto) == 0.0)
        texto.remove(0, 1);
    return texto;
}

QString normalizar_resolucao(const QString& resolucao, int casas)
{
    QString texto = resolucao;
    if (texto.startsWith(QLatin1Char(',')) || texto.startsWith(QLatin1Char('.')))
        texto.prepend(QLatin1Char('0'));
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    // A trailing separator counts as 0 decimals, so "1," became "1." above and is cut to "1" here.
    // Text without a separator passes through section unchanged.
    if (casas == 0)
        texto = texto.section(QLatin1Char('.'), 0, 0);
    return texto;
}

std::optional<double> corrente(const QString& ponto, const QString& quatro_ma, const QString& vinte_ma)
{
    const auto p = ler_numero(ponto);
    const auto baixo = ler_numero(quatro_ma);
    const auto alto = ler_numero(vinte_ma);
    if (!p || !baixo || !alto)
        return std::nullopt;
    // An Erro_metrologia becomes "no current", so callers have one failure case to handle. With 0
    // to 10 as the span, point 2.5 gives 16 / 10 × 2.5 + 4 = 8 mA.
    try {
        return metrologia::calcula_corrente_4a20mA(
            metrologia::corrente_minima, metrologia::corrente_maxima, *baixo, *alto, *p);
    } catch (const metrologia::Erro_metrologia&) {
        return std::nullopt;
    }
}

QString texto_corrente(const QString& ponto, const QString& quatro_ma, const QString& vinte_ma)
{
    const auto i = corrente(ponto, quatro_ma, vinte_ma);
    return i ? faixas_inst::texto_decimal(*i) : QString();
}

// A limit that cannot be parsed stays empty, and fora then treats that side as open.
Limites limites(const ContextoFaixa& c)
{
    Limites l;
    const auto minimo = ler_numero(c.minimo);
    const auto maximo = ler_numero(c.maximo);
    if (TipoInstrumento(c.id_tipo).manometro()) {
        l.inferior = ler_numero(c.quatro_ma);
        l.superior = ler_numero(c.vinte_ma);
        l.modulo_inferior = minimo;
        l.modulo_superior = maximo;
    } else {
        l.inferior = minimo;
        l.superior = maximo;
    }
    return l;
}

// Must pick the same field as limites does, or the dialog would show other limits than those
// enforced.
QString limite_inferior(const ContextoFaixa& c)
{
    return TipoInstrumento(c.id_tipo).manometro() ? c.quatro_ma : c.minimo;
}

QString limite_superior(const ContextoFaixa& c)
{
    return TipoInstrumento(c.id_tipo).manometro() ? c.vinte_ma : c.maximo;
}

QString cabecalho(const ContextoFaixa& c)
{
    if (TipoInstrumento(c.id_tipo).manometro())
        return QStringLiteral("Faixa: Manômetro de pressão de %1 a %2 %3")
            .arg(com_virgula(limite_inferior(c)), com_virgula(limite_superior(c)), c.unidade);
    if (TipoInstrumento(c.id_tipo) == TipoInstrumento::Embutido::transmissor_pressao)
        return QStringLiteral("Módulo padrão: ") + c.nome;
    return QStringLiteral("Faixa: ") + c.nome;
}

QString falta_intervalo(const ContextoFaixa& c)
{
    // One filled end is enough to pass; the type matters only when both are empty.
    if (!c.quatro_ma.isEmpty() || !c.vinte_ma.isEmpty())
        return {};
    if (TipoInstrumento(c.id_tipo).transmissor())
        return QStringLiteral("Defina a faixa 4-20mA do transmissor antes de adicionar/editar pontos");
    if (TipoInstrumento(c.id_tipo).manometro())
        return QStringLiteral("Defina a faixa do indicador de pressão antes de adicionar/editar pontos");
    return {};
}

namespace {

// Both limits are inclusive: a value equal to one of them is not outside.
bool fora(double valor, const std::optional<double>& inferior, const std::optional<double>& superior)
{
    return (superior && valor > *superior) || (inferior && valor < *inferior);
}

} // namespace

ResultadoPonto confirmar_ponto(const ContextoFaixa& c, const PontoDigitado& d)
{
    ResultadoPonto r;
    const bool transmissor = TipoInstrumento(c.id_tipo).transmissor();
    if (transmissor) {
        // When no current can be computed the point falls through to the checks below, which name
        // the reason. With a span of 0 to 10, point 11 gives 21.6 mA and is refused here; point 10
        // gives exactly 20 and passes.
        if (const auto i = corrente(d.ponto, c.quatro_ma, c.vinte_ma)) {
            if (*i > metrologia::corrente_maxima) {
                r.erro = QStringLiteral("O valor de corrente ultrapassou 20 mA");
                return r;
            }
            if (*i < metrologia::corrente_minima) {
                r.erro = QStringLiteral("O valor de corrente é menor que 4 mA");
                return r;
            }
        }
    }
    if (d.ponto.isEmpty() || d.resolucao.isEmpty()) {
        r.erro = QStringLiteral("Todos os campos obrigatórios devem ser preenchidos");
        return r;
    }
    const auto ponto = ler_numero_digitado(d.ponto);
    const auto tolerancia = ler_numero_digitado(d.tolerancia);
    // Tolerance is optional, so its text tells an omitted value, which is accepted, from an
    // unreadable one, which is refused.
    if (!ler_numero_digitado(d.resolucao) || !ponto || (!d.tolerancia.isEmpty() && !tolerancia)) {
        r.erro = QStringLiteral("Digite apenas números e um separador decimal");
        return r;
    }
    // For a transmitter these are the module's limits, so its point has to satisfy them as well as
    // the 4-20 mA span tested above.
    const Limites l = limites(c);
    if (fora(*ponto, l.inferior, l.superior)) {
        r.erro = TipoInstrumento(c.id_tipo) == TipoInstrumento::Embutido::transmissor_pressao
            ? QStringLiteral("O valor informado está fora dos limites do módulo padrão")
            : QStringLiteral("O valor informado está fora dos limites da faixa");
        return r;
    }
    if (TipoInstrumento(c.id_tipo).manometro() && fora(*ponto, l.modulo_inferior, l.modulo_superior)) {
        r.erro = QStringLiteral("O valor informado está fora dos limites da faixa do módulo padrão");
        return r;
    }
    // The resolution sets the decimals of both point and tolerance. With "0,1", point 12.34
    // becomes "12.3" and tolerance -0.25 loses its sign and becomes "0.2", the tie going to the
    // even digit.
    const int casas = casas_resolucao(d.resolucao);
    r.linha.valor = arredondar(*ponto, casas);
    r.linha.tolerancia
        = d.tolerancia.isEmpty() ? tolerancia_nao_definida : arredondar(std::fabs(*tolerancia), casas);
    r.linha.resolucao = normalizar_resolucao(d.resolucao, casas);
    // Computed from the point as typed, not from the rounded value stored in the row.
    r.linha.corrente = transmissor ? texto_corrente(d.ponto, c.quatro_ma, c.vinte_ma) : QString();
    return r;
}

} // namespace termovix::pontos
