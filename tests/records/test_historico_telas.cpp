// The "Histórico" tab and the list of certificates that cited a standard, over
// records written as an issue writes them: what the user sees, opens and exports,
// and what a user without access to the instruments does not see.
#include "ambiente_de_teste.h"
#include "instruments/instrumentos_tela_detalhes_abrir.h"
#include "kit/janelas.h"
#include "records/aba_historico.h"
#include "records/grafico_deriva.h"
#include "records/padrao_tela_instrumentos_calibrados.h"
#include "records/rastreabilidade_reversa.h"
#include "records/registro_calibracao.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace termovix;

namespace {

// Sets up a user with a chosen access level, an instrument, standard 7 and three certificates
// whose PDFs exist and match their digests. A test that wants an altered or missing file changes
// it after this.
struct Fixture {
    teste::AmbienteDeTeste t;
    qlonglong instrumento = 0;
    // Newest first, so that an index here is also the row of the same certificate in the tab.
    QStringList arquivos;

    // Level 3 may view the instruments, which is enough for the tests that only read.
    Fixture(int nivel = 3)
    {
        Connector banco = t.banco();
        banco.insert(QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha) VALUES (1, 'ana', '')"));
        // The id of the user just inserted; it is read into the parameters before this insert runs
        // and replaces it.
        banco.insert(QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, ?)"),
            { banco.codigo_inserido, nivel });
        banco.insert(QStringLiteral("INSERT INTO cliente (nome) VALUES ('Usina Serra')"));
        banco.insert(
            QStringLiteral(
                "INSERT INTO instrumento (identificacao, id_tipo, id_cliente) VALUES ('TT-01', 2, ?)"),
            { banco.codigo_inserido });
        instrumento = banco.codigo_inserido;
        // This calibration opens the default period of the list. LAB-1/24, issued in December
        // 2024, falls before it, so the list starts with two certificates while the tab shows
        // three.
        banco.insert(QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, ultima_calibracao) "
                                    "VALUES (7, 'KESTRO', '02/01/2025')"));
        // The clock is fixed, so the period ends on the same day whenever the tests run.
        t.relogio.data = QDate(2025, 9, 1);
        // Written from the oldest to the newest, because gravar() puts each file at the front of
        // arquivos.
        gravar(QStringLiteral("LAB-1/24"), QDateTime(QDate(2024, 12, 10), QTime(9, 0)), -0.2);
        gravar(QStringLiteral("LAB-2/25"), QDateTime(QDate(2025, 3, 10), QTime(9, 0)), -0.4);
        gravar(QStringLiteral("LAB-3/25"), QDateTime(QDate(2025, 8, 10), QTime(9, 0)), -0.5);
    }

    // Writes a PDF whose content carries the number, so that no two files share a digest, and then
    // the record that points to it.
    void gravar(const QString& numero, const QDateTime& quando, double erro)
    {
        // The "/" of the number would be read as a folder, so LAB-3/25 is stored as LAB-3_25.pdf.
        // The number is copied first because replace() changes the text it is called on.
        const QString arquivo = t.pasta() + QString(numero).replace(QLatin1Char('/'), QLatin1Char('_'))
            + QStringLiteral(".pdf");
        const QByteArray conteudo = "%PDF-1.4 " + numero.toUtf8();
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        arquivos.prepend(arquivo); // the tab lists the newest first
        historico::RegistroCalibracao r;
        r.numero = numero;
        r.id_instrumento = instrumento;
        r.emitido_em = quando;
        r.usuario = QStringLiteral("ana");
        r.unidade = QStringLiteral("°C");
        r.arquivo = arquivo;
        // The digest is taken from the bytes in memory, since the file is still open here and may
        // not have them on the disk yet.
        r.sha256 = historico::sha256(conteudo);
        historico::PontoRegistrado p;
        p.nominal = 100;
        p.referencia = 100;
        p.leitura = 100 + erro;
        p.erro = erro;
        p.incerteza = 0.2;
        p.casas = 1;
        r.pontos = { p };
        r.padroes = { { 7, QStringLiteral("KESTRO"), QStringLiteral("CAL-7"), {}, {}, {} } };
        Connector banco = t.banco();
        QVERIFY(banco.transacao([&](Transacao& tr) {
            historico::gravar_registro(tr, r);
            return true;
        }));
    }
};

