#include "certificates/preferencias.h"

namespace termovix::preferencias {

namespace {

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// The preferences table has exactly one row: every statement reads or changes it
// without a condition.
std::optional<Linha> linha_unica(Connector& banco, const QString& colunas)
{
    const Linhas l = banco.select(
        QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM preferencias_certificado LIMIT 1"));
    if (l.isEmpty())
        return std::nullopt;
    return l.first();
}

// The columns are text: a picture bound as bytes would be kept as a blob, which
// other readers of the database do not expect.
QString como_texto(const QByteArray& base64)
{
    return QString::fromLatin1(base64);
}

QString coluna(Pasta qual)
{
    return qual == Pasta::backup ? QStringLiteral("pasta_backup") : QStringLiteral("pasta");
}

} // namespace

std::optional<Emissor> ler_emissor(Connector& banco)
{
    const auto l = linha_unica(
        banco, QStringLiteral("nome_emissor, endereco_emissor, informacao1_emissor, informacao2_emissor"));
    if (!l)
        return std::nullopt;
    return Emissor { texto((*l)[0]), texto((*l)[1]), texto((*l)[2]), texto((*l)[3]) };
}

bool gravar_emissor(Connector& banco, const Emissor& e)
{
    return banco.update(
        QStringLiteral("UPDATE preferencias_certificado SET nome_emissor = ?, endereco_emissor = ?, "
                       "informacao1_emissor = ?, informacao2_emissor = ?"),
        { e.nome, e.endereco, e.informacao1, e.informacao2 });
}

std::optional<QByteArray> ler_logo(Connector& banco)
{
    const auto l = linha_unica(banco, QStringLiteral("logo_base64"));
    if (!l)
        return std::nullopt;
    return (*l)[0].isNull() ? QByteArray() : (*l)[0].toByteArray();
}

bool gravar_logo(Connector& banco, const QByteArray& base64)
{
    return banco.update(
        QStringLiteral("UPDATE preferencias_certificado SET logo_base64 = ?"), { como_texto(base64) });
}

std::optional<QByteArray> ler_assinatura(Connector& banco, qlonglong id_usuario)
{
    const Linhas l
        = banco.select(QStringLiteral("SELECT assinatura_base64 FROM usuario WHERE id = ?"), { id_usuario });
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

std::optional<Numeracao> ler_numeracao(Connector& banco)
{
    const auto l = linha_unica(banco, QStringLiteral("contador, prefixo, sufixo"));
    if (!l)
        return std::nullopt;
    return Numeracao { texto((*l)[0]), texto((*l)[1]), texto((*l)[2]) };
}

bool gravar_numeracao(Connector& banco, qlonglong contador, const QString& prefixo, const QString& sufixo)
{
    return banco.update(
        QStringLiteral("UPDATE preferencias_certificado SET contador = ?, prefixo = ?, sufixo = ?"),
        { contador, prefixo, sufixo });
}

std::optional<QString> ler_pasta(Connector& banco, Pasta qual)
{
    const auto l = linha_unica(banco, coluna(qual));
    if (!l)
        return std::nullopt;
    return texto((*l)[0]);
}

bool gravar_pasta(Connector& banco, Pasta qual, const QString& pasta)
{
    return banco.update(
        QStringLiteral("UPDATE preferencias_certificado SET ") + coluna(qual) + QStringLiteral(" = ?"),
        { pasta });
}

} // namespace termovix::preferencias
