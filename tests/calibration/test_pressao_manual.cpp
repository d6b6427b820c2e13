// The pressure result entry: the four results from the grid, the tolerance
// classification, the certificate's table, and the typical road of a digital gauge
// and a pressure transmitter to the PDF.
#include "ambiente_de_teste.h"
#include "calibration/entrada_pressao.h"
#include "calibration/inserir_resultados_pressao.h"
#include "calibration/power_table.h"
#include "calibration/resultados_calibracao_pressao.h"
#include "linhas_de_teste.h"
#include "pdf_de_teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace termovix;
using namespace termovix::entrada;
using namespace termovix::teste;

namespace {

// The two-cycle example: full scale 350, nominal points as references.
QList<QStringList> exemplo()
{
    // Readings of the object under test: c1 and d1 belong to the first cycle, c2 and d2 to the
    // second, with d for the unloading run. Index i goes with the nominal value 35 * i, so all
    // four lists need eleven entries.
    const QList<double> c1 { 0, 35.02, 70.02, 105.02, 140.03, 175.03, 210.03, 245.03, 280.03, 315.04,
        350.04 };
    const QList<double> d1 { 0, 35, 70.01, 105.02, 140.02, 175.02, 210.01, 245.01, 280.02, 315.03, 350.04 };
    const QList<double> c2 { 0, 35, 70, 104.99, 140.01, 175.01, 210.01, 245.01, 280.01, 315.02, 350.01 };
    const QList<double> d2 { 0, 35, 70, 105, 140, 175, 210, 245, 280, 315.01, 350.01 };
    QList<QStringList> linhas;
    for (int i = 0; i < 11; ++i) {
        const QString n = QString::number(35 * i);
        // Grid order is the nominal value followed by four reference and object pairs: c1, d1, c2,
        // d2. Every reference equals the nominal, so the whole deviation lies in the object's
        // readings.
        linhas << QStringList { n, n, QString::number(c1[i]), n, QString::number(d1[i]), n,
            QString::number(c2[i]), n, QString::number(d2[i]) };
    }
    return linhas;
}

// Returns the table block at the zero-based position, counting tables only, because the counter is
// reached just for blocks of that type. The reference points into c, so the caller must keep the
// content in a variable. A missing table aborts the run.
const TabelaPronta& tabela(const ConteudoPronto& c, int indice)
{
    int n = 0;
    for (const auto& b : c)
        if (b.tipo == BlocoPronto::Tipo::tabela && n++ == indice)
            return b.tabela;
    qFatal("tabela ausente");
}

// A merged cell is found only by the row and column it is recorded under, not by the others it
// covers. The marker returned for no match keeps a missing cell apart from an empty one.
QString texto_em(const TabelaPronta& t, int linha, int coluna)
{
    for (const auto& c : t.celulas)
        if (c.linha == linha && c.coluna == coluna)
            return c.texto;
    return QStringLiteral("<ausente>");
}

// Prepares what issuing a certificate draws on: a user, the certificate preferences, and a
// standard with its CP1 module and traceability rows. Each test then adds its instrument and opens
// the window on it.
struct Laboratorio {
    AmbienteDeTeste t;
    // Written to the preferences as the output folder, and listed by the tests to find the issued
    // PDFs.
    QString pasta;
    qlonglong kestro = 0;

