/*
 * Presents the search result to a table view as a flat, read-only grid. definir replaces all the
 * rows at once, and data and headerData then answer the view from that list and a fixed set of
 * titles. Columns are tied to the Coluna enum, so its order, the cases in data and the titles must
 * change together.
 */
#include "standards/modelo_lista_padroes.h"

#include "kit/estilo.h"

namespace termovix::padroes {

void ModeloListaPadroes::definir(QList<LinhaPadrao> linhas)
{
    // The list must change between these two calls, so that views drop their old indexes and read
    // everything again; a selection does not survive it.
    beginResetModel();
    linhas_ = std::move(linhas);
    endResetModel();
}

int ModeloListaPadroes::rowCount(const QModelIndex& pai) const
{
    // Rows have no children, so a valid parent gives zero.
    return pai.isValid() ? 0 : int(linhas_.size());
}

int ModeloListaPadroes::columnCount(const QModelIndex& pai) const
{
    // The count includes the columns past visiveis, which the view has to hide itself.
    return pai.isValid() ? 0 : total;
}

QVariant ModeloListaPadroes::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= linhas_.size())
        return {};
    const LinhaPadrao& l = linhas_.at(indice.row());
    // The colour depends only on the row's estado, so all its cells match; an empty value leaves
    // the view's normal colour.
    if (papel == Qt::ForegroundRole) {
        if (l.estado == EstadoPrazo::vencido)
            return estilo::perigo;
        if (l.estado == EstadoPrazo::avencer)
            return estilo::primario;
        return {};
    }
    if (papel != Qt::DisplayRole)
        return {};
    switch (indice.column()) {
    case codigo:
        // Stays a number, so a sort by this value puts 9 before 10, which text would not.
        return l.id;
    case identificacao:
        return l.identificacao;
    case modelo:
        return l.modelo;
    case fabricante:
        return l.fabricante;
    case n_serie:
        return l.n_serie;
    case localizacao:
        return l.localizacao;
    case status:
        return l.status;
    case situacao:
        return l.situacao;
    case ultima_calibracao:
        return l.ultima_calibracao;
    case validade:
        return l.validade;
    case nome_esp:
        return l.nome_esp;
    case proxima_notificacao:
        return l.proxima_notificacao;
    case id_modelo:
        return l.id_modelo;
    default:
        return {};
    }
}

QVariant ModeloListaPadroes::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal)
        return {};
    if (papel == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (papel != Qt::DisplayRole)
        return {};
    // Titles are found by position: section 9 is validade in the enum and "Validade" here. A title
    // missing in the middle would shift all those after it.
    static const QStringList titulos { QStringLiteral("Código"), QStringLiteral("Identificação"),
        QStringLiteral("Modelo"), QStringLiteral("Fabricante"), QStringLiteral("Número de série"),
        QStringLiteral("Localização"), QStringLiteral("Status"), QStringLiteral("Situação"),
        QStringLiteral("Última calibração"), QStringLiteral("Validade"), QStringLiteral("Código da parte"),
        QStringLiteral("Próxima notificação"), QStringLiteral("Código do modelo") };
    return secao >= 0 && secao < titulos.size() ? QVariant(titulos.at(secao)) : QVariant();
}

} // namespace termovix::padroes
