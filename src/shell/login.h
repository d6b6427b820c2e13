#pragma once
// Controller of the login window: the remembered user, the first-start folders and
// the check of name and password.
#include "shell/login_logica.h"

#include <optional>

namespace termovix {

struct Ambiente;
class Login_ux;

class Login {
public:
    Login(Login_ux& ux, Ambiente& amb);

    void carregar_login();
    void verifica_primeira_vez();
    // On "Entrar" or Enter in the password entry.
    void verifica_dados();

private:
    void avisar_redefinicao();

    Login_ux& ux_;
    Ambiente& amb_;
    std::optional<UsuarioLembrado> lembrado_;
};

} // namespace termovix
