// The result views: headings by kind, the filter menu, the red rows outside their
// tolerance, unpaired rows and the pressure window's four results.
#include "ambiente_de_teste.h"
#include "calibration/resultados_calibracao.h"
#include "calibration/resultados_calibracao_pressao.h"
#include "kit/estilo.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace termovix;
using namespace termovix::teste;

namespace {

// Reads the headings in the order shown. Each column needs a header item of its own, because
// horizontalHeaderItem returns null for a column that has none.
QStringList cabecalhos(QTableWidget* t)
{
    QStringList c;
    for (int i = 0; i < t->columnCount(); ++i)
        c << t->horizontalHeaderItem(i)->text();
    return c;
}

// Reads a column as the table holds it now. rowCount counts hidden rows too, so the filter checks
// built on this pass only when filtered rows are really taken out of the table.
QStringList coluna(QTableWidget* t, int c)
{
    QStringList v;
    for (int r = 0; r < t->rowCount(); ++r)
        v << t->item(r, c)->text();
    return v;
}

// Goes through the menu's own actions, as a user's choice would. A text that matches no entry
// triggers nothing, so the filter stays as it was and the mistake shows only in the checks that
// follow.
void escolher(Resultados_calibracao_base* j, const QString& texto)
{
    for (QAction* a : j->botao_filtro()->menu()->actions())
        if (a->text() == texto)
            a->trigger();
}

// Six texts per row, in the order of the temperature headings. The middle row is the one outside:
// 50,9 against 50,0 gives an error of 0,9, over the tolerance of 0.5, while the last gives -0,2.
// The tolerance has a point where the other numbers have a comma.
const QList<QStringList> linhas { { "0,0", "0,0", "0,1", "0,1", "0,2", "0.5" },
    { "50,0", "50,0", "50,9", "0,9", "0,2", "0.5" }, { "100,0", "100,0", "99,8", "-0,2", "0,2", "0.5" } };

} // namespace

