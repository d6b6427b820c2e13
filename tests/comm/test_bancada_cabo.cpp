// A pulled cable on the bench: a simulator killed and started again on its state
// file comes back as the device left running would, not cold; a state that is not
// its own, or none at all, starts it cold.
#include "bancada.h"
#include "comm/calibrador.h"
#include "comm/forno_oderan.h"
#include "comm/vortal.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cmath>

using namespace termovix;

class TestBancadaCabo : public QObject {
    Q_OBJECT

    QTemporaryDir anuncios_;
    // Holds the fixed links and the state files, and outlives each single simulator; tests that
    // must not share state use different names in it.
    QTemporaryDir portas_;

    // The seed goes into a copy of the list, so the caller's args still ends with the path from
    // onde_guarda, and args.last() can be used to find the state file.
    std::unique_ptr<BancadaEmExecucao> iniciar(const QStringList& args)
    {
        auto b
            = std::make_unique<BancadaEmExecucao>(args + QStringList { "--semente", "1" }, anuncios_.path());
        if (!b->iniciou())
            qWarning() << "a bancada não iniciou:" << args;
        return b;
    }

    // Where the state lives, between the options that name it.
    QStringList onde_guarda(const QString& como, const QString& nome)
    {
        const QString caminho = portas_.filePath(nome);
        // With a fixed port no state file is named: it is kept beside the link, at the link's path
        // plus ".estado.json".
        if (como == "porta fixa")
            return { "--porta-fixa", caminho };
        return { "--arquivo-estado", caminho + ".json" };
    }

    // Gives both calibrators through their common base, so one test body serves the two. The
    // driver owns the line opened here.
    static std::unique_ptr<DriverCalibrador> driver(const QString& qual, const BancadaEmExecucao& b)
    {
        if (qual == "vortal")
            return std::make_unique<Vortal>(b.abrir(), "°C");
        return std::make_unique<Calibrador>(b.abrir());
    }

private slots:
    void forno_retoma_o_estado_data()
    {
        QTest::addColumn<QString>("como");
        QTest::newRow("porta fixa") << "porta fixa";
        QTest::newRow("arquivo de estado") << "arquivo de estado";
    }
    void forno_retoma_o_estado()
    {
        QFETCH(QString, como);
        const QStringList args = QStringList { "forno", "--modelo", "BMT", "--escala-tempo", "60" }
            + onde_guarda(como, "forno-" + como.left(1));
        auto b = iniciar(args);
        QVERIFY(b->iniciou());
        double antes = 0;
        {
            Forno_oderan f(b->abrir());
            f.configura_canal_entrada("forno1", "unidade", "°F");
            f.configura_canal_entrada("forno1", "Pt100 IEC", "3 fios");
            f.escrever_set_point("forno1", 212.0);
            f.configura_canal_entrada("forno2", "TC J", "junta fria externa");
            f.escrever_set_point("forno2", 300.0);
            f.escrever_set_point("forno2", "off");
            QThread::msleep(1500); // 90 s of furnace time: well on the way to 100 °C
            antes = f.ler_valor_pv("forno1");
            f.close();
        }
        QVERIFY2(antes > 130, qPrintable(QString::number(antes)));
        if (como == "porta fixa")
            QVERIFY(QFile::exists(args.last() + ".estado.json"));

        b->matar();
        b = iniciar(args);
        QVERIFY(b->iniciou());
        QVERIFY2(b->erros().contains("Estado retomado"), qPrintable(b->erros()));
        Forno_oderan f(b->abrir());
        QCOMPARE(f.ler_valor_set_point("forno1"), 212.0);
        QCOMPARE(f.ler_configuracao_canal_entrada("forno1"), (ConfiguracaoCanal { "Pt100 IEC", "3 fios" }));
        // Where it stood, or further on towards the set point: the block kept heating
        // while the cable was out.
        const double depois = f.ler_valor_pv("forno1");
        QVERIFY2(depois > antes - 0.01 && depois < 212.01,
            qPrintable(QString("%1 -> %2 °F").arg(antes).arg(depois)));
        // The input reads the block, which heats on between two exchanges (a degree in
        // tens of milliseconds at this pace): within the process values read around it.
        const double entrada = f.ler_valor_canal_entrada("forno1");
        const double pv_depois = f.ler_valor_pv("forno1");
        QVERIFY2(entrada > depois - 1 && entrada < pv_depois + 1,
            qPrintable(QString("%1 < %2 < %3 °F").arg(depois).arg(entrada).arg(pv_depois)));
        QVERIFY(std::isnan(f.ler_valor_set_point("forno2")));
        QCOMPARE(
            f.ler_configuracao_canal_entrada("forno2"), (ConfiguracaoCanal { "TC J", "junta fria externa" }));
        f.close();
    }

