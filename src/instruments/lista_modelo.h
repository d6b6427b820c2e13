#pragma once
// The register's rows as a table model: the view asks only for the rows it paints,
// so a register of a hundred thousand instruments stays quick.
#include "instruments/lista_pesquisa.h"

#include <QAbstractTableModel>

namespace termovix::lista {

class Modelo : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void substituir(std::vector<Linha> linhas);
    const Linha* linha(int indice) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    static QString titulo(int coluna);

private:
    std::vector<Linha> linhas_;
};

} // namespace termovix::lista
