// The checks before a run: their lines and order, the block limits in both units,
// and the decimals of the stored readings.
#include "multical/verificacoes.h"

#include <QTest>

using namespace termovix::multical;

namespace {

// A request that passes every check. The tests change one or a few fields of it, so any line that
// appears comes from that change. Keep it valid when adding a check, or unrelated tests will fail.
PedidoVerificacao completo()
{
    PedidoVerificacao p;
    p.edicao_forno = QStringLiteral("Oderan");
    p.tem_forno = true;
    p.tem_sensores = true;
    p.canal_estabilizacao = QStringLiteral("Canal 1");
    p.quantidade_sensores = 3;
    p.porta_forno = QStringLiteral("/dev/ttyUSB0");
    p.bloco = QStringLiteral("MT");
    p.unidade = QStringLiteral("°C");
    // Both points fit MT in °C, and 650.00 sits exactly on its upper limit, which is still
    // accepted.
    p.pontos = { QStringLiteral("100.00"), QStringLiteral("650.00") };
    p.ponto_final = QStringLiteral("Desligado");
    return p;
}

} // namespace

class TesteVerificacoes : public QObject {
    Q_OBJECT

private slots:
    void completo_passa() { QCOMPARE(verificacoes(completo()), QStringList()); }

    // Starts from an almost empty request so that many checks fail together. The whole list is
    // compared, which makes the order and exact wording, including the space after "calibração",
    // part of the contract.
    void todas_as_linhas_em_ordem()
    {
        PedidoVerificacao p;
        p.edicao_forno = QStringLiteral("Nimbel");
        p.canal_estabilizacao = QStringLiteral("Não definido");
        // A port without a calibrator record asks for the record. Further down the two are
        // swapped, and the missing port is requested instead.
        p.porta_calibrador = QStringLiteral("/dev/ttyUSB1");
        p.padrao_sem_rastreabilidade = true;
        QCOMPARE(verificacoes(p),
            (QStringList {
                "- Forno Nimbel: inclua o cadastro do calibrador padrão",
                "- Insira sensores a serem calibrados",
                "- Defina um sensor de estabilização",
                "- Selecione o cadastro do forno padrão",
                "- Adicione pontos de calibração ",
                "- Adicione a porta de comunicação do forno padrão",
                "- Adicione o cadastro do calibrador padrão",
                "- Inclua a rastreabilidade do sensor padrão",
            }));
        p.porta_calibrador.clear();
        p.tem_calibrador = true;
        QVERIFY(verificacoes(p).contains("- Adicione a porta de comunicação do calibrador padrão"));
    }

    // With Nimbel and indicators, stabilizing on "PV" needs no calibrator. Once there is a
    // standard sensor, a calibrator is required to read it, and the line says so.
    void indicadores_com_pv()
    {
        PedidoVerificacao p = completo();
        p.indicadores = true;
        p.edicao_forno = QStringLiteral("Nimbel");
        p.canal_estabilizacao = QStringLiteral("PV");
        QCOMPARE(verificacoes(p), QStringList());
        p.canal_estabilizacao = QStringLiteral("Canal 0");
        p.tem_sensor_padrao = true;
        QCOMPARE(verificacoes(p),
            QStringList {
                "- Forno Nimbel: inclua o cadastro do calibrador padrão para leitura do sensor padrão" });
    }

