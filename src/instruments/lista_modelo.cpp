#include "instruments/lista_modelo.h"

#include "kit/estilo.h"

namespace termovix::lista {

void Modelo::substituir(std::vector<Linha> linhas)
{
    beginResetModel();
    linhas_ = std::move(linhas);
    endResetModel();
}

const Linha* Modelo::linha(int indice) const
{
    if (indice < 0 || indice >= static_cast<int>(linhas_.size()))
        return nullptr;
    return &linhas_[static_cast<size_t>(indice)];
}

int Modelo::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int Modelo::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : total_colunas;
}

QVariant Modelo::data(const QModelIndex& indice, int papel) const
{
    const Linha* l = linha(indice.row());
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
    if (orientacao != Qt::Horizontal)
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    if (papel == Qt::DisplayRole)
        return titulo(secao);
    if (papel == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

} // namespace termovix::lista
