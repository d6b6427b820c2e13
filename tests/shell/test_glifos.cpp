// Every character the program can show has a glyph in the fonts it ships: the
// string literals of the sources and the texts of the shipped databases are read
// character by character and each must be in one of the installation's fonts that
// the window theme names. A symbol no shipped font carries is an empty box on a
// workstation without it.
#include "kit/estilo.h"
#include "shell/recursos_instalacao.h"
#include "store/caminhos.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMap>
#include <QRawFont>
#include <QSet>
#include <QTest>

using namespace termovix;

namespace {

// Characters of the C++ string literals in text, as written (escapes \uXXXX and
// \UXXXXXXXX decoded, the other escapes dropped), skipping comments and character
// literals.
QList<char32_t> caracteres_de_literais(const QString& texto)
{
    const QList<uint> cp = texto.toUcs4();
    QList<char32_t> saida;
    const qsizetype n = cp.size();
    auto hex = [&](qsizetype de, int digitos) -> char32_t {
        char32_t v = 0;
        for (int k = 0; k < digitos && de + k < n; ++k)
            v = v * 16 + QString(QChar(cp[de + k])).toUInt(nullptr, 16);
        return v;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const uint c = cp[i];
        const uint proximo = i + 1 < n ? cp[i + 1] : 0;
        if (c == '/' && proximo == '/') {
            while (i < n && cp[i] != '\n')
                ++i;
        } else if (c == '/' && proximo == '*') {
            i += 2;
            while (i + 1 < n && !(cp[i] == '*' && cp[i + 1] == '/'))
                ++i;
            ++i;
        } else if (c == '\'') {
            // A character literal, or a digit separator (1'000) which needs no skipping.
            if (i > 0 && QChar(cp[i - 1]).isLetterOrNumber() && proximo != '\\')
                continue;
            ++i;
            while (i < n && cp[i] != '\'')
                i += cp[i] == '\\' ? 2 : 1;
        } else if (c == 'R' && proximo == '"') {
            qsizetype abre = i + 2;
            QString delimitador;
            while (abre < n && cp[abre] != '(')
                delimitador += QChar(cp[abre++]);
            const QString fim = QLatin1Char(')') + delimitador + QLatin1Char('"');
            const QString resto = QString::fromUcs4(
                reinterpret_cast<const char32_t*>(cp.constData()) + abre + 1, n - abre - 1);
            const qsizetype ate = resto.indexOf(fim);
            for (const uint u : resto.left(ate).toUcs4())
                saida << char32_t(u);
            i = abre + 1 + QStringView(resto).left(ate).toUcs4().size() + fim.size() - 1;
        } else if (c == '"') {
            for (++i; i < n && cp[i] != '"'; ++i) {
                if (cp[i] != '\\') {
                    saida << char32_t(cp[i]);
                    continue;
                }
                const uint e = i + 1 < n ? cp[i + 1] : 0;
                if (e == 'u') {
                    saida << hex(i + 2, 4);
                    i += 5;
                } else if (e == 'U') {
                    saida << hex(i + 2, 8);
                    i += 9;
                } else {
                    ++i;
                }
            }
        }
    }
    return saida;
}

// Characters of the single-quoted SQL texts ('' is a quote inside one).
QList<char32_t> caracteres_de_textos_sql(const QString& texto)
{
    QList<char32_t> saida;
    bool dentro = false;
    for (const uint c : texto.toUcs4()) {
        if (c == '\'')
            dentro = !dentro;
        else if (dentro)
            saida << char32_t(c);
    }
    return saida;
}

bool visivel(char32_t c)
{
    const QChar::Category categoria = QChar::category(c);
    return !QChar::isSpace(c) && categoria != QChar::Other_Control && categoria != QChar::Other_Format;
}

// Every visible character of the files under pasta with the given name patterns, each
// with the first file that has it.
void coletar(const QString& pasta, const QStringList& padroes, QList<char32_t> (*extrair)(const QString&),
    QMap<char32_t, QString>& onde)
{
    QDirIterator it(pasta, padroes, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(caminho));
        for (const char32_t c : extrair(QString::fromUtf8(f.readAll())))
            if (visivel(c) && !onde.contains(c))
                onde.insert(c, caminho);
    }
}

