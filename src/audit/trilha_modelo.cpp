/*
 * Keeps the current filter and the rows read so far, and serves them to a table view. A new filter
 * resets the model and reads the first page; afterwards the view asks canFetchMore and fetchMore,
 * which append pages until fim_ is set.
 */
#include "audit/trilha_modelo.h"

namespace termovix::trilha {

namespace {

// The switch in data follows this order and its default case is the last column, so a new column
// must be added in both.
const QStringList cabecalhos = { QStringLiteral("Código"), QStringLiteral("Momento"),
    QStringLiteral("Usuário"), QStringLiteral("Estação"), QStringLiteral("Tabela"), QStringLiteral("Chave"),
    QStringLiteral("Ação") };

// Shown as text in a table cell: a NUL would cut it short, a line break hide the rest.
QString celula(QString texto)
{
    texto.replace(QChar(0), QChar(0x2400));
    texto.replace(QLatin1Char('\n'), QChar(0x21B5));
    return texto;
}

} // namespace

TrilhaModelo::TrilhaModelo(Connector banco, QObject* pai)
    : QAbstractTableModel(pai)
    , banco_(std::move(banco))
{
}

void TrilhaModelo::filtrar(const FiltroTrilha& filtro)
{
    beginResetModel();
    filtro_ = filtro;
    linhas_ = pagina(banco_, filtro_, std::nullopt, tamanho_pagina);
    // A page that is not full is the last. If exactly 100 rows match, the end is known only when
    // the next read returns none.
    fim_ = linhas_.size() < tamanho_pagina;
    endResetModel();
}

int TrilhaModelo::rowCount(const QModelIndex& pai) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return pai.isValid() ? 0 : int(linhas_.size());
}

int TrilhaModelo::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(cabecalhos.size());
}

QVariant TrilhaModelo::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= linhas_.size() || papel != Qt::DisplayRole)
        return {};
    const LinhaTrilha& l = linhas_[indice.row()];
    switch (indice.column()) {
    case 0:
        return l.id;
    case 1:
        return momento_local(l);
    case 2:
        return celula(usuario_mostrado(l));
    case 3:
        return celula(l.estacao);
    case 4:
        return l.tabela;
    case 5:
        return celula(l.chave);
    default:
        return l.acao;
    }
}

QVariant TrilhaModelo::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < cabecalhos.size())
        return cabecalhos[secao];
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

bool TrilhaModelo::canFetchMore(const QModelIndex& pai) const
{
    return !pai.isValid() && !fim_;
}

void TrilhaModelo::fetchMore(const QModelIndex& pai)
{
    if (pai.isValid() || fim_ || linhas_.isEmpty())
        return;
    // The marker comes from the last row held and goes with the stored filter, so edits to the
    // window's fields cannot mix two searches in one list.
    const LinhaTrilha& ultima = linhas_.last();
    const QList<LinhaTrilha> mais
        = pagina(banco_, filtro_, Marcador { ultima.momento, ultima.id }, tamanho_pagina);
    fim_ = mais.size() < tamanho_pagina;
    // beginInsertRows needs at least one row to announce. With 100 rows held and 40 read, it
    // announces rows 100 to 139.
    if (mais.isEmpty())
        return;
    beginInsertRows({}, int(linhas_.size()), int(linhas_.size() + mais.size() - 1));
    linhas_ += mais;
    endInsertRows();
}

} // namespace termovix::trilha
