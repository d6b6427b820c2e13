/*
 * Turns a run's setup into JSON text and back, and rebuilds from a journaled run what is needed to
 * resume it or issue its certificates. While the run goes on, observador() writes partial rows and
 * accepted process values through the panel's writer, and the panel's own methods add result rows
 * and the end of the run. Afterwards setup_do_texto() restores the setup, and linhas_concluidas()
 * decides which rows count for both resuming and issuing.
 */
#include "multical/diario_corrida.h"

#include "multical/regras.h"
#include "multical/verificacoes.h"
#include "vocabulary/tipo_calibracao.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <memory>

namespace termovix::multical {

namespace {

QJsonObject sensor_em_json(const SensorExecucao& s)
{
    return { { "id", s.id }, { "identificacao", s.identificacao }, { "descricao", s.descricao },
        { "tipo", s.tipo }, { "junta", s.junta }, { "canal", s.canal } };
}

// A missing key reads as an empty text, or 0 for the channel, so a key renamed in sensor_em_json()
// alone would lose its value without an error.
SensorExecucao sensor_do_json(const QJsonObject& o)
{
    return { o["id"].toString(), o["identificacao"].toString(), o["descricao"].toString(),
        o["tipo"].toString(), o["junta"].toString(), o["canal"].toInt() };
}

QJsonArray textos(const QStringList& l)
{
    return QJsonArray::fromStringList(l);
}

// A value that is not an array gives an empty list; an element that is not a string becomes an
// empty text and keeps its position.
QStringList lista(const QJsonValue& v)
{
    QStringList r;
    for (const QJsonValue& t : v.toArray())
        r << t.toString();
    return r;
}

} // namespace

QString setup_em_texto(const SetupDiario& s)
{
    const ConfiguracaoExecucao& c = s.configuracao;
    QJsonArray sensores;
    for (const SensorExecucao& x : c.sensores)
        sensores.append(sensor_em_json(x));
    // setup_do_texto() accepts only this version number, so the two must change together.
    QJsonObject o { { "versao", 1 }, { "indicadores", c.indicadores }, { "sensores", sensores },
        { "bloco", c.bloco }, { "lado_forno", c.lado_forno }, { "porta_forno", c.porta_forno },
        { "porta_calibrador", c.porta_calibrador }, { "pontos", textos(c.pontos) },
        { "ponto_final", c.ponto_final }, { "unidade", c.unidade },
        { "canal_estabilizacao", c.canal_estabilizacao }, { "tolerancia", c.tolerancia },
        { "tempo_estabilizacao", c.tempo_estabilizacao },
        { "pontos_padrao_certificado", textos(s.pontos_padrao_certificado) } };
    // The key is left out when there is no reference sensor, and its absence is what the reader
    // turns back into an empty optional; the calibrator works the same way.
    if (c.padrao)
        o["padrao"]
            = QJsonObject { { "sensor", sensor_em_json(c.padrao->sensor) }, { "lumic", c.padrao->lumic } };
    if (c.calibrador)
        o["calibrador"] = *c.calibrador;
    QJsonArray padroes;
    // Ids travel as text and return through toLongLong(), so a large one does not depend on how
    // JSON numbers are rounded. The list order is kept, as it is the print order.
    for (const PadraoUsado& p : s.padroes)
        padroes.append(QJsonObject { { "id", QString::number(p.id) }, { "codigo_parte", p.codigo_parte },
            { "identificacao", p.identificacao }, { "modelo", p.modelo }, { "modulo", p.modulo } });
    o["padroes"] = padroes;
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

std::optional<SetupDiario> setup_do_texto(const QString& texto)
{
    // Text that is not JSON parses to an empty object, whose version reads as 0 and is refused
    // here. Past this check, missing fields take their empty defaults.
    const QJsonObject o = QJsonDocument::fromJson(texto.toUtf8()).object();
    if (o["versao"].toInt() != 1)
        return std::nullopt;
    SetupDiario s;
    ConfiguracaoExecucao& c = s.configuracao;
    c.indicadores = o["indicadores"].toBool();
    for (const QJsonValue& x : o["sensores"].toArray())
        c.sensores.append(sensor_do_json(x.toObject()));
    if (o["padrao"].isObject())
        c.padrao = PadraoExecucao { sensor_do_json(o["padrao"]["sensor"].toObject()),
            o["padrao"]["lumic"].toBool() };
    c.bloco = o["bloco"].toString();
    c.lado_forno = o["lado_forno"].toString();
    c.porta_forno = o["porta_forno"].toString();
    // Tested by type so that a missing key leaves the optional empty instead of holding an empty
    // model, which would count as a calibrator.
    if (o["calibrador"].isString())
        c.calibrador = o["calibrador"].toString();
    c.porta_calibrador = o["porta_calibrador"].toString();
    c.pontos = lista(o["pontos"]);
    c.ponto_final = o["ponto_final"].toString();
    c.unidade = o["unidade"].toString();
    c.canal_estabilizacao = o["canal_estabilizacao"].toString();
    c.tolerancia = o["tolerancia"].toDouble();
    c.tempo_estabilizacao = o["tempo_estabilizacao"].toInt();
    s.pontos_padrao_certificado = lista(o["pontos_padrao_certificado"]);
    for (const QJsonValue& v : o["padroes"].toArray()) {
        const QJsonObject p = v.toObject();
        PadraoUsado u(p["id"].toString().toLongLong(), p["codigo_parte"].toString(),
            p["identificacao"].toString(), p["modelo"].toString());
        u.modulo = p["modulo"].toString();
        s.padroes.append(u);
    }
    return s;
}

diario::Execucao execucao_do_diario(const SetupDiario& setup, std::optional<qlonglong> id_definicao,
    const QString& usuario, const QDateTime& agora)
{
    diario::Execucao e;
    e.tipo = int(TipoCalibracao::multicalibracao);
    e.id_definicao = id_definicao;
    e.usuario = usuario;
    e.iniciada_em = agora;
    e.unidade = setup.configuracao.unidade;
    e.configuracao = setup_em_texto(setup);
    // Instruments are recorded in sensor order with their channel. The numeric id is what
    // pedido_do_diario() later turns back into text for ja_emitidos.
    for (const SensorExecucao& s : setup.configuracao.sensores)
        e.instrumentos.append({ s.id.toLongLong(), s.identificacao, s.canal, {} });
    return e;
}

QList<QStringList> linhas_concluidas(const diario::Execucao& execucao, const SetupDiario& setup)
{
    const ConfiguracaoExecucao& c = setup.configuracao;
    // One cell for the set point, one for the reference sensor if there is one, one per sensor:
    // with a reference and three sensors a full row has 5 cells.
    const qsizetype celulas = 1 + (c.padrao ? 1 : 0) + c.sensores.size();
    QList<QStringList> r;
    for (const QStringList& linha : execucao.linhas.mid(0, c.pontos.size())) {
        // observador() stores rows while they grow, so a run cut off in mid-point leaves a short
        // one: 3 cells of 5 fail the size test. Rows beyond the configured points are not looked
        // at.
        const bool lida = linha.size() == celulas
            && std::none_of(linha.cbegin(), linha.cend(), [](const QString& t) { return t.isEmpty(); });
        // The points are read in order: the first one not read ends what was completed.
        if (!lida)
            break;
        r << linha;
    }
    return r;
}

RetomadaDiario retomada_do_diario(const diario::Execucao& execucao, const SetupDiario& setup)
{
    RetomadaDiario r;
    r.linhas = linhas_concluidas(execucao, setup);
    // Cut to the completed rows: with two rows complete and a third process value already
    // accepted, only two values are taken, and the third point starts afresh.
    for (const QString& pv : setup.pontos_padrao_certificado.mid(0, r.linhas.size()))
        r.pontos_padrao << pv.toDouble();
    return r;
}

PedidoEmissaoLote pedido_do_diario(
    const diario::Execucao& execucao, const SetupDiario& setup, const QString& banco_parametros)
{
    const ConfiguracaoExecucao& c = setup.configuracao;
    PedidoEmissaoLote p;
    p.sensores = c.sensores;
    p.com_padrao = c.padrao.has_value();
    // Tells the batch that the run stabilized on the process value, the case in which observador()
    // collects accepted values in the setup.
    p.canal_pv = c.canal_estabilizacao == pv;
    p.pontos_padrao_certificado = setup.pontos_padrao_certificado;
    if (c.padrao)
        p.tipo_padrao = c.padrao->sensor.tipo;
    p.bloco = c.bloco;
    p.unidade = c.unidade;
    p.banco_parametros = banco_parametros;
    p.padroes = setup.padroes;
    p.linhas = linhas_concluidas(execucao, setup);
    // A certificate number marks an instrument as issued; its id is listed so that a resumed batch
    // can leave it out.
    for (const diario::InstrumentoExecucao& i : execucao.instrumentos)
        if (!i.numero_certificado.isEmpty())
            p.ja_emitidos << QString::number(i.id_instrumento);
    return p;
}

ObservadorExecucao PainelComDiario::observador(SetupDiario setup)
{
    struct Estado {
        SetupDiario setup;
        int casas = 2;
        int ponto = -1;
        QStringList linha; // the point being read: its set point and the readings so far
    };
    // Both callbacks share this state and keep it alive after observador() returns. The writer is
    // held only by plain pointer, so this panel must outlive the observer.
    auto estado = std::make_shared<Estado>();
    // Read before setup is moved from on the next line.
    estado->casas = casas_decimais(setup.configuracao.bloco);
    estado->setup = std::move(setup);
    diario::EscritorDiario* escritor = &escritor_;
    ObservadorExecucao o;
    o.leitura = [estado, escritor](int ponto, int coluna, double valor) {
        QStringList& l = estado->linha;
        // The first reading of a point, or the point read again from its start.
        if (ponto != estado->ponto || coluna == 0 || l.size() < coluna + 1)
            l = QStringList { estado->setup.configuracao.pontos.value(ponto) };
        estado->ponto = ponto;
        // Cell 0 is the set point, so column n sits at n + 1. Reading column 1 again with a row of
        // set point and three readings keeps the set point and reading 0, then appends the new
        // value: the old reading and those after it are dropped.
        l = l.mid(0, coluna + 1);
        l << QString::number(valor, 'f', estado->casas);
        escritor->gravar_linha(ponto, l);
    };
    o.pv_aceito = [estado, escritor](int ponto, double pv) {
        QStringList& pvs = estado->setup.pontos_padrao_certificado;
        // Accepting a point again discards its earlier value and those of later points. The
        // padding keeps index equal to point: with one value held and point 2 accepted, one empty
        // text is added and the value lands at index 2.
        pvs = pvs.mid(0, ponto);
        while (pvs.size() < ponto)
            pvs << QString();
        pvs << QString::number(pv, 'f', estado->casas);
        // The whole setup text is written again, as the accepted values are stored inside it.
        escritor->gravar_configuracao(setup_em_texto(estado->setup));
    };
    return o;
}

void PainelComDiario::linha_resultado(int linha, const QStringList& celulas)
{
    escritor_.gravar_linha(linha, celulas);
    painel_.linha_resultado(linha, celulas);
}

void PainelComDiario::concluida()
{
    // Handed to the writer without waiting; encerrar() is the call that records the final state
    // and waits for the writer.
    escritor_.gravar_estado(diario::EstadoExecucao::concluida);
    painel_.concluida();
}

} // namespace termovix::multical
