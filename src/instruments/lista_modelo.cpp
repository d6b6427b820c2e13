/*
 * Serves the register's table from a list of codes, reading whole rows a page at a time as the
 * view asks for them. Cells and single rows both go through em_memoria, which looks in the pages
 * held and calls the reader on a miss. New codes enter by a reset or by an append, and both tell
 * the view through the model's begin and end calls.
 */
#include "instruments/lista_modelo.h"

#include "kit/estilo.h"

#include <algorithm>

namespace termovix::lista {

Modelo::Modelo(Leitor leitor, QObject* pai)
    : QAbstractTableModel(pai)
    , leitor_(std::move(leitor))
{
}

void Modelo::substituir(std::vector<qlonglong> codigos)
{
    beginResetModel();
    // Pages are numbered by position in the code list, so those of the old search would show wrong
    // rows under the new codes.
    paginas_.clear();
    codigos_.clear();
    codigos_.shrink_to_fit();
    codigos_ = std::move(codigos);
    endResetModel();
}

void Modelo::acrescentar(const std::vector<qlonglong>& codigos)
{
    // An empty batch would give a last row before the first, a range that beginInsertRows does not
    // take.
    if (codigos.empty())
        return;
    const int primeira = rowCount();
    // The last row is inclusive: with 100 rows held and 50 more arriving, the range is 100 to 149.
    beginInsertRows({}, primeira, primeira + int(codigos.size()) - 1);
    codigos_.insert(codigos_.end(), codigos.begin(), codigos.end());
    endInsertRows();
}

// The pointer leads into a held page and lasts only until a later call drops that page, so callers
// use or copy it at once.
const Linha* Modelo::em_memoria(int indice) const
{
    if (indice < 0 || indice >= rowCount())
        return nullptr;
    // Row 300 is on page 2 (300 / 128) at position 44.
    const int numero = indice / linhas_por_pagina;
    const size_t posicao = size_t(indice % linhas_por_pagina);
    for (auto it = paginas_.begin(); it != paginas_.end(); ++it)
        if (it->numero == numero) {
            // A page read before more codes arrived may end short of the row.
            if (posicao >= it->linhas.size()) {
                paginas_.erase(it);
                // The erase leaves the iterator invalid, so the loop ends here and the page is
                // read again in full below.
                break;
            }
            // Moves the page to the front and keeps the order of the others, so the back is always
            // the one unused longest.
            if (it != paginas_.begin())
                std::rotate(paginas_.begin(), it, std::next(it));
            return &paginas_.front().linhas[posicao];
        }
    const size_t inicio = size_t(numero) * linhas_por_pagina;
    const size_t fim = std::min(codigos_.size(), inicio + linhas_por_pagina);
    std::vector<qlonglong> codigos(codigos_.begin() + qsizetype(inicio), codigos_.begin() + qsizetype(fim));
    Pagina pagina { numero, leitor_ ? leitor_(codigos) : std::vector<Linha> {} };
    // A reader that gives another number of rows is not kept: the row stays blank and is asked for
    // again at the next call.
    if (pagina.linhas.size() != codigos.size())
        return nullptr;
    if (paginas_.size() >= paginas_guardadas)
        paginas_.pop_back();
    paginas_.push_front(std::move(pagina));
    return &paginas_.front().linhas[posicao];
}

std::optional<Linha> Modelo::linha(int indice) const
{
    const Linha* l = em_memoria(indice);
    if (!l)
        return std::nullopt;
    return *l;
}

int Modelo::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : static_cast<int>(codigos_.size());
}

int Modelo::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : total_colunas;
}

QVariant Modelo::data(const QModelIndex& indice, int papel) const
{
    // Other roles are turned away before em_memoria, so a view asking for fonts or sizes never
    // causes a read.
    if (indice.column() < 0 || indice.column() >= total_colunas
        || (papel != Qt::DisplayRole && papel != Qt::ForegroundRole))
        return {};
    const Linha* l = em_memoria(indice.row());
    if (!l || indice.column() < 0 || indice.column() >= total_colunas)
        return {};
    switch (papel) {
    case Qt::DisplayRole:
        return l->texto(indice.column());
    case Qt::ForegroundRole:
        if (l->vencimento == Vencimento::vencido)
            return estilo::perigo;
        if (l->vencimento == Vencimento::avencer)
            return estilo::primario;
        return {};
    default:
        return {};
    }
}

QString Modelo::titulo(int coluna)
{
    switch (coluna) {
    case col_codigo:
        return QStringLiteral("Código");
    case col_identificacao:
        return QStringLiteral("Identificação");
    case col_tipo:
        return QStringLiteral("Tipo");
    case col_fabricante:
        return QStringLiteral("Fabricante");
    case col_n_serie:
        return QStringLiteral("Número de série");
    case col_cliente:
        return QStringLiteral("Cliente");
    case col_ultima_calibracao:
        return QStringLiteral("Últ. Calibração");
    case col_proxima_calibracao:
        return QStringLiteral("Próx. Calibração");
    case col_faixa:
        return QStringLiteral("Faixa");
    case col_localizacao:
        return QStringLiteral("Localização");
    case col_status:
        return QStringLiteral("Status");
    case col_situacao:
        return QStringLiteral("Situação");
    case col_tipo_id:
        return QStringLiteral("Tipo_id");
    case col_proxima_notificacao:
        return QStringLiteral("Próxima notificação");
    default:
        return {};
    }
}

QVariant Modelo::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    // Row headers keep the base class's plain numbering.
    if (orientacao != Qt::Horizontal)
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    if (papel == Qt::DisplayRole)
        return titulo(secao);
    if (papel == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

} // namespace termovix::lista
