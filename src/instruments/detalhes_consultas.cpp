/*
 * Fetches one row by its code and returns it as a list of texts in the column order of the SELECT.
 * The public functions differ only in their SQL and share one helper, so callers read fields by
 * position and a reordered column changes what they show.
 */
#include "instruments/detalhes_consultas.h"

namespace termovix::detalhes {

namespace {

QStringList primeira(Connector& banco, const QString& sql, const QString& codigo)
{
    // A blank code returns before the database is asked; otherwise the trimmed code is bound, so "
    // 12 " looks up "12".
    if (codigo.trimmed().isEmpty())
        return {};
    const Linhas r = banco.select(sql, { codigo.trimmed() });
    QStringList textos;
    // A NULL column still adds an empty text, which keeps the later positions in place; no row
    // leaves the list empty.
    if (!r.isEmpty())
        for (const QVariant& v : r.first())
            textos << v.toString();
    return textos;
}

} // namespace

QStringList dados_cliente(Connector& banco, const QString& codigo)
{
    return primeira(banco,
        QStringLiteral("SELECT id, nome, cpf_cnpj, rg_inscricao_estadual, email, endereco, telefone1, "
                       "telefone2 FROM cliente WHERE id = ?"),
        codigo);
}

QStringList dados_calibrador(Connector& banco, const QString& codigo)
{
    // The inner join means a standard whose id_modelo matches no model gives an empty list, just
    // like an unknown code.
    return primeira(banco,
        QStringLiteral("SELECT padrao_instrumentos.id, padrao_instrumentos.identificacao, "
                       "modelo.descricao, padrao_instrumentos.fabricante, padrao_instrumentos.n_serie "
                       "FROM padrao_instrumentos INNER JOIN modelo "
                       "ON modelo.id = padrao_instrumentos.id_modelo WHERE padrao_instrumentos.id = ?"),
        codigo);
}

QStringList dados_forno(Connector& banco, const QString& codigo)
{
    return primeira(banco,
        QStringLiteral("SELECT id, identificacao, mod_for, ver_for, n_serie FROM padrao_instrumentos "
                       "WHERE id = ?"),
        codigo);
}

QStringList dados_multicalibracao(Connector& banco, const QString& codigo)
{
    return primeira(banco, QStringLiteral("SELECT id, nome FROM multicalibracoes WHERE id = ?"), codigo);
}

} // namespace termovix::detalhes
