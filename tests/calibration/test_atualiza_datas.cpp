// The common end of a calibration: the instrument's new dates, the cleared
// notifications, the certificate request of each of the five hand-overs, and the
// whole road to the certificate and the result view.
#include "ambiente_de_teste.h"
#include "calibration/atualiza_datas.h"
#include "calibration/resultados_calibracao.h"
#include "store/verifica_integridade.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace termovix;
using namespace termovix::teste;

namespace {

// An indicator with two points, periodicity 2 "mês(es)", notification 1 "semana(s)",
// an issuing user and a calibrator with its traceability record.
struct Instrumento {
    // Row id of IND-1. The tests that need an unknown instrument pass 4242 instead.
    qlonglong id = 0;
    // Row id of CAL-1, which the hand-over lists among the standards used and which the
    // traceability record points to.
    qlonglong padrao = 0;
};

// Inserts the rows one by one and keeps the two ids that later statements and the tests refer to.
// The folder is only stored in the preferences; it is not created here.
Instrumento preparar(Connector& banco, const QString& pasta)
{
    Instrumento i;
    banco.insert(
        QStringLiteral("INSERT INTO instrumento (identificacao, id_tipo, id_faixa, qtd_periodicidade, "
                       "tipo_data_periodicidade, qtd_notificar, tipo_data_notificar, ultima_calibracao) "
                       "VALUES ('IND-1', 2, 1, 2, 3, 1, 2, '01/01/2023')"));
    // Read straight after its insert: codigo_inserido changes with the next one, and the points
    // below must carry this instrument's id.
    i.id = banco.codigo_inserido;
    for (const char* v : { "50.0", "100.0" })
        banco.insert(
            QStringLiteral("INSERT INTO ponto (valor, tolerancia, id_instrumento) VALUES (?, '0.5', ?)"),
            { QString::fromLatin1(v), i.id });
    banco.insert(
        QStringLiteral("INSERT INTO usuario (nome, nome_completo, cargo) VALUES ('ana', 'Ana', 'Técnica')"));
    // Two notifications belong to the instrument, under different users, and one belongs to
    // instrument 999. Clearing must take the first two and leave the third, so the tests expect
    // three rows when nothing happened.
    banco.insert(QStringLiteral(
                     "INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, 1), (?, 2), (999, 1)"),
        { i.id, i.id });
    banco.insert(
        QStringLiteral("INSERT INTO padrao_instrumentos (identificacao, id_modelo) VALUES ('CAL-1', 1)"));
    i.padrao = banco.codigo_inserido;
    banco.insert(QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, validade, num_cert, rastr) "
                                "VALUES (?, 'KESTRO', '01/01/2026', 'C-1', 'RBC')"),
        { i.padrao });
    // With the counter at 9 the next certificate is number 10; a failed or refused issue must
    // still show 9.
    banco.update(QStringLiteral("UPDATE preferencias_certificado SET pasta = ?, contador = 9"), { pasta });
    return i;
}

// The two points of the indicator, read 50.1 and 100.7 with uncertainty 0.2.
QList<LinhaResultado> duas_linhas()
{
    QList<LinhaResultado> linhas;
    // Against the tolerance of 0.5 given to both points, 50.1 is off by 0.1 and stays inside,
    // while 100.7 is off by 0.7 and falls outside. The result view test relies on having one of
    // each.
    for (const auto& [nominal, leitura] : { std::pair { 50.0, 50.1 }, std::pair { 100.0, 100.7 } }) {
        // No separate reference: the nominal stands for it.
        LinhaResultado l;
        l.nominal = { nominal, 1 };
        l.referencia = l.nominal;
        l.leitura = leitura;
        l.incerteza = Incerteza::de(0.2);
        linhas << l;
    }
    return linhas;
}

} // namespace

