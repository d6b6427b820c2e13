// The certificate-preference windows: what they load, what "Salvar" writes, the
// success toast, and their edge cases (logo kept or removed, texts of several
// types saved together, the counter put right on focus-out, the folder chooser).
#include "ambiente_de_teste.h"
#include "cenario_certificado.h"
#include "certificates/emissor_tela.h"
#include "certificates/imagem_tela.h"
#include "certificates/janelas_certificates.h"
#include "certificates/numero_certificado_tela.h"
#include "certificates/pasta_tela.h"
#include "certificates/textos_tela.h"
#include "kit/janelas.h"
#include "shell/acesso_total.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace termovix;
using namespace termovix::teste;

namespace {

// The column text goes into the SQL as it is, so an expression such as typeof(logo_base64) works
// too. The table has to hold a row, since first() is taken without a check.
QVariant preferencia(Connector& banco, const QString& coluna)
{
    return banco.select(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM preferencias_certificado"))
        .first()[0];
}

// Looks for the success toast among those recorded in this environment. After several saves in one
// test it cannot tell which of them succeeded, so the logo test reads the stored value after each
// save instead.
bool salvou(AmbienteDeTeste& t)
{
    return t.toasts.contem(TipoToast::success, QStringLiteral("Atualizado com êxito"), QString());
}

// Hands back the window with its own type, so that a test can create and open it in one expression
// and still reach its fields.
template <typename Janela> Janela* abrir(Janela* j, QWidget* pai)
{
    abrir_janela(j, pai);
    return j;
}

} // namespace

// Each test builds its own AmbienteDeTeste, and with it a database and the recorded toasts and
// choices, so no test depends on what another one saved.
class TestePreferencias : public QObject {
    Q_OBJECT

private slots:
    void emissor()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        banco.update(QStringLiteral("UPDATE preferencias_certificado SET nome_emissor = 'Lab A'"));
        QWidget pai;
        // QPointer turns null when the window is destroyed, which lets the test see the closing
        // without touching a deleted object.
        QPointer<Emissor_tela> j = abrir(new Emissor_tela(t), &pai);
        QCOMPARE(j->windowTitle(), QStringLiteral("Emissor"));
        QCOMPARE(j->nome->text(), QStringLiteral("Lab A"));
        QVERIFY(j->width() >= 600 && j->height() >= 400);
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(j->minimumSize(), j->maximumSize());
        j->nome->setText(QStringLiteral("Laboratório B"));
        j->endereco->setText(QStringLiteral("Rua 1"));
        j->informacao1->setText(QStringLiteral("Tel 2"));
        j->informacao2->setText(QStringLiteral("CNPJ 3"));
        QTest::mouseClick(j->botao_salvar(), Qt::LeftButton);
        // A deleteLater() is normally carried out by the event loop, which does not run here.
        // Sending the pending DeferredDelete events by hand makes the window go away before the
        // check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(j.isNull());
        QVERIFY(salvou(t));
        const Linha l
            = banco
                  .select(QStringLiteral("SELECT nome_emissor, endereco_emissor, informacao1_emissor, "
                                         "informacao2_emissor FROM preferencias_certificado"))
                  .first();
        QCOMPARE(l, (Linha { "Laboratório B", "Rua 1", "Tel 2", "CNPJ 3" }));
    }

