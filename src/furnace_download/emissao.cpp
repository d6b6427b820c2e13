/*
 * Decides whether a linked furnace download may be certified and turns its text readings into
 * certificate rows. An Estado goes first through verificar, which yields either the reasons to
 * stop or the channels to issue; linhas_do_canal then builds the rows of one channel, and
 * padroes_usados lists the standards behind them. The functions keep no state between calls and
 * take the reference from canal_referencia, where an empty result makes the furnace's set points
 * serve as the reference.
 */
#include "furnace_download/emissao.h"

#include "base/numeros.h"
#include "metrology/erro_metrologia.h"
#include "metrology/orcamento_forno.h"

#include <cmath>

namespace termovix::descarga {

namespace {

const QString erro = QStringLiteral("erro");
// As a channel's type this marks the channel unused; as a set point or reading it drops the point
// from the rows.
const QString sem_valor = QStringLiteral("x");

// The pointer leads into e and is valid only as long as that Estado; it is null with the internal
// reference.
const VinculoCanal* vinculo_referencia(const Estado& e)
{
    const std::optional<int> ref = canal_referencia(e.memoria);
    return ref ? &e.canais[*ref] : nullptr;
}

} // namespace

// Only an exact "CH1", "CH2" and so on selects a channel; any other text returns nothing and is
// therefore treated as the internal reference.
std::optional<int> canal_referencia(const memoria_forno::MemoriaForno& m)
{
    for (int c = 0; c < memoria_forno::quantidade_canais; ++c)
        if (m.referencia == nome_canal(c))
            return c;
    return std::nullopt;
}

bool em_uso(const memoria_forno::CanalMemoria& canal)
{
    return canal.tipo != sem_valor;
}

std::optional<int> ponto_com_erro(const memoria_forno::CanalMemoria& canal)
{
    for (int p = 0; p < memoria_forno::quantidade_pontos; ++p)
        if (canal.leituras[p] == erro)
            return p + 1;
    return std::nullopt;
}

// The link type is compared along with the id, so the same number on a test link and on a standard
// link is no duplicate. exceto keeps the channel being linked from matching itself.
std::optional<int> canal_com_sensor(const Estado& e, TipoVinculo tipo, qlonglong id, int exceto)
{
    for (int c = 0; c < memoria_forno::quantidade_canais; ++c)
        if (c != exceto && e.canais[c].tipo == tipo && e.canais[c].id == id)
            return c;
    return std::nullopt;
}

QList<LeituraSuspeita> leituras_suspeitas(const memoria_forno::MemoriaForno& m)
{
    QList<LeituraSuspeita> r;
    // "0.5 °C": the number before the unit.
    const std::optional<double> tolerancia = ler_numero(m.tolerancia.section(QLatin1Char(' '), 0, 0));
    // Without a readable tolerance there is no limit to compare with, so no reading is reported.
    if (!tolerancia)
        return r;
    const std::optional<int> ref = canal_referencia(m);
    for (int c = 0; c < memoria_forno::quantidade_canais; ++c) {
        if (!em_uso(m.canais[c]))
            continue;
        for (int p = 0; p < memoria_forno::quantidade_pontos; ++p) {
            const QString& leitura = m.canais[c].leituras[p];
            // Compared with itself the reference channel would always differ by zero, so its
            // readings are held against the set points instead.
            const QString& referencia = ref && c != *ref ? m.canais[*ref].leituras[p] : m.set_points[p];
            // A point where either text gives no number is skipped. With a tolerance of 0.5 the
            // limit is 5: 10.22 against 102.00 differs by 91.78 and is listed, while a difference
            // of exactly 5 is not.
            const std::optional<double> l = ler_numero(leitura);
            const std::optional<double> v = ler_numero(referencia);
            if (l && v && std::abs(*l - *v) > 10 * std::abs(*tolerancia))
                r << LeituraSuspeita { c, p + 1, leitura, referencia };
        }
    }
    return r;
}

QString texto_leituras_suspeitas(const QList<LeituraSuspeita>& suspeitas)
{
    QStringList linhas;
    // Both readings go in through one arg call, so a percent sign inside the first is not taken
    // for a placeholder.
    for (const LeituraSuspeita& s : suspeitas)
        linhas << QStringLiteral("- %1, ponto %2: leitura %3, referência %4")
                      .arg(nome_canal(s.canal))
                      .arg(s.ponto)
                      .arg(s.leitura, s.referencia);
    return linhas.join(QLatin1Char('\n'));
}

Verificacao verificar(const Estado& e)
{
    Verificacao v;
    if (!e.forno)
        v.bloqueios << QStringLiteral("- Selecione o cadastro do forno padrão");
    else if (e.forno->bloco != e.memoria.bloco)
        // The link outlives a download; its traceability was confirmed for another block.
        v.bloqueios << QStringLiteral(
            "- O forno padrão foi vinculado para o bloco %1; selecione o cadastro do "
            "forno padrão novamente para o bloco %2")
                           .arg(e.forno->bloco, e.memoria.bloco);
    const std::optional<int> ref = canal_referencia(e.memoria);
    // Every test channel is compared with the reference channel's readings, so one "erro" there
    // blocks the whole issue instead of leaving out a single channel.
    if (ref) {
        if (e.canais[*ref].tipo != TipoVinculo::padrao)
            v.bloqueios << QStringLiteral("- Selecione o cadastro do sensor padrão");
        else if (const std::optional<int> p = ponto_com_erro(e.memoria.canais[*ref]))
            v.bloqueios << QStringLiteral("- %1: leitura do sensor padrão com erro no ponto %2; nenhum "
                                          "certificado pode ser emitido")
                               .arg(nome_canal(*ref))
                               .arg(*p);
    }
    bool algum_teste = false;
    QStringList com_erro;
    for (int c = 0; c < memoria_forno::quantidade_canais; ++c) {
        if (e.canais[c].tipo != TipoVinculo::teste || c == ref)
            continue;
        // Set before the reading check, so a download whose test channels all failed reports those
        // errors and not a missing selection.
        algum_teste = true;
        if (const std::optional<int> p = ponto_com_erro(e.memoria.canais[c]))
            com_erro << QStringLiteral("- %1: leitura com erro no ponto %2; o certificado não será emitido")
                            .arg(nome_canal(c))
                            .arg(*p);
        else
            v.canais << c;
    }
    if (!algum_teste)
        v.bloqueios << QStringLiteral("- Selecione o cadastro do(s) sensor(es) teste(s)");
    // With nothing left to issue the skipped channels are the reason nothing is.
    if (v.canais.isEmpty())
        v.bloqueios << com_erro;
    else
        v.avisos = com_erro;
    // A blocked result carries no channels and no warnings, so a caller cannot issue part of it by
    // looking at canais alone.
    if (!v.bloqueios.isEmpty()) {
        v.canais.clear();
        v.avisos.clear();
    }
    return v;
}

Orcamento orcamento_do_banco(const QString& banco_parametros)
{
    // The path is captured by value because the returned function outlives this call's argument.
    return [banco_parametros](const QString& bloco, const QString& tipo,
               const std::optional<QString>& tipo_referencia, double ponto) {
        if (tipo_referencia)
            return metrologia::CALCULOPDEXTERNO(banco_parametros, bloco, tipo, *tipo_referencia, ponto)
                .inctz_expint;
        return metrologia::CALCULOPDINTERNO(banco_parametros, bloco, tipo, ponto).inctz_expint;
    };
}

double incerteza_no_ponto(const Orcamento& orcamento, const QString& bloco, const QString& tipo,
    const std::optional<QString>& tipo_referencia, double set_point, bool fahrenheit)
{
    if (!fahrenheit)
        return orcamento(bloco, tipo, tipo_referencia, set_point);
    // An uncertainty is an interval, so it is scaled without the offset of 32: a point of 212 °F
    // is budgeted at 100 °C, and a result of 0.5 °C comes back as 0.9 °F.
    return orcamento(bloco, tipo, tipo_referencia, (set_point - 32) * 5 / 9) * 9 / 5;
}

QList<LinhaResultado> linhas_do_canal(const Estado& e, int canal, const Orcamento& orcamento)
{
    const memoria_forno::MemoriaForno& m = e.memoria;
    const std::optional<int> ref = canal_referencia(m);
    const VinculoCanal* vref = vinculo_referencia(e);
    // vref is not null whenever ref is set, since both come from canal_referencia on the same
    // memory.
    const std::optional<QString> tipo_ref = ref ? std::optional<QString>(vref->tipo_sensor) : std::nullopt;
    const bool fahrenheit = m.unidade == QStringLiteral("°F");
    QList<LinhaResultado> linhas;
    for (int p = 0; p < memoria_forno::quantidade_pontos; ++p) {
        const QString& sp = m.set_points[p];
        const QString& leitura = m.canais[canal].leituras[p];
        const QString& referencia = ref ? m.canais[*ref].leituras[p] : sp;
        // A point the channel or the reference did not read has no row: pairing by
        // position in the lists would shift every later reading onto the wrong point.
        if (sp == sem_valor || leitura == sem_valor || referencia == sem_valor)
            continue;
        LinhaResultado l;
        l.nominal = Decimal::ler(sp).value_or(Decimal {});
        // A reference text that does not parse falls back to the nominal value. The budget below
        // is likewise taken at the nominal, not at the reference or the reading.
        l.referencia = Decimal::ler(referencia).value_or(l.nominal);
        l.leitura = leitura.toDouble();
        // One failed budget abandons the whole channel, so no partial list of rows is returned;
        // the set point travels as the download's own text for the message.
        try {
            l.incerteza = Incerteza::de(incerteza_no_ponto(
                orcamento, m.bloco, e.canais[canal].tipo_sensor, tipo_ref, l.nominal.valor, fahrenheit));
        } catch (const metrologia::Erro_metrologia& falha) {
            throw FalhaIncerteza { sp, falha.mensagem() };
        }
        linhas << l;
    }
    return linhas;
}

// The furnace comes first. parte_referencia is ignored with the internal reference, and without
// furnace or reference channel the list is empty.
QList<PadraoUsado> padroes_usados(const Estado& e, const QString& parte_referencia)
{
    QList<PadraoUsado> r;
    if (e.forno)
        r << PadraoUsado(e.forno->id, e.forno->bloco, e.forno->identificacao, e.forno->bloco);
    if (const VinculoCanal* vref = vinculo_referencia(e))
        r << PadraoUsado(vref->id, parte_referencia, e.identificacao_referencia);
    return r;
}

} // namespace termovix::descarga
