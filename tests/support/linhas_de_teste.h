#pragma once
// Rows written straight into a test database. Each test names only the columns it
// is about; the statement is built here once, and the usual record columns of an
// instrument or a standard are filled unless the test gives them itself.
#include "store/connector.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace termovix::teste {

using Colunas = QList<QPair<QString, QVariant>>;

// The id of the new row; a refused insert fails the running test and answers 0.
qlonglong inserir(Connector& banco, const QString& tabela, const Colunas& colunas);

// An active standard with the registered status (situation 1, status 3).
qlonglong inserir_padrao(Connector& banco, const Colunas& colunas);

// An active instrument with the registered status, calibrated once a year and
// notified one month before.
qlonglong inserir_instrumento(Connector& banco, const Colunas& colunas);

} // namespace termovix::teste
