/*
 * Exercises saving a backup of the database and restoring one, from the file choice to the return
 * to the login, with a test environment that answers dialogs, records messages and toasts and
 * drives a virtual clock. Before each test, init builds a new environment, a parent widget and a
 * backup folder, and records that folder in the database, where saving looks for it. The copy runs
 * in a worker, so a test starts it, calls terminar to wait and move the clock, and only then
 * checks the outcome. The later tests open the same windows through the catalogue, where the
 * user's access level counts.
 */
#include "ambiente_de_teste.h"
#include "backup/arquivos_backup.h"
#include "backup/copy_with_progress.h"
#include "backup/janelas_backup.h"
#include "backup/restaurar_dados_tela.h"
#include "backup/salvar_dados_tela.h"
#include "backup_de_teste.h"
#include "base/ambiente.h"
#include "shell/acesso_total.h"
#include "shell/login_ux.h"
#include "shell/principal_ux.h"
#include "store/sqlite_conexao.h"
#include "store/verifica_integridade.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

using namespace termovix;
using namespace termovix::teste;
using teste::AmbienteDeTeste;

namespace {

// The file is closed, and its content flushed, when f goes out of scope, so the caller can read it
// at once. A failed QVERIFY in a helper marks the test as failed but returns only from the helper.
void escrever(const QString& arquivo, const QByteArray& conteudo)
{
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

// The worker finishes in real time; the interface sees it at the next 10 ms poll of
// the virtual clock.
void terminar(Copy_With_Progress* copia, AmbienteDeTeste& t)
{
    QVERIFY(copia);
    // The wait has to come before the clock moves: a poll that ran while the worker was still busy
    // would find nothing, and no further poll comes until the clock is advanced again.
    copia->aguardar();
    t.tempo.avancar(10);
    QVERIFY(!copia->copiando());
}

} // namespace

// The fixture shared by the backup tests. The windows take the environment t by reference and have
// pai or a test's own main window as parent, so t must outlive them.
class TestBackupJanelas : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteDeTeste> t;
    std::unique_ptr<QWidget> pai;
    QString pasta;

    QString banco() const { return t->ambiente().instalacao.nome_banco(); }

    // A backup of the current database under nome, written with the program's own copy.
    void criar_backup(const QString& nome)
    {
        // Runs the copy without a window, so waiting for the worker is enough and the virtual
        // clock is not involved. An existing folder is required; init creates it.
        CopiaBanco copia(CopiaBanco::Sentido::salvar, banco(), pasta + QLatin1Char('/') + nome);
        copia.aguardar();
        QCOMPARE(copia.estado(), EstadoCopia::concluida);
    }

    // A user of the given access level, as the session of the main window.
    Sessao usuario(int nivel)
    {
        Connector b = t->banco();
        b.insert(
            QStringLiteral("INSERT INTO usuario (nome, nome_completo, id_situacao) VALUES (?, 'Usuário', 1)"),
            { QStringLiteral("u%1").arg(nivel) });
        // Taken right after the insert it belongs to, because the acesso row inserted next through
        // the same Connector needs it.
        const qlonglong id = b.codigo_inserido;
        b.insert(
            QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, ?)"), { id, nivel });
        return Sessao { QStringLiteral("u%1").arg(nivel), id };
    }

    // The restart is replaced by a counter, so a test can check that it was asked for exactly once
    // or not at all. The int must outlive the window, which keeps the pointer in its callback.
    Restaurar_dados_tela* abrir_assistente(int* reinicios)
    {
        auto* tela = new Restaurar_dados_tela(
            *t, pasta, [reinicios] { ++*reinicios; }, pai.get());
        // Closing schedules the deletion of the window, which the tests rely on. A window still
        // open at the end goes with pai.
        tela->setAttribute(Qt::WA_DeleteOnClose);
        tela->show();
        return tela;
    }

