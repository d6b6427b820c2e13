#pragma once
// The rows of the standards list for a QTableView, coloured by due state.
#include "standards/lista_padroes.h"

#include <QAbstractTableModel>

namespace termovix::padroes {

class ModeloListaPadroes : public QAbstractTableModel {
    Q_OBJECT
public:
    // Visible columns first; the part code, the notification date and the model id
    // follow, hidden by the view.
    enum Coluna {
        codigo,
        identificacao,
        modelo,
        fabricante,
        n_serie,
        localizacao,
        status,
        situacao,
        ultima_calibracao,
        validade,
        nome_esp,
        proxima_notificacao,
        id_modelo,
        total
    };
    static constexpr int visiveis = nome_esp;

    using QAbstractTableModel::QAbstractTableModel;

    void definir(QList<LinhaPadrao> linhas);
    const QList<LinhaPadrao>& linhas() const { return linhas_; }
    const LinhaPadrao& linha(int i) const { return linhas_.at(i); }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    QList<LinhaPadrao> linhas_;
};

} // namespace termovix::padroes
