/*
 * Turns a filter into SQL with bound values over trilha_auditoria, and the rows it finds into text
 * for the window and the CSV file. The paged read and the export share the WHERE builder, the
 * column list and the row reader, so the same filter selects the same rows in the same order in
 * both. Nothing is kept between calls: a caller that wants the next page passes the moment and id
 * of the last row it holds.
 */
#include "audit/trilha_consultas.h"

#include "base/texto_csv.h"
#include "registries/acesso_instrumento.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <algorithm>
#include <limits>

namespace termovix::trilha {

namespace {

// ler takes these columns by position, so a change of order here must be made there too.
const QString colunas_linha = QStringLiteral(
    "id, momento, fuso, usuario, estacao, tabela, chave, registro_tabela, registro_id, acao, antes, depois");

// Midnight of a local day as UTC text. The limit is compared as text, which follows time only
// while it has the same fixed-width form as the stored moments. At UTC-03:00, 14/03/2025 gives
// 2025-03-14T03:00:00.000Z.
QString limite_utc(const QDate& dia)
{
    return QDateTime(dia, QTime(0, 0)).toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// The WHERE clause of a filter; each condition is a fixed text with bound values,
// and each selective one leads an index (moment, user, record) in moment order.
QString condicoes(const FiltroTrilha& f, QVariantList& valores)
{
    QStringList c;
    if (f.de.isValid()) {
        c << QStringLiteral("momento >= ?");
        valores << limite_utc(f.de);
    }
    if (f.ate.isValid()) {
        c << QStringLiteral("momento < ?");
        // The last day counts whole because the limit is the next day's midnight, left out: with
        // 14/03 chosen, a change at 23:59:59.999 still passes.
        valores << limite_utc(f.ate.addDays(1));
    }
    if (f.usuario) {
        // An absent user sets no condition, while a present but empty one asks for the rows stored
        // with NULL, which "= ?" would not match.
        if (f.usuario->isEmpty()) {
            c << QStringLiteral("usuario IS NULL");
        } else {
            c << QStringLiteral("usuario = ?");
            valores << *f.usuario;
        }
    }
    if (!f.tabela.isEmpty()) {
        c << QStringLiteral("tabela = ?");
        valores << f.tabela;
    }
    if (!f.registro_tabela.isEmpty()) {
        c << QStringLiteral("registro_tabela = ?");
        valores << f.registro_tabela;
        // The id counts only beside its table, since the same number can occur in several tables.
        if (!f.registro_id.isEmpty()) {
            c << QStringLiteral("registro_id = ?");
            valores << f.registro_id;
        }
    }
    if (!f.acao.isEmpty()) {
        c << QStringLiteral("acao = ?");
        valores << f.acao;
    }
    return c.isEmpty() ? QString() : QStringLiteral(" WHERE ") + c.join(QStringLiteral(" AND "));
}

// A NULL column becomes an empty text or zero; usuario_mostrado relies on this to recognise the
// program's own rows.
LinhaTrilha ler(const Linha& l)
{
    LinhaTrilha r;
    r.id = l.value(0).toLongLong();
    r.momento = l.value(1).toString();
    r.fuso = l.value(2).toInt();
    r.usuario = l.value(3).toString();
    r.estacao = l.value(4).toString();
    r.tabela = l.value(5).toString();
    r.chave = l.value(6).toString();
    r.registro_tabela = l.value(7).toString();
    r.registro_id = l.value(8).toString();
    r.acao = l.value(9).toString();
    r.antes = l.value(10).toString();
    r.depois = l.value(11).toString();
    return r;
}

QString texto_json(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QString();
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        const qint64 inteiro = qint64(d);
        return double(inteiro) == d ? QString::number(inteiro) : QString::number(d, 'g', 17);
    }
    default:
        // A JSON document holds an array or an object at its top, so the value is wrapped in an
        // array: true gives [true].
        return QString::fromUtf8(QJsonDocument(QJsonArray { v }).toJson(QJsonDocument::Compact));
    }
}

// An empty or unreadable text gives an object without keys, so a row with only one side filled
// needs no special case.
QJsonObject objeto(const QString& json)
{
    return json.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(json.toUtf8()).object();
}

} // namespace

QList<LinhaTrilha> pagina(
    Connector& banco, const FiltroTrilha& filtro, const std::optional<Marcador>& depois_de, int quantidade)
{
    QVariantList valores;
    QString where = condicoes(filtro, valores);
    // Continues from the last row's position instead of counting rows to skip, so changes recorded
    // meanwhile do not shift the pages. After id 7 at a given moment come the ids below 7 at that
    // same moment, then the earlier moments.
    if (depois_de) {
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND "))
            + QStringLiteral("(momento, id) < (?, ?)");
        valores << depois_de->momento << depois_de->id;
    }
    // Values are bound in the order of the question marks: filter, marker, then limit.
    valores << quantidade;
    QList<LinhaTrilha> r;
    for (const Linha& l : banco.select(QStringLiteral("SELECT %1 FROM trilha_auditoria%2 "
                                                      "ORDER BY momento DESC, id DESC LIMIT ?")
                                           .arg(colunas_linha, where),
             valores))
        r << ler(l);
    return r;
}

