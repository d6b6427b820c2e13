// Certificate numbers are printed once: every issue writes its number into the
// ledger of the certificate folder, the numbering window refuses a counter that
// would print a used number again, and a restored older backup raises the counter
// above the numbers printed since and names those certificates.
#include "ambiente_de_teste.h"
#include "backup/conclusao_restauracao.h"
#include "certificates/application.h"
#include "certificates/livro_numeros.h"
#include "certificates/numero_certificado_tela.h"
#include "kit/janelas.h"
#include "montagem_certificado.h"
#include "store/copia_banco.h"
#include "store/verifica_integridade.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QTest>

using namespace termovix;
using namespace termovix::teste;
using certificado::Falha;
using certificado::NumeroUsado;

namespace {

certificado::ResultadoEmissao emitir(MontagemCertificado& m)
{
    const auto r = emitir_certificado(m.t, pedido_indicador(m.c));
    if (r.falha != Falha::nenhuma)
        qFatal("the certificate was not issued");
    return r;
}

QString relativo(MontagemCertificado& m, const QString& arquivo)
{
    return arquivo.mid(m.pasta.size() + 1);
}

} // namespace

class TesteNumerosUsados : public QObject {
    Q_OBJECT

private slots:
    // Each issue leaves one line: the number as printed, when, the file relative to
    // the certificate folder and the file's fingerprint. Free text in the number
    // (tabs, line breaks) reads back as it was.
    void livro_guarda_cada_emissao()
    {
        MontagemCertificado m;
        Connector banco = m.t.banco();
        banco.update(QStringLiteral("UPDATE preferencias_certificado SET prefixo = ?"),
            { QStringLiteral("L\t%\nA-") });
        const auto a = emitir(m);
        const auto b = emitir(m);
        const QList<NumeroUsado> livro = certificado::ler_livro_numeros(m.pasta);
        const QDateTime quando = m.t.relogio.agora();
        QCOMPARE(livro,
            (QList<NumeroUsado> { { QStringLiteral("L\t%\nA-42/25"), quando, relativo(m, a.arquivo),
                                      sha256_arquivo(a.arquivo) },
                { QStringLiteral("L\t%\nA-43/25"), quando, relativo(m, b.arquivo),
                    sha256_arquivo(b.arquivo) } }));
        QVERIFY(!sha256_arquivo(a.arquivo).isEmpty());
    }

    void contador_de_numero_usado_data()
    {
        QTest::addColumn<QString>("contador");
        QTest::addColumn<QString>("sufixo");
        QTest::addColumn<bool>("so_no_livro"); // the database's records are gone (a restore)
        QTest::addColumn<QString>("recusado"); // the number named, empty when saved
        QTest::newRow("abaixo dos emitidos") << "40"
                                             << "/25" << false << "LAB-41/25";
        QTest::newRow("um abaixo do último") << "42"
                                             << "/25" << false << "LAB-43/25";
        QTest::newRow("o último emitido") << "43"
                                          << "/25" << false << "";
        QTest::newRow("outro sufixo, do zero") << "0"
                                               << "/26" << false << "";
        QTest::newRow("números só no livro") << "41"
                                             << "/25" << true << "LAB-42/25";
    }

    // "Contador atual" below a number already printed with the same prefix and suffix
    // is refused, naming that certificate; the stored numbering is untouched.
    void contador_de_numero_usado()
    {
        QFETCH(QString, contador);
        QFETCH(QString, sufixo);
        QFETCH(bool, so_no_livro);
        QFETCH(QString, recusado);
        MontagemCertificado m;
        Connector banco = m.t.banco();
        banco.update(QStringLiteral("UPDATE preferencias_certificado SET contador = 40"));
        QMap<QString, QString> arquivos; // number -> file, relative
        for (int i = 0; i < 3; ++i) {
            const auto r = emitir(m);
            arquivos[r.numero] = relativo(m, r.arquivo);
        }
        if (so_no_livro)
            banco.delete_(QStringLiteral("DELETE FROM certificado_emitido"));

        QWidget pai;
        auto* j = new Numero_certificado_tela(m.t);
        abrir_janela(j, &pai);
        j->contador->definir_texto(contador);
        j->sufixo->setText(sufixo);
        j->salvar_e_fechar();
        const Linha l
            = banco.select(QStringLiteral("SELECT contador, sufixo FROM preferencias_certificado")).first();
        if (recusado.isEmpty()) {
            QVERIFY(m.t.mensagens.caixas.isEmpty());
            QCOMPARE(l, (Linha { contador.toLongLong(), sufixo }));
            return;
        }
        const QString arquivo = arquivos.value(recusado);
        QCOMPARE(m.t.mensagens.textos(),
            QStringList { QStringLiteral("O número %1 já foi usado no certificado %2 emitido em 14/03/2025")
                              .arg(recusado, arquivo) });
        QCOMPARE(l, (Linha { 43, QStringLiteral("/25") }));
        QVERIFY(j->isVisible());
    }

