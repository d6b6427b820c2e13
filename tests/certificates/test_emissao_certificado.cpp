// One certificate issue through the certificate window: numbering and counter,
// file name and folder, scratch files, the closing toast, the result view, and
// every failure with what the user sees and what remains.
#include "ambiente_de_teste.h"
#include "cenario_certificado.h"
#include "certificates/application.h"
#include "certificates/emissao_certificado.h"
#include "montagem_certificado.h"
#include "pdf_de_teste.h"
#include "store/verifica_integridade.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace termovix;
using namespace termovix::teste;
using certificado::Falha;

namespace {

// Takes the first column of the first row, so preferencias_certificado must hold a row. toLongLong
// turns text that is not a number into 0 instead of failing, and falhas() counts on that when it
// stores 'quarenta' in the counter.
qlonglong contador(Connector& banco)
{
    return banco.select(QStringLiteral("SELECT contador FROM preferencias_certificado"))
        .first()[0]
        .toLongLong();
}

using Montagem = MontagemCertificado;

} // namespace

// The test slots each build a Montagem of their own, so they do not depend on the order they run
// in, and their expected numbers assume a counter at 41 before the first issue. A slot ending in
// _data fills the table for the slot of the same name, which then runs once per row.
class TesteEmissao : public QObject {
    Q_OBJECT

private slots:
    void numeros_consecutivos()
    {
        Montagem m;
        Connector banco = m.t.banco();
        const auto a = emitir_certificado(m.t, pedido_indicador(m.c));
        const auto b = emitir_certificado(m.t, pedido_indicador(m.c));
        QCOMPARE(int(a.falha), int(Falha::nenhuma));
        QCOMPARE(int(b.falha), int(Falha::nenhuma));
        // The counter holds the last number used, not the next one: from 41 the first issue prints
        // 42 and the second 43, and the counter then stays at 43.
        QCOMPARE(a.numero, QStringLiteral("LAB-42/25"));
        QCOMPARE(b.numero, QStringLiteral("LAB-43/25"));
        QCOMPARE(contador(banco), 43);
        // Same clock reading, two files: the second must not overwrite the first.
        QVERIFY(a.arquivo != b.arquivo);
        QCOMPARE(pdfs(m.pasta + QStringLiteral("/TT001")).size(), 2);
        // Reading the PDF text needs an external tool. Where it is missing, only the checks above
        // decide the result.
        if (ferramenta_pdf(QStringLiteral("pdftotext"))) {
            QVERIFY(texto_pdf(a.arquivo, Disposicao::fluxo).contains(QStringLiteral("N° LAB-42/25")));
            QVERIFY(texto_pdf(b.arquivo, Disposicao::fluxo).contains(QStringLiteral("N° LAB-43/25")));
        }
    }

    void arquivo_e_pasta()
    {
        Montagem m;
        Connector banco = m.t.banco();
        // Fixes the milliseconds too, because the file name carries them: 09:30:05.123 becomes
        // 09-30-05-123000, six digits for the fraction of a second.
        m.t.relogio.hora = QTime(9, 30, 5, 123);
        // Puts a grafico_pdf.png in the installation folder before the issue, so that the loop
        // below can tell that the issue removes it, and not merely that none was ever there.
        QFile::copy(
            m.t.pasta() + QStringLiteral("img/v.png"), m.t.pasta() + QStringLiteral("grafico_pdf.png"));
        const auto r = emitir_certificado(m.t, pedido_indicador(m.c));
        QCOMPARE(int(r.falha), int(Falha::nenhuma));
        // The tag TT/01 names the subfolder TT001.
        QCOMPARE(r.arquivo, m.pasta + QStringLiteral("/TT001/2025-03-14_09-30-05-123000.pdf"));
        QVERIFY(QFileInfo::exists(r.arquivo));
        // The scratch images lie in the installation folder, not in the certificate folder, so
        // that is where they must be gone once the issue has returned.
        for (const char* rascunho : { "logo.png", "assinatura.png", "grafico_pdf.png" })
            QVERIFY2(!QFileInfo::exists(m.t.pasta() + QLatin1String(rascunho)), rascunho);

        // Without identification the file goes straight into the folder.
        banco.update(
            QStringLiteral("UPDATE instrumento SET identificacao = '' WHERE id = ?"), { m.c.indicador });
        const auto sem = emitir_certificado(m.t, pedido_indicador(m.c));
        // absolutePath() leaves out the file name. Comparing it with the certificate folder itself
        // shows that an empty identification adds no subfolder level.
        QCOMPARE(QFileInfo(sem.arquivo).absolutePath(), m.pasta);

        // An identification ".." must not file the certificate above its folder.
        banco.update(
            QStringLiteral("UPDATE instrumento SET identificacao = '..' WHERE id = ?"), { m.c.indicador });
        const auto acima = emitir_certificado(m.t, pedido_indicador(m.c));
        QCOMPARE(int(acima.falha), int(Falha::nenhuma));
        // The two dots come out as 00, much as the slash in TT/01 came out as 0. A folder really
        // named \"..\" would resolve to the parent of the certificate folder.
        QCOMPARE(QFileInfo(acima.arquivo).absolutePath(), m.pasta + QStringLiteral("/00"));
    }

