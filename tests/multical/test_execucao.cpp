// Whole multicalibration runs on the virtual clock against the bench's devices in
// memory: the rows they store, the dialogs they ask, the faults they survive and
// the aborts they obey.
#include "calibration/message_falha.h"
#include "corrida_de_teste.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <utility>

using namespace termovix;
using namespace termovix::teste;

namespace {

// Selects the reference for a data row: nenhum leaves the base configuration's reference
// untouched, while canal and lumic both install padrao_externo and differ only in the flag passed
// to it.
enum class Padrao { nenhum, canal, lumic };

// The pattern is anchored at both ends, so the number of decimals must be exact and a bare integer
// fails. With casas = 2 the quantifier becomes {2}: "100.00" matches, "100.0" and "100" do not.
bool com_decimais(const QString& texto, int casas)
{
    return QRegularExpression(QStringLiteral("^-?\\d+\\.\\d{%1}$").arg(casas)).match(texto).hasMatch();
}

} // namespace

// addColumn and QFETCH carry values through QVariant, which needs the enum registered as a
// metatype. The macro has to stand at global scope, hence its place after the unnamed namespace is
// closed.
Q_DECLARE_METATYPE(Padrao)

class TesteExecucao : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and pairs it by name with the slot ending in _data,
    // which it calls first to fill the table. Renaming one without the other leaves the test
    // without its rows, and its QFETCH calls fail.
    void corrida_completa_data();
    void corrida_completa();
    void calibrador_no_bloco_do_forno_le_os_pontos_data();
    void calibrador_no_bloco_do_forno_le_os_pontos();
    void ponto_final_numerico_e_progresso();
    void um_sensor_e_lido_sem_dialogo();
    void estabilizacao_reinicia_so_acima_da_tolerancia_data();
    void estabilizacao_reinicia_so_acima_da_tolerancia();
    void falha_em_cada_etapa_data();
    void falha_em_cada_etapa();
    void cabo_puxado_retoma_a_mesma_etapa();
    void forno_que_volta_frio_assenta_de_novo_data();
    void forno_que_volta_frio_assenta_de_novo();
    void outro_dispositivo_na_mesma_porta_data();
    void outro_dispositivo_na_mesma_porta();
    void aborto_data();
    void aborto();
    void nada_roda_depois_da_janela();
    void indicadores_com_pv_data();
    void indicadores_com_pv();
    void indicadores_com_padrao();
    void valor_nao_informado_pergunta_de_novo();
    void estabilizou_espera_a_resposta_data();
    void estabilizou_espera_a_resposta();
    void mensagens_de_falha_data();
    void mensagens_de_falha();
};

void TesteExecucao::corrida_completa_data()
{
    QTest::addColumn<Padrao>("padrao");
    QTest::addColumn<bool>("com_calibrador");
    QTest::addColumn<QString>("bloco");
    QTest::addColumn<QString>("unidade");
    QTest::addColumn<QStringList>("pontos");
    QTest::addColumn<QString>("leitura"); // spinner of the stabilisation reading
    QTest::addColumn<QString>("campo_leitura"); // "entrada" or "probe"

    // The MT rows share these points. They are written with two decimals because the test expects
    // the first cell of each stored row to be this very text.
    const QStringList mt = { QStringLiteral("100.00"), QStringLiteral("200.00") };
    QTest::newRow("sem padrão, forno")
        << Padrao::nenhum << false << "MT"
        << "°C" << mt << "Forno: Efetuando leitura do valor do canal de entrada"
        << "entrada";
    QTest::newRow("padrão no canal, forno")
        << Padrao::canal << false << "MT"
        << "°C" << mt << "Forno: Efetuando leitura do valor do canal de entrada"
        << "entrada";
    QTest::newRow("padrão Lumic, forno") << Padrao::lumic << false << "MT"
                                         << "°C" << mt << "Forno: Efetuando leitura do valor da Lumic Probe"
                                         << "probe";
    QTest::newRow("sem padrão, calibrador")
        << Padrao::nenhum << true << "MT"
        << "°C" << mt << "Calibrador: Efetuando leitura do valor do canal de entrada"
        << "entrada";
    QTest::newRow("padrão Lumic, calibrador")
        << Padrao::lumic << true << "MT"
        << "°C" << mt << "Calibrador: Efetuando leitura do valor da Lumic Probe"
        << "probe";
    // The points keep two decimals although this block's readings carry one, so the row shows that
    // only the readings follow the block's resolution: a stored row looks like "300.00" followed
    // by cells such as "300.1".
    QTest::newRow("bloco AT, uma casa") << Padrao::canal << false << "AT"
                                        << "°C" << QStringList { "300.00", "600.00" }
                                        << "Forno: Efetuando leitura do valor do canal de entrada"
                                        << "entrada";
    QTest::newRow("bloco BT em °F") << Padrao::nenhum << false << "BT"
                                    << "°F" << QStringList { "32.00", "212.00" }
                                    << "Forno: Efetuando leitura do valor do canal de entrada"
                                    << "entrada";
}

