// The start-up sequence on virtual time, the date locale, and the refusal of a
// missing or unusable main database.
#include "ambiente_de_teste.h"
#include "shell/inicializacao.h"
#include "shell/login_logica.h"
#include "shell/login_ux.h"
#include "store/sqlite_conexao.h"

#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <memory>

using namespace termovix;
using namespace termovix::teste;

namespace {

// Counts the rows with ids 799 to 802, both ends included, so the answer runs from 0 to 4. The
// tests use it as the mark of the upgrade: 0 before that step has run and 4 after it.
int faixas_novas(AmbienteDeTeste& t)
{
    return t.banco()
        .select(QStringLiteral("SELECT COUNT(*) FROM faixa WHERE id BETWEEN 799 AND 802"))
        .value(0)
        .value(0)
        .toInt();
}

// Builds a window and starts the sequence on it within the constructor. The callbacks capture
// this, so a Partida must stay where it was built. The catalogue is declared before the window and
// therefore outlives it on destruction.
struct Partida {
    Partida(
        AmbienteDeTeste& t, bool locale_ok = true, const std::function<void(Inicializacao&)>& ajustar = {})
        : janela(std::make_unique<QMainWindow>())
    {
        inicio = new Inicializacao(
            janela.get(), t, catalogo, [this](int s) { status.append(s); },
            [this, locale_ok] {
                // Counting the calls shows when the locale step ran, which its result alone would
                // not.
                ++chamadas_locale;
                return locale_ok;
            });
        // The adjustment comes before iniciar, so that changed limits are in force from the first
        // attempt. An empty std::function tests false here; calling one would throw.
        if (ajustar)
            ajustar(*inicio);
        inicio->iniciar();
    }
    // Looked up by object name at each call, so the answer is null before the splash is built and
    // again once its label is deleted.
    QLabel* carregando() const { return janela->findChild<QLabel*>(QStringLiteral("carregando")); }
    // The cast gives null both for no central widget and for one of another class, so null means
    // that the login has not been reached.
    Login_ux* login() const { return qobject_cast<Login_ux*>(janela->centralWidget()); }

    CatalogoJanelas catalogo;
    std::unique_ptr<QMainWindow> janela;
    Inicializacao* inicio = nullptr;
    // Exit codes in the order the sequence asked for them; an empty list means the program was
    // never told to end.
    QList<int> status;
    int chamadas_locale = 0;
};

// Counts the customers through a read-only connection of its own, so that looking at the file
// cannot change what the test compares.
int clientes(const QString& banco)
{
    return sqlite::Conexao(banco, sqlite::Modo::SomenteLeitura)
        .executar(QStringLiteral("SELECT COUNT(*) FROM cliente"))
        .value(0)
        .value(0)
        .toInt();
}

QString integridade(const QString& banco)
{
    return sqlite::Conexao(banco, sqlite::Modo::SomenteLeitura)
        .executar(QStringLiteral("PRAGMA integrity_check"))
        .value(0)
        .value(0)
        .toString();
}

// Another program in the middle of a large write, its journal hot beside the file.
bool iniciar_escritor(QProcess& escritor, const QString& banco)
{
    escritor.start(QStringLiteral(ESCRITOR_PENDURADO), { banco });
    // The order matters: the line is read after output has arrived, and the journal is looked for
    // once the writer says it is ready. Without a journal on disk there would be nothing to roll
    // back and the tests would prove nothing.
    return escritor.waitForReadyRead(30000) && escritor.readLine().trimmed() == "pronto"
        && QFile::exists(banco + QStringLiteral("-journal"));
}

bool matar(QProcess& escritor)
{
    escritor.kill(); // SIGKILL: no rollback of its own
    // Waits until the process is really gone, because its locks on the database last as long as it
    // does.
    return escritor.waitForFinished(30000);
}

} // namespace

// The slots run in the order declared here, and a name ending in _data feeds its rows to the slot
// of the same name. Tests that damage or lock a database build their own AmbienteDeTeste, so
// nothing carries over to the next.
class TestInicializacao : public QObject {
    Q_OBJECT
private slots:
    void sequencia_no_tempo();
    void locale_indisponivel_encerra();
    void atualizacao_impossivel_encerra();
    void locale_brasileiro();
    void banco_inutilizavel_data();
    void banco_inutilizavel();
    void banco_enviado_serve();
    void paginas_verificadas_depois_do_login();
    void escritor_morto_data();
    void escritor_morto();
    void banco_ocupado_demais_encerra();
};

