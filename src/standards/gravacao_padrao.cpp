/*
 * Maps a standard between its Padrao record and the tables padrao_instrumentos and
 * rastreabilidade. Inserting and updating build their SQL from the same column lists, one common
 * and one chosen by model, so a new field added to a list reaches both. Loading also returns the
 * last-calibration dates as read; the caller hands them back to alterar_padrao, which uses them to
 * find the parts that were recalibrated. Writes run inside one transaction per save.
 */
#include "standards/gravacao_padrao.h"

#include "standards/modelos_padrao.h"
#include "store/connector.h"

#include <QStringList>

namespace termovix::padroes {

namespace {

QString flag(bool valor)
{
    return valor ? QStringLiteral("1") : QStringLiteral("0");
}

bool ler_flag(const QVariant& valor)
{
    // Just the text "1", with or without surrounding spaces, counts as set; null, empty and "0"
    // all read as false.
    return valor.toString().trimmed() == QLatin1String("1");
}

QString texto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

struct Coluna {
    QString nome;
    QVariant valor;
};

// The columns a model owns besides the common ones; the rest stay null.
QList<Coluna> colunas_do_modelo(const Padrao& p)
{
    // Columns left out here are absent from the statement altogether, so an update leaves their
    // stored values untouched.
    if (eh_calibrador(p.id_modelo))
        return { { QStringLiteral("chk_mod_pressao"), flag(p.mod_pressao) },
            { QStringLiteral("chk_mod_cp1"), flag(p.mod_cp1) },
            { QStringLiteral("chk_mod_cp2"), flag(p.mod_cp2) },
            { QStringLiteral("incerteza_cp1"), p.incerteza_cp1 },
            { QStringLiteral("incerteza_cp2"), p.incerteza_cp2 } };
    if (eh_forno(p.id_modelo))
        return { { QStringLiteral("mod_for"), p.mod_for }, { QStringLiteral("ver_for"), p.ver_for } };
    if (eh_sensor(p.id_modelo)) {
        QList<Coluna> c { { QStringLiteral("tipo"), p.tipo }, { QStringLiteral("comp"), p.comp },
            { QStringLiteral("diam"), p.diam }, { QStringLiteral("desc_compl"), p.desc_compl },
            { QStringLiteral("probe_auxiliar"), flag(p.probe_auxiliar) } };
        // The wire count belongs to this one sensor model. An unset optional is written as NULL,
        // which loading turns back into an unset optional.
        if (p.id_modelo == modelo::termorresistencia)
            c.append({ QStringLiteral("qtd_fios"), p.qtd_fios ? QVariant(*p.qtd_fios) : QVariant() });
        return c;
    }
    // A model in none of the three families saves the common columns alone.
    return {};
}

QList<Coluna> colunas_comuns(const Padrao& p)
{
    return { { QStringLiteral("identificacao"), p.identificacao },
        { QStringLiteral("fabricante"), p.fabricante }, { QStringLiteral("n_serie"), p.n_serie },
        { QStringLiteral("localizacao"), p.localizacao }, { QStringLiteral("observacoes"), p.observacoes },
        { QStringLiteral("proxima_notificacao"), p.proxima_notificacao },
        { QStringLiteral("id_situacao"), p.id_situacao } };
}

QVariantList valores_rastreio(const Rastreio& r)
{
    // The order must match the placeholders of both the INSERT and the UPDATE on rastreabilidade,
    // which list these five columns in the same sequence.
    return { r.identificacao, r.ultima_calibracao, r.validade, r.num_cert, r.rastr };
}

const QString sql_inserir_rastreio
    = QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, identificacao, ultima_calibracao, "
                     "validade, num_cert, rastr) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)");

void inserir_rastreio(Transacao& t, qlonglong id, const Rastreio& r)
{
    // The id and part code go first, ahead of the five shared values, as in the column list: two
    // plus five fill the seven placeholders.
    t.executar(sql_inserir_rastreio, QVariantList { id, r.nome_esp } + valores_rastreio(r));
}

} // namespace