// Plays one configuration from start to end without a fault, then checks what it left behind: the
// stored rows, the dialogs, the spinner texts, the cleared fields and the single closing toast.
void TesteExecucao::corrida_completa()
{
    QFETCH(Padrao, padrao);
    QFETCH(bool, com_calibrador);
    QFETCH(QString, bloco);
    QFETCH(QString, unidade);
    QFETCH(QStringList, pontos);
    QFETCH(QString, leitura);
    QFETCH(QString, campo_leitura);

    auto c = configuracao_base();
    c.bloco = bloco;
    c.unidade = unidade;
    c.pontos = pontos;
    // Both kinds of reference also move the stabilisation channel to "Canal 0"; without one, the
    // channel of the base configuration stays in force.
    if (padrao != Padrao::nenhum) {
        c.padrao = padrao_externo(padrao == Padrao::lumic);
        c.canal_estabilizacao = QStringLiteral("Canal 0");
    }
    if (com_calibrador)
        c.calibrador = QStringLiteral("Kestro 200");
    Corrida corrida(c, bloco);
    corrida.execucao->iniciar();
    QVERIFY(corrida.rodar());

    QVERIFY(corrida.execucao->terminada());
    QCOMPARE(corrida.painel.concluidas, 1);
    // Only the AT block shows one decimal; the MT and BT rows expect two.
    const int casas = bloco == QStringLiteral("AT") ? 1 : 2;
    // One cell for the point, one more if there is a reference, and one for each of the two
    // sensors: 3 cells without a reference, 4 with one.
    const int colunas = 1 + (padrao != Padrao::nenhum ? 1 : 0) + 2;
    QCOMPARE(corrida.painel.linhas.size(), pontos.size());
    for (int i = 0; i < pontos.size(); ++i) {
        const QStringList linha = corrida.painel.linhas.value(i);
        QCOMPARE(linha.size(), colunas);
        QCOMPARE(linha.first(), pontos[i]);
        // Starts at 1 because the first cell is the configured point, already compared as text.
        // The closeness check is left out with a calibrator: here its simulated sensors are not
        // tied to the furnace's block, so its readings say nothing about the point.
        for (int j = 1; j < linha.size(); ++j) {
            QVERIFY2(com_decimais(linha[j], casas), qPrintable(linha[j]));
            // The furnace's own input and probe read the block, which reached the point.
            if (!com_calibrador)
                QVERIFY2(
                    std::abs(linha[j].toDouble() - pontos[i].toDouble()) < 5, qPrintable(linha.join(' ')));
        }
    }
    QCOMPARE(corrida.execucao->linhas().size(), pontos.size());

    // Without a reference the stabilisation sensor needs one dialog and the other
    // sensor one more; with one, the reference and both sensors need one each.
    const int por_ponto = padrao == Padrao::nenhum ? 2 : 3;
    // With two points this gives 4 dialogs without a reference and 6 with one. An exact count also
    // catches a dialog that is asked twice.
    QCOMPARE(corrida.painel.prompts.size(), por_ponto * pontos.size());
    const QStringList& spinners
        = com_calibrador ? corrida.painel.spinners_calibrador : corrida.painel.spinners_forno;
    QVERIFY(spinners.contains(leitura));
    // The unit is set on the furnace even when a calibrator does the reading, so this is looked up
    // in the furnace's spinner texts whatever the row.
    QVERIFY(corrida.painel.spinners_forno.contains(
        QStringLiteral("Forno: Unidade definida para %1").arg(unidade)));
    Q_UNUSED(campo_leitura);

    // The last entries matter here, not just their presence: the run must end on the completed
    // status and with each port in use closed, so nothing may be reported after them.
    QCOMPARE(corrida.painel.historico_status.last(), QStringLiteral("✔ Calibração concluída"));
    QCOMPARE(corrida.painel.spinners_forno.last(), QStringLiteral("Desconectado"));
    if (com_calibrador)
        QCOMPARE(corrida.painel.spinners_calibrador.last(), QStringLiteral("Desconectado"));
    QVERIFY(corrida.painel.spinners_forno.contains(QStringLiteral("Forno: Set Point desligado")));
    QCOMPARE(corrida.painel.campos.value(Campo::set_point), QStringLiteral("Desligado"));
    QCOMPARE(corrida.painel.campos.value(Campo::pv), QStringLiteral("-"));
    QVERIFY(corrida.amb.toasts.contem(TipoToast::success, QStringLiteral("Calibração concluída"),
        QStringLiteral("Aperte F5 para emitir os certificados")));
    // Exactly one toast means that no failure notice appeared on the way, even one the run would
    // have recovered from.
    QVERIFY(corrida.amb.toasts.toasts.size() == 1);
}

void TesteExecucao::calibrador_no_bloco_do_forno_le_os_pontos_data()
{
    QTest::addColumn<Padrao>("padrao");
    QTest::addColumn<QString>("unidade");
    QTest::newRow("sem padrão") << Padrao::nenhum << "°C";
    QTest::newRow("padrão Lumic") << Padrao::lumic << "°C";
    // The probe input takes no unit and reads °C: the run brings it to °F.
    QTest::newRow("padrão Lumic em °F") << Padrao::lumic << "°F";
    QTest::newRow("sem padrão em °F") << Padrao::nenhum << "°F";
}

// With the calibrator's sensors in the furnace's block, every reading it takes is
// the block at its set point, not the room's temperature.
void TesteExecucao::calibrador_no_bloco_do_forno_le_os_pontos()
{
    QFETCH(Padrao, padrao);
    QFETCH(QString, unidade);
    auto c = configuracao_base();
    c.calibrador = QStringLiteral("Kestro 200");
    c.unidade = unidade;
    // 212 °F and 392 °F are 100 °C and 200 °C (100 × 9/5 + 32 = 212), so the block goes to the
    // same temperatures as in the °C rows. A probe value left unconverted would show about 100
    // against 212 and fail by far.
    if (unidade == QStringLiteral("°F"))
        c.pontos = { QStringLiteral("212.00"), QStringLiteral("392.00") };
    if (padrao != Padrao::nenhum) {
        c.padrao = padrao_externo(true);
        c.canal_estabilizacao = QStringLiteral("Canal 0");
    }
    Corrida corrida(c);
    // Links the calibrator to the furnace before the run starts, so that no reading is taken at
    // the room's temperature.
    corrida.calibrador.acompanhar(corrida.forno, 1);
    corrida.execucao->iniciar();
    QVERIFY(corrida.rodar());

    QCOMPARE(corrida.painel.concluidas, 1);
    QCOMPARE(corrida.painel.linhas.size(), c.pontos.size());
    for (int i = 0; i < c.pontos.size(); ++i) {
        const QStringList linha = corrida.painel.linhas.value(i);
        QCOMPARE(linha.size(), padrao == Padrao::nenhum ? 3 : 4);
        for (int j = 1; j < linha.size(); ++j)
            QVERIFY2(
                std::abs(linha[j].toDouble() - c.pontos[i].toDouble()) < 0.5, qPrintable(linha.join(' ')));
    }
}

// A numeric final point makes the run end by writing that set point instead of switching it off,
// and the progress must still count only the calibration points.
void TesteExecucao::ponto_final_numerico_e_progresso()
{
    auto c = configuracao_base();
    c.ponto_final = QStringLiteral("50");
    Corrida corrida(c);
    corrida.execucao->iniciar();
    QVERIFY(corrida.rodar());
    // The whole list is compared, so the label is written once at the start and once per finished
    // point. The final set point of 50 adds no fourth label.
    QCOMPARE(
        corrida.painel.rotulos, (QStringList { "Progresso (0/2)", "Progresso (1/2)", "Progresso (2/2)" }));
    QCOMPARE(corrida.painel.porcento, 100);
    // The configured text "50" comes out as "50.0": the set point is shown with one decimal, both
    // in the spinner and in the field.
    QVERIFY(corrida.painel.spinners_forno.contains(QStringLiteral("Forno: Set Point definido para 50.0")));
    QCOMPARE(corrida.painel.campos.value(Campo::set_point), QStringLiteral("50.0"));
    // The settling countdown of each point: 120 readings of the process value.
    QCOMPARE(corrida.vezes_status(QStringLiteral("Aguardando troca de Set Point...")), 2 * 121);
}

