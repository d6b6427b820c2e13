#pragma once
// What the backup tests read and change in a database file directly, outside any
// Connector: the backup folder kept in its preferences, and a file's bytes.
#include "store/sqlite_conexao.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace termovix::teste {

inline QString pasta_backup_gravada(const QString& banco)
{
    sqlite::Conexao c(banco, sqlite::Modo::SomenteLeitura);
    return c.executar(QStringLiteral("SELECT pasta_backup FROM preferencias_certificado"))
        .value(0)
        .value(0)
        .toString();
}

inline void gravar_pasta_backup(const QString& banco, const QString& valor)
{
    sqlite::Conexao c(banco);
    c.executar(QStringLiteral("UPDATE preferencias_certificado SET pasta_backup = ?"), { valor });
}

inline QByteArray bytes(const QString& arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace termovix::teste
