/*
 * Turns free text into folder names and creates the folders. The cleaning step is shared: the
 * check judges the cleaned text, and creation uses that same text, so both speak of the same name.
 */
#include "base/arquivos.h"

#include <QDir>
#include <QRegularExpression>

namespace termovix {

QString limpar_nome_pasta(const QString& texto)
{
    static const QString proibidos = QStringLiteral("\\/:*?\"<>|");
    QString limpo = texto;
    // Each character is replaced in place, so the length stays the same. A slash cannot open a
    // nested folder: "12/34" becomes the single name "12034".
    for (QChar& c : limpo)
        if (proibidos.contains(c))
            c = QLatin1Char('0');
    return limpo;
}

bool serve_como_nome_de_pasta(const QString& nome)
{
    const QString limpo = limpar_nome_pasta(nome);
    if (limpo.size() > 255)
        return false;
    for (const QChar c : limpo)
        if (c.category() == QChar::Other_Control)
            return false;
    // The digit class and the end anchor keep the match tight: "nul.txt" is refused, while "COM10"
    // passes.
    static const QRegularExpression reservado(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return !reservado.match(limpo.trimmed()).hasMatch();
}

QString criar_pasta_se_nao_existir(const QString& nome, const QString& pasta_base)
{
    const QString limpo = limpar_nome_pasta(nome);
    QString caminho;
    if (pasta_base.isEmpty())
        caminho = limpo;
    else if (pasta_base.endsWith(QLatin1Char('/')) || pasta_base.endsWith(QLatin1Char('\\')))
        caminho = pasta_base + limpo;
    else
        caminho = pasta_base + QLatin1Char('/') + limpo;
    // A folder that cannot be made shows up when the caller writes into it, with
    // that file's own error.
    QDir().mkpath(caminho);
    return caminho;
}

} // namespace termovix