// With the second sensor removed, the one left is already connected for the stabilisation, so its
// reading needs no further dialog. Two points therefore ask exactly two dialogs, both for the
// stabilisation sensor.
void TesteExecucao::um_sensor_e_lido_sem_dialogo()
{
    auto c = configuracao_base();
    c.sensores.removeLast();
    Corrida corrida(c);
    corrida.execucao->iniciar();
    QVERIFY(corrida.rodar());
    QCOMPARE(corrida.painel.prompts,
        QStringList(2,
            QStringLiteral(
                "Conecte o sensor teste de estabilização no canal de entrada do instrumento de leitura")));
    // The first field is the sensor's identifier; the failure tests rely on that position to tell
    // which sensor a dialog is about.
    QCOMPARE(corrida.painel.dados_pedidos.first(),
        (QStringList { "11", "TP-01", "Termopar tipo K", "K", "junta fria interna", "1" }));
    QCOMPARE(corrida.painel.linhas.value(1).size(), 2);
}

void TesteExecucao::estabilizacao_reinicia_so_acima_da_tolerancia_data()
{
    QTest::addColumn<double>("desvio");
    QTest::addColumn<int>("leituras_extras");
    QTest::newRow("estável") << 0.0 << 0;
    QTest::newRow("exatamente a tolerância") << 0.5 << 0;
    QTest::newRow("abaixo, negativo") << -0.5 << 0;
    QTest::newRow("um centésimo acima") << 0.51 << 1;
}

// Read through the calibrator, whose input the test moves once the initial value
// of the criterion has been taken.
void TesteExecucao::estabilizacao_reinicia_so_acima_da_tolerancia()
{
    // The step before the wait takes the initial value, so once the run reports estabilizacao that
    // value is fixed at the simulator's starting temperature. Moving the input any earlier would
    // shift the initial value too and leave no deviation to detect.
    QFETCH(double, desvio);
    QFETCH(int, leituras_extras);
    auto c = configuracao_base();
    c.pontos = { QStringLiteral("100.00") };
    c.calibrador = QStringLiteral("Kestro 100");
    c.tempo_estabilizacao = 4;
    Corrida corrida(c);
    corrida.execucao->iniciar();
    QVERIFY(corrida.rodar([&] { return corrida.execucao->etapa() == Etapa::estabilizacao; }));
    corrida.calibrador.temperatura(25.0 + desvio);
    QVERIFY(corrida.rodar([&] { return corrida.execucao->etapa() == Etapa::padrao; }));
    // A wait of 4 shows its status 5 times, from 4 down to 0. With 0.51 the input goes from 25.00
    // to 25.51 and stays there; the restart adds one status and no more, because the deviation is
    // then judged against the new value. Were the old value kept, the wait would never end.
    QCOMPARE(corrida.vezes_status(QStringLiteral("Aguardando estabilização...")), 4 + 1 + leituras_extras);
}

void TesteExecucao::falha_em_cada_etapa_data()
{
    QTest::addColumn<int>("etapa");
    QTest::addColumn<bool>("no_dialogo"); // placed when the dialog before the exchange is answered
    QTest::addColumn<bool>("com_calibrador");
    QTest::addColumn<bool>("com_padrao");
    QTest::addColumn<int>("unidades_extras"); // unit and set point written again
    QTest::addColumn<int>("dialogos_extras");
    QTest::addColumn<QString>("titulo");

    const QString forno = QStringLiteral("Houve uma falha de comunicação com o Forno Termovix Lumic");
    const QString calibrador = QStringLiteral("Houve uma falha de comunicação com o Calibrador");
    QTest::newRow("1 unidade") << 1 << false << false << false << 0 << 0 << forno;
    // A failure in step 2 sends the run back to step 1, which writes unit and set point, hence the
    // extra unit message. The row for step 1 expects none, since the lost exchange never got as
    // far as reporting the unit.
    QTest::newRow("2 PV volta à 1") << 2 << false << false << false << 1 << 0 << forno;
    QTest::newRow("3 configuração") << 3 << false << false << false << 0 << 0 << forno;
    // Step 4 falls back to step 3, where the stabilisation sensor is asked for, so the operator
    // sees that dialog once more. The row for step 7 also expects one more dialog, for the sensor
    // being read.
    QTest::newRow("4 leitura inicial volta à 3") << 4 << true << false << false << 0 << 1 << forno;
    QTest::newRow("5 estabilização") << 5 << false << false << false << 0 << 0 << forno;
    QTest::newRow("6 padrão") << 6 << false << false << true << 0 << 0 << forno;
    QTest::newRow("7 sensor") << 7 << true << false << false << 0 << 1 << forno;
    QTest::newRow("9 ponto final") << 9 << false << false << false << 0 << 0 << forno;
    QTest::newRow("calibrador 3") << 3 << false << true << false << 0 << 0 << calibrador;
    QTest::newRow("calibrador 4 volta à 3") << 4 << true << true << false << 0 << 1 << calibrador;
    QTest::newRow("calibrador 5") << 5 << false << true << false << 0 << 0 << calibrador;
    QTest::newRow("calibrador 6") << 6 << false << true << true << 0 << 0 << calibrador;
    QTest::newRow("calibrador 7") << 7 << true << true << false << 0 << 1 << calibrador;
}