    // Leaving by the exit button drops the edit: the name in the database still reads as empty and
    // no toast of any kind appears.
    void sair_nao_salva()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        QWidget pai;
        Emissor_tela* j = abrir(new Emissor_tela(t), &pai);
        j->nome->setText(QStringLiteral("Outro"));
        QTest::mouseClick(j->botao_sair(), Qt::LeftButton);
        QCOMPARE(preferencia(banco, QStringLiteral("nome_emissor")).toString(), QString());
        QVERIFY(t.toasts.toasts.isEmpty());
    }

    void logo()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        const QByteArray guardado = png_base64(120, 40);
        banco.update(QStringLiteral("UPDATE preferencias_certificado SET logo_base64 = ?"), { guardado });
        QWidget pai;

        // Saving without changes keeps the stored logo.
        Imagem_tela* j = abrir(new Imagem_tela(t, Imagem_tela::Tipo::logo, 0), &pai);
        QCOMPARE(j->windowTitle(), QStringLiteral("Logo"));
        QCOMPARE(j->botao_adicionar()->text(), QStringLiteral("Adicionar logo"));
        QVERIFY(j->isMaximized());
        QCOMPARE(j->previa()->pixmap().size(), QSize(120, 40));
        // The picture was loaded but not touched, so saving has to write back the same Base64 text
        // and not a re-encoded picture.
        j->salvar_e_fechar();
        QCOMPARE(preferencia(banco, QStringLiteral("logo_base64")).toByteArray(), guardado);

        // A file that is not a picture: error toast, the previous choice stays.
        const QString ruim = t.pasta() + QStringLiteral("ruim.png");
        QFile f(ruim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("nada de png");
        // Closed before the window reads it, so that the bytes are on disk and not still in the
        // buffer of QFile.
        f.close();
        j = abrir(new Imagem_tela(t, Imagem_tela::Tipo::logo, 0), &pai);
        // The environment answers the file chooser from this queue, so no real dialog opens; the
        // path has to be queued before adicionar() asks for it.
        t.escolhas.arquivos.push_back(ruim);
        j->adicionar();
        QCOMPARE(t.escolhas.titulos.last(), QStringLiteral("Selecione a imagem"));
        QCOMPARE(t.toasts.toasts.last().tipo, TipoToast::error);
        QCOMPARE(t.toasts.toasts.last().titulo, QStringLiteral("Erro"));
        QCOMPARE(j->escolha(), guardado);

        // A real picture is stored as the Base64 of the file's bytes, unchanged.
        const QString bom = t.pasta() + QStringLiteral("bom.png");
        QFile g(bom);
        QVERIFY(g.open(QIODevice::WriteOnly));
        // png_base64 returns Base64 text, while a picture file holds raw bytes; without decoding,
        // the window would be given a file that is no picture.
        const QByteArray bytes = QByteArray::fromBase64(png_base64(300, 100));
        g.write(bytes);
        g.close();
        t.escolhas.arquivos.push_back(bom);
        j->adicionar();
        QCOMPARE(j->previa()->pixmap().size(), QSize(300, 100));
        j->salvar_e_fechar();
        QCOMPARE(preferencia(banco, QStringLiteral("logo_base64")).toByteArray(), bytes.toBase64());
        // Kept as text, as the column is declared, never as a blob.
        QCOMPARE(
            preferencia(banco, QStringLiteral("typeof(logo_base64)")).toString(), QStringLiteral("text"));

        // "Remover logo" then "Salvar" stores an empty logo.
        j = abrir(new Imagem_tela(t, Imagem_tela::Tipo::logo, 0), &pai);
        // Removing clears just the preview and the choice held by the window; the database changes
        // with the save that follows.
        QTest::mouseClick(j->botao_remover(), Qt::LeftButton);
        QVERIFY(j->previa()->pixmap().isNull());
        j->salvar_e_fechar();
        QVERIFY(preferencia(banco, QStringLiteral("logo_base64")).toByteArray().isEmpty());
    }

    void assinatura_do_proprio_usuario()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        // Two users with pictures of different sizes: the preview of 80 x 30 shows that the window
        // loaded user 2, and the untouched signature of user 1 shows that the save was limited to
        // one row.
        banco.insert(QStringLiteral("INSERT INTO usuario (id, nome, assinatura_base64) VALUES (1, 'ana', ?), "
                                    "(2, 'bia', ?)"),
            { png_base64(50, 20), png_base64(80, 30) });
        QWidget pai;
        Imagem_tela* j = abrir(new Imagem_tela(t, Imagem_tela::Tipo::assinatura, 2), &pai);
        QCOMPARE(j->windowTitle(), QStringLiteral("Assinatura"));
        QCOMPARE(j->botao_remover()->text(), QStringLiteral("Remover assinatura"));
        QCOMPARE(j->previa()->pixmap().size(), QSize(80, 30));
        j->remover();
        j->salvar_e_fechar();
        QVERIFY(salvou(t));
        const Linhas l = banco.select(QStringLiteral("SELECT assinatura_base64 FROM usuario ORDER BY id"));
        QCOMPARE(l[0][0].toByteArray(), png_base64(50, 20));
        QVERIFY(l[1][0].toByteArray().isEmpty());
        // A removed signature is stored as an empty text, not as NULL, for which typeof would
        // answer "null".
        QCOMPARE(banco.select(QStringLiteral("SELECT typeof(assinatura_base64) FROM usuario WHERE id = 2"))
                     .first()[0]
                     .toString(),
            QStringLiteral("text"));
    }

    void textos_de_varios_tipos()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        QWidget pai;
        Textos_tela* j = abrir(new Textos_tela(t), &pai);
        QCOMPARE(j->windowTitle(), QStringLiteral("Textos padrões"));
        QCOMPARE(j->tipo->currentText(), QStringLiteral("Indicador de temperatura"));
        QCOMPARE(j->tipo->count(), 8);
        QVERIFY(!j->tipo->isEditable());
        QVERIFY(j->findChildren<QLabel*>().size() >= 6);
        // The fields are reached by position, and the checks at the end fix which column each one
        // feeds: 0 is proc_scrl, 3 is res3_scrl and 4 is not_ent. Reordering the fields would save
        // texts in the wrong columns.
        j->campos[0]->setPlainText(QStringLiteral("Procedimento do indicador"));
        // Changing the type replaces the texts on screen, so the window has to put aside those of
        // the type being left before it shows the new ones.
        j->tipo->setCurrentText(QStringLiteral("Termopar"));
        j->campos[4]->setPlainText(QStringLiteral("Notas do termopar\ncom duas linhas"));
        // Back to the first type: its edit was kept in memory.
        j->tipo->setCurrentText(QStringLiteral("Indicador de temperatura"));
        QCOMPARE(j->campos[0]->toPlainText(), QStringLiteral("Procedimento do indicador"));
        j->campos[3]->setPlainText(QStringLiteral("Incerteza editada"));
        // One save writes the edits of every type visited: Termopar is no longer the type shown,
        // yet its notes must reach the row with id_tipo 6.
        j->salvar_e_fechar();
        QVERIFY(salvou(t));
        const Linha indicador
            = banco.select(QStringLiteral("SELECT proc_scrl, res3_scrl FROM textos WHERE id_tipo = 2"))
                  .first();
        QCOMPARE(indicador, (Linha { "Procedimento do indicador", "Incerteza editada" }));
        QCOMPARE(banco.select(QStringLiteral("SELECT not_ent FROM textos WHERE id_tipo = 6"))
                     .first()[0]
                     .toString(),
            QStringLiteral("Notas do termopar\ncom duas linhas"));
        // Untouched types keep their texts.
        QVERIFY(banco.select(QStringLiteral("SELECT proc_scrl FROM textos WHERE id_tipo = 1"))
                    .first()[0]
                    .toString()
                    .startsWith(QStringLiteral("A calibração foi realizada")));
    }

    void numero_do_certificado_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("corrigido");
        QTest::newRow("negativo") << "-5"
                                  << "0";
        QTest::newRow("letras") << "abc"
                                << "0";
        // The counter stops at twelve nines; the fourteen digits typed here are brought down to
        // that limit, not cut to their first twelve digits or reset to 0.
        QTest::newRow("grande demais") << "99999999999999"
                                       << "999999999999";
        QTest::newRow("válido") << "99"
                                << "99";
    }

    void numero_do_certificado()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, corrigido);
        AmbienteDeTeste t;
        Connector banco = t.banco();
        // The prefix is NULL on purpose: it must load as an empty field and add nothing to the
        // example, which reads "7/A".
        banco.update(QStringLiteral(
            "UPDATE preferencias_certificado SET contador = 7, prefixo = NULL, sufixo = '/A'"));
        QWidget pai;
        Numero_certificado_tela* j = abrir(new Numero_certificado_tela(t), &pai);
        QCOMPARE(j->windowTitle(), QStringLiteral("Montagem do número do certificado"));
        QCOMPARE(j->contador->texto(), QStringLiteral("7"));
        QCOMPARE(j->prefixo->text(), QString());
        QCOMPARE(j->exemplo->text(), QStringLiteral("7/A"));
        QVERIFY(j->exemplo->isReadOnly());
        j->contador->definir_texto(digitado);
        // The field takes any text while it is being typed, and the example follows it
        // uncorrected: "abc" shows as "abc/A" until the focus leaves.
        QCOMPARE(j->exemplo->text(), digitado + QStringLiteral("/A"));
        // Losing the focus puts the text right.
        j->contador->setFocus();
        j->prefixo->setFocus();
        QApplication::processEvents();
        // A window that is not active in a test run may get no focus events from setFocus(), so a
        // FocusOut is sent straight to the field. If the correction has already run, a second one
        // changes nothing.
        QFocusEvent foco(QEvent::FocusOut);
        QApplication::sendEvent(j->contador, &foco);
        QCOMPARE(j->contador->texto(), corrigido);
        j->prefixo->setText(QStringLiteral("CAL-"));
        j->sufixo->clear();
        QCOMPARE(j->exemplo->text(), QStringLiteral("CAL-") + corrigido);
        j->salvar_e_fechar();
        QVERIFY(salvou(t));
        const Linha l
            = banco.select(QStringLiteral("SELECT contador, prefixo, sufixo FROM preferencias_certificado"))
                  .first();
        // Compared as 64-bit numbers, because the limit 999999999999 does not fit in 32 bits.
        QCOMPARE(l[0].toLongLong(), corrigido.toLongLong());
        QCOMPARE(l[1].toString(), QStringLiteral("CAL-"));
        QCOMPARE(l[2].toString(), QString());
    }

    // Steps stop at the ends of the range, not refused or wrapped around: 999999999998 + 5 gives
    // 999999999999, and 2 - 5 gives 0.
    void contador_passo_a_passo()
    {
        Campo_contador c;
        c.definir_texto(QStringLiteral("999999999998"));
        c.stepBy(5);
        QCOMPARE(c.texto(), QStringLiteral("999999999999"));
        c.definir_texto(QStringLiteral("2"));
        c.stepBy(-5);
        QCOMPARE(c.texto(), QStringLiteral("0"));
    }

    void pasta_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::newRow("certificados") << false;
        QTest::newRow("backup") << true;
    }

    void pasta()
    {
        QFETCH(bool, backup);
        AmbienteDeTeste t;
        Connector banco = t.banco();
        banco.update(
            QStringLiteral("UPDATE preferencias_certificado SET pasta = 'C:/certs', pasta_backup = 'C:/bk'"));
        QWidget pai;
        // One window class serves both folders; this value selects the label, the column it loads
        // and the column it saves.
        const auto qual = backup ? preferencias::Pasta::backup : preferencias::Pasta::certificados;
        Pasta_tela* j = abrir(new Pasta_tela(t, qual), &pai);
        QCOMPARE(j->windowTitle(), QStringLiteral("Configurar pasta"));
        QVERIFY(j->findChild<QLabel*>()->text()
            == (backup ? QStringLiteral("Salvar arquivos de backup no diretório")
                       : QStringLiteral("Salvar certificados no diretório")));
        QCOMPARE(j->pasta->text(), backup ? QStringLiteral("C:/bk") : QStringLiteral("C:/certs"));
        QVERIFY(j->pasta->isReadOnly());
        // Cancelling the chooser keeps the field.
        QTest::mouseClick(j->selecionar, Qt::LeftButton);
        QCOMPARE(j->pasta->text(), backup ? QStringLiteral("C:/bk") : QStringLiteral("C:/certs"));
        t.escolhas.pastas.push_back(QStringLiteral("/dados/novos"));
        QTest::mouseClick(j->selecionar, Qt::LeftButton);
        QCOMPARE(j->pasta->text(), QStringLiteral("/dados/novos"));
        j->salvar_e_fechar();
        QVERIFY(salvou(t));
        QCOMPARE(
            preferencia(banco, backup ? QStringLiteral("pasta_backup") : QStringLiteral("pasta")).toString(),
            QStringLiteral("/dados/novos"));
        // The other folder must keep its value; a save that mixed up the two columns or wrote both
        // would be caught here.
        QCOMPARE(
            preferencia(banco, backup ? QStringLiteral("pasta") : QStringLiteral("pasta_backup")).toString(),
            backup ? QStringLiteral("C:/certs") : QStringLiteral("C:/bk"));
    }

    void erro_do_banco_mantem_a_janela()
    {
        AmbienteDeTeste t;
        QWidget pai;
        QPointer<Emissor_tela> j = abrir(new Emissor_tela(t), &pai);
        // With its file gone, the database has no preferences table to update, so the save has to
        // fail after the window was opened normally.
        QFile::remove(t.ambiente().instalacao.nome_banco());
        j->salvar_e_fechar();
        // Carries out any deletion already requested; without it the pointer would still be set
        // even if the window had wrongly closed itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!j.isNull());
        QCOMPARE(t.toasts.toasts.last().tipo, TipoToast::error);
        QVERIFY(!salvou(t));
    }

    // The laboratory's numbering, folders, issuer, logo and texts are changed by
    // level-1 users only; any other level sees them read-only with the reason. Each
    // user's own signature stays each user's.
    void preferencias_so_para_acesso_total_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::newRow("Total") << 1;
        QTest::newRow("Visualizar") << 3;
    }
    void preferencias_so_para_acesso_total()
    {
        QFETCH(int, nivel);
        CatalogoJanelas catalogo;
        registrar_janelas_certificates(catalogo);
        AmbienteDeTeste t;
        Connector banco = t.banco();
        banco.insert(
            QStringLiteral("INSERT INTO usuario (nome, nome_completo, id_situacao) VALUES ('u', 'U', 1)"));
        // Read right after the user is inserted, because the next insert, into acesso, would
        // replace it with the id of its own row.
        const qlonglong id = banco.codigo_inserido;
        banco.insert(
            QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, ?)"), { id, nivel });
        const Sessao sessao { QStringLiteral("u"), id };
        for (const QString& e :
            { entrada::certificado_emissor, entrada::certificado_logo, entrada::certificado_textos,
                entrada::certificado_numero, entrada::certificado_configurar_pasta,
                entrada::backup_configurar_pasta, entrada::certificado_assinatura }) {
            // The parent lives for one turn of the loop and takes its window with it, so findChild
            // can only meet the window of the current entry.
            QWidget pai;
            catalogo.abrir(e, t, sessao, &pai);
            auto* janela = pai.findChild<Janela_preferencia*>();
            QVERIFY2(janela, qPrintable(e));
            // The signature entry is exempt at every level: with level 3 the other six windows are
            // read-only, while this one stays editable.
            const bool restrita = nivel != 1 && e != entrada::certificado_assinatura;
            QCOMPARE(janela->e_somente_leitura(), restrita);
            QCOMPARE(janela->botao_salvar()->isEnabled(), !restrita);
            auto* motivo = janela->findChild<QLabel*>(QStringLiteral("motivo_somente_leitura"));
            // The label with the reason exists only in a read-only window; an editable one must
            // not have it at all, not merely hide it.
            QCOMPARE(motivo != nullptr, restrita);
            if (motivo)
                QCOMPARE(motivo->text(), motivo_somente_total);
        }
        QWidget pai;
        catalogo.abrir(entrada::certificado_numero, t, sessao, &pai);
        auto* numero = pai.findChild<Numero_certificado_tela*>();
        numero->contador->definir_texto(QStringLiteral("7"));
        // Calls the save directly, past the disabled button: for level 3 the save itself has to
        // refuse, so the counter must not become 7. For level 1 the same call must store it.
        numero->salvar_e_fechar();
        QCOMPARE(
            preferencia(banco, QStringLiteral("contador")).toString() == QStringLiteral("7"), nivel == 1);
    }

    void registro_das_janelas()
    {
        CatalogoJanelas catalogo;
        registrar_janelas_certificates(catalogo);
        for (const QString& e : { entrada::certificado_emissor, entrada::certificado_logo,
                 entrada::certificado_assinatura, entrada::certificado_textos, entrada::certificado_numero,
                 entrada::certificado_configurar_pasta, entrada::backup_configurar_pasta })
            QVERIFY2(catalogo.tem(e), qPrintable(e));
        AmbienteDeTeste t;
        QWidget pai;
        // Both folder entries open the same class, so finding a Pasta_tela is not enough; the
        // label proves that this entry was registered for the backup folder and not for the
        // certificates.
        catalogo.abrir(entrada::backup_configurar_pasta, t, Sessao { QStringLiteral("ana"), 1 }, &pai);
        auto* janela = pai.findChild<Pasta_tela*>();
        QVERIFY(janela);
        QCOMPARE(
            janela->findChild<QLabel*>()->text(), QStringLiteral("Salvar arquivos de backup no diretório"));
    }
};

// These tests create real widgets and pixmaps, so they need the full application object that
// QTEST_MAIN sets up.
QTEST_MAIN(TestePreferencias)
#include "test_preferencias_telas.moc"
