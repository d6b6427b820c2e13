#pragma once
// The trail's table for the window, loaded one page at a time as the view scrolls:
// the first screen reads one page whatever the size of the trail.
#include "audit/trilha_consultas.h"

#include <QAbstractTableModel>

namespace termovix::trilha {

class TrilhaModelo : public QAbstractTableModel {
public:
    static constexpr int tamanho_pagina = 100;

    explicit TrilhaModelo(Connector banco, QObject* pai = nullptr);

    // Starts over with another filter and reads its first page.
    void filtrar(const FiltroTrilha& filtro);
    const FiltroTrilha& filtro() const { return filtro_; }
    const LinhaTrilha& linha(int i) const { return linhas_.at(i); }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    bool canFetchMore(const QModelIndex& pai) const override;
    void fetchMore(const QModelIndex& pai) override;

private:
    Connector banco_;
    FiltroTrilha filtro_;
    QList<LinhaTrilha> linhas_;
    bool fim_ = true;
};

} // namespace termovix::trilha
