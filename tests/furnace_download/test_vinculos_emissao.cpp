// The logic under the download window: the channel's type as the register holds
// it, the look-ups that link a channel or the furnace, the checks before an issue,
// each channel's result rows with the uncertainty at the set point, and the port
// entry's capitals.
#include "ambiente_de_teste.h"
#include "cadastros_forno.h"
#include "furnace_download/emissao.h"
#include "furnace_download/emissao_diario.h"
#include "furnace_download/nome_porta.h"
#include "furnace_download/vinculos.h"
#include "metrology/erro_metrologia.h"
#include "metrology/orcamento_forno.h"

#include <QtTest>

using namespace termovix;
using namespace termovix::descarga;

namespace {

// A run of three set points; every channel not in use until a test fills it.
Estado estado(const QString& referencia = QStringLiteral("Interno"))
{
    // Readings and set points are stored as text, as the download delivers them, and "x" fills
    // whatever is not in use. A test that needs a fourth point would have to replace an "x" in
    // set_points as well as give the channels a reading there.
    Estado e;
    memoria_forno::MemoriaForno& m = e.memoria;
    m.bloco = QStringLiteral("BT");
    m.unidade = QStringLiteral("°C");
    m.referencia = referencia;
    m.set_points.fill(QStringLiteral("x"));
    // The two decimals matter beyond the value: linhas_do_canal carries the decimals of the text
    // into each row, and the failure and warning texts quote the set point as written here.
    for (int p = 0; p < 3; ++p)
        m.set_points[p] = QStringList { "50.00", "100.00", "150.00" }[p];
    for (memoria_forno::CanalMemoria& c : m.canais) {
        c.tipo = QStringLiteral("x");
        c.leituras.fill(QStringLiteral("x"));
    }
    return e;
}

// Fills channel c, counted from zero, so c = 2 is CH3 in the messages and in the reference names.
// Only as many readings as given are written; later points keep what they had, which is "x" on a
// fresh Estado and the old reading on a channel filled before.
void canal(Estado& e, int c, const QString& tipo, const QStringList& leituras, TipoVinculo vinculo,
    qlonglong id, const QString& tipo_sensor)
{
    e.memoria.canais[c].tipo = tipo;
    for (int p = 0; p < leituras.size(); ++p)
        e.memoria.canais[c].leituras[p] = leituras[p];
    e.canais[c] = { vinculo, id, tipo_sensor };
}

// A budget that shows which point and types it was asked for.
double orcamento_falso(const QString&, const QString& tipo, const std::optional<QString>& ref, double ponto)
{
    // The set point 150 lies above this limit and 50 and 100 lie below it. A test using this
    // budget therefore throws as soon as the third point is evaluated, which also exposes a row
    // computed for a point that should have been left out.
    if (ponto > 140)
        throw metrologia::Erro_metrologia(QStringLiteral("fora da faixa"));
    // Each input leaves its own mark on the result: Pt100 IEC at 50 with the internal reference
    // gives 0.5 + 1 + 0 = 1.5, and K at 100 with a reference sensor gives 1 + 0 + 10 = 11. A wrong
    // type, point or reference thus shows up in the number.
    return ponto / 100 + (tipo == QStringLiteral("K") ? 0 : 1) + (ref ? 10 : 0);
}

// The same, at every point.
double orcamento_falso_abaixo(
    const QString&, const QString& tipo, const std::optional<QString>& ref, double ponto)
{
    // A tenth of the point keeps 150 at 15, under the limit that throws, so runs with all three
    // points read can be compared while the result still differs from point to point.
    return orcamento_falso(QString(), tipo, ref, ponto / 10);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without the suffix. Tests that need a register open their own
// AmbienteDeTeste, so the rows they insert are not shared through a member.
class TesteVinculosEmissao : public QObject {
    Q_OBJECT

private slots:
    void tipo_do_canal_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("conexao");
        QTest::newRow("termopar") << "TC K (junta interna)"
                                  << "K"
                                  << "junta interna";
        QTest::newRow("termorresistência") << "Pt100 IEC (3 fios)"
                                           << "Pt100 IEC"
                                           << "3 fios";
        // The text names no connection for a probe, so 4 wires is supplied by the parser, for a
        // thermocouple probe as well as for a Pt100 one. The type comes from inside the
        // parentheses here, whereas in the plain forms the parentheses hold the connection.
        QTest::newRow("probe de termopar: 4 fios") << "Probe 1 (TC R)"
                                                   << "R"
                                                   << "4 fios";
        QTest::newRow("probe de Pt100") << "Probe 2 (Pt100 IEC)"
                                        << "Pt100 IEC"
                                        << "4 fios";
        // A missing connection does not spoil the type: B is still read from the text before the
        // parentheses.
        QTest::newRow("conexão desconhecida") << "TC B ()"
                                              << "B"
                                              << "";
    }
    void tipo_do_canal()
    {
        QFETCH(QString, texto);
        QFETCH(QString, tipo);
        QFETCH(QString, conexao);
        QCOMPARE(descarga::tipo_do_canal(texto), (TipoCanal { tipo, conexao }));
    }

    void nome_da_porta_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("porta COM") << "com3"
                                   << "COM3";
        // The function runs on partial input, so a beginning of "COM" is already raised to
        // capitals before any port number exists.
        QTest::newRow("enquanto se digita") << "co"
                                            << "CO";
        // Device paths are case-sensitive on Unix-like systems; changing the letters would name
        // another device.
        QTest::newRow("caminho de dispositivo") << "/dev/ttyUSB0"
                                                << "/dev/ttyUSB0";
        QTest::newRow("caminho com com") << "/dev/com1"
                                         << "/dev/com1";
        // The letters after "com" decide: a digit makes it a COM port, and "x" leaves the whole
        // text as typed.
        QTest::newRow("não é uma porta COM") << "comx"
                                             << "comx";
    }
    void nome_da_porta()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mostrado);
        QCOMPARE(nome_porta_digitado(digitado), mostrado);
    }

    void sensores_por_tag()
    {
        teste::AmbienteDeTeste amb;
        Connector banco = amb.banco();
        // The register words the connection as "junta fria interna" while the channel text says
        // "junta interna"; the look-up has to treat the two as the same, or TK-1 would not be
        // found below.
        const qlonglong k = teste::inserir_sensor(banco, 6, 301, "TK-1", "junta fria interna");
        teste::inserir_sensor(banco, 7, 321, "PT-3", "3 fios");
        const qlonglong pt4 = teste::inserir_sensor(banco, 7, 321, "PT-4", "4 fios");
        // Goes through tipo_do_canal first, so the look-up is tested with channel texts as
        // downloaded. No match becomes 0, which lets hits and misses be compared in the same way.
        const auto id = [&](const QString& tag, const QString& texto) {
            const auto c = sensor_teste_por_tag(banco, tag, descarga::tipo_do_canal(texto));
            return c ? c->id : 0;
        };
        QCOMPARE(id("TK-1", "TC K (junta interna)"), k);
        QCOMPARE(sensor_teste_por_tag(banco, "TK-1", { "K", "junta interna" })->tipo, QStringLiteral("K"));
        QCOMPARE(id("TK-1", "TC J (junta interna)"), 0); // another type
        QCOMPARE(id("PT-3", "Pt100 IEC (4 fios)"), 0); // other wires
        QCOMPARE(id("PT-4", "Pt100 IEC (4 fios)"), pt4);
        QCOMPARE(id("PT-4", "Probe 1 (Pt100 IEC)"), pt4); // a probe needs 4 wires
        QCOMPARE(id("PT-3", "Probe 1 (Pt100 IEC)"), 0);
        QCOMPARE(id("pt-4", "Pt100 IEC (4 fios)"), 0); // the tag is exact

        // REF-R is registered without a connection and is still found from a 4-wire channel,
        // whereas REF-P, registered with 4 wires, is refused for 3. REF-L differs from REF-P in
        // its flag and tag, and the flag alone must keep it out.
        const qlonglong r = teste::inserir_sensor_padrao(banco, 5, "REF-R", "R", QString(), false);
        teste::inserir_sensor_padrao(banco, 6, "REF-L", "Pt100 IEC", "4 fios", true);
        const qlonglong pt = teste::inserir_sensor_padrao(banco, 6, "REF-P", "Pt100 IEC", "4 fios", false);
        QCOMPARE(sensor_padrao_por_tag(banco, "REF-R", { "R", "4 fios" })->id, r);
        QVERIFY(!sensor_padrao_por_tag(banco, "REF-R", { "S", "4 fios" }));
        QVERIFY(!sensor_padrao_por_tag(banco, "REF-L", { "Pt100 IEC", "4 fios" })); // Lumic probe
        QCOMPARE(sensor_padrao_por_tag(banco, "REF-P", { "Pt100 IEC", "4 fios" })->id, pt);
        QVERIFY(!sensor_padrao_por_tag(banco, "REF-P", { "Pt100 IEC", "3 fios" }));
        QVERIFY(!sensor_padrao_por_tag(banco, "REF", { "R", "4 fios" })); // a prefix is no match

        // The part is returned although the row carries a null text; a standard with no row at all
        // gives an empty part. The furnace look-ups are stricter and need a text that is not
        // blank.
        teste::inserir_rastreabilidade(banco, r, "TR", QVariant());
        QCOMPARE(parte_sensor_padrao(banco, r), QStringLiteral("TR"));
        QCOMPARE(parte_sensor_padrao(banco, pt), QString());
    }

    void forno_por_serie_e_rastreabilidade()
    {
        teste::AmbienteDeTeste amb;
        Connector banco = amb.banco();
        using teste::inserir_forno;
        using teste::inserir_rastreabilidade;
        // Three furnaces share the serial number PLX1, so the serial alone cannot choose. For
        // block BT, F-1 is ruled out by its blank text and F-2 by its block, which leaves F-3. F-1
        // is inserted first, so a look-up that took the first serial match would fail here.
        const qlonglong sem_texto = inserir_forno(banco, "F-1", "PLX1");
        inserir_rastreabilidade(banco, sem_texto, "BT", "  ");
        const qlonglong outro_bloco = inserir_forno(banco, "F-2", "PLX1");
        inserir_rastreabilidade(banco, outro_bloco, "AT", "RBC");
        const qlonglong certo = inserir_forno(banco, "F-3", "PLX1");
        inserir_rastreabilidade(banco, certo, "BT", "RBC");
        const auto achado = forno_por_numero_serie(banco, "PLX1", "BT");
        QVERIFY(achado);
        QCOMPARE(achado->id, certo);
        QCOMPARE(achado->identificacao, QStringLiteral("F-3"));
        QCOMPARE(forno_por_numero_serie(banco, "PLX1", "AT")->id, outro_bloco);
        QVERIFY(!forno_por_numero_serie(banco, "PLX1", "MT"));
        QVERIFY(!forno_por_numero_serie(banco, "PLX2", "BT"));
        // Looking up by id keeps the same rule as looking up by serial: F-1 exists and has a BT
        // row, yet its blank text does not count as traceability.
        QVERIFY(!forno_rastreado(banco, sem_texto, "BT"));
        QCOMPARE(forno_rastreado(banco, certo, "BT")->numero_serie, QStringLiteral("PLX1"));
    }

    void verificacoes_data()
    {
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<bool>("forno");
        QTest::addColumn<bool>("padrao");
        QTest::addColumn<QStringList>("bloqueios");
        QTest::addColumn<QStringList>("avisos");
        QTest::addColumn<QList<int>>("canais");
        const QString forno = "- Selecione o cadastro do forno padrão";
        const QString padrao = "- Selecione o cadastro do sensor padrão";
        const QString aviso = "- CH3: leitura com erro no ponto 2; o certificado não será emitido";
        // CH3 has a bad reading at point 2, so it is left out with a warning while CH1 and CH2,
        // indices 0 and 1, can still be issued.
        QTest::newRow("interno, tudo vinculado")
            << "Interno" << true << false << QStringList() << QStringList { aviso } << QList<int> { 0, 1 };
        // CH3 still has its bad reading in this row, but no warning and no channel is expected:
        // once something blocks the issue, only the refusals are reported.
        QTest::newRow("sem forno") << "Interno" << false << false << QStringList { forno } << QStringList()
                                   << QList<int>();
        // A reference channel does not replace the furnace. Both links are required, and the
        // missing ones are reported together, furnace first.
        QTest::newRow("canal de referência sem vínculo")
            << "CH4" << false << false << QStringList { forno, padrao } << QStringList() << QList<int>();
        QTest::newRow("canal de referência vinculado")
            << "CH4" << true << true << QStringList() << QStringList { aviso } << QList<int> { 0, 1 };
        // CH2 is the reference: its "teste" link does not count as a sensor under test.
        QTest::newRow("referência num canal de teste")
            << "CH2" << true << false << QStringList { padrao } << QStringList() << QList<int>();
    }
    void verificacoes()
    {
        QFETCH(QString, referencia);
        QFETCH(bool, forno);
        QFETCH(bool, padrao);
        Estado e = estado(referencia);
        canal(e, 0, "TC K (junta interna)", { "50.1", "100.1" }, TipoVinculo::teste, 1, "K");
        canal(e, 1, "TC K (junta interna)", { "50.1", "100.1" }, TipoVinculo::teste, 2, "K");
        canal(e, 2, "TC K (junta interna)", { "50.1", "erro" }, TipoVinculo::teste, 3, "K");
        // CH4 is linked only when the row asks for it, so with the reference "CH4" and padrao
        // false the channel stays at "x" with no standard attached.
        if (padrao)
            canal(e, 3, "Probe 1 (TC R)", { "50.0", "100.0" }, TipoVinculo::padrao, 9, "R");
        if (forno)
            e.forno = VinculoForno { 7, "F-1", "BT" };
        const Verificacao v = verificar(e);
        // QTEST compares the value with the data column of that name in the current row, so these
        // names must match the columns declared in verificacoes_data.
        QTEST(v.bloqueios, "bloqueios");
        QTEST(v.avisos, "avisos");
        QTEST(v.canais, "canais");
    }

    void verificacoes_que_impedem_toda_emissao()
    {
        Estado e = estado();
        e.forno = VinculoForno { 7, "F-1", "BT" };
        canal(e, 0, "TC K (junta interna)", { "erro" }, TipoVinculo::teste, 1, "K");
        // The only sensor under test cannot be issued: its line becomes the refusal.
        QCOMPARE(verificar(e).bloqueios,
            QStringList { "- CH1: leitura com erro no ponto 1; o certificado não será emitido" });
        QVERIFY(verificar(e).canais.isEmpty());

        // The furnace is linked here so that the missing sensor under test is the one refusal left
        // to report.
        Estado sem_teste = estado();
        sem_teste.forno = e.forno;
        QCOMPARE(verificar(sem_teste).bloqueios,
            QStringList { "- Selecione o cadastro do(s) sensor(es) teste(s)" });

        // An error on the reference channel stops everything, even though CH1 is sound, because
        // every channel's rows take their reference value from that channel.
        Estado ref = estado("CH2");
        ref.forno = e.forno;
        canal(ref, 0, "TC K (junta interna)", { "50.1", "100.1" }, TipoVinculo::teste, 1, "K");
        canal(ref, 1, "Probe 1 (TC R)", { "50.0", "erro" }, TipoVinculo::padrao, 9, "R");
        QCOMPARE(verificar(ref).bloqueios,
            QStringList {
                "- CH2: leitura do sensor padrão com erro no ponto 2; nenhum certificado pode ser emitido" });

        // A furnace confirmed for another block, kept over a new download.
        canal(ref, 1, "Probe 1 (TC R)", { "50.0", "100.0" }, TipoVinculo::padrao, 9, "R");
        // Only the link's block changes; the download itself still says BT. The link must be
        // compared with the downloaded block, since a furnace is traceable block by block.
        ref.forno->bloco = QStringLiteral("AT");
        QCOMPARE(verificar(ref).bloqueios,
            QStringList {
                "- O forno padrão foi vinculado para o bloco AT; selecione o cadastro do forno padrão "
                "novamente para o bloco BT" });
    }

    void linhas_com_referencia_interna()
    {
        Estado e = estado();
        // Two readings for three set points. If the unread point were evaluated anyway, the budget
        // would be asked for 150 and throw instead of returning two rows.
        canal(e, 1, "Pt100 IEC (4 fios)", { "50.12", "100.3" }, TipoVinculo::teste, 5, "Pt100 IEC");
        // The third set point was not read by this channel: no row, and no shift.
        const QList<LinhaResultado> l = linhas_do_canal(e, 1, orcamento_falso);
        QCOMPARE(l.size(), 2);
        // The second value is the number of decimals: "50.00" becomes 50 with 2 decimals, so the
        // row can show the set point as the furnace gave it.
        QCOMPARE(l[0].nominal, (Decimal { 50, 2 }));
        QCOMPARE(l[0].referencia, l[0].nominal);
        QCOMPARE(l[0].leitura, 50.12);
        QCOMPARE(l[0].incerteza, Incerteza::de(1.5)); // at the set point, not at the reading
        QCOMPARE(l[1].leitura, 100.3);
        QCOMPARE(l[1].incerteza, Incerteza::de(2.0));
    }

    // What the journal keeps of a download and its links gives the same rows and
    // standards back; a set point whose row never reached it reads "x".
    void estado_pelo_diario()
    {
        Estado e = estado("CH3");
        canal(e, 0, "TC K (junta interna)", { "50.2", "100.4", "150.1" }, TipoVinculo::teste, 1, "K");
        canal(e, 1, "Pt100 IEC (4 fios)", { "50.12", "100.3", "150.2" }, TipoVinculo::teste, 5, "Pt100 IEC");
        canal(e, 2, "Probe 1 (TC R)", { "49.9", "99.8", "149.7" }, TipoVinculo::padrao, 9, "R");
        e.memoria.canais[0].tag = QStringLiteral("TK-1");
        e.memoria.canais[1].tag = QStringLiteral("PT-5");
        e.identificacao_referencia = QStringLiteral("REF-R");
        e.forno = VinculoForno { 7, "F-1", "BT" };
        // The journal record is put together in three steps: the run itself, then its rows, then
        // its instruments. The last two are assigned separately, and estado_do_diario below needs
        // all of them to rebuild the links and readings.
        diario::Execucao x = execucao_do_diario(e, QStringLiteral("ana"), QDateTime());
        x.linhas = linhas_do_diario(e.memoria);
        // Only the channels under test are listed as instruments. The reference on CH3 must
        // survive by another route, which the comparison of padroes_usados further down checks.
        x.instrumentos = instrumentos_do_diario(e, { 0, 1 });
        QCOMPARE(x.instrumentos[1].identificacao, QStringLiteral("PT-5"));
        // A certificate number marks an instrument as issued, so only channel 1 remains in the
        // list of those still without one.
        x.instrumentos[0].numero_certificado = QStringLiteral("10/2025");
        QCOMPARE(canais_sem_certificado(x), QList<int> { 1 });
        const std::optional<Estado> lido = estado_do_diario(x);
        QVERIFY(lido);
        // Comparing computed rows rather than raw fields covers readings, decimals, sensor types
        // and the reference in one go. The scaled budget is needed because all three points were
        // read and 150 would throw in the plain one.
        for (int c : { 0, 1 })
            QCOMPARE(linhas_do_canal(*lido, c, orcamento_falso_abaixo),
                linhas_do_canal(e, c, orcamento_falso_abaixo));
        QCOMPARE(padroes_usados(*lido, "TP"), padroes_usados(e, "TP"));
        QVERIFY(verificar(*lido).bloqueios.isEmpty());
        QCOMPARE(pontos_concluidos(x), 3);

        x.linhas.resize(2); // killed before the third row was written
        const std::optional<Estado> curto = estado_do_diario(x);
        QCOMPARE(curto->memoria.set_points[2], QStringLiteral("x"));
        QCOMPARE(linhas_do_canal(*curto, 0, orcamento_falso_abaixo).size(), 2);
        // The rows and instruments are still in place, but without the configuration the state
        // cannot be rebuilt, and the result is empty rather than a half-filled Estado.
        x.configuracao = QStringLiteral("{}");
        QVERIFY(!estado_do_diario(x));
    }

    void linhas_com_canal_de_referencia()
    {
        // CH1 reads all three points and the reference only two. A row needs both readings, so the
        // third is dropped and the budget is not asked for 150.
        Estado e = estado("CH3");
        canal(e, 0, "TC K (junta interna)", { "50.2", "100.4", "150.1" }, TipoVinculo::teste, 1, "K");
        canal(e, 2, "Probe 1 (TC R)", { "49.9", "99.8" }, TipoVinculo::padrao, 9, "R");
        const QList<LinhaResultado> l = linhas_do_canal(e, 0, orcamento_falso);
        QCOMPARE(l.size(), 2); // the reference did not read the third point
        QCOMPARE(l[0].referencia, (Decimal { 49.9, 1 }));
        QCOMPARE(l[1].referencia, (Decimal { 99.8, 1 }));
        // 100 / 100 + 0 for type K + 10 for the reference sensor gives 11. The point used is the
        // nominal 100, not the 99.8 read by the reference.
        QCOMPARE(l[1].incerteza, Incerteza::de(11.0));
        e.identificacao_referencia = QStringLiteral("REF-R");
        e.forno = VinculoForno { 7, "F-1", "BT" };
        // The furnace is listed even when a channel is the reference, and comes first with its
        // block as the part. The reference sensor follows with the part handed in by the caller,
        // "TP".
        QCOMPARE(padroes_usados(e, "TP"),
            (QList<PadraoUsado> { PadraoUsado(7, "BT", "F-1", "BT"), PadraoUsado(9, "TP", "REF-R") }));
    }

    void orcamento_que_falha_nomeia_o_ponto()
    {
        // All three points are read, so 50 and 100 succeed and 150 makes the budget throw.
        Estado e = estado();
        canal(e, 0, "TC K (junta interna)", { "50.2", "100.4", "150.1" }, TipoVinculo::teste, 1, "K");
        // linhas_do_canal must turn the Erro_metrologia of the budget into a FalhaIncerteza that
        // adds the set point, as written in the download, and keeps the original message. Reaching
        // QFAIL means that no exception came out.
        try {
            linhas_do_canal(e, 0, orcamento_falso);
            QFAIL("o orçamento deveria falhar");
        } catch (const FalhaIncerteza& f) {
            QCOMPARE(f.set_point, QStringLiteral("150.00"));
            QCOMPARE(f.mensagem, QStringLiteral("fora da faixa"));
        }
    }

    void leituras_a_mais_de_dez_tolerancias_data()
    {
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<QString>("tolerancia");
        QTest::addColumn<QString>("esperado");
        // CH1 read 10.22 at 100 (the furnace's 102.22 in tenths), CH3 is the probe.
        QTest::newRow("referência interna: o set point")
            << "Interno"
            << "0.5 °C"
            << "- CH1, ponto 2: leitura 10.22, referência 100.00\n- CH3, ponto 1: leitura 5.01, referência "
               "50.00";
        QTest::newRow("canal de referência: a leitura dele")
            << "CH3"
            << "0.5 °C"
            << "- CH1, ponto 1: leitura 50.10, referência 5.01\n- CH1, ponto 2: leitura 10.22, referência "
               "99.90"
               "\n- CH3, ponto 1: leitura 5.01, referência 50.00";
        // Ten tolerances are 45 here. CH3 at point 1 is off by 50.00 - 5.01 = 44.99 and passes,
        // while CH1 at point 2 is off by 89.78 and is still listed.
        QTest::newRow("dez tolerâncias ainda não") << "Interno"
                                                   << "4.5 °C"
                                                   << "- CH1, ponto 2: leitura 10.22, referência 100.00";
        // A tolerance that is not a number gives no limit, so even the reading that is 89.78 away
        // is not listed.
        QTest::newRow("sem tolerância, nada a comparar") << "Interno"
                                                         << "x °C"
                                                         << "";
    }
    void leituras_a_mais_de_dez_tolerancias()
    {
        QFETCH(QString, referencia);
        QFETCH(QString, tolerancia);
        QFETCH(QString, esperado);
        Estado e = estado(referencia);
        e.memoria.tolerancia = tolerancia;
        // The third readings, "erro" here and "x" on CH3, are not numbers and must be skipped.
        // With CH3 as the reference, CH1 is compared with CH3's readings, but CH3 itself is
        // compared with the set points, as it cannot be checked against itself.
        canal(e, 0, "TC K (junta interna)", { "50.10", "10.22", "erro" }, TipoVinculo::teste, 1, "K");
        canal(e, 2, "Probe 1 (TC R)", { "5.01", "99.90", "x" }, TipoVinculo::padrao, 9, "R");
        QCOMPARE(texto_leituras_suspeitas(leituras_suspeitas(e.memoria)), esperado);
    }

    void um_sensor_em_um_canal_so()
    {
        Estado e = estado("CH3");
        canal(e, 0, "TC K (junta interna)", { "50.1" }, TipoVinculo::teste, 4, "K");
        canal(e, 2, "Probe 1 (TC R)", { "50.0" }, TipoVinculo::padrao, 4, "R");
        // The last argument is the channel being linked, which the search leaves out. Id 4 is in
        // use twice, on CH1 as a sensor under test and on CH3 as a standard, so the kind of link
        // has to be part of the match.
        QCOMPARE(canal_com_sensor(e, TipoVinculo::teste, 4, 1), std::optional<int>(0));
        QCOMPARE(canal_com_sensor(e, TipoVinculo::teste, 4, 0), std::nullopt); // its own channel again
        // A reference sensor is a standard: its id is not an instrument's.
        QCOMPARE(canal_com_sensor(e, TipoVinculo::padrao, 4, 1), std::optional<int>(2));
        QCOMPARE(canal_com_sensor(e, TipoVinculo::teste, 5, 1), std::nullopt);
    }

    void fahrenheit_pelo_orcamento_em_celsius()
    {
        teste::AmbienteDeTeste amb;
        // The real parameter database is used from here on, in place of the false budgets, so the
        // conversion is checked against the actual calculation.
        const QString banco = amb.ambiente().instalacao.banco_parametros();
        const Orcamento orcamento = orcamento_do_banco(banco);
        const double celsius = metrologia::CALCULOPDINTERNO(banco, "BT", "K", 100).inctz_expint;
        // Guards the comparisons that follow: with an uncertainty of zero, a missing 9/5 factor
        // would go unnoticed.
        QVERIFY(celsius > 0);
        // The point and the result convert differently. 212 °F becomes (212 - 32) * 5 / 9 = 100 °C
        // for the budget, but an uncertainty is a difference, so it returns to Fahrenheit by the
        // factor 9/5 alone, without the 32.
        QCOMPARE(incerteza_no_ponto(orcamento, "BT", "K", std::nullopt, 212, true), celsius * 9 / 5);
        QCOMPARE(incerteza_no_ponto(orcamento, "BT", "K", std::nullopt, 100, false), celsius);
        const double externo = metrologia::CALCULOPDEXTERNO(banco, "BT", "K", "Pt100 IEC", 50).inctz_expint;
        // Passing a reference type selects the external calculation in place of the internal one;
        // 122 °F is 50 °C.
        QCOMPARE(incerteza_no_ponto(orcamento, "BT", "K", QString("Pt100 IEC"), 122, true), externo * 9 / 5);
    }
};

// Runs without a GUI application object, so no display is needed. The .moc include must stay after
// the class, because Q_OBJECT is used in a source file rather than in a header.
QTEST_GUILESS_MAIN(TesteVinculosEmissao)
#include "test_vinculos_emissao.moc"
