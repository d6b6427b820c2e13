// The procedure windows with the product's own drivers against the bench over a
// pseudo-terminal: the temperature transmitter unattended with a corrupted reply
// or a pulled cable between two points; the indicator typed through its entry,
// with its cable pulled, and closed while it waits for a reading; the gauge typed
// through its four passes; the pressure transmitter through its four passes with
// a corrupted reading in the middle up to its certificate table, or aborted while
// the calibrator is gone.
#include "../comm/bancada.h"
#include "calibration/indicador_pressao_protocol.h"
#include "calibration/indicador_protocol.h"
#include "calibration/indicador_protocol_ux.h"
#include "calibration/message_inicio.h"
#include "calibration/pressao_protocol_ux.h"
#include "calibration/resultados_calibracao_pressao.h"
#include "calibration/transmissor_pressao_protocol.h"
#include "calibration/transmissor_protocol.h"
#include "calibration/transmissor_protocol_ux.h"
#include "comm/linha_serial_qt.h"
#include "kit/spinner.h"
#include "procedimento_de_teste.h"
#include "store/diario_execucao.h"
#include "store/verifica_integridade.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace termovix;
using namespace termovix::teste;

namespace {

ArgumentosProcedimento argumentos(const QString& porta)
{
    ArgumentosProcedimento a;
    a.porta = porta;
    a.canal_saida = { QStringLiteral("TC K"), QStringLiteral("junta fria interna °C") };
    a.canal_entrada = { QStringLiteral("mA"), QStringLiteral("Ativo") };
    a.pontos = { QStringLiteral("100"), QStringLiteral("300") };
    a.resolucoes = { QStringLiteral("0.1"), QStringLiteral("0.1") };
    a.unidade = QStringLiteral("°C");
    a.valor_4ma = 0;
    a.valor_20ma = 400;
    return a;
}

// A 0–10 bar instrument on the CP1 module, points 2.0 and 8.0 bar.
ArgumentosProcedimento argumentos_pressao(
    const QString& porta, const QString& endereco, const QStringList& tolerancias)
{
    ArgumentosProcedimento a = argumentos(porta);
    a.canal_saida = { QStringLiteral("CP1"), QStringLiteral("bar") };
    a.pontos = { QStringLiteral("2.0"), QStringLiteral("8.0") };
    a.resolucoes = { QStringLiteral("0.1"), QStringLiteral("0.1") };
    a.tolerancias = tolerancias;
    a.unidade = QStringLiteral("bar");
    a.valor_20ma = 10;
    a.endereco = endereco;
    a.incerteza_modulo = 0.02;
    return a;
}

// The port's fixed name made to lead to the simulator now running.
bool apontar(const QString& porta, const BancadaEmExecucao& b)
{
    QFile::remove(porta);
    return QFile::link(b.porta(), porta);
}

// "Despressurize o instrumento": OK is enabled after five seconds; the dialog goes.
void despressurizar(AmbienteDeTeste& amb, Message_inicio* dialogo)
{
    QCOMPARE(dialogo->titulo->text(), QStringLiteral("Despressurize o instrumento"));
    QPointer<Message_inicio> aberto(dialogo);
    amb.tempo.avancar(5000);
    QVERIFY(dialogo->btn_ok->isEnabled());
    QTest::mouseClick(dialogo->btn_ok, Qt::LeftButton);
    QTRY_VERIFY(!aberto);
}

} // namespace

class TestProcedimentosBancada : public QObject {
    Q_OBJECT

    QTemporaryDir anuncios_;