    // Sensor channels run from 1 to the number of sensors, 3 in the base request. Channel 0 stands
    // for the standard sensor and is valid only when there is one.
    void canal_de_estabilizacao_data()
    {
        QTest::addColumn<QString>("canal");
        QTest::addColumn<bool>("com_padrao");
        QTest::addColumn<bool>("renumerada");
        QTest::addColumn<QString>("linha");
        const QString fora = QStringLiteral(
            "- O sensor de estabilização (%1) não está na lista de sensores; defina-o novamente");
        QTest::newRow("último canal") << "Canal 3" << false << false << "";
        QTest::newRow("além da lista") << "Canal 4" << false << false << fora.arg("Canal 4");
        QTest::newRow("sensor padrão escolhido") << "Canal 0" << true << false << "";
        QTest::newRow("sensor padrão que não está lá") << "Canal 0" << false << false << fora.arg("Canal 0");
        // Channel 2 is within the list, but the renumbering flag alone is enough to ask for a new
        // choice, since the number may now mean another sensor.
        QTest::newRow("renumerado ao carregar")
            << "Canal 2" << false << true
            << "- O sensor de estabilização (Canal 2) mudou de canal ao carregar a multicalibração; "
               "defina-o novamente";
    }
    void canal_de_estabilizacao()
    {
        QFETCH(QString, canal);
        QFETCH(bool, com_padrao);
        QFETCH(bool, renumerada);
        QFETCH(QString, linha);
        PedidoVerificacao p = completo();
        p.canal_estabilizacao = canal;
        p.tem_sensor_padrao = com_padrao;
        p.estabilizacao_renumerada = renumerada;
        QCOMPARE(verificacoes(p), linha.isEmpty() ? QStringList() : QStringList { linha });
    }

    // Loading gives the sensors consecutive channels from 1, so a gap in the stored numbers shifts
    // those after it. The stabilization channel must be chosen again if its number no longer means
    // the same sensor.
    void estabilizacao_renumerada_ao_carregar_data()
    {
        QTest::addColumn<QString>("canal");
        QTest::addColumn<QStringList>("armazenados");
        QTest::addColumn<bool>("renumerada");
        QTest::newRow("canais contínuos") << "Canal 2" << QStringList { "1", "2", "3" } << false;
        // Stored 1, 3, 4 become 1, 2, 3: "Canal 3" would now point to the sensor that had channel
        // 4.
        QTest::newRow("lacuna antes dele") << "Canal 3" << QStringList { "1", "3", "4" } << true;
        // Only gaps before the chosen channel matter; channel 1 keeps its sensor.
        QTest::newRow("lacuna depois dele") << "Canal 1" << QStringList { "1", "3", "4" } << false;
        // No sensor had channel 2, yet after loading the one from channel 3 would take that
        // number, so the old choice can't be kept.
        QTest::newRow("canal que nenhum sensor tinha") << "Canal 2" << QStringList { "1", "3" } << true;
        // Channel 0 is outside the numbering of the sensors, so a gap doesn't affect it.
        QTest::newRow("sensor padrão") << "Canal 0" << QStringList { "5" } << false;
        QTest::newRow("não definido") << "Não definido" << QStringList { "5" } << false;
    }
    void estabilizacao_renumerada_ao_carregar()
    {
        QFETCH(QString, canal);
        QFETCH(QStringList, armazenados);
        QFETCH(bool, renumerada);
        QCOMPARE(estabilizacao_renumerada(canal, armazenados), renumerada);
    }

    // The refusal needs both conditions, a Vortal calibrator and a Lumic standard sensor. Removing
    // either one, as the last two checks do, clears it.
    void vortal_nao_le_sonda_lumic()
    {
        PedidoVerificacao p = completo();
        p.tem_calibrador = true;
        p.porta_calibrador = QStringLiteral("/dev/ttyUSB1");
        p.calibrador_vortal = true;
        p.tem_sensor_padrao = true;
        p.padrao_lumic = true;
        const QStringList recusa {
            "- Kestro Vortal: o sensor padrão Lumic exige a entrada Probe aux, que este "
            "calibrador não possui"
        };
        QCOMPARE(verificacoes(p), recusa);
        p.calibrador_vortal = false;
        QCOMPARE(verificacoes(p), QStringList());
        p.calibrador_vortal = true;
        p.padrao_lumic = false;
        QCOMPARE(verificacoes(p), QStringList());
    }

