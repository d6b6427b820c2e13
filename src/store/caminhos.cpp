/*
 * Cuts a path after its last separator: "/app/x" gives "/app/", and a bare name gives "./".
 */
#include "store/caminhos.h"

#include <QDir>

namespace termovix {

QString pasta_do_executavel(const QString& caminho_executavel)
{
    const QString absoluto = QDir::fromNativeSeparators(caminho_executavel);
    const qsizetype corte = absoluto.lastIndexOf(QLatin1Char('/'));
    return corte < 0 ? QStringLiteral("./") : absoluto.left(corte + 1);
}

} // namespace termovix
