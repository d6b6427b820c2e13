/*
 * Turns the code held for a standard into the list of its register fields. The role picks one of
 * three queries, each with the code as its single parameter, and the first row comes back as
 * texts. The fields are told apart by position alone, so the SELECT order is part of the
 * interface.
 */
#include "multical/padroes_definicao.h"

#include "multical/textos.h"

namespace termovix::multical {

namespace {

// The filter on the model belongs to the lookup: a code that exists under another role gives no
// row.
QString consulta(PapelPadrao papel)
{
    switch (papel) {
    case PapelPadrao::sensor:
        return QStringLiteral("SELECT p.id, p.identificacao, m.descricao, p.tipo, COALESCE(p.qtd_fios, '-'), "
                              "p.n_serie, p.desc_compl, "
                              "CASE WHEN CAST(p.probe_auxiliar AS INTEGER) = 1 THEN 'Lumic' ELSE '-' END "
                              "FROM padrao_instrumentos p JOIN modelo m ON m.id = p.id_modelo "
                              "WHERE p.id = ? AND p.id_modelo IN (5, 6)");
    case PapelPadrao::forno:
        return QStringLiteral("SELECT p.id, p.identificacao, p.mod_for, p.ver_for, p.n_serie "
                              "FROM padrao_instrumentos p JOIN modelo m ON m.id = p.id_modelo "
                              "WHERE p.id = ? AND m.descricao LIKE 'Forno%'");
    case PapelPadrao::calibrador:
        return QStringLiteral("SELECT p.id, p.identificacao, m.descricao, p.fabricante, p.n_serie "
                              "FROM padrao_instrumentos p JOIN modelo m ON m.id = p.id_modelo "
                              "WHERE p.id = ? AND m.descricao LIKE 'Kestro%'");
    }
    return {};
}

} // namespace

LeituraPadrao ler_padrao(Connector& banco, PapelPadrao papel, const QString& codigo)
{
    LeituraPadrao r;
    bool ok = false;
    const qlonglong id = codigo.trimmed().toLongLong(&ok);
    // Empty or non-numeric text ends here without touching the database; falhou stays false, so it
    // looks the same as an unknown code.
    if (!ok)
        return r;
    Linhas linhas;
    // Through a transaction only to tell a failed statement from a missing standard.
    r.falhou = !banco.transacao([&](Transacao& t) {
        linhas = t.select(consulta(papel), { id });
        return true;
    });
    if (!r.falhou && !linhas.isEmpty())
        r.campos = textos(linhas.first());
    return r;
}

} // namespace termovix::multical
