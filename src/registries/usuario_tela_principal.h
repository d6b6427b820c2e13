#pragma once
// The user list "Usuários": search, then edit, delete or view the selected user.
#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;

namespace termovix {

struct Ambiente;

class Usuario_tela_principal : public QWidget {
    Q_OBJECT
public:
    // id_ator is the logged-in user: only a user with full access edits or deletes
    // from the list, and sees every account, active or waiting, when it opens while
    // accounts wait for activation. Anyone else reads the list only.
    explicit Usuario_tela_principal(Ambiente& amb, qlonglong id_ator = 0, QWidget* pai = nullptr);

    void pesquisar();
    void limpar();
    void editar();
    void excluir();
    void visualizar();

    QLineEdit* codigo = nullptr;
    QLineEdit* usuario = nullptr;
    QRadioButton* todos = nullptr;
    QRadioButton* ativo = nullptr;
    QRadioButton* inativo = nullptr;
    QPushButton* btn_pesquisar = nullptr;
    QPushButton* btn_limpar = nullptr;
    QStandardItemModel* modelo = nullptr;
    QTableView* tabela = nullptr;
    QLineEdit* selecionado_id = nullptr;
    QLineEdit* selecionado_nome = nullptr;
    QPushButton* btn_editar = nullptr;
    QPushButton* btn_excluir = nullptr;
    QPushButton* btn_visualizar = nullptr;

private:
    void construir();
    void selecao_mudou();

    Ambiente& amb_;
    qlonglong id_ator_;
    bool administrador_ = false;
};

} // namespace termovix
