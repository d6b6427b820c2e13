#pragma once
// The pieces the customer and user lists and the customer picker share: the
// "Situação" filter of the search, the "Selecionado:" line, the selected id and the
// delete confirmation.
#include "registries/consulta.h"

#include <QtGlobal>
#include <functional>
#include <optional>

class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QWidget;

namespace termovix {

struct Ambiente;

namespace registros {

// "Todos", "Ativo" (checked) and "Inativo" in the "Situação" group.
QGroupBox* criar_filtro_situacao(
    QWidget* pai, QRadioButton*& todos, QRadioButton*& ativo, QRadioButton*& inativo);
FiltroSituacao filtro_marcado(const QRadioButton* todos, const QRadioButton* inativo);

// "Selecionado: " with the read-only id and name of the selected row, added to linha.
void criar_selecionado(QWidget* pai, QHBoxLayout* linha, QLineEdit*& id, QLineEdit*& nome);
// Copies the id (column 0) and name (column 1) of the selected row, blank without one.
std::optional<int> mostrar_selecionado(const QTableView* tabela, QLineEdit* id, QLineEdit* nome);

struct Acoes {
    std::function<void()> editar;
    std::function<void()> excluir;
    std::function<void()> visualizar;
};
// "Editar", "Excluir" and "Visualizar" added to rodape; a double click on the table
// views the row and Delete on the table deletes it.
void criar_acoes(QWidget* janela, QHBoxLayout* rodape, QTableView* tabela, QPushButton*& editar,
    QPushButton*& excluir, QPushButton*& visualizar, Acoes acoes);

// The id in column 0 of the selected row; 0 without a selection.
qlonglong id_selecionado(const QTableView* tabela);

// The id to delete once the user answered "sim"; the error box when nothing is selected.
std::optional<qlonglong> confirmar_exclusao(Ambiente& amb, QWidget* janela, const QTableView* tabela);

} // namespace registros
} // namespace termovix
