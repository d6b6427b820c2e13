#pragma once
// The login's rules, apart from its window: the remembered user, the first-start
// folders and the password check.
#include "shell/senha.h"
#include "store/caminhos.h"
#include "store/connector.h"
#include "store/preferencias_certificado.h"

#include <QString>
#include <functional>
#include <optional>

namespace termovix {

struct UsuarioLembrado {
    qlonglong id = 0;
    QString nome;
};

// The user of lembrar_me, if any.
std::optional<UsuarioLembrado> carregar_login(Connector& banco);

// Default folders of an installation.
QString pasta_certificados_padrao(const Instalacao& instalacao);
QString pasta_backup_padrao(const Instalacao& instalacao);

// Called once per folder that had to be reset to its default.
using AoRedefinirPasta = std::function<void()>;

// A configured folder that is not an existing directory is reset to its default,
// which is created (one level, inside the installation folder) when missing.
void verifica_e_cria_pasta(Connector& banco, const QString& pasta, const QString& padrao,
    preferencias::Pasta qual, const AoRedefinirPasta& ao_redefinir);

// On the first start sets both folders to their defaults, then checks both.
void verifica_primeira_vez(
    Connector& banco, const Instalacao& instalacao, const AoRedefinirPasta& ao_redefinir);

// Checks a typed password against a stored value (shell/senha.h in production).
using VerificaSenha = std::function<bool(const QString& digitada, const QString& armazenada)>;

// A stored hash no user has, so that a log-in under an unknown name, an inactive
// user or a password kept in the clear costs one hash check like any other.
const QString& hash_ficticio();

// Computes hash_ficticio now, on a thread of its own, so that the first attempt under
// an unknown name after a start costs what every other one does (it would otherwise
// pay for computing the stand-in as well). Called as the program starts.
void preparar_hash_ficticio();
// True once the stand-in hash is computed.
bool hash_ficticio_pronto();

// The id of the active user whose name is exactly nome and whose password matches.
// A password still stored in the clear is replaced by its hash right after it matched.
// Every attempt runs exactly one hash check, so names cannot be told apart by time.
std::optional<qlonglong> verifica_dados(Connector& banco, const QString& nome, const QString& senha,
    const VerificaSenha& verificar = verifica_senha);

// Keeps (lembrar on) or forgets the user for the next start. lembrado is the user
// pre-filled at start: switching the flag off forgets only that user.
void lembrar_usuario(Connector& banco, bool lembrar, qlonglong id_usuario, const QString& nome,
    const std::optional<UsuarioLembrado>& lembrado);

} // namespace termovix
