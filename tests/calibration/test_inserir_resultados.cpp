// The rules of the temperature result entry: decimals, the recalculation by type,
// the furnace blocks, the reference junction, the standards list and the issuing checks.
#include "ambiente_de_teste.h"
#include "calibration/entrada_temperatura.h"
#include "metrology/erro_metrologia.h"

#include <QTest>
#include <cmath>

using namespace termovix;
using namespace termovix::entrada;

namespace {

// What the fake budgets were asked, in call order. The sensor budget fills all three lists, the
// indicator budget only pontos, so blocos and referencias stay empty in the indicator tests.
struct Chamadas {
    QList<double> pontos;
    QList<std::optional<QString>> referencias;
    QStringList blocos;
};

// Both lambdas hold c by reference, so the Chamadas must outlive the returned Orcamentos. The
// sensor one records the call before it throws, so a failing budget still leaves its trace in c.
Orcamentos falsos(Chamadas& c, double valor = 0.2141, bool falhar_sensor = false)
{
    Orcamentos o;
    o.sensor = [&c, valor, falhar_sensor](
                   const QString& bloco, const QString&, const std::optional<QString>& ref, double ponto) {
        c.pontos << ponto;
        c.referencias << ref;
        c.blocos << bloco;
        if (falhar_sensor)
            throw metrologia::Erro_metrologia(QStringLiteral("fora da faixa"));
        return valor;
    };
    o.indicador = [&c, valor](const QString&, const QString&, double ponto) -> std::optional<double> {
        c.pontos << ponto;
        return valor;
    };
    return o;
}

// Base parameters that the sensor and transmitter tests then adjust. The furnace and the
// uncertainty switch keep their defaults: no furnace, uncertainty calculated.
Parametros_recalculo indicador(const QString& resolucao)
{
    Parametros_recalculo p;
    p.tipo = TipoInstrumento::Embutido::indicador_temperatura;
    p.unidade = QStringLiteral("°C");
    p.resolucao = resolucao;
    p.faixa = QStringLiteral("TC K");
    return p;
}

} // namespace

class TesteEntradaTemperatura : public QObject {
    Q_OBJECT

private slots:
    // A comma counts as the decimal separator just like a dot. A resolution worth zero gives no
    // decimals however it is written, so "0.0" yields 0 and not 1.
    void casas_decimais_data()
    {
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<int>("casas");
        QTest::newRow("0.1") << "0.1" << 1;
        QTest::newRow("0.01") << "0.01" << 2;
        QTest::newRow("0,010 com vírgula") << "0,010" << 3;
        QTest::newRow("1 sem ponto") << "1" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("0.0 vale zero") << "0.0" << 0;
        QTest::newRow("vazia") << "" << 0;
    }
    void casas_decimais()
    {
        QFETCH(QString, resolucao);
        QFETCH(int, casas);
        QCOMPARE(entrada::casas_decimais(resolucao), casas);
    }

    void erro_com_as_casas_da_resolucao()
    {
        Chamadas c;
        const auto r = recalcular(
            { { "100", "100", "100.123", "", "" } }, indicador(QStringLiteral("0.01")), falsos(c));
        // The error is 100.123 - 100 = 0.123, shown as 0.12, and the budget's 0.2141 becomes 0.21.
        QCOMPARE(r.linhas.first(), (QStringList { "100.00", "100.00", "100.12", "0.12", "0.21" }));
        // The budget receives the reading as typed, not the 100.12 the grid shows; rounding
        // happens only on the way out.
        QCOMPARE(c.pontos, (QList<double> { 100.123 }));
    }