    // Back up, issue two, restore, issue two more: four different numbers, the
    // counter raised at the restore, the operator told of the two the backup does not
    // know, and the restore's file and fingerprint kept.
    void restauracao_antiga_nao_reutiliza_numeros()
    {
        MontagemCertificado m;
        verifica_integridade(m.t.ambiente().instalacao.nome_banco(), {});
        const QString backup = m.t.pasta() + QStringLiteral("antes.qbckp");
        QVERIFY(QFile::copy(m.t.ambiente().instalacao.nome_banco(), backup));
        const auto a = emitir(m);
        const auto b = emitir(m);

        CopiaBanco copia(CopiaBanco::Sentido::restaurar, backup, m.t.ambiente().instalacao.nome_banco());
        copia.aguardar();
        QCOMPARE(copia.estado(), EstadoCopia::concluida);
        QCOMPARE(m.contador(), 41);
        const RestauracaoConcluida r = concluir_restauracao(
            m.t.ambiente().instalacao, backup, copia.sha256_origem(), m.t.relogio.agora());
        QCOMPARE(r.contador_antes, 41);
        QCOMPARE(r.contador_depois, 43);
        QCOMPARE(m.contador(), 43);
        QCOMPARE(r.emitidos_depois.size(), 2);
        QCOMPARE(r.emitidos_depois.at(0).numero, QStringLiteral("LAB-42/25"));
        QCOMPARE(r.emitidos_depois.at(1).arquivo, relativo(m, b.arquivo));
        QCOMPARE(r.sha256, sha256_arquivo(backup));
        QVERIFY(ultima_restauracao());
        QCOMPARE(ultima_restauracao()->backup, backup);
        const QString aviso = texto_restauracao(r);
        QVERIFY(aviso.contains(
            QStringLiteral("LAB-42/25 — emitido em 14/03/2025 10:00 — ") + relativo(m, a.arquivo)));
        QVERIFY(aviso.contains(QStringLiteral("O contador de certificados passou de 41 para 43.")));

        const auto c = emitir(m);
        const auto d = emitir(m);
        QCOMPARE(c.numero, QStringLiteral("LAB-44/25"));
        QCOMPARE(d.numero, QStringLiteral("LAB-45/25"));
        for (const auto* e : { &a, &b, &c, &d })
            QVERIFY(QFileInfo::exists(e->arquivo));

        // A second restore of the same backup knows the four numbers from the ledger.
        CopiaBanco outra(CopiaBanco::Sentido::restaurar, backup, m.t.ambiente().instalacao.nome_banco());
        outra.aguardar();
        const RestauracaoConcluida r2 = concluir_restauracao(
            m.t.ambiente().instalacao, backup, outra.sha256_origem(), m.t.relogio.agora());
        QCOMPARE(r2.contador_depois, 45);
        QCOMPARE(r2.emitidos_depois.size(), 4);
    }

    // A backup that already knows every number leaves the counter and says nothing.
    void restauracao_recente_nada_a_dizer()
    {
        MontagemCertificado m;
        verifica_integridade(m.t.ambiente().instalacao.nome_banco(), {});
        emitir(m);
        const QString backup = m.t.pasta() + QStringLiteral("depois.qbckp");
        QVERIFY(QFile::copy(m.t.ambiente().instalacao.nome_banco(), backup));
        CopiaBanco copia(CopiaBanco::Sentido::restaurar, backup, m.t.ambiente().instalacao.nome_banco());
        copia.aguardar();
        const RestauracaoConcluida r = concluir_restauracao(
            m.t.ambiente().instalacao, backup, copia.sha256_origem(), m.t.relogio.agora());
        QCOMPARE(r.contador_depois, 42);
        QVERIFY(r.emitidos_depois.isEmpty());
        QCOMPARE(texto_restauracao(r), QString());
    }
};

QTEST_MAIN(TesteNumerosUsados)
#include "test_numeros_usados.moc"