// One reply goes missing in the step; the run closes that port, tells the operator,
// reconnects and goes on where the step says, with nothing of the rows lost.
void TesteExecucao::falha_em_cada_etapa()
{
    QFETCH(int, etapa);
    QFETCH(bool, no_dialogo);
    QFETCH(bool, com_calibrador);
    QFETCH(bool, com_padrao);
    QFETCH(int, unidades_extras);
    QFETCH(int, dialogos_extras);
    QFETCH(QString, titulo);

    auto c = configuracao_base();
    if (com_calibrador)
        c.calibrador = QStringLiteral("Kestro 200");
    if (com_padrao) {
        c.padrao = padrao_externo(false);
        c.canal_estabilizacao = QStringLiteral("Canal 0");
    }
    // The same configuration is first run without a fault, and the expectations below are
    // differences from it. They stay valid if the base configuration gains points, sensors or a
    // longer wait.
    Corrida sem_falha(c);
    sem_falha.execucao->iniciar();
    QVERIFY(sem_falha.rodar());

    Corrida corrida(c);
    // Only the device that does the step's reading is silenced. The other one keeps answering, so
    // the toast's title must name the right one.
    DispositivoEmMemoria& alvo = com_calibrador ? corrida.calibrador : corrida.forno;
    bool colocada = false;
    // Placed while a tick is due, so the next exchange is the step's first. Step 9
    // follows step 1 at once, once every point is done.
    auto colocar = [&] {
        // contador is the index of the current point, so 1 is the second of the two and 2 means
        // both are done. For step 9 the fault is therefore armed during step 1 with the counter at
        // 2; for the other steps, during the step itself with the counter at 1.
        const int antes = etapa == 9 ? 1 : etapa;
        if (!colocada && static_cast<int>(corrida.execucao->etapa()) == antes
            && corrida.execucao->contador() == (etapa == 9 ? 2 : 1)) {
            alvo.silenciar(1);
            colocada = true;
        }
    };
    // Steps 4 and 7 begin right after a dialog is answered, so there is no waiting tick in which
    // to place the fault. It is armed from inside the dialog's callback instead, and the next
    // exchange is the one lost.
    if (no_dialogo)
        // The dialog of the stabilisation sensor (the exchange after it is step 4's)
        // or of the second sensor (step 7's), at the second point.
        corrida.painel.ao_pedir_sensor = [&] {
            const QString id = corrida.painel.dados_pedidos.last().value(0);
            if (id == QLatin1String(etapa == 4 ? "11" : "12") && corrida.execucao->contador() == 1
                && !colocada) {
                alvo.silenciar(1);
                colocada = true;
            }
        };
    corrida.execucao->iniciar();
    // The condition always returns false, so the run goes on to its end; it serves as a hook
    // called while the loop turns, to look for the moment at which to place the fault.
    QVERIFY(corrida.rodar([&] {
        if (!no_dialogo && corrida.amb.tempo.pendentes() > 0)
            colocar();
        return false;
    }));
    // If the step was never met under the expected conditions, no fault was injected; failing here
    // points to that rather than to a missing toast further down.
    QVERIFY(colocada);

    QVERIFY(corrida.execucao->terminada());
    QCOMPARE(corrida.painel.linhas.size(), 2);
    // Cell counts are compared rather than values: a reading lost in the reconnection would
    // shorten the row and one stored twice would lengthen it.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(corrida.painel.linhas.value(i).size(), sem_falha.painel.linhas.value(i).size());
    QVERIFY(corrida.amb.toasts.contem(
        TipoToast::error, titulo, QStringLiteral("⏳ Aguarde, tentando reconectar...")));
    const QStringList& spinners
        = com_calibrador ? corrida.painel.spinners_calibrador : corrida.painel.spinners_forno;
    // Once when the port is closed after the failure and once at the normal end of the run. A
    // single one would mean the port was never closed before reconnecting.
    QCOMPARE(spinners.count(QStringLiteral("Desconectado")), 2);
    const QString unidade = QStringLiteral("Forno: Unidade definida para °C");
    QCOMPARE(corrida.painel.spinners_forno.count(unidade),
        sem_falha.painel.spinners_forno.count(unidade) + unidades_extras);
    QCOMPARE(corrida.painel.prompts.size(), sem_falha.painel.prompts.size() + dialogos_extras);

    // A furnace failure clears "Tempo (s)": the stabilisation wait starts again at 120 s.
    // A calibrator failure lets it go on.
    const QString espera = QStringLiteral("Aguardando estabilização...");
    // The fault falls on the first exchange of the wait, so repeating a wait of the configured
    // length would add hardly any status. The floor of 110 shows that the furnace case went up to
    // the long wait, and the ceiling of 1 that the calibrator case merely repeated a tick.
    const int esperas = corrida.vezes_status(espera) - sem_falha.vezes_status(espera);
    if (etapa == 5)
        QVERIFY2(com_calibrador ? esperas <= 1 : esperas >= 110, qPrintable(QString::number(esperas)));
}

