#pragma once
// PowerTable: the editable results grid of the manual entry windows. Cells are
// edited in place by an editor that walks the row column by column: Return
// validates, stores and moves on; Tab moves on without storing; Escape, leaving the
// editor, a click on the table or its horizontal bar, or a resize closes it
// without storing. Below the grid: the selection count, "Deletar selecionados",
// "+ Adicionar linha" and a red error line.
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace termovix {

struct Ambiente;

class PowerTable : public QWidget {
    Q_OBJECT
public:
    using Validacao = std::function<bool(const QString&)>;

    // The names of get_values; the headings start equal to them.
    PowerTable(const Ambiente& amb, const QStringList& colunas, Validacao validacao,
        const QString& prompt_erro, std::function<void()> exec_func, QWidget* pai = nullptr);

    inline static const QString todas = QStringLiteral("all");

    void set_titulos(const QStringList& titulos);
    void set_titulo(int coluna, const QString& titulo);

    int linhas() const;
    const QStringList& colunas() const { return colunas_; }
    void adicionar_linha(const QStringList& valores);
    void set_linha(int linha, const QStringList& valores);
    void limpar();
    QString celula(int linha, int coluna) const;

    // Every row's cells, in display order.
    QList<QStringList> get_matrix() const;
    // Both "all": every row. A column name and "all": that column's values as one
    // list. "all" and a row index: that row. Anything else throws std::invalid_argument.
    QList<QStringList> get_values(const QString& coluna, const QString& linha) const;
    QStringList coluna(const QString& nome) const;

    void deletar_selecionados();
    void adicionar_linha_vazia();

    // The open editor (null when closed) and its cell.
    QLineEdit* editor() const;
    int linha_editor() const { return linha_editor_; }
    int coluna_editor() const { return coluna_editor_; }
    void abrir_editor(int linha, int coluna);
    void fechar_editor();

    QTableWidget* tabela() const { return tabela_; }
    QLabel* rotulo_selecionados() const { return selecionados_; }
    QLabel* linha_erro() const { return erro_; }
    QPushButton* botao_deletar() const { return deletar_; }
    QPushButton* botao_adicionar() const { return adicionar_; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void confirmar_edicao();
    void avancar(int linha, int coluna);
    void posicionar_editor();
    void ajustar_altura_cabecalho();
    void atualizar_contagem();
    void mostrar_erro(bool erro);

    const Ambiente& amb_;
    QStringList colunas_;
    Validacao validacao_;
    QString prompt_erro_;
    std::function<void()> exec_func_;

    QTableWidget* tabela_;
    QLineEdit* editor_;
    QLabel* selecionados_;
    QPushButton* deletar_;
    QPushButton* adicionar_;
    QLabel* erro_;
    int linha_editor_ = -1;
    int coluna_editor_ = -1;
    bool em_erro_ = false;
};

} // namespace termovix
