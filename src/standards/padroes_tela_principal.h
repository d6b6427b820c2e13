#pragma once
// Padroes_tela_principal: the register of the laboratory's standards, each shown by
// its earliest validity and coloured by due state; opens the details window and
// deletes a standard with its traceability rows and links.
#include "standards/lista_padroes.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace termovix {
struct Ambiente;
}

namespace termovix::padroes {

class ModeloListaPadroes;

class Padroes_tela_principal : public QWidget {
    Q_OBJECT
public:
    // usuario is the logged-in user's name, whose access level to the instruments
    // governs the list of instruments calibrated with a standard.
    explicit Padroes_tela_principal(
        Ambiente& amb, const QString& usuario = QString(), QWidget* pai = nullptr);
    ~Padroes_tela_principal() override;

    void pesquisar();
    void excluir();
    void editar();
    void visualizar();
    // "Instrumentos calibrados com este padrão" for the selected standard.
    void instrumentos_calibrados();

    // The selected standard's id, or 0.
    qlonglong selecionado() const;
    const ModeloListaPadroes& modelo() const { return *modelo_; }

private:
    FiltroLista filtro() const;
    void selecao_alterada();
    void abrir_detalhes(bool editar);

    Ambiente& amb_;
    QString usuario_;
    ModeloListaPadroes* modelo_;

    QLineEdit* codigo_;
    QLineEdit* n_serie_;
    QLineEdit* identificacao_;
    QRadioButton* todos_;
    QRadioButton* ativo_;
    QRadioButton* inativo_;
    QComboBox* calibracao_;
    QTableView* tabela_;
    QLineEdit* selecionado_id_;
    QLineEdit* selecionado_identificacao_;
    QPushButton* editar_;
    QPushButton* excluir_;
    QPushButton* visualizar_;
    QPushButton* calibrados_;
};

} // namespace termovix::padroes
