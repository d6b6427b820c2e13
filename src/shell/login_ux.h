#pragma once
// The login window, built in the program's single top-level window after the splash.
#include "kit/catalogo_janelas.h"
#include "shell/inicializacao_encerrar.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;

namespace termovix {

struct Ambiente;
class Login;

class Login_ux : public QWidget {
    Q_OBJECT
public:
    // Becomes the central widget of janela, then loads the remembered user, prepares
    // the folders of a first start and runs the database upgrade.
    Login_ux(QMainWindow* janela, Ambiente& amb, const CatalogoJanelas& catalogo, Encerrar encerrar);
    ~Login_ux() override;

    // The user entry takes the focus.
    void focar();
    // Removes the login from the window and builds the main window there.
    void entrar(const Sessao& sessao);

    QLineEdit* usuario = nullptr;
    QLineEdit* senha = nullptr;
    QCheckBox* lembrar_me = nullptr;
    QLabel* mensagem = nullptr;
    QPushButton* btn_entrar = nullptr;
    QPushButton* btn_sair = nullptr;
    QPushButton* btn_cadastre_se = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();

    QMainWindow* janela_;
    Ambiente& amb_;
    const CatalogoJanelas& catalogo_;
    Encerrar encerrar_;
    std::unique_ptr<Login> login_;
};

} // namespace termovix
