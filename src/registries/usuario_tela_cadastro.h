#pragma once
// The user window "Usuário": new ("cadastrar"), "editar" and "visualizar".
#include "registries/modo.h"
#include "registries/usuarios.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace termovix {

struct Ambiente;

class Usuario_tela_cadastro : public QWidget {
    Q_OBJECT
public:
    // id is the user to load in "editar" and "visualizar"; ao_salvar re-runs the
    // opener's search after a save. origem tells a self-registration at the login
    // screen from an account created inside the program; id_ator is the logged-in
    // user (0 at the login screen), whose access decides what the window allows.
    Usuario_tela_cadastro(Ambiente& amb, registros::Modo modo, qlonglong id = 0,
        std::function<void()> ao_salvar = {}, usuarios::Origem origem = usuarios::Origem::programa,
        QWidget* pai = nullptr, qlonglong id_ator = 0);

    // False when the user could not be loaded, or the logged-in user may not create
    // or change that account: the window must not be shown.
    bool carregou() const { return carregou_; }
    void salvar();

    QLineEdit* codigo = nullptr;
    QRadioButton* ativo = nullptr;
    QRadioButton* inativo = nullptr;
    QLineEdit* usuario = nullptr;
    QLineEdit* senha = nullptr;
    QLineEdit* nome_completo = nullptr;
    QLineEdit* cargo = nullptr;
    QCheckBox* notificar = nullptr;
    QComboBox* nivel = nullptr; // only for a user with full access
    QLabel* verificacao = nullptr;
    QPushButton* btn_sair = nullptr;
    QPushButton* btn_salvar = nullptr; // absent in "visualizar"

private:
    void construir();
    bool permitido();
    bool carregar();
    usuarios::DadosUsuario dados() const;
    void concluir(const QString& toast);

    Ambiente& amb_;
    registros::Modo modo_;
    qlonglong id_;
    std::function<void()> ao_salvar_;
    usuarios::Origem origem_;
    usuarios::Ator ator_;
    bool carregou_ = true;
};

// Opens the window over pai unless loading failed (then it is discarded).
void abrir_usuario(Ambiente& amb, registros::Modo modo, qlonglong id, std::function<void()> ao_salvar,
    usuarios::Origem origem, QWidget* pai, qlonglong id_ator);

} // namespace termovix