    void selecionar(Restaurar_dados_tela* tela, const QString& nome)
    {
        const QList<QTableWidgetItem*> achados = tela->tabela->findItems(nome, Qt::MatchExactly);
        // An exact match that must be unique: no row means the backup was not listed, and
        // achados.first() below needs one.
        QCOMPARE(achados.size(), 1);
        tela->tabela->selectRow(achados.first()->row());
    }

private slots:
    void init()
    {
        t = std::make_unique<AmbienteDeTeste>();
        pai = std::make_unique<QWidget>();
        pasta = t->pasta() + QStringLiteral("backups_banco");
        QVERIFY(QDir().mkpath(pasta));
        // Written into the database itself, so it travels with every copy made of it. Several
        // tests use this setting as a marker to tell which database they are looking at.
        gravar_pasta_backup(banco(), pasta);
    }

    void cleanup()
    {
        // The windows are children of pai and refer to *t, so they have to go first.
        pai.reset();
        t.reset();
    }

    void salvar_sem_pasta_mostra_erro_e_nao_pergunta()
    {
        // Replaces the folder recorded by init with one that was never created.
        gravar_pasta_backup(banco(), t->pasta() + QStringLiteral("nao_existe"));
        salvar_dados_na_pasta(*t, pai.get());
        QVERIFY(
            t->toasts.contem(TipoToast::error, QStringLiteral("Erro ao tentar abrir a pasta"), QString()));
        // No title recorded means no dialog was opened: the missing folder is noticed before the
        // user is asked for a file name.
        QVERIFY(t->escolhas.titulos.isEmpty());
        QVERIFY(!pai->findChild<Salvar_dados_tela*>());
    }

    void salvar_cancelado_nao_abre_janela()
    {
        // An empty path is what a file dialog returns when it is cancelled.
        t->escolhas.arquivos = { QString() };
        salvar_dados_na_pasta(*t, pai.get());
        QVERIFY(!pai->findChild<Salvar_dados_tela*>());
        QVERIFY(t->toasts.toasts.isEmpty());
    }

    void salvar_copia_o_banco_com_progresso_e_conclui()
    {
        // Chosen without an extension; the program adds it, so the file checked below is
        // segunda.qbckp.
        t->escolhas.arquivos = { pasta + QStringLiteral("/segunda") };
        salvar_dados_na_pasta(*t, pai.get());
        auto* tela = pai->findChild<Salvar_dados_tela*>();
        QVERIFY(tela);
        QCOMPARE(tela->windowTitle(), QStringLiteral("Salvar dados"));
        QCOMPARE(tela->texto->text(), QStringLiteral("Aguarde, salvando arquivo de backup..."));
        QCOMPARE(tela->texto->font().pointSize(), 12);
        // QProgressBar replaces %v with the current value, so the finished copy reads "100 %".
        QCOMPARE(tela->progresso->format(), QStringLiteral("%v %"));
        QCOMPARE(tela->finalizar->text(), QStringLiteral("Finalizar"));
        QVERIFY(!tela->finalizar->isEnabled());
        // The close box does nothing while the copy runs.
        QVERIFY(!tela->close());

        terminar(tela->copia(), *t);
        QCOMPARE(tela->progresso->value(), 100);
        QCOMPARE(tela->texto->text(), QStringLiteral("Concluído"));
        QCOMPARE(tela->icone->property("situacao").toString(), QStringLiteral("concluido"));
        QVERIFY(tela->finalizar->isEnabled());
        const QString destino = pasta + QStringLiteral("/segunda.qbckp");
        QVERIFY(QFile::exists(destino));
        // Reads the setting from the copy, not from the live database: the file is a usable
        // database with the same content.
        QCOMPARE(pasta_backup_gravada(destino), pasta);

        QPointer<Salvar_dados_tela> guarda(tela);
        QTest::mouseClick(tela->finalizar, Qt::LeftButton);
        // deleteLater only takes effect when events are processed, and no event loop runs here, so
        // the pending deletions are delivered by hand before the QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guarda);
    }