// Slots that open a window declare the AmbienteDeTeste first, so it is destroyed last and outlives
// the windows that were given it.
class TesteResultados : public QObject {
    Q_OBJECT

private slots:
    void temperatura_e_filtro()
    {
        AmbienteDeTeste t;
        // Classes pair with rows by position, so "fora" belongs to the 50,0 row. The 6 goes with
        // the six headings checked below; com_corrente passes 7 and gets "Corrente" as well.
        Resultados_calibracao j(t, linhas, { "dentro", "fora", "dentro" }, 6);
        QCOMPARE(j.windowTitle(), QStringLiteral("Resultados da Calibração"));
        QCOMPARE(cabecalhos(j.tabela()),
            (QStringList { "Ponto", "Padrão", "Mensurando", "Erro", "Incerteza", "Tolerância" }));
        QCOMPARE(coluna(j.tabela(), 0), (QStringList { "0,0", "50,0", "100,0" }));
        QVERIFY(j.botao_filtro()->text().endsWith(QStringLiteral("Todas")));
        QCOMPARE(j.tabela()->item(1, 2)->foreground().color(), estilo::perigo);
        QVERIFY(j.tabela()->item(0, 2)->foreground().color() != estilo::perigo);
        // textAlignment returns an int and QCOMPARE wants the same type on both sides, hence the
        // cast.
        QCOMPARE(j.tabela()->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
        QStringList menu;
        for (QAction* a : j.botao_filtro()->menu()->actions())
            menu << a->text();
        QCOMPARE(menu, (QStringList { "Dentro", "Fora", "Todas" }));

        escolher(&j, QStringLiteral("Fora"));
        QVERIFY(j.botao_filtro()->text().endsWith(QStringLiteral("Fora")));
        QCOMPARE(coluna(j.tabela(), 0), QStringList { "50,0" });
        // Chosen straight after "Fora", with no return to "Todas": the two rows the last filter
        // removed must come back, so each choice has to start from the full set of rows and not
        // from those still in the table.
        escolher(&j, QStringLiteral("Dentro"));
        QCOMPARE(coluna(j.tabela(), 0), (QStringList { "0,0", "100,0" }));
        escolher(&j, QStringLiteral("Todas"));
        QCOMPARE(j.tabela()->rowCount(), 3);
    }

    // A filter that matches nothing leaves an empty table; it does not fall back to showing every
    // row.
    void fora_sem_pontos_fora()
    {
        AmbienteDeTeste t;
        Resultados_calibracao j(t, linhas, { "dentro", "dentro", "dentro" }, 6);
        escolher(&j, QStringLiteral("Fora"));
        QCOMPARE(j.tabela()->rowCount(), 0);
    }

    // The shorter list sets the number of rows: three rows with one class show 1, two rows with
    // four classes show 2.
    void pares_incompletos()
    {
        AmbienteDeTeste t;
        Resultados_calibracao mais_linhas(t, linhas, { "fora" }, 6);
        QCOMPARE(mais_linhas.tabela()->rowCount(), 1);
        Resultados_calibracao mais_classes(t, linhas.mid(0, 2), { "dentro", "fora", "fora", "fora" }, 6);
        QCOMPARE(mais_classes.tabela()->rowCount(), 2);
    }

    void com_corrente()
    {
        AmbienteDeTeste t;
        Resultados_calibracao j(t, { { "0", "0", "0", "0", "4,0000", "", "1" } }, { "dentro" }, 7);
        QCOMPARE(cabecalhos(j.tabela()),
            (QStringList { "Ponto", "Padrão", "Mensurando", "Erro", "Corrente", "Incerteza", "Tolerância" }));
        QCOMPARE(j.tabela()->item(0, 4)->text(), QStringLiteral("4,0000"));
    }

    // The four results are shown together or not at all: with only three given, all four fields
    // stay blank, so no value can appear under the wrong label.
    void pressao_data()
    {
        QTest::addColumn<QStringList>("incertezas");
        QTest::addColumn<QStringList>("mostrados");
        QTest::newRow("quatro resultados") << QStringList { "0.12", "0.10", "0.95", "0.48" }
                                           << QStringList { "0.12", "0.10", "0.95", "0.48" };
        QTest::newRow("três resultados")
            << QStringList { "0.12", "0.10", "0.95" } << QStringList { "", "", "", "" };
    }

    void pressao()
    {
        QFETCH(QStringList, incertezas);
        QFETCH(QStringList, mostrados);
        AmbienteDeTeste t;
        // Ten texts, one per column; the third, 5.1, is the cell checked for the red colour.
        const QStringList linha { "5", "5", "5.1", "5", "5", "5", "5", "5", "5", "0.05" };
        Resultados_calibracao_pressao j(t, { linha }, { "fora" }, incertezas);
        QCOMPARE(j.tabela()->columnCount(), 10);
        QCOMPARE(cabecalhos(j.tabela()).first(), QStringLiteral("Valor Nominal"));
        QCOMPARE(cabecalhos(j.tabela()).last(), QStringLiteral("Tolerância"));
        QCOMPARE(j.tabela()->item(0, 2)->foreground().color(), estilo::perigo);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(j.campos[i]->text(), mostrados[i]);
            QVERIFY(j.campos[i]->isReadOnly());
        }
    }

