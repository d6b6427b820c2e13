#pragma once
// The unit register. Units up to id 23 ship with the database and are locked; a unit
// that a range uses cannot be deleted.
#include "store/connector.h"

#include <QList>
#include <QString>

namespace termovix::unidades {

inline constexpr qlonglong ultima_embutida = 23;

struct Unidade {
    qlonglong id = 0;
    QString nome;
};

// Every unit in id order.
QList<Unidade> listar(Connector& banco);
// Units whose name contains the text.
QList<Unidade> pesquisar(Connector& banco, const QString& texto);
QStringList nomes(Connector& banco);

enum class Resultado { ok, faltam_parametros, bloqueada, nome_existente, em_uso, erro_banco };

bool embutida(qlonglong id);
Resultado adicionar(Connector& banco, const QString& nome);
// Checks in this order: locked, empty name, name of another unit.
Resultado alterar(Connector& banco, qlonglong id, const QString& nome);
// What stands against deleting: locked, then used by a range.
Resultado pode_excluir(Connector& banco, qlonglong id);
// Checks again inside the transaction, so a range added meanwhile still blocks it.
Resultado excluir(Connector& banco, qlonglong id);

} // namespace termovix::unidades
