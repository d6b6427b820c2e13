// The temperature indicator and transmitter procedures against a simulated
// calibrator on virtual time: whole calibrations ending in the certificate's rows,
// the typed-reading and channel rules, every failure kind injected mid-procedure,
// and abort from every state.
#include "calibration/indicador_protocol.h"
#include "calibration/leitura_digitada.h"
#include "calibration/transmissor_protocol.h"
#include "procedimento_de_teste.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using namespace termovix;
using namespace termovix::teste;

namespace {

// Base arguments that the tests copy and then change field by field before opening a procedure.
// With 4 mA set to 0 and 20 mA set to 400, each mA of loop current is worth 25 degrees, so 12 mA
// stands for 200.
ArgumentosProcedimento argumentos(TipoProcedimento tipo, const QString& unidade = QStringLiteral("°C"))
{
    ArgumentosProcedimento a;
    a.tipo = tipo;
    a.porta = QStringLiteral("COM7");
    a.canal_saida = { QStringLiteral("K"), QStringLiteral("junta fria interna ") + unidade };
    a.canal_entrada = { QStringLiteral("mA"), QStringLiteral("Ativo") };
    // Points stay text because their decimals carry meaning: "200.0" must reach the calibrator as
    // typed and reach the certificate with one decimal.
    a.pontos = { QStringLiteral("100"), QStringLiteral("200.0") };
    // Resolution i belongs to point i. A test that adds points must add resolutions too; tests
    // that cut the list to one point simply leave the second entry in place.
    a.resolucoes = { QStringLiteral("1"), QStringLiteral("0.1") };
    a.unidade = unidade;
    a.id_instrumento = 42;
    a.usuario = QStringLiteral("Ana");
    a.padroes = { PadraoUsado(3, QStringLiteral("KESTRO"), QStringLiteral("K-01")) };
    a.valor_4ma = 0;
    a.valor_20ma = 400;
    return a;
}

// A budget easy to compute by hand; it records the °C value it was asked for.
struct OrcamentoGravado {
    // Filled before the failure check in the lambda, so refused requests are recorded as well as
    // granted ones.
    QList<double> pedidos;
    std::function<bool(double)> falha = [](double) { return false; };
    // The returned function captures this and keeps writing to pedidos, so this object must stay
    // at the same address for as long as a procedure may ask for an uncertainty. It reads falha at
    // each call, so a test may replace the condition on the member.
    OrcamentoIndicador orcamento()
    {
        return [this](const QString& resolucao, const QString& faixa, double c) -> std::optional<double> {
            pedidos << c;
            // Only the range "K" is answered. It equals the type in canal_saida, so a procedure
            // that passed another text as the range would get no uncertainty and fail the tests.
            if (falha(c) || faixa != QStringLiteral("K"))
                return std::nullopt;
            // With resolution "1" at 99.8 °C this gives 0.5 + 0.0998 = 0.5998. The °C term makes a
            // wrong temperature conversion show up in the result.
            return resolucao.toDouble() / 2 + c / 1000;
        };
    }
};

// Everything one procedure needs, built anew inside each test so that call counts, toasts and
// virtual time start from zero. Declare it before the procedure: locals are destroyed in reverse
// order, so the procedure goes first, while the members it was given still exist.
struct Montagem {
    AmbienteDeTeste amb;
    VisaoGravada visao;
    EmissaoGravada emissao;
    OrcamentoGravado orcamento;
    std::shared_ptr<CalibradorSimulado> kestro = std::make_shared<CalibradorSimulado>();
    int atualizacoes = 0;

    Montagem()
    {
        preparar_portas(amb);
        visao.amb = &amb.ambiente();
    }