void TestInicializacao::sequencia_no_tempo()
{
    // The steps fall at 0, 1000, 2000 and 3000 ms. The last three are checked one millisecond
    // early and again on the mark, so a step that moves either way fails.
    AmbienteDeTeste t;
    Partida p(t);
    // Starting only schedules: nothing is on the window until the virtual clock is moved, even by
    // 0 ms.
    QVERIFY(!p.janela->centralWidget());

    t.tempo.avancar(0);
    QLabel* texto = p.carregando();
    QVERIFY(texto);
    QCOMPARE(texto->text(), QStringLiteral("Carregando..."));
    // Centred on the pixel (231, 440) of the 462 x 480 picture.
    QVERIFY(qAbs(texto->geometry().center().x() - 231) <= 1);
    // QRect::center rounds to whole pixels, hence the tolerance of 1: a label 20 high placed at
    // 430 covers 430 to 449 and reports 439, not 440.
    QVERIFY(qAbs(texto->geometry().center().y() - 440) <= 1);
    QCOMPARE(p.janela->centralWidget()->size(), QSize(462, 480));
    QVERIFY(p.janela->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(p.janela->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!p.janela->windowIcon().isNull());

    t.tempo.avancar(999);
    QCOMPARE(p.chamadas_locale, 0);
    t.tempo.avancar(1);
    QCOMPARE(p.chamadas_locale, 1);
    // The locale step alone has run by 1000 ms; the upgrade must not have started with it.
    QCOMPARE(faixas_novas(t), 0);

    t.tempo.avancar(999);
    QCOMPARE(faixas_novas(t), 0);
    t.tempo.avancar(1);
    // The upgrade ran at 2000 ms.
    QCOMPARE(faixas_novas(t), 4);
    QVERIFY(p.carregando());
    QVERIFY(!p.login());

    t.tempo.avancar(999);
    QVERIFY(!p.login());
    t.tempo.avancar(1);
    QVERIFY(p.login());
    QCOMPARE(p.janela->windowTitle(), QStringLiteral("Login"));
    QVERIFY(!(p.janela->windowFlags() & Qt::FramelessWindowHint));
    // An object given to deleteLater goes when its DeferredDelete event is delivered. Without this
    // the old splash label could still be found in the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p.carregando());
    // Raised on top, and no longer kept there once the window settled.
    QVERIFY(!(p.janela->windowFlags() & Qt::WindowStaysOnTopHint));
    // Qt hides a window when setWindowFlags changes its flags, so visibility is checked after the
    // flags have settled.
    QVERIFY(p.janela->isVisible());
    QVERIFY(p.status.isEmpty());
    QVERIFY(t.mensagens.caixas.isEmpty());
    // The login's stand-in hash was computed as the start began, not at the first
    // attempt under an unknown name.
    QTRY_VERIFY(hash_ficticio_pronto());
}

void TestInicializacao::locale_indisponivel_encerra()
{
    // With the locale refused at 1000 ms, the start must show one box, ask for exit code 1 and
    // stop there.
    AmbienteDeTeste t;
    Partida p(t, false);
    t.tempo.avancar(1000);
    QCOMPARE(t.mensagens.caixas.size(), 1);
    QCOMPARE(t.mensagens.caixas.first().tipo, QStringLiteral("erro"));
    QCOMPARE(t.mensagens.caixas.first().titulo, QString());
    QCOMPARE(t.mensagens.caixas.first().texto, QStringLiteral("Erro ao converter datas, encerrando..."));
    QCOMPARE(p.status, QList<int> { 1 });
    // Nothing further runs: no upgrade, no login.
    t.tempo.avancar(10000);
    QCOMPARE(faixas_novas(t), 0);
    QVERIFY(!p.login());
    // Compared again after ten more seconds, so that a second request to end would show up as a
    // second entry.
    QCOMPARE(p.status, QList<int> { 1 });
}

void TestInicializacao::atualizacao_impossivel_encerra()
{
    AmbienteDeTeste t;
    Partida p(t);
    // The table goes after the start's own check of the file, so that the upgrade is
    // what finds it missing.
    t.tempo.avancar(0);
    // The connection is a temporary, gone at the end of the statement, so it holds no lock when
    // the upgrade opens the file.
    sqlite::Conexao(t.ambiente().instalacao.nome_banco())
        .executar(QStringLiteral("DROP TABLE multicalibracoes"));
    // The clock now stands at 1999 ms, one short of the upgrade, and no complaint may have come
    // yet.
    t.tempo.avancar(1999);
    QVERIFY(t.mensagens.caixas.isEmpty());
    t.tempo.avancar(1);
    QCOMPARE(t.mensagens.caixas.size(), 1);
    QCOMPARE(t.mensagens.caixas.first().titulo, QString());
    // SQLite's own error text is part of the message, so the table named in it proves which
    // failure was reported.
    QVERIFY(t.mensagens.caixas.first().texto.startsWith(
        QStringLiteral("Não foi possível atualizar o banco de dados: no such table: multicalibracoes")));
    QCOMPARE(p.status, QList<int> { 1 });
    t.tempo.avancar(5000);
    QVERIFY(!p.login());
}

void TestInicializacao::locale_brasileiro()
{
    QVERIFY(definir_locale_brasileiro());
    // A default-constructed QLocale takes the application's default, so this sees the setting as
    // any other code in the program would.
    const QLocale padrao;
    QCOMPARE(padrao.language(), QLocale::Portuguese);
    QCOMPARE(padrao.territory(), QLocale::Brazil);
    QCOMPARE(padrao.monthName(3), QStringLiteral("março"));
    // 4 March tells the order apart: the day must come first, with two digits, and the year with
    // four.
    QCOMPARE(padrao.toString(QDate(2025, 3, 4), QLocale::ShortFormat), QStringLiteral("04/03/2025"));
}

void TestInicializacao::banco_inutilizavel_data()
{
    // The name of the damage banco_inutilizavel does to the files before the check. Names may
    // repeat, as "lixo" does, to look for a second piece of the same message.
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("trecho"); // part of the message
    QTest::newRow("arquivo ausente") << "ausente"
                                     << "não foi encontrado";
    QTest::newRow("não é um banco") << "lixo"
                                    << "não pode ser aberto";
    QTest::newRow("não é um banco, em português")
        << "lixo"
        << "o arquivo não é um banco de dados (file is not a database)";
    QTest::newRow("páginas danificadas, em português")
        << "danificado"
        << "o arquivo do banco de dados está danificado (database disk image is malformed)";
    QTest::newRow("banco sem tabelas") << "vazio"
                                       << "faltam as tabelas";
    // This name has no branch of its own in banco_inutilizavel: the final else drops the table, as
    // it would for a misspelt case.
    QTest::newRow("falta uma tabela") << "sem_usuario"
                                      << "usuario";
    QTest::newRow("falta uma tabela lida mais tarde") << "sem_cliente"
                                                      << "faltam as tabelas cliente.";
    QTest::newRow("falta uma coluna") << "sem_coluna"
                                      << "faltam as colunas usuario.cargo.";
    QTest::newRow("arquivo somente leitura") << "arquivo_protegido"
                                             << "O banco de dados está somente leitura: ";
    // SQLite creates its rollback journal beside the database, so a folder that cannot be written
    // makes the database read-only as well.
    QTest::newRow("pasta somente leitura") << "pasta_protegida"
                                           << "O banco de dados está somente leitura: ";
    QTest::newRow("banco de parâmetros ausente") << "sem_parametros"
                                                 << "LumicCertificadoDB.db";
    QTest::newRow("banco de parâmetros sem tabela") << "parametros_incompleto"
                                                    << "faltam as tabelas SEN_PADRAO_PONTOS.";
}

void TestInicializacao::banco_inutilizavel()
{
    QFETCH(QString, caso);
    QFETCH(QString, trecho);

    AmbienteDeTeste t;
    const QString banco = t.ambiente().instalacao.nome_banco();
    if (caso == QLatin1String("ausente")) {
        QVERIFY(QFile::remove(banco));
    } else if (caso == QLatin1String("lixo")) {
        QFile::remove(banco);
        QFile f(banco);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 bytes of x carry no SQLite header, so the file is refused as not being a database
        // at all.
        f.write(QByteArray(4096, 'x'));
    } else if (caso == QLatin1String("danificado")) {
        // The header stays, the first page's tree (the schema) is overwritten.
        QFile f(banco);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The SQLite header takes the first 100 bytes. Writing 3996 more from there ends at offset
        // 4096, so the file still looks like a database when opened and fails when the schema is
        // read.
        QVERIFY(f.seek(100));
        f.write(QByteArray(3996, char(0x5a)));
    } else if (caso == QLatin1String("vazio")) {
        QFile::remove(banco);
        // Opening for writing creates a file of zero bytes, which SQLite accepts as an empty
        // database. The refusal must therefore come from the tables not found.
        QFile(banco).open(QIODevice::WriteOnly);
    } else if (caso == QLatin1String("sem_cliente")) {
        sqlite::Conexao(banco).executar(QStringLiteral("DROP TABLE cliente"));
    } else if (caso == QLatin1String("sem_coluna")) {
        sqlite::Conexao(banco).executar(QStringLiteral("ALTER TABLE usuario DROP COLUMN cargo"));
    } else if (caso == QLatin1String("arquivo_protegido")) {
        QFile::setPermissions(banco, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    } else if (caso == QLatin1String("pasta_protegida")) {
        // Read and execute remain, so the file can be reached and opened, but nothing can be
        // created beside it.
        QFile::setPermissions(t.pasta(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    } else if (caso == QLatin1String("sem_parametros")) {
        QVERIFY(QFile::remove(t.ambiente().instalacao.banco_parametros()));
    } else if (caso == QLatin1String("parametros_incompleto")) {
        sqlite::Conexao(t.ambiente().instalacao.banco_parametros())
            .executar(QStringLiteral("DROP TABLE SEN_PADRAO_PONTOS"));
    } else {
        sqlite::Conexao(banco).executar(QStringLiteral("DROP TABLE usuario"));
    }
    // Taken after the damage and before the check, so the comparison at the end measures the check
    // alone.
    const qint64 tamanho = QFileInfo(banco).size();
    // The temporary folder must stay removable whatever the case did to it.
    const auto restaurar = qScopeGuard([&t] {
        // The guard is declared after t and so runs before the folder is removed, also when a
        // QVERIFY returns early. Deleting a write-protected file needs rights on its folder, not
        // on the file, so the file is left as it is.
        QFile::setPermissions(
            t.pasta(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    QVERIFY(!banco_utilizavel(t));
    QCOMPARE(t.mensagens.caixas.size(), 1);
    QCOMPARE(t.mensagens.caixas.first().tipo, QStringLiteral("erro"));
    QVERIFY2(t.mensagens.caixas.first().texto.contains(trecho), qPrintable(t.mensagens.caixas.first().texto));
    QVERIFY(t.mensagens.caixas.first().texto.endsWith(QStringLiteral("O programa será encerrado.")));
    // The check never creates or changes the file.
    QCOMPARE(QFileInfo::exists(banco), caso != QLatin1String("ausente"));
    if (caso != QLatin1String("ausente"))
        QCOMPARE(QFileInfo(banco).size(), tamanho);
}

void TestInicializacao::banco_enviado_serve()
{
    // The counterpart of the refusals above: an untouched database passes without a box, so the
    // check cannot pass those tests by refusing everything.
    AmbienteDeTeste t;
    QVERIFY(banco_utilizavel(t));
    QVERIFY(t.mensagens.caixas.isEmpty());
}

// The page check runs while the login is already usable, and a damaged file is
// reported with the advice to restore a backup.
void TestInicializacao::paginas_verificadas_depois_do_login()
{
    AmbienteDeTeste t;
    // Both semaphores start at zero. iniciada tells the test that the check is running, and
    // liberar holds the check until the login has been looked at. This needs the check on another
    // thread: on this one, acquire would never return.
    QSemaphore liberar;
    QSemaphore iniciada;
    QString banco_verificado;
    auto verificar = [&](const QString& banco) -> std::optional<QString> {
        banco_verificado = banco;
        iniciada.release();
        liberar.acquire();
        return QStringLiteral("*** in database main ***\nPage 12: btreeInitPage() returns error code 11");
    };
    CatalogoJanelas catalogo;
    QMainWindow janela;
    QList<int> status;
    // Built by hand rather than through Partida, which does not pass a page check of the test's
    // own.
    auto* inicio = new Inicializacao(
        &janela, t, catalogo, [&status](int s) { status.append(s); }, [] { return true; }, verificar);
    inicio->iniciar();
    t.tempo.avancar(3000);
    QVERIFY(qobject_cast<Login_ux*>(janela.centralWidget()));
    // The check runs on a real thread, so this waits in real time, up to 5 seconds, and not on the
    // virtual clock.
    QVERIFY(iniciada.tryAcquire(1, 5000));
    // The login is up and answers while the check is still running.
    QCoreApplication::processEvents();
    QVERIFY(t.mensagens.caixas.isEmpty());

    liberar.release();
    // The retry runs the event loop, through which the result of the other thread can reach this
    // one.
    QTRY_COMPARE(t.mensagens.caixas.size(), 1);
    QCOMPARE(banco_verificado, t.ambiente().instalacao.nome_banco());
    const auto& caixa = t.mensagens.caixas.first();
    QCOMPARE(caixa.tipo, QStringLiteral("erro"));
    QVERIFY(caixa.texto.startsWith(
        QStringLiteral("O banco de dados está danificado:\n*** in database main ***")));
    QVERIFY(caixa.texto.contains(QStringLiteral("Restaurar dados")));
    // A damaged page is reported, not a reason to end the program: the backup is
    // restored from inside it.
    QVERIFY(status.isEmpty());
}

void TestInicializacao::escritor_morto_data()
{
    QTest::addColumn<bool>("antes_da_partida");
    QTest::newRow("morto antes da partida") << true;
    QTest::newRow("morto enquanto a partida espera") << false;
}

// A writer killed while it holds a large transaction never locks the laboratory out:
// while it lives, the splash says at once that the start waits for it; once it is
// gone its pages are rolled back, the start reaches the login and the file holds
// what it held before, sound.
void TestInicializacao::escritor_morto()
{
    QFETCH(bool, antes_da_partida);
    AmbienteDeTeste t;
    const QString banco = t.ambiente().instalacao.nome_banco();
    // Counted before the writer starts, as the value the file must return to once the unfinished
    // transaction is undone.
    const int antes = clientes(banco);
    QProcess escritor;
    QVERIFY(iniciar_escritor(escritor, banco));
    if (antes_da_partida)
        QVERIFY(matar(escritor));

    Partida p(t);
    t.tempo.avancar(0);
    QVERIFY(p.carregando());
    if (!antes_da_partida) {
        QCOMPARE(p.carregando()->text(), texto_aguardando_banco);
        // Two seconds on, the sequence is still held at its beginning: no box, and no locale step,
        // which would otherwise have run at 1000 ms.
        t.tempo.avancar(2000);
        QCOMPARE(p.carregando()->text(), texto_aguardando_banco);
        QVERIFY(t.mensagens.caixas.isEmpty());
        QCOMPARE(p.chamadas_locale, 0);
        QVERIFY(matar(escritor));
        // Time for the start to try the file again and find it free.
        t.tempo.avancar(500);
    }
    QCOMPARE(p.carregando()->text(), QStringLiteral("Carregando..."));
    // The full 3000 ms are given from here, because the waiting does not count towards the steps
    // that follow it.
    t.tempo.avancar(3000);
    QVERIFY(p.login());
    QVERIFY2(t.mensagens.caixas.isEmpty(), qPrintable(t.mensagens.textos().join(QLatin1Char('|'))));
    QVERIFY(p.status.isEmpty());
    // The same count shows that none of the writer's rows stayed, and the integrity check that its
    // half-written pages were undone.
    QCOMPARE(clientes(banco), antes);
    QCOMPARE(integridade(banco), QStringLiteral("ok"));
}

// A database held past the wait ends the start with the Portuguese box.
void TestInicializacao::banco_ocupado_demais_encerra()
{
    AmbienteDeTeste t;
    const QString banco = t.ambiente().instalacao.nome_banco();
    QProcess escritor;
    QVERIFY(iniciar_escritor(escritor, banco));
    // The limits are shortened through ajustar, before iniciar, so the 5000 ms of virtual time
    // below go well past the 1000 ms of waiting.
    Partida p(t, true, [](Inicializacao& i) {
        i.espera_banco_ms = 1000;
        i.espera_tentativa_ms = 10;
    });
    t.tempo.avancar(0);
    QCOMPARE(p.carregando()->text(), texto_aguardando_banco);
    t.tempo.avancar(5000);
    // Comparing the whole list also proves that a single box was shown, however many attempts
    // failed.
    QCOMPARE(t.mensagens.textos(),
        QStringList { sqlite::banco_em_uso + QStringLiteral("\n\nO programa será encerrado.") });
    QCOMPARE(p.status, QList<int> { 1 });
    QVERIFY(!p.login());
    // The writer holds the file until this point, so the start had no chance to get through; it
    // must be gone before the temporary folder is.
    QVERIFY(matar(escritor));
}

QTEST_MAIN(TestInicializacao)
#include "test_inicializacao.moc"