// Every cell of the column must hold an item: QTableWidget returns null for a cell that was not
// filled, and text() is called on it without a check.
QStringList coluna(QTableWidget* tabela, int c)
{
    QStringList r;
    for (int i = 0; i < tabela->rowCount(); ++i)
        r << tabela->item(i, c)->text();
    return r;
}

} // namespace

// The windows are given the test environment, whose escolhas, toasts and mensagens take the place
// of the desktop and keep what was opened, announced or asked. The tests read these records, so no
// real dialog waits for an answer.
class TesteHistoricoTelas : public QObject {
    Q_OBJECT

private slots:
    // One certificate is left intact, one edited and one removed before the tab is built, so a
    // single table shows the three states.
    void arquivo_alterado_ou_ausente_e_abrir()
    {
        Fixture f;
        {
            // The block closes the file, so the added bytes are on the disk before the tab is
            // built. Appending leaves the old content in place and only the digest shows the
            // change.
            QFile alterado(f.arquivos[1]);
            QVERIFY(alterado.open(QIODevice::Append));
            alterado.write("\n% editado depois");
        }
        QVERIFY(QFile::remove(f.arquivos[2]));
        Aba_historico aba(f.t, f.instrumento, QStringLiteral("ana"));

        QCOMPARE(coluna(aba.tabela(), 1),
            (QStringList {
                QStringLiteral("LAB-3/25"), QStringLiteral("LAB-2/25"), QStringLiteral("LAB-1/24") }));
        // A file edited since and a file gone are told apart.
        QCOMPARE(coluna(aba.tabela(), 8),
            (QStringList { QStringLiteral("LAB-3_25.pdf"), QStringLiteral("arquivo alterado"),
                QStringLiteral("arquivo não encontrado") }));
        QCOMPARE(coluna(aba.tabela(), 5), (QStringList { "°C", "°C", "°C" }));
        QCOMPARE(coluna(aba.tabela(), 6),
            (QStringList { QStringLiteral("-0,5"), QStringLiteral("-0,4"), QStringLiteral("-0,2") }));
        // The drift comes from the records, so the altered and the missing file still contribute
        // their points.
        QCOMPARE(aba.grafico()->deriva().series.size(), 1);
        QCOMPARE(aba.grafico()->deriva().series.first().medidas.size(), 3);

        aba.tabela()->selectRow(0);
        aba.abrir_certificado();
        QCOMPARE(f.t.escolhas.urls, QList<QUrl> { QUrl::fromLocalFile(f.arquivos[0]) });
        aba.tabela()->selectRow(2);
        aba.abrir_certificado();
        // Still one address: for a missing file the desktop is not asked to open anything and the
        // user gets the message instead.
        QCOMPARE(f.t.escolhas.urls.size(), 1);
        QVERIFY(f.t.toasts.contem(TipoToast::error, QStringLiteral("Arquivo não encontrado"), f.arquivos[2]));

        // A desktop without a program for PDF files says so instead of doing nothing.
        f.t.escolhas.abrir_url_ok = false;
        aba.tabela()->selectRow(0);
        aba.abrir_certificado();
        // The count rises although opening failed, which shows that the desktop was asked and that
        // the message follows from its refusal.
        QCOMPARE(f.t.escolhas.urls.size(), 2);
        QVERIFY(f.t.toasts.contem(TipoToast::error, QStringLiteral("Não foi possível abrir o certificado"),
            QStringLiteral("Não há programa para abrir arquivos PDF neste computador: ") + f.arquivos[0]));
    }

    // One place on the axis per certificate; two of one day carry their times.
    void mesmo_dia_separado_no_eixo()
    {
        // The drift is put together by hand and posicoes() is static, so neither a database nor a
        // visible chart is needed.
        historico::Deriva d;
        historico::SerieDeriva s;
        const auto medida = [](qlonglong id, const QDateTime& quando) {
            historico::MedidaDeriva m;
            m.id_certificado = id;
            m.emitido_em = quando;
            return m;
        };
        s.medidas = { medida(3, QDateTime(QDate(2025, 1, 10), QTime(8, 0))),
            medida(5, QDateTime(QDate(2025, 1, 10), QTime(15, 30))),
            medida(9, QDateTime(QDate(2025, 6, 2), QTime(9, 0))) };
        // Certificate 5 again, as a second point of the same issue. It must share the place it
        // already has, so two series with four measurements give three places.
        historico::SerieDeriva outra;
        outra.medidas = { medida(5, QDateTime(QDate(2025, 1, 10), QTime(15, 30))) };
        d.series = { s, outra };
        QStringList rotulos;
        for (const Grafico_deriva::Posicao& p : Grafico_deriva::posicoes(d))
            rotulos << QString::number(p.id_certificado) + QLatin1Char(' ') + p.rotulo;
        QCOMPARE(rotulos, (QStringList { "3 10/01/2025 08:00", "5 10/01/2025 15:30", "9 02/06/2025" }));
    }

