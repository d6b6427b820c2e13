#include "shell/login_logica.h"

#include "shell/senha.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <thread>

namespace termovix {

std::optional<UsuarioLembrado> carregar_login(Connector& banco)
{
    // The join leaves out a remembered id that no longer has a user.
    const Linhas linhas = banco.select(QStringLiteral(
        "SELECT u.id, u.nome FROM usuario u JOIN lembrar_me l ON l.id_usuario = u.id LIMIT 1"));
    if (linhas.isEmpty())
        return std::nullopt;
    return UsuarioLembrado { linhas.first().value(0).toLongLong(), linhas.first().value(1).toString() };
}

QString pasta_certificados_padrao(const Instalacao& instalacao)
{
    return instalacao.dados(QStringLiteral("certificados"));
}

QString pasta_backup_padrao(const Instalacao& instalacao)
{
    return instalacao.dados(QStringLiteral("backups_banco"));
}

void verifica_e_cria_pasta(Connector& banco, const QString& pasta, const QString& padrao,
    preferencias::Pasta qual, const AoRedefinirPasta& ao_redefinir)
{
    if (!pasta.isEmpty() && QFileInfo(pasta).isDir())
        return;
    if (ao_redefinir)
        ao_redefinir();
    // The path is stored first; if that fails no folder is created.
    if (!preferencias::gravar_pasta(banco, qual, padrao))
        return;
    if (!QFileInfo(padrao).isDir())
        QDir().mkdir(padrao);
}

void verifica_primeira_vez(
    Connector& banco, const Instalacao& instalacao, const AoRedefinirPasta& ao_redefinir)
{
    // No value stops here, true stores the defaults first, and false goes straight to the check.
    const std::optional<bool> primeira = preferencias::primeira_vez(banco);
    if (!primeira)
        return;
    const QString certificados = pasta_certificados_padrao(instalacao);
    const QString backups = pasta_backup_padrao(instalacao);
    if (*primeira && !preferencias::concluir_primeira_vez(banco, certificados, backups))
        return;

    const std::optional<QString> pasta = preferencias::ler_pasta(banco, preferencias::Pasta::certificados);
    const std::optional<QString> pasta_backup = preferencias::ler_pasta(banco, preferencias::Pasta::backup);
    // Both paths are read before either is repaired, so a failed read changes neither.
    if (!pasta || !pasta_backup)
        return;
    verifica_e_cria_pasta(banco, *pasta, certificados, preferencias::Pasta::certificados, ao_redefinir);
    verifica_e_cria_pasta(banco, *pasta_backup, backups, preferencias::Pasta::backup, ao_redefinir);
}

namespace {

std::atomic<bool> ficticio_pronto { false };

} // namespace

const QString& hash_ficticio()
{
    // A function-local static is initialised once even across threads: a login that arrives while
    // the worker is still computing waits for that result.
    static const QString hash = [] {
        QString h = hash_senha(QStringLiteral("conta inexistente"));
        ficticio_pronto = true;
        return h;
    }();
    return hash;
}

void preparar_hash_ficticio()
{
    // The flag only spares a needless thread; two early calls may start two, yet the hash is
    // computed once.
    if (!ficticio_pronto)
        std::thread([] { hash_ficticio(); }).detach();
}

bool hash_ficticio_pronto()
{
    return ficticio_pronto;
}

std::optional<qlonglong> verifica_dados(
    Connector& banco, const QString& nome, const QString& senha, const VerificaSenha& verificar)
{
    const Linhas linhas = banco.select(
        QStringLiteral("SELECT id, nome, senha, id_situacao FROM usuario WHERE nome = ?"), { nome });
    // The column may carry a case-insensitive collation in an older database.
    const auto usuario = std::find_if(
        linhas.cbegin(), linhas.cend(), [&nome](const Linha& l) { return l.value(1).toString() == nome; });
    const QString armazenada = usuario != linhas.cend() ? usuario->value(2).toString() : QString();
    const bool hash = e_hash_senha(armazenada);
    const bool confere = verificar(senha, hash ? armazenada : hash_ficticio()) && hash;
    // An empty stored password never matches, not even an empty entry.
    const bool legado = !hash && !armazenada.isEmpty() && verifica_senha(senha, armazenada);
    if (usuario == linhas.cend() || usuario->value(3).toLongLong() != 1 || !(confere || legado))
        return std::nullopt;
    const qlonglong id = usuario->value(0).toLongLong();
    if (legado)
        banco.update(QStringLiteral("UPDATE usuario SET senha = ? WHERE id = ?"), { hash_senha(senha), id });
    return id;
}

void lembrar_usuario(Connector& banco, bool lembrar, qlonglong id_usuario, const QString& nome,
    const std::optional<UsuarioLembrado>& lembrado)
{
    if (lembrar) {
        // One commit, so that a failure never leaves the installation without the
        // user it remembered before.
        banco.transacao([id_usuario](Transacao& t) {
            t.executar(QStringLiteral("DELETE FROM lembrar_me"));
            t.executar(QStringLiteral("INSERT INTO lembrar_me (id_usuario) VALUES (?)"), { id_usuario });
            return true;
        });
    } else if (lembrado && lembrado->nome == nome) {
        // If A was pre-filled and B logs in with the box cleared, A stays remembered.
        banco.delete_(QStringLiteral("DELETE FROM lembrar_me"));
    }
}

} // namespace termovix
