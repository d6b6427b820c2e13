/*
 * Reads and writes user signatures and the standard texts per type through a Connector that the
 * caller supplies. The writers are plain UPDATEs, so they change existing rows and do not create
 * missing ones.
 */
#include "certificates/preferencias.h"

namespace termovix::preferencias {

namespace {

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

std::optional<QByteArray> ler_assinatura(Connector& banco, qlonglong id_usuario)
{
    const Linhas l
        = banco.select(QStringLiteral("SELECT assinatura_base64 FROM usuario WHERE id = ?"), { id_usuario });
    // Two different outcomes: no such user gives nullopt, while a user whose column is NULL gives
    // an empty array, meaning no signature.
    if (l.isEmpty())
        return std::nullopt;
    return l.first()[0].isNull() ? QByteArray() : l.first()[0].toByteArray();
}

bool gravar_assinatura(Connector& banco, qlonglong id_usuario, const QByteArray& base64)
{
    return banco.update(QStringLiteral("UPDATE usuario SET assinatura_base64 = ? WHERE id = ?"),
        { como_texto(base64), id_usuario });
}

QList<TextosTipo> ler_textos(Connector& banco)
{
    // The inner join drops types without a row in textos, and GROUP BY leaves one entry per type
    // even if textos holds several rows for it.
    QList<TextosTipo> lista;
    for (const Linha& l : banco.select(QStringLiteral(
             "SELECT t.id, t.descricao, x.proc_scrl, x.res_scrl, x.res2_scrl, x.res3_scrl, x.not_ent "
             "FROM tipo t JOIN textos x ON x.id_tipo = t.id GROUP BY t.id ORDER BY t.id"))) {
        lista.append({ l[0].toLongLong(), texto(l[1]),
            { texto(l[2]), texto(l[3]), texto(l[4]), texto(l[5]), texto(l[6]) } });
    }
    return lista;
}

bool gravar_textos(Connector& banco, qlonglong id_tipo, const Textos& t)
{
    return banco.update(
        QStringLiteral("UPDATE textos SET proc_scrl = ?, res_scrl = ?, res2_scrl = ?, res3_scrl = ?, "
                       "not_ent = ? WHERE id_tipo = ?"),
        { t[0], t[1], t[2], t[3], t[4], id_tipo });
}

} // namespace termovix::preferencias
