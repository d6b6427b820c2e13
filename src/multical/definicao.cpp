/*
 * Maps a definition to its row and to its two child tables, points and instruments. One column
 * table drives the SELECT, INSERT and UPDATE, so names and values stay in step. Loading reads the
 * row, then the points, then the instruments, whose query depends on the type just read. Saving
 * does its checks and writes inside one transaction: the definition's row goes first, and
 * gravar_filhos() then replaces all its points and instruments.
 */
#include "multical/definicao.h"

#include "multical/textos.h"

namespace termovix::multical {

namespace {

// An invalid QVariant is bound as SQL NULL, so an empty text and a missing one are stored alike.
QVariant ou_nulo(const QString& texto)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

// The text columns of a definition's row, in statement order; tipo_multicalibracao
// follows them.
struct Coluna {
    const char* nome;
    QString Definicao::*campo;
};
// The order here fixes the placeholder order in salvar() and salvar_como() and the result
// positions in carregar(). A new text field needs only an entry here, a member in Definicao and a
// column of that name in the table.
const Coluna colunas[] = {
    { "nome", &Definicao::nome },
    { "unidade", &Definicao::unidade },
    { "tempo", &Definicao::tempo },
    { "estabilizacao", &Definicao::estabilizacao },
    { "temperatura_estabilizacao", &Definicao::temperatura_estabilizacao },
    { "ponto_final", &Definicao::ponto_final },
    { "sensor_padrao", &Definicao::sensor_padrao },
    { "junta_fria_sensor_padrao", &Definicao::junta_fria_sensor_padrao },
    { "forno_padrao", &Definicao::forno_padrao },
    { "lado_forno", &Definicao::lado_forno },
    { "modelo_forno", &Definicao::modelo_forno },
    { "calibrador_padrao", &Definicao::calibrador_padrao },
};
const QString coluna_tipo = QStringLiteral("tipo_multicalibracao");

// "a, b, c" with sufixo after each name ("a = ?, b = ?" for an update).
QString lista_colunas(const QString& sufixo = QString())
{
    QStringList r;
    for (const Coluna& c : colunas)
        r.append(QString::fromLatin1(c.nome) + sufixo);
    r.append(coluna_tipo + sufixo);
    return r.join(QStringLiteral(", "));
}

// Must follow the order of lista_colunas(): the twelve texts, then the type as its number. A value
// out of place would be written to another column without an SQL error.
QVariantList valores_definicao(const Definicao& d)
{
    QVariantList r;
    for (const Coluna& c : colunas)
        r.append(ou_nulo(d.*c.campo));
    r.append(static_cast<int>(d.tipo));
    return r;
}

// Replaces the children whole instead of comparing them with what is stored. It relies on the
// caller's open transaction, since a failure between DELETE and INSERT would otherwise lose the
// old rows, and on d.id already naming the stored definition.
void gravar_filhos(Transacao& t, const Definicao& d)
{
    t.executar(QStringLiteral("DELETE FROM multicalibracoes_pontos WHERE id_multicalibracoes = ?"), { d.id });
    // Rows go in list order because carregar() reads them back by rowid. The list of points sets
    // the count; a shorter ordem_pontos gives an empty text through value(), stored as null.
    for (qsizetype i = 0; i < d.pontos.size(); ++i)
        t.executar(QStringLiteral("INSERT INTO multicalibracoes_pontos (id_multicalibracoes, ordem, ponto) "
                                  "VALUES (?, ?, ?)"),
            { d.id, ou_nulo(d.ordem_pontos.value(i)), ou_nulo(d.pontos[i]) });
    t.executar(
        QStringLiteral("DELETE FROM multicalibracoes_sensores WHERE multicalibracoes_id = ?"), { d.id });
    // sensores_id decides how many rows there are. Junctions and channels are matched by index,
    // and one missing at the end of its list becomes null.
    for (qsizetype i = 0; i < d.sensores_id.size(); ++i)
        t.executar(QStringLiteral("INSERT INTO multicalibracoes_sensores (multicalibracoes_id, sensor_id, "
                                  "junta_fria, canal) VALUES (?, ?, ?, ?)"),
            { d.id, ou_nulo(d.sensores_id[i]), ou_nulo(d.juntas_frias.value(i)),
                ou_nulo(d.canais.value(i)) });
}

// Both queries return the same eight positions, so callers need not know the type; for indicators
// the model replaces the sensor type and the connector is an empty text. The INNER JOIN leaves out
// a row whose instrument no longer exists. The CAST sorts channel "2" before "10", which a text
// comparison would reverse, and rowid settles equal channels.
QList<LinhaInstrumento> ler_instrumentos(Connector& banco, qlonglong id, Tipo tipo)
{
    // A range, unit or connector row that went missing leaves its cells empty rather
    // than dropping the instrument, which a later save would then lose.
    const QString sql = tipo == Tipo::sensores
        ? QStringLiteral("SELECT i.id, i.identificacao, i.tipo_sensor, f.nome, ms.junta_fria, u.nome, "
                         "ms.canal, c.descricao FROM multicalibracoes_sensores ms "
                         "INNER JOIN instrumento i ON i.id = ms.sensor_id "
                         "LEFT JOIN faixa f ON f.id = i.id_faixa LEFT JOIN unidade u ON u.id = f.id_unidade "
                         "LEFT JOIN conector c ON c.id = i.probe_auxiliar "
                         "WHERE ms.multicalibracoes_id = ? ORDER BY CAST(ms.canal AS INTEGER), ms.rowid")
        : QStringLiteral("SELECT i.id, i.identificacao, i.modelo, f.nome, ms.junta_fria, u.nome, "
                         "ms.canal, '' FROM multicalibracoes_sensores ms "
                         "INNER JOIN instrumento i ON i.id = ms.sensor_id "
                         "LEFT JOIN faixa f ON f.id = i.id_faixa LEFT JOIN unidade u ON u.id = f.id_unidade "
                         "WHERE ms.multicalibracoes_id = ? ORDER BY CAST(ms.canal AS INTEGER), ms.rowid");
    QList<LinhaInstrumento> r;
    for (const Linha& l : banco.select(sql, { id }))
        r.append(textos(l));
    return r;
}

bool nome_em_uso(Transacao& t, const QString& nome)
{
    return !t.select(QStringLiteral("SELECT 1 FROM multicalibracoes WHERE nome = ? LIMIT 1"), { nome })
                .isEmpty();
}

} // namespace

std::optional<DefinicaoCarregada> carregar(Connector& banco, qlonglong id)
{
    const Linhas linhas = banco.select(QStringLiteral("SELECT id, ") + lista_colunas()
            + QStringLiteral(" FROM multicalibracoes WHERE id = ?"),
        { id });
    if (linhas.isEmpty())
        return std::nullopt;
    const Linha& l = linhas.first();
    DefinicaoCarregada c;
    Definicao& d = c.definicao;
    d.id = l.value(0).toLongLong();
    // Position 0 is the id, so the texts take 1 to 12 and i stands at 13, the type, when the loop
    // ends.
    int i = 1;
    for (const Coluna& coluna : colunas)
        d.*coluna.campo = texto(l.value(i++));
    // Anything but 1, a null included, loads as sensores.
    d.tipo = l.value(i).toInt() == 1 ? Tipo::indicadores : Tipo::sensores;
    for (const Linha& p : banco.select(QStringLiteral("SELECT ordem, ponto FROM multicalibracoes_pontos "
                                                      "WHERE id_multicalibracoes = ? ORDER BY rowid"),
             { id })) {
        d.ordem_pontos.append(texto(p.value(0)));
        d.pontos.append(texto(p.value(1)));
    }
    c.linhas = ler_instrumentos(banco, id, d.tipo);
    // The parallel lists are filled from the same rows the window shows, so index n means the same
    // instrument in each. Positions 0, 4 and 6 are the id, the junction and the channel.
    for (const LinhaInstrumento& s : c.linhas) {
        d.sensores_id.append(s.value(0));
        d.juntas_frias.append(s.value(4));
        d.canais.append(s.value(6));
    }
    return c;
}

ResultadoGravacao salvar(Connector& banco, const Definicao& definicao)
{
    ResultadoGravacao r;
    r.id = definicao.id;
    // Set inside the transaction to tell this refusal from a database failure: both leave ok
    // false, but only this one fills recusa.
    bool excluida = false;
    r.ok = banco.transacao([&](Transacao& t) {
        // Deleted from the list while this window was open: writing its points and
        // sensors now would leave rows that belong to no definition.
        if (t.select(QStringLiteral("SELECT 1 FROM multicalibracoes WHERE id = ?"), { definicao.id })
                .isEmpty()) {
            excluida = true;
            return false;
        }
        QVariantList valores = valores_definicao(definicao);
        // The id goes last because the WHERE placeholder comes after those of the SET list.
        valores.append(definicao.id);
        t.executar(QStringLiteral("UPDATE multicalibracoes SET ") + lista_colunas(QStringLiteral(" = ?"))
                + QStringLiteral(" WHERE id = ?"),
            valores);
        gravar_filhos(t, definicao);
        return true;
    });
    if (excluida)
        r.recusa = msg_definicao_excluida;
    return r;
}

// definicao is taken by value: the new name and id are set on this copy, and the caller learns the
// id only through the result.
ResultadoGravacao salvar_como(Connector& banco, Definicao definicao, const QString& nome)
{
    ResultadoGravacao r;
    // A name of blanks only would be a definition nobody can tell apart in the list.
    if (nome.trimmed().isEmpty()) {
        r.recusa = msg_nome_vazio;
        return r;
    }
    // Only the blank check trims; the name is compared and stored with its surrounding blanks as
    // typed.
    definicao.nome = nome;
    bool existe = false;
    r.ok = banco.transacao([&](Transacao& t) {
        // Looked up in the same transaction as the INSERT, so the check and the write belong to
        // one unit.
        if (nome_em_uso(t, nome)) {
            existe = true;
            return false;
        }
        const QVariantList valores = valores_definicao(definicao);
        QStringList marcas;
        // One mark per value, thirteen here, so the count follows the column table.
        marcas.fill(QStringLiteral("?"), valores.size());
        t.executar(QStringLiteral("INSERT INTO multicalibracoes (") + lista_colunas()
                + QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")"),
            valores);
        // Needed before gravar_filhos(), which writes the points and instruments under
        // definicao.id; until here the copy still carries the id of the definition it came from,
        // whose children would be replaced instead.
        definicao.id = t.ultimo_id();
        gravar_filhos(t, definicao);
        return true;
    });
    if (existe)
        r.recusa = msg_nome_existe;
    // After a refusal or failure the id stays 0, the value for a definition not stored.
    if (r.ok)
        r.id = definicao.id;
    return r;
}

// Children go before the definition's own row, all in one transaction. An id with no rows deletes
// nothing and is not treated as an error.
bool excluir(Connector& banco, qlonglong id)
{
    return banco.transacao([&](Transacao& t) {
        t.executar(
            QStringLiteral("DELETE FROM multicalibracoes_pontos WHERE id_multicalibracoes = ?"), { id });
        t.executar(
            QStringLiteral("DELETE FROM multicalibracoes_sensores WHERE multicalibracoes_id = ?"), { id });
        t.executar(QStringLiteral("DELETE FROM multicalibracoes WHERE id = ?"), { id });
        // SQLite hands a deleted id to the next definition saved: an assignment left
        // behind would open that unrelated definition from the instrument.
        t.executar(QStringLiteral("DELETE FROM multicalibracao_x_sensor WHERE id_padrao = ?"), { id });
        return true;
    });
}

QStringList pontos_do_instrumento(Connector& banco, qlonglong id_instrumento)
{
    QStringList r;
    for (const Linha& l :
        banco.select(QStringLiteral("SELECT valor FROM ponto WHERE id_instrumento = ? ORDER BY rowid"),
            { id_instrumento }))
        r.append(texto(l.value(0)));
    return r;
}

} // namespace termovix::multical