QString momento_local(const LinhaTrilha& l)
{
    QDateTime utc = QDateTime::fromString(l.momento, Qt::ISODateWithMs);
    if (!utc.isValid())
        return l.momento;
    // The row's own offset is used, not the reader's, so the time is the one the recording
    // workstation's clock showed.
    const QDateTime local = utc.toTimeZone(QTimeZone(l.fuso * 60));
    // The sign is written apart from the digits: -30 has zero whole hours, and would lose its
    // minus if the hours carried it. It gives UTC-00:30.
    const int minutos = std::abs(l.fuso);
    return QStringLiteral("%1 (UTC%2%3:%4)")
        .arg(local.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
            l.fuso < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(minutos / 60, 2, 10, QLatin1Char('0'))
        .arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

QString usuario_mostrado(const LinhaTrilha& l)
{
    return l.usuario.isEmpty() ? sem_usuario : l.usuario;
}

// Lists each column found on either side, with an empty text where one side lacks it.
QList<Diferenca> diferencas(const LinhaTrilha& l)
{
    const QJsonObject antes = objeto(l.antes);
    const QJsonObject depois = objeto(l.depois);
    // The columns in the order the row wrote them (a JSON object keeps no order): a key
    // stands after "{" or ",", which inside a string value would be escaped.
    auto posicao = [&](const QString& chave) {
        // A key found in neither text keeps this value and sorts to the end.
        qsizetype melhor = std::numeric_limits<qsizetype>::max();
        for (const QString& json : { l.antes, l.depois })
            for (const QChar antes_da_chave : { QLatin1Char('{'), QLatin1Char(',') }) {
                const qsizetype p
                    = json.indexOf(antes_da_chave + QLatin1Char('"') + chave + QStringLiteral("\":"));
                // The earliest place in either text counts. With {"nome":"A"} before and
                // {"nome":"B","tipo":"C"} after, nome stands at 0 and tipo at 11.
                if (p >= 0)
                    melhor = std::min(melhor, p);
            }
        return melhor;
    };
    QStringList colunas = antes.keys();
    for (const QString& k : depois.keys())
        if (!colunas.contains(k))
            colunas << k;
    std::stable_sort(colunas.begin(), colunas.end(),
        [&](const QString& a, const QString& b) { return posicao(a) < posicao(b); });
    QList<Diferenca> r;
    for (const QString& c : colunas)
        r << Diferenca { c, texto_json(antes.value(c)), texto_json(depois.value(c)) };
    return r;
}

bool exportar_csv(Connector& banco, const FiltroTrilha& filtro, QIODevice& saida)
{
    QVariantList valores;
    const QString where = condicoes(filtro, valores);
    bool escrito = saida.write(bom_csv) == bom_csv.size()
        && saida.write(
               linha_csv({ QStringLiteral("Momento"), QStringLiteral("Usuário"), QStringLiteral("Estação"),
                             QStringLiteral("Tabela"), QStringLiteral("Chave"), QStringLiteral("Ação"),
                             QStringLiteral("Antes"), QStringLiteral("Depois") })
                   .toUtf8())
            > 0;
    // Rows are written as the query delivers them, without a limit, so the export never holds the
    // whole result in a list.
    const bool ok
        = banco.select_cada(QStringLiteral("SELECT %1 FROM trilha_auditoria%2 ORDER BY momento DESC, id DESC")
                                .arg(colunas_linha, where),
            valores, [&](const sqlite::Celulas& c) {
                // The callback returns nothing that could end the query, so after a failed write
                // the remaining rows are passed over and the failure is kept for the result.
                if (!escrito)
                    return;
                Linha l;
                for (int i = 0; i < c.quantidade(); ++i)
                    l << c.valor(i);
                const LinhaTrilha t = ler(l);
                const QByteArray linha = linha_csv(
                    { campo_csv(momento_local(t), false), campo_csv(usuario_mostrado(t), true),
                        campo_csv(t.estacao, true), campo_csv(t.tabela, false), campo_csv(t.chave, true),
                        campo_csv(t.acao, false), campo_csv(t.antes, true), campo_csv(t.depois, true) })
                                             .toUtf8();
                escrito = saida.write(linha) == linha.size();
            });
    return ok && escrito;
}

bool pode_consultar(Connector& banco, const QString& usuario)
{
    return acesso::nivel_acesso_instrumento(banco, usuario) == acesso::total;
}

} // namespace termovix::trilha
