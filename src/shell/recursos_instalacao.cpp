#include "shell/recursos_instalacao.h"

#include "kit/estilo.h"
#include "store/caminhos.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QTranslator>

namespace termovix {

QStringList carregar_fontes(const Instalacao& instalacao)
{
    QStringList familias;
    const QDir pasta(instalacao.fontes());
    for (const QString& arquivo :
        pasta.entryList({ QStringLiteral("*.ttf"), QStringLiteral("*.otf") }, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(pasta.filePath(arquivo));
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
    return true;
}

void preparar_aplicacao(QApplication& app, const Instalacao& instalacao)
{
    carregar_fontes(instalacao);
    carregar_traducoes(app, instalacao);
    estilo::aplicar_tema(app);
}

} // namespace termovix
