#pragma once
// The register's rows as a table model that holds only the codes of the search and
// the few pages of rows the view has painted lately: a register of a million
// instruments shows its first screen at once and costs little memory.
#include "instruments/lista_pesquisa.h"

#include <QAbstractTableModel>
#include <deque>
#include <functional>
#include <optional>

namespace termovix::lista {

class Modelo : public QAbstractTableModel {
    Q_OBJECT
public:
    // Reads the rows of some codes (lista::linhas_de on a connection of the caller's).
    using Leitor = std::function<std::vector<Linha>(const std::vector<qlonglong>&)>;

    static constexpr int linhas_por_pagina = 128;
    static constexpr size_t paginas_guardadas = 16;

    explicit Modelo(Leitor leitor, QObject* pai = nullptr);

    // A new search: the previous codes and rows are let go before these are taken.
    void substituir(std::vector<qlonglong> codigos);
    // More codes of the same search, after the ones held.
    void acrescentar(const std::vector<qlonglong>& codigos);
    // The row, read when it is not among the pages held; empty past the end.
    std::optional<Linha> linha(int indice) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    static QString titulo(int coluna);

private:
    const Linha* em_memoria(int indice) const;

    struct Pagina {
        int numero = 0;
        std::vector<Linha> linhas;
    };

    Leitor leitor_;
    std::vector<qlonglong> codigos_;
    // The pages read lately, the latest first.
    mutable std::deque<Pagina> paginas_;
};

} // namespace termovix::lista
