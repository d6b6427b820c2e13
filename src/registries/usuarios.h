#pragma once
// The user register: search, load, the save of a user together with its access row,
// and delete. Passwords are written in the hashed form of shell/senha.h.
#include "registries/consulta.h"
#include "store/connector.h"

#include <QList>
#include <QString>
#include <optional>

namespace termovix::usuarios {

struct FiltroUsuarios {
    QString codigo;
    QString nome; // contained in the name
    registros::FiltroSituacao situacao = registros::FiltroSituacao::ativo;
};

struct LinhaUsuario {
    qlonglong id = 0;
    QString nome;
    QString situacao; // description of situacao
};

QList<LinhaUsuario> buscar(Connector& banco, const FiltroUsuarios& filtro);

struct DadosUsuario {
    int id_situacao = 1;
    QString nome;
    QString senha; // as typed; empty on load and, on save of an existing user, "keep"
    QString nome_completo;
    QString cargo;
    bool notificar = true;
    int nivel = 1; // acesso.nv_instrumento, 1 "Total" to 4 "Nenhum"
};

// Who changes the register: the logged-in user (id 0 at the login screen's
// self-registration) and whether that user administers users (shell/acesso_total.h).
struct Ator {
    qlonglong id = 0;
    bool administrador = false;
};

Ator ator(Connector& banco, qlonglong id_usuario);

// Why a change was not written.
enum class Recusa { nenhuma, nome_em_uso, sem_permissao, ultimo_administrador, banco };

// The message of a refusal; a name in use and a database error both read "Usuário já existe".
QString texto_recusa(Recusa recusa);

// The user with its access row; nothing when it does not exist or on a database error.
std::optional<DadosUsuario> carregar(Connector& banco, qlonglong id);

// Where a new account comes from. Self-registration at the login screen creates an
// active account only on an installation without users; any later one waits inactive
// until an active user switches it on, so reaching the login screen is not enough to
// get in.
enum class Origem { programa, autocadastro };

struct Cadastrado {
    qlonglong id = 0;
    int id_situacao = 1;
};

// The situation a new account of that origin would get now.
int situacao_inicial(Connector& banco, Origem origem);

// Inserts the user and its access row in one transaction: the chosen level for an
// account created inside the program (by an administrator, which the window checks
// on opening), level 1 for a self-registration. Nothing when the name exists already
// or the database refuses; then nothing was written.
std::optional<Cadastrado> cadastrar(Connector& banco, const DadosUsuario& dados, Origem origem);

// Updates the user and its level in one transaction; an empty password keeps the
// stored one. Only an administrator changes another account; anyone changes their
// own name, password, full name, job title and notification switch, never their own
// situation or level. The last active user with full access is neither demoted nor
// deactivated. On a refusal nothing was written.
Recusa alterar(Connector& banco, const Ator& ator, qlonglong id, const DadosUsuario& dados);

// The user and its access row in one transaction, by an administrator, and never the
// last active user with full access. Remembered login and dismissed notifications
// stay as they are.
Recusa excluir(Connector& banco, const Ator& ator, qlonglong id);

// Name, full name and, for a new user, the password.
bool obrigatorios_preenchidos(const DadosUsuario& dados, bool exige_senha);

} // namespace termovix::usuarios
