/*
 * Runs the database work for the notifications window on a connector supplied by the caller. One
 * function fetches the items of a filter, one records dismissals, and two turn an id into the data
 * needed to open its record. The look-ups give nothing when no row is found, and the caller turns
 * that into a message.
 */
#include "notifications/notificacoes_banco.h"

namespace termovix::notificacoes {

QList<ItemNotificacao> itens_do_filtro(
    Connector& banco, const Sessao& sessao, const QDate& hoje, Filtro filtro)
{
    std::optional<QList<ItemNotificacao>> itens = lista_notificacoes(banco, sessao, hoje,
        filtro == Filtro::padroes ? OrigemNotificacao::padroes : OrigemNotificacao::instrumentos);
    // No list becomes an empty one, so the caller cannot tell a user without notifications from a
    // filter without items.
    return itens ? std::move(*itens) : QList<ItemNotificacao>();
}

bool dispensar(Connector& banco, qlonglong id_usuario, const QList<ItemNotificacao>& itens)
{
    // All inserts share one transaction, and its result is returned so that the caller knows
    // whether to drop the rows.
    return banco.transacao([&](Transacao& t) {
        for (const ItemNotificacao& item : itens) {
            const qlonglong id = item.id_instrumento.toLongLong();
            // The two kinds go to separate tables. A standard's dismissal also stores nome_esp,
            // which the instrument table does not receive.
            if (item.de_padrao)
                t.executar(
                    QStringLiteral("INSERT INTO notificacoes_padroes (id_instrumento, id_usuario, nome_esp) "
                                   "VALUES (?, ?, ?)"),
                    { id, id_usuario, item.nome_esp });
            else
                t.executar(
                    QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, ?)"),
                    { id, id_usuario });
        }
        return true;
    });
}

std::optional<InstrumentoParaAbrir> instrumento_para_abrir(Connector& banco, qlonglong id_instrumento)
{
    const Linhas linhas
        = banco.select(QStringLiteral("SELECT i.id_tipo, t.descricao, t.automacao FROM instrumento i "
                                      "JOIN tipo t ON t.id = i.id_tipo WHERE i.id = ?"),
            { id_instrumento });
    // The inner join means that an instrument whose type row is missing is not found either.
    if (linhas.isEmpty())
        return std::nullopt;
    const Linha& l = linhas.first();
    // Only the value 1 counts as automated; a null reads as 0 and gives false.
    return InstrumentoParaAbrir { l.value(0).toInt(), l.value(1).toString(), l.value(2).toInt() == 1 };
}

std::optional<PadraoParaAbrir> padrao_para_abrir(Connector& banco, qlonglong id_padrao)
{
    const Linhas linhas
        = banco.select(QStringLiteral("SELECT p.id_modelo, m.descricao FROM padrao_instrumentos p "
                                      "JOIN modelo m ON m.id = p.id_modelo WHERE p.id = ?"),
            { id_padrao });
    // Here too the join requires both rows, the standard and its model.
    if (linhas.isEmpty())
        return std::nullopt;
    return PadraoParaAbrir { linhas.first().value(0).toInt(), linhas.first().value(1).toString() };
}

} // namespace termovix::notificacoes
