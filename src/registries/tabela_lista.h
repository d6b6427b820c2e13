#pragma once
// The pieces every list of the registers shares: a read-only table over a model with
// whole-row single selection, keys bound to a window, and the error-icon line.
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QStandardItemModel;
class QTableView;
class QWidget;

namespace termovix::registros {

QTableView* criar_tabela(QWidget* pai, QStandardItemModel* modelo);
// Replaces the model's rows; the first column of each row carries the record id.
void preencher(QStandardItemModel* modelo, const QStringList& cabecalhos, const QList<QStringList>& linhas);
// Focus and selection on the first row, when there is one.
void selecionar_primeira(QTableView* tabela);
std::optional<int> linha_selecionada(const QTableView* tabela);
QString texto_celula(const QTableView* tabela, int linha, int coluna);

// A key of the whole window (F5, Escape).
void atalho_janela(QWidget* janela, const QKeySequence& tecla, std::function<void()> acao);
// A key of one widget only (Delete on a table, so entries keep their own Delete).
void atalho_widget(QWidget* widget, const QKeySequence& tecla, std::function<void()> acao);

// The red verification line with its error icon.
void mostrar_erro(QLabel* linha, const QString& texto);

} // namespace termovix::registros