    // Whatever case the user types, the saved file is one the restore list offers.
    void salvar_com_extensao_maiuscula_aparece_na_lista()
    {
        t->escolhas.arquivos = { pasta + QStringLiteral("/maiuscula.QBCKP") };
        salvar_dados_na_pasta(*t, pai.get());
        auto* tela = pai->findChild<Salvar_dados_tela*>();
        QVERIFY(tela);
        terminar(tela->copia(), *t);
        QCOMPARE(tela->texto->text(), QStringLiteral("Concluído"));
        QStringList nomes;
        for (const ArquivoBackup& a : listar_backups(pasta))
            nomes.append(a.nome);
        // The upper-case ending does not count as the extension, so the usual one is added after
        // it: maiuscula.QBCKP becomes maiuscula.QBCKP.qbckp.
        QCOMPARE(nomes, QStringList { QStringLiteral("maiuscula.QBCKP.qbckp") });
        QVERIFY(tela->close());
    }

    void salvar_que_falha_destrava_e_informa()
    {
        // The folder sumiu does not exist, so the copy cannot be written. The failure must still
        // unlock the window, or the user could not close it.
        t->escolhas.arquivos = { pasta + QStringLiteral("/sumiu/copia.qbckp") };
        salvar_dados_na_pasta(*t, pai.get());
        auto* tela = pai->findChild<Salvar_dados_tela*>();
        QVERIFY(tela);
        terminar(tela->copia(), *t);
        QVERIFY(tela->finalizar->isEnabled());
        QCOMPARE(tela->texto->text(), QStringLiteral("Não foi possível salvar o arquivo de backup"));
        QCOMPARE(t->toasts.toasts.size(), 1);
        QCOMPARE(t->toasts.toasts.first().titulo, QStringLiteral("Erro"));
        QVERIFY(
            t->toasts.toasts.first().mensagem.startsWith(QStringLiteral("Não foi possível gravar a cópia")));
        QVERIFY(tela->close());
    }

    void lista_mostra_apenas_backups_com_data_e_tamanho()
    {
        criar_backup(QStringLiteral("a.qbckp"));
        // A name that ends in qbckp without the dot is listed too, while notas.txt is not, which
        // makes two rows.
        criar_backup(QStringLiteral("semponto_qbckp"));
        escrever(pasta + QStringLiteral("/notas.txt"), "x");
        QFile arquivo(pasta + QStringLiteral("/a.qbckp"));
        QVERIFY(arquivo.open(QIODevice::ReadWrite));
        // A fixed modification time gives the date column a known text. Qt sets file times through
        // an open file, hence the open before it.
        QVERIFY(arquivo.setFileTime(
            QDateTime(QDate(2025, 2, 1), QTime(8, 30, 5)), QFileDevice::FileModificationTime));
        arquivo.close();

        int reinicios = 0;
        auto* tela = abrir_assistente(&reinicios);
        QCOMPARE(tela->windowTitle(), QStringLiteral("Restaurar dados"));
        QCOMPARE(tela->titulo->text(), QStringLiteral("Selecione um arquivo de backup"));
        QCOMPARE(tela->tabela->horizontalHeaderItem(0)->text(), QStringLiteral("Data/hora"));
        QCOMPARE(tela->tabela->horizontalHeaderItem(1)->text(), QStringLiteral("Descrição"));
        QCOMPARE(tela->tabela->horizontalHeaderItem(2)->text(), QStringLiteral("Tamanho (KB)"));
        QCOMPARE(tela->tabela->rowCount(), 2);
        QCOMPARE(tela->tabela->item(0, 0)->text(), QStringLiteral("01/02/2025 08:30:05"));
        QCOMPARE(tela->tabela->item(0, 1)->text(), QStringLiteral("a.qbckp"));
        // Whole kilobytes, rounded down by the integer division: 1535 bytes would show as 1.
        QCOMPARE(tela->tabela->item(0, 2)->text(), QString::number(QFileInfo(arquivo).size() / 1024));
        QCOMPARE(tela->tabela->item(1, 1)->text(), QStringLiteral("semponto_qbckp"));
        // The date and size columns are as wide as their heading and values.
        const QFontMetrics metricas(tela->tabela->font());
        for (int c : { 0, 2 }) {
            const int largura = tela->tabela->horizontalHeader()->sectionSize(c);
            QVERIFY(largura >= metricas.horizontalAdvance(tela->tabela->horizontalHeaderItem(c)->text()));
            QVERIFY(largura >= metricas.horizontalAdvance(tela->tabela->item(0, c)->text()));
        }
        QVERIFY(!tela->voltar->isEnabled());
        QCOMPARE(tela->principal->text(), QStringLiteral("Avançar >"));
        QVERIFY(!tela->principal->isEnabled());
        tela->close();
    }