    // One decimal separator per window: the temperature view writes every number as
    // the certificate does (comma), the pressure view as its four results (point);
    // a text that is not a number stays as it is.
    void um_separador_por_janela()
    {
        AmbienteDeTeste t;
        // "0.5" must come out as "0,5", while the words in the second row pass through untouched.
        Resultados_calibracao temperatura(t,
            { { "0,0", "0,0", "0,1", "0,1", "0,2", "0.5" }, { "1", "1", "1", "0", "", "não se aplica" } },
            { "dentro", "dentro" }, 6);
        QCOMPARE(coluna(temperatura.tabela(), 5), (QStringList { "0,5", "não se aplica" }));
        QCOMPARE(coluna(temperatura.tabela(), 3), (QStringList { "0,1", "0" }));
        // Separators are mixed on purpose, in the cells and in the four results, and "-5,25"
        // checks that a sign does not stop the conversion.
        Resultados_calibracao_pressao pressao(t,
            { { "5", "5,0", "5.1", "5", "5", "5", "5", "5", "-5,25", "0,05" } }, { "fora" },
            { "0,12", "0.10", "0.95", "0,48" });
        QCOMPARE(pressao.tabela()->item(0, 1)->text(), QStringLiteral("5.0"));
        QCOMPARE(pressao.tabela()->item(0, 8)->text(), QStringLiteral("-5.25"));
        QCOMPARE(pressao.tabela()->item(0, 9)->text(), QStringLiteral("0.05"));
        QCOMPARE(pressao.campos[0]->text(), QStringLiteral("0.12"));
        QCOMPARE(pressao.campos[3]->text(), QStringLiteral("0.48"));
    }

    // Many points on a screen too small for twenty rows and the results under them:
    // the table scrolls and the whole window, "OK (Esc)" included, stays on the screen.
    void cabe_na_tela()
    {
        AmbienteDeTeste t;
        QList<QStringList> muitas;
        QStringList classes;
        for (int i = 0; i < 40; ++i) {
            muitas << QStringList { QString::number(i), "1", "1", "1", "1", "1", "1", "1", "1", "0.5" };
            classes << "dentro";
        }
        // Created with new because WA_DeleteOnClose makes Qt delete the window; an object on the
        // stack would be destroyed twice.
        QPointer<Resultados_calibracao_pressao> j
            = new Resultados_calibracao_pressao(t, muitas, classes, { "0.12", "0.10", "0.95", "0.48" });
        j->setAttribute(Qt::WA_DeleteOnClose);
        j->show();
        // Work the window has put off on the test clock, and then the queued events, must run
        // before its geometry is measured.
        t.tempo.avancar(300);
        QCoreApplication::processEvents();
        const QRect area = j->screen()->availableGeometry();
        // frameGeometry includes the title bar and borders, which geometry would leave out.
        QVERIFY2(area.contains(j->frameGeometry()),
            qPrintable(QStringLiteral("%1x%2 em %3x%4")
                           .arg(j->frameGeometry().width())
                           .arg(j->frameGeometry().height())
                           .arg(area.width())
                           .arg(area.height())));
        // The button's position is relative to its own parent, so mapTo turns it into window
        // coordinates before comparing it with rect, which starts at 0,0.
        QVERIFY(
            j->rect().contains(QRect(j->botao_ok()->mapTo(j.data(), QPoint(0, 0)), j->botao_ok()->size())));
        // A maximum above zero means some of the 40 rows are out of view and can be reached by
        // scrolling.
        QVERIFY(j->tabela()->verticalScrollBar()->maximum() > 0);
        j->close();
        // close only queues the deletion, and no event loop is running here to carry it out, so it
        // is forced while the AmbienteDeTeste still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void ok_fecha()
    {
        AmbienteDeTeste t;
        QWidget pai;
        QPointer<Resultados_calibracao> j = new Resultados_calibracao(t, linhas, { "dentro" }, 6, &pai);
        j->setAttribute(Qt::WA_DeleteOnClose);
        j->show();
        QCOMPARE(j->botao_ok()->text(), QStringLiteral("OK (Esc)"));
        QTest::mouseClick(j->botao_ok(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // QPointer becomes null when its object is destroyed, which shows that the click closed
        // the window and did not merely hide it. The parent is still alive here, so the deletion
        // cannot have come from it.
        QVERIFY(j.isNull());
    }
};

QTEST_MAIN(TesteResultados)
#include "test_resultados_calibracao.moc"
