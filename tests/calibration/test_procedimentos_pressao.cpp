// The pressure gauge and pressure transmitter procedures against a simulated
// calibrator on virtual time: the four passes and their order, the certificate's
// results table and the four results against a hand computation, the reference
// prompt and its abort question, failures mid-procedure and abort.
#include "calibration/indicador_pressao_protocol.h"
#include "calibration/transmissor_pressao_protocol.h"
#include "procedimento_de_teste.h"

#include <QTest>
#include <cmath>

using namespace termovix;
using namespace termovix::teste;

namespace {

ArgumentosProcedimento argumentos(TipoProcedimento tipo)
{
    ArgumentosProcedimento a;
    a.tipo = tipo;
    a.porta = QStringLiteral("COM3");
    a.canal_saida = { QStringLiteral("CP1"), QStringLiteral("bar") };
    a.canal_entrada = { QStringLiteral("mA"), QStringLiteral("Passivo") };
    a.pontos = { QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6.0") };
    a.resolucoes = { QStringLiteral("1"), QStringLiteral("0.1"), QStringLiteral("0.01") };
    a.tolerancias = { QStringLiteral("0.05"), QStringLiteral("0.1"), QStringLiteral("0.1") };
    a.unidade = QStringLiteral("bar");
    a.valor_4ma = 0;
    a.valor_20ma = 10;
    a.endereco = tipo == TipoProcedimento::transmissor_pressao ? QStringLiteral("PRESS_03")
                                                               : QStringLiteral("PRESS_02");
    a.incerteza_modulo = 0.02;
    a.padroes = { PadraoUsado(5, QStringLiteral("KESTRO"), QStringLiteral("K-05")),
        modulo_pressao_usado(5, QStringLiteral("CP1")) };
    return a;
}

// The gauge's indications, pass by pass, in the order the points are asked.
const QList<QStringList> indicacoes = {
    { "2,0", "4.1", "6" },
    { "6,1", "4,1", "2" },
    { "2", "4", "6,0" },
    { "6", "4,1", "2,1" },
};

struct Montagem {
    AmbienteDeTeste amb;
    VisaoGravada visao;
    EmissaoGravada emissao;
    std::shared_ptr<CalibradorSimulado> kestro = std::make_shared<CalibradorSimulado>();

    Montagem()
    {
        preparar_portas(amb);
        visao.amb = &amb.ambiente();
        // The module reads the pressure the pump holds.
        kestro->valor_entrada = [](const QString& bomba) { return bomba.toDouble(); };
    }
    template <class P> std::unique_ptr<P> abrir(const ArgumentosProcedimento& a)
    {
        auto p = std::make_unique<P>(amb, visao, nullptr, a, drivers_simulados(kestro), emissao.emissor());
        p->iniciar();
        return p;
    }
    // The operator pumps to the point asked: the module then reads it 0.01 high.
    void bombear(const QString& ponto, double desvio = 0.01)
    {
        std::lock_guard trava(kestro->mutex);
        kestro->valor_saida = QString::number(ponto.toDouble() + desvio);
    }
    QString ponto_pedido() const { return visao.rotulos.last().section(QLatin1Char(' '), 1, 1); }
};

// Waits for the point asked, pumps to it and types the indication.
bool digitar(Montagem& m, Indicador_pressao_protocol& p, const QString& indicacao)
{
    if (!rodar_ate(m.amb.tempo, p, [&] { return p.aguardando_leitura(); }))
        return false;
    m.bombear(m.ponto_pedido());
    p.salvar(indicacao);
    return rodar_ate(m.amb.tempo, p, [&] { return !p.ocupado() && !p.aguardando_leitura(); });
}

// Runs a gauge to its end, typing the indications above.
bool calibrar_manometro(Montagem& m, Indicador_pressao_protocol& p)
{
    for (const QStringList& passe : indicacoes)
        for (const QString& indicacao : passe)
            if (!digitar(m, p, indicacao))
                return false;
    return rodar_ate(m.amb.tempo, p, [&] { return p.passes() == 4; });
}

} // namespace

class TestProcedimentosPressao : public QObject {
    Q_OBJECT

private slots:
    // A row takes its own resolution's decimals: none cuts toward zero, and a
    // value that rounds to zero never prints a minus sign.
    void tabela_com_as_casas_de_cada_ponto_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<QString>("texto");
        QTest::newRow("inteiro cortado") << 2.9 << "1"
                                         << "2";
        QTest::newRow("inteiro negativo cortado") << -2.9 << "1"
                                                  << "-2";
        QTest::newRow("zero negativo inteiro") << -0.4 << "1"
                                               << "0";
        QTest::newRow("zero negativo com casas") << -0.004 << "0.01"
                                                 << "0,00";
        QTest::newRow("uma casa") << -1.26 << "0,1"
                                  << "-1,3";
        QTest::newRow("sem resolução") << 5.5 << ""
                                       << "5";
    }
    void tabela_com_as_casas_de_cada_ponto()
    {
        QFETCH(double, valor);
        QFETCH(QString, resolucao);
        QFETCH(QString, texto);
        entrada::Linha_pressao linha;
        linha.fill(valor);
        const auto t = entrada::cria_tabela_automatica({ linha }, { "bar", { resolucao }, {}, 0, {} });
        for (int c = 0; c < 9; ++c)
            QCOMPARE(celula(t, 0, 4, c), texto);
    }