    void lista_vazia_nao_avanca_data()
    {
        QTest::addColumn<QString>("subpasta");
        QTest::newRow("pasta sem backups") << QStringLiteral("backups_banco");
        QTest::newRow("pasta inexistente") << QStringLiteral("nao_existe");
    }

    void lista_vazia_nao_avanca()
    {
        QFETCH(QString, subpasta);
        // Points the assistant at the folder under test in place of the one from init, which must
        // happen before the window is created.
        pasta = t->pasta() + subpasta;
        int reinicios = 0;
        auto* tela = abrir_assistente(&reinicios);
        QCOMPARE(tela->tabela->rowCount(), 0);
        QVERIFY(!tela->principal->isEnabled());
        // Calls the step directly, past the disabled button: the step itself has to refuse to
        // advance without a selection.
        tela->avancar();
        QCOMPARE(tela->passo(), 0);
        tela->close();
    }

    void confirmacao_mostra_o_arquivo_e_voltar_mantem_a_selecao()
    {
        criar_backup(QStringLiteral("a.qbckp"));
        criar_backup(QStringLiteral("b.qbckp"));
        int reinicios = 0;
        auto* tela = abrir_assistente(&reinicios);
        selecionar(tela, QStringLiteral("b.qbckp"));
        QVERIFY(tela->principal->isEnabled());
        QTest::mouseClick(tela->principal, Qt::LeftButton);
        QCOMPARE(tela->passo(), 1);
        QCOMPARE(tela->titulo->text(), QStringLiteral("Confirme a restauração de dados"));
        QCOMPARE(tela->campo_descricao->text(), QStringLiteral("b.qbckp"));
        // The confirmation repeats the size with its unit, computed by the same rounding down as
        // in the list.
        QCOMPARE(tela->campo_tamanho->text(),
            QString::number(QFileInfo(pasta + QStringLiteral("/b.qbckp")).size() / 1024)
                + QStringLiteral(" KB"));
        QCOMPARE(tela->campo_local->text(), pasta);
        QVERIFY(tela->campo_data->isReadOnly());
        QCOMPARE(tela->principal->text(), QStringLiteral("Finalizar"));
        QVERIFY(tela->voltar->isEnabled());

        QTest::mouseClick(tela->voltar, Qt::LeftButton);
        QCOMPARE(tela->passo(), 0);
        // b.qbckp is the second row. Going back must keep it selected, which also leaves the
        // button enabled for another advance.
        QCOMPARE(tela->tabela->currentRow(), 1);
        QVERIFY(tela->principal->isEnabled());

        // A double-click on a row advances as well.
        emit tela->tabela->cellDoubleClicked(1, 0);
        QCOMPARE(tela->passo(), 1);

        QPointer<Restaurar_dados_tela> guarda(tela);
        QTest::mouseClick(tela->cancelar, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guarda);
        // Cancelling at the confirmation closes the window without a restart, since nothing was
        // restored.
        QCOMPARE(reinicios, 0);
    }

