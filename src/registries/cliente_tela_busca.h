#pragma once
// The customer picker, for the instrument windows. It opens with every customer;
// "Buscar por:" "Código" finds the customer with that id, "Nome" and "CPF/CNPJ" the
// customers whose column begins with the typed text (an empty text lists them all).
// "Definir" or a double click hands the selected id to definir and closes the picker;
// the caller reloads its customer fields from it. Without a selection, the error box
// "Nenhum cliente foi selecionado" is shown and the picker stays open.
//
// Open it with abrir_janela(new Cliente_tela_busca(amb, definir), caller).
#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace termovix {

struct Ambiente;

class Cliente_tela_busca : public QWidget {
    Q_OBJECT
public:
    Cliente_tela_busca(
        Ambiente& amb, std::function<void(qlonglong id_cliente)> definir, QWidget* pai = nullptr);

    void buscar();
    void definir();

    QComboBox* buscar_por = nullptr; // "Código", "Nome", "CPF/CNPJ"
    QLineEdit* texto = nullptr;
    QPushButton* btn_buscar = nullptr;
    QStandardItemModel* modelo = nullptr;
    QTableView* tabela = nullptr;
    QLineEdit* selecionado_id = nullptr;
    QLineEdit* selecionado_nome = nullptr;
    QPushButton* btn_definir = nullptr;

private:
    void selecao_mudou();

    Ambiente& amb_;
    std::function<void(qlonglong)> definir_;
};

} // namespace termovix
