// The batch issue at the end of a run: the rows each certificate receives, which
// instruments a failing budget or certificate leaves without one, what the window is
// told, and the whole road through atualiza_datas to two certificates.
#include "ambiente_de_teste.h"
#include "cenario_certificado.h"
#include "multical/emissao.h"
#include "multical/emissao_lote.h"
#include "parametros_de_teste.h"
#include "saida_atualiza_datas.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <deque>

using namespace termovix;
using namespace termovix::multical;
using namespace termovix::teste::incertezas;

namespace {

// Feeds small runs to emitir_certificados and checks the rows it hands over, the calls it makes on
// its output object and the summary it returns. SaidaGravada takes the window's place: it records
// the calls as texts and answers emitir from a queue, which lets a case put a failure at a chosen
// certificate. A repeated run passes the ids already issued back in through ja_emitidos. The last
// case replaces the recorder with SaidaAtualizaDatas and looks at the PDFs and database rows
// instead.
SensorExecucao sensor(const QString& id, const QString& tipo)
{
    SensorExecucao s;
    s.id = id;
    s.tipo = tipo;
    return s;
}

// Builds an expected row. A Decimal is a value with its number of written decimals, so { 50, 1 }
// stands for "50.0" and { 50.03, 2 } for "50.03". The uncertainty is always a calculated one here.
LinhaResultado linha(Decimal nominal, Decimal referencia, double leitura, double incerteza)
{
    LinhaResultado l;
    l.nominal = nominal;
    l.referencia = referencia;
    l.leitura = leitura;
    l.incerteza = Incerteza::de(incerteza);
    return l;
}

// Used for failure messages only. Seventeen significant digits let two uncertainties that differ
// in their last bits print differently; one that was not calculated prints as a dash.
QString texto(const LinhaResultado& l)
{
    return QStringLiteral("%1/%2 %3/%4 %5 %6")
        .arg(l.nominal.valor)
        .arg(l.nominal.casas)
        .arg(l.referencia.valor)
        .arg(l.referencia.casas)
        .arg(l.leitura)
        .arg(l.incerteza.calculada() ? QString::number(l.incerteza.valor(), 'g', 17) : QStringLiteral("-"));
}

// Equal but for the last bits of the uncertainty.
bool iguais(const LinhaResultado& a, const LinhaResultado& b)
{
    // Nominal, reference and reading must match exactly. calculada() is asked on both sides before
    // valor() is read, and two missing uncertainties do not count as equal.
    return a.nominal == b.nominal && a.referencia == b.referencia && a.leitura == b.leitura
        && a.incerteza.calculada() && b.incerteza.calculada()
        && std::fabs(a.incerteza.valor() - b.incerteza.valor()) < 1e-9;
}

// Everything the loop tells the window, in order, one text per call.
class SaidaGravada : public SaidaEmissaoLote {
public:
    void erro_incerteza(const QString& t) override { eventos << QStringLiteral("erro: ") + t; }
    ResultadoCertificado emitir(qlonglong id, const QList<LinhaResultado>& l) override
    {
        // The event and the rows are stored together, so linhas is indexed by certificate asked
        // for, not by instrument: one skipped for its budget has no entry.
        eventos << QStringLiteral("emitir %1").arg(id);
        linhas << l;
        // A default result counts as issued, so a case only queues answers up to the one that
        // matters: { {}, failed } lets the first certificate through and fails the second.
        if (respostas.empty())
            return {};
        const ResultadoCertificado r = respostas.front();
        respostas.pop_front();
        return r;
    }
    void status(const QString& t, CorStatus cor) override
    {
        // The colour becomes part of the text, so comparing the event lists also checks that only
        // failures are shown in red.
        eventos << QStringLiteral("status: %1%2")
                       .arg(t, cor == CorStatus::erro ? QStringLiteral(" (vermelho)") : "");
    }
    void falha_certificado(const QString& titulo, const QString& t) override
    {
        eventos << QStringLiteral("toast: %1 | %2").arg(titulo, t);
    }
    void sair_habilitado() override { eventos << QStringLiteral("sair"); }

