/*
 * Builds the SELECT and UPDATE statements for the row of preferencias_certificado and turns its
 * cells into typed answers. Readers go through linha_unica and answer nothing when no row comes
 * back; writers that take a Connector go through alterar, while gravar_contador runs its own
 * UPDATE on a Transacao. Column names come from literals in this code and values are bound, so
 * what a user types does not become part of a statement.
 */
#include "store/preferencias_certificado.h"

namespace termovix::preferencias {

namespace {

QString texto(const QVariant& v)
{
    // Null becomes an empty string; an integer cell holding 42 comes out as "42".
    return v.isNull() ? QString() : v.toString();
}

// A Connector or a Transacao: both read the same way.
template <typename Banco> std::optional<Linha> linha_unica(Banco& banco, const QString& colunas)
{
    // Should the table hold several rows, the lowest rowid is taken, so the readers agree on one
    // row.
    const Linhas l = banco.select(QStringLiteral("SELECT ") + colunas
        + QStringLiteral(" FROM preferencias_certificado ORDER BY rowid LIMIT 1"));
    if (l.isEmpty())
        return std::nullopt;
    return l.first();
}

// The row has no key: every change applies to the table as a whole.
bool alterar(Connector& banco, const QString& atribuicoes, const QVariantList& valores)
{
    // UPDATE adds no row, so an empty table stays empty. The values must follow the order of the
    // question marks in atribuicoes.
    return banco.update(QStringLiteral("UPDATE preferencias_certificado SET ") + atribuicoes, valores);
}

// Column names reach the statement text, so they come from this fixed choice.
QString coluna(Pasta qual)
{
    return qual == Pasta::backup ? QStringLiteral("pasta_backup") : QStringLiteral("pasta");
}

template <typename Banco> std::optional<Numeracao> numeracao(Banco& banco)
{
    const auto l = linha_unica(banco, QStringLiteral("contador, prefixo, sufixo"));
    if (!l)
        return std::nullopt;
    // The indexes follow the order of the column list above; change both together.
    return Numeracao { texto((*l)[0]), texto((*l)[1]), texto((*l)[2]) };
}

template <typename Banco> std::optional<QString> pasta(Banco& banco, Pasta qual)
{
    const auto l = linha_unica(banco, coluna(qual));
    if (!l)
        return std::nullopt;
    return texto((*l)[0]);
}

} // namespace

QString como_texto(const QByteArray& base64)
{
    return QString::fromLatin1(base64);
}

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
    return alterar(banco,
        QStringLiteral("nome_emissor = ?, endereco_emissor = ?, informacao1_emissor = ?, "
                       "informacao2_emissor = ?"),
        { e.nome, e.endereco, e.informacao1, e.informacao2 });
}

// Nothing means there is no row; an empty array means a row without a picture.
std::optional<QByteArray> ler_logo(Connector& banco)
{
    const auto l = linha_unica(banco, QStringLiteral("logo_base64"));
    if (!l)
        return std::nullopt;
    // Stored as text or as a blob of the Base64 characters.
    return (*l)[0].isNull() ? QByteArray() : (*l)[0].toByteArray();
}

bool gravar_logo(Connector& banco, const QByteArray& base64)
{
    return alterar(banco, QStringLiteral("logo_base64 = ?"), { como_texto(base64) });
}

std::optional<Numeracao> ler_numeracao(Connector& banco)
{
    return numeracao(banco);
}

std::optional<Numeracao> ler_numeracao(Transacao& banco)
{
    return numeracao(banco);
}

bool gravar_numeracao(Connector& banco, qlonglong contador, const QString& prefixo, const QString& sufixo)
{
    return alterar(
        banco, QStringLiteral("contador = ?, prefixo = ?, sufixo = ?"), { contador, prefixo, sufixo });
}

// Leaves prefixo and sufixo alone. Sharing a Transacao with ler_numeracao puts the number read and
// the number written in one transaction.
void gravar_contador(Transacao& banco, qlonglong contador)
{
    banco.executar(QStringLiteral("UPDATE preferencias_certificado SET contador = ?"), { contador });
}

std::optional<QString> ler_pasta(Connector& banco, Pasta qual)
{
    return pasta(banco, qual);
}

std::optional<QString> ler_pasta(Transacao& banco, Pasta qual)
{
    return pasta(banco, qual);
}

bool gravar_pasta(Connector& banco, Pasta qual, const QString& pasta)
{
    return alterar(banco, coluna(qual) + QStringLiteral(" = ?"), { pasta });
}

std::optional<bool> primeira_vez(Connector& banco)
{
    const auto l = linha_unica(banco, QStringLiteral("first_time"));
    if (!l)
        return std::nullopt;
    // Compared as text, so an integer 1 and a text "1" both count as set; null and "0" do not.
    return texto((*l)[0]) == QLatin1String("1");
}

bool concluir_primeira_vez(Connector& banco, const QString& certificados, const QString& backup)
{
    // A single statement sets both folders and clears the flag, so a failure cannot leave the flag
    // off with the folders unset.
    return alterar(
        banco, QStringLiteral("pasta = ?, pasta_backup = ?, first_time = '0'"), { certificados, backup });
}

} // namespace termovix::preferencias
