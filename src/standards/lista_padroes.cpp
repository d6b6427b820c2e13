/*
 * Searches the standards, one line for each, and deletes a standard together with its dependants.
 * The SQL picks the traceability row with the earliest validity and applies the text and situation
 * filters; the due state is then worked out in C++ from that row and the given day, and the
 * calibration filter acts on the result. The day is a parameter, so the search never reads the
 * clock itself.
 */
#include "standards/lista_padroes.h"

#include "base/datas.h"
#include "store/connector.h"

#include <QSet>
#include <QStringList>

namespace termovix::padroes {

namespace {

QString texto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

// Validities compared as the number year-month-day, as the laboratory's older
// databases already hold them.
const QString data_numero
    = QStringLiteral("CAST(substr(%1, 7, 4) || substr(%1, 4, 2) || substr(%1, 1, 2) AS INTEGER)");

} // namespace

QString escapar_like(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        // The escape character is itself escaped, or a typed backslash would change the meaning of
        // what follows. For example, 50%_a becomes 50\%\_a.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            r += QLatin1Char('\\');
        r += c;
    }
    return r;
}

EstadoPrazo estado_prazo(const QString& validade, const QString& proxima_notificacao, const QDate& hoje)
{
    // Expiry is tested first and wins over a due notification; both limits include today. With
    // today 10/05/2025, a validity of 10/05/2025 is vencido, while 20/06/2025 with a notification
    // on 01/05/2025 is avencer.
    const QDate v = ler_data(validade);
    if (v.isValid() && v <= hoje)
        return EstadoPrazo::vencido;
    const QDate n = ler_data(proxima_notificacao);
    if (n.isValid() && n <= hoje)
        return EstadoPrazo::avencer;
    return EstadoPrazo::dentro;
}

QList<LinhaPadrao> pesquisar_padroes(Connector& banco, const FiltroLista& filtro, const QDate& hoje)
{
    // Dates are stored as day/month/year text, which does not sort by time, so both sides are
    // turned into numbers: "05/03/2025" becomes 20250305. Empty validities are excluded inside the
    // subquery too, otherwise they would become the minimum and hide the standard's real dates.
    QString sql = QStringLiteral(
        "SELECT p.id, p.identificacao, m.descricao, p.fabricante, p.n_serie, p.localizacao, st.descricao, "
        "si.descricao, r.ultima_calibracao, r.validade, r.nome_esp, p.proxima_notificacao, p.id_modelo "
        "FROM padrao_instrumentos p "
        "JOIN modelo m ON m.id = p.id_modelo "
        "JOIN status st ON st.id = p.id_status "
        "JOIN situacao si ON si.id = p.id_situacao "
        "JOIN rastreabilidade r ON r.id_pad = p.id "
        "WHERE r.validade <> '' AND %1 = (SELECT MIN(%2) FROM rastreabilidade r2 "
        "WHERE r2.id_pad = p.id AND r2.validade <> '')")
                      .arg(data_numero.arg(QStringLiteral("r.validade")),
                          data_numero.arg(QStringLiteral("r2.validade")));
    // Each filter appends its condition and its value together, so values stay in placeholder
    // order. An empty filter adds nothing.
    QVariantList valores;
    if (!filtro.codigo.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND p.id = ?");
        valores << filtro.codigo.trimmed();
    }
    if (!filtro.n_serie.isEmpty()) {
        sql += QStringLiteral(" AND p.n_serie LIKE '%' || ? || '%' ESCAPE '\\'");
        valores << escapar_like(filtro.n_serie);
    }
    if (!filtro.identificacao.isEmpty()) {
        sql += QStringLiteral(" AND p.identificacao LIKE '%' || ? || '%' ESCAPE '\\'");
        valores << escapar_like(filtro.identificacao);
    }
    if (filtro.situacao != Situacao::todos) {
        sql += QStringLiteral(" AND p.id_situacao = ?");
        valores << (filtro.situacao == Situacao::ativo ? 1 : 2);
    }
    // The rowid order decides ties: of two parts with the same earliest validity, the one stored
    // first is kept by the loop below.
    sql += QStringLiteral(" ORDER BY p.id, r.rowid");

    const Linhas linhas = banco.select(sql, valores);
    QList<LinhaPadrao> resultado;
    QSet<qlonglong> vistos;
    for (const Linha& l : linhas) {
        LinhaPadrao p;
        p.id = l[0].toLongLong();
        // Two parts tied on the earliest validity: the first one stands for the standard.
        if (vistos.contains(p.id))
            continue;
        vistos.insert(p.id);
        p.identificacao = texto(l[1]);
        p.modelo = texto(l[2]);
        p.fabricante = texto(l[3]);
        p.n_serie = texto(l[4]);
        p.localizacao = texto(l[5]);
        p.status = texto(l[6]);
        p.situacao = texto(l[7]);
        p.ultima_calibracao = texto(l[8]);
        p.validade = texto(l[9]);
        p.nome_esp = texto(l[10]);
        p.proxima_notificacao = texto(l[11]);
        p.id_modelo = l[12].toInt();
        p.estado = estado_prazo(p.validade, p.proxima_notificacao, hoje);
        // Filtered here rather than in the SQL because the state depends on estado_prazo, whose
        // rules would otherwise have to be repeated in the query.
        if (filtro.calibracao == FiltroCalibracao::vencida && p.estado != EstadoPrazo::vencido)
            continue;
        if (filtro.calibracao == FiltroCalibracao::prestes && p.estado != EstadoPrazo::avencer)
            continue;
        resultado.append(p);
    }
    return resultado;
}

bool excluir_padrao(Connector& banco, qlonglong id)
{
    return banco.transacao([id](Transacao& t) {
        t.executar(QStringLiteral("DELETE FROM rastreabilidade WHERE id_pad = ?"), { id });
        t.executar(QStringLiteral("DELETE FROM padrao_instrumentos WHERE id = ?"), { id });
        t.executar(QStringLiteral("DELETE FROM padrao_x_instrumento WHERE id_padrao = ?"), { id });
        // Multicalibrations are kept: the reference is cleared along with the fields that go with
        // it. The furnace reference below is treated the same way.
        t.executar(QStringLiteral("UPDATE multicalibracoes SET sensor_padrao = NULL, estabilizacao = NULL "
                                  "WHERE sensor_padrao = ?"),
            { id });
        t.executar(QStringLiteral("UPDATE multicalibracoes SET forno_padrao = NULL, lado_forno = NULL, "
                                  "modelo_forno = NULL WHERE forno_padrao = ?"),
            { id });
        return true;
    });
}

} // namespace termovix::padroes