// The port is tried every half second of the timers, never in a loop of its own:
// no attempt while the clock stands still, one when it reaches the next half second.
void TesteExecucao::cabo_puxado_retoma_a_mesma_etapa()
{
    Corrida corrida(configuracao_base());
    corrida.execucao->iniciar();
    QVERIFY(corrida.rodar([&] {
        // A pending timer means the next tick has not started yet, so the cable is pulled between
        // exchanges and the failure falls a full tick later. The exact time compared below depends
        // on this.
        return corrida.execucao->etapa() == Etapa::estabilizacao && corrida.amb.tempo.pendentes() > 0;
    }));
    corrida.forno.desligar(true);
    const qint64 antes = corrida.amb.tempo.agora_ms();
    QVERIFY(corrida.rodar([&] { return corrida.forno.aberturas_recusadas() >= 1; }));
    // The tick that failed, the pause after the port was closed and the notice.
    QCOMPARE(corrida.amb.tempo.agora_ms() - antes, tick_ms + pausa_ms + espera_reconexao_ms);
    // Waits in real time for the attempts already due, with the virtual clock still, because the
    // port is opened on the device's worker and its result arrives through the event loop. After
    // the expected count is reached it settles a little longer, so that an attempt too many shows
    // up in the returned number.
    const auto recusadas_apos = [&](int esperadas) {
        QElapsedTimer relogio;
        relogio.start();
        while (corrida.forno.aberturas_recusadas() < esperadas && relogio.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        corrida.assentar(30);
        return corrida.forno.aberturas_recusadas();
    };
    QCOMPARE(recusadas_apos(1), 1);
    // At tentativa = 2 the clock first stops one millisecond short of the interval and the count
    // must still be 1; the last millisecond brings it to 2. Seven rounds show that the spacing
    // holds and does not shrink or grow from one attempt to the next.
    for (int tentativa = 2; tentativa <= 8; ++tentativa) {
        corrida.amb.tempo.avancar(intervalo_reconexao_ms - 1);
        QCOMPARE(recusadas_apos(tentativa - 1), tentativa - 1);
        corrida.amb.tempo.avancar(1);
        QCOMPARE(recusadas_apos(tentativa), tentativa);
    }
    QCOMPARE(corrida.painel.spinners_forno.last(), QStringLiteral("Forno: Estabelecendo conexão..."));
    // Once per loop, not once per attempt: the animation keeps running.
    QCOMPARE(corrida.painel.spinners_forno.count(QStringLiteral("Forno: Estabelecendo conexão...")), 2);
    // The elapsed time is cleared while the step stays at the stabilisation, so the wait will
    // start afresh, but without going back over earlier steps.
    QCOMPARE(corrida.painel.campos.value(Campo::tempo), QStringLiteral("-"));
    QCOMPARE(corrida.execucao->etapa(), Etapa::estabilizacao);
    QCOMPARE(corrida.painel.historico_status.last(), QStringLiteral("Aguardando conexão..."));
    corrida.forno.desligar(false);
    QVERIFY(corrida.rodar());
    QVERIFY(corrida.execucao->terminada());
    QCOMPARE(corrida.painel.linhas.value(0).size(), 3);
    // Two dialogs for each of the two points, the number of a run without faults: the sensor was
    // still connected, so the operator is not asked for it again.
    QCOMPARE(corrida.painel.prompts.size(), 4);
}

void TesteExecucao::forno_que_volta_frio_assenta_de_novo_data()
{
    QTest::addColumn<bool>("frio");
    QTest::newRow("volta frio: o set point de novo") << true;
    QTest::newRow("volta no set point: lê") << false;
}

// A reply goes missing while the sensors are read; when the furnace answers again,
// its block is either where it was (the reading goes on) or back at the room's
// temperature, as after a power cut: then the set point is written again and the
// point settles again before anything is read.
void TesteExecucao::forno_que_volta_frio_assenta_de_novo()
{
    QFETCH(bool, frio);
    Corrida sem_falha(configuracao_base());
    sem_falha.execucao->iniciar();
    QVERIFY(sem_falha.rodar());

    Corrida corrida(configuracao_base());
    corrida.execucao->iniciar();
    QVERIFY(corrida.rodar([&] {
        return corrida.execucao->etapa() == Etapa::sensores && corrida.execucao->contador() == 0
            && corrida.amb.tempo.pendentes() > 0;
    }));
    // The cold furnace is a fresh simulator put in place of the heated one. It goes in before the
    // reply is lost, so the run meets it on reconnecting; the lost reply is what makes the run
    // reconnect at all.
    if (frio)
        corrida.forno.trocar(forno_simulado(QStringLiteral("MT")));
    corrida.forno.silenciar(1);
    QVERIFY(corrida.rodar());
    QVERIFY(corrida.execucao->terminada());
    const QString unidade = QStringLiteral("Forno: Unidade definida para °C");
    // The unit message stands for a passage through step 1, which also writes the set point: one
    // more when the furnace is cold, none when it is still at its set point.
    QCOMPARE(corrida.painel.spinners_forno.count(unidade),
        sem_falha.painel.spinners_forno.count(unidade) + (frio ? 1 : 0));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(corrida.painel.linhas.value(i).size(), 3);
        // Read at the set point, not on the way up from the room's temperature.
        QVERIFY2(std::abs(corrida.painel.linhas.value(i).value(1).toDouble() - (100.0 + 100 * i)) < 1,
            qPrintable(corrida.painel.linhas.value(i).join(' ')));
    }
}

void TesteExecucao::outro_dispositivo_na_mesma_porta_data()
{
    QTest::addColumn<QString>("outro");
    // Each row changes one thing by which the run can tell a device apart: the furnace's own
    // serial number, the calibrator's set of channels, or the identification in the listing of
    // ports.
    QTest::newRow("forno de outro número de série") << "forno";
    QTest::newRow("calibrador com outros canais") << "calibrador";
    QTest::newRow("outra identificação no catálogo") << "catalogo";
}

// A reply goes missing during the stabilisation wait and another device answers
// when the port opens again: the operator is told once, the stranger is only read,
// never written, and the run waits until its own device is back, then goes on.
void TesteExecucao::outro_dispositivo_na_mesma_porta()
{
    QFETCH(QString, outro);
    auto c = configuracao_base();
    if (outro == "calibrador")
        c.calibrador = QStringLiteral("Kestro 200");
    Corrida corrida(c);
    const PortaInfo porta_forno { QStringLiteral("forno"),
        QStringLiteral("USB VID:PID=0403:6001 SER=18111929A"), QStringLiteral("18111929A"), QString() };
    // The furnace's port is listed before the start, so the run can learn its identification while
    // the right device is connected and has something to compare after the failure.
    corrida.amb.portas.lista = { porta_forno };
    corrida.execucao->iniciar();
    QVERIFY(corrida.rodar([&] {
        return corrida.execucao->etapa() == Etapa::estabilizacao && corrida.execucao->contador() == 0
            && corrida.amb.tempo.pendentes() > 0;
    }));
    DispositivoEmMemoria& alvo = outro == "calibrador" ? corrida.calibrador : corrida.forno;
    // Owns the original simulator while the stranger stands in for it. It stays null in the
    // catalogue row, where the device is the same and only the listing changes; the restoring step
    // relies on that to choose what to put back.
    std::unique_ptr<Simulador> proprio;
    if (outro == "forno")
        proprio = alvo.trocar(forno_simulado(QStringLiteral("MT"), 1e7, 4321));
    else if (outro == "calibrador") {
        // Another calibrator, its input set on its own keys to another sensor.
        auto estranho = kestro_simulado(25.0);
        QString resposta;
        estranho->console({ "painel", "entrada", "8", "1" }, resposta);
        // If the command were refused, the stranger would keep its default channels and might pass
        // for the run's own calibrator, and the test would fail for an unrelated reason.
        QCOMPARE(resposta, QStringLiteral("ok"));
        proprio = alvo.trocar(std::move(estranho));
    } else
        corrida.amb.portas.lista[0].hwid = QStringLiteral("USB VID:PID=0403:6001 SER=18111929B");
    // Taken after the swap and before the run meets the device, so the later comparison covers
    // everything the run did to it. Any write, be it unit, set point or input, would alter this
    // state.
    const QJsonObject antes = alvo.situacao();
    alvo.silenciar(1);

    const QString aviso
        = texto_outro_dispositivo(outro == "calibrador" ? QStringLiteral("kestro") : QStringLiteral("forno"));
    QVERIFY(corrida.rodar(
        [&] { return corrida.amb.toasts.contem(TipoToast::error, aviso, aguarde_reconectar); }));
    const qint64 desde = corrida.amb.tempo.agora_ms();
    // Twenty virtual seconds leave room for many attempts at a half second each. Through all of
    // them the step must not move, and the first row must hold its point and nothing else.
    QVERIFY(corrida.rodar([&] { return corrida.amb.tempo.agora_ms() - desde > 20000; }));
    QCOMPARE(corrida.execucao->etapa(), Etapa::estabilizacao);
    QVERIFY(corrida.painel.linhas.value(0).size() == 1);
    QCOMPARE(alvo.situacao(), antes);
    // Each matching title adds 1. A notice repeated with every attempt would give dozens by now
    // instead of one.
    int avisos = 0;
    for (const auto& t : corrida.amb.toasts.toasts)
        avisos += t.titulo == aviso;
    QCOMPARE(avisos, 1);
    const QStringList& spinners
        = outro == "calibrador" ? corrida.painel.spinners_calibrador : corrida.painel.spinners_forno;
    // Only the ending is compared, as the spinner's text may carry a prefix before the notice.
    QVERIFY2(spinners.last().endsWith(aviso), qPrintable(spinners.last()));

    // The listing is read on the device's worker: changed only while no attempt runs.
    corrida.assentar();
    if (proprio)
        alvo.trocar(std::move(proprio));
    else
        corrida.amb.portas.lista[0] = porta_forno;
    QVERIFY(corrida.rodar());
    QVERIFY(corrida.execucao->terminada());
    QCOMPARE(corrida.painel.linhas.value(1).size(), 3);
}