    QStringList eventos;
    QList<QList<LinhaResultado>> linhas;
    std::deque<ResultadoCertificado> respostas; // emitido once they run out
};

const QString aguarde = QStringLiteral("status: Aguarde a emissão dos certificados...");
const QString concluido = QStringLiteral("status: Concluído");
// Carries the red mark that SaidaGravada adds for the error colour; the two texts above must
// arrive without it.
const QString falha = QStringLiteral("status: Falha na calibração (vermelho)");

// Compared character for character, including the line breaks and the missing space after the last
// colon. The point is the set point as written in the table, such as "0.0".
QString erro_orcamento(const QString& id, const QString& ponto, const QString& tipo)
{
    return QStringLiteral(
        "erro: Erro cálculo de incertezas\nCódigo do instrumento: %1\nPonto: %2 °C\nTipo do "
        "sensor:%3")
        .arg(id, ponto, tipo);
}

} // namespace

// addColumn and QFETCH need these types known to Qt's metatype system. The queue of answers is
// fetched by value, so a case that empties its queue does not touch the data row.
Q_DECLARE_METATYPE(QList<SensorExecucao>)
Q_DECLARE_METATYPE(QList<QList<LinhaResultado>>)
Q_DECLARE_METATYPE(std::deque<ResultadoCertificado>)

class TesteEmissaoLote : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Path of the small parameter database that pedido() hands to every request. The file lies in
    // dir_, which lives as long as the test object, so all cases can share it.
    QString parametros_;

    // The common request: block BT, °C, no certificate issued yet. Cases change the returned copy
    // for what they test.
    PedidoEmissaoLote pedido(const QList<SensorExecucao>& sensores, const QList<QStringList>& linhas) const
    {
        PedidoEmissaoLote p;
        p.sensores = sensores;
        p.linhas = linhas;
        p.bloco = QStringLiteral("BT");
        p.unidade = QStringLiteral("°C");
        p.banco_parametros = parametros_;
        return p;
    }