    // Points 2, 4, 6.0 asked in the order 2 4 6, 6 4 2, 2 4 6, 6 4 2, the dialog
    // once after the second pass, the unloading series back in point order, and
    // the results: references 0.01 above the nominal, full scale 10, module 0.02,
    // largest resolution 1, m = 3.
    //   errors c1 (−0.01 0.09 −0.01) d1 (−0.01 0.09 0.09) c2 (−0.01 ×3) d2 (0.09 0.09 −0.01)
    //   fiducial 0.09/10 = 0.90 %; repeatability 0.1/10 = 1.00 %; hysteresis 1.00 %
    //   s = √(0.0075/4) = 0.0433013 at every point; combined
    //   √(s² + (s/2)² + 0.01² + (1/√3)²) = 0.5794628; expanded 0.5794628·2/10 = 11.589 %
    void manometro_ate_o_certificado()
    {
        Montagem m;
        auto p = m.abrir<Indicador_pressao_protocol>(argumentos(TipoProcedimento::indicador_pressao));
        QCOMPARE(m.visao.rotulo_total, QStringLiteral("Progresso Total (0%) - 1° Ciclo - Carrego"));
        QVERIFY(calibrar_manometro(m, *p));
        QCOMPARE(m.visao.rotulos,
            QStringList({ "Ponto 2 bar", "Ponto 4 bar", "Ponto 6.0 bar", "Ponto 6.0 bar", "Ponto 4 bar",
                "Ponto 2 bar", "Ponto 2 bar", "Ponto 4 bar", "Ponto 6.0 bar", "Ponto 6.0 bar", "Ponto 4 bar",
                "Ponto 2 bar" }));
        QCOMPARE(m.visao.dialogos, QStringList({ "Despressurize o instrumento" }));
        QCOMPARE(m.kestro->contar("configura_entrada"), 1);
        QCOMPARE(m.visao.rotulo_total, QStringLiteral("Progresso Total (100%) - Concluído"));
        QCOMPARE(m.visao.barra_total, 100);
        QCOMPARE(p->leituras()[1], QList<double>({ 2, 4.1, 6.1 }));
        QCOMPARE(p->leituras()[3], QList<double>({ 2.1, 4.1, 6 }));
        QCOMPARE(p->referencias()[3], QList<double>({ 2.01, 4.01, 6.01 }));
        QCOMPARE(p->todas_leituras().size(), 12);
        QCOMPARE(p->todas_leituras()[3], 6.1);
        QVERIFY(p->emitivel());
        QVERIFY(m.visao.emitir);
        QCOMPARE(p->resultados_resumo(), QStringList({ "11.59", "1.00", "0.90", "1.00" }));
        QCOMPARE(p->classificacao(), QStringList({ "fora", "dentro", "dentro" }));
        // The summary shows what the certificate prints: each row with its resolution's decimals.
        QCOMPARE(
            p->linhas_resumo().first(), QStringList({ "2", "2", "2", "2", "2", "2", "2", "2", "2", "0.05" }));
        QCOMPARE(p->linhas_resumo()[1].mid(0, 3), QStringList({ "4", "4.0", "4.1" }));
        QCOMPARE(p->linhas_resumo()[2].mid(0, 4), QStringList({ "6.0", "6.01", "6.00", "6.01" }));

        // Each row with its own resolution's decimals; none cuts to the whole number.
        const ConteudoPronto& t = *p->tabela();
        QCOMPARE(celula(t, 0, 0, 0), QStringLiteral("VALORES\nNOMINAIS\nbar"));
        QCOMPARE(celula(t, 0, 4, 0), QStringLiteral("2"));
        QCOMPARE(celula(t, 0, 4, 1), QStringLiteral("2"));
        QCOMPARE(celula(t, 0, 4, 8), QStringLiteral("2"));
        QCOMPARE(celula(t, 0, 5, 1), QStringLiteral("4,0"));
        QCOMPARE(celula(t, 0, 5, 2), QStringLiteral("4,1"));
        QCOMPARE(celula(t, 0, 6, 0), QStringLiteral("6,00"));
        QCOMPARE(celula(t, 0, 6, 3), QStringLiteral("6,01"));
        QCOMPARE(celula(t, 0, 6, 4), QStringLiteral("6,10"));
        QCOMPARE(t.size(), 3); // no current table for a gauge
        QCOMPARE(celula(t, 2, 0, 1), QStringLiteral("11.59"));

        p->emitir_certificados(nullptr);
        QCOMPARE(m.emissao.vezes, 1);
        QCOMPARE(m.emissao.linhas.size(), 3);
        QCOMPARE(m.emissao.linhas[2].nominal, (Decimal { 6, 1 }));
        QVERIFY(m.emissao.opcoes.tabela);
        QCOMPARE(m.emissao.opcoes.tipo_calibracao, TipoCalibracao::automatica);
        QCOMPARE(m.emissao.opcoes.lista_ids_padroes.size(), 2);
        QVERIFY(m.visao.sair);
    }