    void limites_do_bloco_data()
    {
        QTest::addColumn<QString>("bloco");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("ponto");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<QString>("nome"); // as the line prints it
        // The °F limits are the °C ones converted: for BT, -50 × 9/5 + 32 = -58 and 140 × 9/5 + 32
        // = 284. A change to one unit must be carried over to the other.
        const struct {
            const char *bloco, *unidade;
            double min, max;
        } limites[] = { { "BT", "°C", -50, 140 }, { "BT", "°F", -58, 284 }, { "MT", "°C", 35, 650 },
            { "MT", "°F", 95, 1202 }, { "AT", "°C", 150, 1200 }, { "AT", "°F", 302, 2192 } };
        // Each block and unit gets four rows: both limits, which are accepted, and 0.01 beyond
        // each, which is refused. For BT in °C these are -50.00, 140.00, -50.01 and 140.01.
        for (const auto& l : limites) {
            const QString b = QStringLiteral("%1 %2 ").arg(l.bloco, l.unidade);
            // The point goes in with two decimals, as the windows store it, but the expected
            // message uses the shorter form from decimal_minimo.
            const auto linha = [&](const char* caso, double v, bool aceito) {
                QTest::newRow(qPrintable(b + caso))
                    << l.bloco << l.unidade << QString::number(v, 'f', 2) << aceito << decimal_minimo(v);
            };
            linha("mínimo", l.min, true);
            linha("máximo", l.max, true);
            linha("abaixo", l.min - 0.01, false);
            linha("acima", l.max + 0.01, false);
        }
        // The same 150.00 is above BT's maximum of 140 and exactly AT's minimum, so the block
        // decides. The message would print it as 150.0.
        QTest::newRow("150 em BT, com uma casa") << "BT"
                                                 << "°C"
                                                 << "150.00" << false << "150.0";
        QTest::newRow("150 em AT") << "AT"
                                   << "°C"
                                   << "150.00" << true << "150.0";
    }

    void limites_do_bloco()
    {
        QFETCH(QString, bloco);
        QFETCH(QString, unidade);
        QFETCH(QString, ponto);
        QFETCH(bool, aceito);
        QFETCH(QString, nome);
        PedidoVerificacao p = completo();
        p.bloco = bloco;
        p.unidade = unidade;
        p.pontos = { ponto };
        const QStringList esperado = aceito
            ? QStringList()
            : QStringList { QStringLiteral("- Ponto %1 está fora dos limites do forno padrão").arg(nome) };
        QCOMPARE(verificacoes(p), esperado);
        // Puts back a valid point so that only the final point can cause a line. 100.00 is valid
        // in MT but below AT's minimum of 150 °C, which is why this part runs for a single block
        // and unit.
        p.pontos = { QStringLiteral("100.00") };
        p.ponto_final = ponto;
        if (bloco == QStringLiteral("MT") && unidade == QStringLiteral("°C"))
            QCOMPARE(verificacoes(p),
                aceito
                    ? QStringList()
                    : QStringList {
                        QStringLiteral("- Ponto final %1 está fora dos limites do forno padrão").arg(nome) });
    }

    void ponto_final_invalido_e_sem_bloco()
    {
        PedidoVerificacao p = completo();
        p.ponto_final = QStringLiteral("abc");
        QCOMPARE(verificacoes(p), QStringList { "- Ponto final está com valor inválido" });
        // Without a block there are no limits to compare with: neither the 5000.00 point nor the
        // final point, still "abc", adds a line.
        p.bloco.clear();
        p.pontos = { QStringLiteral("5000.00") };
        QCOMPARE(verificacoes(p), QStringList());
    }

    // Stored readings have a fixed number of decimals per block, one for AT and two for the
    // others. decimal_minimo instead depends on the value: at least one decimal, and more only
    // when needed, so 700 gives 700.0 and 99.25 stays whole.
    void decimais()
    {
        QCOMPARE(casas_decimais("AT"), 1);
        QCOMPARE(casas_decimais("MT"), 2);
        QCOMPARE(casas_decimais("BT"), 2);
        QCOMPARE(decimal_minimo(700), QStringLiteral("700.0"));
        QCOMPARE(decimal_minimo(-58), QStringLiteral("-58.0"));
        QCOMPARE(decimal_minimo(99.25), QStringLiteral("99.25"));
    }
};

QTEST_MAIN(TesteVerificacoes)
#include "test_verificacoes.moc"
