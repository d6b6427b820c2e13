#pragma once
// Multicalibracoes_tela_pontos: the dialog "Ponto" that adds a set point to the points
// table, or gives every selected row a new value. Enter saves, Esc closes.
#include <QWidget>
#include <functional>

class QItemSelectionModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;

namespace termovix {

class Multicalibracoes_tela_pontos : public QWidget {
    Q_OBJECT
public:
    enum class Modo { adicionar, editar };

    // ao_concluir renumbers the table after a point was saved.
    Multicalibracoes_tela_pontos(Modo modo, QStandardItemModel* pontos, QItemSelectionModel* selecao,
        std::function<void()> ao_concluir, QWidget* pai = nullptr);

    void salvar();

    QLineEdit* ponto = nullptr;
    QLabel* mensagem = nullptr;
    QPushButton* btn_salvar = nullptr;
    QPushButton* btn_sair = nullptr;

private:
    Modo modo_;
    QStandardItemModel* pontos_;
    QItemSelectionModel* selecao_;
    std::function<void()> ao_concluir_;
};

} // namespace termovix
