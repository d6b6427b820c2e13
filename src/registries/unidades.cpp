/*
 * Applies the rules of the unidade table and reports each outcome as a Resultado, leaving the
 * wording to the caller. Writes are checked from the cheapest test to the dearest: locked id,
 * empty name, then queries. Deleting has a check that writes nothing, pode_excluir, and a deletion
 * that repeats it in its own transaction.
 */
#include "registries/unidades.h"

#include "registries/consulta.h"

namespace termovix::unidades {

namespace {

// Expects the id in column 0 and the name in column 1, as both selects below deliver them.
QList<Unidade> para_lista(const Linhas& linhas)
{
    QList<Unidade> r;
    for (const Linha& l : linhas)
        r.append({ l.value(0).toLongLong(), l.value(1).toString() });
    return r;
}

// Unit names are looked up by name everywhere, so the database keeps them unique;
// checking first gives a clear message instead of SQLite's.
bool nome_existe(Connector& banco, const QString& nome, qlonglong exceto_id, bool* erro)
{
    // COUNT(*) gives one row even when nothing matches, so an empty result means the select
    // failed. The return value is then false, and callers must look at erro before taking the name
    // as free.
    const Linhas l = banco.select(
        QStringLiteral("SELECT COUNT(*) FROM unidade WHERE nome = ? AND id <> ?"), { nome, exceto_id });
    *erro = l.isEmpty();
    return !l.isEmpty() && l.first().value(0).toLongLong() > 0;
}

} // namespace

QList<Unidade> listar(Connector& banco)
{
    return para_lista(banco.select(QStringLiteral("SELECT id, nome FROM unidade ORDER BY id")));
}

QList<Unidade> pesquisar(Connector& banco, const QString& texto)
{
    // SQLite receives a single backslash as the escape character, so an escaped % or _ in the
    // pattern matches itself.
    return para_lista(
        banco.select(QStringLiteral("SELECT id, nome FROM unidade WHERE nome LIKE ? ESCAPE '\\' ORDER BY id"),
            { registros::padrao_contem(texto) }));
}

QStringList nomes(Connector& banco)
{
    QStringList r;
    for (const Unidade& u : listar(banco))
        r.append(u.nome);
    return r;
}

// The limit is inclusive: 23 is locked, 24 is not. Zero and negative ids count as locked too.
bool embutida(qlonglong id)
{
    return id <= ultima_embutida;
}

Resultado adicionar(Connector& banco, const QString& nome)
{
    if (nome.isEmpty())
        return Resultado::faltam_parametros;
    bool erro = false;
    if (nome_existe(banco, nome, -1, &erro))
        return Resultado::nome_existente;
    if (erro)
        return Resultado::erro_banco;
    return banco.insert(QStringLiteral("INSERT INTO unidade (nome) VALUES (?)"), { nome })
        ? Resultado::ok
        : Resultado::erro_banco;
}

Resultado alterar(Connector& banco, qlonglong id, const QString& nome)
{
    if (embutida(id))
        return Resultado::bloqueada;
    if (nome.isEmpty())
        return Resultado::faltam_parametros;
    bool erro = false;
    // Passing id lets a unit be saved again under its own name.
    if (nome_existe(banco, nome, id, &erro))
        return Resultado::nome_existente;
    if (erro)
        return Resultado::erro_banco;
    return banco.update(QStringLiteral("UPDATE unidade SET nome = ? WHERE id = ?"), { nome, id })
        ? Resultado::ok
        : Resultado::erro_banco;
}

Resultado pode_excluir(Connector& banco, qlonglong id)
{
    if (embutida(id))
        return Resultado::bloqueada;
    const Linhas l = banco.select(QStringLiteral("SELECT COUNT(*) FROM faixa WHERE id_unidade = ?"), { id });
    if (l.isEmpty())
        return Resultado::erro_banco;
    return l.first().value(0).toLongLong() > 0 ? Resultado::em_uso : Resultado::ok;
}

Resultado excluir(Connector& banco, qlonglong id)
{
    if (embutida(id))
        return Resultado::bloqueada;
    // Tells the two failures apart: a unit in use and a failed transaction both leave ok false.
    bool em_uso = false;
    const bool ok = banco.transacao([&](Transacao& t) {
        em_uso = t.select(QStringLiteral("SELECT COUNT(*) FROM faixa WHERE id_unidade = ?"), { id })
                     .first()
                     .value(0)
                     .toLongLong()
            > 0;
        if (em_uso)
            return false;
        t.executar(QStringLiteral("DELETE FROM unidade WHERE id = ?"), { id });
        return true;
    });
    if (em_uso)
        return Resultado::em_uso;
    return ok ? Resultado::ok : Resultado::erro_banco;
}

} // namespace termovix::unidades
