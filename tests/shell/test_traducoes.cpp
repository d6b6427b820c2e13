// The toolkit's own dialogs speak Portuguese from the installation folder alone: the
// translation is read from the folder the program runs from, never from the
// workstation's Qt, and a folder without it leaves the dialogs as they were.
#include "shell/recursos_instalacao.h"
#include "store/caminhos.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace termovix;

namespace {

QString procurar_em()
{
    return QCoreApplication::translate("QFileDialog", "Look in:");
}

} // namespace

class TesteTraducoes : public QObject {
    Q_OBJECT

private slots:
    // Runs first: nothing is installed yet.
    void sem_o_arquivo_na_instalacao_nada_muda()
    {
        QTemporaryDir vazia;
        Instalacao instalacao;
        instalacao.local_instalado = vazia.path() + QLatin1Char('/');
        QVERIFY(!carregar_traducoes(*qApp, instalacao));
        QCOMPARE(procurar_em(), QStringLiteral("Look in:"));
    }

    void os_dialogos_falam_portugues_com_o_arquivo_da_instalacao()
    {
        // A folder of its own holding only the shipped file: what is found there is
        // what the installation carries.
        QTemporaryDir pasta;
        Instalacao instalacao;
        instalacao.local_instalado = pasta.path() + QLatin1Char('/');
        QVERIFY(QDir().mkpath(instalacao.traducoes()));
        QVERIFY(QFile::copy(
            qEnvironmentVariable("TERMOVIX_ASSETS_DIR") + QStringLiteral("/translations/qtbase_pt_BR.qm"),
            instalacao.traducoes() + QStringLiteral("qtbase_pt_BR.qm")));
        QVERIFY(carregar_traducoes(*qApp, instalacao));
        QCOMPARE(procurar_em(), QStringLiteral("Procurar em:"));
        QCOMPARE(
            QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("&Nome do arquivo:"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    }
};

QTEST_MAIN(TesteTraducoes)
#include "test_traducoes.moc"
