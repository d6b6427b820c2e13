// The device worker on the product's serial line against the bench over real
// pseudo-terminals: a calibrator session, the furnace memory download with its
// progress, an abort inside a real wait, destroying the worker mid-wait, and
// connecting again on a fixed port name after the bench was killed and restarted,
// the furnace's block found where it was left.
#include "bancada.h"
#include "comm/calibrador.h"
#include "comm/forno_oderan.h"
#include "comm/linha_serial_qt.h"
#include "comm/memoria_forno.h"
#include "comm/trabalhador_dispositivo.h"
#include "trabalhador_de_teste.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>

using namespace termovix;

namespace {

// The product's line, with its time-outs unless told otherwise.
template <class Driver, class Fabrica>
std::unique_ptr<TrabalhadorDispositivo<Driver>> trabalhador(Fabrica drivers, TemposLinha tempos = {})
{
    return std::make_unique<TrabalhadorDispositivo<Driver>>(
        [tempos](const QString& porta, QString* erro) -> std::unique_ptr<LinhaSerial> {
            return LinhaSerialQt::abrir(porta, erro, tempos);
        },
        drivers);
}

auto calibrador(TemposLinha tempos = {})
{
    return trabalhador<Calibrador>(
        [](std::unique_ptr<LinhaSerial> l) { return std::make_unique<Calibrador>(std::move(l)); }, tempos);
}

auto linha_crua(TemposLinha tempos = {})
{
    return trabalhador<LinhaSerial>([](std::unique_ptr<LinhaSerial> l) { return l; }, tempos);
}

// A silent device's wait made long: a line that waits ten seconds for each answer.
// An abort that the line's wait steps did not see would land only when the wait ran
// out, seconds later; one that they see lands within a step (100 ms). The bound
// between the two leaves a loaded machine room to deliver the answer.
constexpr TemposLinha espera_longa { 10000, 1000 };
constexpr qint64 limite_aborto_ms = 1000;

// Starts a request on a device that stays silent and aborts it once it is well
// inside the driver's wait; answers how long the abort took to arrive.
template <class Driver, class Operacao>
qint64 abortar_durante_a_espera(TrabalhadorDispositivo<Driver>& t, Operacao operacao)
{
    // The operation's own result is dropped and replaced by true, so one answer type serves every
    // driver.
    Respostas<bool> r;
    t.executar(
        [operacao](Driver& d) {
            operacao(d);
            return true;
        },
        r.receber());
    // Off the 100 ms steps of the wait, so the abort lands inside one.
    QTest::qWait(350);
    // Started just before the abort, so the 350 ms already spent waiting are not counted.
    QElapsedTimer relogio;
    relogio.start();
    t.abortar();
    // Every way of going wrong gives -1: no answer within 3000 ms, an answer that is not an abort,
    // or one delivered off the interface thread. Callers must check for a negative result before
    // comparing with a limit.
    if (!r.esperar(1, 3000))
        return -1;
    const qint64 ms = relogio.elapsed();
    if (tipo(r.lista[0].falha) != TipoFalha::abortada || r.fora_da_interface)
        return -1;
    return ms;
}

} // namespace

class TestTrabalhadorBancada : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;

    // Starts the bench with a fixed seed added to the arguments. The object is returned even when
    // the start failed, with only a warning, so each test checks iniciou() itself.
    std::unique_ptr<BancadaEmExecucao> iniciar(const QStringList& args)
    {
        auto b = std::make_unique<BancadaEmExecucao>(args + QStringList { "--semente", "1" }, pasta_.path());
        if (!b->iniciou())
            qWarning() << "a bancada não iniciou:" << args;
        return b;
    }

    // Waits for the connection's answer, so when it returns true the requests that follow run on
    // an open device. A timeout and a refused port both give false.
    template <class Driver> bool conectar(TrabalhadorDispositivo<Driver>& t, const BancadaEmExecucao& b)
    {
        Respostas<void> r;
        t.conectar(b.porta(), r.receber());
        return r.esperar(1) && r.lista[0].ok();
    }