void TesteExecucao::aborto_data()
{
    QTest::addColumn<QString>("onde");
    QTest::newRow("diálogo inicial") << "inicio";
    QTest::newRow("diálogo do sensor de estabilização") << "sensor3";
    QTest::newRow("diálogo de um sensor") << "sensor7";
    QTest::newRow("botão durante a troca de set point") << "contagem";
    QTest::newRow("botão durante a conexão") << "conexao";
}

// Covers two ways to stop: a refused dialog, by which the run aborts itself, and a call to abortar
// from outside. Both must lead to the same end: one closing of the window and no further work.
void TesteExecucao::aborto()
{
    QFETCH(QString, onde);
    Corrida corrida(configuracao_base());
    if (onde == QStringLiteral("inicio"))
        corrida.painel.ok_inicio = false;
    if (onde == QStringLiteral("sensor3"))
        corrida.painel.respostas_sensor = { false };
    // The answers are used in order: the stabilisation sensor's dialog is accepted and the next
    // one, for the second sensor, is refused.
    if (onde == QStringLiteral("sensor7"))
        corrida.painel.respostas_sensor = { true, false };
    // The port is refused from the start, so the run never leaves the connection loop. Waiting for
    // more than three refusals makes sure the abort falls between repeated attempts and not on the
    // first.
    if (onde == QStringLiteral("conexao"))
        corrida.forno.desligar(true);
    corrida.execucao->iniciar();
    if (onde == QStringLiteral("contagem") || onde == QStringLiteral("conexao")) {
        QVERIFY(corrida.rodar([&] {
            return onde == QStringLiteral("conexao")
                ? corrida.forno.aberturas_recusadas() > 3
                : corrida.execucao->etapa() == Etapa::contagem_regressiva;
        }));
        corrida.execucao->abortar();
    } else {
        QVERIFY(corrida.rodar([&] { return corrida.execucao->abortada(); }));
    }
    QCOMPARE(corrida.painel.historico_status.last(), QStringLiteral("✖ Calibração abortada"));
    QVERIFY(corrida.painel.spinners_forno.contains(QStringLiteral("Forno: Abortando a calibração...")));
    // The window does not close at once: the count is still 0 right after the abort and becomes 1
    // when a tick has gone by, which leaves the aborted status on the screen meanwhile.
    QCOMPARE(corrida.painel.fechamentos, 0);
    corrida.assentar();
    // Both counts are taken after settling, so an exchange or attempt already under way is
    // included in them. Whatever is added later was started after the abort.
    const int comandos = corrida.forno.comandos();
    const int recusadas = corrida.forno.aberturas_recusadas();
    corrida.amb.tempo.avancar(tick_ms);
    QCOMPARE(corrida.painel.fechamentos, 1);
    // Ten more ticks would expose a leftover timer: a second closing, another command or another
    // attempt at the port. No timer may be pending at the end either.
    corrida.amb.tempo.avancar(10 * tick_ms);
    corrida.assentar();
    QCOMPARE(corrida.painel.fechamentos, 1);
    QCOMPARE(corrida.forno.comandos(), comandos);
    QCOMPARE(corrida.forno.aberturas_recusadas(), recusadas);
    QCOMPARE(corrida.amb.tempo.pendentes(), 0);
    QVERIFY(!corrida.execucao->terminada());
    QCOMPARE(corrida.painel.concluidas, 0);
}

// The window goes while an exchange is in flight and a tick is due: neither runs.
void TesteExecucao::nada_roda_depois_da_janela()
{
    Corrida corrida(configuracao_base());
    corrida.execucao->iniciar();
    QVERIFY(corrida.rodar([&] {
        // In the countdown, no pending timer means that the tick has fired and its exchange is
        // still out. Destroying the run then makes the reply come back to an object that no longer
        // exists.
        return corrida.execucao->etapa() == Etapa::contagem_regressiva && corrida.amb.tempo.pendentes() == 0;
    }));
    corrida.execucao.reset();
    corrida.amb.tempo.avancar(5 * tick_ms);
    corrida.assentar();
    QCOMPARE(corrida.amb.tempo.pendentes(), 0);
    // Counted after settling, because the exchange in flight may still reach the device. What is
    // ruled out is any command following it.
    const int comandos = corrida.forno.comandos();
    corrida.assentar();
    QCOMPARE(corrida.forno.comandos(), comandos);
}

void TesteExecucao::indicadores_com_pv_data()
{
    QTest::addColumn<QString>("bloco");
    QTest::addColumn<QStringList>("pontos");
    QTest::addColumn<QString>("lido");
    // The indicators are typed in as "99.5" in both rows, and lido is that value as stored: padded
    // to "99.50" for two decimals, left as it is for one.
    QTest::newRow("MT, duas casas") << "MT" << QStringList { "100.00", "200.00" } << "99.50";
    QTest::newRow("AT, uma casa") << "AT" << QStringList { "300.00", "400.00" } << "99.5";
}