    // The module uncertainty is a parameter so that a test can store unreadable text. The default
    // 0.02 is the value the direct calculation tests use, so window and function can be expected
    // to give equal results.
    explicit Laboratorio(const QString& incerteza_cp1 = QStringLiteral("0.02"))
    {
        pasta = t.pasta() + QStringLiteral("certificados");
        Connector b = t.banco();
        b.insert(
            QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar, nome_completo, cargo) "
                           "VALUES (1, 'tec', '', '0', 'Técnico de Teste', 'Metrologista')"));
        // With the counter at 20 and the prefix "P-", the next certificate is P-21 and the stored
        // counter then becomes 21.
        b.update(QStringLiteral("UPDATE preferencias_certificado SET contador = 20, prefixo = 'P-', "
                                "nome_emissor = 'Laboratório', pasta = ?"),
            { pasta });
        kestro = teste::inserir_padrao(b,
            { { QStringLiteral("identificacao"), QStringLiteral("KST-P") },
                { QStringLiteral("id_modelo"), 2 }, { QStringLiteral("chk_mod_cp1"), QStringLiteral("1") },
                { QStringLiteral("incerteza_cp1"), incerteza_cp1 } });
        // One traceability row for the standard and one for its module. The identification
        // "MOD-CP1" built here is later looked for in the PDF text.
        for (const char* parte : { "KESTRO", "CP1" })
            b.insert(QStringLiteral(
                         "INSERT INTO rastreabilidade (id_pad, nome_esp, identificacao, validade, num_cert, "
                         "rastr) VALUES (?, ?, ?, '10/01/2026', 'C-1', 'RBC')"),
                { kestro, QString::fromLatin1(parte), QStringLiteral("MOD-") + QString::fromLatin1(parte) });
    }

    // Stores an instrument with its points, its link to the standard and a notification, and
    // returns its id. All points share one tolerance and the resolution 0.01. The current range is
    // tied to pressure by 0 at 4 mA and fundo at 20 mA.
    qlonglong instrumento(
        int tipo, int faixa, const QString& fundo, const QStringList& pontos, const QString& tol)
    {
        Connector b = t.banco();
        b.insert(
            QStringLiteral("INSERT INTO instrumento (identificacao, id_tipo, id_faixa, quatro_ma, vinte_ma, "
                           "parametro1, qtd_periodicidade, tipo_data_periodicidade, qtd_notificar, "
                           "tipo_data_notificar, id_situacao, id_status) "
                           "VALUES ('PR-1', ?, ?, '0', ?, 'CP1', 1, 4, 1, 3, 1, 3)"),
            { tipo, faixa, fundo });
        // Read right after the instrument's insert, before the same connector inserts the points,
        // which need this id.
        const qlonglong id = b.codigo_inserido;
        for (const auto& p : pontos)
            b.insert(QStringLiteral("INSERT INTO ponto (valor, tolerancia, resolucao, id_instrumento) "
                                    "VALUES (?, ?, '0.01', ?)"),
                { p, tol, id });
        b.insert(QStringLiteral("INSERT INTO padrao_x_instrumento (id_padrao, id_instrumento) VALUES (?, ?)"),
            { kestro, id });
        // Gives the issuing test something to see disappear: the notification must be gone once
        // the certificate is out.
        b.insert(
            QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, 1)"), { id });
        return id;
    }

    // The window deletes itself on close, so callers get a guarded pointer that turns null instead
    // of dangling. Tests use that to check that a window is really gone.
    QPointer<Inserir_resultados_pressao> abrir(qlonglong id, const QString& tipo)
    {
        auto* w = new Inserir_resultados_pressao(
            t, Opcoes_entrada { id, QStringLiteral("PR-1"), QStringLiteral("tec"), tipo, QString(), {}, {} });
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->resize(1200, 600);
        w->show();
        // The guard is taken before the clock moves, because the delayed start-up work may already
        // close the window.
        QPointer<Inserir_resultados_pressao> janela = w;
        t.tempo.avancar(500);
        return janela;
    }
};

// Types one cell through the grid's editor, as the user does.
void digitar(PowerTable* g, int linha, int coluna, const QString& texto)
{
    auto* tab = g->tabela();
    // The centre is in viewport coordinates, so it holds only while the grid does not scroll. The
    // row must already be in view.
    const QPoint centro = tab->visualItemRect(tab->item(linha, coluna)).center();
    QTest::mousePress(tab->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(tab->viewport(), Qt::LeftButton, {}, centro);
    QVERIFY(g->editor());
    QTest::keyClicks(g->editor(), texto);
    QTest::keyClick(g->editor(), Qt::Key_Return);
    // Return stores the text and opens the editor on the next column; Escape closes that one, so
    // no edit is left open for the caller.
    QTest::keyClick(g->editor(), Qt::Key_Escape);
}

// Esc reaches the window's shortcut only while the window is active.
void esc(QWidget* janela)
{
    janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(janela));
    QTest::keyClick(janela, Qt::Key_Escape);
}

