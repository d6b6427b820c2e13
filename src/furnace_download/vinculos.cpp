/*
 * Ties the sensor types, tags and serial number of a download to registered sensors and furnaces.
 * tipo_do_canal turns the reported type text into the type and connection that the two tag
 * look-ups compare with the register. Each of these settles on the first row with the tag, so a
 * later row with the same tag is not tried when that one does not fit. Both furnace look-ups run
 * one query with a different condition.
 */
#include "furnace_download/vinculos.h"

#include "instruments/selecao_instrumentos.h"
#include "standards/busca_padroes.h"

namespace termovix::descarga {

namespace {

// "TC K" becomes "K"; a type without the prefix, such as "Pt100 IEC", stays as it is.
QString sem_prefixo_termopar(QString tipo)
{
    if (tipo.startsWith(QLatin1String("TC ")))
        tipo.remove(0, 3);
    return tipo;
}

// The columns of the reference-sensor picker's rows.
enum { col_id, col_identificacao, col_descricao, col_tipo, col_fios, col_conector };

// The condition put in at %1 brings its own placeholder, which comes before the one for nome_esp,
// so callers pass the condition's value first and the block second. The order by id makes the
// choice repeatable when several furnaces match.
const QString sql_forno
    = QStringLiteral("SELECT p.id, p.identificacao, p.n_serie FROM padrao_instrumentos p "
                     "JOIN modelo m ON m.id = p.id_modelo "
                     "WHERE m.descricao LIKE 'Forno%' AND %1 AND EXISTS (SELECT 1 FROM rastreabilidade r "
                     "WHERE r.id_pad = p.id AND r.nome_esp = ? AND trim(coalesce(r.rastr, '')) <> '') "
                     "ORDER BY p.id LIMIT 1");

std::optional<Forno> primeiro_forno(Connector& banco, const QString& condicao, const QVariantList& valores)
{
    const Linhas l = banco.select(sql_forno.arg(condicao), valores);
    if (l.isEmpty())
        return std::nullopt;
    return Forno { l[0].value(0).toLongLong(), l[0].value(1).toString(), l[0].value(2).toString() };
}

} // namespace

// "TC K (junta interna)" splits into "TC K" and "junta interna" and gives "K" with "junta
// interna"; without a parenthesis the connection is empty.
TipoCanal tipo_do_canal(const QString& texto_tipo)
{
    const qsizetype abre = texto_tipo.indexOf(QLatin1String(" ("));
    const QString nome = abre < 0 ? texto_tipo : texto_tipo.left(abre);
    QString conexao;
    if (abre >= 0) {
        conexao = texto_tipo.mid(abre + 2);
        if (conexao.endsWith(QLatin1Char(')')))
            conexao.chop(1);
    }
    // For a probe the parenthesis holds the sensor type instead of the connection: "Probe 1 (TC
    // R)" gives "R" with "4 fios".
    if (nome.startsWith(QLatin1String("Probe")))
        return { sem_prefixo_termopar(conexao), QStringLiteral("4 fios") };
    return { sem_prefixo_termopar(nome), conexao };
}

std::optional<Cadastro> sensor_teste_por_tag(Connector& banco, const QString& tag, const TipoCanal& canal)
{
    const QList<selecao::LinhaSelecao> sensores = selecao::sensores(banco);
    for (const selecao::LinhaSelecao& s : sensores) {
        if (s.value(int(selecao::Coluna::identificacao)) != tag)
            continue;
        // An empty answer from verificar_canal means that the sensor fits the channel.
        if (!selecao::verificar_canal(&s, canal.tipo, canal.conexao).isEmpty())
            return std::nullopt;
        return Cadastro { s.value(int(selecao::Coluna::id)).toLongLong(), tag,
            s.value(int(selecao::Coluna::tipo)) };
    }
    return std::nullopt;
}

std::optional<Cadastro> sensor_padrao_por_tag(Connector& banco, const QString& tag, const TipoCanal& canal)
{
    const Linhas linhas
        = padroes::buscar_padroes(banco, padroes::TipoBusca::sensor, padroes::criterio_inicial, tag);
    for (const Linha& l : linhas) {
        // The rows found are compared with the tag again, so that only an exact identification is
        // accepted.
        if (l.value(col_identificacao).toString() != tag)
            continue;
        if (padroes::recusa_sensor_verificado(l.value(col_tipo).toString(), l.value(col_fios).toString(),
                l.value(col_conector).toString(), canal.tipo, canal.conexao))
            return std::nullopt;
        return Cadastro { l.value(col_id).toLongLong(), tag, l.value(col_tipo).toString() };
    }
    return std::nullopt;
}

QString parte_sensor_padrao(Connector& banco, qlonglong id_padrao)
{
    const Linhas l = banco.select(QStringLiteral("SELECT nome_esp FROM rastreabilidade "
                                                 "WHERE id_pad = ? AND nome_esp IN ('TR', 'TP') LIMIT 1"),
        { id_padrao });
    return l.isEmpty() ? QString() : l[0].value(0).toString();
}

std::optional<Forno> forno_rastreado(Connector& banco, qlonglong id_padrao, const QString& bloco)
{
    return primeiro_forno(banco, QStringLiteral("p.id = ?"), { id_padrao, bloco });
}

std::optional<Forno> forno_por_numero_serie(
    Connector& banco, const QString& numero_serie, const QString& bloco)
{
    return primeiro_forno(banco, QStringLiteral("p.n_serie = ?"), { numero_serie, bloco });
}

} // namespace termovix::descarga
