/*
 * Declares the window that lists, searches and edits measurement units by overriding the hooks of
 * Tela_registro.
 */
#pragma once
// The units window "Unidades".
#include "registries/tela_registro.h"

class QLineEdit;

namespace termovix {

class Unidades_tela : public Tela_registro {
    Q_OBJECT
public:
    explicit Unidades_tela(Ambiente& amb, QWidget* pai = nullptr);

    // Id of the loaded unit as text; alterar_registro converts it back to choose the row to
    // update.
    QLineEdit* numero = nullptr; // "N°"
    QLineEdit* nome = nullptr;

protected:
    QList<QWidget*> campos_editaveis() const override;
    QWidget* campo_nome() const override;
    void limpar_campos() override;
    void preencher_campos(int linha) override;
    void carregar_lista() override;
    bool adicionar_registro() override;
    bool alterar_registro() override;
    bool pesquisar_registros() override;
    void deletar_registro(int linha) override;
};

} // namespace termovix
