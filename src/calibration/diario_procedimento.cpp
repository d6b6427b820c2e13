/*
 * Turns an automatic procedure into journal texts and back, so that its certificate can be rebuilt
 * from the journal alone. execucao_do_diario stores the arguments as JSON in the run;
 * DiarioProcedimento then hands each accepted reading to the writer as five text cells, at the row
 * linha_da_leitura gives it. On the way back, argumentos_do_texto and leituras_do_diario restore
 * both, and emissao_do_diario and pontos_concluidos work from the restored values. Both directions
 * must agree on the JSON keys, the cell order and the row numbering, which runs already stored
 * also depend on.
 */
#include "calibration/diario_procedimento.h"

#include "metrology/corrente_4a20.h"
#include "vocabulary/tipo_calibracao.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace termovix::diario_procedimento {

namespace {

// Raise it when the JSON changes meaning: argumentos_do_texto refuses every other number, so runs
// stored before then can no longer be read.
constexpr int versao = 1;

QJsonObject canal_em_json(const ConfiguracaoCanal& c)
{
    return { { "tipo", c.tipo }, { "rjch", c.rjch } };
}

ConfiguracaoCanal canal_do_json(const QJsonValue& v)
{
    return { v["tipo"].toString(), v["rjch"].toString() };
}

QStringList lista(const QJsonValue& v)
{
    QStringList r;
    for (const QJsonValue& t : v.toArray())
        r << t.toString();
    return r;
}

QString numero(double v)
{
    // 17 significant digits bring any finite double back exactly, so a certificate issued from the
    // journal starts from the same readings.
    return QString::number(v, 'g', 17);
}

std::optional<double> numero_do_texto(const QString& t)
{
    bool ok = false;
    const double v = t.toDouble(&ok);
    // An empty cell is no number, which is how an absent reference or current comes back as
    // nothing.
    return ok ? std::optional<double>(v) : std::nullopt;
}

bool de_pressao(TipoProcedimento t)
{
    return t == TipoProcedimento::indicador_pressao || t == TipoProcedimento::transmissor_pressao;
}

} // namespace