QString descrever(char32_t c)
{
    return QString::fromUcs4(&c, 1) + QStringLiteral(" U+") + QString::number(c, 16).toUpper();
}

} // namespace

class TesteGlifos : public QObject {
    Q_OBJECT

    Instalacao instalacao_;
    QList<QRawFont> fontes_; // the shipped faces of the theme's families

private slots:
    void initTestCase()
    {
        instalacao_.local_instalado = qEnvironmentVariable("TERMOVIX_ASSETS_DIR") + QLatin1Char('/');
        const QStringList temas = estilo::familias_interface();
        const QDir pasta(instalacao_.fontes());
        for (const QString& arquivo : pasta.entryList({ QStringLiteral("*.ttf") }, QDir::Files)) {
            QRawFont fonte(pasta.filePath(arquivo), 12);
            QVERIFY2(fonte.isValid(), qPrintable(arquivo));
            if (temas.contains(fonte.familyName()))
                fontes_ << fonte;
        }
    }

    void o_leitor_de_literais_ve_o_que_a_janela_mostra_data()
    {
        QTest::addColumn<QString>("fonte");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("texto e escapes")
            << QStringLiteral(R"src(f(QStringLiteral("Ação \u2716 \U0001F56D\n");)src")
            << QStringLiteral("Ação \u2716 \U0001F56D");
        QTest::newRow("comentários ficam de fora")
            << QStringLiteral("// \"☐\"\n/* \"⏳\" */ x(\"ok\");") << QStringLiteral("ok");
        QTest::newRow("aspas escapadas e caracteres")
            << QStringLiteral(R"src(c('"'); s("a\"b"); n = 1'000;)src") << QStringLiteral("ab");
        QTest::newRow("texto bruto") << QStringLiteral("QStringLiteral(R\"(a \"⧩\" b)\") + \"c\"")
                                     << QStringLiteral("a \"⧩\" bc");
    }

    void o_leitor_de_literais_ve_o_que_a_janela_mostra()
    {
        QFETCH(QString, fonte);
        QFETCH(QString, esperado);
        const QList<char32_t> lidos = caracteres_de_literais(fonte);
        QCOMPARE(QString::fromUcs4(lidos.constData(), lidos.size()), esperado);
    }

    void as_familias_do_tema_vem_da_instalacao()
    {
        // The first family is the workstation's own choice (Windows); every other
        // one must be in the installation, not borrowed from the machine.
        const QStringList carregadas = carregar_fontes(instalacao_);
        const QStringList temas = estilo::familias_interface();
        for (const QString& familia : temas.mid(1))
            QVERIFY2(carregadas.contains(familia), qPrintable(familia));
    }

    void todo_caractere_mostrado_tem_glifo()
    {
        QMap<char32_t, QString> onde;
        const QString raiz = qEnvironmentVariable("TERMOVIX_SOURCE_DIR");
        coletar(raiz + QStringLiteral("/src"), { QStringLiteral("*.cpp"), QStringLiteral("*.h") },
            caracteres_de_literais, onde);
        coletar(raiz + QStringLiteral("/data"), { QStringLiteral("*.sql") }, caracteres_de_textos_sql, onde);
        // The walk reaches the windows' symbols, written as characters and as escapes.
        QVERIFY(onde.contains(U'ç'));
        QVERIFY(onde.contains(U'\u23F7'));
        QVERIFY(onde.contains(U'\u2716'));

        QStringList sem_glifo;
        for (auto it = onde.cbegin(); it != onde.cend(); ++it) {
            const char32_t c = it.key();
            const bool tem = std::any_of(
                fontes_.cbegin(), fontes_.cend(), [c](const QRawFont& f) { return f.supportsCharacter(c); });
            if (!tem)
                sem_glifo << descrever(c) + QStringLiteral(" (") + it.value() + QLatin1Char(')');
        }
        QVERIFY2(sem_glifo.isEmpty(), qPrintable(sem_glifo.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TesteGlifos)
#include "test_glifos.moc"
