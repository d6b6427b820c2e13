/*
 * Reads and writes the tipo table and gives each new type its companion row in textos. Pictures
 * pass through as Base64 in both directions: carregar hands back the stored bytes undecoded, and
 * both writers send them through imagem. Each write runs as one transaction, so a description
 * cannot be saved without its picture step.
 */
#include "registries/tipos_instrumento.h"

namespace termovix::tipos {

namespace {

// Pictures travel to SQLite as a blob of their Base64 characters; no picture is
// stored as empty text.
QVariant imagem(const QByteArray& base64)
{
    return base64.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(base64);
}

} // namespace

std::optional<DadosTipo> carregar(Connector& banco, qlonglong id)
{
    const Linhas l
        = banco.select(QStringLiteral("SELECT descricao, img_base64 FROM tipo WHERE id = ?"), { id });
    if (l.isEmpty())
        return std::nullopt;
    return DadosTipo { l.first().value(0).toString(), l.first().value(1).toByteArray() };
}

QStringList descricoes(Connector& banco)
{
    QStringList r;
    for (const Linha& l : banco.select(QStringLiteral("SELECT descricao FROM tipo ORDER BY id")))
        r.append(l.value(0).toString());
    return r;
}

// The comparison leaves out exceto_id, so a type being edited does not clash with its own
// description.
bool existe(Connector& banco, const QString& descricao, qlonglong exceto_id)
{
    return !banco
                .select(QStringLiteral("SELECT 1 FROM tipo WHERE descricao = ? AND id <> ?"),
                    { descricao, exceto_id })
                .isEmpty();
}

std::optional<qlonglong> criar(Connector& banco, const DadosTipo& dados)
{
    // Filled inside the lambda through the reference capture, but handed out only when transacao
    // reports success.
    qlonglong id = 0;
    const bool ok = banco.transacao([&](Transacao& t) {
        t.executar(QStringLiteral("INSERT INTO tipo (descricao, automacao, endereco) VALUES (?, 0, '')"),
            { dados.descricao });
        // Read right after the insert into tipo: the insert into textos below would replace the
        // last id.
        id = t.ultimo_id();
        t.executar(
            QStringLiteral("UPDATE tipo SET img_base64 = ? WHERE id = ?"), { imagem(dados.img_base64), id });
        t.executar(
            QStringLiteral("INSERT INTO textos (id_tipo, proc_scrl, res_scrl, res2_scrl, res3_scrl, not_ent) "
                           "VALUES (?, '', '', '', '', '')"),
            { id });
        return true;
    });
    if (!ok)
        return std::nullopt;
    return id;
}

// The picture is written every time, so an empty img_base64 erases the stored one; to keep it,
// pass back what carregar gave.
bool atualizar(Connector& banco, qlonglong id, const DadosTipo& dados)
{
    return banco.transacao([&](Transacao& t) {
        t.executar(QStringLiteral("UPDATE tipo SET descricao = ? WHERE id = ?"), { dados.descricao, id });
        t.executar(
            QStringLiteral("UPDATE tipo SET img_base64 = ? WHERE id = ?"), { imagem(dados.img_base64), id });
        return true;
    });
}

} // namespace termovix::tipos
