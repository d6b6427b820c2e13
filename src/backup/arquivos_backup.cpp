/*
 * Locates the backup folder, lists the backup files in it and has the scratch files of interrupted
 * copies removed. The stored folder comes out of ler_pasta_backup as an absolute path, which
 * listar_backups then checks before reading. Names passed through com_extensao_backup end in the
 * suffix that the list looks for.
 */
#include "backup/arquivos_backup.h"

#include "store/copia_banco.h"
#include "store/preferencias_certificado.h"

#include <QDir>
#include <QFileInfo>

namespace termovix {

std::optional<QString> ler_pasta_backup(Connector& banco)
{
    const QString pasta = preferencias::ler_pasta(banco, preferencias::Pasta::backup).value_or(QString());
    if (pasta.isEmpty())
        return std::nullopt;
    return QDir::cleanPath(QFileInfo(pasta).absoluteFilePath());
}

bool pasta_acessivel(const QString& pasta)
{
    const QFileInfo info(pasta);
    return !pasta.isEmpty() && info.isDir() && info.isReadable();
}

QList<ArquivoBackup> listar_backups(const QString& pasta)
{
    QList<ArquivoBackup> arquivos;
    if (!pasta_acessivel(pasta))
        return arquivos;
    const QFileInfoList entradas = QDir(pasta).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& info : entradas) {
        if (!info.fileName().endsWith(QLatin1String("qbckp")))
            continue;
        // Whole kilobytes, rounded down: 5000 bytes give 4, and 900 bytes give 0.
        arquivos.append({ info.lastModified(), info.fileName(), info.size() / 1024 });
    }
    return arquivos;
}

void limpar_copias_interrompidas(const Instalacao& instalacao)
{
    // The data folder does not depend on a stored setting, so it is cleaned even when the backup
    // folder cannot be read below.
    remover_copias_interrompidas(instalacao.pasta_dados());
    Connector banco(instalacao.nome_banco(), {});
    if (const std::optional<QString> pasta = ler_pasta_backup(banco))
        remover_copias_interrompidas(*pasta);
}

QString com_extensao_backup(const QString& arquivo)
{
    // Exact case: the restore list takes only names ending in "qbckp", so a file
    // saved as ".QBCKP" would never be offered back.
    if (arquivo.endsWith(extensao_backup))
        return arquivo;
    return arquivo + extensao_backup;
}

QString texto_data_hora(const QDateTime& quando)
{
    return quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

} // namespace termovix
