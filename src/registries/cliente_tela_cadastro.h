/*
 * Declares a window for one customer that loads its record in the constructor, so whoever creates
 * it must ask carregou() before showing it; abrir_cliente does both. The private methods move the
 * data between the public widgets and a DadosCliente.
 */
#pragma once
// The customer window "Tela de Cadastro - Cliente": "cadastrar", "editar", "visualizar".
#include "registries/clientes.h"
#include "registries/modo.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace termovix {

struct Ambiente;

class Cliente_tela_cadastro : public QWidget {
    Q_OBJECT
public:
    Cliente_tela_cadastro(Ambiente& amb, registros::Modo modo, qlonglong id = 0,
        std::function<void()> ao_salvar = {}, QWidget* pai = nullptr);

    // False when the customer could not be loaded: the window must not be shown.
    bool carregou() const { return carregou_; }
    void salvar();

    QLineEdit* codigo = nullptr;
    QRadioButton* ativo = nullptr;
    QRadioButton* inativo = nullptr;
    QLineEdit* nome = nullptr;
    QLineEdit* data_cadastro = nullptr;
    QComboBox* tipo = nullptr;
    QLineEdit* cpf_cnpj = nullptr;
    QLineEdit* rg = nullptr;
    QLineEdit* email = nullptr;
    QLineEdit* cep = nullptr;
    QLineEdit* endereco = nullptr;
    QLineEdit* telefone1 = nullptr;
    QLineEdit* telefone2 = nullptr;
    QLabel* verificacao = nullptr;
    QPushButton* btn_sair = nullptr;
    QPushButton* btn_salvar = nullptr; // absent in "visualizar"

private:
    void construir();
    bool carregar();
    clientes::DadosCliente dados() const;

    // Kept by reference, so it must outlive the window.
    Ambiente& amb_;
    registros::Modo modo_;
    // Key for both the load and the update; unused for a new customer.
    qlonglong id_;
    // May be empty. Runs after a successful write, just before the window closes.
    std::function<void()> ao_salvar_;
    // Set only by a load, so it stays true in "cadastrar".
    bool carregou_ = true;
};

void abrir_cliente(
    Ambiente& amb, registros::Modo modo, qlonglong id, std::function<void()> ao_salvar, QWidget* pai);

} // namespace termovix
