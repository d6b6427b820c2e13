#pragma once
// Who administers the users: an active user whose access level (acesso.nv_instrumento)
// is 1, "Total". The main window asks it to tell such a user of accounts that wait
// for activation; the user register asks it before every change to another account.
#include "store/connector.h"

#include <QString>

namespace termovix {

// False also for an unknown id, a user without access row and on a database error.
bool acesso_total(Connector& banco, qlonglong id_usuario);

// Why a window that changes what the whole laboratory shares (numbering, certificate
// preferences, backup and restore) is only shown to a user without level 1.
inline const QString motivo_somente_total = QStringLiteral(
    "Somente usuários com nível de acesso Total podem alterar esta configuração; ela é mostrada apenas para "
    "consulta.");
inline const QString motivo_somente_backup
    = QStringLiteral("Somente usuários com nível de acesso Total podem salvar e restaurar os dados.");

// Accounts not yet switched on: self-registrations wait inactive for an administrator.
qlonglong usuarios_aguardando_ativacao(Connector& banco);

// "1 usuário aguarda ativação", "3 usuários aguardam ativação".
QString texto_aguardando_ativacao(qlonglong quantidade);

} // namespace termovix
