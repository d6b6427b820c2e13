// The serial trace: every frame a driver sends and receives, in hexadecimal with
// its time, under the category of its device area; nothing unless switched on.
#include "comm/calibrador.h"
#include "comm/forno_oderan.h"
#include "comm/registro_comunicacao.h"
#include "comm/vortal.h"
#include "hex.h"
#include "linha_memoria.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace termovix;

namespace {

// One message as the handler received it, with the category kept apart from the text so that both
// can be checked.
struct Mensagem {
    QString categoria;
    QString texto;
};
// Global because Qt's message handler is a plain function and can carry no state of its own. init
// empties it before each test.
QList<Mensagem> capturadas;

// Keeps messages of every level, not only the trace's, so an unexpected warning would also upset
// the counts below.
void capturar(QtMsgType, const QMessageLogContext& contexto, const QString& texto)
{
    capturadas.append({ QString::fromLatin1(contexto.category), texto });
}

// One exchange with the device of area: the reply is not one the driver accepts,
// which the trace shows as it came.
QByteArray trocar_com(const QString& area, const QByteArray& resposta)
{
    // The line gives the same reply to whatever is written. It is moved into the driver, so p is
    // valid only while that driver lives; each branch therefore takes the first frame written
    // before its driver goes out of scope.
    auto linha = std::make_unique<LinhaMemoria>([resposta](const QByteArray&) { return resposta; });
    LinhaMemoria* p = linha.get();
    // A driver may throw on a reply it does not accept. The exception is dropped because the trace
    // is what matters here, not the reading.
    const auto tentar = [](auto&& operacao) {
        try {
            operacao();
        } catch (const std::exception&) {
        }
    };
    if (area == "kestro") {
        Calibrador k(std::move(linha));
        tentar([&] { k.ler_valor_canal_entrada(); });
        return p->escritos().value(0);
    }
    if (area == "vortal") {
        Vortal v(std::move(linha), QStringLiteral("°C"));
        tentar([&] { v.ler_valor_canal_entrada(); });
        return p->escritos().value(0);
    }
    if (area == "forno") {
        Forno_oderan f(std::move(linha));
        tentar([&] { f.ler_valor_pv(QStringLiteral("forno1")); });
        return p->escritos().value(0);
    }
    // Any other area, in practice plurex, goes without a driver: the line is wrapped by hand in
    // the tracer, with one write and one read to match a driver's exchange.
    auto rastreada = registro::rastrear(std::move(linha), registro::plurex());
    rastreada->escrever(hex("05"));
    rastreada->ler(resposta.size());
    return hex("05");
}

// Matches the whole text: date, time with milliseconds, then the direction in group 1 and the
// bytes, or a note in their place, in group 2.
const QRegularExpression linha_registro(
    QStringLiteral("\\A\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} (enviado|recebido) (.+)\\z"));

} // namespace

