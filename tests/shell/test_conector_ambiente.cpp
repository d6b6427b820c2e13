// The error policies of the connector a window gets from its Ambiente: where a failed
// statement reaches the user, and that the caller can always read it afterwards.
#include "ambiente_de_teste.h"

#include <QTest>
#include <QWidget>

using namespace termovix;
using namespace termovix::teste;

// Lets the enum travel in a QVariant, which the test table needs to store it and QFETCH to read
// it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(termovix::AvisoFalha)

class TestConectorAmbiente : public QObject {
    Q_OBJECT

private slots:
    void falha_chega_como_a_politica_diz_data()
    {
        QTest::addColumn<AvisoFalha>("aviso");
        QTest::addColumn<int>("toasts");
        QTest::addColumn<int>("caixas");
        // Each row gives a policy and how many toasts and boxes one failure must produce; the last
        // expects neither.
        QTest::newRow("toast") << AvisoFalha::toast << 1 << 0;
        QTest::newRow("caixa") << AvisoFalha::caixa << 0 << 1;
        QTest::newRow("nenhum") << AvisoFalha::nenhum << 0 << 0;
    }

    void falha_chega_como_a_politica_diz()
    {
        QFETCH(AvisoFalha, aviso);
        QFETCH(int, toasts);
        QFETCH(int, caixas);
        AmbienteDeTeste t;
        QWidget janela;
        Connector banco = t.ambiente().conector(&janela, aviso);
        // The column does not exist, so SQLite refuses the statement and select returns an empty
        // result.
        QVERIFY(banco.select(QStringLiteral("SELECT nada FROM usuario")).isEmpty());

        const QString mensagem = QStringLiteral("no such column: nada");
        // Checked under each policy, so a silent failure can still be read from the connector.
        QCOMPARE(banco.falha(), mensagem);
        QCOMPARE(t.toasts.toasts.size(), toasts);
        if (toasts)
            QVERIFY(t.toasts.contem(TipoToast::error, QStringLiteral("Erro"), mensagem));
        // Compared even when zero, so a toast may not come with a box as well.
        QCOMPARE(t.mensagens.caixas.size(), caixas);
        if (caixas) {
            QCOMPARE(t.mensagens.caixas.first().tipo, QStringLiteral("erro"));
            QCOMPARE(t.mensagens.caixas.first().titulo, QString());
            QCOMPARE(t.mensagens.caixas.first().texto, mensagem);
        }
    }
};

QTEST_MAIN(TestConectorAmbiente)
#include "test_conector_ambiente.moc"