    void restauracao_substitui_o_banco_e_reinicia()
    {
        // The order of these three calls matters. The backup is taken while the setting reads
        // "valor do backup", then the live database gets another value, so finding the first value
        // after the restore proves that the content was replaced.
        gravar_pasta_backup(banco(), QStringLiteral("valor do backup"));
        criar_backup(QStringLiteral("a.qbckp"));
        gravar_pasta_backup(banco(), pasta);
        int reinicios = 0;
        auto* tela = abrir_assistente(&reinicios);
        selecionar(tela, QStringLiteral("a.qbckp"));
        tela->avancar();
        // avancar went from the list to the confirmation. This click confirms and starts the copy,
        // which is step 2.
        QTest::mouseClick(tela->principal, Qt::LeftButton);

        QCOMPARE(tela->passo(), 2);
        QCOMPARE(tela->titulo->text(), QStringLiteral("Aguarde..."));
        QCOMPARE(tela->texto->text(), QStringLiteral("Restauração em progresso..."));
        QCOMPARE(tela->principal->text(), QStringLiteral("Fechar"));
        QVERIFY(!tela->principal->isEnabled());
        QVERIFY(!tela->cancelar->isEnabled());
        QVERIFY(!tela->voltar->isEnabled());
        QVERIFY(tela->tentar_novamente->text().isEmpty());
        QVERIFY(!tela->tentar_novamente->isEnabled());
        QVERIFY(tela->tentar_novamente->isHidden());
        // A close request is refused while the database is being replaced, as in the save window.
        QVERIFY(!tela->close());

        terminar(tela->copia(), *t);
        QCOMPARE(tela->progresso->value(), 100);
        QCOMPARE(tela->titulo->text(), QStringLiteral("Concluído"));
        QCOMPARE(tela->icone->property("situacao").toString(), QStringLiteral("concluido"));
        QCOMPARE(tela->texto->text(), QStringLiteral("Clique no botão fechar para concluir"));
        QVERIFY(tela->principal->isEnabled());
        QVERIFY(!tela->cancelar->isEnabled());
        QCOMPARE(pasta_backup_gravada(banco()), QStringLiteral("valor do backup"));
        // The restored database keeps its own trail, which now ends with the restore.
        QFile backup(QDir(pasta).filePath(QStringLiteral("a.qbckp")));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        // The trail row written by the restore carries the SHA-256 of the backup file, so the hash
        // taken here from the file on disk must appear in it. This ties the record to the exact
        // content restored, not just to a file name.
        const QString sha256 = QString::fromLatin1(
            QCryptographicHash::hash(backup.readAll(), QCryptographicHash::Sha256).toHex());
        const sqlite::Linhas restauracao = sqlite::Conexao(banco()).executar(
            QStringLiteral("SELECT acao, chave, depois, usuario FROM trilha_auditoria "
                           "ORDER BY id DESC LIMIT 1"));
        QCOMPARE(restauracao.value(0).value(0).toString(), QStringLiteral("Restauração"));
        QCOMPARE(restauracao.value(0).value(1).toString(), QStringLiteral("a.qbckp"));
        QVERIFY(restauracao.value(0).value(2).toString().contains(sha256));

        // Once the copy is done the same button reads "Fechar". Closing first tells the user about
        // the restart and then calls the restart callback.
        QTest::mouseClick(tela->principal, Qt::LeftButton);
        QCOMPARE(t->mensagens.caixas.size(), 1);
        QCOMPARE(t->mensagens.caixas.first().tipo, QStringLiteral("info"));
        QCOMPARE(t->mensagens.caixas.first().titulo, QString());
        QCOMPARE(t->mensagens.caixas.first().texto,
            QStringLiteral("O Software será reiniciado para aplicar as alterações"));
        QCOMPARE(reinicios, 1);
    }

