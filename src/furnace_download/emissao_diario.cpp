/*
 * Turns a furnace download into the text and rows of a journal run and rebuilds the download from
 * them. The header, the channel links and the furnace go into one JSON text, the readings into
 * rows of strings, and estado_do_diario joins the two again. pontos_concluidos goes through that
 * same rebuild, so a run that cannot be rebuilt counts 0 set points, while canais_sem_certificado
 * looks only at the run's instruments. Channels count from 0 in the download and from 1 in the
 * journal's instruments.
 */
#include "furnace_download/emissao_diario.h"

#include "vocabulary/tipo_calibracao.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace termovix::descarga {

namespace {

// Compared for equality on reading, so a change to the keys or their meaning needs a new number;
// runs stored under another number are then rejected as a whole.
constexpr int versao = 1;
// Fills the set point and the readings of a row that is absent or has the wrong length.
const QString sem_valor = QStringLiteral("x");

} // namespace

QString estado_em_texto(const Estado& e)
{
    const memoria_forno::MemoriaForno& m = e.memoria;
    QJsonArray canais;
    // The ids go as text because JSON numbers read as doubles are exact only up to 2^53.
    for (int c = 0; c < memoria_forno::quantidade_canais; ++c)
        canais.append(QJsonObject { { "tag", m.canais[c].tag }, { "tipo", m.canais[c].tipo },
            { "vinculo", int(e.canais[c].tipo) }, { "id", QString::number(e.canais[c].id) },
            { "tipo_sensor", e.canais[c].tipo_sensor } });
    QJsonObject o { { "versao", versao }, { "bloco", m.bloco }, { "numero_serie", m.numero_serie },
        { "certificado_forno", m.certificado_forno }, { "validade_forno", m.validade_forno },
        { "referencia", m.referencia }, { "certificado_referencia", m.certificado_referencia },
        { "validade_referencia", m.validade_referencia }, { "unidade", m.unidade },
        { "tolerancia", m.tolerancia }, { "tempo_estabilizacao", m.tempo_estabilizacao },
        { "canais", canais }, { "identificacao_referencia", e.identificacao_referencia } };
    // Without a linked furnace the key is left out, and its absence is what brings forno back
    // empty.
    if (e.forno)
        o["forno"] = QJsonObject { { "id", QString::number(e.forno->id) },
            { "identificacao", e.forno->identificacao }, { "bloco", e.forno->bloco } };
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

diario::Execucao execucao_do_diario(const Estado& e, const QString& usuario, const QDateTime& agora)
{
    diario::Execucao r;
    // Rows and instruments are not set here; linhas_do_diario and instrumentos_do_diario build
    // them.
    r.tipo = int(TipoCalibracao::download_forno);
    r.usuario = usuario;
    r.iniciada_em = agora;
    r.unidade = e.memoria.unidade;
    r.configuracao = estado_em_texto(e);
    return r;
}

QList<QStringList> linhas_do_diario(const memoria_forno::MemoriaForno& m)
{
    QList<QStringList> r;
    for (int p = 0; p < memoria_forno::quantidade_pontos; ++p) {
        QStringList linha { m.set_points[p] };
        for (const memoria_forno::CanalMemoria& c : m.canais)
            linha << c.leituras[p];
        r << linha;
    }
    return r;
}

QList<diario::InstrumentoExecucao> instrumentos_do_diario(const Estado& e, const QList<int>& canais)
{
    QList<diario::InstrumentoExecucao> r;
    // The indexes given must lie within the channel arrays; index 0 is journaled as channel 1.
    for (int c : canais)
        r << diario::InstrumentoExecucao { e.canais[c].id, e.memoria.canais[c].tag, c + 1, {} };
    return r;
}

std::optional<Estado> estado_do_diario(const diario::Execucao& execucao)
{
    // Text that is not JSON gives an empty object, whose missing version reads as 0 and fails the
    // test below.
    const QJsonObject o = QJsonDocument::fromJson(execucao.configuracao.toUtf8()).object();
    const QJsonArray canais = o["canais"].toArray();
    if (o["versao"].toInt() != versao || canais.size() != memoria_forno::quantidade_canais)
        return std::nullopt;
    Estado e;
    memoria_forno::MemoriaForno& m = e.memoria;
    m.bloco = o["bloco"].toString();
    m.numero_serie = o["numero_serie"].toString();
    m.certificado_forno = o["certificado_forno"].toString();
    m.validade_forno = o["validade_forno"].toString();
    m.referencia = o["referencia"].toString();
    m.certificado_referencia = o["certificado_referencia"].toString();
    m.validade_referencia = o["validade_referencia"].toString();
    m.unidade = o["unidade"].toString();
    m.tolerancia = o["tolerancia"].toString();
    m.tempo_estabilizacao = o["tempo_estabilizacao"].toString();
    for (int c = 0; c < memoria_forno::quantidade_canais; ++c) {
        const QJsonObject canal = canais[c].toObject();
        m.canais[c].tag = canal["tag"].toString();
        m.canais[c].tipo = canal["tipo"].toString();
        const int vinculo = canal["vinculo"].toInt();
        // Tested before the cast, so that a number outside the enumeration rejects the whole run.
        if (vinculo < int(TipoVinculo::nenhum) || vinculo > int(TipoVinculo::padrao))
            return std::nullopt;
        e.canais[c]
            = { TipoVinculo(vinculo), canal["id"].toString().toLongLong(), canal["tipo_sensor"].toString() };
    }
    for (int p = 0; p < memoria_forno::quantidade_pontos; ++p) {
        // value(p) gives an empty list for a missing row, so a row never written and one of the
        // wrong length are treated alike.
        const QStringList linha = execucao.linhas.value(p);
        const bool inteira = linha.size() == 1 + memoria_forno::quantidade_canais;
        m.set_points[p] = inteira ? linha[0] : sem_valor;
        for (int c = 0; c < memoria_forno::quantidade_canais; ++c)
            m.canais[c].leituras[p] = inteira ? linha[c + 1] : sem_valor;
        // Only real set points enter the list, which makes its length the count pontos_concluidos
        // returns.
        if (m.set_points[p] != sem_valor)
            m.lista_set_points << m.set_points[p];
    }
    e.identificacao_referencia = o["identificacao_referencia"].toString();
    if (o["forno"].isObject()) {
        const QJsonObject f = o["forno"].toObject();
        e.forno = VinculoForno { f["id"].toString().toLongLong(), f["identificacao"].toString(),
            f["bloco"].toString() };
    }
    return e;
}

int pontos_concluidos(const diario::Execucao& execucao)
{
    const std::optional<Estado> e = estado_do_diario(execucao);
    return e ? int(e->memoria.lista_set_points.size()) : 0;
}

QList<int> canais_sem_certificado(const diario::Execucao& execucao)
{
    QList<int> r;
    // Channels outside the valid range are passed over, so the indexes returned fit the channel
    // arrays.
    for (const diario::InstrumentoExecucao& i : execucao.instrumentos)
        if (i.numero_certificado.isEmpty() && i.canal >= 1 && i.canal <= memoria_forno::quantidade_canais)
            r << i.canal - 1;
    return r;
}

} // namespace termovix::descarga
