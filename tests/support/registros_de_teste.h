#pragma once
// Rows the notification tests build over and over: users, instruments and standards
// with their due dates. The fixed date of the test Ambiente is 14/03/2025.
#include "store/connector.h"

#include <QString>

namespace termovix::teste {

inline const QString texto_vencida = QStringLiteral("A calibração está vencida");
inline const QString texto_prestes = QStringLiteral("A calibração está prestes a vencer");

// The text of one item of the notification list.
inline QString item_notificacao(const QString& titulo, const QString& estado)
{
    // A warning sign and a space, the title, then the state on a second line; estado is typically
    // one of the two texts above.
    return QStringLiteral("\u26A0 ") + titulo + QLatin1Char('\n') + estado;
}

inline qlonglong criar_usuario(
    Connector& banco, const QString& nome, const QString& notificar = QStringLiteral("1"))
{
    banco.insert(
        QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar) VALUES (1, ?, 'x', ?)"),
        { nome, notificar });
    return banco.codigo_inserido;
}

// A user of the given access level to the instruments (1 Total ... 4 Nenhum).
inline qlonglong criar_usuario_com_nivel(Connector& banco, const QString& nome, int nivel)
{
    banco.insert(
        QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar) VALUES (1, ?, 'x', '1')"),
        { nome });
    const qlonglong id = banco.codigo_inserido;
    banco.insert(
        QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, ?)"), { id, nivel });
    return id;
}

// The user named nome, created with that level when the register has no such name.
inline qlonglong usuario_com_nivel(Connector& banco, const QString& nome, int nivel)
{
    const Linhas existente = banco.select(QStringLiteral("SELECT id FROM usuario WHERE nome = ?"), { nome });
    return existente.isEmpty() ? criar_usuario_com_nivel(banco, nome, nivel)
                               : existente.first().value(0).toLongLong();
}

// Both dates are stored as the text given, so the test picks the format. The default tipo 2 is the
// temperature indicator, a built-in type.
inline qlonglong criar_instrumento(Connector& banco, const QString& identificacao, const QString& vencimento,
    const QString& notificacao, int tipo = 2)
{
    banco.insert(
        QStringLiteral("INSERT INTO instrumento (identificacao, proxima_calibracao, proxima_notificacao, "
                       "id_tipo, id_situacao, id_status) VALUES (?, ?, ?, ?, 1, 1)"),
        { identificacao, vencimento, notificacao, tipo });
    return banco.codigo_inserido;
}

// This row gets only a notification date; expiry dates belong to its parts, through validade in
// criar_parte.
inline qlonglong criar_padrao(Connector& banco, const QString& identificacao, const QString& notificacao)
{
    banco.insert(
        QStringLiteral("INSERT INTO padrao_instrumentos (identificacao, proxima_notificacao, id_modelo, "
                       "id_situacao, id_status) VALUES (?, ?, 1, 1, 1)"),
        { identificacao, notificacao });
    return banco.codigo_inserido;
}

inline void criar_parte(Connector& banco, qlonglong padrao, const QString& codigo, const QString& validade)
{
    banco.insert(QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, identificacao, validade) "
                                "VALUES (?, ?, '', ?)"),
        { padrao, codigo, validade });
}

} // namespace termovix::teste
