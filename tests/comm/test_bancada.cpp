// The drivers over real pseudo-terminals against the bench simulators: the
// QSerialPort line, the protocols end to end, each injected fault mapped to its
// error kind, and the announcements the port catalogue reads.
#include "bancada.h"
#include "comm/anuncio.h"
#include "comm/calibrador.h"
#include "comm/deteccao.h"
#include "comm/erros.h"
#include "comm/forno_oderan.h"
#include "comm/memoria_forno.h"
#include "comm/port_catalog.h"
#include "comm/vortal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cmath>
#include <csignal>
#include <functional>

using namespace termovix;

namespace {

// Which error an operation raised: its type's name, or "nenhum".
template <class Op> QString erro_de(Op&& op)
{
    // Handlers are tried in order, so ErroComunicacao has to stay last: placed earlier it would
    // take any errors that derive from it and hide their names. Its "outro: " text matches no
    // expected name, so the comparison fails and shows the message.
    try {
        op();
        return "nenhum";
    } catch (const KestroTimeout&) {
        return "KestroTimeout";
    } catch (const KestroExceptionVazio&) {
        return "KestroExceptionVazio";
    } catch (const KestroExceptionChecksum&) {
        return "KestroExceptionChecksum";
    } catch (const KestroExceptionProbe&) {
        return "KestroExceptionProbe";
    } catch (const FornoExceptionVazio&) {
        return "FornoExceptionVazio";
    } catch (const FornoExceptionChecksum&) {
        return "FornoExceptionChecksum";
    } catch (const FornoExceptionProbe&) {
        return "FornoExceptionProbe";
    } catch (const ErroValorForaLimites&) {
        return "ErroValorForaLimites";
    } catch (const ErroComunicacao& e) {
        return QString("outro: ") + e.what();
    }
}

} // namespace

// Each test starts simulators of its own, so configuration and armed faults do not pass from one
// test to the next. Tests that look at announcements use a folder of their own instead of pasta_,
// which the other tests' simulators share.
class TestBancada : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;

    // The caller owns the result and wraps it at once in a unique_ptr, whose end stops the
    // process. A failed start is still returned, with a warning: QVERIFY returns from the function
    // it stands in, so each test has to check iniciou() itself before opening the line.
    BancadaEmExecucao* iniciar(const QStringList& args)
    {
        auto* b = new BancadaEmExecucao(args + QStringList { "--semente", "1" }, pasta_.path());
        if (!b->iniciou())
            qWarning() << "a bancada não iniciou:" << args;
        return b;
    }