    // A resolution that was never loaded (or is not a number) must not round away
    // what was typed: a reading of 100.6 stays 100.6. (The computed 0.2141 shown with
    // one decimal is 0.3: 0.2 would state it 7 % below.)
    void sem_resolucao_guarda_as_casas_digitadas_data()
    {
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<QStringList>("linha");
        QTest::addColumn<QStringList>("esperada");
        // The cell typed with the most decimals sets the format: 100.6 has one, so the whole row
        // gets one.
        QTest::newRow("vazia") << "" << QStringList { "100", "100", "100.6", "", "" }
                               << QStringList { "100.0", "100.0", "100.6", "0.6", "0.3" };
        // Here 99,95 brings two decimals and the error is taken against that second column: 100.6
        // - 99.95 = 0.65. With two decimals 0.2141 may round down, since 0.21 is only about 2 %
        // below it.
        QTest::newRow("ilegível") << "x" << QStringList { "100", "99,95", "100.6", "", "" }
                                  << QStringList { "100.00", "99.95", "100.60", "0.65", "0.21" };
    }
    void sem_resolucao_guarda_as_casas_digitadas()
    {
        QFETCH(QString, resolucao);
        QFETCH(QStringList, linha);
        QFETCH(QStringList, esperada);
        Chamadas c;
        const auto r = recalcular({ linha }, indicador(resolucao), falsos(c));
        QCOMPARE(r.linhas.first(), esperada);
    }

    void resolucao_com_virgula_da_tres_casas()
    {
        Chamadas c;
        const auto r = recalcular(
            { { "50", "50", "50,0456", "", "" } }, indicador(QStringLiteral("0,010")), falsos(c));
        // The trailing zero of "0,010" counts, so 50,0456 is shown as 50.046 and its error of
        // 0.0456 as 0.046.
        QCOMPARE(r.linhas.first(), (QStringList { "50.000", "50.000", "50.046", "0.046", "0.214" }));
    }

    void transmissor_em_fahrenheit_orcado_em_celsius()
    {
        Chamadas c;
        Parametros_recalculo p = indicador(QStringLiteral("0.1"));
        p.tipo = TipoInstrumento::Embutido::transmissor_temperatura;
        p.unidade = QStringLiteral("°F");
        p.quatro_ma = QStringLiteral("32");
        p.vinte_ma = QStringLiteral("392");
        const auto r = recalcular({ { "212", "212", "212", "", "", "" } }, p, falsos(c, 0.25));
        QCOMPARE(c.pontos.size(), 1);
        // 212 °F is (212 - 32) / 1.8 = 100 °C. The comparison has a tolerance because the
        // conversion is done in floating point.
        QVERIFY(std::abs(c.pontos.first() - 100.0) < 1e-9);
        // The budget's °C result is brought back to °F: 0.25 · 1.8.
        QCOMPARE(r.linhas.first(), (QStringList { "212.0", "212.0", "212.0", "0.0", "0.5", "12.0000" }));
    }

    // With no value from the budget, the old 0.9 must not survive beside a new error of 10.2 - 10
    // = 0.2, so the uncertainty cell is cleared.
    void incerteza_indisponivel_fica_vazia()
    {
        Orcamentos o;
        o.indicador
            = [](const QString&, const QString&, double) -> std::optional<double> { return std::nullopt; };
        const auto r
            = recalcular({ { "10", "10", "10.2", "0.9", "0.9" } }, indicador(QStringLiteral("0.1")), o);
        QCOMPARE(r.linhas.first(), (QStringList { "10.0", "10.0", "10.2", "0.2", "" }));
    }

    // The row with an empty reading ends the recalculation. Both it and the rows after it come
    // back exactly as typed, even the third one, which could have been calculated; the first keeps
    // its new error.
    void linha_ilegivel_para_o_recalculo()
    {
        Chamadas c;
        const QList<QStringList> linhas { { "1", "1", "1.1", "", "" }, { "2", "2", "", "", "" },
            { "3", "3", "3.3", "", "" } };
        const auto r = recalcular(linhas, indicador(QStringLiteral("0.1")), falsos(c));
        QCOMPARE(r.linhas[0][col_erro], QStringLiteral("0.1"));
        QCOMPARE(r.linhas[1], linhas[1]);
        QCOMPARE(r.linhas[2], linhas[2]);
    }

