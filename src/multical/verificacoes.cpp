/*
 * Decides whether a run may start by testing a filled-in request and collecting a line of text for
 * each problem. verificacoes tests the conditions independently and does not stop at the first, so
 * the operator sees all of them at once, in the order of the code. It relies on the small helpers
 * above it for channel numbers, block limits and number printing. The answer on renumbering must
 * be worked out beforehand with estabilizacao_renumerada, since the request carries only its
 * result.
 */
#include "multical/verificacoes.h"

#include "multical/regras.h"

#include <cmath>

namespace termovix::multical {

namespace {

struct Limites {
    const char* bloco;
    double min_c, max_c, min_f, max_f;
};

// The Fahrenheit pair is the Celsius pair converted, for example 140 °C is 284 °F, so a change to
// one must be made to the other.
constexpr Limites limites[] = {
    { "BT", -50, 140, -58, 284 },
    { "MT", 35, 650, 95, 1202 },
    { "AT", 150, 1200, 302, 2192 },
};

} // namespace

QString decimal_minimo(double valor)
{
    QString texto = QString::number(valor, 'f', 6);
    // Zeros are cut from the right until one is left after the point: "700.000000" stops at
    // "700.0" and "99.250000" at "99.25".
    while (texto.endsWith('0') && !texto.endsWith(".0"))
        texto.chop(1);
    return texto;
}

int casas_decimais(const QString& bloco)
{
    return bloco == QStringLiteral("AT") ? 1 : 2;
}

bool dentro_do_bloco(const QString& bloco, const QString& unidade, double valor)
{
    const bool fahrenheit = unidade == QStringLiteral("°F");
    for (const Limites& l : limites) {
        if (bloco != QLatin1String(l.bloco))
            continue;
        // Both ends count as inside. Any unit other than "°F" is read as Celsius.
        return fahrenheit ? valor >= l.min_f && valor <= l.max_f : valor >= l.min_c && valor <= l.max_c;
    }
    // An unknown or empty block contains no value.
    return false;
}

std::optional<int> numero_canal(const QString& canal)
{
    static const QString prefixo = QStringLiteral("Canal ");
    if (!canal.startsWith(prefixo))
        return std::nullopt;
    bool ok = false;
    const int n = canal.mid(prefixo.size()).toInt(&ok);
    // "Canal " followed by something other than a whole number gives nothing, just like a text
    // without the prefix.
    return ok ? std::optional<int>(n) : std::nullopt;
}

bool estabilizacao_renumerada(const QString& estabilizacao, const QStringList& canais_armazenados)
{
    const std::optional<int> n = numero_canal(estabilizacao);
    // Channel 0 is the reference sensor, which is not a row of the table and so cannot be
    // renumbered.
    if (!n || *n < 1)
        return false;
    for (qsizetype i = 0; i < canais_armazenados.size(); ++i) {
        bool ok = false;
        // Row i receives channel i + 1. With "Canal 2" and stored channels 1, 3, 2, the match is
        // at index 2 and becomes channel 3, so the result is true; with 1, 2 it stays at index 1
        // and the result is false. The first match decides.
        if (canais_armazenados[i].toInt(&ok) == *n && ok)
            return i != *n - 1;
    }
    return true;
}

QStringList verificacoes(const PedidoVerificacao& p)
{
    QStringList linhas;
    const bool canal_pv = p.canal_estabilizacao == pv;
    // A Nimbel furnace without a calibrator is refused in the sensor window. In the indicator
    // window it is accepted if "PV" is the stabilisation channel.
    if (p.edicao_forno == QStringLiteral("Nimbel") && !p.tem_calibrador) {
        if (!p.indicadores)
            linhas << QStringLiteral("- Forno Nimbel: inclua o cadastro do calibrador padrão");
        else if (!canal_pv)
            linhas << QStringLiteral(
                "- Forno Nimbel: inclua o cadastro do calibrador padrão para leitura do sensor padrão");
    }
    if (!p.tem_sensores)
        linhas << QStringLiteral("- Insira sensores a serem calibrados");
    if (!p.indicadores && p.canal_estabilizacao == nao_definido)
        linhas << QStringLiteral("- Defina um sensor de estabilização");
    // "PV" and "Não definido" have no number and skip this block. Channel 0 needs a reference
    // sensor; any other must not exceed the number of rows, so "Canal 4" with three sensors is
    // reported. The renumbering line is added only when the channel exists, so the two lines never
    // appear together.
    if (const std::optional<int> n = numero_canal(p.canal_estabilizacao)) {
        // The run would read whatever sensor answers on that channel, or none.
        if (*n == 0 ? !p.tem_sensor_padrao : *n > p.quantidade_sensores)
            linhas << QStringLiteral("- O sensor de estabilização (%1) não está na lista de sensores; "
                                     "defina-o novamente")
                          .arg(p.canal_estabilizacao);
        else if (p.estabilizacao_renumerada)
            linhas << QStringLiteral("- O sensor de estabilização (%1) mudou de canal ao carregar a "
                                     "multicalibração; defina-o novamente")
                          .arg(p.canal_estabilizacao);
    }
    if (!p.tem_forno)
        linhas << QStringLiteral("- Selecione o cadastro do forno padrão");
    if (p.pontos.isEmpty())
        linhas << QStringLiteral("- Adicione pontos de calibração ");
    if (p.porta_forno.isEmpty())
        linhas << QStringLiteral("- Adicione a porta de comunicação do forno padrão");
    if (p.tem_calibrador && p.porta_calibrador.isEmpty())
        linhas << QStringLiteral("- Adicione a porta de comunicação do calibrador padrão");
    if (!p.tem_calibrador && !p.porta_calibrador.isEmpty())
        linhas << QStringLiteral("- Adicione o cadastro do calibrador padrão");
    if (p.tem_calibrador && p.calibrador_vortal && p.padrao_lumic)
        linhas << QStringLiteral("- Kestro Vortal: o sensor padrão Lumic exige a entrada Probe aux, que este "
                                 "calibrador não possui");
    // Without a block there are no limits to compare with, and dentro_do_bloco would refuse every
    // point.
    if (!p.bloco.isEmpty()) {
        for (const QString& ponto : p.pontos) {
            bool ok = false;
            const double valor = ponto.toDouble(&ok);
            // A point that does not parse is reported as out of range too, shown as it was written
            // because it has no value to print.
            if (!ok || !dentro_do_bloco(p.bloco, p.unidade, valor))
                linhas << QStringLiteral("- Ponto %1 está fora dos limites do forno padrão")
                              .arg(ok ? decimal_minimo(valor) : ponto);
        }
        if (p.ponto_final != desligado) {
            bool ok = false;
            const double valor = p.ponto_final.toDouble(&ok);
            if (!ok || !std::isfinite(valor))
                linhas << QStringLiteral("- Ponto final está com valor inválido");
            else if (!dentro_do_bloco(p.bloco, p.unidade, valor))
                linhas << QStringLiteral("- Ponto final %1 está fora dos limites do forno padrão")
                              .arg(decimal_minimo(valor));
        }
    }
    if (p.padrao_sem_rastreabilidade)
        linhas << QStringLiteral("- Inclua a rastreabilidade do sensor padrão");
    return linhas;
}

} // namespace termovix::multical
