/*
 * Settles the data folder in one pass: preparar_pasta_dados tries the possible folders in order,
 * stores the choice in instalacao.local_dados and, where that folder has no database, builds one
 * from a model. Among the helpers an empty string means that nothing was found.
 */
#include "store/pasta_dados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace termovix {

namespace {

// cleanPath drops a final slash except at the root, so D:/dados and D:/dados/ both give D:/dados/
// and a lone / is not doubled.
QString com_barra(const QString& pasta)
{
    const QString limpa = QDir::cleanPath(pasta);
    return limpa.endsWith(QLatin1Char('/')) ? limpa : limpa + QLatin1Char('/');
}

QString pasta_configurada(const Instalacao& instalacao)
{
    const QString arquivo = instalacao.arquivo(arquivo_configuracao);
    if (!QFileInfo(arquivo).isFile())
        return {};
    const QSettings configuracao(arquivo, QSettings::IniFormat);
    const QString pasta = configuracao.value(QStringLiteral("dados/pasta")).toString().trimmed();
    if (pasta.isEmpty())
        return {};
    // A relative folder counts from the installation, not from the current directory; an absolute
    // one is kept.
    return QDir(instalacao.local_instalado).absoluteFilePath(pasta);
}

// The folder must be writable as well as the database, because SQLite creates its journal beside
// it.
bool instalacao_gravavel(const Instalacao& instalacao)
{
    const QFileInfo banco(instalacao.arquivo(QStringLiteral("CalibracaoDB.db")));
    const QFileInfo pasta(instalacao.local_instalado);
    return banco.isFile() && banco.isWritable() && pasta.isWritable();
}

QString modelo_do_banco(const Instalacao& instalacao)
{
    for (const QString& nome :
        { QStringLiteral("modelos/CalibracaoDB.db"), QStringLiteral("CalibracaoDB.db") })
        if (QFileInfo(instalacao.arquivo(nome)).isFile())
            return instalacao.arquivo(nome);
    return {};
}

} // namespace

std::optional<QString> preparar_pasta_dados(Instalacao& instalacao, const QString& pasta_do_usuario)
{
    QString pasta = pasta_configurada(instalacao);
    if (pasta.isEmpty() && instalacao_gravavel(instalacao)) {
        instalacao.local_dados = instalacao.local_instalado;
        return std::nullopt;
    }
    if (pasta.isEmpty())
        pasta = pasta_do_usuario;
    if (pasta.isEmpty())
        return QStringLiteral("Não há uma pasta de dados para o programa.");
    if (!QDir().mkpath(pasta))
        return QStringLiteral("A pasta de dados não pode ser criada:\n%1")
            .arg(QDir::toNativeSeparators(pasta));
    instalacao.local_dados = com_barra(pasta);

    const QString banco = instalacao.nome_banco();
    if (QFileInfo::exists(banco))
        return std::nullopt;
    const QString modelo = modelo_do_banco(instalacao);
    if (modelo.isEmpty())
        return QStringLiteral("O banco de dados modelo não foi encontrado na instalação:\n%1")
            .arg(QDir::toNativeSeparators(instalacao.local_instalado));
    const QString rascunho = banco + QStringLiteral(".copiando");
    // QFile::copy does not overwrite, so a scratch file left by an interrupted start would block
    // every later one.
    QFile::remove(rascunho);
    // The copy takes on the model's permissions, possibly read-only, so owner access is set before
    // the rename makes the database visible under its final name.
    if (!QFile::copy(modelo, rascunho)
        || !QFile::setPermissions(rascunho, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || !QFile::rename(rascunho, banco)) {
        QFile::remove(rascunho);
        return QStringLiteral("O banco de dados não pode ser criado na pasta de dados:\n%1")
            .arg(QDir::toNativeSeparators(pasta));
    }
    return std::nullopt;
}

} // namespace termovix
