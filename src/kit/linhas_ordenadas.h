#pragma once
// The ordered rows of a table whose order means something (channels, calibration
// points): the selected rows move one place up or down, are deleted, and after every
// change each row's order column is written again from its position.
#include <QList>
#include <QString>
#include <functional>

class QAbstractItemView;
class QStandardItemModel;

namespace termovix {

class LinhasOrdenadas {
public:
    // rotulo turns a position from 0 into the text of coluna_ordem ("1", "1°").
    LinhasOrdenadas(QStandardItemModel* modelo, QAbstractItemView* tabela, int coluna_ordem,
        std::function<QString(int)> rotulo);

    // The selected rows, in ascending order.
    QList<int> selecionadas() const;
    void selecionar(const QList<int>& linhas);

    // Moves each selected row one place (sentido -1 up, +1 down), the rows in
    // selection order going up and in reverse going down, so that a block of rows
    // keeps its order and a row stops at the edge or at a selected neighbour that
    // could not move. The rows stay selected. False when nothing was selected.
    bool mover(int sentido);
    // Moves one row to another position; the row is then the only one selected.
    void mover_para(int de, int para);
    void excluir_selecionadas();
    void excluir_todas();
    // Writes every row's order column from its position.
    void renumerar() const;

private:
    QStandardItemModel* modelo_;
    QAbstractItemView* tabela_;
    int coluna_;
    std::function<QString(int)> rotulo_;
};

} // namespace termovix
