/*
 * Finds and runs command-line PDF tools and lists the PDF files of a folder tree.
 */
#include "pdf_de_teste.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

namespace termovix::teste {

bool ferramenta_pdf(const QString& programa)
{
    if (!QStandardPaths::findExecutable(programa).isEmpty())
        return true;
    if (qEnvironmentVariable("CI") == QLatin1String("true"))
        QTest::qFail(qPrintable(programa
                         + QStringLiteral(" (poppler-utils) is missing, and CI=true forbids skipping")),
            __FILE__, __LINE__);
    return false;
}

// Waits up to 30 seconds and returns standard output alone. A program that cannot start yields an
// empty text.
QString executar_ferramenta(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString texto_pdf(const QString& arquivo, Disposicao disposicao)
{
    // The "-" sends the text to standard output instead of a file, which is where
    // executar_ferramenta reads it.
    QStringList argumentos { arquivo, QStringLiteral("-") };
    if (disposicao == Disposicao::colunas)
        argumentos.prepend(QStringLiteral("-layout"));
    return executar_ferramenta(QStringLiteral("pdftotext"), argumentos);
}

QStringList pdfs(const QString& pasta)
{
    QStringList r;
    QDirIterator it(pasta, { QStringLiteral("*.pdf") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << it.next();
    // QDirIterator promises no order, so sorting keeps comparisons repeatable.
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace termovix::teste
