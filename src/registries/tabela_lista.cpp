/*
 * Sets up the register tables, fills them with text and reads the selected row back. preencher
 * rebuilds the whole model, so a row number obtained earlier no longer identifies the same record
 * afterwards. Shortcuts are children of the widget they serve and go away with it.
 */
#include "registries/tabela_lista.h"

#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>

namespace termovix::registros {

QTableView* criar_tabela(QWidget* pai, QStandardItemModel* modelo)
{
    auto* tabela = new QTableView(pai);
    tabela->setModel(modelo);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->verticalHeader()->hide();
    tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabela->horizontalHeader()->setStretchLastSection(true);
    tabela->setAlternatingRowColors(true);
    return tabela;
}

void preencher(QStandardItemModel* modelo, const QStringList& cabecalhos, const QList<QStringList>& linhas)
{
    // clear also removes the header labels, so they have to be set again after it on each fill.
    modelo->clear();
    modelo->setHorizontalHeaderLabels(cabecalhos);
    for (const QStringList& linha : linhas) {
        QList<QStandardItem*> itens;
        // appendRow passes ownership of the items to the model, which deletes them at the next
        // clear.
        for (const QString& valor : linha)
            itens.append(new QStandardItem(valor));
        modelo->appendRow(itens);
    }
}

void selecionar_primeira(QTableView* tabela)
{
    if (!tabela->model() || tabela->model()->rowCount() == 0)
        return;
    // Focus goes to the table so that the arrow keys work at once, and the current index puts
    // their starting point on the selected row.
    tabela->setFocus(Qt::OtherFocusReason);
    tabela->selectRow(0);
    tabela->setCurrentIndex(tabela->model()->index(0, 0));
}

std::optional<int> linha_selecionada(const QTableView* tabela)
{
    // A view has no selection model until a model is set; that case counts as no selection.
    if (!tabela->selectionModel())
        return std::nullopt;
    const QModelIndexList linhas = tabela->selectionModel()->selectedRows();
    if (linhas.isEmpty())
        return std::nullopt;
    return linhas.first().row();
}

QString texto_celula(const QTableView* tabela, int linha, int coluna)
{
    return tabela->model()->index(linha, coluna).data().toString();
}

void atalho_janela(QWidget* janela, const QKeySequence& tecla, std::function<void()> acao)
{
    auto* atalho = new QShortcut(tecla, janela);
    atalho->setContext(Qt::WindowShortcut);
    QObject::connect(atalho, &QShortcut::activated, janela, std::move(acao));
}

void atalho_widget(QWidget* widget, const QKeySequence& tecla, std::function<void()> acao)
{
    auto* atalho = new QShortcut(tecla, widget);
    // WidgetShortcut fires only while this widget itself has the focus, unlike the window-wide
    // context used in atalho_janela.
    atalho->setContext(Qt::WidgetShortcut);
    QObject::connect(atalho, &QShortcut::activated, widget, std::move(acao));
}

void mostrar_erro(QLabel* linha, const QString& texto)
{
    linha->setText(QStringLiteral("\u2716 ") + texto);
}

} // namespace termovix::registros
