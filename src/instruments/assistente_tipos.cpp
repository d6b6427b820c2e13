/*
 * Lists the instrument types for a picker and deletes one type on request. The listing narrows by
 * text in SQL and by automation flag in C++. The deletion runs its checks and both deletes in one
 * transaction body, where a refusal returns false and leaves its reason in the variable handed
 * back.
 */
#include "instruments/assistente_tipos.h"

#include "registries/consulta.h"

namespace termovix::assistente {

QList<TipoOferecido> listar_tipos(Connector& banco, const QString& texto, Filtro filtro)
{
    QString sql = QStringLiteral("SELECT id, descricao, img_base64, automacao FROM tipo WHERE id <> 4");
    QVariantList valores;
    if (!texto.isEmpty()) {
        // The backslash is declared as the escape character, so a wildcard that arrives escaped in
        // the bound pattern matches literally.
        sql += QStringLiteral(" AND descricao LIKE ? ESCAPE '\\'");
        valores.append(registros::padrao_contem(texto));
    }
    sql += QStringLiteral(" ORDER BY descricao");
    QList<TipoOferecido> r;
    for (const Linha& l : banco.select(sql, valores)) {
        // A flag that is neither 1 nor 0 belongs to neither filter, only to "Todos".
        const int automacao = l.value(3).toInt();
        // NULL also converts to 0, hence the isNull test: without it a type with no flag would
        // pass as sem_automacao.
        const bool aceito = filtro == Filtro::todos || (filtro == Filtro::com_automacao && automacao == 1)
            || (filtro == Filtro::sem_automacao && automacao == 0 && !l.value(3).isNull());
        if (aceito)
            r.append(
                { l.value(0).toLongLong(), l.value(1).toString(), l.value(2).toByteArray(), automacao == 1 });
    }
    return r;
}

Exclusao excluir_tipo(Connector& banco, qlonglong id)
{
    // Stays the answer when the body ends before choosing another.
    Exclusao resultado = Exclusao::erro_banco;
    banco.transacao([&](Transacao& t) {
        const Linhas tipo = t.select(QStringLiteral("SELECT automacao FROM tipo WHERE id = ?"), { id });
        // An id with no row gets the same refusal as an automated type, and ids up to 8 are
        // refused whatever their flag.
        if (tipo.isEmpty() || tipo.first().value(0).toInt() == 1 || id <= 8) {
            resultado = Exclusao::automatizado;
            return false;
        }
        const Linhas uso = t.select(QStringLiteral("SELECT (SELECT COUNT(*) FROM faixa WHERE id_tipo = ?) + "
                                                   "(SELECT COUNT(*) FROM instrumento WHERE id_tipo = ?)"),
            { id, id });
        if (uso.isEmpty() || uso.first().value(0).toLongLong() > 0) {
            resultado = Exclusao::em_uso;
            return false;
        }
        t.executar(QStringLiteral("DELETE FROM textos WHERE id_tipo = ?"), { id });
        t.executar(QStringLiteral("DELETE FROM tipo WHERE id = ?"), { id });
        resultado = Exclusao::excluido;
        return true;
    });
    return resultado;
}

} // namespace termovix::assistente