    void restauracao_de_arquivo_estranho_e_recusada()
    {
        // The phrase takes 17 bytes in UTF-8, so 300 repeats give 5100. That is well beyond the
        // 100 bytes of an SQLite header, so the file is refused for its content and not for being
        // too short.
        escrever(pasta + QStringLiteral("/falso.qbckp"), QByteArray("não sou um banco").repeated(300));
        const QByteArray antes = bytes(banco());
        int reinicios = 0;
        auto* tela = abrir_assistente(&reinicios);
        selecionar(tela, QStringLiteral("falso.qbckp"));
        tela->avancar();
        QTest::mouseClick(tela->principal, Qt::LeftButton);
        terminar(tela->copia(), *t);

        // Compared byte by byte with the snapshot taken before the window opened: a refused file
        // must leave the live database untouched.
        QCOMPARE(bytes(banco()), antes);
        QVERIFY(t->toasts.contem(TipoToast::error, QStringLiteral("Erro"),
            QStringLiteral("O arquivo escolhido não é um banco de dados válido do Termovix CMS.")));
        QCOMPARE(tela->icone->property("situacao").toString(), QStringLiteral("falhou"));
        // No retry is offered, because the same file would be refused again. This differs from a
        // database in use, where trying later can succeed.
        QVERIFY(!tela->tentar_novamente->isEnabled());
        QVERIFY(tela->tentar_novamente->isHidden());
        QVERIFY(tela->principal->isEnabled());
        QTest::mouseClick(tela->principal, Qt::LeftButton);
        // After a failure the button only closes the window: no restart and no message about one.
        QCOMPARE(reinicios, 0);
        QVERIFY(t->mensagens.caixas.isEmpty());
    }

    void banco_em_uso_oferece_tentar_novamente()
    {
        gravar_pasta_backup(banco(), QStringLiteral("valor do backup"));
        criar_backup(QStringLiteral("a.qbckp"));
        // The main database cannot be replaced while something else stands in its place.
        const QString guardado = t->pasta() + QStringLiteral("guardado.db");
        QVERIFY(QFile::rename(banco(), guardado));
        // A folder now stands at the path of the database, and the subfolder keeps it from being
        // empty, so a file cannot be renamed over it. This makes the replacement fail without
        // needing a second process.
        QVERIFY(QDir().mkpath(banco() + QStringLiteral("/ocupado")));

        int reinicios = 0;
        auto* tela = abrir_assistente(&reinicios);
        selecionar(tela, QStringLiteral("a.qbckp"));
        tela->avancar();
        QTest::mouseClick(tela->principal, Qt::LeftButton);
        terminar(tela->copia(), *t);
        QVERIFY(t->toasts.contem(TipoToast::error, QStringLiteral("Erro"),
            QStringLiteral("Verifique se o arquivo não está sendo utilizado no momento")));
        QCOMPARE(tela->tentar_novamente->text(), QStringLiteral("Tentar novamente"));
        QVERIFY(tela->tentar_novamente->isEnabled());
        QVERIFY(!tela->tentar_novamente->isHidden());
        QVERIFY(tela->principal->isEnabled());
        // The failed attempt has left what stood in the database's place as it was.
        QVERIFY(QFileInfo(banco() + QStringLiteral("/ocupado")).isDir());

        // Once the file is free the retry link runs the restore again.
        QVERIFY(QDir(banco()).removeRecursively());
        // The folder has to be removed first, since QFile::rename does not overwrite an existing
        // target.
        QVERIFY(QFile::rename(guardado, banco()));
        // Gives the live database a value different from the backup's, so the check after the
        // retry cannot pass on old content.
        gravar_pasta_backup(banco(), QStringLiteral("atual"));
        // The retry keeps the chosen file and locks the buttons again while the new copy runs.
        tela->tentar_novamente->click();
        QVERIFY(!tela->principal->isEnabled());
        QVERIFY(!tela->tentar_novamente->isEnabled());
        terminar(tela->copia(), *t);
        QCOMPARE(tela->titulo->text(), QStringLiteral("Concluído"));
        QCOMPARE(pasta_backup_gravada(banco()), QStringLiteral("valor do backup"));
        tela->close();
    }

