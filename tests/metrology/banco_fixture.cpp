#include "banco_fixture.h"

#include "store/sqlite_conexao.h"

#include <QCryptographicHash>
#include <QFile>

namespace termovix::teste {

void criar_banco(const QString& caminho, const QStringList& comandos)
{
    {
        // SQLite takes an empty file as an empty database; the connection class
        // never creates files by itself.
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot create fixture database");
    }
    sqlite::Conexao conexao(caminho);
    for (const QString& comando : comandos)
        conexao.executar(comando);
}

QByteArray resumo_arquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(arquivo.readAll(), QCryptographicHash::Sha256);
}

} // namespace termovix::teste