// The slots that need a database build their own AmbienteDeTeste and fill it through preparar, so
// fixed expectations such as three notifications or certificate number 10 do not depend on the
// order the slots run in.
class TesteAtualizaDatas : public QObject {
    Q_OBJECT

private slots:
    void datas()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        const Instrumento i = preparar(banco, t.pasta());
        // The date is passed in, so the expected results are fixed whatever day the test runs.
        const auto d = atualizar_datas_instrumento(banco, i.id, QDate(2024, 1, 15));
        // The result is optional and is dereferenced next; QVERIFY leaves the slot when it is
        // empty.
        QVERIFY(d);
        QCOMPARE(d->ultima, QStringLiteral("15/01/2024"));
        // A month counts as 30 days, so 2 months are 60: 16 days to the end of January, 29 in
        // February 2024 and 15 in March.
        QCOMPARE(d->proxima, QStringLiteral("15/03/2024")); // 60 days
        // One week, 7 days, before the next calibration on 15/03/2024.
        QCOMPARE(d->notificacao, QStringLiteral("08/03/2024"));
        const Linha l
            = banco
                  .select(QStringLiteral("SELECT ultima_calibracao, proxima_calibracao, proxima_notificacao "
                                         "FROM instrumento WHERE id = ?"),
                      { i.id })
                  .first();
        // The stored columns must agree with the returned texts, in the same dd/MM/yyyy form.
        QCOMPARE(l, (Linha { "15/01/2024", "15/03/2024", "08/03/2024" }));
        // Only this instrument's notifications go.
        QCOMPARE(
            banco.select(QStringLiteral("SELECT id_instrumento FROM notificacoes")), (Linhas { { 999 } }));
    }

    // An id that matches no row gives an empty result, and the call must not touch the
    // notifications of others.
    void instrumento_inexistente()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        preparar(banco, t.pasta());
        QVERIFY(!atualizar_datas_instrumento(banco, 4242, QDate(2024, 1, 15)));
        QCOMPARE(banco.select(QStringLiteral("SELECT count(*) FROM notificacoes")).first()[0].toInt(), 3);
    }

    // Checks only how the arguments and options are carried into the request, so it needs no
    // database. The reference, 49.9, differs from the nominal, 50, unlike in duas_linhas.
    void requisicao_do_que_a_calibracao_entregou()
    {
        LinhaResultado l;
        l.nominal = { 50, 1 };
        l.referencia = { 49.9, 1 };
        l.leitura = 50.1;
        l.corrente = 8.0;
        OpcoesAtualizaDatas o;
        o.com_corrente = true;
        // One empty block is enough, since the test only asks whether a table was carried over.
        o.tabela = ConteudoPronto { BlocoPronto {} };
        o.lista_ids_padroes = { { 5, QStringLiteral("KESTRO"), QStringLiteral("CAL-1") } };
        o.multi = true;
        const RequisicaoCertificado r
            = montar_requisicao(7, { l }, QStringLiteral("ana"), QStringLiteral("°C"), o);
        QCOMPARE(r.id_instrumento, 7);
        QCOMPARE(r.usuario, QStringLiteral("ana"));
        QCOMPARE(r.unidade, QStringLiteral("°C"));
        QCOMPARE(r.linhas, QList<LinhaResultado> { l });
        QVERIFY(r.com_corrente);
        QVERIFY(r.tabela.has_value());
        QVERIFY(r.multi);
        QCOMPARE(r.lista_ids_padroes, o.lista_ids_padroes);
    }

    void do_fim_da_calibracao_ao_certificado()
    {
        AmbienteDeTeste t;
        // Same day as in datas(), which makes 15/03/2024 the expected next calibration here too.
        t.relogio.data = QDate(2024, 1, 15);
        Connector banco = t.banco();
        const Instrumento i = preparar(banco, t.pasta() + QStringLiteral("certs"));
        // The button is a child of master but also lives on the stack. Declared after master, it
        // is destroyed first and takes itself off its parent; in the other order master would
        // delete an object it does not own.
        QWidget master;
        QPushButton emitir(&master);
        QList<bool> chamadas;
        int atualizacoes = 0;
        OpcoesAtualizaDatas o;
        o.master = &master;
        o.lista_ids_padroes = { { i.padrao, QStringLiteral("KESTRO"), QStringLiteral("CAL-1") } };
        o.btn_atualizar = [&atualizacoes] { ++atualizacoes; };
        // The callbacks capture locals by reference and their effects are checked right after the
        // call, so the test counts on them having run before it returns.
        const auto r = atualiza_datas(
            t, i.id, duas_linhas(), QStringLiteral("ana"), QStringLiteral("°C"),
            [&chamadas](bool v) { chamadas << v; }, &emitir, o);
        // Two levels of outcome: an empty result means no certificate was attempted, while a
        // filled one says in falha whether the attempt worked. Both have to be checked.
        QVERIFY(r);
        QCOMPARE(int(r->falha), int(certificado::Falha::nenhuma));
        QCOMPARE(r->numero, QStringLiteral("10"));
        QVERIFY(r->arquivo.startsWith(t.pasta() + QStringLiteral("certs/IND-1/")));
        // After a successful issue the button is off and the command has run exactly once, with
        // false. The failure test below expects the reverse: button on, no command.
        QVERIFY(!emitir.isEnabled());
        QCOMPARE(chamadas, QList<bool> { false });
        QCOMPARE(atualizacoes, 1);
        QCOMPARE(
            banco.select(QStringLiteral("SELECT proxima_calibracao FROM instrumento WHERE id = ?"), { i.id })
                .first()[0]
                .toString(),
            QStringLiteral("15/03/2024"));

        // The result view opened over the master with each point classified.
        auto* visao = master.findChild<Resultados_calibracao*>();
        QVERIFY(visao);
        QCOMPARE(visao->tabela()->rowCount(), 2);
        // The tolerance with the comma of the other numbers of the window.
        QCOMPARE(visao->tabela()->item(1, 3)->text(), QStringLiteral("0,7"));
        // Column 3 above holds the deviation, 100.7 - 100.0 = 0.7, and this one the 0.5 stored
        // with the point.
        QCOMPARE(visao->tabela()->item(1, 5)->text(), QStringLiteral("0,5"));
        // Compares the colours of the two rows only with each other, so the palette may change as
        // long as a point outside its tolerance looks different from one inside.
        QVERIFY(visao->tabela()->item(1, 0)->foreground().color()
            != visao->tabela()->item(0, 0)->foreground().color());
        // The notice is looked for after a second of virtual time, so the test does not really
        // wait.
        t.tempo.avancar(1000);
        QVERIFY(t.toasts.contem(TipoToast::info, QStringLiteral("Data de calibração atualizada"),
            QStringLiteral("Você pode conferir a nova data no cadastro do instrumento")));
    }

    // A laboratory that never filled in its issuer is asked once per issue; "Não"
    // leaves the instrument, the counter and the folder as they were.
    void emissor_vazio_pergunta_data()
    {
        // A QVariant, because a QString column could not tell the NULL of the first row from the
        // empty text of the second.
        QTest::addColumn<QVariant>("nome");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<bool>("pergunta");
        QTest::newRow("nulo, não") << QVariant() << false << true;
        QTest::newRow("vazio, sim") << QVariant(QString()) << true << true;
        // Spaces alone count as not filled in and must raise the question as well.
        QTest::newRow("só espaços, não") << QVariant(QStringLiteral("  ")) << false << true;
        // No question is expected here, so the answer given in "sim" has no effect and the
        // certificate is issued although it says no.
        QTest::newRow("preenchido") << QVariant(QStringLiteral("Lab A")) << false << false;
    }
    void emissor_vazio_pergunta()
    {
        QFETCH(QVariant, nome);
        QFETCH(bool, sim);
        QFETCH(bool, pergunta);
        AmbienteDeTeste t;
        Connector banco = t.banco();
        const QString pasta = t.pasta() + QStringLiteral("certs");
        const Instrumento i = preparar(banco, pasta);
        banco.update(QStringLiteral("UPDATE preferencias_certificado SET nome_emissor = ?"), { nome });
        // Queued before the call because the question is answered while atualiza_datas runs.
        t.mensagens.respostas.push_back(sim ? Mensagens::Resposta::sim : Mensagens::Resposta::nao);
        QWidget master;
        QPushButton emitir(&master);
        int chamadas = 0;
        OpcoesAtualizaDatas o;
        o.master = &master;
        o.lista_ids_padroes = { { i.padrao, QStringLiteral("KESTRO"), QStringLiteral("CAL-1") } };
        const auto r = atualiza_datas(
            t, i.id, duas_linhas(), QStringLiteral("ana"), QStringLiteral("°C"),
            [&chamadas](bool) { ++chamadas; }, &emitir, o);

        // Comparing the whole list of messages, not just looking for the text, also fails if the
        // question comes twice or another one joins it.
        QCOMPARE(t.mensagens.textos(),
            pergunta ? QStringList { QStringLiteral(
                "Os dados do emissor do certificado não foram preenchidos. Emitir mesmo assim?") }
                     : QStringList {});
        // Issued when nothing was asked or the answer was yes: "nulo, não" gives false, "vazio,
        // sim" and "preenchido" give true. Every check below follows from this value.
        const bool emitido = !pergunta || sim;
        QCOMPARE(bool(r), emitido);
        QCOMPARE(chamadas, emitido ? 1 : 0);
        QCOMPARE(emitir.isEnabled(), !emitido);
        QCOMPARE(
            banco.select(QStringLiteral("SELECT ultima_calibracao FROM instrumento WHERE id = ?"), { i.id })
                .first()[0]
                .toString(),
            emitido ? t.relogio.data.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("01/01/2023"));
        QCOMPARE(
            banco.select(QStringLiteral("SELECT contador FROM preferencias_certificado")).first()[0].toInt(),
            emitido ? 10 : 9);
        // Both notifications of the instrument go with an issue and both stay with a refusal.
        QCOMPARE(banco
                     .select(QStringLiteral("SELECT count(*) FROM notificacoes WHERE id_instrumento = ?"),
                         { i.id })
                     .first()[0]
                     .toInt(),
            emitido ? 0 : 2);
    }

    // The dates, the cleared notifications, the counter, the record and the file go
    // in one issue: a certificate that fails, before its file exists or at its last
    // statement, leaves the instrument as it was and the button ready to try again.
    void certificado_falhou_nada_mudou_data()
    {
        QTest::addColumn<QString>("falha");
        QTest::newRow("pasta do instrumento bloqueada") << "pasta";
        QTest::newRow("contador recusado no fim") << "contador";
    }
    // Both failures must end the same way, so the checks after the call do not look at which one
    // was provoked.
    void certificado_falhou_nada_mudou()
    {
        QFETCH(QString, falha);
        AmbienteDeTeste t;
        t.relogio.data = QDate(2024, 1, 15);
        Connector banco = t.banco();
        const QString pasta = t.pasta() + QStringLiteral("certs");
        // The tables a start adds, as a start would.
        verifica_integridade(banco.caminho(), {});
        const Instrumento i = preparar(banco, pasta);
        if (falha == QStringLiteral("pasta")) {
            // The parent folder has to exist before a file can be created in it. That file then
            // takes the name IND-1, so a folder of that name cannot be made; it stays on disk
            // after the QFile is closed.
            QDir().mkpath(pasta);
            QFile bloqueio(pasta + QStringLiteral("/IND-1"));
            QVERIFY(bloqueio.open(QIODevice::WriteOnly));
        } else {
            // The trigger aborts any update that sets contador. It has to be created after
            // preparar, whose own update sets the counter to 9.
            banco.update(
                QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE OF contador ON preferencias_certificado "
                               "BEGIN SELECT RAISE(ABORT, 'contador bloqueado'); END"));
        }
        QWidget master;
        QPushButton emitir(&master);
        int chamadas = 0;
        int atualizacoes = 0;
        OpcoesAtualizaDatas o;
        o.master = &master;
        o.lista_ids_padroes = { { i.padrao, QStringLiteral("KESTRO"), QStringLiteral("CAL-1") } };
        o.btn_atualizar = [&atualizacoes] { ++atualizacoes; };
        const auto r = atualiza_datas(
            t, i.id, duas_linhas(), QStringLiteral("ana"), QStringLiteral("°C"),
            [&chamadas](bool) { ++chamadas; }, &emitir, o);
        // The result is filled, since a certificate was attempted; the error is in falha.
        QVERIFY(r);
        QVERIFY(r->falha != certificado::Falha::nenhuma);
        QCOMPARE(chamadas, 0);
        QCOMPARE(atualizacoes, 0);
        QVERIFY(emitir.isEnabled());
        const Linha datas
            = banco
                  .select(QStringLiteral(
                              "SELECT ultima_calibracao, proxima_calibracao FROM instrumento WHERE id = ?"),
                      { i.id })
                  .first();
        // preparar never sets the next calibration, so NULL is its untouched value. A date here
        // would mean that the dates were kept without their certificate.
        QCOMPARE(datas, (Linha { "01/01/2023", QVariant() }));
        QCOMPARE(banco.select(QStringLiteral("SELECT count(*) FROM notificacoes")).first()[0].toInt(), 3);
        QCOMPARE(
            banco.select(QStringLiteral("SELECT contador FROM preferencias_certificado")).first()[0].toInt(),
            9);
        QCOMPARE(
            banco.select(QStringLiteral("SELECT count(*) FROM certificado_emitido")).first()[0].toInt(), 0);
        // With the blocking file there is no such folder and the list is empty anyway. With the
        // trigger the folder may exist, and hidden files are listed too so that a leftover under a
        // dotted name is noticed.
        QVERIFY(QDir(pasta + QStringLiteral("/IND-1")).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // Without an instrument to date, the chain stops at its first step: empty result, no command,
    // no PDF. No button is passed, and none is needed on this path.
    void sem_datas_sem_certificado()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        preparar(banco, t.pasta());
        bool chamado = false;
        OpcoesAtualizaDatas o;
        LinhaResultado l;
        l.nominal = { 1, 0 };
        l.referencia = l.nominal;
        l.leitura = 1.0;
        QVERIFY(!atualiza_datas(
            t, 4242, { l }, QStringLiteral("ana"), QStringLiteral("°C"), [&chamado](bool) { chamado = true; },
            nullptr, o));
        QVERIFY(!chamado);
        QVERIFY(QDir(t.pasta()).entryList({ QStringLiteral("*.pdf") }, QDir::Files).isEmpty());
    }
};

// QTEST_MAIN creates the application object the widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TesteAtualizaDatas)
#include "test_atualiza_datas.moc"
