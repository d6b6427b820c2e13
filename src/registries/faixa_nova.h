#pragma once
// The checks and the insert of the small range dialog opened from the instrument
// window for user-created types.
#include "store/connector.h"

#include <QString>

namespace termovix::faixas {

struct NovaFaixa {
    QString unidade; // unit name
    QString minimo; // as typed
    QString maximo;
    QString nome;
    qlonglong id_tipo = 0;
};

enum class FalhaNova {
    nenhuma,
    numeros, // a limit is not a number
    minimo_maior, // minimum >= maximum
    nome_vazio,
    nome_existente, // same name with the same unit
    unidade_nao_localizada,
    erro_banco,
};

// The limits as the dialog stores and shows them: as typed, with "." for ",".
QString limite_com_ponto(const QString& digitado);

// Checks in the dialog's order and inserts the range; the limits are stored as typed
// with ".". The unit is looked up inside the same transaction as the insert.
FalhaNova cadastrar_faixa(Connector& banco, const NovaFaixa& faixa);

} // namespace termovix::faixas