    void calibrador_retoma_o_estado_data()
    {
        QTest::addColumn<QString>("calibrador");
        QTest::newRow("kestro") << "kestro";
        QTest::newRow("vortal") << "vortal";
    }
    void calibrador_retoma_o_estado()
    {
        QFETCH(QString, calibrador);
        // The options say "indicador" in both starts, while the console later switches to a
        // transmitter. The second start thus shows that the kept state wins over the command line.
        const QStringList args = QStringList { calibrador, "--instrumento", "indicador" }
            + onde_guarda("porta fixa", calibrador);
        auto b = iniciar(args);
        QVERIFY(b->iniciou());
        {
            auto k = driver(calibrador, *b);
            k->configura_canal_entrada("Pt100 IEC", "3 fios °C");
            k->configura_canal_saida("J", "junta fria interna °C");
            k->escrever_valor_canal_saida(123.5);
            k->close();
        }
        QCOMPARE(b->comando("temperatura 80"), "ok");
        QCOMPARE(b->comando("instrumento transmissor 0 150"), "ok");

        b->matar();
        b = iniciar(args);
        QVERIFY(b->iniciou());
        auto k = driver(calibrador, *b);
        QCOMPARE(k->ler_configuracao_canal_entrada(), (ConfiguracaoCanal { "Pt100 IEC", "3 fios °C" }));
        QCOMPARE(k->ler_configuracao_canal_saida(), (ConfiguracaoCanal { "TC J", "junta fria interna °C" }));
        QCOMPARE(k->ler_valor_canal_saida(), 123.5);
        const double lido = k->ler_valor_canal_entrada();
        QVERIFY2(std::abs(lido - 80) < 0.5, qPrintable(QString::number(lido)));
        QVERIFY2(b->comando("estado").contains("temperatura 80"), "a temperatura digitada ficou");
        // The transmitter set at the console is still the instrument under test.
        QVERIFY(b->comando("indicador").startsWith("erro:"));
        k->close();
    }

    // The second start finds no state of its own: it comes back cold, and says so
    // when a file was there to read.
    void comeca_do_zero_data()
    {
        QTest::addColumn<QStringList>("primeira");
        QTest::addColumn<QStringList>("segunda");
        QTest::addColumn<QByteArray>("arquivo"); // replaces the state file in between
        QTest::addColumn<bool>("avisa");
        const QString p = portas_.filePath("forno-frio");
        const QStringList fixa { "forno", "--modelo", "BT", "--escala-tempo", "60", "--porta-fixa", p };
        const QStringList bmt { "forno", "--modelo", "BMT", "--escala-tempo", "60", "--porta-fixa", p };
        // Both starts use the same path, but the state of a one-block BT must not be applied to a
        // BMT, which has two blocks.
        QTest::newRow("outro modelo") << fixa << bmt << QByteArray() << true;
        QTest::newRow("outro dispositivo")
            << fixa << fixa << QByteArray(R"({ "dispositivo": "Kestro 100/200", "saida": 5, "blocos": [
                 { "modelo": "BT", "set_point": 100, "temperatura": 90, "unidade": "°C", "tipo": 1, "modo": 1 } ] })")
            << true;
        // JSON cut off in the middle must count as no state, with a warning, and not stop the
        // simulator from starting.
        QTest::newRow("ilegível") << fixa << fixa << QByteArray("{ \"dispositivo\": ") << true;
        QTest::newRow("outra porta fixa")
            << fixa << QStringList { "forno", "--escala-tempo", "60", "--porta-fixa", p + "-2" }
            << QByteArray() << true;
        const QStringList sem { "forno", "--modelo", "BT", "--escala-tempo", "60" };
        // With no path given there is no file to ignore, so this row expects no warning.
        QTest::newRow("sem porta fixa nem arquivo") << sem << sem << QByteArray() << false;
    }
    void comeca_do_zero()
    {
        QFETCH(QStringList, primeira);
        QFETCH(QStringList, segunda);
        QFETCH(QByteArray, arquivo);
        QFETCH(bool, avisa);
        auto b = iniciar(primeira);
        QVERIFY(b->iniciou());
        {
            Forno_oderan f(b->abrir());
            f.escrever_set_point("forno1", 100.0);
            QThread::msleep(1000);
            // One real second is 60 s of furnace time. Being above 50 here makes the 23 expected
            // after the restart proof of a cold start.
            QVERIFY(f.ler_valor_pv("forno1") > 50);
            f.close();
        }
        b->matar();
        // An empty array means that the file stays as the first run left it. The replacement is
        // written after the kill, so the running simulator cannot overwrite it.
        if (!arquivo.isEmpty()) {
            QFile f(primeira.last() + ".estado.json");
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(arquivo);
        }
        b = iniciar(segunda);
        QVERIFY(b->iniciou());
        QCOMPARE(b->erros().contains("ignorado"), avisa);
        Forno_oderan f(b->abrir());
        QVERIFY(std::isnan(f.ler_valor_set_point("forno1")));
        QVERIFY(std::abs(f.ler_valor_pv("forno1") - 23) < 0.5);
        f.close();
    }

    // A status file that others read keeps its shape: the furnace's blocks and the
    // calibrator's values stay where they were, the kept state only adds to them.
    void arquivo_de_estado_mostra_o_que_guarda()
    {
        const QStringList args
            = QStringList { "forno", "--modelo", "BT" } + onde_guarda("porta fixa", "forno-f");
        auto b = iniciar(args);
        QVERIFY(b->iniciou());
        Forno_oderan f(b->abrir());
        f.configura_canal_entrada("forno1", "unidade", "°F");
        f.configura_canal_entrada("forno1", "Pt100 IEC", "3 fios");
        // The file is read while the simulator still runs, so the settings sent just above must
        // already be in it.
        QFile arquivo(args.last() + ".estado.json");
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QJsonObject situacao = QJsonDocument::fromJson(arquivo.readAll()).object();
        const QJsonObject bloco = situacao["blocos"].toArray().at(0).toObject();
        QCOMPARE(situacao["dispositivo"].toString(), "Forno Termovix Lumic Oderan");
        QCOMPARE(bloco["modelo"].toString(), "BT");
        QCOMPARE(bloco["unidade"].toString(), "°F");
        // An absent key would be undefined, not null, in Qt's JSON, so this also checks that
        // set_point is present without a value.
        QVERIFY(bloco["set_point"].isNull());
        QVERIFY(bloco["temperatura"].isDouble());
        f.close();
    }
};

QTEST_GUILESS_MAIN(TestBancadaCabo)
#include "test_bancada_cabo.moc"