std::optional<PadraoCarregado> carregar_padrao(Connector& banco, qlonglong id)
{
    // The result is read by position, so a column added in the middle shifts every index below.
    // The LEFT JOIN keeps a standard that has no traceability rows, giving one line with nulls in
    // columns 26 to 31. The other joins are inner: a standard whose model, situation or status row
    // is missing is not found at all.
    const Linhas linhas = banco.select(
        QStringLiteral(
            "SELECT p.id, p.identificacao, p.data_cadastro, p.fabricante, p.n_serie, p.localizacao, "
            "p.observacoes, p.proxima_notificacao, p.id_modelo, p.id_situacao, p.id_status, "
            "p.chk_mod_pressao, p.chk_mod_cp1, p.chk_mod_cp2, p.incerteza_cp1, p.incerteza_cp2, "
            "p.tipo, p.qtd_fios, p.comp, p.diam, p.desc_compl, p.probe_auxiliar, p.mod_for, p.ver_for, "
            "m.descricao, st.descricao, "
            "r.nome_esp, r.identificacao, r.ultima_calibracao, r.validade, r.num_cert, r.rastr "
            "FROM padrao_instrumentos p "
            "JOIN modelo m ON m.id = p.id_modelo "
            "JOIN situacao si ON si.id = p.id_situacao "
            "JOIN status st ON st.id = p.id_status "
            "LEFT JOIN rastreabilidade r ON r.id_pad = p.id "
            "WHERE p.id = ? ORDER BY r.rowid"),
        { id });
    if (linhas.isEmpty())
        return std::nullopt;

    // The standard's own columns repeat on each joined line, so the first line is enough for them.
    const Linha& l = linhas.first();
    PadraoCarregado c;
    Padrao& p = c.padrao;
    p.id = l[0].toLongLong();
    p.identificacao = texto(l[1]);
    p.data_cadastro = texto(l[2]);
    p.fabricante = texto(l[3]);
    p.n_serie = texto(l[4]);
    p.localizacao = texto(l[5]);
    p.observacoes = texto(l[6]);
    p.proxima_notificacao = texto(l[7]);
    p.id_modelo = l[8].toInt();
    p.id_situacao = l[9].toInt();
    p.id_status = l[10].toInt();
    p.mod_pressao = ler_flag(l[11]);
    p.mod_cp1 = ler_flag(l[12]);
    p.mod_cp2 = ler_flag(l[13]);
    p.incerteza_cp1 = texto(l[14]);
    p.incerteza_cp2 = texto(l[15]);
    p.tipo = texto(l[16]);
    // Null stays an unset optional here, unlike the text fields, where null becomes an empty
    // string.
    if (!l[17].isNull())
        p.qtd_fios = l[17].toString();
    p.comp = texto(l[18]);
    p.diam = texto(l[19]);
    p.desc_compl = texto(l[20]);
    p.probe_auxiliar = ler_flag(l[21]);
    p.mod_for = texto(l[22]);
    p.ver_for = texto(l[23]);
    c.descricao_modelo = texto(l[24]);
    c.descricao_status = texto(l[25]);

    // Parts the model does not use are ignored; every part the model has gets a row
    // in the form, filled from the database when it is there.
    p.rastreios = rastreios_vazios(p.id_modelo);
    for (const Linha& linha : linhas) {
        // The code is empty for the null line that the LEFT JOIN gives a standard without rows.
        const QString codigo = texto(linha[26]);
        if (codigo.isEmpty() || !p.rastreio(codigo))
            continue;
        Rastreio& r = p.rastreio_editavel(codigo);
        r.identificacao = texto(linha[27]);
        r.ultima_calibracao = texto(linha[28]);
        r.validade = texto(linha[29]);
        r.num_cert = texto(linha[30]);
        r.rastr = texto(linha[31]);
    }
    // Taken from the filled parts rather than the query lines, so a part without a stored row also
    // has an entry to compare with later.
    for (const Rastreio& r : p.rastreios)
        c.ultimas_calibracoes.insert(r.nome_esp, r.ultima_calibracao);
    return c;
}