private slots:
    // Qt Test calls this once before the first case; a request built earlier would carry an empty
    // path.
    void initTestCase() { parametros_ = teste::criar_parametros(dir_); }

    // Each instrument's certificate gets the run's set points as nominals (with their
    // written decimals), the point's reference value, its own column's readings and
    // their uncertainties in the run's unit.
    void linhas_entregues_data()
    {
        QTest::addColumn<bool>("com_padrao");
        QTest::addColumn<bool>("canal_pv");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QList<SensorExecucao>>("sensores");
        QTest::addColumn<QList<QStringList>>("linhas");
        // One inner list per instrument, one row per set point. Uncertainties are differences, so
        // in °F they are scaled by 1.8 without the offset of 32 that readings have.
        QTest::addColumn<QList<QList<LinhaResultado>>>("esperado");

        const QList<SensorExecucao> dois_pt100 { sensor("11", "Pt100 IEC"), sensor("12", "Pt100 IEC") };
        // Each row holds the set point and then one column per instrument: at 0.0, instrument 11
        // reads 0.00 and 12 reads 50.00.
        const QList<QStringList> sem_padrao { { "0.0", "0.00", "50.00" }, { "50.0", "50.00", "100.00" } };
        // Instrument 12 reads 50 at the set point 0 and is expected to get the uncertainty for 50:
        // the budget follows the reading, not the nominal. The reference repeats the set point,
        // with its single decimal.
        QTest::newRow("sem sensor padrão: o set point é a referência")
            << false << false << "°C" << dois_pt100 << sem_padrao
            << QList<QList<LinhaResultado>> {
                   { linha({ 0, 1 }, { 0, 1 }, 0, u_interno_0),
                       linha({ 50, 1 }, { 50, 1 }, 50, u_interno_50) },
                   { linha({ 0, 1 }, { 0, 1 }, 50, u_interno_50),
                       linha({ 50, 1 }, { 50, 1 }, 100, u_interno_100) },
               };
        // Same table and same uncertainties as the row above; only the references change, to 0.04
        // and 49.97, which shows that the budget does not follow the reference either.
        QTest::newRow("PV: a referência é o valor de processo aceito")
            << false << true << "°C" << dois_pt100 << sem_padrao
            << QList<QList<LinhaResultado>> {
                   { linha({ 0, 1 }, { 0.04, 2 }, 0, u_interno_0),
                       linha({ 50, 1 }, { 49.97, 2 }, 50, u_interno_50) },
                   { linha({ 0, 1 }, { 0.04, 2 }, 50, u_interno_50),
                       linha({ 50, 1 }, { 49.97, 2 }, 100, u_interno_100) },
               };
        // With a reference sensor its column stands between the set point and the instruments:
        // 50.03 is the reference, and the readings of 21 and 22 start one column later.
        QTest::newRow("com sensor padrão: a coluna Padrão é a referência")
            << true << false << "°C" << QList<SensorExecucao> { sensor("21", "K"), sensor("22", "K") }
            << QList<QStringList> { { "50.0", "50.03", "50.00", "50.00" } }
            << QList<QList<LinhaResultado>> { { linha({ 50, 1 }, { 50.03, 2 }, 50, u_externo_50) },
                   { linha({ 50, 1 }, { 50.03, 2 }, 50, u_externo_50) } };
        // 32 °F and 122 °F are 0 and 50 °C; the uncertainty comes back in °F.
        QTest::newRow("°F") << false << false << "°F" << QList<SensorExecucao> { sensor("31", "Pt100 IEC") }
                            << QList<QStringList> { { "32.0", "32.00" }, { "122.0", "122.00" } }
                            << QList<QList<LinhaResultado>> {
                                   { linha({ 32, 1 }, { 32, 1 }, 32, u_interno_0 * 1.8),
                                       linha({ 122, 1 }, { 122, 1 }, 122, u_interno_50 * 1.8) }
                               };
    }

    void linhas_entregues()
    {
        QFETCH(bool, com_padrao);
        QFETCH(bool, canal_pv);
        QFETCH(QString, unidade);
        QFETCH(QList<SensorExecucao>, sensores);
        QFETCH(QList<QStringList>, linhas);
        QFETCH(QList<QList<LinhaResultado>>, esperado);
        PedidoEmissaoLote p = pedido(sensores, linhas);
        p.com_padrao = com_padrao;
        p.canal_pv = canal_pv;
        p.unidade = unidade;
        // One accepted process value per set point, matched by position: 0.04 belongs to 0.0 and
        // 49.97 to 50.0.
        if (canal_pv)
            p.pontos_padrao_certificado = { "0.04", "49.97" };
        // The type of the reference sensor is given only when the table has its column.
        if (com_padrao)
            p.tipo_padrao = QStringLiteral("Pt100 IEC");
        SaidaGravada saida;
        const ResumoEmissaoLote r = emitir_certificados(p, saida);

        // Sizes are compared before any indexing here and in the loop, since QCOMPARE leaves the
        // function on a mismatch and keeps the accesses below within range.
        QCOMPARE(saida.linhas.size(), esperado.size());
        for (int i = 0; i < esperado.size(); ++i) {
            QCOMPARE(saida.linhas[i].size(), esperado[i].size());
            for (int k = 0; k < esperado[i].size(); ++k)
                QVERIFY2(iguais(saida.linhas[i][k], esperado[i][k]),
                    qPrintable(texto(saida.linhas[i][k]) + QStringLiteral(" != ") + texto(esperado[i][k])));
            // Each instrument is asked for exactly once; a repeated certificate would give a count
            // of 2.
            QCOMPARE(saida.eventos.count(QStringLiteral("emitir %1").arg(sensores[i].id)), 1);
        }
        QStringList ids;
        for (const SensorExecucao& s : sensores)
            ids << s.id;
        // The summary lists the issued ids in the order of the run.
        QCOMPARE(r.emitidos, ids);
        QVERIFY(r.sem_incerteza.isEmpty());
        QVERIFY(r.interrompido_em.isEmpty());
    }

    // What the window is told when a budget or a certificate fails: a budget skips
    // exactly its instrument, a failing or declined certificate stops the ones after it,
    // and the operator always gets "Sair" back.
    void desfechos_data()
    {
        QTest::addColumn<QList<SensorExecucao>>("sensores");
        QTest::addColumn<QString>("celula_11"); // instrument 11's reading at 0 °C
        // Answers in the order of the emitir calls, so an instrument skipped for its budget uses
        // none.
        QTest::addColumn<std::deque<ResultadoCertificado>>("respostas");
        QTest::addColumn<QStringList>("eventos");
        QTest::addColumn<QStringList>("emitidos");
        QTest::addColumn<QStringList>("sem_incerteza");
        QTest::addColumn<QString>("interrompido_em");

        const QList<SensorExecucao> tres { sensor("11", "Pt100 IEC"), sensor("12", "Pt100 IEC"),
            sensor("13", "Pt100 IEC") };
        // The small parameter database has no points for Cu10: its budget always fails.
        const QList<SensorExecucao> cu10_no_meio { sensor("11", "Pt100 IEC"), sensor("12", "Cu10"),
            sensor("13", "Pt100 IEC") };
        // One waiting message, then three events per instrument: 1 + 3 × 3 = 10. "Sair" comes back
        // after each certificate, not only at the end of the run.
        QTest::newRow("todos emitidos") << tres << "0.00" << std::deque<ResultadoCertificado> {}
                                        << QStringList { aguarde, "emitir 11", concluido, "sair", "emitir 12",
                                               concluido, "sair", "emitir 13", concluido, "sair" }
                                        << QStringList { "11", "12", "13" } << QStringList {} << "";
        // Instrument 12 leaves a single event, its error, with no emitir, status or "Sair". The
        // interrupted id stays empty, because skipping one instrument does not stop the run.
        QTest::newRow("orçamento que falha pula só o seu instrumento")
            << cu10_no_meio << "0.00" << std::deque<ResultadoCertificado> {}
            << QStringList { aguarde, "emitir 11", concluido, "sair", erro_orcamento("12", "0.0", "Cu10"),
                   "emitir 13", concluido, "sair" }
            << QStringList { "11", "13" } << QStringList { "12" } << "";
        // The second answer fails, so 12 becomes the interrupted id. Instrument 13 is never asked
        // for and appears in neither list of the summary.
        QTest::newRow("certificado que falha interrompe os seguintes")
            << tres << "0.00"
            << std::deque<ResultadoCertificado> { {}, { DesfechoCertificado::falhou, "Disco cheio" } }
            << QStringList { aguarde, "emitir 11", concluido, "sair", "emitir 12",
                   "toast: Erro ao emitir o certificado do instrumento código: 12 | Disco cheio", falha,
                   "sair" }
            << QStringList { "11" } << QStringList {} << "12";
        // Declining has been answered already: no toast, but the rest stop as well.
        QTest::newRow("recusado interrompe sem aviso")
            << tres << "0.00" << std::deque<ResultadoCertificado> { { DesfechoCertificado::recusado, {} } }
            << QStringList { aguarde, "emitir 11", falha, "sair" } << QStringList {} << QStringList {}
            << "11";
        // Without any certificate the red status and "Sair" still have to come, once, after the
        // last error; otherwise they follow a certificate. No id is interrupted, since no
        // certificate was attempted.
        QTest::newRow("todos os orçamentos falham")
            << QList<SensorExecucao> { sensor("11", "Cu10"), sensor("12", "Cu10") } << "0.00"
            << std::deque<ResultadoCertificado> {}
            << QStringList { aguarde, erro_orcamento("11", "0.0", "Cu10"),
                   erro_orcamento("12", "0.0", "Cu10"), falha, "sair" }
            << QStringList {} << QStringList { "11", "12" } << "";
        // A damaged cell never reaches a certificate as a zero.
        QTest::newRow("célula que não é número")
            << tres << "abc" << std::deque<ResultadoCertificado> {}
            << QStringList { aguarde,
                   "erro: Valor inválido na tabela de resultados\nCódigo do instrumento: 11\nValor: abc",
                   "emitir 12", concluido, "sair", "emitir 13", concluido, "sair" }
            << QStringList { "12", "13" } << QStringList { "11" } << "";
    }

    void desfechos()
    {
        QFETCH(QList<SensorExecucao>, sensores);
        QFETCH(QString, celula_11);
        QFETCH(std::deque<ResultadoCertificado>, respostas);
        QFETCH(QStringList, eventos);
        QFETCH(QStringList, emitidos);
        QFETCH(QStringList, sem_incerteza);
        QFETCH(QString, interrompido_em);
        SaidaGravada saida;
        saida.respostas = respostas;
        // celula_11 sits in the first instrument's column of the first row, so only 11 is affected
        // by it: with "abc" that instrument gets the invalid value error, while 12 and 13 are
        // still issued.
        const ResumoEmissaoLote r = emitir_certificados(
            pedido(sensores, { { "0.0", celula_11, "0.00", "0.00" }, { "50.0", "50.00", "50.00", "50.00" } }),
            saida);
        // Comparing the whole list checks the order too, and a call too many or too few fails as
        // well.
        QCOMPARE(saida.eventos, eventos);
        QCOMPARE(r.emitidos, emitidos);
        QCOMPARE(r.sem_incerteza, sem_incerteza);
        QCOMPARE(r.interrompido_em, interrompido_em);
    }

    // Issued again after a failure, the loop takes up the instruments left and never
    // writes a second certificate for one already issued.
    void nova_emissao_depois_da_falha()
    {
        const QList<SensorExecucao> tres { sensor("11", "Pt100 IEC"), sensor("12", "Pt100 IEC"),
            sensor("13", "Pt100 IEC") };
        PedidoEmissaoLote p
            = pedido(tres, { { "0.0", "0.00", "0.00", "0.00" }, { "50.0", "50.00", "50.00", "50.00" } });
        SaidaGravada primeira;
        // The first answer issues 11 and the second fails 12, so 13 is not reached in this run.
        primeira.respostas = { {}, { DesfechoCertificado::falhou, "Pasta somente leitura" } };
        const ResumoEmissaoLote r1 = emitir_certificados(p, primeira);
        QCOMPARE(r1.emitidos, QStringList { "11" });
        QCOMPARE(r1.interrompido_em, QStringLiteral("12"));

        // The issued ids have to be handed back through the request. 12 failed and is not among
        // them, so it is tried again.
        p.ja_emitidos = r1.emitidos;
        // A new recorder has no queued answers, so both remaining certificates succeed.
        SaidaGravada segunda;
        const ResumoEmissaoLote r2 = emitir_certificados(p, segunda);
        QCOMPARE(segunda.eventos,
            (QStringList { aguarde, "emitir 12", concluido, "sair", "emitir 13", concluido, "sair" }));
        // The summary holds only what this run issued. A caller going for a third run would have
        // to add these ids to the earlier ones, not replace them, or 11 would be issued again.
        QCOMPARE(r2.emitidos, (QStringList { "12", "13" }));
        QVERIFY(r2.interrompido_em.isEmpty());
    }

    void resultado_de_atualiza_datas()
    {
        // No result at all means the operator declined, which is kept apart from a failure because
        // it raises no toast.
        QCOMPARE(int(resultado_certificado(std::nullopt).desfecho), int(DesfechoCertificado::recusado));
        // A result whose falha was never set counts as issued.
        certificado::ResultadoEmissao ok;
        QCOMPARE(int(resultado_certificado(ok).desfecho), int(DesfechoCertificado::emitido));
        certificado::ResultadoEmissao contador;
        contador.falha = certificado::Falha::contador;
        // The reason given with a failure must pass through unchanged, since it becomes the text
        // of the toast.
        contador.mensagem = QStringLiteral("database is locked");
        const ResultadoCertificado f = resultado_certificado(contador);
        QCOMPARE(int(f.desfecho), int(DesfechoCertificado::falhou));
        QCOMPARE(f.mensagem, QStringLiteral("database is locked"));
        certificado::ResultadoEmissao escrita;
        // A failure that arrives without a message must still get one, or the operator would see
        // an empty toast.
        escrita.falha = certificado::Falha::escrita;
        QVERIFY(!resultado_certificado(escrita).mensagem.isEmpty());
    }

    // Two sensors of a run without a reference sensor, through the real atualiza_datas,
    // the shipped parameter database and the certificate: two files, both instruments'
    // dates moved, both records kept as a multicalibration.
    void dois_certificados_de_verdade()
    {
        teste::AmbienteDeTeste t;
        Connector banco = t.banco();
        const QString pasta = t.pasta() + QStringLiteral("certificados");
        const teste::Cenario c = teste::preparar_cenario(banco, pasta, false);
        PedidoEmissaoLote p;
        // The ids come from the prepared scenario, because this time the records behind them are
        // updated.
        p.sensores
            = { sensor(QString::number(c.termopar), "K"), sensor(QString::number(c.pt100), "Pt100 IEC") };
        // No reference sensor column here: at 50.0 the thermocouple reads 50.12 and the Pt100
        // 49.98.
        p.linhas = { { "50.0", "50.12", "49.98" }, { "100.0", "100.21", "99.95" } };
        p.bloco = QStringLiteral("BT");
        p.unidade = QStringLiteral("°C");
        // The installation's own parameter database, not the small one that pedido() uses.
        p.banco_parametros = t.ambiente().instalacao.banco_parametros();
        // The furnace is the only standard passed in; both optional arguments are nullopt.
        p.padroes = lista_ids_padroes(std::nullopt, { c.forno, "FOR-0007", "BMT" }, "BT", std::nullopt, {});
        teste::SaidaAtualizaDatas saida(t, p, QStringLiteral("ana"));

        const ResumoEmissaoLote r = emitir_certificados(p, saida);
        QCOMPARE(r.emitidos, (QStringList { p.sensores[0].id, p.sensores[1].id }));
        QStringList pdfs;
        // Searches below the folder as well, so the count does not depend on how the certificates
        // are arranged in it.
        for (QDirIterator it(pasta, { "*.pdf" }, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            pdfs << it.next();
        QCOMPARE(pdfs.size(), 2);
        // The expected date is a constant, so it must come from the test environment and not from
        // the system clock. Both rows are equal, so the query needs no ordering.
        QCOMPARE(banco.select(QStringLiteral("SELECT ultima_calibracao FROM instrumento WHERE id IN (?, ?)"),
                     { c.termopar, c.pt100 }),
            (Linhas { { "14/03/2025" }, { "14/03/2025" } }));
        // Sorted by id, the records follow the order of issue, thermocouple first. The subquery
        // counts only points that have an uncertainty: 2 means both set points, and one missing
        // uncertainty would give 1.
        QCOMPARE(banco.select(QStringLiteral("SELECT id_instrumento, tipo_calibracao, "
                                             "(SELECT count(*) FROM certificado_ponto WHERE id_certificado = "
                                             "certificado_emitido.id AND incerteza IS NOT NULL) "
                                             "FROM certificado_emitido ORDER BY id")),
            (Linhas { { c.termopar, int(TipoCalibracao::multicalibracao), 2 },
                { c.pt100, int(TipoCalibracao::multicalibracao), 2 } }));
    }
};

// Unlike the guiless variant, this gives the cases a GUI application object when Qt's GUI modules
// are linked, so a machine without a display needs an offscreen platform.
QTEST_MAIN(TesteEmissaoLote)
#include "test_emissao_lote.moc"
