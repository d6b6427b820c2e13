// The program's theme draws what the user needs to see: the arrows of a spin box
// and of a drop-down list are drawn (dark while the value can move that way, grey
// at a limit or when disabled), in the normal state and marked in error.
#include "kit/estilo.h"

#include <QApplication>
#include <QComboBox>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <functional>

using namespace termovix;

namespace {

enum class Seta { escura, apagada, nenhuma };

// What the strip at the right edge of the widget shows in rows [de, ate) of its
// height: a dark arrow, a grey one, or no arrow. An arrow is a triangle: rows of
// two or more pixels of its colour whose widths change from row to row, which a
// bevel or border line (one row, or one pixel per row) never is.
Seta seta_em(const QImage& imagem, double de, double ate)
{
    const auto triangulo = [&](const std::function<bool(const QColor&)>& da_cor) {
        QSet<int> larguras;
        for (int y = int(imagem.height() * de); y < int(imagem.height() * ate); ++y) {
            int n = 0;
            for (int x = imagem.width() - 18; x < imagem.width() - 2; ++x)
                n += da_cor(imagem.pixelColor(x, y)) ? 1 : 0;
            if (n >= 2 && n <= 12)
                larguras.insert(n);
        }
        return larguras.size() >= 2;
    };
    if (triangulo([](const QColor& c) { return c.lightness() < 90; }))
        return Seta::escura;
    if (triangulo([](const QColor& c) {
            return c.lightness() >= 90 && c.lightness() < 200 && qAbs(c.red() - c.blue()) < 24;
        }))
        return Seta::apagada;
    return Seta::nenhuma;
}

QImage desenhar(QWidget& w)
{
    w.resize(160, 30);
    w.show();
    QCoreApplication::processEvents();
    return w.grab().toImage();
}

} // namespace

class TesteTema : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { estilo::aplicar_tema(*qApp); }

    void as_setas_da_caixa_numerica_sao_desenhadas_data()
    {
        QTest::addColumn<int>("valor");
        QTest::addColumn<bool>("habilitada");
        QTest::addColumn<bool>("em_erro");
        QTest::addColumn<int>("cima");
        QTest::addColumn<int>("baixo");
        QTest::newRow("no meio") << 5 << true << false << int(Seta::escura) << int(Seta::escura);
        QTest::newRow("no máximo") << 10 << true << false << int(Seta::apagada) << int(Seta::escura);
        QTest::newRow("no mínimo") << 1 << true << false << int(Seta::escura) << int(Seta::apagada);
        QTest::newRow("marcada em erro") << 5 << true << true << int(Seta::escura) << int(Seta::escura);
        QTest::newRow("desabilitada") << 5 << false << false << int(Seta::apagada) << int(Seta::apagada);
    }
    void as_setas_da_caixa_numerica_sao_desenhadas()
    {
        QFETCH(int, valor);
        QFETCH(bool, habilitada);
        QFETCH(bool, em_erro);
        QFETCH(int, cima);
        QFETCH(int, baixo);
        QSpinBox caixa;
        caixa.setRange(1, 10);
        caixa.setValue(valor);
        caixa.setEnabled(habilitada);
        caixa.setProperty("erro", em_erro);
        const QImage imagem = desenhar(caixa);
        QCOMPARE(int(seta_em(imagem, 0.1, 0.5)), cima);
        QCOMPARE(int(seta_em(imagem, 0.5, 0.9)), baixo);
    }

    void a_seta_da_lista_e_desenhada()
    {
        QComboBox lista;
        lista.addItems({ QStringLiteral("Todos"), QStringLiteral("Ativo") });
        QCOMPARE(int(seta_em(desenhar(lista), 0.2, 0.8)), int(Seta::escura));
        lista.setEnabled(false);
        QCOMPARE(int(seta_em(desenhar(lista), 0.2, 0.8)), int(Seta::apagada));
    }
};

QTEST_MAIN(TesteTema)
#include "test_tema.moc"