    // With the switch off the typed uncertainty is only formatted: 0,05 becomes 0.1, an empty cell
    // stays empty instead of turning into zero, and no budget is called.
    void chave_desligada_reformata_a_incerteza_digitada()
    {
        Chamadas c;
        Parametros_recalculo p = indicador(QStringLiteral("0.1"));
        p.calcular_incerteza = false;
        const auto r = recalcular({ { "10", "10", "10.04", "", "0,05" }, { "20", "20", "20", "", "" },
                                      { "30", "30", "30", "", "0,13" } },
            p, falsos(c));
        QCOMPARE(r.linhas[0], (QStringList { "10.0", "10.0", "10.0", "0.0", "0.1" }));
        QCOMPARE(r.linhas[1][col_incerteza], QString());
        // 0,1 would state it 23 % below what was typed: the grid shows what the
        // certificate will print.
        QCOMPARE(r.linhas[2][col_incerteza], QStringLiteral("0.2"));
        QVERIFY(c.pontos.isEmpty());
    }

    // A sensor cannot be budgeted without a furnace, so every row is dropped and esvaziada tells
    // the caller. A grid that was already empty does not raise the flag, since nothing was lost.
    void sensor_sem_forno_esvazia_a_grade()
    {
        Chamadas c;
        Parametros_recalculo p = indicador(QStringLiteral("0.01"));
        p.tipo = TipoInstrumento::Embutido::termopar;
        const auto r = recalcular({ { "100", "100", "", "", "" } }, p, falsos(c));
        QVERIFY(r.esvaziada);
        QVERIFY(r.linhas.isEmpty());
        QVERIFY(!recalcular({}, p, falsos(c)).esvaziada);
    }

    void sensor_usa_o_bloco_e_a_referencia()
    {
        Chamadas c;
        Parametros_recalculo p = indicador(QStringLiteral("0.01"));
        p.tipo = TipoInstrumento::Embutido::termorresistencia;
        p.unidade = QStringLiteral("°F");
        p.tem_forno = true;
        p.bloco = QStringLiteral("AT");
        p.tipo_sensor_referencia = QStringLiteral("K");
        const auto r = recalcular({ { "392", "392", "392", "", "" } }, p, falsos(c, 0.5));
        // 392 °F is (392 - 32) / 1.8 = 200 °C, the point the furnace is budgeted at. The result of
        // 0.5 °C returns as 0.5 · 1.8 = 0.90 °F.
        QVERIFY(std::abs(c.pontos.first() - 200.0) < 1e-9);
        QCOMPARE(c.blocos.first(), QStringLiteral("AT"));
        QCOMPARE(c.referencias.first(), std::optional<QString>(QStringLiteral("K")));
        QCOMPARE(r.linhas.first()[col_incerteza], QStringLiteral("0.90"));
    }

    // Unlike an unreadable row, a budget that throws does not stop the recalculation: each row is
    // tried and counted, its uncertainty stays empty and its error is still calculated.
    void falha_do_orcamento_do_forno_e_contada()
    {
        Chamadas c;
        Parametros_recalculo p = indicador(QStringLiteral("0.1"));
        p.tipo = TipoInstrumento::Embutido::termopar;
        p.tem_forno = true;
        p.bloco = QStringLiteral("BT");
        const auto r
            = recalcular({ { "1", "1", "1", "", "" }, { "2", "2", "2", "", "" } }, p, falsos(c, 0, true));
        QCOMPARE(r.falhas_orcamento_sensor, 2);
        QCOMPARE(r.linhas[0][col_incerteza], QString());
        QCOMPARE(r.linhas[0][col_erro], QStringLiteral("0.0"));
    }