const QString pergunta_descartar = QStringLiteral("Descartar os valores digitados?");

} // namespace

// The first tests call the calculation and table functions directly, without a window. The later
// ones build a Laboratorio and drive the real entry window, each with its own data.
class TestePressaoManual : public QObject {
    Q_OBJECT

private slots:
    void quatro_resultados_do_exemplo()
    {
        const auto c = calcula_incertezas(
            exemplo(), { QStringLiteral("0.01"), 350, 0.02, QStringLiteral("PRESS_02") });
        // Must come before the dereference below, since the results are optional and absent when
        // the calculation does not go through.
        QVERIFY(c.resultados);
        // Three of the values can be checked by hand as percentages of 350. The largest deviation
        // is 0.04, giving 0.011; the largest difference between cycles is 105.02 - 104.99 = 0.03,
        // giving 0.009; the largest between loading and unloading is 0.02, giving 0.006.
        QCOMPARE(*c.resultados, (Resultados_pressao { "0,012", "0,009", "0,011", "0,006" }));
        QCOMPARE(c.linhas[1][col_c1_teste], QStringLiteral("35.02"));
        // The calculation also returns the grid with tidied text: the nominal "35" comes back as
        // "35.00", while the reading keeps its two decimals.
        QCOMPARE(c.linhas[1][col_nominal], QStringLiteral("35.00"));
    }

    // Rows are handled from the top and the work stops at the gap. With row 3 incomplete, row 2
    // already has its nominal as "70.00", row 4 still has the raw "140", and there are no results.
    void celula_vazia_nao_calcula()
    {
        auto linhas = exemplo();
        linhas[3][col_d2_teste].clear();
        const auto c
            = calcula_incertezas(linhas, { QStringLiteral("0.01"), 350, 0.02, QStringLiteral("PRESS_02") });
        QVERIFY(!c.resultados);
        QCOMPARE(c.linhas[2][col_nominal], QStringLiteral("70.00"));
        QCOMPARE(c.linhas[4][col_nominal], QStringLiteral("140"));
    }

    // Row 0 is out because 10.06 is 0.06 from the nominal 10, over the 0.05 allowed. Row 1 sits
    // exactly on its limit and counts as inside; in doubles 20.05 - 20 comes out slightly above
    // 0.05, so the comparison must absorb rounding. An unreadable tolerance such as "abc" leaves
    // its row inside, although the readings are off by 1.
    void classificacao_pela_tolerancia()
    {
        const QList<QStringList> linhas { { "10", "10", "10.04", "10", "10.06", "10", "10.01", "10", "10" },
            { "20", "20", "20.04", "20", "20.05", "20", "20", "20", "20" },
            { "30", "30", "31", "30", "31", "30", "31", "30", "31" } };
        QCOMPARE(
            classificar(linhas, { "0.05", "0,05", "abc" }), (QStringList { "fora", "dentro", "dentro" }));
    }

    // The summary exists only when the grid matches the stored points in number and value. "10.00"
    // matches "10", so values are compared as numbers; a third point without a row, or 25 against
    // 20, gives nothing.
    void tolerancia_so_com_os_pontos_armazenados()
    {
        const QList<QStringList> linhas { { "10.00" }, { "20.00" } };
        QVERIFY(tabela_tolerancia(linhas, { "10", "20" }));
        QVERIFY(!tabela_tolerancia(linhas, { "10", "20", "30" }));
        QVERIFY(!tabela_tolerancia(linhas, { "10", "25" }));
    }

    // The last two arguments switch the CP1 and CP2 modules on. The module's entry follows the
    // standard's only if the chosen module is switched on: CP2 with "1", "0" leaves one entry,
    // with "0", "1" it gives two.
    void lista_com_o_modulo()
    {
        const auto com = lista_ids_padroes_pressao("3", "KST", "CP1", "1", "0");
        QCOMPARE(com.size(), 2);
        QCOMPARE(com[1].codigo_parte, QStringLiteral("PRESSAO"));
        QCOMPARE(com[1].modulo, QStringLiteral("CP1"));
        QCOMPARE(lista_ids_padroes_pressao("3", "KST", "CP2", "1", "0").size(), 1);
        QCOMPARE(lista_ids_padroes_pressao("3", "KST", "CP2", "0", "1")[1].modulo, QStringLiteral("CP2"));
    }

