// The results grid: the in-place editor's gestures, deleting and adding rows, and
// reading the cells back.
#include "ambiente_de_teste.h"
#include "base/numeros.h"
#include "calibration/entrada_pressao.h"
#include "calibration/power_table.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <stdexcept>

using namespace termovix;
using namespace termovix::teste;

namespace {

// The same constant is handed to the table and compared with its error line, so the tests check
// that the message given is the one shown.
const QString prompt = QStringLiteral("\u26A0 Informe apenas números e um separador decimal");

// Fixture with a shown table of three columns and two rows, 1 2 3 and 4 5 6. Member order matters:
// the table is built from the environment and its callback writes to the counter, so both are
// declared before it and outlive it.
struct Grade {
    AmbienteDeTeste t;
    int execucoes = 0;
    // The callback only counts its runs, which lets a test tell a saved cell from a discarded one.
    PowerTable tabela { t, { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }, validate_float,
        prompt, [this] { ++execucoes; } };

    // Waits for the window to be active, because the key gestures depend on keyboard focus.
    Grade()
    {
        tabela.adicionar_linha({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") });
        tabela.adicionar_linha({ QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6") });
        tabela.resize(500, 300);
        tabela.show();
        tabela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tabela));
    }

    // Plays the whole gesture, a press and release before the double click. visualItemRect answers
    // in viewport coordinates, so the events go to the viewport and not to the table. The cell
    // must already hold an item.
    void duplo_clique(int linha, int coluna)
    {
        auto* t = tabela.tabela();
        const QRect r = t->visualItemRect(t->item(linha, coluna));
        QTest::mousePress(t->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(t->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, r.center());
    }

    // Needs an open editor. Selecting everything first makes the typed text replace the cell's old
    // value, and the final key decides what becomes of it. The editor pointer is not used after
    // that key, which may close the editor or move it on.
    void digitar(const QString& texto, Qt::Key tecla)
    {
        QLineEdit* e = tabela.editor();
        QVERIFY(e);
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, tecla);
    }
};

} // namespace

// Each slot builds its own table, so no rows, selection or counts carry over from one test to the
// next.
class TestePowerTable : public QObject {
    Q_OBJECT

private slots:
    void duplo_clique_abre_o_editor_com_o_texto()
    {
        Grade g;
        g.duplo_clique(1, 1);
        QVERIFY(g.tabela.editor());
        QCOMPARE(g.tabela.editor()->text(), QStringLiteral("5"));
        QCOMPARE(g.tabela.linha_editor(), 1);
        QCOMPARE(g.tabela.coluna_editor(), 1);
    }

    // Return stores the text as typed, decimal comma included, runs the callback once and opens
    // the next column with that cell's own text.
    void return_guarda_executa_e_avanca()
    {
        Grade g;
        g.duplo_clique(0, 0);
        g.digitar(QStringLiteral("7,5"), Qt::Key_Return);
        QCOMPARE(g.tabela.celula(0, 0), QStringLiteral("7,5"));
        QCOMPARE(g.execucoes, 1);
        QVERIFY(g.tabela.editor());
        QCOMPARE(g.tabela.coluna_editor(), 1);
        QCOMPARE(g.tabela.editor()->text(), QStringLiteral("2"));
        // After the last column the editor closes.
        g.digitar(QStringLiteral("8"), Qt::Key_Return);
        g.digitar(QStringLiteral("9"), Qt::Key_Return);
        QVERIFY(!g.tabela.editor());
        QCOMPARE(g.tabela.get_matrix().first(), (QStringList { "7,5", "8", "9" }));
        // One run for each of the three saved cells, the last one included although no editor
        // follows it.
        QCOMPARE(g.execucoes, 3);
    }

    void texto_invalido_fica_vermelho_e_nao_e_guardado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("letras") << "abc";
        // An exponent would print as hundreds of digits on the certificate.
        QTest::newRow("expoente") << "1e308";
        QTest::newRow("expoente com vírgula") << "1,5e3";
    }
    void texto_invalido_fica_vermelho_e_nao_e_guardado()
    {
        QFETCH(QString, texto);
        Grade g;
        // The last column is used on purpose: an accepted value would close the editor there, so
        // an editor still open at column 2 shows the refusal.
        g.duplo_clique(0, 2);
        g.digitar(texto, Qt::Key_Return);
        QVERIFY(g.tabela.editor());
        QCOMPARE(g.tabela.coluna_editor(), 2);
        QCOMPARE(g.tabela.linha_erro()->text(), prompt);
        QVERIFY(g.tabela.editor()->styleSheet().contains(QStringLiteral("color")));
        QCOMPARE(g.tabela.celula(0, 2), QStringLiteral("3"));
        QCOMPARE(g.execucoes, 0);
        // The next key press turns the text black again and clears the line.
        QTest::keyClick(g.tabela.editor(), Qt::Key_Backspace);
        QVERIFY(g.tabela.linha_erro()->text().isEmpty());
        QVERIFY(g.tabela.editor()->styleSheet().isEmpty());
    }

    // Tab moves on like Return but drops the typed 99: the cell keeps 4 and the callback does not
    // run.
    void tab_avanca_sem_guardar()
    {
        Grade g;
        g.duplo_clique(1, 0);
        g.digitar(QStringLiteral("99"), Qt::Key_Tab);
        QCOMPARE(g.tabela.celula(1, 0), QStringLiteral("4"));
        QVERIFY(g.tabela.editor());
        QCOMPARE(g.tabela.coluna_editor(), 1);
        QCOMPARE(g.tabela.editor()->text(), QStringLiteral("5"));
        QCOMPARE(g.execucoes, 0);
    }

