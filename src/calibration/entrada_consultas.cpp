/*
 * Reads the instrument and the chosen standards from the database into plain structs of texts for
 * the entry windows. A NULL column becomes an empty text on the way, so the structs don't tell
 * NULL from empty. The instrument query returns one row per point and is folded into one struct.
 * The three standard readers share primeiro_registro, which takes a single row by id, and then
 * pick the fields by position, so each column list and the indexes that read it must change
 * together.
 */
#include "calibration/entrada_consultas.h"

#include "store/connector.h"

namespace termovix::entrada {

namespace {

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// The first row of a query on one standard's id, NULLs as empty texts.
std::optional<QStringList> primeiro_registro(Connector& banco, const QString& sql, const QString& id)
{
    // The texts keep the order of the SELECT list, which is what the callers index by.
    const Linhas r = banco.select(sql, { id });
    if (r.isEmpty())
        return std::nullopt;
    QStringList campos;
    for (const auto& v : r.first())
        campos << texto(v);
    return campos;
}

// The join kind is filled in for four tables: the points, the calibrator parameter, the link to
// the standard and the standard itself. One arg call is enough because it replaces each "%1".
// Range, unit and type are inner joins in both modes, so an instrument lacking one of them is not
// found; the client is optional in both.
QString padrao_instrumento_sql(bool pressao)
{
    const QString juncao = pressao ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN");
    // Sensors have no calibration points of their own, yet their resolution and range
    // must still be read: the temperature road keeps the instrument without points.
    return QStringLiteral(
        "SELECT i.id, i.identificacao, f.nome, u.nome, p.valor, p.tolerancia, p.resolucao, p.corrente, "
        "c.id, c.nome, ca.parametro, t.descricao, t.endereco, t.id, i.parametro1, i.parametro2, "
        "i.quatro_ma, i.vinte_ma, i.resolucao_sensor, pi.id, pi.identificacao, pi.chk_mod_cp1, "
        "pi.chk_mod_cp2, pi.incerteza_cp1, pi.incerteza_cp2, p.id, pi.id_modelo "
        "FROM instrumento i "
        "JOIN faixa f ON f.id = i.id_faixa "
        "JOIN unidade u ON u.id = f.id_unidade "
        "%1 ponto p ON p.id_instrumento = i.id "
        "LEFT JOIN cliente c ON c.id = i.id_cliente "
        "%1 codigo_a ca ON ca.id_faixa = f.id "
        "JOIN tipo t ON t.id = i.id_tipo "
        "%1 padrao_x_instrumento pxi ON pxi.id_instrumento = i.id "
        "%1 padrao_instrumentos pi ON pi.id = pxi.id_padrao "
        "WHERE i.id = ? ORDER BY p.id")
        .arg(juncao);
}

} // namespace

// Columns are read by their position in padrao_instrumento_sql. A new column belongs at the end of
// that list, or the numbers below shift.
std::optional<Dados_instrumento> carregar_instrumento(Connector& banco, qlonglong id, bool pressao)
{
    const Linhas linhas = banco.select(padrao_instrumento_sql(pressao), { id });
    if (linhas.isEmpty())
        return std::nullopt;
    Dados_instrumento d;
    for (const auto& l : linhas)
        if (!l[25].isNull())
            d.pontos << Ponto_instrumento { texto(l[4]), texto(l[5]), texto(l[6]), texto(l[7]) };
    // The fields that don't belong to a point are taken once, from the last row. Where a join
    // brings several values, the row with the highest point id decides.
    const auto& u = linhas.last();
    d.id = texto(u[0]);
    d.identificacao = texto(u[1]);
    d.faixa_nome = texto(u[2]);
    d.unidade = texto(u[3]);
    d.id_cliente = texto(u[8]);
    d.nome_cliente = texto(u[9]);
    d.parametro_calibrador = texto(u[10]);
    d.tipo_descricao = texto(u[11]);
    d.endereco = texto(u[12]);
    d.id_tipo = u[13].toInt();
    d.parametro1 = texto(u[14]);
    d.parametro2 = texto(u[15]);
    d.quatro_ma = texto(u[16]);
    d.vinte_ma = texto(u[17]);
    d.resolucao_sensor = texto(u[18]);
    d.id_padrao = texto(u[19]);
    d.identificacao_padrao = texto(u[20]);
    d.chk_mod_cp1 = texto(u[21]);
    d.chk_mod_cp2 = texto(u[22]);
    d.incerteza_cp1 = texto(u[23]);
    d.incerteza_cp2 = texto(u[24]);
    d.id_modelo_padrao = texto(u[26]);
    return d;
}

// The member pointer picks the field, so &Ponto_instrumento::tolerancia gives the tolerances at
// the same indexes as the points.
QStringList coluna_pontos(const Dados_instrumento& dados, QString Ponto_instrumento::*campo)
{
    QStringList valores;
    for (const Ponto_instrumento& p : dados.pontos)
        valores << p.*campo;
    return valores;
}

std::optional<Calibrador_escolhido> ler_calibrador(Connector& banco, const QString& id)
{
    const auto c = primeiro_registro(banco,
        QStringLiteral("SELECT p.id, p.identificacao, m.descricao, p.fabricante, p.n_serie "
                       "FROM padrao_instrumentos p LEFT JOIN modelo m ON m.id = p.id_modelo "
                       "WHERE p.id = ?"),
        id);
    if (!c)
        return std::nullopt;
    // The empty braces leave PadraoUsado's second member at its default.
    return Calibrador_escolhido { { (*c)[0].toLongLong(), {}, (*c)[1], (*c)[2] }, (*c)[3], (*c)[4] };
}

std::optional<Forno_escolhido> ler_forno(Connector& banco, const QString& id)
{
    const auto c = primeiro_registro(banco,
        QStringLiteral(
            "SELECT id, identificacao, mod_for, ver_for, n_serie FROM padrao_instrumentos WHERE id = ?"),
        id);
    if (!c)
        return std::nullopt;
    // A furnace keeps its model in its own row, in mod_for, so there is no join to modelo; ver_for
    // becomes the edition.
    return Forno_escolhido { { (*c)[0].toLongLong(), {}, (*c)[1], (*c)[2] }, (*c)[3], (*c)[4] };
}

std::optional<Sensor_escolhido> ler_sensor(Connector& banco, const QString& id)
{
    const auto c = primeiro_registro(banco,
        QStringLiteral(
            "SELECT p.id, p.identificacao, m.descricao, p.tipo, p.qtd_fios, p.n_serie, p.desc_compl, "
            "p.probe_auxiliar FROM padrao_instrumentos p LEFT JOIN modelo m ON m.id = p.id_modelo "
            "WHERE p.id = ?"),
        id);
    if (!c)
        return std::nullopt;
    Sensor_escolhido s { { (*c)[0].toLongLong(), {}, (*c)[1], (*c)[2] }, (*c)[3], (*c)[4], (*c)[5], (*c)[6],
        (*c)[7] };
    if (s.fios.isEmpty())
        s.fios = QStringLiteral("-");
    // The column holds a flag, and only "1", spaces aside, counts as set.
    s.probe = s.probe.trimmed() == QStringLiteral("1") ? QStringLiteral("Lumic") : QStringLiteral("-");
    return s;
}

std::optional<QString> codigo_parte_sensor(Connector& banco, const QString& id)
{
    const Linhas r
        = banco.select(QStringLiteral("SELECT r.nome_esp FROM rastreabilidade r "
                                      "JOIN padrao_instrumentos p ON p.id = r.id_pad WHERE p.id = ?"),
            { id });
    // A record whose code is NULL or empty counts as no code, the same as no record. Only the
    // first row is looked at.
    if (r.isEmpty() || texto(r.first().first()).isEmpty())
        return std::nullopt;
    return texto(r.first().first());
}

} // namespace termovix::entrada
