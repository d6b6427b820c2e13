/*
 * Keeps a user as two rows, one in usuario and one in acesso, and does all reading and writing of
 * that pair. Reads go straight to the Connector, while every write runs inside banco.transacao,
 * whose callback returns false to give the change up. alterar and excluir check the Ator first and
 * then go through mudar_preservando_administrador, which counts the active full-access users
 * before and after the change. cadastrar uses a transaction of its own, since adding an account
 * cannot lower that count.
 */
#include "registries/usuarios.h"

#include "shell/acesso_total.h"
#include "shell/senha.h"

#include <functional>

namespace termovix::usuarios {

using registros::Condicoes;

QList<LinhaUsuario> buscar(Connector& banco, const FiltroUsuarios& filtro)
{
    // Each condition is added together with its bound value, so the placeholders in where() and
    // the list from valores() keep the same order. An empty field adds nothing.
    Condicoes c;
    if (!filtro.codigo.trimmed().isEmpty())
        c.adicionar(QStringLiteral("u.id = ?"), { filtro.codigo.trimmed() });
    if (!filtro.nome.isEmpty())
        c.adicionar(QStringLiteral("u.nome LIKE ? ESCAPE '\\'"), { registros::padrao_contem(filtro.nome) });
    c.situacao(QStringLiteral("s.id"), filtro.situacao);

    // The left join keeps a user whose id_situacao matches no situacao row, unless the situation
    // filter drops it; the description is then null and reads as an empty string.
    const Linhas linhas = banco.select(QStringLiteral("SELECT u.id, u.nome, s.descricao FROM usuario u "
                                                      "LEFT JOIN situacao s ON s.id = u.id_situacao")
            + c.where() + QStringLiteral(" ORDER BY u.id"),
        c.valores());
    QList<LinhaUsuario> r;
    for (const Linha& l : linhas)
        r.append({ l.value(0).toLongLong(), l.value(1).toString(), l.value(2).toString() });
    return r;
}

std::optional<DadosUsuario> carregar(Connector& banco, qlonglong id)
{
    // The value(n) calls below follow this column order. The password is left out on purpose of
    // the contract with alterar: d.senha stays empty, and saving the loaded data unchanged keeps
    // the stored one.
    const Linhas linhas = banco.select(
        QStringLiteral(
            "SELECT u.id_situacao, u.nome, u.nome_completo, u.cargo, u.notificar, a.nv_instrumento "
            "FROM usuario u "
            "LEFT JOIN acesso a ON a.id_usuario = u.id WHERE u.id = ?"),
        { id });
    if (linhas.isEmpty())
        return std::nullopt;
    const Linha& l = linhas.first();
    DadosUsuario d;
    d.id_situacao = l.value(0).toInt();
    d.nome = l.value(1).toString();
    d.nome_completo = l.value(2).toString();
    d.cargo = l.value(3).toString();
    // Only the text "1" counts as on; null or anything else loads as off. flag() writes the
    // matching form.
    d.notificar = l.value(4).toString() == QStringLiteral("1");
    // Without an access row the user may do nothing, as in the instrument list.
    d.nivel = l.value(5).isNull() ? 4 : l.value(5).toInt();
    return d;
}

Ator ator(Connector& banco, qlonglong id_usuario)
{
    // Id 0 is settled without a query and is never an administrator.
    return { id_usuario, id_usuario != 0 && acesso_total(banco, id_usuario) };
}

QString texto_recusa(Recusa recusa)
{
    switch (recusa) {
    case Recusa::nenhuma:
        return {};
    case Recusa::sem_permissao:
        return QStringLiteral(
            "Apenas um usuário com acesso total pode cadastrar, alterar, ativar ou excluir outros "
            "usuários");
    case Recusa::ultimo_administrador:
        return QStringLiteral("É necessário manter ao menos um usuário ativo com acesso total");
    case Recusa::nome_em_uso:
    case Recusa::banco:
        break;
    }
    return QStringLiteral("Usuário já existe");
}

namespace {

QString flag(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

// exceto_id is the row allowed to hold the name already: alterar passes the user's own id, so
// saving without renaming is no conflict, and cadastrar, which has no row yet, passes -1.
bool nome_em_uso(Transacao& t, const QString& nome, qlonglong exceto_id)
{
    return !t.select(QStringLiteral("SELECT 1 FROM usuario WHERE nome = ? AND id <> ?"), { nome, exceto_id })
                .isEmpty();
}

// contagem is the result of contar_usuarios. For a self-registration a count of 0 gives 1 (active)
// and a count of 3 gives 2 (waiting). A result without rows also gives 2, so a failed count does
// not activate an account.
int situacao_para(Linhas contagem, Origem origem)
{
    if (origem == Origem::programa)
        return 1;
    const bool vazio = !contagem.isEmpty() && contagem.first().value(0).toLongLong() == 0;
    return vazio ? 1 : 2;
}

const QString contar_usuarios = QStringLiteral("SELECT COUNT(*) FROM usuario");

// Applies the test of acesso_total to all users at once, so the two conditions have to change
// together. A result without rows reads as 0.
qlonglong administradores_ativos(Transacao& t)
{
    return t
        .select(QStringLiteral("SELECT COUNT(*) FROM usuario u JOIN acesso a ON a.id_usuario = u.id "
                               "WHERE u.id_situacao = 1 AND a.nv_instrumento = 1"))
        .value(0)
        .value(0)
        .toLongLong();
}

// Runs the change in one transaction and rolls it back when it would leave an
// installation that had an active administrator without one.
Recusa mudar_preservando_administrador(Connector& banco, const std::function<Recusa(Transacao&)>& mudanca)
{
    // Declared outside the callback because transacao reports only a bool; the reason for a
    // refusal travels out through this variable.
    Recusa recusa = Recusa::nenhuma;
    const bool ok = banco.transacao([&](Transacao& t) {
        const qlonglong antes = administradores_ativos(t);
        recusa = mudanca(t);
        // Going from 1 to 0 is refused, from 2 to 1 is allowed. With 0 before, the change passes,
        // so an installation that has no active administrator can still be edited.
        if (recusa == Recusa::nenhuma && antes > 0 && administradores_ativos(t) == 0)
            recusa = Recusa::ultimo_administrador;
        return recusa == Recusa::nenhuma;
    });
    // Failure without a recorded reason means that the transaction itself failed.
    if (!ok && recusa == Recusa::nenhuma)
        return Recusa::banco;
    return recusa;
}

} // namespace

// A forecast made outside any transaction: cadastrar counts again when it writes, and the result
// may differ if another account was added in between.
int situacao_inicial(Connector& banco, Origem origem)
{
    if (origem == Origem::programa)
        return 1;
    return situacao_para(banco.select(contar_usuarios), origem);
}

std::optional<Cadastrado> cadastrar(Connector& banco, const DadosUsuario& dados, Origem origem)
{
    // Hashing takes a noticeable moment; keep it out of the write lock.
    const QString senha = hash_senha(dados.senha);
    Cadastrado r;
    const bool ok = banco.transacao([&](Transacao& t) {
        // Decided inside the transaction, so two first registrations cannot both be active.
        r.id_situacao = situacao_para(t.select(contar_usuarios), origem);
        if (nome_em_uso(t, dados.nome, -1))
            return false;
        t.executar(
            QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar, nome_completo, cargo) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            { r.id_situacao, dados.nome, senha, flag(dados.notificar), dados.nome_completo, dados.cargo });
        // Read before the insert into acesso, so that it is the id of the new usuario row.
        r.id = t.ultimo_id();
        const int nivel = origem == Origem::programa ? dados.nivel : 1;
        t.executar(
            QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, ?)"), { r.id, nivel });
        return true;
    });
    if (!ok)
        return std::nullopt;
    return r;
}

Recusa alterar(Connector& banco, const Ator& ator, qlonglong id, const DadosUsuario& dados)
{
    const bool proprio = ator.id == id;
    // Refused before the hash is computed and before a transaction is opened.
    if (!proprio && !ator.administrador)
        return Recusa::sem_permissao;
    const QString senha = dados.senha.isEmpty() ? QString() : hash_senha(dados.senha);
    return mudar_preservando_administrador(banco, [&](Transacao& t) {
        if (nome_em_uso(t, dados.nome, id))
            return Recusa::nome_em_uso;
        t.executar(QStringLiteral("UPDATE usuario SET nome = ?, notificar = ?, nome_completo = ?, cargo = ? "
                                  "WHERE id = ?"),
            { dados.nome, flag(dados.notificar), dados.nome_completo, dados.cargo, id });
        if (!senha.isEmpty())
            t.executar(QStringLiteral("UPDATE usuario SET senha = ? WHERE id = ?"), { senha, id });
        // One's own situation and level stay as stored, whatever the window sent.
        if (!proprio) {
            t.executar(
                QStringLiteral("UPDATE usuario SET id_situacao = ? WHERE id = ?"), { dados.id_situacao, id });
            t.executar(QStringLiteral("UPDATE acesso SET nv_instrumento = ? WHERE id_usuario = ?"),
                { dados.nivel, id });
            // The update above touches nothing when the user has no access row. Saving such a user
            // with level 2 finds no row here and inserts one with 2; otherwise the chosen level
            // would be lost.
            if (t.select(QStringLiteral("SELECT 1 FROM acesso WHERE id_usuario = ?"), { id }).isEmpty())
                t.executar(QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, ?)"),
                    { id, dados.nivel });
        }
        return Recusa::nenhuma;
    });
}

Recusa excluir(Connector& banco, const Ator& ator, qlonglong id)
{
    if (!ator.administrador)
        return Recusa::sem_permissao;
    // Both deletes share one transaction, so no access row is left behind. Administrators may
    // delete themselves as long as another active one remains: the count after the deletes
    // decides, not whose account it is.
    return mudar_preservando_administrador(banco, [id](Transacao& t) {
        t.executar(QStringLiteral("DELETE FROM usuario WHERE id = ?"), { id });
        t.executar(QStringLiteral("DELETE FROM acesso WHERE id_usuario = ?"), { id });
        return Recusa::nenhuma;
    });
}

bool obrigatorios_preenchidos(const DadosUsuario& dados, bool exige_senha)
{
    if (dados.nome.isEmpty() || dados.nome_completo.isEmpty())
        return false;
    return !exige_senha || !dados.senha.isEmpty();
}

} // namespace termovix::usuarios