QString argumentos_em_texto(const ArgumentosProcedimento& a)
{
    QJsonArray padroes;
    // Ids go as text, since many JSON readers hold numbers as doubles, exact for integers only up
    // to 2^53.
    for (const PadraoUsado& p : a.padroes)
        padroes.append(QJsonObject { { "id", QString::number(p.id) }, { "codigo_parte", p.codigo_parte },
            { "identificacao", p.identificacao }, { "modelo", p.modelo }, { "modulo", p.modulo } });
    const QJsonObject o { { "versao", versao }, { "procedimento", int(a.tipo) },
        { "canal_saida", canal_em_json(a.canal_saida) }, { "canal_entrada", canal_em_json(a.canal_entrada) },
        { "pontos", QJsonArray::fromStringList(a.pontos) },
        { "resolucoes", QJsonArray::fromStringList(a.resolucoes) },
        { "tolerancias", QJsonArray::fromStringList(a.tolerancias) }, { "unidade", a.unidade },
        { "id_modelo_padrao", QString::number(a.id_modelo_padrao) },
        { "id_instrumento", QString::number(a.id_instrumento) }, { "usuario", a.usuario },
        { "padroes", padroes }, { "valor_4ma", a.valor_4ma }, { "valor_20ma", a.valor_20ma },
        { "endereco", a.endereco }, { "incerteza_modulo", a.incerteza_modulo } };
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

std::optional<ArgumentosProcedimento> argumentos_do_texto(const QString& texto)
{
    // Unreadable text yields an empty object; its missing version then reads as 0 and is refused
    // below.
    const QJsonObject o = QJsonDocument::fromJson(texto.toUtf8()).object();
    const int tipo = o["procedimento"].toInt(-1);
    // The range test guards the cast to the enum. The stored number is the enumerator's value, so
    // reordering TipoProcedimento would change what stored runs mean.
    if (o["versao"].toInt() != versao || tipo < int(TipoProcedimento::transmissor_temperatura)
        || tipo > int(TipoProcedimento::indicador_pressao))
        return std::nullopt;
    ArgumentosProcedimento a;
    a.tipo = TipoProcedimento(tipo);
    a.canal_saida = canal_do_json(o["canal_saida"]);
    a.canal_entrada = canal_do_json(o["canal_entrada"]);
    a.pontos = lista(o["pontos"]);
    a.resolucoes = lista(o["resolucoes"]);
    a.tolerancias = lista(o["tolerancias"]);
    a.unidade = o["unidade"].toString();
    a.id_modelo_padrao = o["id_modelo_padrao"].toString().toLongLong();
    a.id_instrumento = o["id_instrumento"].toString().toLongLong();
    a.usuario = o["usuario"].toString();
    for (const QJsonValue& v : o["padroes"].toArray()) {
        PadraoUsado p(v["id"].toString().toLongLong(), v["codigo_parte"].toString(),
            v["identificacao"].toString(), v["modelo"].toString());
        p.modulo = v["modulo"].toString();
        a.padroes << p;
    }
    a.valor_4ma = o["valor_4ma"].toDouble();
    a.valor_20ma = o["valor_20ma"].toDouble();
    a.endereco = o["endereco"].toString();
    a.incerteza_modulo = o["incerteza_modulo"].toDouble();
    return a;
}

diario::Execucao execucao_do_diario(
    const ArgumentosProcedimento& a, const QString& identificacao, const QDateTime& agora)
{
    diario::Execucao e;
    e.tipo = int(TipoCalibracao::automatica);
    e.usuario = a.usuario;
    e.iniciada_em = agora;
    e.unidade = a.unidade;
    e.configuracao = argumentos_em_texto(a);
    e.instrumentos = { { a.id_instrumento, identificacao, 0, {} } };
    return e;
}

qsizetype leituras_esperadas(const ArgumentosProcedimento& a)
{
    return (de_pressao(a.tipo) ? 4 : 1) * a.pontos.size();
}

int linha_da_leitura(const ArgumentosProcedimento& a, const LeituraAceita& l)
{
    // The stored row follows the point's place in a.pontos, whatever the direction of the pass.
    // With 5 points, the first reading of pass 1 (ponto 0) is point 4, so row 1 * 5 + 4 = 9; the
    // first of pass 2 is row 10.
    const qsizetype n = a.pontos.size();
    // The unloading passes take the points in reverse.
    const qsizetype ponto = l.passe % 2 == 1 ? n - 1 - l.ponto : l.ponto;
    return int(l.passe * n + ponto);
}

QStringList celulas_da_leitura(const LeituraAceita& l)
{
    return { QString::number(l.passe), QString::number(l.ponto), numero(l.leitura),
        l.referencia ? numero(*l.referencia) : QString(), l.corrente ? numero(*l.corrente) : QString() };
}

QList<std::optional<LeituraAceita>> leituras_do_diario(const diario::Execucao& e)
{
    QList<std::optional<LeituraAceita>> r;
    for (const QStringList& c : e.linhas) {
        // value(2) yields an empty text on a short row, where c[2] would go out of range; the size
        // is only tested next.
        const std::optional<double> leitura = numero_do_texto(c.value(2));
        if (c.size() != 5 || !leitura) {
            // The gap keeps its place, so that an index in the result is still the journal's row.
            r << std::nullopt;
            continue;
        }
        LeituraAceita l;
        l.passe = c[0].toInt();
        l.ponto = c[1].toInt();
        l.leitura = *leitura;
        l.referencia = numero_do_texto(c[3]);
        l.corrente = numero_do_texto(c[4]);
        r << l;
    }
    return r;
}

bool emitivel_do_diario(TipoProcedimento tipo)
{
    return !de_pressao(tipo);
}

EmissaoDiario emissao_do_diario(
    const diario::Execucao& e, const ArgumentosProcedimento& a, const OrcamentoIndicador& orcamento)
{
    EmissaoDiario r;
    if (!emitivel_do_diario(a.tipo)) {
        r.recusa = QStringLiteral("Os certificados de pressão precisam da calibração completa e não podem "
                                  "ser emitidos a partir de uma calibração interrompida.");
        return r;
    }
    const bool transmissor = a.tipo == TipoProcedimento::transmissor_temperatura;
    r.com_corrente = transmissor;
    // A transmitter's unit is taken from the ending of canal_saida.rjch, an indicator's from
    // unidade.
    const bool fahrenheit
        = transmissor ? a.canal_saida.rjch.endsWith(QStringLiteral("°F")) : a.unidade == QStringLiteral("°F");
    const QList<std::optional<LeituraAceita>> leituras = leituras_do_diario(e);
    // Stops at the first gap: with rows 0, 1 and 3 read, only points 0 and 1 are issued.
    for (qsizetype i = 0; i < a.pontos.size() && i < leituras.size() && leituras[i]; ++i) {
        const LeituraAceita& lida = *leituras[i];
        LinhaResultado l;
        l.nominal = Decimal::ler(a.pontos[i]).value_or(Decimal {});
        l.referencia = l.nominal;
        l.leitura = lida.leitura;
        if (transmissor) {
            if (!lida.corrente)
                break;
            l.corrente = lida.corrente;
            // The certificate's reading is derived from the current, mapped from the current's
            // limits onto valor_4ma to valor_20ma, and replaces the journaled one.
            l.leitura = metrologia::calcula_temperatura_4a20mA(*lida.corrente, metrologia::corrente_minima,
                metrologia::corrente_maxima, a.valor_4ma, a.valor_20ma);
        }
        const std::optional<double> incerteza = incerteza_ponto_temperatura(
            orcamento, a.resolucoes.value(i), a.canal_saida.tipo, l.leitura, fahrenheit);
        if (!incerteza) {
            // One point without an uncertainty voids the whole certificate; the points already
            // computed are dropped with it.
            r.linhas.clear();
            r.recusa = QStringLiteral("Erro ao calcular incertezas no ponto %1").arg(a.pontos[i]);
            return r;
        }
        l.incerteza = Incerteza::de(*incerteza);
        r.linhas << l;
    }
    if (r.linhas.isEmpty())
        r.recusa = QStringLiteral("Nenhum ponto desta calibração foi concluído.");
    return r;
}

int pontos_concluidos(const diario::Execucao& e)
{
    const std::optional<ArgumentosProcedimento> a = argumentos_do_texto(e.configuracao);
    if (!a)
        return 0;
    const QList<std::optional<LeituraAceita>> leituras = leituras_do_diario(e);
    const qsizetype n = a->pontos.size();
    int r = 0;
    if (!de_pressao(a->tipo)) {
        while (r < n && r < leituras.size() && leituras[r])
            ++r;
        return r;
    }
    for (qsizetype p = 0; p < n; ++p) {
        bool todos = true;
        // A point's four readings lie n rows apart: with 5 points, point 2 needs rows 2, 7, 12 and
        // 17. Unlike the temperature count above, a point counts even when an earlier one is
        // missing.
        for (qsizetype passe = 0; passe < 4; ++passe)
            todos = todos && passe * n + p < leituras.size() && leituras[passe * n + p];
        r += todos ? 1 : 0;
    }
    return r;
}

DiarioProcedimento::DiarioProcedimento(const QString& banco, qlonglong id_execucao,
    ArgumentosProcedimento argumentos, QObject* contexto, diario::EscritorDiario::AoErro ao_erro)
    : id_(id_execucao)
    , args_(std::move(argumentos))
    , escritor_(banco, id_execucao, contexto, std::move(ao_erro))
{
}

void DiarioProcedimento::leitura(const LeituraAceita& l)
{
    const int linha = linha_da_leitura(args_, l);
    escritor_.gravar_linha(linha, celulas_da_leitura(l));
    // A set of rows, not a count of calls: a point read again after a reconnection leaves the size
    // unchanged, so the run is not marked finished early.
    linhas_.insert(linha);
    if (linhas_.size() == leituras_esperadas(args_))
        escritor_.gravar_estado(diario::EstadoExecucao::concluida);
}

void DiarioProcedimento::encerrar(diario::EstadoExecucao estado)
{
    // Handed over before the wait, so that the wait covers it.
    escritor_.gravar_estado(estado);
    escritor_.esperar();
}

} // namespace termovix::diario_procedimento
