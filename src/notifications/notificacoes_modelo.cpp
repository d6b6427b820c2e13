/*
 * Feeds a table view with notification rows and keeps one tick per row. The ticks sit in
 * marcadas_, parallel to itens_, and quantas_ carries how many are set, so the total is read
 * without a scan. Rows arrive through substituir, ticks change through setData, marcar or
 * marcar_todas, and remover drops rows. These methods keep the three members in step and send the
 * Qt notifications a view depends on.
 */
#include "notifications/notificacoes_modelo.h"

#include <algorithm>

namespace termovix::notificacoes {

void Modelo::substituir(QList<ItemNotificacao> itens)
{
    beginResetModel();
    itens_ = std::move(itens);
    // One entry per row, zeroed: the other methods index marcadas_ by row without a size check of
    // their own.
    marcadas_.assign(size_t(itens_.size()), 0);
    quantas_ = 0;
    endResetModel();
}

void Modelo::marcar(int linha, bool sim)
{
    // The range test comes first because marcada indexes unchecked. Leaving when the tick already
    // has this value keeps quantas_ from counting a row twice.
    if (linha < 0 || linha >= rowCount() || marcada(linha) == sim)
        return;
    marcadas_[size_t(linha)] = sim;
    quantas_ += sim ? 1 : -1;
    const QModelIndex i = index(linha, col_codigo);
    emit dataChanged(i, i, { Qt::CheckStateRole });
}

void Modelo::marcar_todas(bool sim)
{
    // With no rows, the last index below would be built from row -1 and be invalid.
    if (itens_.isEmpty())
        return;
    // Entries must be exactly 0 or 1, because remover subtracts them from quantas_ as numbers.
    std::fill(marcadas_.begin(), marcadas_.end(), char(sim));
    quantas_ = sim ? int(itens_.size()) : 0;
    emit dataChanged(index(0, col_codigo), index(rowCount() - 1, col_codigo), { Qt::CheckStateRole });
}

void Modelo::remover(QList<int> linhas)
{
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    // From the end, one run of consecutive rows at a time.
    for (qsizetype fim = linhas.size(); fim > 0;) {
        // Grows the run backwards while the rows are consecutive. From {7, 3, 2, 3}, sorted and
        // deduplicated to {2, 3, 7}, row 7 goes first and then 2 to 3, so the rows still to be
        // removed keep their numbers.
        qsizetype inicio = fim - 1;
        while (inicio > 0 && linhas[inicio - 1] == linhas[inicio] - 1)
            --inicio;
        const int primeira = linhas[inicio];
        const int ultima = linhas[fim - 1];
        // A run that reaches outside the table is skipped whole, including its valid rows.
        if (primeira >= 0 && ultima < rowCount()) {
            beginRemoveRows({}, primeira, ultima);
            for (int l = primeira; l <= ultima; ++l)
                quantas_ -= marcadas_[size_t(l)];
            itens_.remove(primeira, ultima - primeira + 1);
            marcadas_.erase(marcadas_.begin() + primeira, marcadas_.begin() + ultima + 1);
            endRemoveRows();
        }
        fim = inicio;
    }
}

int Modelo::rowCount(const QModelIndex& pai) const
{
    // A valid parent means a cell, and cells of a flat table have no children.
    return pai.isValid() ? 0 : int(itens_.size());
}

int Modelo::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : total_colunas;
}

QVariant Modelo::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= rowCount())
        return {};
    const ItemNotificacao& it = itens_[indice.row()];
    if (papel == Qt::CheckStateRole && indice.column() == col_codigo)
        return marcada(indice.row()) ? Qt::Checked : Qt::Unchecked;
    if (papel != Qt::DisplayRole)
        return {};
    switch (indice.column()) {
    case col_codigo:
        return it.id_instrumento;
    case col_mensagem:
        return it.msg;
    case col_parte:
        return it.nome_esp;
    default:
        return {};
    }
}

bool Modelo::setData(const QModelIndex& indice, const QVariant& valor, int papel)
{
    if (!indice.isValid() || indice.column() != col_codigo || papel != Qt::CheckStateRole)
        return false;
    // Any state other than Checked unticks. The signal follows the update, so a listener reads the
    // new quantas_marcadas.
    marcar(indice.row(), valor.toInt() == Qt::Checked);
    emit marcacao_mudou();
    return true;
}

Qt::ItemFlags Modelo::flags(const QModelIndex& indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return indice.column() == col_codigo ? base | Qt::ItemIsUserCheckable : base;
}

QVariant Modelo::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole)
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    switch (secao) {
    case col_codigo:
        return QStringLiteral("Código");
    case col_mensagem:
        return QStringLiteral("Mensagem");
    case col_parte:
        return QStringLiteral("nome_esp");
    default:
        return {};
    }
}

} // namespace termovix::notificacoes
