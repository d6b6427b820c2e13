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
};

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

// Inserts the user and its access row (level 1) in one transaction. Nothing when
// the name exists already or the database refuses; then nothing was written.
std::optional<Cadastrado> cadastrar(Connector& banco, const DadosUsuario& dados, Origem origem);

// Updates the user in one transaction; an empty password keeps the stored one and the
// access level is left as stored. False on a name taken by another user or a database
// error; then nothing was written.
bool alterar(Connector& banco, qlonglong id, const DadosUsuario& dados);

// The user and its access row in one transaction. Remembered login and dismissed
// notifications stay as they are.
bool excluir(Connector& banco, qlonglong id);

// Name, full name and, for a new user, the password.
bool obrigatorios_preenchidos(const DadosUsuario& dados, bool exige_senha);

} // namespace termovix::usuarios
