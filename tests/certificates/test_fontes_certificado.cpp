// The certificate's faces without their hinting: the programs are gone, and what the
// document takes from a face (glyphs, advances, outlines) is what the face gives.
#include "certificates/fontes_certificado.h"

#include <QFile>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>

using namespace termovix;

namespace {

QByteArray ler(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString pasta_fontes()
{
    return QString::fromLocal8Bit(qgetenv("TERMOVIX_ASSETS_DIR")) + QStringLiteral("/fonts/");
}

} // namespace

class TesteFontes : public QObject {
    Q_OBJECT

private slots:
    void faces_sem_instrucoes_data()
    {
        QTest::addColumn<QString>("face");
        for (const char* f : { "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                 "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf" })
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    void faces_sem_instrucoes()
    {
        QFETCH(QString, face);
        const QByteArray original = ler(pasta_fontes() + face);
        QVERIFY(!original.isEmpty());
        const std::optional<QByteArray> limpa = certificado::sem_instrucoes(original);
        QVERIFY(limpa);

        const QRawFont antes(original, 100, QFont::PreferNoHinting);
        const QRawFont depois(*limpa, 100, QFont::PreferNoHinting);
        QVERIFY(antes.isValid());
        QVERIFY(depois.isValid());
        qsizetype programas = 0;
        for (const char* t : { "fpgm", "prep", "cvt " }) {
            QVERIFY(!antes.fontTable(t).isEmpty());
            QVERIFY2(depois.fontTable(t).isEmpty(), t);
            programas += antes.fontTable(t).size();
        }
        // The glyphs lost their own instructions too, not only the shared programs.
        QVERIFY(limpa->size() < original.size() - programas);
        for (const char* t : { "cmap", "hmtx", "GPOS", "GSUB", "kern", "name", "OS/2", "post" })
            QCOMPARE(depois.fontTable(t), antes.fontTable(t));
        QCOMPARE(depois.familyName(), antes.familyName());
        QCOMPARE(depois.style(), antes.style());

        // Composite glyphs (the accented capitals) as well as simple ones.
        const QString texto = QStringLiteral("CERTIFICADO DE CALIBRAÇÃO Nº 42 — ÁÉÍÓÚÂÊÔÃÕÇ áéíóú µΩ±°%&@");
        const QList<quint32> glifos = antes.glyphIndexesForString(texto);
        QCOMPARE(depois.glyphIndexesForString(texto), glifos);
        QCOMPARE(depois.advancesForGlyphIndexes(glifos), antes.advancesForGlyphIndexes(glifos));
        for (const quint32 g : glifos) {
            const QPainterPath a = antes.pathForGlyph(g);
            const QPainterPath d = depois.pathForGlyph(g);
            QCOMPARE(d.elementCount(), a.elementCount());
            QCOMPARE(d.boundingRect(), a.boundingRect());
        }
    }

    void dados_que_nao_sao_uma_fonte_ficam_como_estao_data()
    {
        QTest::addColumn<QByteArray>("dados");
        const QByteArray fonte = ler(pasta_fontes() + QStringLiteral("LiberationSans-Regular.ttf"));
        QTest::newRow("vazio") << QByteArray();
        QTest::newRow("texto") << QByteArray("isto não é uma fonte TrueType, é só texto comprido");
        QTest::newRow("cortada ao meio") << fonte.left(fonte.size() / 2);
        QTest::newRow("só o diretório") << fonte.left(12 + 16 * 19);
        QByteArray outline = fonte;
        outline.replace(0, 4, "OTTO"); // a font of outlines in another format
        QTest::newRow("outro formato") << outline;
    }

    void dados_que_nao_sao_uma_fonte_ficam_como_estao()
    {
        QFETCH(QByteArray, dados);
        QVERIFY(!certificado::sem_instrucoes(dados));
    }

    // The family the document asks for is the one loaded, without hinting, and a
    // folder without the faces says which file is missing.
    void familia_carregada_da_pasta()
    {
        QString erro;
        const std::optional<QString> familia = certificado::familia_certificado(pasta_fontes(), &erro);
        QVERIFY2(familia, qPrintable(erro));
        QCOMPARE(*familia, QStringLiteral("Liberation Sans"));
        QVERIFY(!certificado::familia_certificado(QStringLiteral("/nenhuma/pasta/"), &erro));
        QCOMPARE(erro,
            QStringLiteral("Fonte do certificado não encontrada: /nenhuma/pasta/LiberationSans-Regular.ttf"));
    }
};

QTEST_MAIN(TesteFontes)
#include "test_fontes_certificado.moc"
