/*
 * Answers from usuario and acesso whether a user administers the others, counts the accounts in
 * situation 2, and words that count for display.
 */
#include "shell/acesso_total.h"

namespace termovix {

bool acesso_total(Connector& banco, qlonglong id_usuario)
{
    return !banco
                .select(QStringLiteral("SELECT 1 FROM usuario u JOIN acesso a ON a.id_usuario = u.id "
                                       "WHERE u.id = ? AND u.id_situacao = 1 AND a.nv_instrumento = 1"),
                    { id_usuario })
                .isEmpty();
}

qlonglong usuarios_aguardando_ativacao(Connector& banco)
{
    // The chained value(0) calls fall back to defaults, so a result without rows counts as 0.
    return banco.select(QStringLiteral("SELECT COUNT(*) FROM usuario WHERE id_situacao = 2"))
        .value(0)
        .value(0)
        .toLongLong();
}

QString texto_aguardando_ativacao(qlonglong quantidade)
{
    if (quantidade == 1)
        return QStringLiteral("1 usuário aguarda ativação");
    return QStringLiteral("%1 usuários aguardam ativação").arg(quantidade);
}

} // namespace termovix
