// What the calibration procedures need of the bench, through the product's
// calibrator drivers over real pseudo-terminals: the pump behind the pressure
// modules, the transmitters' loop current, the indicator's display a test types,
// and faults that arrive at a chosen exchange or for a stretch of time.
#include "bancada.h"
#include "comm/calibrador.h"
#include "comm/falha_comunicacao.h"
#include "comm/forno_oderan.h"
#include "comm/linha_serial_qt.h"
#include "comm/vortal.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

using namespace termovix;

namespace {

// Opens the bench's port and gives the line to the driver that matches the name; any name but
// "vortal" gets the Calibrador. Only the Vortal takes its unit here, the other driver receives it
// later through configura_canal_entrada. A port that does not open yields null, with the reason in
// the test log.
std::unique_ptr<DriverCalibrador> driver(
    const QString& calibrador, const BancadaEmExecucao& b, const QString& unidade = "°C")
{
    QString erro;
    auto linha = abrir_linha_serial(b.porta(), &erro);
    if (!linha) {
        qWarning() << "porta" << b.porta() << erro;
        return nullptr;
    }
    if (calibrador == "vortal")
        return std::make_unique<Vortal>(std::move(linha), unidade);
    return std::make_unique<Calibrador>(std::move(linha));
}

// A failed QVERIFY in here leaves only this helper: the test is marked as failed but its body goes
// on.
void escrever(const QString& caminho, const QByteArray& conteudo)
{
    // QSaveFile writes to a temporary file and puts it in place on commit, so a reader of the pump
    // file meets the old content or the new, not half of it.
    QSaveFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    QVERIFY(f.commit());
}

// How a read ended: "ok", or the failure kind by a short name.
QString desfecho(const Resultado<double>& r)
{
    // The failure is looked at only once ok() is false. Kinds without a short name come back with
    // their own text, so a mismatch in the comparison shows what really happened.
    if (r.ok())
        return "ok";
    switch (r.falha->tipo) {
    case TipoFalha::kestro_vazio:
        return "vazio";
    case TipoFalha::kestro_checksum:
        return "checksum";
    case TipoFalha::kestro_probe:
        return "probe";
    case TipoFalha::valor_fora_limites:
        return "fora";
    default:
        return "outra: " + r.falha->texto;
    }
}

} // namespace

// Each test starts its own bench, talks to it through a product driver on the bench's port, and
// steers it from the side through console commands or files. Driver set-up also costs exchanges,
// which matters wherever a fault counts them.
class TestBancadaCenarios : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;

    // Appends a fixed seed to the arguments, so that noise does not turn a test into a matter of
    // luck. The returned object owns the running bench and must outlive the driver calls made on
    // its port.
    std::unique_ptr<BancadaEmExecucao> iniciar(const QStringList& args)
    {
        return std::make_unique<BancadaEmExecucao>(args + QStringList { "--semente", "1" }, pasta_.path());
    }