    void pasta_relativa_fica_na_instalacao()
    {
        Montagem m;
        Connector banco = m.t.banco();
        banco.update(QStringLiteral("UPDATE preferencias_certificado SET pasta = 'saida'"));
        const auto r = emitir_certificado(m.t, pedido_indicador(m.c));
        // A relative folder is resolved against the installation folder, not against the directory
        // the process happens to run in: 'saida' becomes the installation folder plus saida/TT001.
        QCOMPARE(QFileInfo(r.arquivo).absolutePath(), m.t.pasta() + QStringLiteral("saida/TT001"));
    }

    void aviso_e_visao_de_resultados()
    {
        Montagem m;
        // Declared before the request that points to it, so it outlives the issue. A QWidget also
        // needs the QApplication that QTEST_MAIN sets up.
        QWidget master;
        RequisicaoCertificado req = pedido_indicador(m.c);
        req.master = &master;
        // Stays empty unless the callback runs, which separates a view that was never opened from
        // one opened with empty results.
        std::optional<ResultadosParaVisao> visto;
        req.abrir_resultados = [&visto](const ResultadosParaVisao& v) { visto = v; };
        emitir_certificado(m.t, req);
        // Checked straight after the issue with no time advanced, so the view has to be opened
        // before emitir_certificado returns. The closing toast, by contrast, comes later.
        QVERIFY(visto);
        QCOMPARE(visto->qtd_colunas, 6);
        QCOMPARE(visto->valores.size(), 11);
        // 500.66 against 500.0 with tolerance 0.5: the only point outside.
        QCOMPARE(visto->valores[10], (QStringList { "500,0", "500,0", "500,7", "0,7", "0,3", "0.5" }));
        // One \"fora\" in the whole list, and the next check finds it at index 10, so the other
        // points are classified as something else.
        QCOMPARE(visto->classificacao.count(QStringLiteral("fora")), 1);
        QCOMPARE(visto->classificacao[10], QStringLiteral("fora"));
        QVERIFY(m.t.toasts.toasts.isEmpty());
        // Pins the delay from both sides: nothing at 999, the toast at 1000. Time moves only
        // through avancar, so the test does not really wait.
        m.t.tempo.avancar(999);
        QVERIFY(m.t.toasts.toasts.isEmpty());
        m.t.tempo.avancar(1);
        QVERIFY(m.t.toasts.contem(TipoToast::info, QStringLiteral("Data de calibração atualizada"),
            QStringLiteral("Você pode conferir a nova data no cadastro do instrumento")));
    }