    std::unique_ptr<BancadaEmExecucao> iniciar(const QStringList& args, const QString& modelo = "kestro")
    {
        return std::make_unique<BancadaEmExecucao>(
            QStringList { modelo, "--ruido", "0", "--semente", "1" } + args, anuncios_.path());
    }
    static void ligar_portas(AmbienteDeTeste& amb)
    {
        // The tables a start adds, the journal the windows write among them.
        verifica_integridade(amb.ambiente().instalacao.nome_banco(), {});
        amb.portas.fabrica = [](const QString& porta) {
            QString erro;
            return abrir_linha_serial(porta, &erro);
        };
    }

private slots:
    // Between the two points either one corrupted reply, or the calibrator's cable
    // pulled and put back: the port's name stays (a link, as a USB adapter comes
    // back under its name), nothing is read while it is away, and the simulator
    // started again takes back the device's state, as a calibrator left on while its
    // cable was out. Started again without it, it is another calibrator to the
    // procedure: its channels are not the ones configured, and it is not written to.
    void transmissor_com_falha_entre_pontos_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("falha");
        QTest::newRow("Kestro 100/200") << "kestro"
                                        << "checksum";
        QTest::newRow("Kestro Vortal") << "vortal"
                                       << "checksum";
        QTest::newRow("Kestro 100/200, cabo puxado") << "kestro"
                                                     << "cabo";
        QTest::newRow("Kestro 100/200, outro calibrador no lugar") << "kestro"
                                                                   << "outro";
    }
    void transmissor_com_falha_entre_pontos()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, falha);
        const QStringList args { "--instrumento", "transmissor", "--faixa", "0:400", "--erro-instrumento",
            "0.016" };
        const QStringList estado { "--arquivo-estado", anuncios_.filePath(QStringLiteral("kestro.json")) };
        auto b = iniciar(args + estado, modelo);
        QVERIFY(b->iniciou());
        const QString porta = anuncios_.filePath(QStringLiteral("ttyUSB0"));
        QVERIFY(apontar(porta, *b));
        AmbienteDeTeste amb;
        ligar_portas(amb);
        auto a = argumentos(porta);
        a.vortal = modelo == "vortal";
        Transmissor_protocol_ux janela(amb, a);
        auto& p = janela.procedimento();
        QVERIFY(rodar_ate(amb.tempo, p, [&] { return p.correntes().size() == 1; }));
        if (falha == "checksum") {
            QCOMPARE(b->comando("falha checksum 1"), QStringLiteral("ok"));
        } else {
            b.reset();
            QVERIFY(rodar_ate(amb.tempo, p, [&] { return !amb.toasts.toasts.isEmpty(); }));
            amb.tempo.avancar(5000);
            QCoreApplication::processEvents();
            QCOMPARE(p.correntes().size(), 1);
            b = iniciar(falha == "cabo" ? args + estado : args, modelo);
            QVERIFY(b->iniciou());
            QVERIFY(apontar(porta, *b));
        }
        if (falha == "outro") {
            const QString aviso = texto_outro_dispositivo(porta);
            QVERIFY(rodar_ate(amb.tempo, p,
                [&] { return amb.toasts.contem(TipoToast::error, aviso, aguarde_reconectar); }));
            const qint64 desde = amb.tempo.agora_ms();
            QVERIFY(rodar_ate(amb.tempo, p, [&] { return amb.tempo.agora_ms() - desde >= 10000; }));
            QCOMPARE(p.correntes().size(), 1);
            QVERIFY(!p.conectado());
            return;
        }
        QVERIFY(rodar_ate(amb.tempo, p, [&] { return p.concluido(); }));
        QVERIFY(amb.toasts.contem(TipoToast::error, "Houve uma falha de comunicação com o Calibrador",
            "⏳ Aguarde, tentando reconectar..."));
        QCOMPARE(p.correntes().size(), 2);
        // 0–400 °C on 4–20 mA, 0.016 mA high: 100 °C reads 8.016 mA, 300 °C 16.016 mA.
        QVERIFY(std::abs(p.correntes()[0] - 8.016) < 0.002);
        QVERIFY(std::abs(p.correntes()[1] - 16.016) < 0.002);
        QVERIFY(p.emitivel());
        QVERIFY(janela.emitir->isEnabled());
        const auto l = p.linhas_certificado();
        QVERIFY(std::abs(l[1].leitura - 300.4) < 0.05);
        QVERIFY(l[1].incerteza.calculada());
    }

    // A digital gauge through its window: the module configured on CP1, each
    // reference read from the pressure the bench holds, the four passes typed.
    void manometro_digitado()
    {
        auto b = iniciar({});
        QVERIFY(b->iniciou());
        AmbienteDeTeste amb;
        ligar_portas(amb);
        Indicador_pressao_protocol_ux janela(
            amb, argumentos_pressao(b->porta(), QStringLiteral("PRESS_02"), { "0.1", "0.1" }));
        auto& p = janela.procedimento();
        for (int i = 0; i < 8; ++i) {
            if (i == 4) {
                QVERIFY(rodar_ate(amb.tempo, p, [&] { return janela.findChild<Message_inicio*>(); }));
                despressurizar(amb, janela.findChild<Message_inicio*>());
            }
            QVERIFY(rodar_ate(amb.tempo, p, [&] { return p.aguardando_leitura(); }));
            const QString ponto = janela.rotulo->text().section(QLatin1Char(' '), 1, 1);
            QCOMPARE(b->comando("pressao " + ponto), QStringLiteral("ok"));
            QTest::keyClicks(janela.leitura, ponto);
            QTest::mouseClick(janela.salvar, Qt::LeftButton);
            QVERIFY(rodar_ate(amb.tempo, p, [&] { return !p.ocupado() && !p.aguardando_leitura(); }));
        }
        QVERIFY(rodar_ate(amb.tempo, p, [&] { return p.emitivel(); }));
        QCOMPARE(p.referencias()[0], QList<double>({ 2, 8 }));
        QCOMPARE(p.referencias()[1], QList<double>({ 2, 8 }));
        QCOMPARE(p.classificacao(), QStringList({ "dentro", "dentro" }));
        QVERIFY(janela.emitir->isEnabled());
        // Every reading of the four passes is in the journal, the run finished.
        Connector banco = amb.banco();
        QTRY_COMPARE(banco.select(QStringLiteral("SELECT count(*), max(e.estado) FROM execucao_linha l "
                                                 "JOIN execucao e ON e.id = l.id_execucao")),
            (Linhas { { 8, int(diario::EstadoExecucao::concluida) } }));
        // Without a certificate (this instrument is not registered) the readings and the
        // summary stay: another try issues from the same summary.
        const auto resumos = [] {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                n += qobject_cast<Resultados_calibracao_pressao*>(w) && w->isVisible() ? 1 : 0;
            return n;
        };
        janela.emitir->click();
        janela.emitir->click();
        QCOMPARE(resumos(), 1);
        QVERIFY(janela.emitir->isEnabled());
    }

    // 0–10 bar on 4–20 mA, the transmitter 0.16 mA (0.1 bar) high, the module exact.
    // The second reading of the current is corrupted: the notice, the reconnection
    // and the same point asked again, with its reference typed again.
    void transmissor_pressao_ate_o_certificado()
    {
        auto b = iniciar({ "--instrumento", "pressao", "--faixa", "0:10", "--erro-instrumento", "0.16",
            "--erro-modulo", "0", "--falha", "checksum 1 apos 1 ler_valor_canal_entrada" });
        QVERIFY(b->iniciou());
        AmbienteDeTeste amb;
        ligar_portas(amb);
        Transmissor_pressao_protocol_ux janela(
            amb, argumentos_pressao(b->porta(), QStringLiteral("PRESS_03"), { "0.2", "0.05" }));
        auto& p = janela.procedimento();
        QStringList pedidos;
        while (p.passes() < 4 && pedidos.size() < 12) {
            QVERIFY(rodar_ate(amb.tempo, p,
                [&] { return p.ponto_pronto() || p.passes() == 4 || janela.findChild<Message_inicio*>(); }));
            if (Message_inicio* dialogo = janela.findChild<Message_inicio*>()) {
                despressurizar(amb, dialogo);
                continue;
            }
            if (p.passes() == 4)
                break;
            const QString ponto = janela.rotulo->text().section(QLatin1Char(' '), 1, 1);
            pedidos << ponto;
            QCOMPARE(b->comando("pressao " + ponto), QStringLiteral("ok"));
            amb.prompts.respostas = { ponto };
            QVERIFY(janela.informar->isEnabled());
            QTest::mouseClick(janela.informar, Qt::LeftButton);
            QVERIFY(rodar_ate(amb.tempo, p, [&] { return !p.ocupado() && !p.ponto_pronto(); }));
        }
        QVERIFY(rodar_ate(amb.tempo, p, [&] { return p.emitivel(); }));
        QCOMPARE(pedidos, QStringList({ "2.0", "8.0", "8.0", "8.0", "2.0", "2.0", "8.0", "8.0", "2.0" }));
        QVERIFY(amb.toasts.contem(TipoToast::error, "Houve uma falha de comunicação com o Calibrador",
            "⏳ Aguarde, tentando reconectar..."));
        QCOMPARE(amb.prompts.perguntas.size(), 9);
        QCOMPARE(p.todas_leituras().size(), 8);
        for (std::size_t passe = 0; passe < 4; ++passe) {
            QCOMPARE(p.referencias()[passe], QList<double>({ 2, 8 }));
            QCOMPARE(p.leituras()[passe].size(), 2);
            QVERIFY(std::abs(p.leituras()[passe][0] - 2.1) < 1e-6);
            QVERIFY(std::abs(p.leituras()[passe][1] - 8.1) < 1e-6);
        }
        // Every error +0.1 bar on a 10 bar span: fiducial error 1 %, no repeatability
        // or hysteresis; uncertainty 2·√((0.02/2)² + (0.1/√3)²)/10·100 = 1.17 %.
        QCOMPARE(p.resultados_resumo(), QStringList({ "1.17", "0.00", "1.00", "0.00" }));
        QCOMPARE(p.classificacao(), QStringList({ "dentro", "fora" }));
        const ConteudoPronto& t = *p.tabela();
        // Entry order: 2 bar reads 7.36 mA, 8 bar 16.96 mA.
        QCOMPARE(t[3].tabela.linhas, 8);
        QCOMPARE(celula(t, 3, 0, 0), QStringLiteral("7,3600"));
        QCOMPARE(celula(t, 3, 0, 1), QStringLiteral("2,1"));
        QCOMPARE(celula(t, 3, 1, 0), QStringLiteral("16,9600"));
        QCOMPARE(celula(t, 3, 1, 1), QStringLiteral("8,1"));
        QVERIFY(janela.emitir->isEnabled());
    }

    // The calibrator gone while the transmitter's point is taken: the reading fails,
    // the reconnection finds no port; "Abortar" then ends it and the window closes
    // one second later, with nothing stored.
    void transmissor_pressao_abortado_sem_calibrador()
    {
        auto b = iniciar({ "--instrumento", "pressao", "--faixa", "0:10" });
        QVERIFY(b->iniciou());
        AmbienteDeTeste amb;
        ligar_portas(amb);
        auto* janela = new Transmissor_pressao_protocol_ux(
            amb, argumentos_pressao(b->porta(), QStringLiteral("PRESS_03"), { "0.2", "0.2" }));
        janela->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> vivo(janela);
        auto& p = janela->procedimento();
        QVERIFY(rodar_ate(amb.tempo, p, [&] { return p.ponto_pronto(); }));
        b.reset();
        amb.prompts.respostas = { QStringLiteral("100") };
        QTest::mouseClick(janela->informar, Qt::LeftButton);
        QVERIFY(rodar_ate(amb.tempo, p, [&] { return !amb.toasts.toasts.isEmpty(); }));
        amb.tempo.avancar(3000);
        QCoreApplication::processEvents();
        QVERIFY(!janela->informar->isEnabled());
        QTest::mouseClick(janela->abortar, Qt::LeftButton);
        QVERIFY(vivo);
        QVERIFY(p.todas_leituras().isEmpty());
        amb.tempo.avancar(999);
        QVERIFY(vivo);
        amb.tempo.avancar(1);
        QTRY_VERIFY(!vivo);
    }

    // The cable pulled while the indicator waits for its second reading: the typed
    // value meets no calibrator and is not kept; once it is back the same point is
    // written and asked again, and the value typed then is the one stored.
    void indicador_com_cabo_puxado()
    {
        const QStringList args { "--instrumento", "indicador" };
        auto b = iniciar(args);
        QVERIFY(b->iniciou());
        const QString porta = anuncios_.filePath(QStringLiteral("ttyUSB1"));
        QVERIFY(apontar(porta, *b));
        AmbienteDeTeste amb;
        ligar_portas(amb);
        Indicador_protocol_ux janela(amb, argumentos(porta));
        auto& p = janela.procedimento();
        QVERIFY(rodar_ate(amb.tempo, p, [&] { return p.aguardando_leitura(); }));
        QTest::keyClicks(janela.leitura, QStringLiteral("100,3"));
        QTest::mouseClick(janela.salvar, Qt::LeftButton);
        QVERIFY(rodar_ate(amb.tempo, p, [&] { return p.leituras().size() == 1 && p.aguardando_leitura(); }));
        b.reset();
        QTest::keyClicks(janela.leitura, QStringLiteral("300,9"));
        QTest::mouseClick(janela.salvar, Qt::LeftButton);
        QVERIFY(rodar_ate(amb.tempo, p, [&] { return !amb.toasts.toasts.isEmpty(); }));
        amb.tempo.avancar(5000);
        QCoreApplication::processEvents();
        QCOMPARE(p.leituras(), QList<double>({ 100.3 }));
        QVERIFY(!janela.salvar->isEnabled());
        b = iniciar(args);
        QVERIFY(b->iniciou());
        QVERIFY(apontar(porta, *b));
        QVERIFY(rodar_ate(amb.tempo, p, [&] { return p.aguardando_leitura(); }));
        QCOMPARE(janela.rotulo->text(), QStringLiteral("Ponto 300 °C"));
        QVERIFY(janela.leitura->text().isEmpty());
        QCOMPARE(b->comando("indicador"), QStringLiteral("300.00"));
        QTest::keyClicks(janela.leitura, QStringLiteral("300,1"));
        QTest::mouseClick(janela.salvar, Qt::LeftButton);
        QVERIFY(rodar_ate(amb.tempo, p, [&] { return p.concluido(); }));
        QCOMPARE(p.leituras(), QList<double>({ 100.3, 300.1 }));
    }

    void indicador_digitado_e_fechado()
    {
        auto b = iniciar({ "--instrumento", "indicador" });
        QVERIFY(b->iniciou());
        AmbienteDeTeste amb;
        ligar_portas(amb);
        auto* janela = new Indicador_protocol_ux(amb, argumentos(b->porta()));
        janela->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> vivo(janela);
        auto& p = janela->procedimento();
        QVERIFY(rodar_ate(amb.tempo, p, [&] { return p.aguardando_leitura(); }));
        QVERIFY(janela->salvar->isEnabled());
        QTest::keyClicks(janela->leitura, QStringLiteral("100,3"));
        QTest::keyClick(janela->leitura, Qt::Key_Return);
        QVERIFY(rodar_ate(amb.tempo, p, [&] { return p.leituras().size() == 1 && p.aguardando_leitura(); }));
        QCOMPARE(p.leituras(), QList<double>({ 100.3 }));
        QVERIFY(janela->leitura->text().isEmpty());
        QCOMPARE(janela->rotulo->text(), QStringLiteral("Ponto 300 °C"));
        janela->close();
        QVERIFY(vivo);
        QCOMPARE(janela->spinner->text(), QStringLiteral("Desconectado"));
        amb.tempo.avancar(1000);
        QTRY_VERIFY(!vivo);
    }
};

QTEST_MAIN(TestProcedimentosBancada)
#include "test_procedimentos_bancada.moc"
