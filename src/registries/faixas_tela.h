#pragma once
// The ranges window "Faixas". Its default view lists only the ranges users created.
#include "registries/acesso_instrumento.h"
#include "registries/faixas.h"
#include "registries/tela_registro.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace termovix {

class Faixas_tela : public Tela_registro {
    Q_OBJECT
public:
    // usuario: the logged-in user, whose access level to the instruments decides
    // whether a range in use (which takes its instruments with it) may be deleted.
    explicit Faixas_tela(Ambiente& amb, QWidget* pai = nullptr, const QString& usuario = QString());

    QLineEdit* numero = nullptr; // "N°"
    QLineEdit* nome = nullptr;
    QComboBox* tipo = nullptr;
    QComboBox* unidade = nullptr;
    QLineEdit* minimo = nullptr;
    QLineEdit* maximo = nullptr;
    QRadioButton* todas = nullptr; // "Todas as faixas"
    QRadioButton* do_usuario = nullptr; // "Criadas pelo usuário"

protected:
    QList<QWidget*> campos_editaveis() const override;
    QWidget* campo_nome() const override;
    void limpar_campos() override;
    void preencher_campos(int linha) override;
    void carregar_lista() override;
    void preparar_modo(Modo modo) override;
    bool adicionar_registro() override;
    bool alterar_registro() override;
    bool pesquisar_registros() override;
    void deletar_registro(int linha) override;

private:
    // A range that instruments use changes or deletes them: whether the user's level
    // allows acao on instruments; otherwise the refusal, saying they would be "como".
    bool em_uso_permitida(qlonglong id, acesso::Acao acao, const QString& como);
    QString usuario_;
    faixas::Visao visao() const;
    void mostrar(const QList<faixas::Faixa>& lista);
    faixas::Entrada entrada() const;
    // Shows the message of a failed check; false when the check failed.
    bool aceitar(faixas::Falha falha, bool edicao);

    QList<faixas::Faixa> mostradas_;
};

} // namespace termovix
