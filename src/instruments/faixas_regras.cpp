/*
 * Holds the decisions of the range tab as plain functions without widgets or stored state. Some
 * choose units, captions and hints from the instrument type; others sort a range name into a
 * family and convert the connection value to suit it. The span check parses two typed limits and
 * returns them as normalised decimal text, or a failure code that a separate function turns into a
 * message.
 */
#include "instruments/faixas_regras.h"

#include "base/numeros.h"
#include "vocabulary/tipo_instrumento.h"

#include <charconv>

namespace termovix::faixas_inst {

// Matches by prefix and case-sensitively, so "termopar K" or an empty name falls into outra.
Familia familia(const QString& nome_faixa)
{
    if (nome_faixa.startsWith(QStringLiteral("Termopar")))
        return Familia::termopar;
    if (nome_faixa.startsWith(QStringLiteral("NTC")) || nome_faixa.startsWith(QStringLiteral("PTC")))
        return Familia::ntc_ptc;
    return Familia::outra;
}

QStringList unidades_fixas(int id_tipo)
{
    if (TipoInstrumento(id_tipo).entrada_por_faixa())
        return { QStringLiteral("°C"), QStringLiteral("°F") };
    if (TipoInstrumento(id_tipo).pressao())
        return { QStringLiteral("mbar"), QStringLiteral("bar"), QStringLiteral("KPa"),
            QStringLiteral("Kgf/cm²"), QStringLiteral("mmHg"), QStringLiteral("cmHg"),
            QStringLiteral("mmH2O"), QStringLiteral("cmH2O"), QStringLiteral("mH2O"), QStringLiteral("Torr"),
            QStringLiteral("atm"), QStringLiteral("psi"), QStringLiteral("inHg"), QStringLiteral("inH2O") };
    return {};
}

// Maps the old connection value to its nearest counterpart in the new family; an empty or unlisted
// value passes through unchanged. Between termopar and outra the mapping reverses: "4 fios"
// becomes "junta fria externa" and returns as "4 fios". Through a thermistor range the detail is
// lost: "4 fios" becomes "não usado", which then returns as "3 fios".
QString transportar_parametro1(const QString& atual, const QString& nova_faixa)
{
    if (atual.isEmpty())
        return atual;
    switch (familia(nova_faixa)) {
    case Familia::termopar:
        if (atual == tres_fios || atual == nao_usado)
            return junta_interna;
        if (atual == quatro_fios)
            return junta_externa;
        return atual;
    case Familia::ntc_ptc:
        if (atual == tres_fios || atual == quatro_fios || atual == junta_interna || atual == junta_externa)
            return nao_usado;
        return atual;
    case Familia::outra:
        if (atual == junta_interna || atual == nao_usado)
            return tres_fios;
        if (atual == junta_externa)
            return quatro_fios;
        return atual;
    }
    return atual;
}

QString legenda(int id_tipo)
{
    if (TipoInstrumento(id_tipo).pressao())
        return QStringLiteral(
            "O instrumento pode ser calibrado dentro das faixas do módulo padrão selecionado");
    return QStringLiteral("O instrumento pode ser calibrado nas seguintes faixas do padrão");
}

QString dica(int id_tipo)
{
    if (TipoInstrumento(id_tipo).manometro())
        return QStringLiteral("Duplo clique define a faixa do instrumento");
    if (TipoInstrumento(id_tipo) == TipoInstrumento::Embutido::transmissor_pressao)
        return QStringLiteral("Duplo clique define a faixa do transmissor de pressão");
    if (TipoInstrumento(id_tipo) == TipoInstrumento::Embutido::transmissor_temperatura)
        return QStringLiteral("Duplo clique define a faixa do transmissor");
    if (TipoInstrumento(id_tipo) == TipoInstrumento::Embutido::indicador_temperatura
        || TipoInstrumento(id_tipo) == TipoInstrumento::Embutido::sensor_temperatura)
        return QStringLiteral("Duplo clique define a junta ou números de fios da ligação");
    return {};
}

QString texto_decimal(double valor)
{
    // Fixed notation writes out every digit position, so the extremes of double need over 300
    // characters. 400 leaves room for any finite value with its sign and point.
    char buffer[400];
    const auto fim = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed);
    QString texto = QString::fromLatin1(buffer, int(fim.ptr - buffer));
    // Whole numbers come out of to_chars without a point, so 1500 arrives as "1500" and leaves as
    // "1500.0".
    if (!texto.contains(QLatin1Char('.')))
        texto += QStringLiteral(".0");
    return texto;
}

ResultadoIntervalo verificar_intervalo(const QString& inicial, const QString& final_)
{
    ResultadoIntervalo r;
    // Two empty fields are a valid request to clear the span, not an error, so this test must come
    // before the parsing.
    if (inicial.isEmpty() && final_.isEmpty()) {
        r.limpo = true;
        return r;
    }
    const auto a = ler_numero_digitado(inicial);
    const auto b = ler_numero_digitado(final_);
    if (!a || !b) {
        r.falha = FalhaIntervalo::nao_numero;
        return r;
    }
    // Equal limits are refused as well, since a span needs a width: 4 and 20 pass as "4.0" and
    // "20.0", while 20 and 20 give invertido.
    if (*a >= *b) {
        r.falha = FalhaIntervalo::invertido;
        return r;
    }
    r.quatro_ma = texto_decimal(*a);
    r.vinte_ma = texto_decimal(*b);
    return r;
}

QString mensagem(FalhaIntervalo falha)
{
    // The switch has no default, so a compiler can warn when a new failure code lacks a message.
    // nenhuma falls out to the empty text.
    switch (falha) {
    case FalhaIntervalo::nao_numero:
        return QStringLiteral("Informe apenas números e um separador decimal");
    case FalhaIntervalo::invertido:
        return QStringLiteral("O limite inferior não pode ser maior que o limite superior");
    case FalhaIntervalo::nenhuma:
        break;
    }
    return {};
}

} // namespace termovix::faixas_inst