private slots:
    // The reference pressure the gauge procedure reads is what the pump file says,
    // plus the module's own error; a file being rewritten or gone keeps the last
    // good value instead of inventing one.
    void bomba_por_arquivo_data()
    {
        QTest::addColumn<QString>("calibrador");
        QTest::newRow("Kestro 100/200, CP1") << "kestro";
        QTest::newRow("Kestro Vortal, escala no painel") << "vortal";
    }
    void bomba_por_arquivo()
    {
        QFETCH(QString, calibrador);
        QTemporaryDir dir;
        const QString arquivo = dir.filePath("bomba.txt");
        // The numbers are chosen so that each source can be told apart: 0.5 at the start plus a
        // module error of 0.25 reads 0.75. Noise is zero, as the comparisons below allow no
        // spread. Options take a decimal comma, while the file is tried with a comma and with a
        // point.
        auto b = iniciar({ calibrador, "--bomba-arquivo", arquivo, "--pressao", "0,5", "--erro-modulo",
            "0,25", "--ruido-modulo", "0" });
        QVERIFY(b->iniciou());
        auto k = driver(calibrador, *b, "bar");
        QVERIFY(k);
        // The Kestro's pressure module and unit are chosen by the driver; the Vortal's scale is
        // set on the bench's panel, through the console.
        if (calibrador == "kestro")
            k->configura_canal_entrada("CP1", "bar");
        else
            QCOMPARE(b->comando("painel entrada 81 1"), "ok");

        QCOMPARE(k->ler_valor_canal_entrada(), 0.75); // no file yet: the starting pressure
        escrever(arquivo, "1,5\n");
        // 1.5 from the file plus 0.25. There is no wait after the write, so the bench has to
        // notice the new content by the very next read.
        QCOMPARE(k->ler_valor_canal_entrada(), 1.75);
        escrever(arquivo, "3.25");
        QCOMPARE(k->ler_valor_canal_entrada(), 3.5);
        escrever(arquivo, "subindo");
        // The text is no number, so 3.25 stays in force and the reading remains 3.5; the removed
        // file below must give the same.
        QCOMPARE(k->ler_valor_canal_entrada(), 3.5);
        QVERIFY(QFile::remove(arquivo));
        QCOMPARE(k->ler_valor_canal_entrada(), 3.5);
        // The console takes the pump over.
        QCOMPARE(b->comando("pressao 7"), "ok");
        // Written after the console command on purpose: a bench still following the file would
        // read 1.25 instead of 7 + 0.25 = 7.25.
        escrever(arquivo, "1");
        QCOMPARE(k->ler_valor_canal_entrada(), 7.25);
    }

    void bomba_com_ruido()
    {
        auto b = iniciar({ "kestro", "--pressao", "10", "--ruido-modulo", "0,02" });
        QVERIFY(b->iniciou());
        auto k = driver("kestro", *b);
        k->configura_canal_entrada("CP2", "psi");
        // Collects the distinct readings. The limit check alone would also pass with a bench that
        // ignores the noise option and answers 10 each time, so at least two different values are
        // required at the end.
        QSet<double> vistos;
        for (int i = 0; i < 20; ++i) {
            const double v = k->ler_valor_canal_entrada();
            // The noise may move the reading by at most 0.02 to either side; the extra 1e-6 only
            // absorbs rounding of the transmitted value.
            QVERIFY2(std::abs(v - 10) <= 0.02 + 1e-6, qPrintable(QString::number(v)));
            vistos.insert(v);
        }
        QVERIFY(vistos.size() > 1);
    }

    // A scripted pump holds, ramps and steps on the bench's time.
    void bomba_por_roteiro()
    {
        // The bench's clock starts between these two readings of ours, so the bench's
        // time at any moment lies between (ours - iniciado) and ours: bounds that hold
        // however slowly a loaded machine starts the bench or answers a read.
        QElapsedTimer relogio;
        relogio.start();
        // Points are time:pressure, joined by straight lines: 2 is held from 0 s to 1 s, the two
        // points at 1 s make a step from 2 to 8, and the pressure then falls to 4 at 3 s.
        auto b = iniciar({ "kestro", "--bomba-roteiro", "0:2; 1:2; 1:8; 3:4", "--ruido-modulo", "0" });
        QVERIFY(b->iniciou());
        const qint64 iniciado = relogio.elapsed();
        auto k = driver("kestro", *b);
        k->configura_canal_entrada("CP1", "bar");
        const double antes = k->ler_valor_canal_entrada();
        // The bench's clock cannot be ahead of ours, so a read finished before 950 ms surely fell
        // before the step at 1 s. On a slower run the value may already be past it, and the
        // comparison is skipped.
        if (relogio.elapsed() < 950)
            QCOMPARE(antes, 2.0);
        // Counting from iniciado guarantees that at least 1.3 s have passed for the bench, beyond
        // the step. The maximum with 0 covers a machine that is already later than that.
        QTest::qWait(std::max<qint64>(0, iniciado + 1300 - relogio.elapsed()));
        // Taken before the read, this is the least time the bench can have reached; ate, taken
        // after it, is the most. With iniciado at 200 ms and a read from 1500 to 1510 ms, the
        // bounds are 1.3 s and 1.51 s, so the pressure must lie between 6.98 and 7.4.
        const double desde = (relogio.elapsed() - iniciado) / 1000.0;
        const double rampa = k->ler_valor_canal_entrada();
        // The ramp ends at 3 s, so the cap keeps the lower limit from dropping below the final 4
        // bar.
        const double ate = std::min(relogio.elapsed() / 1000.0, 3.0);
        // From 8 at 1 s down to 4 at 3 s: 2 bar per second.
        QVERIFY2(rampa <= 8 - 2 * (desde - 1) + 1e-3 && rampa >= 8 - 2 * (ate - 1) - 1e-3,
            qPrintable(QStringLiteral("%1 entre %2 s e %3 s").arg(rampa).arg(desde).arg(ate)));
        // At 3.2 s or later the script has run out, and the last point's value must be held.
        QTest::qWait(std::max<qint64>(0, iniciado + 3200 - relogio.elapsed()));
        QCOMPARE(k->ler_valor_canal_entrada(), 4.0);
    }

    void roteiro_invalido_data()
    {
        // Only a time that goes back is refused: two points at the same time are the valid way to
        // write a step, as bomba_por_roteiro does. The last row has separators but not one point.
        QTest::addColumn<QString>("roteiro");
        QTest::newRow("tempo que volta") << "0:1; 2:3; 1:4";
        QTest::newRow("tempo negativo") << "-1:1";
        QTest::newRow("sem valor") << "0:1; 3";
        QTest::newRow("texto") << "0:um";
        QTest::newRow("vazio") << " ; ";
    }
    void roteiro_invalido()
    {
        QFETCH(QString, roteiro);
        auto b = iniciar({ "kestro", "--bomba-roteiro", roteiro });
        // A bad script has to stop the bench at start-up instead of leaving the pump at some
        // default pressure.
        QVERIFY(!b->iniciou());
    }

    // The loop current read on the input channel follows the simulated temperature
    // (the output value) or the pump's pressure through the transmitter's span.
    void corrente_do_transmissor_data()
    {
        // The expected current is 4 + 16 × (value − start) / (end − start), plus the error in mA.
        // For 37.5 in 0 to 150 that is 4 + 4 + 0.05 = 8.05; for 0 in −50 to 150 it is 4 + 16 × 50
        // / 200 = 8. Outside the span the line goes on only to 20.5 or 3.8: 200 would otherwise
        // give about 25.3, and −20 about 1.9.
        QTest::addColumn<QString>("calibrador");
        QTest::addColumn<QString>("instrumento"); // tipo:inicio:fim:erro
        QTest::addColumn<double>("valor"); // output temperature, or pump pressure
        QTest::addColumn<double>("corrente");
        QTest::newRow("temperatura no meio da faixa") << "kestro"
                                                      << "transmissor:0:150:0" << 75.0 << 12.0;
        QTest::newRow("temperatura com erro") << "kestro"
                                              << "transmissor:0:150:0,05" << 37.5 << 8.05;
        QTest::newRow("faixa com início negativo") << "kestro"
                                                   << "transmissor:-50:150:0" << 0.0 << 8.0;
        QTest::newRow("acima da faixa satura") << "kestro"
                                               << "transmissor:0:150:0" << 200.0 << 20.5;
        QTest::newRow("abaixo da faixa satura") << "kestro"
                                                << "transmissor:0:150:0" << -20.0 << 3.8;
        QTest::newRow("pressão") << "kestro"
                                 << "pressao:0:10:0" << 5.0 << 12.0;
        QTest::newRow("Vortal, temperatura") << "vortal"
                                             << "transmissor:0:100:0" << 25.0 << 8.0;
        QTest::newRow("Vortal, pressão com erro") << "vortal"
                                                  << "pressao:0:10:-0,02" << 2.5 << 7.98;
    }
    void corrente_do_transmissor()
    {
        QFETCH(QString, calibrador);
        QFETCH(QString, instrumento);
        QFETCH(double, valor);
        QFETCH(double, corrente);
        const QStringList i = instrumento.split(':');
        QTemporaryDir dir;
        const QString arquivo = dir.filePath("bomba.txt");
        // Written before the bench starts, so the pressure rows have their value from the first
        // read and need no output write.
        escrever(arquivo, QByteArray::number(valor));
        auto b = iniciar({ calibrador, "--instrumento", i[0], "--faixa", i[1] + ":" + i[2],
            "--erro-instrumento", i[3], "--bomba-arquivo", arquivo, "--ruido", "0" });
        QVERIFY(b->iniciou());
        auto k = driver(calibrador, *b);
        // The Vortal's pressure row keeps the thermocouple output; its current must come from the
        // pump all the same.
        if (i[0] == "pressao" && calibrador == "kestro")
            k->configura_canal_saida("CP1", "bar");
        else
            k->configura_canal_saida("K", "junta fria interna °C");
        k->configura_canal_entrada("mA", "Ativo");
        // For a temperature transmitter the output value is the simulated temperature, so it has
        // to be written before the current is read.
        if (i[0] == "transmissor")
            k->escrever_valor_canal_saida(valor);
        const double lido = k->ler_valor_canal_entrada();
        // The tolerance is absolute, as QCOMPARE on doubles would demand nearly all digits of
        // values such as 8.05 or 7.98.
        QVERIFY2(std::abs(lido - corrente) < 1e-4, qPrintable(QString::number(lido, 'f', 6)));
    }

    // The indicator's display, for a test to type: on the console and in the
    // status file, up to date as soon as the output write returns.
    void leitura_do_indicador_data()
    {
        // The display shows the measured value plus the error of 0.3, rounded to the given
        // decimals: −12.5 becomes "-12.20" with two, and 250.3 becomes "250" with none. For the
        // gauge it is 2.5 + 0.3 = "2.80", with the output of 40 playing no part. The text has a
        // decimal point although the options use a comma.
        QTest::addColumn<QString>("calibrador");
        QTest::addColumn<QString>("instrumento");
        QTest::addColumn<double>("saida");
        QTest::addColumn<QString>("pressao");
        QTest::addColumn<QString>("casas");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("Kestro") << "kestro"
                                << "indicador" << 99.5 << "0"
                                << "1"
                                << "99.8";
        QTest::newRow("Kestro, negativo") << "kestro"
                                          << "indicador" << -12.5 << "0"
                                          << "2"
                                          << "-12.20";
        QTest::newRow("Vortal, sem casas") << "vortal"
                                           << "indicador" << 250.0 << "0"
                                           << "0"
                                           << "250";
        // A gauge shows the pump's pressure, whatever the output does.
        QTest::newRow("manômetro na bomba") << "kestro"
                                            << "manometro" << 40.0 << "2,5"
                                            << "2"
                                            << "2.80";
    }
    void leitura_do_indicador()
    {
        QFETCH(QString, calibrador);
        QFETCH(QString, instrumento);
        QFETCH(double, saida);
        QFETCH(QString, pressao);
        QFETCH(QString, casas);
        QFETCH(QString, mostrado);
        QTemporaryDir dir;
        const QString estado = dir.filePath("estado.json");
        auto b = iniciar({ calibrador, "--instrumento", instrumento, "--erro-instrumento", "0,3", "--pressao",
            pressao, "--casas-indicador", casas, "--arquivo-estado", estado });
        QVERIFY(b->iniciou());
        auto k = driver(calibrador, *b);
        k->configura_canal_saida("Pt100 IEC", "3 fios °C");
        k->escrever_valor_canal_saida(saida);
        // Opened with no wait after the output write: the bench must have the state file in place
        // before the driver's call returns.
        QFile f(estado);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Broken or partial JSON gives an empty object here, so the comparisons below fail cleanly
        // on an empty text.
        const QJsonObject situacao = QJsonDocument::fromJson(f.readAll()).object();
        QCOMPARE(situacao["indicador"].toString(), mostrado);
        // The state keeps the true output, without the indicator's error: 99.5 here while the
        // display shows 99.8.
        QCOMPARE(situacao["saida"].toDouble(), saida);
        QCOMPARE(b->comando("indicador"), mostrado);

        // With no instrument there is nothing to display, so the console must answer with an error
        // and not with the last value.
        QCOMPARE(b->comando("instrumento nenhum"), "ok");
        QVERIFY(b->comando("indicador").startsWith("erro:"));
    }

    // A fault placed at a chosen exchange, on one command's n-th read, or for a
    // time; the reads around it are untouched.
    void falha_programada_data()
    {
        // A program is a kind, an optional count of spoilt answers, "apos" with the exchanges to
        // let pass, optionally one command to count, and "durante" with a time. Without a command
        // every exchange counts: in "fora_limites 2 apos 3" the steps e c e use up the three. With
        // one, other commands neither count nor fail. Without a count or a time the fault stays
        // on.
        QTest::addColumn<QString>("calibrador");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("programa"); // typed at the console after the set-up
        // e input read, s output read, c configuration read, wN wait N ms
        QTest::addColumn<QString>("passos");
        QTest::addColumn<QString>("esperado");
        const QStringList nada;
        QTest::newRow("terceira leitura da entrada") << "kestro" << nada << "K"
                                                     << "checksum 1 apos 2 ler_valor_canal_entrada"
                                                     << "e s e s e e"
                                                     << "ok ok ok ok checksum ok";
        QTest::newRow("depois de três trocas, duas vezes") << "kestro" << nada << "K"
                                                           << "fora_limites 2 apos 3"
                                                           << "e c e e e e"
                                                           << "ok ok ok fora fora ok";
        // The first c uses up the wait. The second carries no measured value that could be out of
        // range, so the fault stays armed and hits the next input read.
        QTest::newRow("armada numa troca que não a usa") << "kestro" << nada << "K"
                                                         << "fora_limites 1 apos 1"
                                                         << "c c e e"
                                                         << "ok ok fora ok";
        QTest::newRow("até ser desfeita") << "kestro" << nada << "K"
                                          << "fora_limites apos 1 ler_valor_canal_entrada"
                                          << "e c e e"
                                          << "ok ok fora fora";
        QTest::newRow("sonda na segunda leitura") << "kestro" << nada << "Probe aux"
                                                  << "sonda 1 apos 1 ler_valor_canal_entrada"
                                                  << "e e e"
                                                  << "ok probe ok";
        QTest::newRow("resposta curta") << "kestro" << nada << "K"
                                        << "curta 1 apos 1"
                                        << "c e"
                                        << "ok checksum";
        // At scale 100, 30 s of bench time last 300 ms, so the 450 ms pause surely outlives the
        // window while the two reads before it fall inside.
        QTest::newRow("janela de tempo") << "kestro" << QStringList { "--escala-tempo", "100" } << "K"
                                         << "checksum durante 30"
                                         << "e e w450 e"
                                         << "checksum checksum ok";
        // The pause at the start would use up a window counted from the command. The window opens
        // only after two exchanges, so the third read still fails.
        QTest::newRow("janela depois de duas trocas")
            << "kestro" << QStringList { "--escala-tempo", "100" } << "K"
            << "checksum apos 2 durante 30"
            << "w450 e e e w450 e"
            << "ok ok checksum ok";
        // Time runs unscaled here: the silent read's own wait and the 300 ms pause together have
        // to outlast the second.
        QTest::newRow("silêncio por um segundo") << "vortal" << nada << "K"
                                                 << "sem_resposta durante 1"
                                                 << "e w300 e"
                                                 << "vazio ok";
        QTest::newRow("desde o início, pela opção")
            << "vortal" << QStringList { "--falha", "sem_resposta 1 apos 1 ler_valor_canal_saida" } << "K"
            << ""
            << "s s s"
            << "ok vazio ok";
    }
    void falha_programada()
    {
        QFETCH(QString, calibrador);
        QFETCH(QStringList, argumentos);
        QFETCH(QString, entrada);
        QFETCH(QString, programa);
        QFETCH(QString, passos);
        QFETCH(QString, esperado);
        auto b = iniciar(QStringList { calibrador } + argumentos);
        QVERIFY(b->iniciou());
        auto k = driver(calibrador, *b);
        // Set up before the fault is programmed, so these exchanges do not use up the "apos"
        // count. A fault given by option is already counting by now, which is why that row names a
        // command the set-up must not consume.
        k->configura_canal_entrada(entrada, entrada == "K" ? "junta fria interna °C" : "não usado");
        if (!programa.isEmpty())
            QCOMPARE(b->comando("falha " + programa), "ok");
        QStringList desfechos;
        for (const QString& passo : passos.split(' ')) {
            if (passo.startsWith('w')) {
                QTest::qWait(passo.mid(1).toInt());
                continue;
            }
            // A failed read becomes a Resultado instead of ending the test, so the steps after it
            // still run and show whether the fault has passed.
            desfechos << desfecho(resultado_de<double>([&] {
                if (passo == "e")
                    return k->ler_valor_canal_entrada();
                if (passo == "s")
                    return k->ler_valor_canal_saida();
                k->ler_configuracao_canal_entrada();
                // The configuration read has no number to give; 0.0 only matches the other
                // branches' type, as just the outcome is compared.
                return 0.0;
            }));
        }
        QCOMPARE(desfechos.join(' '), esperado);
    }

    // The furnace's commands have names of their own; the serial-number request
    // shares its bytes with the input reading but for the sensor code.
    void falha_programada_no_forno()
    {
        auto b = iniciar({ "forno", "--edicao", "oderan", "--modelo", "BT" });
        QVERIFY(b->iniciou());
        QString erro;
        Forno_oderan f(abrir_linha_serial(b->porta(), &erro));
        // The count follows the auxiliary probe alone: its first read passes, the pv read between
        // them does not count, its second read fails and its third is good again.
        QCOMPARE(b->comando("falha fora_limites 1 apos 1 ler_valor_probe_auxiliar"), "ok");
        QStringList desfechos;
        // The lambdas have different types, so std::function gives them a common one and the list
        // runs them in order.
        for (const auto& operacao : std::initializer_list<std::function<double()>> {
                 [&] { return f.ler_valor_probe_auxiliar("forno1"); },
                 [&] { return f.ler_valor_pv("forno1"); },
                 [&] { return f.ler_valor_probe_auxiliar("forno1"); },
                 [&] { return f.ler_valor_probe_auxiliar("forno1"); },
             })
            desfechos << desfecho(resultado_de<double>(operacao));
        QCOMPARE(desfechos.join(' '), "ok ok fora ok");

        // "apos 0" arms the fault for the very next serial-number request. The input read comes
        // first to prove that the bench tells the two apart: it must neither fail nor use up the
        // fault.
        QCOMPARE(b->comando("falha fora_limites 1 apos 0 ler_numero_serie"), "ok");
        QCOMPARE(desfecho(resultado_de<double>([&] { return f.ler_valor_canal_entrada("forno1"); })), "ok");
        QCOMPARE(desfecho(resultado_de<double>([&] { return f.ler_numero_serie("forno1"); })), "fora");
    }

    void programa_de_falha_invalido_data()
    {
        // Zero is refused as a count and as a duration, as such a fault would never show. Command
        // names depend on the simulated device: ler_valor_pv is good for the furnace but unknown
        // to a calibrator.
        QTest::addColumn<QString>("programa");
        QTest::newRow("tipo desconhecido") << "queda";
        QTest::newRow("zero respostas") << "checksum 0";
        QTest::newRow("apos sem número") << "checksum apos";
        QTest::newRow("apos negativo") << "checksum apos -1";
        QTest::newRow("comando desconhecido") << "checksum 1 apos 2 ler_tudo";
        QTest::newRow("comando do forno num calibrador") << "checksum apos 1 ler_valor_pv";
        QTest::newRow("durante zero") << "sem_resposta durante 0";
        QTest::newRow("texto a mais") << "checksum 1 apos 2 durante 3 agora";
    }
    void programa_de_falha_invalido()
    {
        QFETCH(QString, programa);
        // A valid fault is armed first, so there is something that a refused command could wrongly
        // erase or replace.
        auto b = iniciar({ "kestro", "--falha", "curta 1" });
        QVERIFY(b->iniciou());
        QVERIFY(b->comando("falha " + programa).startsWith("erro: "));
        // What was programmed before stays.
        QVERIFY(b->comando("estado").endsWith("falha curta (mais 1)"));
        // The same text as a start-up option must be refused too, and there it keeps the bench
        // from starting.
        auto c = iniciar({ "kestro", "--falha", programa });
        QVERIFY(!c->iniciou());
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestBancadaCenarios)
#include "test_bancada_cenarios.moc"
