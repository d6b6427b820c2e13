/*
 * Keeps the row order of a table by editing the item model and finding the rows to act on through
 * the view's selection. Row numbers read from the view are used on the model unchanged, so the
 * view must show that very model, with no proxy between them. Moves and partial deletions end by
 * rewriting the order column.
 */
#include "kit/linhas_ordenadas.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <algorithm>

namespace termovix {

LinhasOrdenadas::LinhasOrdenadas(QStandardItemModel* modelo, QAbstractItemView* tabela, int coluna_ordem,
    std::function<QString(int)> rotulo)
    : modelo_(modelo)
    , tabela_(tabela)
    , coluna_(coluna_ordem)
    , rotulo_(std::move(rotulo))
{
}

QList<int> LinhasOrdenadas::selecionadas() const
{
    QList<int> r;
    for (const QModelIndex& i : tabela_->selectionModel()->selectedRows())
        r.append(i.row());
    std::sort(r.begin(), r.end());
    return r;
}

// Covers each row from first to last column, because selectedRows() reports only rows selected
// whole.
void LinhasOrdenadas::selecionar(const QList<int>& linhas)
{
    QItemSelection selecao;
    for (int l : linhas)
        selecao.select(modelo_->index(l, 0), modelo_->index(l, modelo_->columnCount() - 1));
    tabela_->selectionModel()->select(selecao, QItemSelectionModel::ClearAndSelect);
}

bool LinhasOrdenadas::mover(int sentido)
{
    QList<int> linhas = selecionadas();
    if (linhas.isEmpty())
        return false;
    if (sentido > 0)
        std::reverse(linhas.begin(), linhas.end());
    QList<int> novas;
    // Going up with rows 0, 1 and 3 selected: 0 stays at the edge, 1 finds 0 in novas and stays, 3
    // goes to 2.
    for (int de : linhas) {
        const int para = de + sentido;
        if (para < 0 || para >= modelo_->rowCount() || novas.contains(para)) {
            novas.append(de);
            continue;
        }
        modelo_->insertRow(para, modelo_->takeRow(de));
        novas.append(para);
    }
    renumerar();
    selecionar(novas);
    return true;
}

void LinhasOrdenadas::mover_para(int de, int para)
{
    // The row is taken out before the insertion, so para is its final position.
    modelo_->insertRow(para, modelo_->takeRow(de));
    renumerar();
    selecionar({ para });
}

void LinhasOrdenadas::excluir_selecionadas()
{
    const QList<int> linhas = selecionadas();
    // From the bottom up, so that a removal does not shift the rows still to go.
    for (auto it = linhas.rbegin(); it != linhas.rend(); ++it)
        modelo_->removeRow(*it);
    renumerar();
}

void LinhasOrdenadas::excluir_todas()
{
    modelo_->removeRows(0, modelo_->rowCount());
}

void LinhasOrdenadas::renumerar() const
{
    for (int r = 0; r < modelo_->rowCount(); ++r)
        if (QStandardItem* item = modelo_->item(r, coluna_))
            item->setText(rotulo_(r));
}

} // namespace termovix
