#pragma once
// The notifications window's rows as a table model: the code with its tick, the
// two-line message and the hidden part code. Nothing is measured or laid out per
// row, so a list of a hundred thousand notices shows at once.
#include "shell/principal_notificacoes.h"

#include <QAbstractTableModel>
#include <vector>

namespace termovix::notificacoes {

class Modelo : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { col_codigo, col_mensagem, col_parte, total_colunas };

    using QAbstractTableModel::QAbstractTableModel;

    // The rows, unticked.
    void substituir(QList<ItemNotificacao> itens);
    const ItemNotificacao& item(int linha) const { return itens_[linha]; }
    bool marcada(int linha) const { return marcadas_[size_t(linha)] != 0; }
    void marcar(int linha, bool sim);
    void marcar_todas(bool sim);
    int quantas_marcadas() const { return quantas_; }
    // Removes these rows (in any order).
    void remover(QList<int> linhas);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

signals:
    // A tick changed by the user (the check box) or by marcar.
    void marcacao_mudou();

private:
    QList<ItemNotificacao> itens_;
    std::vector<char> marcadas_;
    int quantas_ = 0;
};

} // namespace termovix::notificacoes