    void tabela_do_certificado()
    {
        const QList<QStringList> linhas { { "0", "0", "0", "0", "0", "0", "0", "0", "0" },
            { "5", "5", "5", "5", "5.01", "5", "5", "5", "5" } };
        // The 0 and the 10 are the pressures at 4 and 20 mA, the base of the currents checked
        // below. The results mix point and comma on purpose.
        Dados_tabela_pressao d { QStringLiteral("bar"), 2, 5, 0, 10, { "0.5", "0,1", "0.2", "0.3" } };
        const auto c = cria_tabela(linhas, d);
        const auto& t = tabela(c, 0);
        QCOMPARE(t.colunas, 9);
        // Four heading rows plus one row for each of the two grid rows, so the second data row has
        // index 5.
        QCOMPARE(t.linhas, 6);
        QCOMPARE(texto_em(t, 0, 0), QStringLiteral("VALORES\nNOMINAIS\nbar"));
        QCOMPARE(texto_em(t, 0, 1), QStringLiteral("PRESSÃO INDICADA\nbar"));
        QCOMPARE(texto_em(t, 1, 5), QStringLiteral("SEGUNDO CICLO"));
        QCOMPARE(texto_em(t, 2, 3), QStringLiteral("DESCARGA"));
        QCOMPARE(texto_em(t, 3, 8), QStringLiteral("Objeto"));
        QCOMPARE(texto_em(t, 5, 4), QStringLiteral("5,01"));
        // The first heading cell runs down all four heading rows, and the one beside it spans the
        // other eight of the nine columns.
        QCOMPARE(t.celulas.first().linhas, 4);
        QCOMPARE(t.celulas.at(1).colunas, 8);

        bool titulo = false;
        for (const auto& b : c)
            titulo = titulo || b.texto == QStringLiteral("Relação Corrente (mA) x Pressão (bar)");
        QVERIFY(titulo);
        const auto& correntes = tabela(c, 1);
        // 0, 5 and 5.01: readings that repeat are listed once, in ascending order.
        QCOMPARE(correntes.linhas, 3);
        // This table has no heading row: row 0 is the reading 0 and row 1 is the reading 5. Its
        // current is 4 + 16 * 5 / 10 = 12 mA, printed with four decimals.
        QCOMPARE(texto_em(correntes, 1, 0), QStringLiteral("12,0000"));
        QCOMPARE(texto_em(correntes, 1, 1), QStringLiteral("5,00"));
        const auto& resumo = tabela(c, 2);
        // The summary shows results with a decimal point, so "0,1" becomes "0.1", while readings
        // are printed with a comma.
        QCOMPARE(texto_em(resumo, 0, 3), QStringLiteral("0.1"));
        QCOMPARE(texto_em(resumo, 1, 0), QStringLiteral("ERRO FIDUCIAL (ÍNDICE DA CLASSE):"));

        // For this type the current title and its table are left out, which leaves three blocks.
        d.id_tipo = 8;
        QCOMPARE(cria_tabela(linhas, d).size(), 3);
    }

    // An empty field and a non-numeric one get different messages, and no value at all means the
    // fields can be used. The decimal comma is accepted.
    void verificacao_dos_campos()
    {
        QCOMPARE(verificar_resultados({ "1", "", "1", "1" }),
            std::optional<QString>(QStringLiteral("Preencha todos os campos de incertezas")));
        QCOMPARE(verificar_resultados({ "1", "x", "1", "1" }),
            std::optional<QString>(
                QStringLiteral("Informe apenas números e um separador decimal nos campos de incertezas")));
        QCOMPARE(verificar_resultados({ "1", "0,2", "1", "1" }), std::nullopt);
    }

