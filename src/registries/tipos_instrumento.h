#pragma once
// User-created instrument types: description, picture and their empty row of
// certificate texts.
#include "store/connector.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace termovix::tipos {

struct DadosTipo {
    QString descricao;
    QByteArray img_base64; // Base64 of a PNG, empty for none
};

std::optional<DadosTipo> carregar(Connector& banco, qlonglong id);
// Every type's description, built-in and user-created, in id order.
QStringList descricoes(Connector& banco);
// A type whose description equals the text exactly, other than exceto_id.
bool existe(Connector& banco, const QString& descricao, qlonglong exceto_id = -1);

// In one transaction: the type with automacao 0, its picture, and its textos row with
// all five texts empty. The new id, or nothing (then nothing was written).
std::optional<qlonglong> criar(Connector& banco, const DadosTipo& dados);
// Description, then picture, in one transaction.
bool atualizar(Connector& banco, qlonglong id, const DadosTipo& dados);

} // namespace termovix::tipos
