/*
 * Prepares the application's look and language from the installation folder before a window is
 * shown. preparar_aplicacao runs fonts, translations and theme in that order. It ignores what the
 * first two return, so start-up goes on when they fail.
 */
#include "shell/recursos_instalacao.h"

#include "kit/estilo.h"
#include "store/caminhos.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QTranslator>

namespace termovix {

namespace {

// The texts of the toolkit's file choosers that its pt_BR translation lacks (the
// kind of a file in the chooser's list: "Folder", "%1 File"), in the translation's
// own words for the same things.
class ComplementoTraducoes : public QTranslator {
public:
    using QTranslator::QTranslator;

    // No translation file is loaded into this object, so the base class would report it as empty.
    bool isEmpty() const override { return false; }

    QString translate(const char* contexto, const char* texto, const char*, int) const override
    {
        // A null string makes Qt ask the next translator, so texts of other contexts still reach
        // qtbase_pt_BR.
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0
            && qstrcmp(contexto, "QFileIconProvider") != 0)
            return {};
        static const QHash<QByteArray, QString> tipos {
            { "Folder", QStringLiteral("Pasta") },
            { "File", QStringLiteral("Arquivo") },
            { "%1 File", QStringLiteral("Arquivo %1") },
            { "Drive", QStringLiteral("Unidade") },
            { "Shortcut", QStringLiteral("Atalho") },
            { "Alias", QStringLiteral("Nome de exibição") },
        };
        return tipos.value(QByteArray(texto));
    }
};

} // namespace

QStringList carregar_fontes(const Instalacao& instalacao)
{
    QStringList familias;
    const QDir pasta(instalacao.fontes());
    for (const QString& arquivo :
        pasta.entryList({ QStringLiteral("*.ttf"), QStringLiteral("*.otf") }, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(pasta.filePath(arquivo));
        // A file that cannot be loaded gives -1 and is skipped.
        if (id >= 0)
            familias << QFontDatabase::applicationFontFamilies(id);
    }
    familias.removeDuplicates();
    return familias;
}

bool carregar_traducoes(QCoreApplication& app, const Instalacao& instalacao)
{
    auto* tradutor = new QTranslator(&app);
    if (!tradutor->load(QStringLiteral("qtbase_pt_BR"), instalacao.traducoes())
        || !app.installTranslator(tradutor)) {
        delete tradutor;
        return false;
    }
    // Qt asks the translator installed last first, so this one answers before qtbase_pt_BR. It is
    // added only after that file loads, so a failure leaves no Portuguese words among English
    // ones.
    app.installTranslator(new ComplementoTraducoes(&app));
    return true;
}

void preparar_aplicacao(QApplication& app, const Instalacao& instalacao)
{
    carregar_fontes(instalacao);
    carregar_traducoes(app, instalacao);
    estilo::aplicar_tema(app);
}

} // namespace termovix
