/*
 * Sets up a QTreeView as a flat list over the caller's model, with a height floor that follows the
 * font.
 */
#include "multical/tabela_multical.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

namespace termovix {

QTreeView* tabela_de_linhas(
    QWidget* pai, QStandardItemModel* modelo, int linhas_visiveis, QAbstractItemView::SelectionMode modo)
{
    auto* t = new QTreeView(pai);
    t->setModel(modelo);
    t->setRootIsDecorated(false);
    t->setUniformRowHeights(true);
    t->setSelectionMode(modo);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->header()->setStretchLastSection(true);
    // With 10 visible rows and a font 16 pixels high, the floor is 16 * (10 + 2) + 12 = 204
    // pixels.
    t->setMinimumHeight(t->fontMetrics().height() * (linhas_visiveis + 2) + 12);
    return t;
}

} // namespace termovix
