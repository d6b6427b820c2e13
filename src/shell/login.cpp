/*
 * Joins the login window's fields to the rules in login_logica, with a Connector made for each
 * operation. The outcome goes back to the window as a pre-filled name, a toast, a message or the
 * passage to the main window. carregar_login has to run before verifica_dados, since the user it
 * keeps in lembrado_ decides what clearing the check box forgets.
 */
#include "shell/login.h"

#include "base/ambiente.h"
#include "shell/login_ux.h"
#include "store/trilha_funcoes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <exception>

namespace termovix {

Login::Login(Login_ux& ux, Ambiente& amb)
    : ux_(ux)
    , amb_(amb)
{
}

void Login::carregar_login()
{
    Connector banco = amb_.conector(&ux_);
    lembrado_ = termovix::carregar_login(banco);
    if (lembrado_)
        ux_.usuario->setText(lembrado_->nome);
}

void Login::avisar_redefinicao()
{
    amb_.toast(TipoToast::info, &ux_, QStringLiteral("Redefinindo para pasta padrão..."), QString());
}

void Login::verifica_primeira_vez()
{
    Connector banco = amb_.conector(&ux_);
    termovix::verifica_primeira_vez(banco, amb_.instalacao, [this] { avisar_redefinicao(); });
}

void Login::verifica_dados()
{
    const QString nome = ux_.usuario->text();
    Connector banco = amb_.conector(&ux_);
    std::optional<qlonglong> id;
    try {
        // An exception means the check could not be made and gives a toast; an empty id means it
        // was made and refused.
        id = termovix::verifica_dados(banco, nome, ux_.senha->text());
    } catch (const std::exception& e) {
        amb_.toast(TipoToast::error, &ux_, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
        return;
    }
    if (!id) {
        ux_.mensagem->setText(QStringLiteral("\u2716 usuário ou senha inválidos"));
        return;
    }
    // From here on every change is recorded in the audit trail under this user.
    trilha::definir_usuario(nome);
    lembrar_usuario(banco, ux_.lembrar_me->isChecked(), *id, nome, lembrado_);
    // Last step: the login window is gone afterwards.
    ux_.entrar(Sessao { nome, *id });
}

} // namespace termovix