    void catalogo_restaura_e_volta_ao_login()
    {
        CatalogoJanelas catalogo;
        QList<int> status;
        // The callback receives exit codes. The list must still be empty at the end, because a
        // restore goes back to the login and does not end the program.
        registrar_janelas_backup(catalogo, [&status](int s) { status.append(s); });
        QVERIFY(catalogo.tem(entrada::backup_salvar));
        QVERIFY(catalogo.tem(entrada::backup_restaurar));

        criar_backup(QStringLiteral("a.qbckp"));
        QMainWindow janela;
        auto* conteudo = new QWidget;
        janela.setCentralWidget(conteudo);
        janela.showMaximized();
        catalogo.abrir(entrada::backup_restaurar, *t, usuario(1), conteudo);
        auto* tela = janela.findChild<Restaurar_dados_tela*>();
        QVERIFY(tela);
        // The confirmation fields are filled on advancing, so they are empty while the list is
        // shown.
        QCOMPARE(tela->campo_local->text().isEmpty(), true);
        selecionar(tela, QStringLiteral("a.qbckp"));
        tela->avancar();
        QCOMPARE(tela->campo_local->text(), pasta);
        QTest::mouseClick(tela->principal, Qt::LeftButton);
        terminar(tela->copia(), *t);
        QTest::mouseClick(tela->principal, Qt::LeftButton);

        // Here the restart is the login taking the place of the main window's content, inside the
        // same QMainWindow.
        QVERIFY(qobject_cast<Login_ux*>(janela.centralWidget()));
        QVERIFY(!janela.isMaximized());
        // Centred on the screen, as the login opens at start-up.
        t->tempo.avancar(100);
        const QRect area = janela.screen()->availableGeometry();
        QVERIFY(area.contains(janela.frameGeometry()));
        // Centring an odd difference in size can be off by one pixel in each direction. The
        // Manhattan length adds both, 1 + 1, hence the limit of 2.
        QVERIFY2((janela.frameGeometry().center() - area.center()).manhattanLength() <= 2,
            qPrintable(
                QStringLiteral("%1,%2").arg(janela.frameGeometry().x()).arg(janela.frameGeometry().y())));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!janela.findChild<Restaurar_dados_tela*>());
        QVERIFY(status.isEmpty());
    }

    // Saving and restoring the laboratory's data is for level-1 users: any other level
    // is told why, may look at the backups, and can neither save nor restore.
    void backup_so_para_acesso_total_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::newRow("Visualizar/Editar") << 2;
        QTest::newRow("Nenhum") << 4;
    }
    void backup_so_para_acesso_total()
    {
        QFETCH(int, nivel);
        CatalogoJanelas catalogo;
        registrar_janelas_backup(catalogo, [](int) {});
        criar_backup(QStringLiteral("a.qbckp"));
        const Sessao sessao = usuario(nivel);
        catalogo.abrir(entrada::backup_salvar, *t, sessao, pai.get());
        // Exactly one message, the reason for the refusal, and it comes before any file dialog.
        QCOMPARE(t->mensagens.textos(), QStringList { motivo_somente_backup });
        QVERIFY(t->escolhas.titulos.isEmpty()); // no save dialog
        QVERIFY(!pai->findChild<Salvar_dados_tela*>());

        catalogo.abrir(entrada::backup_restaurar, *t, sessao, pai.get());
        auto* tela = pai->findChild<Restaurar_dados_tela*>();
        QVERIFY(tela);
        // Restoring is not refused at the door: the window opens with the reason written in it,
        // and the backups can be looked at.
        QCOMPARE(tela->findChild<QLabel*>(QStringLiteral("motivo_somente_leitura"))->text(),
            motivo_somente_backup);
        selecionar(tela, QStringLiteral("a.qbckp"));
        tela->avancar();
        QCOMPARE(tela->principal->text(), QStringLiteral("Finalizar"));
        // Selecting and advancing still work, but the confirming button stays disabled, so a click
        // on it starts nothing and copia() stays null.
        QVERIFY(!tela->principal->isEnabled());
        QTest::mouseClick(tela->principal, Qt::LeftButton);
        QVERIFY(!tela->copia());
        tela->close();
    }

    void inicio_remove_copias_interrompidas_da_instalacao_e_dos_backups()
    {
        criar_backup(QStringLiteral("a.qbckp"));
        // What a copy leaves behind when the program dies in the middle: the partial file and its
        // SQLite journal, both beside the database and in the backup folder.
        const QStringList restos { t->pasta() + QStringLiteral("CalibracaoDB.db.copiando"),
            t->pasta() + QStringLiteral("CalibracaoDB.db.copiando-journal"),
            pasta + QStringLiteral("/b.qbckp.copiando"),
            pasta + QStringLiteral("/b.qbckp.copiando-journal") };
        for (const QString& r : restos)
            escrever(r, "parcial");
        // Only the installation is passed in, so the backup folder has to come from the setting
        // that init recorded in the database.
        limpar_copias_interrompidas(t->ambiente().instalacao);
        for (const QString& r : restos)
            QVERIFY2(!QFile::exists(r), qPrintable(r));
        // The cleaning must stop at the partial files: the finished backup and the database stay,
        // and the database still has no problem to report.
        QVERIFY(QFile::exists(pasta + QStringLiteral("/a.qbckp")));
        QVERIFY(QFile::exists(banco()));
        QVERIFY(!problema_banco(banco()));
    }

    void restauracao_fechada_pela_moldura_volta_a_um_login_limpo()
    {
        CatalogoJanelas catalogo;
        QList<int> status;
        const Encerrar encerrar = [&status](int s) { status.append(s); };
        registrar_janelas_backup(catalogo, encerrar);
        criar_backup(QStringLiteral("a.qbckp"));
        QMainWindow janela;
        // The real main window is built inside janela, with its menu bar and its own handling of
        // closing, so that the checks below can show that none of it survives the restore.
        new Principal_ux(&janela, *t, catalogo, Sessao { QStringLiteral("admin"), 1 }, encerrar);
        QVERIFY(janela.menuWidget());
        catalogo.abrir(entrada::backup_restaurar, *t, usuario(1), janela.centralWidget());
        auto* tela = janela.findChild<Restaurar_dados_tela*>();
        QVERIFY(tela);
        selecionar(tela, QStringLiteral("a.qbckp"));
        tela->avancar();
        QTest::mouseClick(tela->principal, Qt::LeftButton);
        terminar(tela->copia(), *t);

        // The frame's close box, not "Fechar".
        QVERIFY(tela->close());
        // Closing by the frame after a finished restore must have the same effect as "Fechar",
        // since the database has already been replaced under the running program.
        QCOMPARE(t->mensagens.textos(),
            QStringList { QStringLiteral("O Software será reiniciado para aplicar as alterações") });
        QVERIFY(qobject_cast<Login_ux*>(janela.centralWidget()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!janela.findChild<Restaurar_dados_tela*>());
        QVERIFY(!janela.findChild<Principal_ux*>());

        // Nothing of the main window stays: the login has its own title, size and bar-less frame.
        QMainWindow limpa;
        // A login opened in an untouched window serves as the reference, so the title and size are
        // compared with what the login really sets and not with fixed values.
        new Login_ux(&limpa, *t, catalogo, encerrar);
        QCOMPARE(janela.menuWidget(), nullptr);
        QVERIFY(!janela.isMaximized());
        QCOMPARE(janela.windowTitle(), limpa.windowTitle());
        QCOMPARE(janela.size(), limpa.size());
        // Equal minimum and maximum sizes mean a fixed window; the limits of the main window must
        // not remain.
        QCOMPARE(janela.minimumSize(), janela.maximumSize());

        // Closing the login now ends the program, with no question of the main window.
        janela.close();
        // One exit with code 0. The count below is still the single restart message, so closing
        // raised no further box.
        QCOMPARE(status, QList<int> { 0 });
        QCOMPARE(t->mensagens.caixas.size(), 1);
    }
};

QTEST_MAIN(TestBackupJanelas)
#include "test_backup_janelas.moc"
