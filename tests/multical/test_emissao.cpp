// What the certificates of a run receive: reference values, the standards' list and
// the uncertainty of each reading, the budgets checked against figures worked out by
// hand over a small parameter database (the same as the budgets' own tests).
#include "ambiente_de_teste.h"
#include "multical/emissao.h"
#include "parametros_de_teste.h"

#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace termovix;
using namespace termovix::multical;
using namespace termovix::teste::incertezas;

namespace {

// Feeds small hand-written result tables to the functions that turn a finished run into
// certificate data, and compares the outcome with exact texts or, for uncertainties, with
// constants. A table row is a list of texts: the set point, then the reference column if the run
// had a reference sensor, then one reading per instrument. The parameter database is created once
// by initTestCase, and the budget tests hand its path on in their request, so it has to exist
// before they start.
const QList<QStringList> linhas_com_padrao = {
    { "0.00", "0.02", "0.10", "0.20" },
    { "50.00", "50.03", "50.10", "50.20" },
};

} // namespace

class TesteEmissao : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Filled in by initTestCase, which Qt Test runs before the first test function. dir_ deletes
    // its folder when it is destroyed, so the database lasts as long as this object.
    QString banco_;

private slots:
    void initTestCase() { banco_ = teste::criar_parametros(dir_); }

    void referencias_dos_pontos()
    {
        const Referencias com = referencias(linhas_com_padrao, true, false, {});
        QCOMPARE(com.set_points, (QStringList { "0.00", "50.00" }));
        QCOMPARE(com.padroes, (QStringList { "0.02", "50.03" }));
        // The index counts instruments, not columns: with a reference column, instrument 1 is cell
        // 3 of the row, hence "0.20" and not "0.10".
        QCOMPARE(leituras_do_sensor(linhas_com_padrao, true, 1), (QStringList { "0.20", "50.20" }));

        const QList<QStringList> sem_padrao = { { "0.00", "0.10" }, { "50.00", "50.10" } };
        QCOMPARE(referencias(sem_padrao, false, false, {}).padroes, (QStringList { "0.00", "50.00" }));
        // With the PV as reference the accepted values replace the set points, one per row and in
        // row order.
        QCOMPARE(referencias(sem_padrao, false, true, { "0.04", "49.97" }).padroes,
            (QStringList { "0.04", "49.97" }));
        QCOMPARE(leituras_do_sensor(sem_padrao, false, 0), (QStringList { "0.10", "50.10" }));
    }

    void padroes_na_ordem_do_certificado()
    {
        // The order is calibrator, furnace, reference sensor. The furnace is listed under the
        // block's name, and the sensor's own description is not carried into its entry.
        const PadraoEmitido forno { 4, "FO-01", "BMT" };
        QCOMPARE(lista_ids_padroes(PadraoEmitido { 1, "KE-01", "Kestro 200" }, forno, "MT",
                     PadraoEmitido { 7, "PT-07", "Termorresistência" }, "TR"),
            (QList<PadraoUsado> {
                { 1, "KESTRO", "KE-01", "Kestro 200" }, { 4, "MT", "FO-01", "BMT" }, { 7, "TR", "PT-07" } }));
        // An absent calibrator or sensor simply shortens the list; no blank entry is left in its
        // place.
        QCOMPARE(lista_ids_padroes(std::nullopt, forno, "BT", std::nullopt, {}),
            (QList<PadraoUsado> { { 4, "BT", "FO-01", "BMT" } }));
    }

    void parte_da_rastreabilidade()
    {
        teste::AmbienteDeTeste amb;
        Connector banco = amb.banco();
        QVERIFY(banco.insert(QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp) VALUES (?, ?)"),
            { 900, QStringLiteral("TP") }));
        QCOMPARE(parte_rastreabilidade(banco, 900), std::optional<QString>(QStringLiteral("TP")));
        // An unknown id has to give nullopt, which a caller can tell apart from a row whose text
        // is empty.
        QCOMPARE(parte_rastreabilidade(banco, 901), std::nullopt);
    }

    void incertezas_data()
    {
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("tipo_sensor");
        QTest::addColumn<QString>("tipo_padrao"); // empty: internal budget
        QTest::addColumn<QStringList>("leituras");
        QTest::addColumn<QList<double>>("esperado");
        QTest::newRow("interno, °C") << "°C"
                                     << "Pt100 IEC"
                                     << "" << QStringList { "0.00", "50.00", "100.00" }
                                     << QList<double> { u_interno_0, u_interno_50, u_interno_100 };
        // 32 °F, 122 °F and 212 °F are 0, 50 and 100 °C; the result comes back in °F.
        QTest::newRow("interno, °F") << "°F"
                                     << "Pt100 IEC"
                                     << "" << QStringList { "32.00", "122.00", "212.00" }
                                     << QList<double> { u_interno_0 * 1.8, u_interno_50 * 1.8,
                                            u_interno_100 * 1.8 };
        // Naming a reference type selects the external budget. An uncertainty is an interval, so
        // the °F rows scale it by 1.8 and leave out the offset of 32.
        QTest::newRow("externo, °C") << "°C"
                                     << "K"
                                     << "Pt100 IEC" << QStringList { "50.00" }
                                     << QList<double> { u_externo_50 };
        QTest::newRow("externo, °F") << "°F"
                                     << "K"
                                     << "Pt100 IEC" << QStringList { "122.00" }
                                     << QList<double> { u_externo_50 * 1.8 };
    }

    void incertezas()
    {
        QFETCH(QString, unidade);
        QFETCH(QString, tipo_sensor);
        QFETCH(QString, tipo_padrao);
        QFETCH(QStringList, leituras);
        QFETCH(QList<double>, esperado);
        PedidoIncertezas p { banco_, "BT", "12", tipo_sensor, std::nullopt, unidade };
        // An optional holding an empty text still has a value, so the field stays unset for the
        // internal budget.
        if (!tipo_padrao.isEmpty())
            p.tipo_padrao = tipo_padrao;
        const Incertezas r = obtem_valores_testes(p, leituras);
        QVERIFY2(r.ok(), qPrintable(r.erro));
        QCOMPARE(r.valores.size(), esperado.size());
        for (int i = 0; i < esperado.size(); ++i)
            QVERIFY2(std::fabs(r.valores[i] - esperado[i]) < 1e-9,
                qPrintable(
                    QStringLiteral("%1 != %2").arg(r.valores[i], 0, 'g', 17).arg(esperado[i], 0, 'g', 17)));
    }

    // A reading outside the block's table gives no number: the error box names the
    // instrument, the reading and the types, and no uncertainty is kept.
    void orcamento_que_falha()
    {
        PedidoIncertezas p { banco_, "BT", "12", "Pt100 IEC", std::nullopt, "°C" };
        // The first reading is within the table, yet its uncertainty is dropped too: the result is
        // all or nothing.
        Incertezas r = obtem_valores_testes(p, { "50.00", "700.00" });
        QVERIFY(!r.ok());
        QVERIFY(r.valores.isEmpty());
        // The message writes the point with one decimal, so "700.00" appears as 700.0.
        QCOMPARE(r.erro,
            QStringLiteral("Erro cálculo de incertezas\nCódigo do instrumento: 12\nPonto: 700.0 °C\nTipo do "
                           "sensor:Pt100 IEC"));
        p.tipo_padrao = QStringLiteral("Pt100 IEC");
        p.tipo_sensor = QStringLiteral("K");
        r = obtem_valores_testes(p, { "700.00" });
        QVERIFY(r.erro.endsWith(QStringLiteral("\nTipo do sensor:K\nTipo do padrão:Pt100 IEC")));
    }
};

QTEST_MAIN(TesteEmissao)
#include "test_emissao.moc"
