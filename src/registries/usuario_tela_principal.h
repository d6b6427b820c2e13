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
    explicit Usuario_tela_principal(Ambiente& amb, QWidget* pai = nullptr);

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
};

} // namespace termovix
