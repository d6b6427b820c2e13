// The phases of a multicalibration window and what its two buttons and its frame do
// in each of them.
#include "multical/controle_fase.h"

#include <QTest>

using namespace termovix::multical;

// QFETCH and addColumn carry these enums through the data table as QVariant, which needs them
// declared as metatypes; the macro has to stand outside any namespace, hence the qualified names.
Q_DECLARE_METATYPE(termovix::multical::Fase)
Q_DECLARE_METATYPE(termovix::multical::AcaoSair)
Q_DECLARE_METATYPE(termovix::multical::AcaoExecutar)

namespace {

// Takes a new controller through the real transitions in order and stops at the phase asked for;
// emitida is what remains after the last check. The transitions' results are dropped here, so
// botoes_e_quadro compares fase() before it relies on the state.
ControleFase na_fase(Fase fase)
{
    ControleFase c;
    if (fase == Fase::configuracao)
        return c;
    c.iniciar_execucao();
    if (fase == Fase::execucao)
        return c;
    c.execucao_terminada();
    if (fase == Fase::pronta_para_emitir)
        return c;
    c.iniciar_emissao();
    if (fase == Fase::emitindo)
        return c;
    c.emissao_terminada();
    return c;
}

} // namespace

class TestControleFase : public QObject {
    Q_OBJECT

private slots:
    void passos_so_em_ordem()
    {
        ControleFase c;
        // A refused step must also leave the phase alone: after these two refusals
        // iniciar_execucao still succeeds.
        QVERIFY(!c.execucao_terminada());
        QVERIFY(!c.iniciar_emissao());
        QVERIFY(c.iniciar_execucao());
        QVERIFY(!c.iniciar_execucao());
        QVERIFY(!c.iniciar_emissao());
        QVERIFY(c.execucao_terminada());
        QVERIFY(c.iniciar_emissao());
        // Issuing cannot be started twice, and the refusal does not keep emissao_terminada from
        // succeeding next.
        QVERIFY(!c.iniciar_emissao());
        QVERIFY(c.emissao_terminada());
        QCOMPARE(c.fase(), Fase::emitida);
        // An issued window does not go back to running.
        QVERIFY(!c.iniciar_execucao());
    }

    void botoes_e_quadro_data()
    {
        QTest::addColumn<Fase>("fase");
        QTest::addColumn<bool>("abortada");
        QTest::addColumn<AcaoExecutar>("executar");
        QTest::addColumn<AcaoSair>("sair");
        QTest::addColumn<AcaoSair>("quadro");
        QTest::newRow("configuração")
            << Fase::configuracao << false << AcaoExecutar::executar << AcaoSair::fechar << AcaoSair::fechar;
        QTest::newRow("em execução") << Fase::execucao << false << AcaoExecutar::nenhuma << AcaoSair::abortar
                                     << AcaoSair::abortar;
        // The one row where button and frame differ: the button does nothing, while the frame
        // still closes.
        QTest::newRow("execução abortada, fechando sozinha")
            << Fase::execucao << true << AcaoExecutar::nenhuma << AcaoSair::nenhuma << AcaoSair::fechar;
        QTest::newRow("resultados só na janela")
            << Fase::pronta_para_emitir << false << AcaoExecutar::emitir << AcaoSair::perguntar_e_abortar
            << AcaoSair::perguntar_e_abortar;
        QTest::newRow("emitindo") << Fase::emitindo << false << AcaoExecutar::nenhuma << AcaoSair::nenhuma
                                  << AcaoSair::nenhuma;
        QTest::newRow("certificados emitidos")
            << Fase::emitida << false << AcaoExecutar::nenhuma << AcaoSair::fechar << AcaoSair::fechar;
        // The aborted flag changes nothing while issuing: the answers equal those of the
        // "emitindo" row.
        QTest::newRow("emitindo, abortada")
            << Fase::emitindo << true << AcaoExecutar::nenhuma << AcaoSair::nenhuma << AcaoSair::nenhuma;
    }
    void botoes_e_quadro()
    {
        QFETCH(Fase, fase);
        QFETCH(bool, abortada);
        QFETCH(AcaoExecutar, executar);
        QFETCH(AcaoSair, sair);
        QFETCH(AcaoSair, quadro);
        // abortada is no part of the controller's state; it is passed to the two exit queries, and
        // ao_executar does not take it.
        const ControleFase c = na_fase(fase);
        QCOMPARE(c.fase(), fase);
        QCOMPARE(c.ao_executar(), executar);
        QCOMPARE(c.ao_sair(abortada), sair);
        QCOMPARE(c.ao_fechar_pelo_quadro(abortada), quadro);
    }
};

QTEST_MAIN(TestControleFase)
#include "test_controle_fase.moc"
