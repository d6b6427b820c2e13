// The ordered rows of a table: moving a selection, deleting, and the order column
// written again from the positions after every change.
#include "kit/linhas_ordenadas.h"

#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

using namespace termovix;

// Lets the data tables below carry lists of row numbers through addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Rows "A".."E" in column 0, their order label in column 1.
struct Tabela {
    // The order of these members matters: linhas receives the addresses of the model and the view,
    // so it is built after them and destroyed before them.
    QStandardItemModel modelo { 0, 2 };
    QTreeView vista;
    // The 1 is the column that receives the labels, and the function turns a position counted from
    // zero into its label, so row 0 becomes "1°".
    LinhasOrdenadas linhas { &modelo, &vista, 1, [](int l) { return QString::number(l + 1) + u'°'; } };

    explicit Tabela(const QStringList& nomes = { "A", "B", "C", "D", "E" })
    {
        vista.setModel(&modelo);
        vista.setSelectionMode(QAbstractItemView::ExtendedSelection);
        // The order column starts as "?", so labels that later equal esperados() must have been
        // written by the code under test.
        for (const QString& n : nomes)
            modelo.appendRow({ new QStandardItem(n), new QStandardItem(QStringLiteral("?")) });
    }
    QString ordem() const
    {
        QString r;
        for (int l = 0; l < modelo.rowCount(); ++l)
            r += modelo.item(l, 0)->text();
        return r;
    }
    QStringList rotulos() const
    {
        QStringList r;
        for (int l = 0; l < modelo.rowCount(); ++l)
            r << modelo.item(l, 1)->text();
        return r;
    }
    QStringList esperados() const
    {
        QStringList r;
        for (int l = 0; l < modelo.rowCount(); ++l)
            r << QString::number(l + 1) + u'°';
        return r;
    }
};

} // namespace

class TestLinhasOrdenadas : public QObject {
    Q_OBJECT

private slots:
    // Positions count from zero, sentido is -1 for up and 1 for down, and selecionadas says where
    // the selected rows must end.
    void mover_data()
    {
        QTest::addColumn<QList<int>>("selecao");
        QTest::addColumn<int>("sentido");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QList<int>>("selecionadas");
        QTest::newRow("uma sobe") << QList<int> { 2 } << -1 << "ACBDE" << QList<int> { 1 };
        QTest::newRow("uma desce") << QList<int> { 2 } << 1 << "ABDCE" << QList<int> { 3 };
        QTest::newRow("a primeira fica no topo") << QList<int> { 0 } << -1 << "ABCDE" << QList<int> { 0 };
        QTest::newRow("a última fica no fim") << QList<int> { 4 } << 1 << "ABCDE" << QList<int> { 4 };
        QTest::newRow("um bloco desce junto") << QList<int> { 1, 2 } << 1 << "ADBCE" << QList<int> { 2, 3 };
        QTest::newRow("um bloco sobe junto") << QList<int> { 2, 3 } << -1 << "ACDBE" << QList<int> { 1, 2 };
        QTest::newRow("um bloco no topo não se move")
            << QList<int> { 0, 1 } << -1 << "ABCDE" << QList<int> { 0, 1 };
        QTest::newRow("separadas sobem cada uma")
            << QList<int> { 1, 3 } << -1 << "BADCE" << QList<int> { 0, 2 };
        // Row 0 has nowhere to go and row 1 is held behind it, while row 3 changes places with row
        // 2: ABCDE becomes ABDCE and the selection 0, 1, 2.
        QTest::newRow("a presa no topo segura a vizinha, a outra sobe")
            << QList<int> { 0, 1, 3 } << -1 << "ABDCE" << QList<int> { 0, 1, 2 };
        QTest::newRow("a presa no fim segura a vizinha, a outra desce")
            << QList<int> { 0, 3, 4 } << 1 << "BACDE" << QList<int> { 1, 3, 4 };
    }
    void mover()
    {
        QFETCH(QList<int>, selecao);
        QFETCH(int, sentido);
        QFETCH(QString, ordem);
        QFETCH(QList<int>, selecionadas);
        Tabela t;
        t.linhas.selecionar(selecao);
        // True is expected even for the rows whose order stays ABCDE; the false answer is checked
        // below, for an empty selection.
        QVERIFY(t.linhas.mover(sentido));
        QCOMPARE(t.ordem(), ordem);
        QCOMPARE(t.linhas.selecionadas(), selecionadas);
        QCOMPARE(t.rotulos(), t.esperados());
    }

    void sem_selecao_nada_se_move()
    {
        Tabela t;
        QVERIFY(!t.linhas.mover(1));
        QCOMPARE(t.ordem(), QStringLiteral("ABCDE"));
    }

    void mover_para_o_topo_seleciona_a_linha()
    {
        Tabela t;
        t.linhas.selecionar({ 1, 3 });
        // D goes from position 3 to 0 and the others shift down. The earlier selection of two rows
        // is replaced by the moved row alone.
        t.linhas.mover_para(3, 0);
        QCOMPARE(t.ordem(), QStringLiteral("DABCE"));
        QCOMPARE(t.linhas.selecionadas(), (QList<int> { 0 }));
        QCOMPARE(t.rotulos(), t.esperados());
    }

    void excluir_renumera()
    {
        Tabela t;
        // The selection is given out of order on purpose. Both positions refer to the table before
        // deletion: B and D must go, although removing B first would move D from 3 to 2.
        t.linhas.selecionar({ 3, 1 });
        t.linhas.excluir_selecionadas();
        QCOMPARE(t.ordem(), QStringLiteral("ACE"));
        QCOMPARE(t.rotulos(), (QStringList { "1°", "2°", "3°" }));
        t.linhas.excluir_todas();
        QCOMPARE(t.modelo.rowCount(), 0);
    }
};

QTEST_MAIN(TestLinhasOrdenadas)
#include "test_linhas_ordenadas.moc"
