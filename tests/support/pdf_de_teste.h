#pragma once
// The issued certificates read back with the poppler tools: the PDFs written below a
// folder and their text as pdftotext gives it. Where a tool is missing, the checks
// that need it are skipped; on CI (CI=true) a missing tool fails them instead, so a
// green run there cannot hide skipped reference comparisons.
#include <QString>
#include <QStringList>
#include <QTest>

namespace termovix::teste {

// Whether programa is on the path. When it is not and CI=true, the running test is
// marked failed before false is returned.
bool ferramenta_pdf(const QString& programa);

QString executar_ferramenta(const QString& programa, const QStringList& argumentos);

// pdftotext's two layouts: the page's columns kept in place, or plain reading order.
enum class Disposicao { colunas, fluxo };
QString texto_pdf(const QString& arquivo, Disposicao disposicao = Disposicao::colunas);

// Every PDF below pasta, in name order.
QStringList pdfs(const QString& pasta);

} // namespace termovix::teste

// Skips the test (fails it on CI) unless programa is on the path.
#define EXIGE_FERRAMENTA_PDF(programa)                                                                       \
    do {                                                                                                     \
        if (!termovix::teste::ferramenta_pdf(QStringLiteral(programa))) {                                    \
            if (QTest::currentTestFailed())                                                                  \
                return;                                                                                      \
            QSKIP(programa " (poppler-utils) is not installed");                                             \
        }                                                                                                    \
    } while (0)
