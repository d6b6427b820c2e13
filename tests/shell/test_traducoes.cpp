// The toolkit's own dialogs speak Portuguese from the installation folder alone: the
// translation is read from the folder the program runs from, never from the
// workstation's Qt, and a folder without it leaves the dialogs as they were.
#include "shell/escolha_arquivos.h"
#include "shell/recursos_instalacao.h"
#include "store/caminhos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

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
        // What the file's own translation lacks: the kind of each entry of a chooser.
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("Pasta"));
        QCOMPARE(
            QCoreApplication::translate("QAbstractFileIconProvider", "%1 File").arg(QStringLiteral("pdf")),
            QStringLiteral("Arquivo pdf"));
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Unknown text"),
            QStringLiteral("Unknown text"));
    }

    // Runs after the translation is installed: the program's chooser lists a folder
    // as "Pasta" and dates as the program writes them, on a workstation whose own
    // locale is another.
    void a_escolha_de_arquivos_fala_portugues()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QTemporaryDir pasta;
        QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("certificados")));
        QFile arquivo(pasta.filePath(QStringLiteral("a.pdf")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("%PDF");
        arquivo.flush();
        const QDateTime quando(QDate(2026, 12, 31), QTime(14, 5));
        QVERIFY(arquivo.setFileTime(quando, QFileDevice::FileModificationTime));
        arquivo.close();

        QFileDialog escolha(nullptr, QStringLiteral("Abrir"), pasta.path());
        preparar_escolha(escolha);
        escolha.setViewMode(QFileDialog::Detail);
        escolha.show();
        auto* lista = escolha.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(lista);
        const auto linha = [&](const QString& nome) -> QStringList {
            QAbstractItemModel* m = lista->model();
            const QModelIndex raiz = lista->rootIndex();
            for (int i = 0; i < m->rowCount(raiz); ++i)
                if (m->index(i, 0, raiz).data().toString() == nome)
                    return { m->index(i, 2, raiz).data().toString(), m->index(i, 3, raiz).data().toString() };
            return {};
        };
        QTRY_VERIFY(
            !linha(QStringLiteral("a.pdf")).isEmpty() && !linha(QStringLiteral("certificados")).isEmpty());
        QCOMPARE(linha(QStringLiteral("certificados")).first(), QStringLiteral("Pasta"));
        QCOMPARE(linha(QStringLiteral("a.pdf")).last(), QStringLiteral("31/12/2026 14:05"));
        QVERIFY(escolha.testOption(QFileDialog::DontUseNativeDialog));
    }
};

QTEST_MAIN(TesteTraducoes)
#include "test_traducoes.moc"
