#pragma once
// What the "Faixas" tab reads: the ranges of a type in a unit.
#include "store/connector.h"

#include <QList>
#include <QString>

namespace termovix::faixas_inst {

struct LinhaFaixa {
    qlonglong id = 0;
    QString nome;
    QString unidade;
    QString minimo;
    QString maximo;
};

// The ranges whose type has this description and whose unit has this name. A failing
// statement is reported by the connector and gives an empty list.
QList<LinhaFaixa> listar_faixas(Connector& banco, const QString& tipo_descricao, const QString& unidade);

} // namespace termovix::faixas_inst
