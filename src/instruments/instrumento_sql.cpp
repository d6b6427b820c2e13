/*
 * Reads and writes instrument records and their multicalibration membership. Both write statements
 * draw on one column list and one value list, which must agree in order and number. Time units are
 * held as descriptions in the record and as ids in the table, so the outer insert and update
 * translate them first and then call the inner ones. Writes run in the caller's Transacao, while
 * carregar() and multicalibracao() read through a Connector.
 */
#include "instruments/instrumento_sql.h"

namespace termovix::instrumento_sql {

namespace {

// The order must match valores() position by position, and the separator must stay exactly a comma
// and one space, because atualizar() splits the text on it. A new column needs an entry here, one
// in valores() and a higher placeholder count in inserir().
const QString colunas = QStringLiteral(
    "identificacao, data_cadastro, fabricante, n_serie, localizacao, observacoes, ultima_calibracao, "
    "proxima_calibracao, proxima_notificacao, qtd_periodicidade, tipo_data_periodicidade, qtd_notificar, "
    "tipo_data_notificar, id_status, id_tipo, id_cliente, id_faixa, id_situacao, quatro_ma, vinte_ma, "
    "parametro1, parametro2, comprimento, diametro, modelo, tipo_sensor, resolucao_sensor, probe_auxiliar");

// un_per and un_not are tipo_data ids, passed separately because the record only has the unit
// descriptions. r.id is left out: an insert has none yet and the update appends it.
QVariantList valores(const RegistroInstrumento& r, qlonglong un_per, qlonglong un_not)
{
    return { r.identificacao, r.data_cadastro, r.fabricante, r.n_serie, r.localizacao, r.observacoes,
        r.ultima_calibracao, r.proxima_calibracao, r.proxima_notificacao, r.periodicidade.quantidade, un_per,
        r.notificar.quantidade, un_not, r.id_status, r.id_tipo, nulo_se_vazio(r.id_cliente), r.id_faixa,
        r.id_situacao, r.quatro_ma, r.vinte_ma, r.parametro1, r.parametro2, r.comprimento, r.diametro,
        r.modelo, r.tipo_sensor, r.resolucao_sensor, r.probe_auxiliar };
}

} // namespace

// No value becomes an invalid QVariant, which is distinct from 0: an id of 0 would still be passed
// on as 0.
QVariant nulo_se_vazio(const std::optional<qlonglong>& v)
{
    return v ? QVariant(*v) : QVariant();
}

// Throws when the description, such as "dia(s)", has no row in tipo_data. Callers look up both
// units before writing, so an unknown one stops them before the instrument row is touched.
qlonglong id_tipo_data(Transacao& t, const QString& descricao)
{
    const Linhas r = t.select(QStringLiteral("SELECT id FROM tipo_data WHERE descricao = ?"), { descricao });
    if (r.isEmpty())
        throw sqlite::Erro(QStringLiteral("Unidade de tempo desconhecida: %1").arg(descricao).toStdString());
    return r.first().value(0).toLongLong();
}

void inserir(Transacao& t, const RegistroInstrumento& r, qlonglong un_per, qlonglong un_not)
{
    QStringList marcas;
    // One placeholder for each of the 28 names in colunas and values in valores(); the three
    // counts must stay equal.
    for (int i = 0; i < 28; ++i)
        marcas << QStringLiteral("?");
    t.executar(QStringLiteral("INSERT INTO instrumento (%1) VALUES (%2)").arg(colunas, marcas.join(u',')),
        valores(r, un_per, un_not));
}

// Rewrites every listed column, dates and situation included, so r must be a completely filled
// record: a field left blank overwrites what was stored.
void atualizar(Transacao& t, const RegistroInstrumento& r, qlonglong un_per, qlonglong un_not)
{
    QStringList atribuicoes;
    // Turns "identificacao, data_cadastro" into "identificacao = ?, data_cadastro = ?", keeping
    // the order of valores().
    for (const QString& c : colunas.split(QStringLiteral(", ")))
        atribuicoes << c + QStringLiteral(" = ?");
    QVariantList v = valores(r, un_per, un_not);
    // The id comes last, as the 29th value, for the placeholder in the WHERE clause.
    v << r.id;
    t.executar(
        QStringLiteral("UPDATE instrumento SET %1 WHERE id = ?").arg(atribuicoes.join(QStringLiteral(", "))),
        v);
}

// Returns nothing when the id has no row, and also when a row demanded by an INNER JOIN is absent,
// such as its status or range. The fields below are read by position, 0 to 32, so a change to the
// SELECT list shifts the indices after it.
std::optional<RegistroInstrumento> carregar(Connector& banco, qlonglong id, bool com_unidade)
{
    QString sql = QStringLiteral(
        "SELECT instrumento.id, instrumento.identificacao, instrumento.data_cadastro, "
        "instrumento.fabricante, "
        "instrumento.modelo, instrumento.n_serie, instrumento.localizacao, instrumento.observacoes, "
        "instrumento.ultima_calibracao, instrumento.proxima_calibracao, instrumento.proxima_notificacao, "
        "instrumento.qtd_periodicidade, periodicidade.descricao, instrumento.qtd_notificar, "
        "notificar.descricao, "
        "instrumento.id_status, status.descricao, instrumento.id_tipo, tipo.descricao, "
        "instrumento.id_cliente, "
        "instrumento.id_faixa, faixa.nome, %1, instrumento.id_situacao, instrumento.quatro_ma, "
        "instrumento.vinte_ma, instrumento.parametro1, instrumento.parametro2, instrumento.comprimento, "
        "instrumento.diametro, instrumento.tipo_sensor, instrumento.resolucao_sensor, "
        "instrumento.probe_auxiliar "
        "FROM instrumento "
        "INNER JOIN tipo_data AS periodicidade ON periodicidade.id = instrumento.tipo_data_periodicidade "
        "INNER JOIN tipo_data AS notificar ON notificar.id = instrumento.tipo_data_notificar "
        "INNER JOIN status ON status.id = instrumento.id_status "
        "INNER JOIN tipo ON tipo.id = instrumento.id_tipo "
        "INNER JOIN faixa ON faixa.id = instrumento.id_faixa ");
    // Both branches must replace %1. With the unit, the situation and unit rows become required as
    // well, while the LEFT JOIN still lets through an instrument without a client.
    if (com_unidade) {
        sql = sql.arg(QStringLiteral("unidade.nome"))
            + QStringLiteral("INNER JOIN situacao ON situacao.id = instrumento.id_situacao "
                             "INNER JOIN unidade ON unidade.id = faixa.id_unidade "
                             "LEFT JOIN cliente ON cliente.id = instrumento.id_cliente ");
    } else {
        // An empty text literal holds position 22, so id_situacao stays at 23 and the later
        // indices are valid in both variants.
        sql = sql.arg(QStringLiteral("''"));
    }
    const Linhas linhas = banco.select(sql + QStringLiteral("WHERE instrumento.id = ?"), { id });
    if (linhas.isEmpty())
        return std::nullopt;
    const sqlite::Linha& l = linhas.first();
    const auto texto = [&l](int i) { return l.value(i).toString(); };
    RegistroInstrumento r;
    r.id = l.value(0).toLongLong();
    r.identificacao = texto(1);
    r.data_cadastro = texto(2);
    r.fabricante = texto(3);
    r.modelo = texto(4);
    r.n_serie = texto(5);
    r.localizacao = texto(6);
    r.observacoes = texto(7);
    r.ultima_calibracao = texto(8);
    r.proxima_calibracao = texto(9);
    r.proxima_notificacao = texto(10);
    r.periodicidade = { l.value(11).toInt(), texto(12) };
    r.notificar = { l.value(13).toInt(), texto(14) };
    r.id_status = l.value(15).toInt();
    r.status_descricao = texto(16);
    r.id_tipo = l.value(17).toInt();
    r.tipo_descricao = texto(18);
    // NULL and an empty text both mean no client. Without the second test an empty text would
    // convert to 0 and look like a client id.
    if (!l.value(19).isNull() && !texto(19).isEmpty())
        r.id_cliente = l.value(19).toLongLong();
    r.id_faixa = l.value(20).toLongLong();
    r.faixa_nome = texto(21);
    r.unidade_nome = texto(22);
    r.id_situacao = l.value(23).toInt();
    r.quatro_ma = texto(24);
    r.vinte_ma = texto(25);
    r.parametro1 = texto(26);
    r.parametro2 = texto(27);
    r.comprimento = texto(28);
    r.diametro = texto(29);
    r.tipo_sensor = texto(30);
    r.resolucao_sensor = texto(31);
    r.probe_auxiliar = texto(32);
    return r;
}

// With several memberships the row with the highest rowid wins. If its id_padrao is NULL the
// result is empty; older rows are not tried.
std::optional<qlonglong> multicalibracao(Connector& banco, qlonglong id)
{
    const Linhas r
        = banco.select(QStringLiteral("SELECT id_padrao FROM multicalibracao_x_sensor WHERE id_sensor = ? "
                                      "ORDER BY rowid DESC LIMIT 1"),
            { id });
    if (r.isEmpty() || r.first().value(0).isNull())
        return std::nullopt;
    return r.first().value(0).toLongLong();
}

// Tests only that a row exists, so a membership whose id_padrao is NULL counts here although
// multicalibracao() returns nothing for it.
bool tem_multicalibracao(Transacao& t, qlonglong id)
{
    return !t.select(
                 QStringLiteral("SELECT 1 FROM multicalibracao_x_sensor WHERE id_sensor = ? LIMIT 1"), { id })
                .isEmpty();
}

// Does not look for an existing membership; tem_multicalibracao() can answer that beforehand in
// the same transaction.
void inserir_membro(Transacao& t, qlonglong id_multicalibracao, qlonglong id)
{
    t.executar(QStringLiteral("INSERT INTO multicalibracao_x_sensor (id_padrao, id_sensor) VALUES (?, ?)"),
        { id_multicalibracao, id });
}

// r is taken by value, so the resets below leave the caller's record alone. Whatever calibration
// dates and situation it carried, the new row starts with empty dates and situation 1, and r.id is
// ignored.
qlonglong inserir_novo(Transacao& t, RegistroInstrumento r)
{
    const qlonglong un_per = id_tipo_data(t, r.periodicidade.unidade);
    const qlonglong un_not = id_tipo_data(t, r.notificar.unidade);
    r.ultima_calibracao.clear();
    r.proxima_calibracao.clear();
    r.proxima_notificacao.clear();
    r.id_situacao = 1;
    inserir(t, r, un_per, un_not);
    // Has to follow the insert directly, since another insert in the transaction would change the
    // last id.
    return t.ultimo_id();
}

// Unlike inserir_novo(), keeps the dates and the situation as they stand in r. Descriptions such
// as status_descricao are not written; only the ids count.
void atualizar(Transacao& t, const RegistroInstrumento& r)
{
    const qlonglong un_per = id_tipo_data(t, r.periodicidade.unidade);
    const qlonglong un_not = id_tipo_data(t, r.notificar.unidade);
    atualizar(t, r, un_per, un_not);
}

} // namespace termovix::instrumento_sql
