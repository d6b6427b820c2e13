#pragma once
// The register window shared by units and ranges: fields at the top, the list below,
// the column of action buttons at the right and "Fechar (Esc)" at the foot, working in
// four modes. A register fills in its fields and its actions; the modes, buttons and
// keys live here once.
#include <QWidget>
#include <optional>

class QGridLayout;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace termovix {

struct Ambiente;
class Connector;

class Tela_registro : public QWidget {
    Q_OBJECT
public:
    enum class Modo { navegar, adicionar, editar, pesquisar };

    Modo modo() const { return modo_; }

    void executar();
    void resetar();
    void alterar();
    void deletar();
    void procurar();
    void novo();
    void cancelar();

    QStandardItemModel* modelo = nullptr;
    QTableView* tabela = nullptr;
    QPushButton* btn_executar = nullptr;
    QPushButton* btn_resetar = nullptr;
    QPushButton* btn_alterar = nullptr;
    QPushButton* btn_deletar = nullptr;
    QPushButton* btn_procurar = nullptr;
    QPushButton* btn_novo = nullptr;
    QPushButton* btn_cancelar = nullptr;
    QPushButton* btn_fechar = nullptr;

protected:
    Tela_registro(Ambiente& amb, const QString& titulo, QWidget* pai);

    // Called once by the register's constructor, after it built its fields into the
    // grid given by grade(); loads the list and enters browse mode.
    void iniciar();
    QGridLayout* grade() const { return grade_; }

    // The fields that become editable outside browse mode.
    virtual QList<QWidget*> campos_editaveis() const = 0;
    virtual QWidget* campo_nome() const = 0;
    virtual void limpar_campos() = 0;
    virtual void preencher_campos(int linha) = 0;
    virtual void carregar_lista() = 0;
    // Before entering a mode (choice lists that depend on it).
    virtual void preparar_modo(Modo) { }
    // Each returns true when the action is complete and the window goes back to browse.
    virtual bool adicionar_registro() = 0;
    virtual bool alterar_registro() = 0;
    virtual bool pesquisar_registros() = 0;
    virtual void deletar_registro(int linha) = 0;

    std::optional<int> linha_atual() const;
    void entrar_modo(Modo modo);
    Connector banco();
    void erro(const QString& texto, const QString& titulo = {});
    void info(const QString& texto);
    // A record was written or deleted: the message first, then the fresh list and
    // empty fields behind it.
    void concluido(const QString& texto);

    Ambiente& amb_;

private:
    void selecao_mudou();

    QGridLayout* grade_ = nullptr;
    Modo modo_ = Modo::navegar;
};

} // namespace termovix