// A run of indicators stabilised on the furnace's own process value: the operator confirms the
// stability and types each value, and nothing is read from the input channel.
void TesteExecucao::indicadores_com_pv()
{
    QFETCH(QString, bloco);
    QFETCH(QStringList, pontos);
    QFETCH(QString, lido);
    auto c = configuracao_base();
    c.indicadores = true;
    c.canal_estabilizacao = QStringLiteral("PV");
    c.bloco = bloco;
    c.pontos = pontos;
    Corrida corrida(c, bloco);
    // Only the first question is answered with no. At the first point it is thus asked twice and
    // at the second once, which makes the 3 boxes counted below.
    corrida.amb.mensagens.respostas = { Mensagens::Resposta::nao };
    // Two indicators at two points need four typed values; one too few would leave a prompt
    // without a value and have it asked again.
    for (int i = 0; i < 4; ++i)
        corrida.amb.prompts.respostas.push_back(QStringLiteral("99.5"));
    corrida.execucao->iniciar();
    QVERIFY(corrida.rodar());

    QVERIFY(corrida.execucao->terminada());
    QCOMPARE(corrida.painel.inicios, QStringList { "Insira todos os sensores dos indicadores no bloco" });
    // No stabilisation dialog: one indicator dialog per indicator and point.
    QCOMPARE(corrida.painel.prompts, QStringList(4, QStringLiteral("Faça a leitura do valor do indicador")));
    QCOMPARE(
        corrida.amb.prompts.perguntas.first(), QStringLiteral("Canal 1\nInforme o valor no campo abaixo"));
    QCOMPARE(corrida.painel.linhas.value(0), (QStringList { pontos[0], lido, lido }));

    // "No" to the first question waits the full 120 s again before asking once more.
    const auto& caixas = corrida.amb.mensagens.caixas;
    QCOMPARE(caixas.size(), 3);
    QVERIFY(caixas[0].texto.startsWith(QStringLiteral("Valor da PV: ")));
    QVERIFY(caixas[0].texto.endsWith(QStringLiteral(" °C\nEstabilizou?")));
    QCOMPARE(caixas[0].titulo, QString());
    // The 120 belong to the wait repeated after the "no"; the 2 × 3 are a lower bound for the
    // ordinary waits of the two points.
    QVERIFY(corrida.vezes_status(QStringLiteral("Aguardando estabilização...")) >= 120 + 2 * 3);

    // One process value is kept for each point, at the moment the operator confirms the stability.
    // The refused one leaves no entry, so the size is 2 although 3 questions were asked.
    const QStringList aceitos = corrida.execucao->pontos_padrao_certificado();
    QCOMPARE(aceitos.size(), 2);
    const int casas = bloco == QStringLiteral("AT") ? 1 : 2;
    for (int i = 0; i < 2; ++i) {
        QVERIFY2(com_decimais(aceitos[i], casas), qPrintable(aceitos[i]));
        QVERIFY(std::abs(aceitos[i].toDouble() - pontos[i].toDouble()) < 1);
    }
    // Nothing is read from the furnace's input for an indicator.
    QVERIFY(!corrida.painel.spinners_forno.contains(QStringLiteral("Forno: Canal de entrada configurado")));
    QVERIFY(
        corrida.painel.spinners_forno.contains(QStringLiteral("Forno: Efetuando leitura do valor da PV")));
}

// Up to the reference reading the run is a sensor run; the indicators are typed in.
void TesteExecucao::indicadores_com_padrao()
{
    auto c = configuracao_base();
    c.indicadores = true;
    c.padrao = padrao_externo(false);
    c.canal_estabilizacao = QStringLiteral("Canal 0");
    c.pontos = { QStringLiteral("100.00") };
    Corrida corrida(c);
    corrida.amb.prompts.respostas = { QStringLiteral("100.4"), QStringLiteral("99.75") };
    corrida.execucao->iniciar();
    QVERIFY(corrida.rodar());
    // One dialog for the reference and one for each indicator. The stabilisation sensor is not
    // asked for separately, since the reference already serves for it.
    QCOMPARE(corrida.painel.prompts,
        (QStringList { "Conecte o sensor padrão no canal de entrada do instrumento de leitura",
            "Faça a leitura do valor do indicador", "Faça a leitura do valor do indicador" }));
    const QStringList linha = corrida.painel.linhas.value(0);
    QCOMPARE(linha.size(), 4);
    QVERIFY(std::abs(linha[1].toDouble() - 100) < 5);
    // The typed values take the block's two decimals, so "100.4" is stored as "100.40". The
    // reference before them is a real reading and can only be checked for closeness.
    QCOMPARE(linha.mid(2), (QStringList { "100.40", "99.75" }));
    // With a reference, stability is judged from its readings: the operator is not asked, and no
    // process value is kept for the certificate.
    QVERIFY(corrida.amb.mensagens.caixas.isEmpty());
    QVERIFY(corrida.execucao->pontos_padrao_certificado().isEmpty());
}

// An empty answer must neither leave a hole in the row nor move on to the next indicator: the same
// value is asked for until it is given or the run is aborted.
void TesteExecucao::valor_nao_informado_pergunta_de_novo()
{
    auto c = configuracao_base();
    c.indicadores = true;
    c.canal_estabilizacao = QStringLiteral("PV");
    c.pontos = { QStringLiteral("100.00") };
    Corrida corrida(c);
    // The first indicator is left empty twice and then gets 12.25, the second gets 13. The row
    // must therefore read "12.25", "13.00", with two notices of a missing value.
    corrida.amb.prompts.respostas
        = { std::nullopt, std::nullopt, QStringLiteral("12.25"), QStringLiteral("13") };
    corrida.execucao->iniciar();
    QVERIFY(corrida.rodar());
    QCOMPARE(corrida.painel.sem_valor, 2);
    QCOMPARE(corrida.painel.linhas.value(0), (QStringList { "100.00", "12.25", "13.00" }));

    Corrida abortada(c);
    // No answers are queued here, so the first prompt ends without a value and the panel chooses
    // to abort. The row keeps only its point, and the notice appears once.
    abortada.painel.abortar_quando_vazio = true;
    abortada.execucao->iniciar();
    QVERIFY(abortada.rodar());
    QVERIFY(abortada.execucao->abortada());
    QCOMPARE(abortada.painel.sem_valor, 1);
    QCOMPARE(abortada.painel.linhas.value(0), QStringList { "100.00" });
}

// A "PV" run's stability question holds the run until it is answered: the clock
// goes on, no step does, nothing is sent; an abort while it is open is final.
void TesteExecucao::estabilizou_espera_a_resposta_data()
{
    QTest::addColumn<QString>("resposta");
    QTest::newRow("sim") << "sim";
    QTest::newRow("não: espera de novo") << "não";
    QTest::newRow("abortada com a pergunta aberta") << "abortar";
}

