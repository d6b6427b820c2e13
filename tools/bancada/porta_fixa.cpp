/*
 * Makes a symbolic link in the constructor and takes it away in the destructor. The constructor
 * records a failure in falha_ and erro_ instead of throwing, so the caller has to check falha(),
 * and the destructor acts only after success.
 */
#include "porta_fixa.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString texto_do_errno()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

PortaFixa::PortaFixa(const QString& caminho, const QString& destino)
    : caminho_(caminho)
    , destino_(destino)
{
    const QByteArray nome = QFile::encodeName(caminho);
    struct stat st { };
    // lstat looks at the link itself, so one whose pseudo-terminal is gone is still found.
    if (::lstat(nome.constData(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            falha_ = Falha::nao_e_link;
            erro_ = QString("%1 já existe e não é um link simbólico; escolha outro caminho").arg(caminho);
            return;
        }
        // ENOENT means the link vanished since the lstat, which is the wanted result.
        if (::unlink(nome.constData()) != 0 && errno != ENOENT) {
            falha_ = Falha::sistema;
            erro_ = QString("não foi possível substituir o link %1: %2").arg(caminho, texto_do_errno());
            return;
        }
    }
    if (::symlink(QFile::encodeName(destino).constData(), nome.constData()) != 0) {
        falha_ = Falha::sistema;
        erro_ = QString("não foi possível criar o link %1: %2").arg(caminho, texto_do_errno());
    }
}

PortaFixa::~PortaFixa()
{
    if (falha_ != Falha::nenhuma)
        return;
    const QByteArray nome = QFile::encodeName(caminho_);
    char alvo[4096];
    const ssize_t n = ::readlink(nome.constData(), alvo, sizeof alvo);
    if (n > 0 && QByteArray(alvo, n) == QFile::encodeName(destino_))
        ::unlink(nome.constData());
}