    // A two-block model gives its blocks in the order its code names them, BMT as BT then MT. An
    // empty model gives an empty list, not a list holding an empty name.
    void blocos_do_forno_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QStringList>("blocos");
        QTest::newRow("BMT") << "BMT" << QStringList { "BT", "MT" };
        QTest::newRow("MAT") << "MAT" << QStringList { "MT", "AT" };
        QTest::newRow("BAT") << "BAT" << QStringList { "BT", "AT" };
        QTest::newRow("MT") << "MT" << QStringList { "MT" };
        QTest::newRow("vazio") << "" << QStringList {};
    }
    void blocos_do_forno()
    {
        QFETCH(QString, modelo);
        QFETCH(QStringList, blocos);
        QCOMPARE(entrada::blocos_do_forno(modelo), blocos);
    }

    // Only the plain thermocouple leaves a choice open, starting on the internal junction. "Lumic"
    // fixes the junction at "-", and a resistance thermometer shows its wiring there instead.
    void juntas()
    {
        const auto tp
            = correlacao_junta(QStringLiteral("Termopar"), QStringLiteral("-"), QStringLiteral("-"));
        QCOMPARE(tp.opcoes, (QStringList { "junta fria interna", "junta fria externa" }));
        QCOMPARE(tp.atual, QStringLiteral("junta fria interna"));
        QVERIFY(tp.escolher);
        const auto lumic
            = correlacao_junta(QStringLiteral("Termopar"), QStringLiteral("Lumic"), QStringLiteral("-"));
        QCOMPARE(lumic.atual, QStringLiteral("-"));
        QVERIFY(!lumic.escolher);
        const auto pt = correlacao_junta(
            QStringLiteral("Termorresistência"), QStringLiteral("-"), QStringLiteral("4 fios"));
        QCOMPARE(pt.atual, QStringLiteral("4 fios"));
        QVERIFY(!pt.escolher);
    }

    void lista_de_padroes_na_ordem()
    {
        Padroes_escolhidos p;
        // The part codes are left empty on purpose: lista_ids_padroes fills them in. The furnace's
        // code is the chosen block in capitals, so "at" becomes "AT".
        p.padrao_instrumento = PadraoUsado { 3, {}, "KST-1" };
        p.calibrador = PadraoUsado { 4, {}, "CAL", "Kestro 200" };
        p.forno = PadraoUsado { 5, {}, "FOR", "BAT" };
        p.bloco = QStringLiteral("at");
        p.sensor = PadraoUsado { 6, {}, "SP" };
        p.codigo_parte_sensor = QStringLiteral("TP");

        const QList<PadraoUsado> sensor { { 4, "KESTRO", "CAL", "Kestro 200" }, { 5, "AT", "FOR", "BAT" },
            { 6, "TP", "SP" } };
        const TipoInstrumento indicador = TipoInstrumento::Embutido::indicador_temperatura;
        // For a sensor the order is calibrator, furnace, reference sensor, and standard 3 is left
        // out. For an indicator standard 3 comes first and the list has four entries.
        QCOMPARE(lista_ids_padroes(TipoInstrumento::Embutido::termopar, p), sensor);
        QCOMPARE(lista_ids_padroes(indicador, p).first(), (PadraoUsado { 3, "KESTRO", "KST-1" }));
        QCOMPARE(lista_ids_padroes(indicador, p).size(), 4);
        // A type other than the built-in ones used here gets the same list as a sensor.
        QCOMPARE(lista_ids_padroes(TipoInstrumento(9), p), sensor);
    }

    void verificacoes_de_emissao()
    {
        const QList<QStringList> cheia { { "1", "1", "1", "0", "0.1" } };
        const QList<QStringList> vazia { { "1", "1", "", "", "" } };
        const TipoInstrumento indicador = TipoInstrumento::Embutido::indicador_temperatura;
        const TipoInstrumento termopar = TipoInstrumento::Embutido::termopar;
        // Type 9 is refused for its missing standards even with a full grid, while the indicator
        // below passes with the same two flags off.
        QCOMPARE(verificar_emissao(TipoInstrumento(9), false, false, cheia),
            std::optional<QString>(
                QStringLiteral("Defina o(s) instrumento(s) padrão(ões) antes de emitir certificados.")));
        QCOMPARE(verificar_emissao(indicador, false, false, vazia),
            std::optional<QString>(QStringLiteral("Preencha todas as células da tabela")));
        // A sensor with no rows is told to define its standards, not to fill in cells, because the
        // grid is emptied when the furnace is missing.
        QCOMPARE(verificar_emissao(termopar, false, false, {}),
            std::optional<QString>(QStringLiteral("Defina os padrões antes de inserir pontos")));
        QCOMPARE(verificar_emissao(indicador, false, false, cheia), std::nullopt);
        QCOMPARE(verificar_emissao(termopar, true, true, cheia), std::nullopt);
    }
};

// QTEST_MAIN supplies main() and the application object. The .moc include after it is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TesteEntradaTemperatura)
#include "test_inserir_resultados.moc"
