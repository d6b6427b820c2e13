// What a run takes from the setup window: rows, channels, standards, ports, the
// final point and the stabilisation criterion.
#include "multical/configuracao_execucao.h"

#include <QTest>

using namespace termovix::multical;

namespace {

// A sensor setup with every optional part present. Each test starts from it and alters only what
// it checks, so a changed value here also changes what definicao_completa expects. The kind is
// left at its default, which must not be indicadores.
OrigemExecucao completa()
{
    OrigemExecucao o;
    o.definicao.unidade = QStringLiteral("°F");
    o.definicao.tempo = QStringLiteral("60");
    o.definicao.temperatura_estabilizacao = QStringLiteral("0.3");
    o.definicao.modelo_forno = QStringLiteral("AT");
    o.definicao.lado_forno = QStringLiteral("forno2");
    o.definicao.pontos = { QStringLiteral("300.00"), QStringLiteral("700.00") };
    o.definicao.ponto_final = QStringLiteral("25.5");
    o.canal_estabilizacao = QStringLiteral("Canal 0");
    // The channel column is stale on purpose: the run numbers the rows itself.
    o.instrumentos = {
        { "11", "TP-01", "Termopar tipo K", "K", "junta fria interna", "°C", "2", "-" },
        { "12", "RT-02", "Pt100 IEC 3 fios", "Pt100 IEC", "3 fios", "°C", "1", "-" },
    };
    // The columns differ from the instrument rows above: the description the run uses is at index
    // 6, not 2, and the Lumic mark is at index 7. "Modelo P" and "S-9" therefore appear nowhere in
    // the expected sensor.
    o.sensor_padrao
        = { "5", "PD-05", "Modelo P", "Pt100 IEC", "4 fios", "S-9", "Termorresistência padrão", "Lumic" };
    o.modelo_calibrador = QStringLiteral("Kestro 100");
    o.porta_forno = QStringLiteral("/dev/ttyUSB0");
    o.porta_calibrador = QStringLiteral("/dev/ttyUSB1");
    return o;
}

} // namespace

class TesteConfiguracaoExecucao : public QObject {
    Q_OBJECT

private slots:
    void definicao_completa()
    {
        const ConfiguracaoExecucao c = configuracao_execucao(completa());
        QVERIFY(!c.indicadores);
        QCOMPARE(c.sensores.size(), 2);
        // The channel follows the row's position, counted from 1: the first row says 2 in its
        // source and comes out as 1.
        QCOMPARE(c.sensores[0].dados(),
            (QStringList { "11", "TP-01", "Termopar tipo K", "K", "junta fria interna", "1" }));
        QCOMPARE(c.sensores[1].dados(),
            (QStringList { "12", "RT-02", "Pt100 IEC 3 fios", "Pt100 IEC", "3 fios", "2" }));
        QVERIFY(c.padrao);
        // The standard takes channel 0, which keeps it apart from the instruments, numbered from
        // 1.
        QCOMPARE(c.padrao->sensor.dados(),
            (QStringList { "5", "PD-05", "Termorresistência padrão", "Pt100 IEC", "4 fios", "0" }));
        QVERIFY(c.padrao->lumic);
        QCOMPARE(c.bloco, QStringLiteral("AT"));
        QCOMPARE(c.lado_forno, QStringLiteral("forno2"));
        QCOMPARE(c.porta_forno, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(c.calibrador, std::optional<QString>(QStringLiteral("Kestro 100")));
        QCOMPARE(c.porta_calibrador, QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(c.pontos, (QStringList { "300.00", "700.00" }));
        QCOMPARE(c.ponto_final, QStringLiteral("25.5"));
        QCOMPARE(c.unidade, QStringLiteral("°F"));
        QCOMPARE(c.canal_estabilizacao, QStringLiteral("Canal 0"));
        QCOMPARE(c.tolerancia, 0.3);
        QCOMPARE(c.tempo_estabilizacao, 60);
    }

    // Missing parts become empty optionals, and an empty final point becomes the word "Desligado".
    // The calibrator's port stays filled in, so it is the empty model that means there is no
    // calibrator.
    void sem_padrao_sem_calibrador_e_forno_desligado()
    {
        OrigemExecucao o = completa();
        o.sensor_padrao.clear();
        o.modelo_calibrador.clear();
        o.definicao.ponto_final.clear();
        const ConfiguracaoExecucao c = configuracao_execucao(o);
        QVERIFY(!c.padrao);
        QVERIFY(!c.calibrador);
        QCOMPARE(c.ponto_final, QStringLiteral("Desligado"));
    }

    void padrao_sem_lumic()
    {
        OrigemExecucao o = completa();
        // Only the mark changes. The standard itself must still be there, since the next line
        // dereferences it.
        o.sensor_padrao[7] = QStringLiteral("-");
        QVERIFY(!configuracao_execucao(o).padrao->lumic);
    }

    // Changing the kind sets the indicadores flag, and the stabilisation channel passes through as
    // given, "PV" included.
    void indicadores_estabilizam_pelo_pv()
    {
        OrigemExecucao o = completa();
        o.definicao.tipo = Tipo::indicadores;
        o.canal_estabilizacao = QStringLiteral("PV");
        const ConfiguracaoExecucao c = configuracao_execucao(o);
        QVERIFY(c.indicadores);
        QCOMPARE(c.canal_estabilizacao, QStringLiteral("PV"));
    }

    // The criterion is brought into range rather than refused: tolerance to 0.1 to 5.0 and time to
    // 1 to 600. So "9" gives 5.0 and "900" gives 600, while empty or non-numeric text ends at the
    // lower limits, 0.1 and 1.
    void criterio_fora_dos_limites_data()
    {
        QTest::addColumn<QString>("tolerancia");
        QTest::addColumn<QString>("tempo");
        QTest::addColumn<double>("tolerancia_esperada");
        QTest::addColumn<int>("tempo_esperado");
        QTest::newRow("acima") << "9"
                               << "900" << 5.0 << 600;
        QTest::newRow("abaixo") << "0"
                                << "0" << 0.1 << 1;
        QTest::newRow("vazios") << ""
                                << "" << 0.1 << 1;
        QTest::newRow("texto") << "abc"
                               << "x" << 0.1 << 1;
    }
    void criterio_fora_dos_limites()
    {
        QFETCH(QString, tolerancia);
        QFETCH(QString, tempo);
        QFETCH(double, tolerancia_esperada);
        QFETCH(int, tempo_esperado);
        OrigemExecucao o = completa();
        o.definicao.temperatura_estabilizacao = tolerancia;
        o.definicao.tempo = tempo;
        const ConfiguracaoExecucao c = configuracao_execucao(o);
        QCOMPARE(c.tolerancia, tolerancia_esperada);
        QCOMPARE(c.tempo_estabilizacao, tempo_esperado);
    }

    // Rows may have fewer cells than expected: the missing ones read as empty text instead of
    // being indexed out of range. The channel is still numbered, as it does not come from the row,
    // and a standard without its eighth cell counts as not Lumic.
    void linha_curta_fica_vazia()
    {
        OrigemExecucao o = completa();
        o.instrumentos = { { "11", "TP-01" } };
        o.sensor_padrao = { "5" };
        const ConfiguracaoExecucao c = configuracao_execucao(o);
        QCOMPARE(c.sensores[0].dados(), (QStringList { "11", "TP-01", "", "", "", "1" }));
        QCOMPARE(c.padrao->sensor.id, QStringLiteral("5"));
        QVERIFY(!c.padrao->lumic);
    }
};

// The conversion works on plain values, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TesteConfiguracaoExecucao)
#include "test_configuracao_execucao.moc"