    void manometro_digital_ate_o_certificado()
    {
        EXIGE_FERRAMENTA_PDF("pdftotext");
        Laboratorio lab;
        QStringList pontos;
        for (int i = 0; i < 11; ++i)
            pontos << QString::number(35 * i);
        // The tolerance 0.05 covers the example's largest deviation of 0.04, so no point is out.
        const qlonglong id = lab.instrumento(8, 601, QStringLiteral("350"), pontos, QStringLiteral("0.05"));
        auto w = lab.abrir(id, QStringLiteral("Manômetro de pressão digital"));
        QVERIFY(w);
        QCOMPARE(w->campo_faixa()->text(), QStringLiteral("0 a 350 mbar"));
        // The span reads whole, from its first digit.
        QCOMPARE(w->campo_faixa()->cursorPosition(), 0);
        // The text must fit with 12 pixels to spare, otherwise part of the span would be hidden.
        QVERIFY(w->campo_faixa()->fontMetrics().horizontalAdvance(w->campo_faixa()->text())
            <= w->campo_faixa()->width() - 12);
        QVERIFY(!w->botao_calculadora()->isVisible());
        auto* g = w->grade();
        // The window opens with one row for each stored point.
        QCOMPARE(g->linhas(), 11);

        // With the result fields still empty, issuing must stop at a message. The count of exactly
        // one PDF further down also depends on this attempt writing none.
        w->botao_emitir()->click();
        QVERIFY(lab.t.toasts.mensagens().contains(QStringLiteral("Preencha todos os campos de incertezas")));

        const auto linhas = exemplo();
        for (int i = 0; i < linhas.size(); ++i)
            g->set_linha(i, linhas[i]);
        // The last cell is typed through the editor, which runs the computation.
        g->set_linha(10, linhas[10].mid(0, 8) << QString());
        auto* tab = g->tabela();
        const QPoint centro = tab->visualItemRect(tab->item(10, 8)).center();
        // The last cell may lie outside the visible area. Scrolling changes viewport coordinates,
        // so the positions used for the clicks are asked for again after it.
        tab->scrollToItem(tab->item(10, 8));
        QTest::mousePress(
            tab->viewport(), Qt::LeftButton, {}, tab->visualItemRect(tab->item(10, 8)).center());
        QTest::mouseDClick(
            tab->viewport(), Qt::LeftButton, {}, tab->visualItemRect(tab->item(10, 8)).center());
        Q_UNUSED(centro);
        QVERIFY(g->editor());
        // Typed with a comma while the other cells hold points; the calculation must read both
        // forms in one grid.
        QTest::keyClicks(g->editor(), QStringLiteral("350,01"));
        QTest::keyClick(g->editor(), Qt::Key_Return);
        // The same figures the direct calculation gives for this example, which ties the window's
        // inputs to the function's.
        QCOMPARE(w->campos_resultado()[0]->text(), QStringLiteral("0,012"));
        QCOMPARE(w->campos_resultado()[2]->text(), QStringLiteral("0,011"));

        w->emitir_certificados();
        Resultados_calibracao_pressao* visao = nullptr;
        // Issuing hands back no pointer to the summary window, so it is looked up among the
        // top-level widgets.
        for (auto* t : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<Resultados_calibracao_pressao*>(t))
                visao = v;
        QVERIFY(visao);
        // The entry window shows "0,012" and the summary "0.012"; the PDF also carries the result
        // with a point.
        QCOMPARE(visao->campos[0]->text(), QStringLiteral("0.012"));
        // One column more than the nine of the entry grid.
        QCOMPARE(visao->tabela()->columnCount(), 10);

        const QStringList arquivos = pdfs(lab.pasta);
        QCOMPARE(arquivos.size(), 1);
        const QString texto = texto_pdf(arquivos.first());
        QVERIFY2(texto.contains(QStringLiteral("P-21")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("PRIMEIRO CICLO")));
        QVERIFY(texto.contains(QStringLiteral("350,04")));
        QVERIFY(texto.contains(QStringLiteral("0.012")));
        QVERIFY(!texto.contains(QStringLiteral("Relação Corrente")));
        QVERIFY(texto.contains(QStringLiteral("MOD-CP1")));
        Connector b = lab.t.banco();
        // The calibration date comes from the test environment's clock and the next one falls a
        // year later, so the expected texts stay fixed.
        QCOMPARE(b.select(QStringLiteral(
                              "SELECT ultima_calibracao, proxima_calibracao FROM instrumento WHERE id = ?"),
                      { id })
                     .first(),
            (Linha { "14/03/2025", "14/03/2026" }));
        QVERIFY(b.select(QStringLiteral("SELECT * FROM notificacoes WHERE id_instrumento = ?"), { id })
                    .isEmpty());
        QCOMPARE(
            b.select(QStringLiteral("SELECT contador FROM preferencias_certificado")).first()[0].toInt(), 21);
        visao->close();
        w->close();
    }