    // The levels on both sides of the limit: 3 still sees the data and 4 does not.
    void nivel_de_acesso_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("ve");
        QTest::newRow("Total") << 1 << true;
        QTest::newRow("Visualizar") << 3 << true;
        QTest::newRow("Nenhum") << 4 << false;
        // A value outside the scale hides the data just as "Nenhum" does, so an unexpected number
        // in the database does not open the history.
        QTest::newRow("fora da escala") << 9 << false;
    }

    void nivel_de_acesso()
    {
        QFETCH(int, nivel);
        QFETCH(bool, ve);
        Fixture f(nivel);
        Aba_historico aba(f.t, f.instrumento, QStringLiteral("ana"));
        QCOMPARE(aba.tabela()->rowCount(), ve ? 3 : 0);
        // The tab is not shown in this test, so isVisible() would be false for every child.
        // isVisibleTo() tells whether the label would appear once the tab does.
        QCOMPARE(aba.findChild<QLabel*>(QStringLiteral("sem_acesso"))->isVisibleTo(&aba), !ve);
        // The chart has to be empty too; hiding only the rows of the table would still give away
        // the errors.
        QCOMPARE(aba.grafico()->deriva().series.isEmpty(), !ve);

        Padrao_tela_instrumentos_calibrados lista(f.t, 7, QStringLiteral("CAL-7"), QStringLiteral("ana"));
        // Two rows instead of the three of the tab, since the default period starts on 2 January
        // 2025.
        QCOMPARE(lista.tabela()->rowCount(), ve ? 2 : 0);
        QCOMPARE(lista.findChild<QPushButton*>(QStringLiteral("exportar_csv"))->isEnabled(), ve);
    }

    // From the standard's latest calibration to today, then a range the user sets;
    // the export writes what the list shows, through the save chooser.
    void periodo_e_exportacao()
    {
        Fixture f;
        Padrao_tela_instrumentos_calibrados lista(f.t, 7, QStringLiteral("CAL/7"), QStringLiteral("ana"));
        // The stored text 02/01/2025 is read with the day first: 2 January, not 1 February.
        QCOMPARE(lista.de()->date(), QDate(2025, 1, 2));
        QCOMPARE(lista.ate()->date(), QDate(2025, 9, 1));
        QCOMPARE(coluna(lista.tabela(), 2),
            (QStringList { QStringLiteral("LAB-2/25"), QStringLiteral("LAB-3/25") }));
        QCOMPARE(coluna(lista.tabela(), 1),
            (QStringList { QStringLiteral("Usina Serra"), QStringLiteral("Usina Serra") }));

        lista.de()->setDate(QDate(2024, 1, 1));
        // LAB-2/25 was issued at 09:00 on this day, so it is found only if the last day counts in
        // full.
        lista.ate()->setDate(QDate(2025, 3, 10));
        lista.pesquisar();
        QCOMPARE(coluna(lista.tabela(), 2),
            (QStringList { QStringLiteral("LAB-1/24"), QStringLiteral("LAB-2/25") }));

        const QString destino = f.t.pasta() + QStringLiteral("exportado.csv");
        // One answer for the save chooser. The first export uses it, and the second finds none
        // left, which is how the cancelled case further down comes about.
        f.t.escolhas.arquivos = { destino };
        lista.exportar_csv();
        QFile csv(destino);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        Connector banco = f.t.banco();
        // The file is compared byte for byte with the CSV of a query over the same range, so the
        // window can neither change the text on its way out nor export another period.
        QCOMPARE(csv.readAll(),
            historico::csv_certificados(
                historico::certificados_com_padrao(banco, 7, QDate(2024, 1, 1), QDate(2025, 3, 10))));
        QVERIFY(f.t.toasts.contem(TipoToast::success, QStringLiteral("Arquivo exportado"), destino));

        // Cancelled: nothing written, nothing said.
        const int toasts = int(f.t.toasts.toasts.size());
        lista.exportar_csv();
        QCOMPARE(int(f.t.toasts.toasts.size()), toasts);

        // A reversed range is refused with a message and no search is made; the two rows checked
        // below are those of the previous one, not an emptied table.
        lista.de()->setDate(QDate(2025, 4, 1));
        lista.ate()->setDate(QDate(2025, 3, 1));
        lista.pesquisar();
        QVERIFY(f.t.toasts.contem(
            TipoToast::primary, QString(), QStringLiteral("A data inicial é posterior à data final.")));
        QCOMPARE(lista.tabela()->rowCount(), 2);
    }

    // Both details windows carry the tab for a recorded instrument, the window of a
    // new one does not.
    void aba_nas_janelas_de_detalhes_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("com_aba");
        // Types 2 and 6 open different windows, so each needs its own row to show that it carries
        // the tab.
        QTest::newRow("indicador, visualizar") << 2 << int(ModoInstrumento::visualizar) << true;
        QTest::newRow("termopar, editar") << 6 << int(ModoInstrumento::editar) << true;
        QTest::newRow("indicador, cadastrar") << 2 << int(ModoInstrumento::cadastrar) << false;
    }

    void aba_nas_janelas_de_detalhes()
    {
        QFETCH(int, tipo);
        QFETCH(int, modo);
        QFETCH(bool, com_aba);
        // A user who may open the record in every mode.
        Fixture f(1);
        Connector banco = f.t.banco();
        // The fixture stores the instrument as type 2. The record is brought in line with the type
        // asked for, so that the window and the data it loads agree.
        banco.update(
            QStringLiteral("UPDATE instrumento SET id_tipo = ? WHERE id = ?"), { tipo, f.instrumento });
        AberturaDetalhes a;
        a.modo = ModoInstrumento(modo);
        a.id_tipo = tipo;
        a.tipo_descricao
            = tipo == 6 ? QStringLiteral("Termopar") : QStringLiteral("Indicador de temperatura");
        // A new instrument has no id yet, and so no history a tab could show.
        if (a.modo != ModoInstrumento::cadastrar)
            a.id_instrumento = f.instrumento;
        a.usuario = QStringLiteral("ana");
        // Opened without a parent, so nothing else would delete the window; the unique_ptr does so
        // at the end of the row.
        std::unique_ptr<QWidget> janela(abrir_detalhes_instrumento(f.t, a, nullptr));
        auto* abas = janela->findChild<QTabWidget*>(QStringLiteral("abas"));
        // The tab is expected in the last place. Comparing the two booleans also checks the
        // opposite case, where the last tab must be another one.
        QCOMPARE(abas->tabText(abas->count() - 1) == QStringLiteral("Histórico"), com_aba);
        if (com_aba)
            QCOMPARE(janela->findChild<Aba_historico*>()->tabela()->rowCount(), 3);
    }

    // Each certificate with its unit; the block column only for a furnace; the
    // window opens centred and closes by "Sair (Esc)" and by Esc.
    void unidade_bloco_e_sair()
    {
        Fixture f;
        Connector banco = f.t.banco();
        QVERIFY(banco.update(QStringLiteral("UPDATE certificado_emitido SET unidade = '°C'")));
        // Each way of closing gets a window of its own, since the first one is already gone when
        // the second is tried.
        for (const auto& [nome, tecla] : { std::pair { "botão", false }, std::pair { "Esc", true } }) {
            QWidget dono;
            dono.show();
            auto* lista = new Padrao_tela_instrumentos_calibrados(
                f.t, 7, QStringLiteral("CAL-7"), QStringLiteral("ana"));
            abrir_janela(lista, &dono);
            // Becomes null when the window is deleted, so the end of the test can ask about it
            // without touching a dangling pointer.
            QPointer<QWidget> aberta(lista);
            // It settles centred on the screen (kept inside it where it is wider).
            f.t.tempo.avancar(200);
            const QRect area = lista->screen()->availableGeometry();
            QCOMPARE(
                lista->frameGeometry().topLeft(), canto_centrado(lista->frameGeometry().size(), area, area));
            // A window too tall for the screen would be held at the top edge and could still pass
            // the comparison above; this asks for real room over it.
            QVERIFY(lista->frameGeometry().top() > area.top());
            QCOMPARE(lista->tabela()->horizontalHeaderItem(4)->text(), QStringLiteral("Unidade"));
            QCOMPARE(
                coluna(lista->tabela(), 4), (QStringList { QStringLiteral("°C"), QStringLiteral("°C") }));
            // Column 6 holds the block. Standard 7 is cited without one in these records, so the
            // column would be empty and is hidden.
            QVERIFY(lista->tabela()->isColumnHidden(6));
            auto* sair = lista->findChild<QPushButton*>(QStringLiteral("sair"));
            QCOMPARE(sair->text(), QStringLiteral("Sair (Esc)"));
            if (tecla) {
                // The key is sent only after the window is on the screen, as a window not yet
                // exposed may not handle it.
                QVERIFY(QTest::qWaitForWindowExposed(lista));
                lista->activateWindow();
                QTest::keyClick(lista, Qt::Key_Escape);
            } else {
                sair->click();
            }
            // A deletion put off with deleteLater() waits for an event loop, and none runs inside
            // a test, so the pending ones are delivered by hand before the pointer is read.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(aberta.isNull(), nome);
        }
    }

    // Typed names reach the list and its export as text; a certificate of an
    // instrument deleted since names it by its code in both.
    void texto_digitado_e_instrumento_excluido()
    {
        Fixture f;
        // One name with several traps: the leading "=" would start a formula, the ";" would split
        // the field, the quotes have to be doubled and the tags could be drawn as formatting.
        const QString hostil = QStringLiteral("=<h1>x</h1>; \"100%\"");
        Connector banco = f.t.banco();
        QVERIFY(banco.update(
            QStringLiteral("UPDATE certificado_emitido SET numero = ? WHERE numero = 'LAB-2/25'"),
            { hostil }));
        // Only the instrument goes; its certificates stay and still hold its id, which is all that
        // is left to name it by.
        QVERIFY(banco.delete_(QStringLiteral("DELETE FROM instrumento WHERE id = ?"), { f.instrumento }));
        Padrao_tela_instrumentos_calibrados lista(
            f.t, 7, QStringLiteral("<h1>x</h1>"), QStringLiteral("ana"));

        auto* padrao = lista.findChild<QLabel*>(QStringLiteral("padrao"));
        // Left to detect the format by itself, a QLabel would draw the tags as a heading instead
        // of showing them as typed.
        QCOMPARE(padrao->textFormat(), Qt::PlainText);
        QCOMPARE(padrao->text(), QStringLiteral("Padrão: <h1>x</h1>"));
        const QString excluido = QStringLiteral("(instrumento excluído, código %1)").arg(f.instrumento);
        QCOMPARE(coluna(lista.tabela(), 0), (QStringList { excluido, excluido }));

        const QString destino = f.t.pasta() + QStringLiteral("excluido.csv");
        f.t.escolhas.arquivos = { destino };
        lista.exportar_csv();
        QFile csv(destino);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // Entry 0 is the header and entry 1 the renamed LAB-2/25, the older of the two in the
        // period. value(1) gives an empty text if the line is absent, so the check fails instead
        // of reading past the list.
        const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"));
        // The customer field is empty because the customer was reached through the deleted
        // instrument. The number gets an apostrophe before its "=", is quoted because of the ";"
        // and has its own quotes doubled.
        QVERIFY2(linhas.value(1).startsWith(excluido + QStringLiteral(";;\"'=<h1>x</h1>; \"\"100%\"\"\";")),
            qPrintable(linhas.value(1)));
    }

    void exportacao_sem_acesso_a_pasta()
    {
        Fixture f;
        Padrao_tela_instrumentos_calibrados lista(f.t, 7, QStringLiteral("CAL-7"), QStringLiteral("ana"));
        // The folders of this path do not exist, so the file cannot be created there.
        f.t.escolhas.arquivos = { f.t.pasta() + QStringLiteral("nao/existe/lista.csv") };
        lista.exportar_csv();
        // A failed export stops the user with one message box, where a successful one shows only a
        // toast.
        QCOMPARE(f.t.mensagens.caixas.size(), 1);
        QCOMPARE(f.t.mensagens.caixas.first().titulo, QStringLiteral("Erro"));
        QVERIFY(f.t.mensagens.caixas.first().texto.startsWith(
            QStringLiteral("Não foi possível gravar o arquivo")));
    }
};

// These tests build widgets, so they need a full QApplication and a platform to draw on, unlike
// the query tests.
QTEST_MAIN(TesteHistoricoTelas)
#include "test_historico_telas.moc"
