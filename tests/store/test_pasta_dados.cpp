// Where the laboratory's data lives: the configured folder, the installation itself
// when it is a writable copy, or the user's folder with a copy of the shipped database.
#include "store/pasta_dados.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace termovix;

namespace {

// Creates the missing parent folders, so a test can write straight to a nested path. An existing
// file is truncated, which pacote_copia_o_modelo_uma_vez uses to stand in for the laboratory's
// later work.
void escrever(const QString& arquivo, const QByteArray& conteudo)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(arquivo));
    f.write(conteudo);
}

// A file that cannot be opened reads as empty, so a missing database fails the comparison instead
// of ending the program.
QByteArray ler(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// preparar_pasta_dados returns an empty optional on success and otherwise the message for the
// user; on success the paths are then read from the same Instalacao it was given.
class TestPastaDados : public QObject {
    Q_OBJECT

private slots:
    // build/termovix/ and a portable copy: nothing moves.
    void instalacao_gravavel_guarda_os_proprios_dados()
    {
        QTemporaryDir dir;
        Instalacao i;
        i.local_instalado = dir.filePath(QStringLiteral("programa/"));
        // The database lies directly in the program folder, not under modelos/. That is the
        // difference from the package test below, where the user's folder is used.
        escrever(i.arquivo(QStringLiteral("CalibracaoDB.db")), "banco do laboratório");
        QVERIFY(!preparar_pasta_dados(i, dir.filePath(QStringLiteral("usuario"))));
        QCOMPARE(i.pasta_dados(), i.local_instalado);
        QCOMPARE(i.nome_banco(), i.arquivo(QStringLiteral("CalibracaoDB.db")));
        // The user's folder must not even be created when it is not needed.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("usuario"))));
    }

    // An installed package: the template is copied once into the user's folder and
    // the laboratory's database is never replaced afterwards.
    void pacote_copia_o_modelo_uma_vez()
    {
        QTemporaryDir dir;
        Instalacao i;
        i.local_instalado = dir.filePath(QStringLiteral("programa/"));
        escrever(i.arquivo(QStringLiteral("modelos/CalibracaoDB.db")), "modelo");
        // Neither usuario nor usuario/termovix exists yet, so the preparation has to create both
        // levels.
        const QString usuario = dir.filePath(QStringLiteral("usuario/termovix"));
        QVERIFY(!preparar_pasta_dados(i, usuario));
        // The folder was passed without a final slash and comes back with one, as local_instalado
        // has.
        QCOMPARE(i.pasta_dados(), usuario + QLatin1Char('/'));
        QCOMPARE(ler(i.nome_banco()), QByteArray("modelo"));
        QVERIFY(QFileInfo(i.nome_banco()).isWritable());
        QVERIFY(!QFileInfo::exists(i.nome_banco() + QStringLiteral(".copiando")));
        QCOMPARE(i.dados(QStringLiteral("certificados")), usuario + QStringLiteral("/certificados"));
        // Only the laboratory's own data moves: the parameter database is still looked up in the
        // installation.
        QCOMPARE(i.banco_parametros(), i.arquivo(QStringLiteral("LumicCertificadoDB.db")));

        escrever(i.nome_banco(), "dados do laboratório");
        // A fresh Instalacao over the same folders plays the second start of the program. Reading
        // "modelo" again here would mean the laboratory's work had been overwritten by the
        // template.
        Instalacao outra;
        outra.local_instalado = i.local_instalado;
        QVERIFY(!preparar_pasta_dados(outra, usuario));
        QCOMPARE(ler(outra.nome_banco()), QByteArray("dados do laboratório"));
    }

    void pasta_do_laboratorio_na_configuracao_data()
    {
        QTest::addColumn<bool>("relativa");
        QTest::newRow("caminho completo") << false;
        QTest::newRow("relativa à instalação") << true;
    }

    // A laboratory-wide folder wins even over a writable installation.
    void pasta_do_laboratorio_na_configuracao()
    {
        QFETCH(bool, relativa);
        QTemporaryDir dir;
        Instalacao i;
        i.local_instalado = dir.filePath(QStringLiteral("programa/"));
        escrever(i.arquivo(QStringLiteral("CalibracaoDB.db")), "modelo portátil");
        const QString laboratorio = dir.filePath(QStringLiteral("rede/laboratorio"));
        // The relative path is resolved from the installation folder: programa/ followed by
        // ../rede/laboratorio leads to the same rede/laboratorio as the full path, so both rows
        // share the checks below.
        escrever(i.arquivo(arquivo_configuracao),
            "[dados]\npasta=" + (relativa ? QByteArray("../rede/laboratorio") : laboratorio.toUtf8()) + "\n");
        QVERIFY(!preparar_pasta_dados(i, dir.filePath(QStringLiteral("usuario"))));
        QCOMPARE(i.pasta_dados(), laboratorio + QLatin1Char('/'));
        // The configured folder had no database, so it received a copy of the one beside the
        // program.
        QCOMPARE(ler(i.nome_banco()), QByteArray("modelo portátil"));
    }

    void sem_modelo_nem_pasta_diz_por_que()
    {
        QTemporaryDir dir;
        Instalacao i;
        i.local_instalado = dir.filePath(QStringLiteral("programa/"));
        // The program folder exists but holds neither a database nor a template, so there is
        // nothing to start from.
        QDir().mkpath(i.local_instalado);
        const auto sem_modelo = preparar_pasta_dados(i, dir.filePath(QStringLiteral("usuario")));
        QVERIFY(sem_modelo.has_value());
        QVERIFY2(sem_modelo->startsWith(QStringLiteral("O banco de dados modelo não foi encontrado")),
            qPrintable(*sem_modelo));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("usuario/CalibracaoDB.db"))));

        // A file where the data folder should be.
        escrever(i.arquivo(QStringLiteral("modelos/CalibracaoDB.db")), "modelo");
        // The template is now in place, which removes the first cause of failure and leaves only
        // the folder. A folder cannot be created beneath a regular file, whatever rights the user
        // running the test has.
        escrever(dir.filePath(QStringLiteral("ocupada")), "um arquivo");
        const auto ocupada = preparar_pasta_dados(i, dir.filePath(QStringLiteral("ocupada/termovix")));
        QVERIFY(ocupada.has_value());
        QVERIFY2(ocupada->startsWith(QStringLiteral("A pasta de dados não pode ser criada")),
            qPrintable(*ocupada));
    }
};

QTEST_GUILESS_MAIN(TestPastaDados)
#include "test_pasta_dados.moc"
