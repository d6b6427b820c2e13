#pragma once
// The read-only row tables of the multicalibration windows: whole rows selected,
// columns as wide as their contents, at least linhas_visiveis rows tall.
#include <QAbstractItemView>

class QStandardItemModel;
class QTreeView;
class QWidget;

namespace termovix {

QTreeView* tabela_de_linhas(QWidget* pai, QStandardItemModel* modelo, int linhas_visiveis,
    QAbstractItemView::SelectionMode modo = QAbstractItemView::SingleSelection);

} // namespace termovix
