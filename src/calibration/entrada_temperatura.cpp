/*
 * Turns the typed text of a temperature grid into formatted results and prepares that grid for a
 * certificate. recalcular parses the rows, takes the uncertainty from one of the two functions in
 * Orcamentos and writes the cells back as text. do_banco binds those functions to the databases,
 * so the grid logic only knows their signatures. At issuing, verificar_emissao looks for blanks,
 * linhas_da_grade turns text into numbers and lista_ids_padroes orders the cited standards.
 */
#include "calibration/entrada_temperatura.h"

#include "base/numeros.h"
#include "metrology/corrente_4a20.h"
#include "metrology/erro_metrologia.h"
#include "metrology/incerteza_calibrador.h"
#include "metrology/incerteza_indicador.h"
#include "metrology/orcamento_forno.h"
#include "metrology/valor_incerteza.h"
#include "store/connector.h"

#include <algorithm>

namespace termovix::entrada {

namespace {

// An uncertainty is a width, not a point on the scale, so it converts by the factor alone, without
// the 32 offset: 0.5 °C becomes 0.9 °F.
constexpr double fator_fahrenheit = 9.0 / 5.0;

std::optional<double> celsius(double valor, const QString& unidade)
{
    if (unidade == QStringLiteral("°F"))
        return metrologia::fahr_cel(valor);
    return valor;
}

// Both budgets are asked in Celsius, so the reading is converted first and the answer scaled back
// to the grid's unit. A failing sensor budget is counted in falhas_sensor; a failing indicator
// budget only leaves the row without an uncertainty.
std::optional<double> incerteza_da_linha(
    double leitura, const Parametros_recalculo& p, const Orcamentos& orc, int& falhas_sensor)
{
    const bool fahrenheit = p.unidade == QStringLiteral("°F");
    const double ponto_c = *celsius(leitura, p.unidade);
    if (p.tipo.sensor()) {
        try {
            const double u = orc.sensor(p.bloco, p.faixa, p.tipo_sensor_referencia, ponto_c);
            return fahrenheit ? u * fator_fahrenheit : u;
        } catch (const metrologia::Erro_metrologia&) {
            ++falhas_sensor;
            return std::nullopt;
        }
    }
    try {
        const auto u = orc.indicador(p.resolucao, p.faixa, ponto_c);
        if (!u)
            return std::nullopt;
        return fahrenheit ? *u * 1.8 : *u;
    } catch (const metrologia::Erro_metrologia&) {
        return std::nullopt;
    }
}

// Gives nothing when either end of the span is not a number or the metrology call throws;
// recalcular then blanks the current cell.
std::optional<double> corrente(double leitura, const Parametros_recalculo& p)
{
    const auto t4 = ler_numero(p.quatro_ma);
    const auto t20 = ler_numero(p.vinte_ma);
    if (!t4 || !t20)
        return std::nullopt;
    try {
        return metrologia::calcula_corrente_4a20mA(4, 20, *t4, *t20, leitura);
    } catch (const metrologia::Erro_metrologia&) {
        return std::nullopt;
    }
}

// Without a resolution to round to, a row keeps every decimal the user typed.
int casas_da_linha(const QString& resolucao, const QStringList& linha)
{
    // casas_decimais answers 0 both for unreadable text and for a whole number, so readability is
    // tested separately. A resolution of "1" gives 0 decimals, while an empty one falls through to
    // the cells: 20.5, 20.48 and 20.511 give 3.
    if (ler_numero(resolucao))
        return casas_decimais(resolucao);
    return std::max({ casas_decimais(linha[col_ponto]), casas_decimais(linha[col_padrao]),
        casas_decimais(linha[col_teste]) });
}

} // namespace

QStringList colunas_temperatura(TipoInstrumento tipo)
{
    // The titles must keep the order of Coluna_temperatura, because the cells are addressed by
    // those indices.
    QStringList c { QStringLiteral("Ponto"), QStringLiteral("Padrão"), QStringLiteral("Teste"),
        QStringLiteral("Erro"), QStringLiteral("Incerteza") };
    if (tipo == TipoInstrumento::Embutido::transmissor_temperatura)
        c << QStringLiteral("Corrente");
    return c;
}

int casas_decimais(const QString& resolucao)
{
    QString t = resolucao.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const auto valor = ler_numero(t);
    const auto ponto = t.indexOf(QLatin1Char('.'));
    if (ponto < 0 || !valor || *valor == 0)
        return 0;
    // "0,05" has become "0.05": 4 characters with the point at index 1, so 4 - 1 - 1 = 2. Trailing
    // zeros count, so "0.010" gives 3.
    return int(t.size() - ponto - 1);
}

Orcamentos Orcamentos::do_banco(Connector& banco, const QString& banco_parametros)
{
    Orcamentos o;
    o.sensor = [banco_parametros](const QString& bloco, const QString& faixa,
                   const std::optional<QString>& referencia, double ponto) {
        // The reference sensor's type selects the external calculation; without one the internal
        // calculation is used.
        if (referencia)
            return metrologia::CALCULOPDEXTERNO(banco_parametros, bloco, faixa, *referencia, ponto)
                .inctz_expint;
        return metrologia::CALCULOPDINTERNO(banco_parametros, bloco, faixa, ponto).inctz_expint;
    };
    // The lambda keeps this pointer, so the connector must outlive the returned object and its
    // copies. The parameter database name above is captured by value and has no such limit.
    Connector* conector = &banco;
    o.indicador
        = [conector](const QString& resolucao, const QString& faixa, double ponto) -> std::optional<double> {
        // The range is looked up in "°C" whatever the grid's unit, which is why incerteza_da_linha
        // converts the point before calling.
        const auto calibrador = metrologia::incerteza_resolucao_faixa_indicador(
            *conector, 3, QStringLiteral("°C"), faixa, ponto);
        const metrologia::Calcula_incerteza_indicador orcamento(
            ler_numero(resolucao), calibrador.incerteza, calibrador.resolucao, 0.2);
        return orcamento.get_incerteza();
    };
    return o;
}

Resultado_recalculo recalcular(
    const QList<QStringList>& linhas, const Parametros_recalculo& p, const Orcamentos& orcamentos)
{
    Resultado_recalculo r;
    r.linhas = linhas;
    if (p.tipo.sensor() && !p.tem_forno) {
        // esvaziada reports rows actually removed, so a grid that was already empty leaves it
        // false.
        if (!linhas.isEmpty()) {
            r.linhas.clear();
            r.esvaziada = true;
        }
        return r;
    }
    const bool transmissor = p.tipo == TipoInstrumento::Embutido::transmissor_temperatura;
    for (QStringList& linha : r.linhas) {
        // Short rows are padded before the indexed accesses below, which would otherwise run past
        // the end. A transmitter needs the sixth cell for its current.
        while (linha.size() < (transmissor ? 6 : 5))
            linha << QString();
        const auto ponto = ler_numero(linha[col_ponto]);
        const auto padrao = ler_numero(linha[col_padrao]);
        const auto teste = ler_numero(linha[col_teste]);
        // The first row with an unreadable value ends the pass: rows above it keep their new text,
        // and those from here on keep what was typed.
        if (!ponto || !padrao || !teste)
            break;
        // Must be taken before the cells are rewritten, since without a readable resolution it
        // counts the decimals in their text.
        const int casas = casas_da_linha(p.resolucao, linha);
        // Computed from the values as read, not from the formatted cells, so it may differ in the
        // last decimal from the difference of the printed values.
        const double erro = *teste - *padrao;
        std::optional<double> incerteza;
        if (p.calcular_incerteza) {
            incerteza = incerteza_da_linha(*teste, p, orcamentos, r.falhas_orcamento_sensor);
        } else {
            incerteza = ler_numero(linha[col_incerteza]);
        }
        linha[col_ponto] = precisao(*ponto, casas);
        linha[col_padrao] = precisao(*padrao, casas);
        linha[col_teste] = precisao(*teste, casas);
        linha[col_erro] = precisao(erro, casas);
        // With the switch off a typed text that is not a number stays for the user to correct.
        if (incerteza)
            linha[col_incerteza] = precisao(metrologia::incerteza_impressa(*incerteza, casas), casas);
        else if (p.calcular_incerteza)
            linha[col_incerteza].clear();
        if (transmissor) {
            const auto i = corrente(*teste, p);
            // The current has 4 decimals regardless of the row's own. A blank left here makes
            // verificar_emissao refuse the grid.
            linha[col_corrente] = i ? precisao(*i, 4) : QString();
        }
    }
    return r;
}

// A combined model yields its two blocks in order, so for "BMT" index 0 is "BT" and index 1 is
// "MT". Another non-empty name is returned as its own single block.
QStringList blocos_do_forno(const QString& modelo_forno)
{
    if (modelo_forno == QStringLiteral("BMT"))
        return { QStringLiteral("BT"), QStringLiteral("MT") };
    if (modelo_forno == QStringLiteral("MAT"))
        return { QStringLiteral("MT"), QStringLiteral("AT") };
    if (modelo_forno == QStringLiteral("BAT"))
        return { QStringLiteral("BT"), QStringLiteral("AT") };
    if (modelo_forno.isEmpty())
        return {};
    return { modelo_forno };
}

QString nome_bloco(int indice)
{
    // Any index other than 1, including a negative one, gives "forno1".
    return indice == 1 ? QStringLiteral("forno2") : QStringLiteral("forno1");
}

// Only a thermocouple whose connector is not "Lumic" leaves a choice, starting at the internal
// junction. In the other cases the single option is also the current text, with choosing disabled.
Opcoes_junta correlacao_junta(const QString& descricao_modelo, const QString& conector, const QString& fios)
{
    if (descricao_modelo == termopar) {
        if (conector == QStringLiteral("Lumic"))
            return { { QStringLiteral("-") }, QStringLiteral("-"), false };
        return { { QStringLiteral("junta fria interna"), QStringLiteral("junta fria externa") },
            QStringLiteral("junta fria interna"), true };
    }
    return { { fios }, fios, false };
}

QList<PadraoUsado> lista_ids_padroes(TipoInstrumento tipo, const Padroes_escolhidos& p)
{
    // The standard is taken by value, so setting the part code leaves the caller's chosen record
    // unchanged.
    const auto com_parte = [](PadraoUsado padrao, const QString& parte) {
        padrao.codigo_parte = parte;
        return padrao;
    };
    const QString kestro = QStringLiteral("KESTRO");
    QList<PadraoUsado> lista;
    // An instrument without a linked standard has no calibrator record to cite.
    if (!tipo.sensor() && !tipo.do_usuario() && p.padrao_instrumento)
        lista << com_parte(*p.padrao_instrumento, kestro);
    if (p.calibrador)
        lista << com_parte(*p.calibrador, kestro);
    if (p.forno)
        lista << com_parte(*p.forno, p.bloco.toUpper());
    if (p.sensor)
        lista << com_parte(*p.sensor, p.codigo_parte_sensor);
    return lista;
}

// The order of the checks decides which message is shown when several fail. Only blank cells are
// caught here; text that is not a number is found later by linhas_da_grade. An empty grid passes
// unless a sensor lacks its furnace.
std::optional<QString> verificar_emissao(
    TipoInstrumento tipo, bool algum_padrao, bool tem_forno, const QList<QStringList>& linhas)
{
    if (tipo.do_usuario() && !algum_padrao && !linhas.isEmpty())
        return QStringLiteral("Defina o(s) instrumento(s) padrão(ões) antes de emitir certificados.");
    for (const auto& linha : linhas)
        for (const auto& celula : linha)
            if (celula.trimmed().isEmpty())
                return QStringLiteral("Preencha todas as células da tabela");
    // A sensor needs its furnace: without it the grid was emptied and a certificate
    // would carry no results.
    if (tipo.sensor() && !tem_forno)
        return QStringLiteral("Defina os padrões antes de inserir pontos");
    return std::nullopt;
}

// All or nothing: one unreadable row discards those already converted. value() yields an empty
// text for a missing cell, so short rows are not indexed out of range. The error column is not
// handed on.
std::optional<QList<LinhaResultado>> linhas_da_grade(
    const QList<QStringList>& linhas, TipoInstrumento tipo, QString* ruim)
{
    const bool transmissor = tipo == TipoInstrumento::Embutido::transmissor_temperatura;
    QList<LinhaResultado> r;
    for (const QStringList& l : linhas) {
        // Only a transmitter's grid has the current column; an empty text gives no current.
        const auto linha = ler_linha(l.value(col_ponto), l.value(col_padrao), l.value(col_teste),
            l.value(col_incerteza), transmissor ? l.value(col_corrente) : QString(), ruim);
        if (!linha)
            return std::nullopt;
        r << *linha;
    }
    return r;
}

} // namespace termovix::entrada