void TesteExecucao::estabilizou_espera_a_resposta()
{
    QFETCH(QString, resposta);
    auto c = configuracao_base();
    c.indicadores = true;
    c.canal_estabilizacao = QStringLiteral("PV");
    c.pontos = { QStringLiteral("100.00") };
    Corrida corrida(c);
    // Makes the panel keep the question's reply callback instead of answering it, so the test
    // decides when the answer arrives and what happens before it.
    corrida.painel.manter_estabilizou_aberta = true;
    corrida.amb.prompts.respostas = { QStringLiteral("99.5"), QStringLiteral("99.25") };
    corrida.execucao->iniciar();
    const auto aberta = [&] { return bool(corrida.painel.estabilizou_aberta); };
    QVERIFY(corrida.rodar(aberta));
    // Running also stops successfully when the run comes to its end, so the condition is checked
    // again to be sure the question is really open.
    QVERIFY(aberta());
    corrida.assentar();
    const int comandos = corrida.forno.comandos();
    const int status = corrida.painel.historico_status.size();
    corrida.amb.tempo.avancar(10 * tick_ms);
    corrida.assentar();
    // No timer is left while the question is open: only the answer can move the run on. Ten ticks
    // therefore change neither the commands sent nor the status history.
    QCOMPARE(corrida.amb.tempo.pendentes(), 0);
    QCOMPARE(corrida.forno.comandos(), comandos);
    QCOMPARE(corrida.painel.historico_status.size(), status);
    QCOMPARE(corrida.execucao->etapa(), Etapa::estabilizacao);

    // Takes the callback out and leaves the slot empty, so aberta is false again until the run
    // asks its next question. Without this the wait for the second question would end at once on
    // the old one.
    auto responder = std::exchange(corrida.painel.estabilizou_aberta, {});
    if (resposta == QStringLiteral("abortar")) {
        corrida.execucao->abortar();
        // The answer comes after the abort, and it is a yes, the one that would normally carry the
        // run on. It must be ignored: no process value accepted, no dialog opened, no command
        // sent, and the window closed just once.
        responder(true);
        corrida.assentar();
        corrida.amb.tempo.avancar(10 * tick_ms);
        corrida.assentar();
        QCOMPARE(corrida.painel.fechamentos, 1);
        QCOMPARE(corrida.forno.comandos(), comandos);
        QVERIFY(corrida.execucao->pontos_padrao_certificado().isEmpty());
        QVERIFY(corrida.painel.prompts.isEmpty());
        return;
    }
    if (resposta == QStringLiteral("não")) {
        responder(false);
        // The whole settling time again, then the same question.
        const int aguardando = corrida.vezes_status(QStringLiteral("Aguardando estabilização..."));
        QVERIFY(corrida.rodar(aberta));
        QVERIFY(aberta());
        // At least 120 further statuses between the two questions show that a "no" starts the long
        // wait again. That no dialog has been asked shows that the run did not slip on to the
        // indicators meanwhile.
        QVERIFY(corrida.vezes_status(QStringLiteral("Aguardando estabilização...")) >= aguardando + 120);
        QVERIFY(corrida.painel.prompts.isEmpty());
        responder = std::exchange(corrida.painel.estabilizou_aberta, {});
    }
    responder(true);
    QVERIFY(corrida.rodar());
    QVERIFY(corrida.execucao->terminada());
    // A single value is kept for the single point, also in the row where the first question was
    // refused.
    QCOMPARE(corrida.execucao->pontos_padrao_certificado().size(), 1);
    QCOMPARE(corrida.painel.linhas.value(0), (QStringList { "100.00", "99.50", "99.25" }));
}

void TesteExecucao::mensagens_de_falha_data()
{
    QTest::addColumn<bool>("forno");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("estendida");
    QTest::addColumn<QString>("mensagem");
    // The failure type travels as an int, since this enum is not declared as a metatype here; the
    // test casts it back.
    const auto t = [](TipoFalha f) { return static_cast<int>(f); };
    const QString limites = QStringLiteral("Valor fora dos limites\nVerifique a conexão do sensor");
    // The extended flag is set, yet no detail is expected: messages that already tell the operator
    // what to do stay as they are, and only the general communication failure takes a second line.
    QTest::newRow("calibrador fora dos limites")
        << false << t(TipoFalha::valor_fora_limites) << true << limites;
    QTest::newRow("calibrador sem sonda")
        << false << t(TipoFalha::kestro_probe) << true << "Conecte o sensor na entrada Lumic Probe";
    QTest::newRow("calibrador outra")
        << false << t(TipoFalha::kestro_vazio) << false << "Houve uma falha de comunicação com o Calibrador";
    QTest::newRow("calibrador outra, estendida")
        << false << t(TipoFalha::kestro_vazio) << true
        << "Houve uma falha de comunicação com o Calibrador\nO calibrador não respondeu";
    QTest::newRow("forno fora dos limites") << true << t(TipoFalha::valor_fora_limites) << false << limites;
    QTest::newRow("forno sem sonda") << true << t(TipoFalha::forno_probe) << false
                                     << "Conecte o sensor Lumic Probe";
    // The probe types belong to one device each. The calibrator's type reported for the furnace
    // falls back to the furnace's general message instead of asking for a probe.
    QTest::newRow("forno: a sonda do calibrador é outra falha")
        << true << t(TipoFalha::kestro_probe) << false
        << "Houve uma falha de comunicação com o Forno Termovix Lumic";
    QTest::newRow("forno porta, estendida")
        << true << t(TipoFalha::porta_indisponivel) << true
        << "Houve uma falha de comunicação com o Forno Termovix Lumic\nO calibrador não respondeu";
}

void TesteExecucao::mensagens_de_falha()
{
    QFETCH(bool, forno);
    QFETCH(int, tipo);
    QFETCH(bool, estendida);
    QFETCH(QString, mensagem);
    // The same detail is given in every row, the furnace's included, so the expected texts show
    // both when it is appended and that it is passed on unchanged.
    const FalhaComunicacao falha { static_cast<TipoFalha>(tipo),
        QStringLiteral("O calibrador não respondeu") };
    QCOMPARE(
        mensagem_falha(forno ? Dispositivo::forno : Dispositivo::calibrador, falha, estendida), mensagem);
}

QTEST_MAIN(TesteExecucao)
#include "test_execucao.moc"
