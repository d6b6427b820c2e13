#pragma once
// The calibration points of an instrument: their 4–20 mA current, the checks of the
// point dialog and the way a typed point becomes a row of the points table (to the
// decimals of its resolution, exact ties to even on the number's binary value).
#include "instruments/instrumento_registro.h"

#include <QString>
#include <optional>

namespace termovix::pontos {

inline const QString tolerancia_nao_definida = QStringLiteral("não definida");

// Characters after the decimal separator (comma or point) of the resolution as typed.
int casas_resolucao(const QString& resolucao);
// Rounded to nearest, exact ties to even, with exactly that many decimals (none and
// no separator for 0). A rounded negative zero is written without its sign.
QString arredondar(double valor, int casas);
// "0" in front of a leading separator, commas as points, and with 0 decimals only the
// part before the point.
QString normalizar_resolucao(const QString& resolucao, int casas);

// (20 − 4) / (vinte_ma − quatro_ma) × (ponto − quatro_ma) + 4; nothing when a value is
// not a number or the span is empty.
std::optional<double> corrente(const QString& ponto, const QString& quatro_ma, const QString& vinte_ma);
// The current as the table keeps it: shortest decimal text, empty when not computable.
QString texto_corrente(const QString& ponto, const QString& quatro_ma, const QString& vinte_ma);

// What a point dialog or distribution window knows of the instrument.
struct ContextoFaixa {
    int id_tipo = 0;
    QString nome; // range name
    QString unidade; // range unit
    QString minimo; // the range's limits
    QString maximo;
    QString quatro_ma;
    QString vinte_ma;
};

struct Limites {
    std::optional<double> inferior;
    std::optional<double> superior;
    // Pressure gauges: the standard module's limits besides the gauge's own range.
    std::optional<double> modulo_inferior;
    std::optional<double> modulo_superior;
};
Limites limites(const ContextoFaixa& contexto);

// The large header of the point and distribution dialogs.
QString cabecalho(const ContextoFaixa& contexto);
// The lower and upper limits the "De: … a …" line shows, as stored.
QString limite_inferior(const ContextoFaixa& contexto);
QString limite_superior(const ContextoFaixa& contexto);

// Transmitters and pressure gauges cannot take points before their span is set; the
// error toast that says so, or empty when points may be added.
QString falta_intervalo(const ContextoFaixa& contexto);

struct PontoDigitado {
    QString ponto;
    QString tolerancia;
    QString resolucao;
};

struct ResultadoPonto {
    QString erro; // the first refusal, empty when accepted
    PontoRegistro linha;
};

// "Confirmar" of the point dialog: its checks in order, then the formatted row.
ResultadoPonto confirmar_ponto(const ContextoFaixa& contexto, const PontoDigitado& digitado);

} // namespace termovix::pontos
