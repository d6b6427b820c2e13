/*
 * Builds the optional WHERE part of the register searches. Each condition is stored together with
 * its values, so the joined text and the value list keep the same placeholder order.
 */
#include "registries/consulta.h"

#include <QStringList>

namespace termovix::registros {

namespace {

QString escapar_like(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        // The backslash is escaped too, or a typed one would act as the escape sign. A typed 50%
        // becomes 50\%, and padrao_contem makes it %50\%%.
        if (c == u'\\' || c == u'%' || c == u'_')
            r += u'\\';
        r += c;
    }
    return r;
}

} // namespace

QString padrao_contem(const QString& texto)
{
    return u'%' + escapar_like(texto) + u'%';
}

QString padrao_prefixo(const QString& texto)
{
    return escapar_like(texto) + u'%';
}

void Condicoes::adicionar(const QString& condicao, const QVariantList& valores)
{
    condicoes_.append(condicao);
    valores_.append(valores);
}

void Condicoes::situacao(const QString& coluna, FiltroSituacao filtro)
{
    if (filtro == FiltroSituacao::ativo)
        adicionar(coluna + QStringLiteral(" = 1"));
    else if (filtro == FiltroSituacao::inativo)
        adicionar(coluna + QStringLiteral(" = 2"));
}

QString Condicoes::where() const
{
    if (condicoes_.isEmpty())
        return {};
    return QStringLiteral(" WHERE ") + condicoes_.join(QStringLiteral(" AND "));
}

} // namespace termovix::registros
