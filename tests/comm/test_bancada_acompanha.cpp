// A calibrator whose input's sensor sits in a furnace block reads that block: in
// memory through the drivers, and over pseudo-terminals through the furnace's
// status file, which may be missing or half a file at any moment.
#include "bancada.h"
#include "bancada_em_memoria.h"
#include "comm/calibrador.h"
#include "comm/forno_oderan.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cmath>

using namespace termovix;
using namespace termovix::teste;

namespace {

// The Kestro reads the block plus its sensor's fixed error (up to 0.3 °C).
constexpr double erro_sensor_max = 0.35;

// A Kestro whose input's thermocouple sits in block bloco of a furnace in memory,
// each with its driver.
struct KestroNoForno {
    KestroNoForno(const QString& modelo, double escala_tempo, int bloco)
        : forno(forno_simulado(modelo, escala_tempo))
        , kestro(kestro_simulado(25.0))
    {
        kestro.acompanhar(forno, bloco);
        k.configura_canal_entrada("K", "junta fria interna °C");
    }
    DispositivoEmMemoria forno;
    DispositivoEmMemoria kestro;
    Forno_oderan f { forno.abrir() };
    Calibrador k { kestro.abrir() };
};

QString perto(double lido, double esperado)
{
    return QString("lido %1, esperado %2").arg(lido).arg(esperado);
}

// The input's reading once it has come within the sensor's error of alvo, or the last
// one after five seconds: two bench processes on a busy machine may need longer than
// the furnace's few time constants to pass the temperature through their file.
double ler_ate_chegar(Calibrador& k, double alvo)
{
    QElapsedTimer relogio;
    relogio.start();
    double lido = k.ler_valor_canal_entrada();
    while (std::abs(lido - alvo) >= erro_sensor_max && relogio.elapsed() < 5000) {
        QThread::msleep(20);
        lido = k.ler_valor_canal_entrada();
    }
    return lido;
}

} // namespace

class TestBancadaAcompanha : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;

    BancadaEmExecucao* iniciar(const QStringList& args)
    {
        auto* b
            = new BancadaEmExecucao(args + QStringList { "--semente", "1", "--ruido", "0" }, pasta_.path());
        if (!b->iniciou())
            qWarning() << "a bancada não iniciou:" << args;
        return b;
    }

    void escrever(const QString& caminho, const QByteArray& conteudo)
    {
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(conteudo), conteudo.size());
    }