std::optional<qlonglong> incluir_padrao(Connector& banco, const Padrao& p)
{
    QList<Coluna> colunas = colunas_comuns(p);
    colunas.append({ QStringLiteral("data_cadastro"), p.data_cadastro });
    colunas.append({ QStringLiteral("id_modelo"), p.id_modelo });
    colunas.append({ QStringLiteral("id_status"), 3 });
    colunas.append(colunas_do_modelo(p));
    // Names, marks and values grow together in one loop, which keeps the nth placeholder bound to
    // the nth column.
    QStringList nomes;
    QStringList marcas;
    QVariantList valores;
    for (const Coluna& c : colunas) {
        nomes << c.nome;
        marcas << QStringLiteral("?");
        valores << c.valor;
    }
    // The situation of a new standard is always "Ativo".
    valores[nomes.indexOf(QStringLiteral("id_situacao"))] = 1;

    qlonglong novo_id = 0;
    const bool ok = banco.transacao([&](Transacao& t) {
        // Column names come from the fixed lists above and are joined into the SQL; the user's
        // values are bound, never joined.
        t.executar(QStringLiteral("INSERT INTO padrao_instrumentos (%1) VALUES (%2)")
                       .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            valores);
        // SQLite keeps the highest id given out for an AUTOINCREMENT table in sqlite_sequence.
        // Reading it in the same transaction as the INSERT ties it to the row just written.
        // Without an entry there is no id for the parts' rows, so returning false abandons the
        // insert.
        const Linhas seq
            = t.select(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'padrao_instrumentos'"));
        if (seq.isEmpty())
            return false;
        novo_id = seq.first().first().toLongLong();
        for (const Rastreio& r : p.rastreios)
            inserir_rastreio(t, novo_id, r);
        return true;
    });
    if (!ok)
        return std::nullopt;
    return novo_id;
}

QStringList partes_recalibradas(const Padrao& p, const QMap<QString, QString>& ultimas_carregadas)
{
    QStringList partes;
    // Dates are compared as text, not as dates. A part loaded with "01/02/2023" and now holding
    // "05/02/2024" is listed; a part missing from the map is compared with an empty string, so it
    // is listed once it has a date.
    for (const Rastreio& r : p.rastreios)
        if (r.ultima_calibracao != ultimas_carregadas.value(r.nome_esp))
            partes << r.nome_esp;
    return partes;
}

bool alterar_padrao(Connector& banco, const Padrao& p, const QMap<QString, QString>& ultimas_carregadas)
{
    // The model and the registration date are not among the updated columns. The model-specific
    // columns follow p.id_modelo, so it must still be the model that was loaded.
    QList<Coluna> colunas = colunas_comuns(p);
    colunas.append({ QStringLiteral("id_status"), p.id_status });
    colunas.append(colunas_do_modelo(p));
    QStringList atribuicoes;
    QVariantList valores;
    for (const Coluna& c : colunas) {
        atribuicoes << c.nome + QStringLiteral(" = ?");
        valores << c.valor;
    }
    // The id comes last because its placeholder is in the WHERE clause, after all the assignments.
    valores << p.id;

    return banco.transacao([&](Transacao& t) {
        t.executar(QStringLiteral("UPDATE padrao_instrumentos SET %1 WHERE id = ?")
                       .arg(atribuicoes.join(QStringLiteral(", "))),
            valores);
        for (const Rastreio& r : p.rastreios) {
            // changes() reports on the latest write of the connection, so no other write may come
            // between this UPDATE and the check. SQLite counts a matched row even when its values
            // stay the same, so zero means that the row does not exist.
            t.executar(
                QStringLiteral("UPDATE rastreabilidade SET identificacao = ?, ultima_calibracao = ?, "
                               "validade = ?, num_cert = ?, rastr = ? WHERE id_pad = ? AND nome_esp = ?"),
                valores_rastreio(r) + QVariantList { p.id, r.nome_esp });
            // A row lost outside this window is written again rather than the
            // user's values silently going nowhere.
            if (t.select(QStringLiteral("SELECT changes()")).first().first().toInt() == 0)
                inserir_rastreio(t, p.id, r);
        }
        // Runs in the same transaction, so acknowledgements disappear only if the new dates are
        // stored as well.
        for (const QString& codigo : partes_recalibradas(p, ultimas_carregadas))
            t.executar(
                QStringLiteral("DELETE FROM notificacoes_padroes WHERE id_instrumento = ? AND nome_esp = ?"),
                { p.id, codigo });
        return true;
    });
}

QList<ModeloPadrao> modelos_de_padrao(Connector& banco)
{
    QList<ModeloPadrao> modelos;
    for (const Linha& m : banco.select(QStringLiteral("SELECT id, descricao FROM modelo ORDER BY descricao")))
        modelos.append({ m[0].toInt(), m[1].toString() });
    return modelos;
}

} // namespace termovix::padroes
