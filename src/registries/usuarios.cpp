#include "registries/usuarios.h"

#include "shell/senha.h"

namespace termovix::usuarios {

using registros::Condicoes;

QList<LinhaUsuario> buscar(Connector& banco, const FiltroUsuarios& filtro)
{
    Condicoes c;
    if (!filtro.codigo.trimmed().isEmpty())
        c.adicionar(QStringLiteral("u.id = ?"), {filtro.codigo.trimmed()});
    if (!filtro.nome.isEmpty())
        c.adicionar(QStringLiteral("u.nome LIKE ? ESCAPE '\\'"), {registros::padrao_contem(filtro.nome)});
    c.situacao(QStringLiteral("s.id"), filtro.situacao);

    const Linhas linhas = banco.select(
        QStringLiteral("SELECT u.id, u.nome, s.descricao FROM usuario u "
                       "LEFT JOIN situacao s ON s.id = u.id_situacao")
            + c.where() + QStringLiteral(" ORDER BY u.id"),
        c.valores());
    QList<LinhaUsuario> r;
    for (const Linha& l : linhas)
        r.append({l.value(0).toLongLong(), l.value(1).toString(), l.value(2).toString()});
    return r;
}

std::optional<DadosUsuario> carregar(Connector& banco, qlonglong id)
{
    const Linhas linhas = banco.select(
        QStringLiteral("SELECT u.id_situacao, u.nome, u.nome_completo, u.cargo, u.notificar FROM usuario u "
                       "LEFT JOIN acesso a ON a.id_usuario = u.id WHERE u.id = ?"),
        {id});
    if (linhas.isEmpty())
        return std::nullopt;
    const Linha& l = linhas.first();
    DadosUsuario d;
    d.id_situacao = l.value(0).toInt();
    d.nome = l.value(1).toString();
    d.nome_completo = l.value(2).toString();
    d.cargo = l.value(3).toString();
    d.notificar = l.value(4).toString() == QStringLiteral("1");
    return d;
}

namespace {

QString flag(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

bool nome_em_uso(Transacao& t, const QString& nome, qlonglong exceto_id)
{
    return !t.select(QStringLiteral("SELECT 1 FROM usuario WHERE nome = ? AND id <> ?"), {nome, exceto_id})
                .isEmpty();
}

int situacao_para(Linhas contagem, Origem origem)
{
    if (origem == Origem::programa)
        return 1;
    const bool vazio = !contagem.isEmpty() && contagem.first().value(0).toLongLong() == 0;
    return vazio ? 1 : 2;
}

const QString contar_usuarios = QStringLiteral("SELECT COUNT(*) FROM usuario");

} // namespace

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
        t.executar(QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar, nome_completo, cargo) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   {r.id_situacao, dados.nome, senha, flag(dados.notificar), dados.nome_completo, dados.cargo});
        r.id = t.ultimo_id();
        t.executar(QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, 1)"), {r.id});
        return true;
    });
    if (!ok)
        return std::nullopt;
    return r;
}

bool alterar(Connector& banco, qlonglong id, const DadosUsuario& dados)
{
    const QString senha = dados.senha.isEmpty() ? QString() : hash_senha(dados.senha);
    return banco.transacao([&](Transacao& t) {
        if (nome_em_uso(t, dados.nome, id))
            return false;
        if (senha.isEmpty())
            t.executar(QStringLiteral("UPDATE usuario SET id_situacao = ?, nome = ?, notificar = ?, "
                                      "nome_completo = ?, cargo = ? WHERE id = ?"),
                       {dados.id_situacao, dados.nome, flag(dados.notificar), dados.nome_completo, dados.cargo, id});
        else
            t.executar(QStringLiteral("UPDATE usuario SET id_situacao = ?, nome = ?, senha = ?, notificar = ?, "
                                      "nome_completo = ?, cargo = ? WHERE id = ?"),
                       {dados.id_situacao, dados.nome, senha, flag(dados.notificar), dados.nome_completo,
                        dados.cargo, id});
        // The access level is not edited here; its row is left exactly as stored.
        return true;
    });
}

bool excluir(Connector& banco, qlonglong id)
{
    return banco.transacao([&](Transacao& t) {
        t.executar(QStringLiteral("DELETE FROM usuario WHERE id = ?"), {id});
        t.executar(QStringLiteral("DELETE FROM acesso WHERE id_usuario = ?"), {id});
        return true;
    });
}

bool obrigatorios_preenchidos(const DadosUsuario& dados, bool exige_senha)
{
    if (dados.nome.isEmpty() || dados.nome_completo.isEmpty())
        return false;
    return !exige_senha || !dados.senha.isEmpty();
}

} // namespace termovix::usuarios