    void transmissor_de_pressao_com_tabela_de_correntes()
    {
        EXIGE_FERRAMENTA_PDF("pdftotext");
        Laboratorio lab;
        const qlonglong id
            = lab.instrumento(5, 501, QStringLiteral("10"), { "0", "5", "10" }, QStringLiteral("0.1"));
        auto w = lab.abrir(id, QStringLiteral("Transmissor de pressão"));
        QVERIFY(w->botao_calculadora()->isVisible());
        auto* g = w->grade();
        // Filling rows from code does not go through the editor, so nothing is calculated until
        // the explicit call below.
        g->set_linha(0, { "0", "0", "0", "0", "0", "0", "0", "0", "0" });
        g->set_linha(1, { "5", "5", "5", "5", "5.01", "5", "5", "5", "5" });
        g->set_linha(2, { "10", "10", "10", "10", "10", "10", "10.01", "10", "10" });
        w->calcula_incertezas();
        QVERIFY(!w->campos_resultado()[0]->text().isEmpty());

        // A row added before issuing skips the summary; the certificate is still issued.
        g->adicionar_linha({ "10", "10", "10", "10", "10", "10", "10", "10", "10" });
        w->emitir_certificados();
        // Four grid rows against three stored points means no tolerance summary, hence no summary
        // window may be open.
        for (auto* t : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<Resultados_calibracao_pressao*>(t));
        const QStringList arquivos = pdfs(lab.pasta);
        QCOMPARE(arquivos.size(), 1);
        const QString texto = texto_pdf(arquivos.first());
        QVERIFY2(texto.contains(QStringLiteral("Relação Corrente (mA) x Pressão (mbar)")), qPrintable(texto));
        // The 0 to 10 range maps linearly onto 4 to 20 mA: 5 gives 12 and 10 gives 20.
        QVERIFY(texto.contains(QStringLiteral("12,0000")));
        QVERIFY(texto.contains(QStringLiteral("20,0000")));

        w->abrir_calculadora();
        QVERIFY(lab.t.mensagens.caixas.isEmpty());
        w->close();
    }

    // The stored uncertainty "abc" cannot be read as a number, so the window reports it once and
    // closes itself while opening.
    void incerteza_do_modulo_ilegivel_fecha_a_janela()
    {
        Laboratorio lab(QStringLiteral("abc"));
        const qlonglong id
            = lab.instrumento(8, 601, QStringLiteral("350"), { "0", "100" }, QStringLiteral("0.05"));
        auto w = lab.abrir(id, QStringLiteral("Manômetro de pressão digital"));
        QCOMPARE(lab.t.mensagens.textos(), (QStringList { "Erro incerteza módulo padrão CP1/CP2" }));
        QApplication::processEvents();
        // Deferred deletions are not carried out by a plain processEvents outside a running event
        // loop, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Both endings are accepted: already deleted, or closed and no longer visible.
        QVERIFY(!w || !w->isVisible());
    }

