/*
 * Registers the four faces with Qt and returns the family name to draw with, remembering the
 * result per folder for later calls. QFontDatabase needs a running QGuiApplication, so this cannot
 * be called before one exists.
 */
#include "certificates/fontes_certificado.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace termovix::certificado {

std::optional<QString> familia_certificado(const QString& pasta_fontes, QString* erro)
{
    static QHash<QString, QString> carregadas; // folder → family
    if (const auto it = carregadas.constFind(pasta_fontes); it != carregadas.constEnd())
        return *it;
    QString familia;
    for (const char* face : { "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
             "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf" }) {
        // Folder and file name are joined without a separator, so pasta_fontes must end in a
        // slash: "fonts" would give "fontsLiberationSans-Regular.ttf".
        const QString arquivo = pasta_fontes + QLatin1String(face);
        const int id = QFontDatabase::addApplicationFont(arquivo);
        const QStringList familias = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (familias.isEmpty()) {
            if (erro)
                *erro = QStringLiteral("Fonte do certificado não encontrada: ") + arquivo;
            return std::nullopt;
        }
        // Each pass overwrites the name and the last face decides it, which relies on all four
        // files reporting the same family.
        familia = familias.first();
    }
    // Reached only after all four faces loaded; a failure is not remembered, so the next call
    // tries the folder again.
    carregadas.insert(pasta_fontes, familia);
    return familia;
}

} // namespace termovix::certificado