private slots:
    void sessao_com_o_calibrador()
    {
        auto b = iniciar({ "kestro", "--ruido", "0" });
        QVERIFY(b->iniciou());
        // Sent to the bench, not through the serial port, and before the readings, the last of
        // which must find 80.
        QCOMPARE(b->comando("temperatura 80"), "ok");
        auto t = calibrador();
        QVERIFY(conectar(*t, *b));
        Respostas<void> feitos;
        Respostas<ConfiguracaoCanal> configuracao;
        Respostas<double> valores;
        t->executar(
            [](Calibrador& k) { k.configura_canal_entrada("Pt100 IEC", "4 fios °C"); }, feitos.receber());
        t->executar([](Calibrador& k) { return k.ler_configuracao_canal_entrada(); }, configuracao.receber());
        t->executar([](Calibrador& k) { k.escrever_valor_canal_saida(123.5); }, feitos.receber());
        t->executar([](Calibrador& k) { return k.ler_valor_canal_saida(); }, valores.receber());
        t->executar([](Calibrador& k) { return k.ler_valor_canal_entrada(); }, valores.receber());
        // The two readings are queued last, so once they are in, the writes and the configuration
        // have been answered as well.
        QVERIFY(valores.esperar(2));
        QVERIFY(feitos.lista.size() == 2 && feitos.lista[0].ok() && feitos.lista[1].ok());
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(*configuracao.lista[0].valor, (ConfiguracaoCanal { "Pt100 IEC", "4 fios °C" }));
        // The set value is compared directly, since 123.5 has an exact binary form; the measured
        // input below is allowed half a degree.
        QCOMPARE(*valores.lista[0].valor, 123.5);
        QVERIFY(std::abs(*valores.lista[1].valor - 80) < 0.5);
        QCOMPARE(feitos.fora_da_interface + configuracao.fora_da_interface + valores.fora_da_interface, 0);
    }

    void falha_do_dispositivo_chega_como_seu_tipo()
    {
        auto b = iniciar({ "forno", "--edicao", "oderan", "--modelo", "BT" });
        QVERIFY(b->iniciou());
        auto t = trabalhador<Forno_oderan>(
            [](std::unique_ptr<LinhaSerial> l) { return std::make_unique<Forno_oderan>(std::move(l)); });
        QVERIFY(conectar(*t, *b));
        // Corrupts one reply only: the first reading fails and the second, on the same connection,
        // must succeed.
        QCOMPARE(b->comando("falha checksum 1"), "ok");
        Respostas<double> r;
        t->executar([](Forno_oderan& f) { return f.ler_valor_pv("forno1"); }, r.receber());
        t->executar([](Forno_oderan& f) { return f.ler_valor_pv("forno1"); }, r.receber());
        QVERIFY(r.esperar(2));
        QCOMPARE(tipo(r.lista[0].falha), TipoFalha::forno_checksum);
        QVERIFY(r.lista[1].ok());
    }

    void descarga_da_memoria_com_progresso()
    {
        auto b = iniciar({ "plurex" });
        QVERIFY(b->iniciou());
        auto t = linha_crua();
        QVERIFY(conectar(*t, *b));
        QStringList etapas;
        Respostas<memoria_forno::Descarga> r;
        t->executar(
            [&](LinhaSerial& linha, ContextoTrabalho& c) {
                // The thread is checked when the posted function runs, not when it is posted; a
                // call on the wrong thread would leave "fora" in the list and fail the comparison.
                c.postar([&] { etapas << (na_interface() ? "pedindo" : "fora"); });
                // Holds the worker for the whole download. The interface stays free meanwhile,
                // because progress reaches it only through the posted functions.
                auto d = memoria_forno::descarregar(linha);
                c.postar([&] { etapas << (na_interface() ? "recebido" : "fora"); });
                return d;
            },
            [&](Resultado<memoria_forno::Descarga> d) {
                // Noted in the same list as the progress, so the comparison below proves that both
                // posts arrive before the answer.
                etapas << "fim";
                r.receber()(std::move(d));
            });
        QVERIFY(r.esperar(1));
        QCOMPARE(etapas, (QStringList { "pedindo", "recebido", "fim" }));
        QVERIFY(r.lista[0].ok());
        QCOMPARE(r.lista[0].valor->situacao, memoria_forno::Situacao::dados);
        QVERIFY(r.lista[0].valor->memoria);
    }

    void aborto_durante_uma_espera_longa_data()
    {
        QTest::addColumn<QString>("dispositivo");
        QTest::newRow("calibrador: passos de espera da resposta") << "kestro";
        QTest::newRow("forno: tempo de leitura") << "forno";
        QTest::newRow("memória do forno: bloco") << "plurex";
    }
    void aborto_durante_uma_espera_longa()
    {
        QFETCH(QString, dispositivo);
        auto b = iniciar({ dispositivo });
        QVERIFY(b->iniciou());
        QCOMPARE(b->comando("falha sem_resposta"), "ok");
        qint64 ms = -1;
        if (dispositivo == "kestro") {
            auto t = calibrador(espera_longa);
            QVERIFY(conectar(*t, *b));
            ms = abortar_durante_a_espera(*t, [](Calibrador& k) { k.ler_valor_canal_entrada(); });
        } else if (dispositivo == "forno") {
            auto t = trabalhador<Forno_oderan>(
                [](std::unique_ptr<LinhaSerial> l) { return std::make_unique<Forno_oderan>(std::move(l)); },
                espera_longa);
            QVERIFY(conectar(*t, *b));
            ms = abortar_durante_a_espera(*t, [](Forno_oderan& f) { f.ler_valor_pv("forno1"); });
        } else {
            auto t = linha_crua(espera_longa);
            QVERIFY(conectar(*t, *b));
            ms = abortar_durante_a_espera(*t, [](LinhaSerial& l) { memoria_forno::descarregar(l); });
        }
        QVERIFY2(ms >= 0 && ms < limite_aborto_ms, qPrintable(QString::number(ms)));
    }

    void destruir_durante_uma_espera()
    {
        auto b = iniciar({ "kestro" });
        QVERIFY(b->iniciou());
        QCOMPARE(b->comando("falha sem_resposta"), "ok");
        auto t = calibrador(espera_longa);
        QVERIFY(conectar(*t, *b));
        Respostas<double> r;
        t->executar([](Calibrador& k) { return k.ler_valor_canal_entrada(); }, r.receber());
        QTest::qWait(300);
        const qint64 ms = ms_para_destruir(t);
        QVERIFY2(ms < limite_aborto_ms, qPrintable(QString::number(ms)));
        QTest::qWait(200);
        QVERIFY(r.lista.isEmpty());
        // The port was released: another worker opens it at once.
        auto outro = calibrador();
        QVERIFY(conectar(*outro, *b));
    }

    // The furnace kept heating while its cable was out: after reconnecting, the
    // block stands at the set point written before, not at the room's temperature.
    void reconecta_na_porta_fixa_depois_de_puxar_o_cabo()
    {
        QTemporaryDir portas;
        const QString caminho = portas.filePath("forno");
        // Shared by both starts, so the second bench comes up under the same port name and with
        // the same time scale.
        const QStringList args { "forno", "--edicao", "oderan", "--porta-fixa", caminho, "--escala-tempo",
            "600", "--tau", "20" };
        auto b = iniciar(args);
        QVERIFY(b->iniciou());
        QCOMPARE(b->porta(), caminho);
        auto t = trabalhador<Forno_oderan>(
            [](std::unique_ptr<LinhaSerial> l) { return std::make_unique<Forno_oderan>(std::move(l)); });
        // Gives no value both when the reading fails and when no answer arrives, so callers must
        // test the result before using it.
        auto ler_pv = [&]() -> std::optional<double> {
            Respostas<double> r;
            t->executar([](Forno_oderan& f) { return f.ler_valor_pv("forno1"); }, r.receber());
            return r.esperar(1) && r.lista[0].ok() ? r.lista[0].valor : std::nullopt;
        };
        QVERIFY(conectar(*t, *b));
        Respostas<void> escrito;
        t->executar([](Forno_oderan& f) { f.escrever_set_point("forno1", 100.0); }, escrito.receber());
        QVERIFY(escrito.esperar(1) && escrito.lista[0].ok());
        QTest::qWait(500); // 300 s of furnace time, fifteen time constants
        const auto antes = ler_pv();
        // After fifteen time constants the remaining gap is e^-15 of the first one, far less than
        // the half degree allowed.
        QVERIFY(antes && std::abs(*antes - 100) < 0.5);

        // The worker is not told: it still holds its old connection when it is asked to connect
        // again.
        b->matar();
        Respostas<void> sem_porta;
        t->conectar(caminho, sem_porta.receber());
        QVERIFY(sem_porta.esperar(1));
        // The freed terminal's number goes to the next one opened on the machine, and the
        // dangling link with it: only while the link leads nowhere must the port be missing.
        if (!QFileInfo::exists(caminho))
            QCOMPARE(tipo(sem_porta.lista[0].falha), TipoFalha::porta_indisponivel);

        // The new bench is started before the assignment destroys the old object; the old process
        // is already dead by then, so the two do not compete for the fixed name.
        b = iniciar(args);
        QVERIFY(b->iniciou());
        QCOMPARE(b->porta(), caminho);
        // The same worker as before the cable was pulled: a lost device and a refused port must
        // not stop it from connecting again.
        QVERIFY(conectar(*t, *b));
        // The set point is not written again after the restart, so a reading near 100 can come
        // only from the furnace's own state.
        const auto depois = ler_pv();
        QVERIFY(depois);
        QVERIFY2(std::abs(*depois - 100) < 0.5, qPrintable(QString::number(*depois)));
    }
};

QTEST_GUILESS_MAIN(TestTrabalhadorBancada)
#include "test_trabalhador_bancada.moc"
