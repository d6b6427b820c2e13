/*
 * Declares a list window whose constructor builds the widgets and runs the first search. The
 * public methods are what its buttons do and can be called directly as well.
 */
#pragma once
// The customer list "Clientes". It opens with every customer, whatever the
// "Situação" choice; "Pesquisar" applies the choice.
#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;

namespace termovix {

struct Ambiente;

class Cliente_tela_principal : public QWidget {
    Q_OBJECT
public:
    explicit Cliente_tela_principal(Ambiente& amb, QWidget* pai = nullptr);

    void pesquisar();
    void limpar();
    void editar();
    void excluir();
    void visualizar();

    QLineEdit* codigo = nullptr;
    QLineEdit* nome = nullptr;
    QLineEdit* cpf_cnpj = nullptr;
    QLineEdit* rg = nullptr;
    QRadioButton* todos = nullptr;
    QRadioButton* ativo = nullptr;
    QRadioButton* inativo = nullptr;
    QPushButton* btn_pesquisar = nullptr;
    QPushButton* btn_limpar = nullptr;
    QStandardItemModel* modelo = nullptr;
    QTableView* tabela = nullptr;
    QPushButton* btn_editar = nullptr;
    QPushButton* btn_excluir = nullptr;
    QPushButton* btn_visualizar = nullptr;

private:
    void construir();
    // True ignores the "Situação" buttons and false applies them; the four text fields count in
    // both cases.
    void carregar(bool todas_situacoes);
    // Keeps edit, delete and view enabled only while a row is selected.
    void selecao_mudou();

    // Also handed to the customer windows opened from here, so it must outlive them too.
    Ambiente& amb_;
};

} // namespace termovix