    // Opens either procedure class, since both take the same constructor arguments. It returns
    // with the procedure already started, so injected faults, loop currents and port changes have
    // to be in place before the call. Arguments come by value, which lets the counter be attached
    // without touching the caller's copy.
    template <class P> std::unique_ptr<P> abrir(ArgumentosProcedimento a)
    {
        a.atualizar = [this] { ++atualizacoes; };
        auto p = std::make_unique<P>(
            amb, visao, nullptr, a, orcamento.orcamento(), drivers_simulados(kestro), emissao.emissor());
        p->iniciar();
        return p;
    }
};

// The loop current of a transmitter of 0 to 400 °C whose output is off by `erro` mA.
std::function<double(const QString&)> laco(double erro)
{
    // At a set point of 200.0 with no error this gives 4 + 16 · 200 / 400 = 12 mA. The error is
    // captured by value because the returned function outlives the parameter.
    return [erro](const QString& saida) { return 4 + 16 * saida.toDouble() / 400 + erro; };
}

} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data, and
// runs the others once. Those that drive a procedure advance virtual time through rodar_ate, so
// waits of many seconds cost little real time.
class TestProcedimentosTemperatura : public QObject {
    Q_OBJECT

private slots:
    void leitura_digitada_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceita");
        QTest::addColumn<double>("valor");
        QTest::newRow("vírgula") << "99,8" << true << 99.8;
        QTest::newRow("ponto") << "99.8" << true << 99.8;
        QTest::newRow("negativo") << "-0,5" << true << -0.5;
        QTest::newRow("brancos") << " 12 " << true << 12.0;
        QTest::newRow("vazio") << "" << false << 0.0;
        QTest::newRow("palavra") << "abc" << false << 0.0;
        QTest::newRow("expoente") << "1e3" << false << 0.0;
        QTest::newRow("dois separadores") << "1,2.3" << false << 0.0;
        // The literal is split because a hexadecimal escape takes every hex digit after it:
        // written as one string, "\x015" would be the single character 0x15 and not the control
        // character 0x01 followed by "5".
        QTest::newRow("controle") << QString("12\x01"
                                             "5")
                                  << false << 0.0;
        // Contrast with " 12 " above: surrounding spaces are forgiven, a line break is not, so
        // trimming all whitespace before checking for control characters would break this row.
        QTest::newRow("quebra de linha") << "12\n" << false << 0.0;
        QTest::newRow("infinito") << "inf" << false << 0.0;
        // A number of 100000 digits is far beyond the largest double, about 1.8e308, so it has to
        // be refused and not become an infinite reading.
        QTest::newRow("cem mil caracteres") << QString(100000, QLatin1Char('1')) << false << 0.0;
    }
    void leitura_digitada()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aceita);
        QFETCH(double, valor);
        const auto lido = procedimento::ler_leitura_digitada(texto);
        // Acceptance is compared first, and the value is read only for accepted texts, because
        // dereferencing an empty optional is undefined behaviour.
        QCOMPARE(lido.has_value(), aceita);
        if (aceita)
            QCOMPARE(*lido, valor);
    }

    // Each row gives the pair read back from the calibrator first and the pair the procedure wants
    // second.
    void canal_confere_data()
    {
        QTest::addColumn<QString>("tipo_lido");
        QTest::addColumn<QString>("modo_lido");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<bool>("confere");
        // Two differences must be overlooked here: the "TC " prefix in the type read back and the
        // temperature unit at the end of the mode. The later rows show that the type itself, the
        // number of wires and active against passive loop still count.
        QTest::newRow("TC e °F") << "TC K"
                                 << "junta fria interna °F"
                                 << "K"
                                 << "junta fria interna °C" << true;
        QTest::newRow("igual") << "Pt100 IEC"
                               << "3 fios °C"
                               << "Pt100 IEC"
                               << "3 fios °C" << true;
        QTest::newRow("outro tipo") << "TC J"
                                    << "junta fria interna °C"
                                    << "K"
                                    << "junta fria interna °C" << false;
        QTest::newRow("outro modo") << "Pt100 IEC"
                                    << "4 fios °C"
                                    << "Pt100 IEC"
                                    << "3 fios °C" << false;
        QTest::newRow("laço") << "mA"
                              << "Passivo"
                              << "mA"
                              << "Ativo" << false;
    }
    void canal_confere()
    {
        QFETCH(QString, tipo_lido);
        QFETCH(QString, modo_lido);
        QFETCH(QString, tipo);
        QFETCH(QString, modo);
        QFETCH(bool, confere);
        QCOMPARE(procedimento::canal_confere({ tipo_lido, modo_lido }, { tipo, modo }), confere);
    }

    // Two points typed as the indicator shows them, in °C and in °F: the readings,
    // the uncertainty asked in °C and brought back to °F, and the certificate rows.
    void indicador_ate_o_certificado_data()
    {
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QStringList>("digitado");
        QTest::addColumn<QList<double>>("leituras");
        QTest::addColumn<QList<double>>("celsius");
        QTest::addColumn<double>("fator");
        QTest::newRow("°C") << "°C" << QStringList { "99,8", "200.1" } << QList<double> { 99.8, 200.1 }
                            << QList<double> { 99.8, 200.1 } << 1.0;
        // 212 °F is (212 − 32) / 1.8 = 100 °C and 392 °F is 200 °C. The factor 1.8 applies to the
        // uncertainty alone, without the offset of 32, because an uncertainty is a width and not a
        // temperature.
        QTest::newRow("°F") << "°F" << QStringList { "212", "392,0" } << QList<double> { 212, 392 }
                            << QList<double> { 100, 200 } << 1.8;
    }
    void indicador_ate_o_certificado()
    {
        QFETCH(QString, unidade);
        QFETCH(QStringList, digitado);
        QFETCH(QList<double>, leituras);
        QFETCH(QList<double>, celsius);
        QFETCH(double, fator);
        Montagem m;
        auto p = m.abrir<Indicador_protocol>(argumentos(TipoProcedimento::indicador_temperatura, unidade));
        QList<LeituraAceita> aceitas;
        // Observing after the procedure has started loses nothing: no reading can be accepted
        // before the first grava_ponto below.
        p->observar([&](const LeituraAceita& l) { aceitas << l; });
        for (const QString& t : digitado) {
            QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->aguardando_leitura(); }));
            QCOMPARE(
                m.visao.atual().texto, QStringLiteral("Aguarde estabilização e digite o valor indicado"));
            QVERIFY(m.visao.entrada_habilitada);
            p->grava_ponto(t);
            // Saving is not finished when grava_ponto returns, so the loop waits for the procedure
            // to be idle before it looks for the next point.
            QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return !p->ocupado(); }));
        }
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->concluido(); }));
        // The set points are written with the text of the points, so the second is "200.0" and not
        // "200".
        QCOMPARE(m.kestro->escritas(), QStringList({ "100", "200.0" }));
        QCOMPARE(m.visao.rotulos, QStringList({ "Ponto 100 " + unidade, "Ponto 200.0 " + unidade }));
        QCOMPARE(m.visao.rotulo_progresso, QStringLiteral("Progresso (2/2)"));
        QCOMPARE(m.visao.barra, 100);
        QCOMPARE(m.visao.atual().texto, QStringLiteral("Calibração concluída"));
        QCOMPARE(m.visao.atual().estado, QStringLiteral("v"));
        QVERIFY(m.visao.emitir);
        QCOMPARE(p->leituras(), leituras);
        // Each reading is heard as it is kept, with its point.
        QCOMPARE(aceitas.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(aceitas[i].ponto, i);
            QCOMPARE(aceitas[i].leitura, leituras[i]);
        }
        // One uncertainty request per reading. The values are compared with a tolerance because
        // the °F rows pass through a floating-point conversion.
        QCOMPARE(m.orcamento.pedidos.size(), 2);
        for (int i = 0; i < 2; ++i)
            QVERIFY(std::abs(m.orcamento.pedidos[i] - celsius[i]) < 1e-9);

        p->emitir_certificados();
        QCOMPARE(m.emissao.vezes, 1);
        const auto& l = m.emissao.linhas;
        QCOMPARE(l.size(), 2);
        // The second number is the count of decimals in the point's text: "100" becomes 100 with 0
        // decimals, "200.0" becomes 200 with 1.
        QCOMPARE(l[0].nominal, (Decimal { 100, 0 }));
        QCOMPARE(l[1].nominal, (Decimal { 200, 1 }));
        QCOMPARE(l[1].referencia, l[1].nominal);
        QCOMPARE(l[0].leitura, leituras[0]);
        // An indicator has no loop current, so the field must be empty and not zero.
        QVERIFY(!l[0].corrente);
        // resolution / 2 + °C / 1000, times 1.8 in °F
        QVERIFY(std::abs(l[0].incerteza.valor() - (0.5 + celsius[0] / 1000) * fator) < 1e-9);
        QVERIFY(std::abs(l[1].incerteza.valor() - (0.05 + celsius[1] / 1000) * fator) < 1e-9);
        QCOMPARE(
            m.emissao.opcoes.lista_ids_padroes, argumentos(TipoProcedimento::indicador_temperatura).padroes);
        QVERIFY(!m.emissao.opcoes.com_corrente);
        QCOMPARE(m.emissao.opcoes.tipo_calibracao, TipoCalibracao::automatica);
        // Issuing calls the atualizar callback once, then leaves the view with issuing withdrawn
        // and leaving allowed.
        QCOMPARE(m.atualizacoes, 1);
        QVERIFY(!m.visao.emitir);
        QVERIFY(m.visao.sair);
    }

    // A refused text stores nothing and leaves the point open for the next one.
    void indicador_recusa_o_que_nao_e_numero()
    {
        Montagem m;
        auto p = m.abrir<Indicador_protocol>(argumentos(TipoProcedimento::indicador_temperatura));
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->aguardando_leitura(); }));
        for (const QString& ruim :
            { QStringLiteral("abc"), QString(100000, QLatin1Char('9')), QStringLiteral("1\t2") }) {
            p->grava_ponto(ruim);
            // A refusal returns the procedure to waiting for the same point, so the next bad text
            // needs no new start.
            QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->aguardando_leitura(); }));
            QCOMPARE(m.visao.atual().texto, QStringLiteral("Informe apenas números e um separador decimal"));
            QCOMPARE(m.visao.atual().estado, QStringLiteral("x"));
        }
        QVERIFY(p->leituras().isEmpty());
        // Still a single write after three refusals: the calibrator keeps holding 100 and the set
        // point is not sent again.
        QCOMPARE(m.kestro->escritas(), QStringList({ "100" }));
        p->grava_ponto(QStringLiteral("100,2"));
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->leituras().size() == 1; }));
        QCOMPARE(p->leituras().first(), 100.2);
    }

    // No uncertainty for a reading: the toast, the point stays open, nothing kept.
    void indicador_sem_incerteza_mantem_o_ponto()
    {
        Montagem m;
        // Only a window of temperatures fails, so the same point can first be refused at 155.5 and
        // then be accepted at 149.
        m.orcamento.falha = [](double c) { return c > 150 && c < 160; };
        auto a = argumentos(TipoProcedimento::indicador_temperatura);
        a.pontos = { QStringLiteral("155") };
        auto p = m.abrir<Indicador_protocol>(a);
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->aguardando_leitura(); }));
        p->grava_ponto(QStringLiteral("155,5"));
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->aguardando_leitura(); }));
        QCOMPARE(m.visao.atual().texto, QStringLiteral("Erro ao calcular incertezas, informe outro valor"));
        QVERIFY(m.amb.toasts.contem(TipoToast::error, "Erro ao calcular incertezas", "Ponto 155"));
        QVERIFY(p->leituras().isEmpty());
        QVERIFY(!m.visao.emitir);
        // Called directly, without the button the view would offer, to show that the procedure
        // itself refuses to issue while the point is open.
        p->emitir_certificados();
        QCOMPARE(m.emissao.vezes, 0);
        p->grava_ponto(QStringLiteral("149"));
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->concluido(); }));
        QCOMPARE(p->leituras(), QList<double>({ 149 }));
        // The refused reading must leave no entry behind, otherwise readings and uncertainties
        // would no longer match by index.
        QCOMPARE(p->incertezas().size(), 1);
    }

    // The channel is configured once at the start; before each point it is
    // configured again only when the calibrator holds another one.
    void indicador_confere_o_canal_antes_do_ponto_data()
    {
        QTest::addColumn<QString>("tipo_deixado");
        QTest::addColumn<QString>("modo_deixado");
        QTest::addColumn<int>("configuracoes");
        // The count includes the set-up at the start: 1 means the check before the point found the
        // channel equivalent, 2 means it configured the channel once more.
        QTest::newRow("TC K em °F confere") << "TC K"
                                            << "junta fria interna °F" << 1;
        QTest::newRow("outro termopar") << "TC J"
                                        << "junta fria interna °C" << 2;
    }
    void indicador_confere_o_canal_antes_do_ponto()
    {
        QFETCH(QString, tipo_deixado);
        QFETCH(QString, modo_deixado);
        QFETCH(int, configuracoes);
        Montagem m;
        auto a = argumentos(TipoProcedimento::indicador_temperatura);
        a.pontos = { QStringLiteral("100") };
        auto p = m.abrir<Indicador_protocol>(a);
        // The panel change has to fall between the end of the set-up and the check before the
        // point, so the test stops as soon as the first configuration is counted.
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return m.kestro->contar("configura_saida") == 1; }));
        {
            // What the operator left on the calibrator's panel after the set-up.
            std::lock_guard trava(m.kestro->mutex);
            // The lock lives only in this block. It must be released before rodar_ate lets the
            // procedure use the simulator again.
            m.kestro->saida = { tipo_deixado, modo_deixado };
        }
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->aguardando_leitura(); }));
        QCOMPARE(m.kestro->contar("configura_saida"), configuracoes);
        QCOMPARE(m.kestro->escritas(), QStringList({ "100" }));
    }

    // Three points unattended: 4 s of channel set-up and 28 s per point on the
    // virtual clock, the currents as measured, the equivalent temperatures and the
    // certificate rows with their currents.
    void transmissor_ate_o_certificado()
    {
        Montagem m;
        // The error in degrees is 0.016 · 400 / 16 = 0.4, the same at every point because the loop
        // is linear.
        m.kestro->valor_entrada = laco(0.016); // +0.4 °C
        auto a = argumentos(TipoProcedimento::transmissor_temperatura);
        a.pontos = { QStringLiteral("0"), QStringLiteral("200.0"), QStringLiteral("400") };
        a.resolucoes = { QStringLiteral("0.1"), QStringLiteral("0.1"), QStringLiteral("1") };
        auto p = m.abrir<Transmissor_protocol>(a);
        QCOMPARE(m.visao.rotulo_progresso, QStringLiteral("Ponto: 0 °C\nProgresso (0/3)"));
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->correntes().size() == 1; }));
        const qint64 primeiro = m.amb.tempo.agora_ms();
        // The lower bound proves that no wait was skipped; the 100 ms above it leave room for the
        // steps in which virtual time advances.
        QVERIFY(primeiro >= 4000 + 28000 && primeiro < 4000 + 28000 + 100);
        QCOMPARE(m.visao.rotulo_progresso, QStringLiteral("Ponto: 200.0 °C\nProgresso (1/3)"));
        // One point of three is 33.3 %, shown as the whole number 33.
        QCOMPARE(m.visao.barra, 33);
        QVERIFY(m.visao.textos().contains(QStringLiteral("Aguardando estabilização...(15)")));
        QVERIFY(m.visao.textos().contains(QStringLiteral("Aguardando estabilização...(0)")));
        QVERIFY(m.visao.textos().contains(QStringLiteral("Trocando set-point...")));
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->emitivel(); }));
        QVERIFY(m.amb.tempo.agora_ms() - primeiro >= 2 * 28000);
        QCOMPARE(m.visao.rotulo_progresso, QStringLiteral("Progresso (3/3)"));
        QCOMPARE(m.kestro->escritas(), QStringList({ "0", "200.0", "400" }));
        // One configuration for all three points: the check before each point finds the channel
        // unchanged and leaves it alone.
        QCOMPARE(m.kestro->contar("configura_saida"), 1);
        QCOMPARE(m.kestro->contar("configura_entrada"), 1);
        QVERIFY(m.visao.emitir);

        p->emitir_certificados();
        const auto& l = m.emissao.linhas;
        QCOMPARE(l.size(), 3);
        // The temperatures equivalent to the measured currents, each 0.4 above its set point.
        const double esperado[] = { 0.4, 200.4, 400.4 };
        for (int i = 0; i < 3; ++i) {
            // Taking the 0.4 off gives back the set point, from which the current is rebuilt: for
            // the second point 4 + 16 · 200 / 400 + 0.016 = 12.016 mA.
            QVERIFY(std::abs(*l[i].corrente - (4 + 16 * (esperado[i] - 0.4) / 400 + 0.016)) < 1e-12);
            QVERIFY(std::abs(l[i].leitura - esperado[i]) < 1e-9);
            // The uncertainty is asked at the measured temperature, not the nominal one: the
            // second point gives 0.05 + 0.2004 = 0.2504.
            QVERIFY(std::abs(l[i].incerteza.valor() - (a.resolucoes[i].toDouble() / 2 + esperado[i] / 1000))
                < 1e-9);
        }
        QCOMPARE(l[1].nominal, (Decimal { 200, 1 }));
        QVERIFY(m.emissao.opcoes.com_corrente);
        QVERIFY(m.visao.sair);
    }

    // T4 = 0 and T20 = 100 measuring 12 mA is 50; in °F the budget gets °C and the
    // uncertainty comes back × 1.8.
    void transmissor_temperatura_equivalente_data()
    {
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<double>("fator");
        QTest::newRow("°C") << "°C" << 50.0 << 1.0;
        // The equivalent temperature is (12 − 4) / 16 · 100 = 50 in the instrument's own unit, and
        // 50 °F is 10 °C for the budget.
        QTest::newRow("°F") << "°F" << 10.0 << 1.8;
    }
    void transmissor_temperatura_equivalente()
    {
        QFETCH(QString, unidade);
        QFETCH(double, celsius);
        QFETCH(double, fator);
        Montagem m;
        // A constant current, whatever the set point, so the result depends only on the 4 mA and
        // 20 mA values.
        m.kestro->valor_entrada = [](const QString&) { return 12.0; };
        auto a = argumentos(TipoProcedimento::transmissor_temperatura, unidade);
        a.pontos = { QStringLiteral("50") };
        a.resolucoes = { QStringLiteral("0.1") };
        a.valor_20ma = 100;
        auto p = m.abrir<Transmissor_protocol>(a);
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->emitivel(); }));
        const auto l = p->linhas_certificado();
        QCOMPARE(l[0].leitura, 50.0);
        QVERIFY(std::abs(m.orcamento.pedidos.last() - celsius) < 1e-9);
        // In °F this is (0.05 + 0.01) · 1.8 = 0.108; in °C it is 0.05 + 0.05 = 0.1.
        QVERIFY(std::abs(l[0].incerteza.valor() - (0.05 + celsius / 1000) * fator) < 1e-9);
    }

    // A point whose uncertainty cannot be given forbids the certificate.
    void transmissor_sem_incerteza_nao_emite()
    {
        Montagem m;
        m.kestro->valor_entrada = laco(0);
        // With an exact loop the points read back as 100 and 350, so only the second one has no
        // uncertainty.
        m.orcamento.falha = [](double c) { return c > 300; };
        auto a = argumentos(TipoProcedimento::transmissor_temperatura);
        a.pontos = { QStringLiteral("100"), QStringLiteral("350") };
        auto p = m.abrir<Transmissor_protocol>(a);
        // Nobody types readings here, so unlike the indicator the procedure runs to its end
        // instead of holding the failed point open. That is why concluded and issuable are checked
        // separately.
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->concluido() && m.visao.sair; }));
        QVERIFY(!p->emitivel());
        QVERIFY(!m.visao.emitir);
        QCOMPARE(m.visao.atual().texto, QStringLiteral("Erro ao calcular incertezas"));
        QCOMPARE(m.visao.atual().estado, QStringLiteral("x"));
        QVERIFY(m.amb.toasts.contem(TipoToast::error, "Erro ao calcular incertezas", "Ponto 350"));
        p->emitir_certificados();
        QCOMPARE(m.emissao.vezes, 0);
    }

    // Each failure kind in the middle of the second point: the notice with its
    // title, the reconnection, the second point asked again, the first reading
    // kept and no reading invented.
    void falha_no_meio_data()
    {
        QTest::addColumn<bool>("transmissor");
        QTest::addColumn<QString>("operacao");
        // The ordinal of the call to that operation that fails, counted from the start of the
        // procedure. Adding or removing a calibrator call in a procedure shifts these numbers.
        QTest::addColumn<int>("chamada");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("reconexao");
        // Virtual milliseconds between the failure and its notice.
        QTest::addColumn<int>("pausa");
        const QString comunicacao = QStringLiteral("Houve uma falha de comunicação com o Calibrador");
        const QString fora = QStringLiteral("Valor fora dos limites\nVerifique a conexão do transmissor");
        const QString re = QStringLiteral("Restabelecendo conexão...");
        const QString es = QStringLiteral("Estabelecendo conexão...");
        const struct {
            const char* nome;
            TipoFalha tipo;
        } tipos[] = { { "timeout", TipoFalha::kestro_timeout }, { "vazio", TipoFalha::kestro_vazio },
            { "checksum", TipoFalha::kestro_checksum }, { "probe", TipoFalha::kestro_probe },
            { "fora dos limites", TipoFalha::valor_fora_limites } };
        // Five kinds at three places make 15 rows. An out-of-limits value has its own title,
        // reconnection text and shorter pause only when the transmitter's current is read; on the
        // indicator it is reported as a communication failure.
        for (const auto& t : tipos) {
            const bool fora_limites = t.tipo == TipoFalha::valor_fora_limites;
            QTest::addRow("indicador, escrita, %s", t.nome)
                << false << "escrever" << 2 << int(t.tipo) << comunicacao << re << 1000;
            QTest::addRow("indicador, conferência ao salvar, %s", t.nome)
                << false << "ler_config_saida" << 6 << int(t.tipo) << comunicacao << re << 1000;
            QTest::addRow("transmissor, leitura da corrente, %s", t.nome)
                << true << "ler_entrada" << 2 << int(t.tipo) << (fora_limites ? fora : comunicacao)
                << (fora_limites ? es : re) << (fora_limites ? 1000 : 2000);
        }
    }
    void falha_no_meio()
    {
        QFETCH(bool, transmissor);
        QFETCH(QString, operacao);
        QFETCH(int, chamada);
        QFETCH(int, tipo);
        QFETCH(QString, titulo);
        QFETCH(QString, reconexao);
        QFETCH(int, pausa);
        Montagem m;
        m.kestro->valor_entrada = laco(0);
        // The indicator reads its output configuration twice per point and once on
        // "Salvar": the sixth read is the check of the second point's reading.
        m.kestro->falhas.insert(operacao, { chamada, TipoFalha(tipo) });
        auto a = argumentos(transmissor ? TipoProcedimento::transmissor_temperatura
                                        : TipoProcedimento::indicador_temperatura);
        // The base pointer and the small functions below let one test body serve both procedures.
        // The functions hold raw pointers to the derived object, which stay valid when ownership
        // moves into p because only the unique_ptr moves.
        std::unique_ptr<MotorProcedimento> p;
        std::function<bool()> concluido;
        std::function<QList<double>()> valores;
        std::function<void()> digitar = [] {};
        if (transmissor) {
            auto t = m.abrir<Transmissor_protocol>(a);
            concluido = [t = t.get()] { return t->emitivel(); };
            valores = [t = t.get()] { return t->correntes(); };
            p = std::move(t);
        } else {
            auto i = m.abrir<Indicador_protocol>(a);
            auto* ip = i.get();
            // May be called on every poll, as it types only when a reading is awaited. The count
            // of readings kept chooses the value, so a second point interrupted by the failure is
            // typed again as 201.
            digitar = [ip] {
                if (ip->aguardando_leitura())
                    ip->grava_ponto(QString::number(ip->leituras().size() ? 201 : 101));
            };
            // Polling for the end also types, since the point asked again after the reconnection
            // needs an answer. The function copies digitar, so it must be built after digitar has
            // been assigned.
            concluido = [ip, digitar] {
                digitar();
                return ip->concluido();
            };
            valores = [ip] { return ip->leituras(); };
            p = std::move(i);
        }
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] {
            digitar();
            return p->falha();
        }));
        const qint64 falhou = m.amb.tempo.agora_ms();
        // Taken at the moment of failure and checked further down: the first reading is kept and
        // the failed one added nothing.
        const int lidos = int(valores().size());
        QCOMPARE(m.visao.atual().texto, QStringLiteral("Desconectado"));
        QCOMPARE(m.visao.atual().estado, QStringLiteral("danger"));
        QVERIFY(!p->conectado());
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return !m.amb.toasts.toasts.isEmpty(); }));
        QVERIFY(m.amb.tempo.agora_ms() - falhou >= pausa && m.amb.tempo.agora_ms() - falhou < pausa + 50);
        QVERIFY(m.amb.toasts.contem(TipoToast::error, titulo, "⏳ Aguarde, tentando reconectar..."));
        // Still the first connection: the notice comes before any attempt to reconnect.
        QCOMPARE(m.kestro->conexoes, 1);
        // Index of the next status to be recorded, so that the entry found there later is the
        // first one after the notice.
        const qsizetype no_aviso = m.visao.historico.size();
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->conectado(); }));
        // The reconnection comes at least 2000 ms after the notice.
        QVERIFY(m.amb.tempo.agora_ms() - falhou >= pausa + 2000);
        QCOMPARE(m.visao.historico.at(no_aviso).texto, reconexao);
        QVERIFY(rodar_ate(m.amb.tempo, *p, concluido));
        QCOMPARE(m.kestro->conexoes, 2);
        QCOMPARE(lidos, 1);
        QCOMPARE(valores().size(), 2);
        const QStringList escritas = m.kestro->escritas();
        QCOMPARE(escritas.first(), QStringLiteral("100"));
        QCOMPARE(escritas.last(), QStringLiteral("200.0"));
        // How often a point is written depends on where the failure struck, so the test fixes only
        // the first and last writes and that no other value was ever sent.
        QCOMPARE(
            escritas.count(QStringLiteral("200.0")) + escritas.count(QStringLiteral("100")), escritas.size());
        // With no loop error, 100 gives 4 + 16 · 100 / 400 = 8 mA and 200 gives 12 mA.
        if (transmissor)
            QCOMPARE(valores(), QList<double>({ 8.0, 12.0 }));
        else
            QCOMPARE(valores(), QList<double>({ 101, 201 }));
    }

    // Abort in every state: "Abortando a calibração...", the port closed, nothing
    // more asked of the calibrator, nothing stored, the window closed one second later.
    void abortar_em_qualquer_estado_data()
    {
        QTest::addColumn<bool>("transmissor");
        // Does two jobs: normally it is the beginning of the status text to wait for, while "porta
        // indisponível" and "aviso" select a special set-up instead.
        QTest::addColumn<QString>("estado");
        QTest::newRow("indicador conectando sem porta") << false << "porta indisponível";
        QTest::newRow("indicador conectando") << false << "Estabelecendo conexão";
        QTest::newRow("indicador configurando") << false << "Definindo canal";
        QTest::newRow("indicador esperando a leitura")
            << false << "Aguarde estabilização e digite o valor indicado";
        QTest::newRow("indicador no aviso de falha") << false << "aviso";
        QTest::newRow("transmissor configurando") << true << "Definindo canal de entrada";
        QTest::newRow("transmissor estabilizando") << true << "Aguardando estabilização...(7)";
        QTest::newRow("transmissor lendo") << true << "Obtendo o valor do canal de entrada...";
        QTest::newRow("transmissor concluído") << true << "Calibração concluída";
    }
    void abortar_em_qualquer_estado()
    {
        QFETCH(bool, transmissor);
        QFETCH(QString, estado);
        Montagem m;
        m.kestro->valor_entrada = laco(0);
        // With an empty factory no port can be opened, so the procedure stays in its connecting
        // phase.
        if (estado == "porta indisponível")
            m.amb.portas.fabrica = {};
        // The first set point fails, which brings up the failure notice; the abort then has to
        // cancel the pending reconnection too.
        if (estado == "aviso")
            m.kestro->falhas.insert(QStringLiteral("escrever"), { 1, TipoFalha::kestro_vazio });
        auto a = argumentos(transmissor ? TipoProcedimento::transmissor_temperatura
                                        : TipoProcedimento::indicador_temperatura);
        std::unique_ptr<MotorProcedimento> p;
        std::function<int()> guardados;
        if (transmissor) {
            auto t = m.abrir<Transmissor_protocol>(a);
            guardados = [t = t.get()] { return int(t->correntes().size()); };
            p = std::move(t);
        } else {
            auto i = m.abrir<Indicador_protocol>(a);
            guardados = [i = i.get()] { return int(i->leituras().size()); };
            p = std::move(i);
        }
        if (estado == "porta indisponível")
            QTest::qWait(50);
        else if (estado == "aviso")
            QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return !m.amb.toasts.toasts.isEmpty(); }));
        else
            QVERIFY(rodar_ate(m.amb.tempo, *p, [&] {
                // The whole history is searched, not just the current status, because a
                // short-lived text may already have been replaced when the condition is polled.
                return std::any_of(m.visao.historico.cbegin(), m.visao.historico.cend(),
                    [&](const StatusGravado& s) { return s.texto.startsWith(estado); });
            }));
        const int antes = guardados();
        p->abortar();
        const int historico = int(m.visao.historico.size());
        // Both statuses are recorded before abortar returns: the abort text next to last, the
        // disconnected state last.
        QCOMPARE(m.visao.historico[historico - 2].texto, QStringLiteral("Abortando a calibração..."));
        QCOMPARE(m.visao.atual().texto, QStringLiteral("Desconectado"));
        QVERIFY(p->abortado());
        QVERIFY(!p->conectado());
        // A calibrator call already under way may still be finishing, so this waits in real time
        // before taking the snapshot that must not change.
        QTRY_VERIFY(!p->ocupado());
        // The list is copied under the simulator's lock, and the lambda releases that lock as soon
        // as it returns.
        const QStringList operacoes = [&] {
            std::lock_guard trava(m.kestro->mutex);
            return m.kestro->operacoes;
        }();
        const int conexoes = m.kestro->conexoes;
        // 999 ms and then 1 more pin the closing of the window to exactly one second after the
        // abort.
        m.amb.tempo.avancar(999);
        QCOMPARE(m.visao.fechamentos, 0);
        m.amb.tempo.avancar(1);
        QCOMPARE(m.visao.fechamentos, 1);
        // Two more virtual minutes exceed the waits between steps, and the short real wait lets
        // queued events arrive, so a timer left running would show in the comparisons below.
        m.amb.tempo.avancar(120000);
        QTest::qWait(20);
        QCOMPARE(m.kestro->operacoes, operacoes);
        QCOMPARE(m.kestro->conexoes, conexoes);
        QCOMPARE(guardados(), antes);
        QCOMPARE(int(m.visao.historico.size()), historico);
        QCOMPARE(m.visao.fechamentos, 1);
    }
};

// The guiless main creates a QCoreApplication, so no widget can be built here; the tests work
// through the recorded view instead.
QTEST_GUILESS_MAIN(TestProcedimentosTemperatura)
#include "test_procedimentos_temperatura.moc"