    // Three situations in which the certificate is issued as usual but the result view must stay
    // closed.
    void sem_visao_de_resultados_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("lote") << QStringLiteral("multi");
        QTest::newRow("ponto acrescentado depois") << QStringLiteral("ponto");
        QTest::newRow("módulo de pressão") << QStringLiteral("pressao");
    }

    void sem_visao_de_resultados()
    {
        QFETCH(QString, caso);
        Montagem m;
        Connector banco = m.t.banco();
        RequisicaoCertificado req = pedido_indicador(m.c);
        // Each branch changes one thing in a request that would otherwise open the view: the batch
        // flag, a point of 550.0 added to the instrument after the scenario was set up, or a
        // pressure module among the standards.
        if (caso == QStringLiteral("multi"))
            req.multi = true;
        else if (caso == QStringLiteral("ponto"))
            banco.insert(
                QStringLiteral(
                    "INSERT INTO ponto (valor, tolerancia, id_instrumento) VALUES ('550.0', '0.5', ?)"),
                { m.c.indicador });
        else
            req.lista_ids_padroes.append(modulo_pressao_usado(m.c.calibrador, QStringLiteral("CP1")));
        bool aberta = false;
        req.abrir_resultados = [&aberta](const ResultadosParaVisao&) { aberta = true; };
        const auto r = emitir_certificado(m.t, req);
        // Success and an existing file are checked first, so a view that stayed closed because the
        // issue failed cannot pass for the expected result.
        QCOMPARE(int(r.falha), int(Falha::nenhuma));
        QVERIFY(QFileInfo::exists(r.arquivo));
        QVERIFY(!aberta);
    }

    void falhas_data()
    {
        // caso picks what falhas() breaks. When texto is empty for a message box, falhas() only
        // asks that the box say something, without fixing its words.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("tipo"); // "toast" or the message box title
        QTest::addColumn<QString>("texto");
        QTest::newRow("usuário desconhecido") << "usuario"
                                              << "toast"
                                              << "Erro ao carregar os dados";
        QTest::newRow("instrumento inexistente") << "instrumento"
                                                 << "toast"
                                                 << "Erro ao carregar os dados";
        QTest::newRow("padrão inexistente") << "padrao"
                                            << "toast"
                                            << "Erro ao carregar as informações";
        QTest::newRow("contador ilegível") << "contador"
                                           << "toast"
                                           << "Erro ao carregar as informações";
        QTest::newRow("logo corrompido") << "logo"
                                         << "Erro"
                                         << "";
        QTest::newRow("assinatura que não é imagem") << "assinatura"
                                                     << "Erro"
                                                     << "";
        QTest::newRow("pasta que é um arquivo")
            << "pasta"
            << "Erro"
            << "- Verifique o acesso do seu usuário a pasta de certificados";
        QTest::newRow("sem fontes") << "fontes"
                                    << "Erro"
                                    << "";
        // The message ends with the identification exactly as stored, so the rows below append the
        // same string they put in the database.
        const QString sem_nome
            = QStringLiteral("A identificação do instrumento não pode ser usada como nome de arquivo: ");
        // 256 characters, one more than the 255 that common file systems allow for a single name.
        QTest::newRow("identificação longa demais")
            << "id:" + QString(256, QLatin1Char('A')) << "Erro" << sem_nome + QString(256, QLatin1Char('A'));
        // A NUL cannot be part of a file name. The stored identification and the expected message
        // come from the same arg call, so the two stay equal.
        QTest::newRow("identificação com NUL") << QStringLiteral("id:TT%101").arg(QChar(0)) << "Erro"
                                               << sem_nome + QStringLiteral("TT%101").arg(QChar(0));
        // Windows reserves COM1 in lower case and with an extension too. The row has no platform
        // condition, so the name is refused wherever the test runs.
        QTest::newRow("nome reservado do Windows") << "id:com1.pdf"
                                                   << "Erro" << sem_nome + "com1.pdf";
    }

    // Breaks one thing, issues once, then checks the report to the user and what remains. The
    // expected channel is exclusive on the toast side: a failure told by toast must open no
    // message box.
    void falhas()
    {
        QFETCH(QString, caso);
        QFETCH(QString, tipo);
        QFETCH(QString, texto);
        Montagem m;
        Connector banco = m.t.banco();
        RequisicaoCertificado req = pedido_indicador(m.c);
        // The cases change either the request or the stored data, always before the issue. The
        // prefix \"id:\" carries the identification itself, which caso.mid(3) cuts out.
        if (caso == QStringLiteral("usuario"))
            req.usuario = QStringLiteral("ninguem");
        else if (caso == QStringLiteral("instrumento"))
            req.id_instrumento = 999;
        else if (caso == QStringLiteral("padrao"))
            req.lista_ids_padroes.append({ 777, QStringLiteral("KESTRO"), QString() });
        else if (caso == QStringLiteral("contador"))
            banco.update(QStringLiteral("UPDATE preferencias_certificado SET contador = 'quarenta'"));
        else if (caso == QStringLiteral("logo"))
            banco.update(
                QStringLiteral("UPDATE preferencias_certificado SET logo_base64 = '@@@ não é base64 @@@'"));
        else if (caso == QStringLiteral("assinatura"))
            banco.update(QStringLiteral("UPDATE usuario SET assinatura_base64 = ?"),
                { QByteArray("texto qualquer").toBase64() });
        else if (caso == QStringLiteral("pasta")) {
            // A file where the folder should be: nothing can be written there, even as root.
            QFile bloqueio(m.pasta);
            // Opening for writing creates the file. The QFile closes at the end of this block, but
            // the file stays on disk and blocks the folder during the issue.
            QVERIFY(bloqueio.open(QIODevice::WriteOnly));
        } else if (caso == QStringLiteral("fontes"))
            QDir(m.t.pasta() + QStringLiteral("fonts")).removeRecursively();
        else if (caso.startsWith(QStringLiteral("id:")))
            banco.update(QStringLiteral("UPDATE instrumento SET identificacao = ? WHERE id = ?"),
                { caso.mid(3), m.c.indicador });

        bool aberta = false;
        req.abrir_resultados = [&aberta](const ResultadosParaVisao&) { aberta = true; };
        const auto r = emitir_certificado(m.t, req);
        // Only asks for some failure; the exact kind is pinned in the tests further down, such as
        // Falha::escrita and Falha::contador.
        QVERIFY(r.falha != Falha::nenhuma);
        if (tipo == QStringLiteral("toast")) {
            QVERIFY(m.t.toasts.contem(TipoToast::info, texto, QString()));
            QVERIFY(m.t.mensagens.caixas.isEmpty());
        } else {
            QCOMPARE(m.t.mensagens.caixas.size(), 1);
            QCOMPARE(m.t.mensagens.caixas.first().titulo, tipo);
            QVERIFY(!m.t.mensagens.caixas.first().texto.isEmpty());
            if (!texto.isEmpty())
                QCOMPARE(m.t.mensagens.caixas.first().texto, texto);
        }
        // No number used, no file, nothing further.
        QCOMPARE(contador(banco), caso == QStringLiteral("contador") ? 0 : 41);
        QVERIFY(!aberta);
        // Goes well past the 1000 at which a successful issue shows its closing toast, so its
        // absence is not just a matter of looking too early.
        m.t.tempo.avancar(2000);
        QVERIFY(!m.t.toasts.contem(TipoToast::info, QStringLiteral("Data de calibração atualizada"),
            QStringLiteral("Você pode conferir a nova data no cadastro do instrumento")));
        // In the row \"pasta\" the certificate folder is itself a file, so there is no TT001
        // inside it to look at.
        if (caso != QStringLiteral("pasta"))
            QVERIFY(pdfs(m.pasta + QStringLiteral("/TT001")).isEmpty());
    }

    void escrita_falhou_o_proximo_recebe_o_mesmo_numero()
    {
        Montagem m;
        Connector banco = m.t.banco();
        QFile bloqueio(m.pasta);
        QVERIFY(bloqueio.open(QIODevice::WriteOnly));
        // Closed before the issue, so what stops the write is the file standing in the folder's
        // place and not an open handle.
        bloqueio.close();
        QCOMPARE(int(emitir_certificado(m.t, pedido_indicador(m.c)).falha), int(Falha::escrita));
        QCOMPARE(contador(banco), 41);
        // Frees the path so that the second issue can create the folder. It must then print 42,
        // the number the failed one did not use up.
        QFile::remove(m.pasta);
        const auto r = emitir_certificado(m.t, pedido_indicador(m.c));
        QCOMPARE(int(r.falha), int(Falha::nenhuma));
        QCOMPARE(r.numero, QStringLiteral("LAB-42/25"));
        QCOMPARE(contador(banco), 42);
    }

    // A file where the instrument's folder should be (or the certificate folder
    // itself): the issue fails while nothing is taken, so no number, record or
    // scratch file remains, and the next issue prints the number this one did not.
    void pasta_bloqueada_nada_consumido_data()
    {
        // The value is a suffix to the certificate folder's path: \"/TT001\" blocks only the
        // instrument's subfolder, and the empty one blocks the certificate folder itself.
        QTest::addColumn<QString>("bloqueada");
        QTest::newRow("pasta do instrumento") << "/TT001";
        QTest::newRow("pasta de certificados") << "";
    }
    void pasta_bloqueada_nada_consumido()
    {
        QFETCH(QString, bloqueada);
        Montagem m;
        Connector banco = m.t.banco();
        // The tables a start adds, as a start would.
        verifica_integridade(banco.caminho(), {});
        QFile bloqueio(m.pasta + bloqueada);
        // Opening a QFile does not create missing folders. For \"/TT001\" this makes the
        // certificate folder, for the empty suffix its parent.
        QDir().mkpath(QFileInfo(bloqueio.fileName()).absolutePath());
        QVERIFY(bloqueio.open(QIODevice::WriteOnly));
        bloqueio.close();
        QCOMPARE(int(emitir_certificado(m.t, pedido_indicador(m.c)).falha), int(Falha::escrita));
        // Compares the whole list, so a second message about the same failure would break the test
        // as well.
        QCOMPARE(m.t.mensagens.textos(),
            QStringList { QStringLiteral("- Verifique o acesso do seu usuário a pasta de certificados") });
        QCOMPARE(contador(banco), 41);
        QCOMPARE(
            banco.select(QStringLiteral("SELECT count(*) FROM certificado_emitido")).first()[0].toInt(), 0);
        QCOMPARE(banco.select(QStringLiteral("SELECT count(*) FROM emissao_pendente")).first()[0].toInt(), 0);
        // Searches the folder that contains the certificate folder, hidden files included, for
        // scratch names left beside it.
        const QStringList restos
            = QDir(QFileInfo(m.pasta).absolutePath())
                  .entryList({ QStringLiteral("*.emitindo*") }, QDir::Files | QDir::Hidden);
        QVERIFY2(restos.isEmpty(), qPrintable(restos.join(QLatin1Char(' '))));
        // With the subfolder blocked, the certificate folder exists and may hold just the blocking
        // file. With the empty suffix it is a file and has nothing to list.
        if (!bloqueada.isEmpty())
            QCOMPARE(
                QDir(m.pasta).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("TT001") });

        QFile::remove(m.pasta + bloqueada);
        const auto r = emitir_certificado(m.t, pedido_indicador(m.c));
        QCOMPARE(int(r.falha), int(Falha::nenhuma));
        QCOMPARE(r.numero, QStringLiteral("LAB-42/25"));
        QCOMPARE(contador(banco), 42);
        // The full list has to equal the one path returned, so a PDF left over from the failed
        // attempt would show up here.
        QCOMPARE(pdfs(m.pasta + QStringLiteral("/TT001")), QStringList { r.arquivo });
    }

    void contador_nao_gravado()
    {
        Montagem m;
        Connector banco = m.t.banco();
        // The counter's update fails after the document was written: the number was
        // never used, so no file may carry it.
        banco.update(
            QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE OF contador ON preferencias_certificado "
                           "BEGIN SELECT RAISE(ABORT, 'contador bloqueado'); END"));
        // The trigger makes SQLite abort any update of contador with its own text, which must
        // reach the user inside the message box. Unlike the \"Erro\" boxes in falhas(), this one
        // has an empty title.
        const auto r = emitir_certificado(m.t, pedido_indicador(m.c));
        QCOMPARE(int(r.falha), int(Falha::contador));
        QCOMPARE(m.t.mensagens.caixas.size(), 1);
        QCOMPARE(m.t.mensagens.caixas.first().titulo, QString());
        QVERIFY(m.t.mensagens.caixas.first().texto.contains(QStringLiteral("contador bloqueado")));
        QCOMPARE(contador(banco), 41);
        QVERIFY(pdfs(m.pasta + QStringLiteral("/TT001")).isEmpty());
        // Looks directly in the certificate folder as well, since a document not yet moved to
        // TT001 would not appear in the check above.
        QCOMPARE(QDir(m.pasta).entryList(QDir::Files), QStringList());

        // Without the trigger the same database can go on. The next issue gets 42 again, and the
        // single PDF counted after it shows that the failed attempt left none there.
        banco.update(QStringLiteral("DROP TRIGGER recusa"));
        const auto depois = emitir_certificado(m.t, pedido_indicador(m.c));
        QCOMPARE(depois.numero, QStringLiteral("LAB-42/25"));
        QCOMPARE(pdfs(m.pasta + QStringLiteral("/TT001")).size(), 1);
    }

    void sem_cliente_e_sem_imagens()
    {
        Montagem m(false);
        Connector banco = m.t.banco();
        // NULL rather than an unknown id: the instrument simply has no client, and the issue must
        // still succeed.
        banco.update(
            QStringLiteral("UPDATE instrumento SET id_cliente = NULL WHERE id = ?"), { m.c.indicador });
        const auto r = emitir_certificado(m.t, pedido_indicador(m.c));
        QCOMPARE(int(r.falha), int(Falha::nenhuma));
        // Comes after the success check, so the issue itself is tested even where the PDF text
        // cannot be read.
        EXIGE_FERRAMENTA_PDF("pdftotext");
        const QString texto = texto_pdf(r.arquivo, Disposicao::fluxo);
        // The label must be followed directly by the end of the line, meaning no client name is
        // printed. Both forms are accepted because the extracted text may or may not keep the
        // trailing space.
        QVERIFY(
            texto.contains(QStringLiteral("CLIENTE: \n")) || texto.contains(QStringLiteral("CLIENTE:\n")));
        QVERIFY(texto.contains(QStringLiteral("ENDEREÇO:")));
    }
};

// Supplies main() with the application object that the widget tests need. The .moc include has to
// follow because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TesteEmissao)
#include "test_emissao_certificado.moc"