    // Results that cannot be computed (a zero full scale): the toast with the
    // failure's text, and no certificate.
    void manometro_sem_resultados_nao_emite()
    {
        Montagem m;
        auto a = argumentos(TipoProcedimento::indicador_pressao);
        a.valor_20ma = 0;
        auto p = m.abrir<Indicador_pressao_protocol>(a);
        QVERIFY(calibrar_manometro(m, *p));
        QCOMPARE(m.amb.toasts.toasts.size(), 1);
        QCOMPARE(m.amb.toasts.toasts.first().titulo, QStringLiteral("Erro de cálculo de incertezas"));
        QVERIFY(!m.amb.toasts.toasts.first().mensagem.isEmpty());
        QVERIFY(!p->emitivel());
        QVERIFY(!m.visao.emitir);
        p->emitir_certificados(nullptr);
        QCOMPARE(m.emissao.vezes, 0);
    }

    // A reading that does not read as a number stores nothing and keeps the point.
    void manometro_recusa_o_que_nao_e_numero()
    {
        Montagem m;
        auto p = m.abrir<Indicador_pressao_protocol>(argumentos(TipoProcedimento::indicador_pressao));
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->aguardando_leitura(); }));
        m.bombear("2");
        p->salvar(QStringLiteral("2,0 bar"));
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->aguardando_leitura(); }));
        QCOMPARE(m.visao.atual().texto, QStringLiteral("Informe apenas números e um separador decimal"));
        QVERIFY(p->todas_leituras().isEmpty());
        QCOMPARE(m.visao.rotulos.size(), 1);
    }

    // With a Vortal the operator set the display: nothing is configured.
    void manometro_vortal_nao_configura()
    {
        Montagem m;
        auto a = argumentos(TipoProcedimento::indicador_pressao);
        a.vortal = true;
        auto p = m.abrir<Indicador_pressao_protocol>(a);
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->aguardando_leitura(); }));
        QCOMPARE(m.visao.rotulos, QStringList({ "Ponto 2 bar" }));
        QCOMPARE(m.kestro->operacoes, QStringList());
    }

    // The module cannot be configured: the start dialog, then OK reconnects and
    // configures it again, "Abortar" aborts.
    void manometro_falha_ao_configurar_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Abortar") << false;
    }
    void manometro_falha_ao_configurar()
    {
        QFETCH(bool, ok);
        Montagem m;
        m.kestro->falhas.insert(
            QStringLiteral("configura_entrada"), { 1, TipoFalha::kestro_parametros_invalidos });
        m.visao.respostas_dialogo = { ok };
        auto p = m.abrir<Indicador_pressao_protocol>(argumentos(TipoProcedimento::indicador_pressao));
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return !m.visao.dialogos.isEmpty(); }));
        QCOMPARE(m.visao.dialogos.first(),
            QStringLiteral(
                "Erro ao configurar CP1|Verifique a conexão e se a entrada está ativa, clique em \"OK\" "));
        if (!ok) {
            QVERIFY(p->abortado());
            return;
        }
        QVERIFY(m.visao.textos().contains(QStringLiteral("Restabelecendo conexão...")));
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->aguardando_leitura(); }));
        QCOMPARE(m.kestro->contar("configura_entrada"), 2);
        QCOMPARE(m.kestro->conexoes, 2);
    }

    // The reference cannot be read (each fault kind): nothing is stored, the start
    // dialog, and OK asks for the same point again.
    void manometro_falha_na_referencia_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("fora dos limites") << int(TipoFalha::valor_fora_limites);
        QTest::newRow("checksum") << int(TipoFalha::kestro_checksum);
        QTest::newRow("silêncio") << int(TipoFalha::kestro_vazio);
        QTest::newRow("sem probe") << int(TipoFalha::kestro_probe);
    }
    void manometro_falha_na_referencia()
    {
        QFETCH(int, tipo);
        Montagem m;
        m.kestro->falhas.insert(QStringLiteral("ler_entrada"), { 2, TipoFalha(tipo) });
        auto p = m.abrir<Indicador_pressao_protocol>(argumentos(TipoProcedimento::indicador_pressao));
        for (const QString& indicacao : { QStringLiteral("2"), QStringLiteral("4,1") })
            QVERIFY(digitar(m, *p, indicacao));
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->aguardando_leitura(); }));
        QCOMPARE(m.visao.dialogos,
            QStringList(
                { "Erro ao obter valor do canal de entrada|Verifique a conexão e clique em \"OK\" " }));
        QCOMPARE(p->todas_leituras(), QList<double>({ 2 }));
        QCOMPARE(m.visao.rotulos, QStringList({ "Ponto 2 bar", "Ponto 4 bar", "Ponto 4 bar" }));
        m.bombear("4");
        p->salvar(QStringLiteral("4,1"));
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->todas_leituras().size() == 2; }));
        QCOMPARE(p->referencias()[0], QList<double>({ 2.01, 4.01 }));
    }

    // The reference prompt: cancelled and "no" asks again, then the current gives
    // the equivalent pressure (p4 = 0, p20 = 10 bar: 12 mA is 5 bar); cancelled and
    // "yes" aborts.
    void transmissor_pergunta_a_referencia()
    {
        Montagem m;
        m.kestro->valor_entrada = [](const QString&) { return 12.0; };
        m.amb.prompts.respostas = { std::nullopt, QStringLiteral("5.01") };
        m.amb.mensagens.respostas = { Mensagens::Resposta::nao };
        auto p = m.abrir<Transmissor_pressao_protocol>(argumentos(TipoProcedimento::transmissor_pressao));
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->ponto_pronto(); }));
        QCOMPARE(m.visao.atual().texto,
            QStringLiteral("Gere 2 bar de pressão - Aguarde estabilização e clique em informar valor"));
        QVERIFY(m.visao.entrada_habilitada);
        p->informar_valor();
        QCOMPARE(m.amb.prompts.perguntas.size(), 2);
        QCOMPARE(m.amb.mensagens.textos(), QStringList({ "Deseja abortar a calibração?" }));
        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->todas_leituras().size() == 1; }));
        QCOMPARE(p->todas_leituras().first(), 5.0);
        QCOMPARE(p->referencias()[0].first(), 5.01);

        QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->ponto_pronto(); }));
        m.amb.mensagens.respostas = { Mensagens::Resposta::sim };
        p->informar_valor();
        QVERIFY(p->abortado());
        m.amb.tempo.avancar(1000);
        QCOMPARE(m.visao.fechamentos, 1);
        QCOMPARE(p->todas_leituras().size(), 1);
    }

    // A whole transmitter: the current table lists every measured current in entry
    // order with 4 decimals beside its pressure with the first decimal-bearing
    // point's decimals; a reading of the current out of limits in the middle
    // brings the notice, the reconnection and the same point again.
    void transmissor_ate_o_certificado()
    {
        Montagem m;
        // 0–10 bar on 4–20 mA, 0.064 mA high (+0.04 bar).
        m.kestro->valor_entrada = [](const QString& bomba) { return 4 + 1.6 * bomba.toDouble() + 0.064; };
        m.kestro->falhas.insert(QStringLiteral("ler_entrada"), { 5, TipoFalha::valor_fora_limites });
        auto a = argumentos(TipoProcedimento::transmissor_pressao);
        auto p = m.abrir<Transmissor_pressao_protocol>(a);
        QStringList pedidos;
        QElapsedTimer real;
        real.start();
        while (p->passes() < 4 && real.elapsed() < 20000) {
            QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->ponto_pronto() || p->passes() == 4; }));
            if (p->passes() == 4)
                break;
            const QString ponto = m.ponto_pedido();
            pedidos << ponto;
            m.bombear(ponto, 0);
            m.amb.prompts.respostas = { ponto };
            p->informar_valor();
            QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return !p->ocupado(); }));
        }
        QCOMPARE(pedidos,
            QStringList({ "2", "4", "6.0", "6.0", "4", "4", "2", "2", "4", "6.0", "6.0", "4", "2" }));
        QVERIFY(m.amb.toasts.contem(TipoToast::error, "Valor fora dos limites\nVerifique a conexão ao Kestro",
            "⏳ Aguarde, tentando reconectar..."));
        QCOMPARE(m.kestro->conexoes, 2);
        QCOMPARE(m.kestro->contar("configura_saida"), 2);
        QCOMPARE(p->todas_leituras().size(), 12);
        QCOMPARE(p->correntes().size(), 12);
        QVERIFY(p->emitivel());
        const ConteudoPronto& t = *p->tabela();
        QCOMPARE(t.size(), 6);
        QCOMPARE(t[2].texto, QStringLiteral("Relação Corrente (mA) x Pressão (bar)"));
        const auto& correntes = t[3].tabela;
        QCOMPARE(correntes.linhas, 12);
        // Entry order: 2, 4, 6.0, then 6.0, 4, 2 ...; 2 bar reads 7.264 mA, 2.04 bar.
        QCOMPARE(celula(t, 3, 0, 0), QStringLiteral("7,2640"));
        QCOMPARE(celula(t, 3, 0, 1), QStringLiteral("2,0"));
        QCOMPARE(celula(t, 3, 3, 0), QStringLiteral("13,6640"));
        QCOMPARE(celula(t, 3, 3, 1), QStringLiteral("6,0"));
        QCOMPARE(celula(t, 3, 4, 0), QStringLiteral("10,4640"));
        QCOMPARE(celula(t, 0, 6, 2), QStringLiteral("6,04"));
        QCOMPARE(p->classificacao(), QStringList({ "dentro", "dentro", "dentro" }));
    }

    // Abort while the gauge waits for its indication, and "Abortar" on the
    // "Despressurize o instrumento" dialog.
    void abortar_manometro_data()
    {
        QTest::addColumn<bool>("no_dialogo");
        QTest::newRow("esperando a indicação") << false;
        QTest::newRow("despressurize") << true;
    }
    void abortar_manometro()
    {
        QFETCH(bool, no_dialogo);
        Montagem m;
        m.visao.respostas_dialogo = { false };
        auto p = m.abrir<Indicador_pressao_protocol>(argumentos(TipoProcedimento::indicador_pressao));
        int digitados = 0;
        while (!p->abortado()) {
            QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return p->aguardando_leitura() || p->abortado(); }));
            if (p->abortado())
                break;
            if (!no_dialogo && digitados == 2) {
                p->abortar();
                break;
            }
            m.bombear(m.ponto_pedido());
            p->salvar(QStringLiteral("1"));
            ++digitados;
            QVERIFY(rodar_ate(m.amb.tempo, *p, [&] { return !p->ocupado(); }));
        }
        QCOMPARE(digitados, no_dialogo ? 6 : 2);
        QCOMPARE(m.visao.dialogos.size(), no_dialogo ? 1 : 0);
        QVERIFY(m.visao.textos().contains(QStringLiteral("Abortando a calibração...")));
        const int operacoes = int(m.kestro->operacoes.size());
        m.amb.tempo.avancar(999);
        QCOMPARE(m.visao.fechamentos, 0);
        m.amb.tempo.avancar(60000);
        QTest::qWait(20);
        QCOMPARE(m.visao.fechamentos, 1);
        QCOMPARE(int(m.kestro->operacoes.size()), operacoes);
        QCOMPARE(p->todas_leituras().size(), qsizetype(digitados));
        p->salvar(QStringLiteral("1"));
        QCOMPARE(p->todas_leituras().size(), qsizetype(digitados));
    }
};

QTEST_GUILESS_MAIN(TestProcedimentosPressao)
#include "test_procedimentos_pressao.moc"