class TestRegistroComunicacao : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        capturadas.clear();
        qInstallMessageHandler(capturar);
    }
    // Runs after failed tests too. Without the reset of the rules, a category switched on by one
    // test would stay on and break desligado_por_padrao.
    void cleanup()
    {
        qInstallMessageHandler(nullptr);
        QLoggingCategory::setFilterRules(QString());
    }

    void cada_area_na_sua_categoria_data()
    {
        QTest::addColumn<QString>("area");
        for (const char* area : { "kestro", "vortal", "forno", "plurex" })
            QTest::newRow(area) << QString::fromLatin1(area);
    }
    void cada_area_na_sua_categoria()
    {
        QFETCH(QString, area);
        // Switches on just the area under test, which lets the second half check that the others
        // write nothing.
        QLoggingCategory::setFilterRules(QStringLiteral("termovix.comm.%1.debug=true").arg(area));
        const QByteArray resposta = hex("0A 0B FF");
        const QByteArray enviado = trocar_com(area, resposta);

        QVERIFY(!enviado.isEmpty());
        // One exchange gives exactly two messages, one per direction.
        QCOMPARE(capturadas.size(), 2);
        QStringList vistos;
        for (const Mensagem& m : capturadas) {
            QCOMPARE(m.categoria, QStringLiteral("termovix.comm.") + area);
            const auto achado = linha_registro.match(m.texto);
            QVERIFY2(achado.hasMatch(), qPrintable(m.texto));
            vistos << achado.captured(1) + QLatin1Char(' ') + achado.captured(2);
        }
        // Order counts: sent before received. The sent bytes are compared with what the line
        // really got, so the trace cannot differ from the wire.
        QCOMPARE(vistos, QStringList({ "enviado " + em_hex(enviado), "recebido 0A 0B FF" }));

        // The other areas stay quiet.
        capturadas.clear();
        for (const char* outra : { "kestro", "vortal", "forno", "plurex" })
            if (area != QLatin1String(outra))
                trocar_com(QString::fromLatin1(outra), resposta);
        QVERIFY(capturadas.isEmpty());
    }

    void desligado_por_padrao()
    {
        for (const char* area : { "kestro", "vortal", "forno", "plurex" })
            trocar_com(QString::fromLatin1(area), hex("01"));
        QVERIFY(capturadas.isEmpty());
    }

    void resposta_que_nao_veio()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("termovix.comm.forno.debug=true"));
        trocar_com(QStringLiteral("forno"), {});
        // Guards the next line, since last() must not be called on an empty list.
        QVERIFY(!capturadas.isEmpty());
        QVERIFY2(capturadas.last().texto.endsWith(QStringLiteral(" recebido (nada)")),
            qPrintable(capturadas.last().texto));
    }

    void opcao_da_linha_de_comando_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("tem");
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("sem a opção") << QStringList { "termovix" } << false << QString();
        QTest::newRow("separada") << QStringList { "termovix", "--registrar-comunicacao", "/tmp/r.txt" }
                                  << true << "/tmp/r.txt";
        QTest::newRow("com igual") << QStringList { "termovix", "--registrar-comunicacao=C:/r 1.txt" } << true
                                   << "C:/r 1.txt";
        // The option without its file is not the same as no option: the result holds a value, but
        // an empty one, so the caller can tell the two apart.
        QTest::newRow("sem o arquivo")
            << QStringList { "termovix", "--registrar-comunicacao" } << true << QString();
    }
    void opcao_da_linha_de_comando()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, tem);
        QFETCH(QString, arquivo);
        const auto achado = registro::arquivo_da_opcao(argumentos);
        QCOMPARE(achado.has_value(), tem);
        // The result may be dereferenced only when it holds a value.
        if (tem)
            QCOMPARE(*achado, arquivo);
    }

    // Last: it takes the program's messages for good.
    void gravado_no_arquivo()
    {
        // Removes the handler that init installed, so that capturar is out of the way before
        // gravar_em takes over the messages.
        qInstallMessageHandler(nullptr);
        QTemporaryDir pasta;
        QString erro;
        // The parent folder does not exist, so opening must fail, return false and fill erro.
        QVERIFY(!registro::gravar_em(pasta.filePath(QStringLiteral("nao/existe/r.txt")), &erro));
        QVERIFY(!erro.isEmpty());

        const QString caminho = pasta.filePath(QStringLiteral("comunicacao.txt"));
        // No filter rule is set in this test, so gravar_em itself must switch the categories on
        // for the lines to appear.
        QVERIFY(registro::gravar_em(caminho, &erro));
        const QByteArray enviado = trocar_com(QStringLiteral("kestro"), hex("0A 0B"));
        trocar_com(QStringLiteral("forno"), hex("0C"));
        // Belongs to no traced area and must stay out of the file: two exchanges of two lines each
        // make the four counted below.
        qWarning("outra mensagem");
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        // The trace is still active while the file is read, so each line must have reached the
        // file by the time its exchange ends.
        const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 4);
        QVERIFY(linhas[0].startsWith(QStringLiteral("termovix.comm.kestro: ")));
        QVERIFY(linhas[0].endsWith(QStringLiteral(" enviado ") + em_hex(enviado)));
        QVERIFY(linhas[1].endsWith(QStringLiteral(" recebido 0A 0B")));
        QVERIFY(linhas[3].startsWith(QStringLiteral("termovix.comm.forno: ")));
    }
};

// Slots run in the order they are declared, which is what keeps gravado_no_arquivo last.
QTEST_GUILESS_MAIN(TestRegistroComunicacao)
#include "test_registro_comunicacao.moc"