private slots:
    void kestro_configuracao_e_valores()
    {
        std::unique_ptr<BancadaEmExecucao> b(iniciar({ "kestro" }));
        QVERIFY(b->iniciou());
        Calibrador k(b->abrir());
        k.configura_canal_entrada("Pt100 IEC", "4 fios °C");
        QCOMPARE(k.ler_configuracao_canal_entrada(), (ConfiguracaoCanal { "Pt100 IEC", "4 fios °C" }));
        k.configura_canal_saida("J", "junta fria externa °F");
        // The short "J" is read back in its full form, "TC J", so a reading need not equal the
        // text that was set.
        QCOMPARE(k.ler_configuracao_canal_saida(), (ConfiguracaoCanal { "TC J", "junta fria externa °F" }));
        k.configura_canal_saida("mA", "Ativo");
        QCOMPARE(k.ler_configuracao_canal_saida(), (ConfiguracaoCanal { "mA", "Ativo" }));
        k.escrever_valor_canal_saida(123.5);
        QCOMPARE(k.ler_valor_canal_saida(), 123.5);

        QCOMPARE(b->comando("temperatura 80"), "ok");
        // The input is still the Pt100 set above. This run does not turn the noise off with
        // --ruido 0, so 80 is accepted within 0.5.
        const double lido = k.ler_valor_canal_entrada();
        QVERIFY2(std::abs(lido - 80) < 0.5, qPrintable(QString::number(lido)));
        k.close();
    }

    // The calibrator's output feeds the simulated transmitter, whose 4 to 20 mA current comes back
    // on the input. Over 0:150, 75 °C is half the range, 4 + 16 × 0.5 = 12 mA, and 37.5 °C a
    // quarter, 4 + 16 × 0.25 = 8 mA.
    void kestro_transmissor()
    {
        std::unique_ptr<BancadaEmExecucao> b(
            iniciar({ "kestro", "--instrumento", "transmissor", "--faixa", "0:150" }));
        QVERIFY(b->iniciou());
        Calibrador k(b->abrir());
        k.configura_canal_saida("K", "junta fria interna °C");
        k.configura_canal_entrada("mA", "Ativo");
        k.escrever_valor_canal_saida(75.0);
        QVERIFY(std::abs(k.ler_valor_canal_entrada() - 12.0) < 0.01);
        k.escrever_valor_canal_saida(37.5);
        QVERIFY(std::abs(k.ler_valor_canal_entrada() - 8.0) < 0.01);
    }

    void kestro_modulo_de_pressao()
    {
        std::unique_ptr<BancadaEmExecucao> b(iniciar({ "kestro", "--ruido", "0" }));
        QVERIFY(b->iniciou());
        Calibrador k(b->abrir());
        k.configura_canal_entrada("CP1", "bar");
        QCOMPARE(b->comando("pressao 2,5"), "ok");
        QCOMPARE(k.ler_valor_canal_entrada(), 2.5);
    }

    // A reply cut short is expected as a checksum error, just like a corrupted one; only the row
    // with no reply at all gives KestroExceptionVazio.
    void kestro_falhas_data()
    {
        QTest::addColumn<QString>("falha");
        QTest::addColumn<QString>("erro");
        QTest::newRow("checksum") << "checksum"
                                  << "KestroExceptionChecksum";
        QTest::newRow("curta") << "curta"
                               << "KestroExceptionChecksum";
        QTest::newRow("fora dos limites") << "fora_limites"
                                          << "ErroValorForaLimites";
        QTest::newRow("sem probe") << "sonda"
                                   << "KestroExceptionProbe";
        QTest::newRow("sem resposta") << "sem_resposta"
                                      << "KestroExceptionVazio";
    }
    void kestro_falhas()
    {
        QFETCH(QString, falha);
        QFETCH(QString, erro);
        std::unique_ptr<BancadaEmExecucao> b(iniciar({ "kestro" }));
        QVERIFY(b->iniciou());
        Calibrador k(b->abrir());
        // Configured before the fault is armed, so that the one faulty reply is left for the
        // reading below and not spent on this exchange.
        k.configura_canal_entrada("Probe aux", "não usado");
        QCOMPARE(b->comando("falha " + falha + " 1"), "ok");
        QElapsedTimer t;
        t.start();
        QCOMPARE(erro_de([&] { k.ler_valor_canal_entrada(); }), erro);
        // About 5 s of waiting plus the 1 s read time-out, never more.
        QVERIFY2(t.elapsed() < 7500, qPrintable(QString::number(t.elapsed())));
        // The fault was for one reply; the line is usable again.
        QCOMPARE(erro_de([&] { k.ler_valor_canal_entrada(); }), "nenhum");
    }

    void vortal_configuracao_e_valores()
    {
        std::unique_ptr<BancadaEmExecucao> b(iniciar({ "vortal" }));
        QVERIFY(b->iniciou());
        Vortal v(b->abrir(), "°C");
        v.configura_canal_entrada("K", "junta fria interna °C");
        QCOMPARE(v.ler_configuracao_canal_entrada(), (ConfiguracaoCanal { "TC K", "junta fria interna °C" }));
        v.configura_canal_saida("Pt100 IEC", "3 fios °C");
        v.escrever_valor_canal_saida(100.0);
        QCOMPARE(v.ler_valor_canal_saida(), 100.0);
        // Values may also be given as text with a decimal comma: "-12,34" must arrive as -12.34.
        v.escrever_valor_canal_saida(QString("-12,34"));
        QCOMPARE(v.ler_valor_canal_saida(), -12.34);
        v.configura_canal_saida("mA", "Passivo");
        // A mA output set as "Passivo" is expected back as "Ativo", so the configuration read
        // cannot tell which of the two was asked for.
        QCOMPARE(v.ler_configuracao_canal_saida(), (ConfiguracaoCanal { "mA", "Ativo" }));
        QCOMPARE(b->comando("temperatura -20"), "ok");
        QVERIFY(std::abs(v.ler_valor_canal_entrada() + 20) < 0.5);

        // The faults run in turn over one open line, so each pass after the first also shows that
        // the line recovered from the one before. The Vortal driver reports them with the Kestro
        // exception types, and within 2 s instead of the 7.5 s allowed above.
        for (const auto& [falha, erro] : { std::pair { "fora_limites", "ErroValorForaLimites" },
                 std::pair { "checksum", "KestroExceptionChecksum" },
                 std::pair { "sem_resposta", "KestroExceptionVazio" } }) {
            QCOMPARE(b->comando(QString("falha ") + falha + " 1"), "ok");
            QElapsedTimer t;
            t.start();
            QCOMPARE(erro_de([&] { v.ler_valor_canal_entrada(); }), erro);
            QVERIFY(t.elapsed() < 2000);
        }
    }

    void forno_bloco_segue_o_set_point()
    {
        // With --escala-tempo 1000 a simulated second lasts 1 ms, so with --tau 20 one time
        // constant takes 20 ms of real time. That lets the test see the block both heating up and
        // settled without a long wait.
        std::unique_ptr<BancadaEmExecucao> b(iniciar(
            { "forno", "--edicao", "oderan", "--modelo", "BMT", "--escala-tempo", "1000", "--tau", "20" }));
        QVERIFY(b->iniciou());
        Forno_oderan f(b->abrir());
        f.configura_canal_entrada("forno1", "unidade", "°C");
        QCOMPARE(
            f.ler_configuracao_canal_entrada("forno1"), (ConfiguracaoCanal { "TC K", "junta fria interna" }));
        f.configura_canal_entrada("forno1", "Pt100 IEC", "3 fios");
        QCOMPARE(f.ler_configuracao_canal_entrada("forno1"), (ConfiguracaoCanal { "Pt100 IEC", "3 fios" }));
        f.escrever_set_point("forno1", 100.0);
        QCOMPARE(f.ler_valor_set_point("forno1"), 100.0);
        // Read soon after the set point: at 20 ms per time constant a long delay here would let
        // the block pass the 90 that marks it as still heating.
        const double inicio = f.ler_valor_pv("forno1");
        QThread::msleep(400); // 400 s of furnace time, twenty time constants
        const double pv = f.ler_valor_pv("forno1");
        // After twenty time constants a gap of 80 °C has shrunk by e^-20, about 2e-9, far below
        // the 0.01 allowed. The input and probe readings that follow are given 0.5.
        QVERIFY2(
            inicio < 90 && std::abs(pv - 100) < 0.01, qPrintable(QString("%1 -> %2").arg(inicio).arg(pv)));
        QVERIFY(std::abs(f.ler_valor_canal_entrada("forno1") - 100) < 0.5);
        QVERIFY(std::abs(f.ler_valor_probe_auxiliar("forno1") - 100) < 0.5);
        QCOMPARE(f.ler_numero_serie("forno1"), 1234.0);

        // The second block has its own range, unit and set point.
        f.configura_canal_entrada("forno2", "unidade", "°F");
        // 932 °F is 500 °C, (932 - 32) × 5 / 9; the set point and the temperature read back are
        // both in the unit chosen for this block.
        f.escrever_set_point("forno2", 932.0);
        QThread::msleep(400);
        QVERIFY(std::abs(f.ler_valor_pv("forno2") - 932) < 0.1);
        f.escrever_set_point("forno1", "off");
        f.close();
    }

    // The columns pair a fault with the reading that meets it: the same "fora_limites" is tried on
    // the probe and on the input. The last row injects nothing; its empty reply comes from
    // addressing a second block that the AT model started below does not have.
    void forno_falhas_data()
    {
        QTest::addColumn<QString>("falha");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("erro");
        QTest::newRow("sem probe") << "sonda"
                                   << "probe"
                                   << "FornoExceptionProbe";
        QTest::newRow("probe fora dos limites") << "fora_limites"
                                                << "probe"
                                                << "ErroValorForaLimites";
        QTest::newRow("entrada fora dos limites") << "fora_limites"
                                                  << "entrada"
                                                  << "ErroValorForaLimites";
        QTest::newRow("checksum") << "checksum"
                                  << "pv"
                                  << "FornoExceptionChecksum";
        QTest::newRow("curta") << "curta"
                               << "pv"
                               << "FornoExceptionChecksum";
        QTest::newRow("sem resposta") << "sem_resposta"
                                      << "pv"
                                      << "FornoExceptionVazio";
        QTest::newRow("bloco que não existe") << "nenhuma"
                                              << "forno2"
                                              << "FornoExceptionVazio";
    }
    void forno_falhas()
    {
        QFETCH(QString, falha);
        QFETCH(QString, operacao);
        QFETCH(QString, erro);
        std::unique_ptr<BancadaEmExecucao> b(iniciar({ "forno", "--edicao", "nimbel", "--modelo", "AT" }));
        QVERIFY(b->iniciou());
        Forno_oderan f(b->abrir());
        QCOMPARE(b->comando("falha " + falha + " 1"), "ok");
        QElapsedTimer t;
        t.start();
        QCOMPARE(erro_de([&] {
            if (operacao == "probe")
                f.ler_valor_probe_auxiliar("forno1");
            else if (operacao == "entrada")
                f.ler_valor_canal_entrada("forno1");
            else if (operacao == "forno2")
                f.ler_valor_pv("forno2");
            else
                f.ler_valor_pv("forno1");
        }),
            erro);
        QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(erro_de([&] { f.ler_valor_pv("forno1"); }), "nenhum");
    }

    void plurex_teste_gerado()
    {
        std::unique_ptr<BancadaEmExecucao> b(iniciar({ "plurex", "--modelo", "MT" }));
        QVERIFY(b->iniciou());
        auto linha = b->abrir();
        const auto d = memoria_forno::descarregar(*linha);
        // memoria is dereferenced only after this check: it can be empty when the download gives
        // no usable data, and QCOMPARE leaves the test on a mismatch.
        QCOMPARE(int(d.situacao), int(memoria_forno::Situacao::dados));
        const auto& m = *d.memoria;
        QCOMPARE(m.bloco, "MT");
        QCOMPARE(m.numero_serie, "PLX2024001");
        QCOMPARE(m.referencia, "Interno");
        QCOMPARE(m.lista_set_points, (QStringList { "100.00", "300.00", "500.00" }));
        QCOMPARE(m.canais[0].tipo, "TC K (junta interna)");
        QCOMPARE(m.canais[0].tag, "TK-0001");
        QCOMPARE(m.canais[1].tipo, "Pt100 IEC (4 fios)");
        // "x" marks a place with nothing in it: here a channel without a sensor, and below the
        // reading at index 3, the fourth, where there are only three set points.
        QCOMPARE(m.canais[3].tipo, "x");
        QVERIFY(std::abs(m.canais[1].leituras[1].toDouble() - 300) < 0.5);
        QCOMPARE(m.canais[2].leituras[3], "x");

        // The same furnace also takes the command protocol.
        Forno_oderan f(b->abrir());
        f.escrever_set_point("forno1", 200.0);
        QCOMPARE(f.ler_valor_set_point("forno1"), 200.0);
    }

    void plurex_teste_guardado()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("teste.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each conversion shows in the result: the space in "AB 12" is dropped, reference 2
        // becomes "CH2", "01072025" becomes "01/07/2025", and the tolerance and stabilisation time
        // gain their units. Set points and readings come back as text with two decimals, as 1500
        // does in "1500.00", while the tolerance keeps one.
        f.write(R"({"bloco": "AT", "unidade": "°F", "numero_serie": "AB 12", "referencia": 2,
                    "certificado_referencia": "RS000042", "validade_referencia": "01072025",
                    "tolerancia": 1.0, "tempo_estabilizacao": 261, "set_points": [1100.2, 1500],
                    "canais": [{"tipo": "TC S", "conexao": 0, "tag": "S-1", "leituras": [1100.5, "erro"]},
                               {"tipo": "Probe 2", "conexao": 1, "tag": "REF", "leituras": [1100.1, 1499.9]}]})");
        // QFile buffers what it writes, so the file is closed before the simulator starts; the
        // other process must find the whole text.
        f.close();
        std::unique_ptr<BancadaEmExecucao> b(iniciar({ "plurex", "--teste", f.fileName() }));
        QVERIFY(b->iniciou());
        auto linha = b->abrir();
        const auto d = memoria_forno::descarregar(*linha);
        QCOMPARE(int(d.situacao), int(memoria_forno::Situacao::dados));
        const auto& m = *d.memoria;
        QCOMPARE(m.bloco, "AT");
        QCOMPARE(m.unidade, "°F");
        QCOMPARE(m.numero_serie, "AB12");
        QCOMPARE(m.referencia, "CH2");
        QCOMPARE(m.certificado_referencia, "RS000042");
        QCOMPARE(m.validade_referencia, "01/07/2025");
        QCOMPARE(m.tolerancia, "1.0 °F");
        QCOMPARE(m.tempo_estabilizacao, "261 s");
        QCOMPARE(m.lista_set_points, (QStringList { "1100.20", "1500.00" }));
        QCOMPARE(m.canais[0].leituras[0], "1100.50");
        // A reading stored as "erro" passes through as text, so a reading cannot be assumed to
        // convert to a number.
        QCOMPARE(m.canais[0].leituras[1], "erro");
        QCOMPARE(m.canais[1].tipo, "Probe 2 (TC R)");
        QCOMPARE(m.canais[1].leituras[1], "1499.90");
        QCOMPARE(m.canais[2].tipo, "x");
    }

    void plurex_valores_que_conteriam_0xEE()
    {
        // 102.22 in hundredths is 0x000027EE: the furnace sends 1022 tenths, which the
        // download, finding no 0xEE, reads in the channel's hundredths. A value of a
        // tenths channel that holds 0xEE (23.8 is 0xEE tenths) is read in tenths.
        QTemporaryDir dir;
        QFile f(dir.filePath("teste.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"bloco": "BT", "set_points": [100, 102.22],
                    "canais": [{"tipo": "TC K", "tag": "K", "leituras": [102.21, 102.22, 2.38]},
                               {"tipo": "TC S", "tag": "S", "leituras": [23.8, 102.2]}]})");
        f.close();
        std::unique_ptr<BancadaEmExecucao> b(iniciar({ "plurex", "--teste", f.fileName() }));
        QVERIFY(b->iniciou());
        auto linha = b->abrir();
        const auto d = memoria_forno::descarregar(*linha);
        QCOMPARE(int(d.situacao), int(memoria_forno::Situacao::dados));
        const auto& m = *d.memoria;
        QCOMPARE(m.lista_set_points, (QStringList { "100.00", "10.22" }));
        // 102.21 and 102.22 are neighbours: 10221 is 0x27ED and passes whole, while 10222 is
        // 0x27EE and comes back ten times too small.
        QCOMPARE(m.canais[0].leituras[0], "102.21");
        QCOMPARE(m.canais[0].leituras[1], "10.22");
        // 2.38 is 238 hundredths, 0xEE again, so 24 tenths are sent, rounded from 23.8, and read
        // as 24 hundredths.
        QCOMPARE(m.canais[0].leituras[2], "0.24");
        QCOMPARE(m.canais[1].leituras[0], "23.80");
        // 1022 tenths is 0x03FE, with no 0xEE byte, so this value checks the ordinary case of the
        // same channel beside 23.8.
        QCOMPARE(m.canais[1].leituras[1], "102.20");
    }

    // The download reports these faults through situacao instead of throwing, and tells apart a
    // busy furnace, one with no data, a silent one and a block cut short.
    void plurex_falhas_data()
    {
        QTest::addColumn<QString>("falha");
        QTest::addColumn<int>("situacao");
        QTest::newRow("ocupado") << "ocupado" << int(memoria_forno::Situacao::em_calibracao);
        QTest::newRow("sem dados") << "sem_dados" << int(memoria_forno::Situacao::sem_dados);
        QTest::newRow("sem resposta") << "sem_resposta" << int(memoria_forno::Situacao::nao_inicializado);
        QTest::newRow("curta") << "curta" << int(memoria_forno::Situacao::bloco_incompleto);
    }
    void plurex_falhas()
    {
        QFETCH(QString, falha);
        QFETCH(int, situacao);
        std::unique_ptr<BancadaEmExecucao> b(iniciar({ "plurex" }));
        QVERIFY(b->iniciou());
        QCOMPARE(b->comando("falha " + falha + " 1"), "ok");
        auto linha = b->abrir();
        QElapsedTimer t;
        t.start();
        QCOMPARE(int(memoria_forno::descarregar(*linha).situacao), situacao);
        QVERIFY(t.elapsed() < 3500);
        // The retry uses a newly opened line while the first is still held, and has to get data
        // because the fault covered one reply.
        auto outra = b->abrir();
        QCOMPARE(int(memoria_forno::descarregar(*outra).situacao), int(memoria_forno::Situacao::dados));
    }

    void plurex_sensor_desconhecido()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("teste.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            R"({"bloco": "BT", "set_points": [50], "canais": [{"tipo": 99, "tag": "X", "leituras": [50]}]})");
        f.close();
        std::unique_ptr<BancadaEmExecucao> b(iniciar({ "plurex" }));
        QVERIFY(b->iniciou());
        // Here the test is loaded through the console instead of --teste. The "ok" shows that the
        // simulator itself accepts code 99, so the refusal below comes from the download.
        QCOMPARE(b->comando("carregar " + f.fileName()), "ok");
        auto linha = b->abrir();
        const auto d = memoria_forno::descarregar(*linha);
        QCOMPARE(int(d.situacao), int(memoria_forno::Situacao::dados_invalidos));
        QVERIFY(!d.memoria);
    }

    void anuncios_no_catalogo()
    {
        QTemporaryDir pasta;
        auto kestro = std::make_unique<BancadaEmExecucao>(QStringList { "kestro" }, pasta.path());
        auto nimbel = std::make_unique<BancadaEmExecucao>(
            QStringList { "forno", "--edicao", "nimbel" }, pasta.path());
        auto vortal = std::make_unique<BancadaEmExecucao>(
            QStringList { "vortal", "--serie", "99999999" }, pasta.path());
        QVERIFY(kestro->iniciou() && nimbel->iniciou() && vortal->iniciou());

        // The catalogue lists the ports and get_com_ports names the devices it recognises among
        // them. The checks look for given entries and not for a count, so further ports on the
        // machine do not matter.
        const ListaPortas portas = PortCatalog(pasta.path()).listar();
        const auto dispositivos = deteccao::get_com_ports(portas);
        QVERIFY(dispositivos.contains((deteccao::Dispositivo { "Kestro 100/200", kestro->porta() })));
        QVERIFY(dispositivos.contains(
            (deteccao::Dispositivo { "Forno Termovix Lumic Nimbel", nimbel->porta() })));
        // An adapter with a serial number of no known prefix is not one of ours.
        QVERIFY(std::none_of(dispositivos.begin(), dispositivos.end(),
            [&](const auto& d) { return d.porta == vortal->porta(); }));
        QVERIFY(PortCatalog::pode_abrir(nimbel->porta()));

        kestro->parar();
        nimbel->parar();
        vortal->parar();
        // The files are looked at directly because anuncio::ler skips an announcement whose
        // simulator was killed, as the next test shows; an empty result from it would not prove
        // that the files were removed.
        QVERIFY(QDir(pasta.path()).entryList({ "*.json" }, QDir::Files).isEmpty());
        QVERIFY(anuncio::ler(pasta.path()).isEmpty());
    }

    void porta_fixa_anunciada_e_retomada_depois_de_morta()
    {
        QTemporaryDir pasta;
        QTemporaryDir portas;
        const QString caminho = portas.filePath("forno");
        const QStringList args { "forno", "--edicao", "oderan", "--porta-fixa", caminho };
        auto primeira = std::make_unique<BancadaEmExecucao>(args, pasta.path());
        QVERIFY(primeira->iniciou());
        QCOMPARE(primeira->porta(), caminho);
        QVERIFY(QFileInfo(caminho).isSymLink());
        // The fixed name is a link to the pseudo-terminal the system assigned, so clients keep one
        // path while the number behind it changes.
        QVERIFY(QFileInfo(caminho).symLinkTarget().startsWith("/dev/pts/"));
        ListaPortas lidas = anuncio::ler(pasta.path());
        QCOMPARE(lidas.size(), 1);
        QCOMPARE(lidas[0].nome, caminho);
        {
            auto linha = primeira->abrir();
            QVERIFY(linha);
            Forno_oderan forno(std::move(linha));
            QVERIFY(std::isfinite(forno.ler_valor_pv("forno1")));
        }

        primeira->matar();
        // SIGKILL leaves no chance to remove the link. isSymLink looks at the link itself, while
        // QFileInfo::exists below follows it and is false once the target has gone.
        QVERIFY(QFileInfo(caminho).isSymLink());
        // The system gives a freed terminal's number to the next one opened anywhere on
        // the machine (the parallel tests open many), so the dangling link may point to
        // another program's terminal by now; only while it does not must opening fail.
        const bool aberta = PortCatalog::pode_abrir(caminho);
        if (!QFileInfo::exists(caminho))
            QVERIFY(!aberta);
        QVERIFY(anuncio::ler(pasta.path()).isEmpty());

        // The same arguments give the same path, so the new simulator has to replace the link left
        // behind and not refuse it as occupied.
        auto segunda = std::make_unique<BancadaEmExecucao>(args, pasta.path());
        QVERIFY(segunda->iniciou());
        QCOMPARE(segunda->porta(), caminho);
        // The killed one's announcement is still in the folder, its port name alive again.
        QCOMPARE(QDir(pasta.path()).entryList({ "*.json" }, QDir::Files).size(), 2);
        lidas = anuncio::ler(pasta.path());
        // Two files now name the same port, and ler has to give it once; the catalogue check below
        // asks the same of the detected device.
        QCOMPARE(lidas.size(), 1);
        QCOMPARE(lidas[0].nome, caminho);
        QCOMPARE(deteccao::get_com_ports(PortCatalog(pasta.path()).listar())
                     .count(deteccao::Dispositivo { "Forno Termovix Lumic Oderan", caminho }),
            1);
        QVERIFY(PortCatalog::pode_abrir(caminho));
    }

    void porta_fixa_removida_ao_encerrar_data()
    {
        QTest::addColumn<QString>("como");
        QTest::newRow("SIGTERM") << "SIGTERM";
        QTest::newRow("Ctrl+C") << "SIGINT";
        QTest::newRow("console") << "sair";
    }
    void porta_fixa_removida_ao_encerrar()
    {
        QFETCH(QString, como);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath("kestro");
        BancadaEmExecucao b({ "kestro", "--porta-fixa", caminho }, pasta.path());
        // Has to hold before pid() is used: processId is 0 when no process runs, and kill with 0
        // would signal the test's own process group.
        QVERIFY(b.iniciou());
        QVERIFY(QFileInfo(caminho).isSymLink());
        if (como == "sair")
            QCOMPARE(b.comando("sair"), "ok");
        else
            ::kill(static_cast<pid_t>(b.pid()), como == "SIGTERM" ? SIGTERM : SIGINT);
        // A process ended by an unhandled signal would give -1 here, so 0 shows that the simulator
        // caught the signal and left in order.
        QCOMPARE(b.esperar_fim(), 0);
        // Both checks are needed: exists() alone is also false for a dangling link, which would be
        // a link left behind.
        QVERIFY(!QFileInfo(caminho).isSymLink());
        QVERIFY(!QFileInfo::exists(caminho));
    }

    void porta_fixa_recusa_o_que_nao_e_link_data()
    {
        QTest::addColumn<bool>("pasta");
        QTest::newRow("arquivo comum") << false;
        QTest::newRow("pasta") << true;
    }
    void porta_fixa_recusa_o_que_nao_e_link()
    {
        QFETCH(bool, pasta);
        QTemporaryDir anuncios;
        QTemporaryDir raiz;
        const QString caminho = raiz.filePath("ttyUSB0");
        if (pasta) {
            QVERIFY(QDir().mkdir(caminho));
            // The folder is given a file so that the test can tell whether its contents survive.
            // dentro closes at the end of this block, as f does in the other, so the text is
            // written out before the simulator starts.
            QFile dentro(caminho + "/dados");
            QVERIFY(dentro.open(QIODevice::WriteOnly));
            dentro.write("dados");
        } else {
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("dados do operador");
        }
        BancadaEmExecucao b({ "forno", "--porta-fixa", caminho }, anuncios.path());
        QVERIFY(!b.iniciou());
        // Exit code 2 tells a refusal from a crash, which esperar_fim gives as -1.
        QCOMPARE(b.esperar_fim(), 2);
        QVERIFY(!QFileInfo(caminho).isSymLink());
        QFile ficou(pasta ? caminho + "/dados" : caminho);
        QVERIFY(ficou.open(QIODevice::ReadOnly));
        QCOMPARE(ficou.readAll(), pasta ? QByteArray("dados") : QByteArray("dados do operador"));
        QVERIFY(QDir(anuncios.path()).entryList({ "*.json" }, QDir::Files).isEmpty());
    }
};

// The guiless main sets up a QCoreApplication, so the tests need no display. The moc file is
// included below because the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestBancada)
#include "test_bancada.moc"