    // Values typed and not issued are not thrown away by one key: every way out asks.
    void sair_com_valores_digitados_pergunta_data()
    {
        // Three ways out times two answers give six rows; the test of the same name without the
        // suffix runs once for each.
        QTest::addColumn<QString>("como");
        QTest::addColumn<bool>("sim");
        QTest::newRow("Esc, não") << "Esc" << false;
        QTest::newRow("Esc, sim") << "Esc" << true;
        QTest::newRow("Sair (Esc), não") << "Sair" << false;
        QTest::newRow("Sair (Esc), sim") << "Sair" << true;
        QTest::newRow("moldura, não") << "moldura" << false;
        QTest::newRow("moldura, sim") << "moldura" << true;
    }
    void sair_com_valores_digitados_pergunta()
    {
        QFETCH(QString, como);
        QFETCH(bool, sim);
        Laboratorio lab;
        const qlonglong id
            = lab.instrumento(8, 601, QStringLiteral("350"), { "0", "100" }, QStringLiteral("0.05"));
        auto w = lab.abrir(id, QStringLiteral("Manômetro de pressão digital"));
        // The value has to go through the editor, because only typed text counts as something to
        // lose.
        digitar(w->grade(), 0, 1, QStringLiteral("0,01"));
        QCOMPARE(w->grade()->celula(0, 1), QStringLiteral("0,01"));

        // The answer is queued before the action, since the question is raised and answered while
        // the action runs.
        lab.t.mensagens.respostas.push_back(sim ? Mensagens::Resposta::sim : Mensagens::Resposta::nao);
        if (como == QStringLiteral("Esc"))
            esc(w);
        else if (como == QStringLiteral("Sair"))
            w->botao_sair()->click();
        else
            w->close();
        // Exactly one box: no way out may skip the question or ask it twice.
        QCOMPARE(lab.t.mensagens.caixas.size(), 1);
        QCOMPARE(lab.t.mensagens.caixas[0].tipo, QStringLiteral("sim_nao"));
        QCOMPARE(lab.t.mensagens.caixas[0].texto, pergunta_descartar);
        // After a yes the window is deleted later by the event loop, so the check retries until
        // the guarded pointer is null. After a no it must still be there and visible.
        if (sim)
            QTRY_VERIFY(!w);
        else
            QVERIFY(w && w->isVisible());
        if (!sim) {
            QCOMPARE(w->grade()->celula(0, 1), QStringLiteral("0,01"));
            // The value is still pending, so the final close asks again and needs a yes of its own
            // to end the test.
            lab.t.mensagens.respostas.push_back(Mensagens::Resposta::sim);
            w->close();
        }
    }

    void sair_sem_nada_pendente_nao_pergunta()
    {
        Laboratorio lab;
        const qlonglong id = lab.instrumento(8, 601, QStringLiteral("350"), { "0" }, QStringLiteral("0.05"));
        auto w = lab.abrir(id, QStringLiteral("Manômetro de pressão digital"));
        // Rows added and values set by the window itself are not typing.
        w->grade()->adicionar_linha({ "10", "", "", "", "", "", "", "", "" });
        esc(w);
        QVERIFY(lab.t.mensagens.caixas.isEmpty());
        QTRY_VERIFY(!w);

        // Typed, then every row deleted: nothing is left to lose.
        auto outra = lab.abrir(id, QStringLiteral("Manômetro de pressão digital"));
        digitar(outra->grade(), 0, 1, QStringLiteral("0"));
        outra->grade()->tabela()->selectAll();
        // Deleting the rows also removes the typed value, so the close that follows has nothing to
        // ask about.
        outra->grade()->deletar_selecionados();
        outra->close();
        QVERIFY(lab.t.mensagens.caixas.isEmpty());
    }

    // With the switch off, a result field can be edited and its label has no mark; switched back
    // on, the labels carry "(*)" again. The two checks look at different fields.
    void chave_desligada_torna_os_campos_editaveis()
    {
        Laboratorio lab;
        const qlonglong id = lab.instrumento(8, 601, QStringLiteral("350"), { "0" }, QStringLiteral("0.05"));
        auto w = lab.abrir(id, QStringLiteral("Manômetro de pressão digital"));
        w->chave_incerteza()->setChecked(false);
        QVERIFY(!w->campos_resultado()[1]->isReadOnly());
        QCOMPARE(w->rotulos_resultado()[1]->text(), QStringLiteral("Repetibilidade"));
        w->chave_incerteza()->setChecked(true);
        QCOMPARE(w->rotulos_resultado()[3]->text(), QStringLiteral("Histerese (*)"));
        w->close();
    }
};

QTEST_MAIN(TestePressaoManual)
#include "test_pressao_manual.moc"
