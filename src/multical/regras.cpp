/*
 * Turns texts from the setup windows into the texts or choices those windows show next. The
 * functions hold no state and touch no widget, so a result depends on the arguments alone. The
 * tolerance and time settings each have one function for a typed text and one for the arrows; both
 * end in the same helper, which keeps the bounds in one place. Unreadable settings fall back to
 * the minimum, while unreadable points give nothing, so the caller has to handle that case.
 */
#include "multical/regras.h"

#include "base/numeros.h"

#include <algorithm>
#include <cmath>

namespace termovix::multical {

namespace {

constexpr double tolerancia_minima = 0.1;
constexpr double tolerancia_maxima = 5.0;
constexpr int tempo_minimo = 1;
constexpr int tempo_maximo = 600;

QString tolerancia(double valor)
{
    return QString::number(std::clamp(valor, tolerancia_minima, tolerancia_maxima), 'f', 1);
}

QString tempo(qlonglong valor)
{
    // The type is spelled out because std::clamp needs all its arguments to have one type and the
    // bounds are int.
    return QString::number(std::clamp<qlonglong>(valor, tempo_minimo, tempo_maximo));
}

} // namespace

QStringList blocos_do_forno(const QString& modelo)
{
    if (modelo == QLatin1String("BMT"))
        return { QStringLiteral("BT"), QStringLiteral("MT") };
    if (modelo == QLatin1String("MAT"))
        return { QStringLiteral("MT"), QStringLiteral("AT") };
    if (modelo == QLatin1String("BAT"))
        return { QStringLiteral("BT"), QStringLiteral("AT") };
    if (modelo.isEmpty())
        return {};
    return { modelo };
}

QString lado_do_bloco(int indice)
{
    // Every index other than 1 gives the first side, including the -1 a combo box reports when
    // nothing is chosen.
    return indice == 1 ? QStringLiteral("forno2") : QStringLiteral("forno1");
}

OpcoesJunta opcoes_junta(const QString& modelo, const QString& conector, const QString& fios)
{
    // The sensor type is tested first: the connector matters for a thermocouple only. When both
    // junctions are offered, the internal one is shown.
    if (modelo == QLatin1String("Termopar")) {
        if (conector == QLatin1String("Lumic"))
            return { {}, QStringLiteral("-") };
        const QStringList juntas { QStringLiteral("junta fria interna"),
            QStringLiteral("junta fria externa") };
        return { juntas, juntas.first() };
    }
    return { {}, fios };
}

std::optional<QString> ler_ponto(const QString& texto)
{
    const std::optional<double> v = ler_numero_digitado(texto);
    if (!v)
        return std::nullopt;
    return precisao(*v, 2);
}

std::optional<QString> ler_ponto_final(const QString& texto)
{
    return normalizar_decimal(texto);
}

QString ordem(int posicao)
{
    return QString::number(posicao + 1) + QStringLiteral("°");
}

QString canal(int numero)
{
    return QStringLiteral("Canal ") + QString::number(numero);
}

QString limitar_tolerancia(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? tolerancia(v) : tolerancia(tolerancia_minima);
}

QString passo_tolerancia(const QString& texto, int passos)
{
    bool ok = false;
    // replace changes the string in place, so it works on a copy.
    const double v = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    const double base = ok && std::isfinite(v) ? v : tolerancia_minima;
    // Rounding to whole tenths keeps binary fractions from building up over clicks. The bounds
    // apply after the step: "2,5" with one step gives "2.6", and "7" with one step down is 6.9,
    // then "5.0".
    return tolerancia(std::round((base + passos * 0.1) * 10.0) / 10.0);
}

QString limitar_tempo(const QString& texto)
{
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    // "2.5" is not a whole number and gives "1", as does a value too large for 64 bits; "900"
    // gives "600".
    return tempo(ok ? v : tempo_minimo);
}

QString passo_tempo(const QString& texto, int passos)
{
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    // An unreadable text counts as 1 before the step, so one click up from an empty field gives
    // "2".
    return tempo((ok ? v : tempo_minimo) + passos);
}

} // namespace termovix::multical

namespace termovix::multical {

std::optional<escolha_dispositivo::Pedido> pedido_porta_forno(const QString& edicao)
{
    if (edicao.contains(QLatin1String("Nimbel")))
        return escolha_dispositivo::Pedido::nimbel;
    if (edicao.contains(QLatin1String("Oderan")))
        return escolha_dispositivo::Pedido::oderan;
    return std::nullopt;
}

std::optional<escolha_dispositivo::Pedido> pedido_porta_calibrador(const QString& modelo)
{
    // Tested before the numbers, so a model text holding both "Vortal" and "100" counts as Vortal.
    if (modelo.contains(QLatin1String("Vortal")))
        return escolha_dispositivo::Pedido::vortal;
    if (modelo.contains(QLatin1String("100")) || modelo.contains(QLatin1String("200")))
        return escolha_dispositivo::Pedido::kestro;
    return std::nullopt;
}

} // namespace termovix::multical
