#pragma once
// The issued certificates read back: the PDFs written below a folder and their text as
// pdftotext lays it out. Tests that read a PDF skip where poppler-utils is missing.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#define EXIGE_PDFTOTEXT()                                                                                            \
    do {                                                                                                             \
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())                                  \
            QSKIP("pdftotext (poppler-utils) is not installed");                                                    \
    } while (0)

namespace termovix::teste {

inline QString pdftotext(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QStringList pdfs(const QString& pasta)
{
    QStringList r;
    QDirIterator it(pasta, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << it.next();
    return r;
}

} // namespace termovix::teste