private slots:
    // Block 2 heats from the room's temperature to its new set point over about a
    // third of a real second; every reading on the way is the block's temperature
    // of that moment.
    void em_memoria_segue_o_bloco_ate_o_set_point()
    {
        KestroNoForno b(QStringLiteral("BMT"), 2000, 2);
        b.f.escrever_set_point("forno2", 400.0);

        QList<double> leituras;
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < 5000) {
            const double antes = *b.forno.temperatura_bloco(1);
            const double lido = b.k.ler_valor_canal_entrada();
            const double depois = *b.forno.temperatura_bloco(1);
            QVERIFY2(lido > antes - erro_sensor_max && lido < depois + erro_sensor_max,
                qPrintable(QString("lido %1 entre %2 e %3").arg(lido).arg(antes).arg(depois)));
            leituras << lido;
            if (std::abs(lido - 400) < erro_sensor_max)
                break;
            QThread::msleep(10);
        }
        QVERIFY2(leituras.first() < 200, qPrintable(perto(leituras.first(), 23)));
        QVERIFY2(std::abs(leituras.last() - 400) < erro_sensor_max, qPrintable(perto(leituras.last(), 400)));
        // Block 1 was left alone: the reading is block 2's, not the furnace's first.
        QVERIFY(*b.forno.temperatura_bloco(0) < 30);
    }

    void em_memoria_temperatura_digitada_deixa_de_seguir()
    {
        KestroNoForno b(QStringLiteral("MT"), 1e7, 1);
        b.f.escrever_set_point("forno1", 150.0);
        QThread::msleep(5); // hours of furnace time
        double lido = b.k.ler_valor_canal_entrada();
        QVERIFY2(std::abs(lido - 150) < erro_sensor_max, qPrintable(perto(lido, 150)));

        b.kestro.temperatura(40.0);
        b.f.escrever_set_point("forno1", 300.0);
        QThread::msleep(5);
        QVERIFY(std::abs(b.f.ler_valor_pv("forno1") - 300) < 0.01);
        lido = b.k.ler_valor_canal_entrada();
        QVERIFY2(std::abs(lido - 40) < erro_sensor_max, qPrintable(perto(lido, 40)));
    }

    // The furnace and the Kestro as two bench processes, sharing only the file.
    void kestro_le_o_bloco_de_um_forno_da_bancada()
    {
        const QString estado = pasta_.filePath("forno.json");
        std::unique_ptr<BancadaEmExecucao> fb(iniciar({ "forno", "--modelo", "BMT", "--escala-tempo", "1000",
            "--tau", "20", "--arquivo-estado", estado }));
        std::unique_ptr<BancadaEmExecucao> kb(
            iniciar({ "kestro", "--forno-estado", estado, "--bloco", "2" }));
        QVERIFY(fb->iniciou() && kb->iniciou());
        Forno_oderan f(fb->abrir());
        Calibrador k(kb->abrir());
        k.configura_canal_entrada("K", "junta fria interna °C");
        f.escrever_set_point("forno2", 300.0);
        QThread::msleep(400); // twenty time constants of furnace time
        double lido = ler_ate_chegar(k, 300);
        QVERIFY2(std::abs(lido - 300) < erro_sensor_max, qPrintable(perto(lido, 300)));
        QVERIFY(kb->comando("estado").contains("temperatura 300 (bloco 2 do forno em " + estado + ")"));

        // The status file keeps the state line and gives each block its temperature.
        QFile arquivo(estado);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QJsonObject situacao = QJsonDocument::fromJson(arquivo.readAll()).object();
        QVERIFY(situacao.value("estado").toString().startsWith("forno1 BT"));
        const QJsonArray blocos = situacao.value("blocos").toArray();
        QCOMPARE(blocos.size(), 2);
        QCOMPARE(blocos[1].toObject().value("modelo").toString(), QString("MT"));
        QCOMPARE(blocos[1].toObject().value("set_point").toDouble(), 300.0);
        QVERIFY(std::abs(blocos[1].toObject().value("temperatura").toDouble() - 300) < 0.01);
        QVERIFY(blocos[0].toObject().value("set_point").isNull());
        QVERIFY(std::abs(blocos[0].toObject().value("temperatura").toDouble() - 23) < 0.01);

        QCOMPARE(kb->comando("temperatura 55"), "ok");
        f.escrever_set_point("forno2", 200.0);
        QThread::msleep(400);
        lido = ler_ate_chegar(k, 55);
        QVERIFY2(std::abs(lido - 55) < erro_sensor_max, qPrintable(perto(lido, 55)));
    }

    // While the file is missing, unreadable or without the block, the input keeps
    // the last temperature it read, at first --temperatura.
    void arquivo_sem_o_bloco_mantem_o_ultimo_valor()
    {
        const QString estado = pasta_.filePath("ausente.json");
        std::unique_ptr<BancadaEmExecucao> kb(
            iniciar({ "kestro", "--forno-estado", estado, "--bloco", "2", "--temperatura", "30" }));
        QVERIFY(kb->iniciou());
        Calibrador k(kb->abrir());
        k.configura_canal_entrada("Pt100 IEC", "4 fios °C");
        auto confere = [&](double esperado) {
            const double lido = k.ler_valor_canal_entrada();
            return std::abs(lido - esperado) < erro_sensor_max;
        };
        QVERIFY(confere(30));

        const QByteArray dois_blocos
            = R"({ "estado": "", "blocos": [ { "temperatura": 100 }, { "temperatura": 250.5 } ] })";
        escrever(estado, dois_blocos);
        QVERIFY(confere(250.5));
        QVERIFY(QFile::remove(estado));
        QVERIFY(confere(250.5));
        escrever(estado, dois_blocos.left(dois_blocos.size() / 2));
        QVERIFY(confere(250.5));
        escrever(estado, R"({ "blocos": [ { "temperatura": 100 } ] })");
        QVERIFY(confere(250.5));
        escrever(estado, R"({ "blocos": [ { "temperatura": 100 }, { "temperatura": "quente" } ] })");
        QVERIFY(confere(250.5));
        escrever(estado, R"({ "blocos": [ { "temperatura": 100 }, { "temperatura": 180 } ] })");
        QVERIFY(confere(180));
    }

    void opcoes_invalidas_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("erro");
        QTest::newRow("bloco 3") << QStringList { "--forno-estado", "f.json", "--bloco", "3" }
                                 << "--bloco deve ser 1 ou 2";
        QTest::newRow("bloco sem arquivo")
            << QStringList { "--bloco", "2" } << "--bloco vale só com --forno-estado";
    }
    void opcoes_invalidas()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, erro);
        QProcess p;
        p.start(BANCADA_EXE, QStringList { "kestro" } + args);
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY2(QString::fromUtf8(p.readAllStandardError()).contains(erro), qPrintable(erro));
    }
};

QTEST_GUILESS_MAIN(TestBancadaAcompanha)
#include "test_bancada_acompanha.moc"