    void escape_e_clique_fecham_sem_guardar()
    {
        Grade g;
        g.duplo_clique(0, 1);
        // A refused text comes first so that Escape has an error message to clear as well as an
        // editor to close.
        g.digitar(QStringLiteral("x"), Qt::Key_Return);
        QVERIFY(!g.tabela.linha_erro()->text().isEmpty());
        QTest::keyClick(g.tabela.editor(), Qt::Key_Escape);
        QVERIFY(!g.tabela.editor());
        QVERIFY(g.tabela.linha_erro()->text().isEmpty());
        QCOMPARE(g.tabela.celula(0, 1), QStringLiteral("2"));

        g.duplo_clique(0, 1);
        QTest::keyClicks(g.tabela.editor(), QStringLiteral("55"));
        auto* t = g.tabela.tabela();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(1, 2)).center());
        QVERIFY(!g.tabela.editor());
        QCOMPARE(g.tabela.celula(0, 1), QStringLiteral("2"));

        g.duplo_clique(0, 1);
        // A change of size also closes the editor; the events are processed first so that the
        // table has handled it.
        g.tabela.resize(520, 320);
        QApplication::processEvents();
        QVERIFY(!g.tabela.editor());
    }

    void deletar_selecionados_remove_e_zera_a_contagem()
    {
        Grade g;
        g.tabela.adicionar_linha({ QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9") });
        g.tabela.tabela()->selectRow(0);
        // Select without Clear adds row 2 to the selected row 0. The two are not adjacent, so
        // deletion must cope with indexes that shift: once row 0 is gone, 7 8 9 sits at row 1.
        g.tabela.tabela()->selectionModel()->select(
            g.tabela.tabela()->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(g.tabela.rotulo_selecionados()->text(), QStringLiteral("Selecionado(s): 2"));
        g.tabela.botao_deletar()->click();
        QCOMPARE(g.tabela.get_matrix(), (QList<QStringList> { { "4", "5", "6" } }));
        QCOMPARE(g.tabela.rotulo_selecionados()->text(), QStringLiteral("Selecionado(s): 0"));

        g.tabela.tabela()->selectRow(0);
        g.tabela.tabela()->setFocus();
        QTest::keyClick(g.tabela.tabela(), Qt::Key_Delete);
        QCOMPARE(g.tabela.linhas(), 0);
    }

    void adicionar_linha_depois_da_selecao_e_abre_o_editor()
    {
        Grade g;
        g.tabela.tabela()->selectRow(0);
        g.tabela.botao_adicionar()->click();
        QCOMPARE(g.tabela.linhas(), 3);
        QCOMPARE(g.tabela.get_matrix().at(1), (QStringList { "", "", "" }));
        QCOMPARE(g.tabela.tabela()->selectionModel()->selectedRows().first().row(), 1);
        QVERIFY(!g.tabela.editor());
        // The editor opens through the test clock, not within the click, so it appears only once
        // time is advanced.
        g.t.tempo.avancar(10);
        QVERIFY(g.tabela.editor());
        QCOMPARE(g.tabela.linha_editor(), 1);
        QCOMPARE(g.tabela.coluna_editor(), 0);

        // With nothing selected there is no row to insert after, and the new one goes to the end.
        g.tabela.tabela()->clearSelection();
        g.tabela.botao_adicionar()->click();
        QCOMPARE(g.tabela.linhas(), 4);
        QCOMPARE(g.tabela.get_matrix().last(), (QStringList { "", "", "" }));
    }

    // The first argument picks a column by heading, the second a row by its zero-based index as
    // text: "B" gives one list read downwards, 2 and 5, while row "1" gives 4 5 6. Naming both, or
    // an unknown heading, throws.
    void get_values()
    {
        Grade g;
        QCOMPARE(g.tabela.get_values(PowerTable::todas, PowerTable::todas), g.tabela.get_matrix());
        QCOMPARE(g.tabela.get_values(QStringLiteral("B"), PowerTable::todas),
            (QList<QStringList> { { "2", "5" } }));
        QCOMPARE(g.tabela.get_values(PowerTable::todas, QStringLiteral("1")),
            (QList<QStringList> { { "4", "5", "6" } }));
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument, g.tabela.get_values(QStringLiteral("B"), QStringLiteral("1")));
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument, g.tabela.get_values(QStringLiteral("Z"), PowerTable::todas));
    }

    // The nine pressure headings in a window narrower than a 1366-pixel screen: each reads
    // whole, on as many lines as its column needs, never cut at both ends.
    void cabecalhos_longos_legiveis()
    {
        AmbienteDeTeste t;
        PowerTable tabela { t, entrada::colunas_pressao(), validate_float, prompt, [] {} };
        tabela.resize(1000, 400);
        tabela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabela));
        QHeaderView* cabecalho = tabela.tabela()->horizontalHeader();
        const QFontMetrics metricas(cabecalho->font());
        const QStringList colunas = entrada::colunas_pressao();
        for (int c = 0; c < colunas.size(); ++c) {
            // Leaves 6 pixels free on either side, so a 100-pixel section offers 88 to the text.
            const int largura = cabecalho->sectionSize(c) - 2 * 6;
            // The height of 1000 is just room to wrap in; the rectangle returned tells how much
            // the wrapped heading really takes.
            const QRect ocupado = metricas.boundingRect(
                QRect(0, 0, largura, 1000), Qt::AlignCenter | Qt::TextWordWrap, colunas[c]);
            // Wrapping breaks between words only, so this fails when a single word is wider than
            // its column.
            QVERIFY2(ocupado.width() <= largura, qPrintable(colunas[c]));
            QVERIFY2(ocupado.height() <= cabecalho->height(), qPrintable(colunas[c]));
        }
    }
};

QTEST_MAIN(TestePowerTable)
#include "test_power_table.moc"
