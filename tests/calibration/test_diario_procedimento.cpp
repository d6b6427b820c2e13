// The journal of the automatic procedures: every reading committed as it is taken,
// so that a program killed in the middle of a calibration leaves its readings for
// the list of interrupted calibrations to issue; a certificate that fails keeps the
// readings for another try and numbers once; leaving asks before readings without
// a certificate are thrown away.
#include "calibration/diario_procedimento.h"
#include "janela_com_diario.h"
#include "multical/execucoes_tela_interrompidas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTableWidget>
#include <QTest>
#include <csignal>

using namespace termovix;
using namespace termovix::teste;

namespace {

// First column of the first row as a number. The query must return at least one row, which a
// count(*) does even on an empty table.
int contar(Connector& banco, const QString& sql)
{
    return banco.select(sql).first().value(0).toInt();
}

// Gives an empty list when the instrument's folder does not exist yet, so it can be called before
// any issue.
QStringList pdfs(const QString& pasta)
{
    return QDir(pasta + QStringLiteral("/IND-1")).entryList({ QStringLiteral("*.pdf") }, QDir::Files);
}

// A file where the instrument's certificate folder goes: no certificate can be written.
bool bloquear_pasta(const QString& pasta)
{
    // The parent must exist for the file to be created. The QFile closes on return but the file
    // stays, and removing it lifts the block.
    QDir().mkpath(pasta);
    QFile bloqueio(pasta + QStringLiteral("/IND-1"));
    return bloqueio.open(QIODevice::WriteOnly);
}

// The members depend on their order: banco and pasta are initialised from amb, and janela,
// declared last, is destroyed first, while the environment and the database it works with still
// exist.
struct Montagem {
    AmbienteDeTeste amb;
    Connector banco = amb.banco();
    QString pasta = amb.pasta() + QStringLiteral("certificados");
    ArgumentosProcedimento args;
    std::unique_ptr<JanelaIndicadorDeTeste> janela;

    Montagem()
    {
        // Replaces the port factory with in-memory lines. This has to come before the window,
        // which connects its procedure in its constructor.
        preparar_portas(amb);
        // Also creates the journal's tables, through verifica_integridade, so it has to run before
        // the window too. Two points mean that two readings finish the calibration.
        args = preparar_indicador(banco, pasta, { QStringLiteral("50.0"), QStringLiteral("100.0") });
        // The simulated calibrator starts with its output on TC K and the internal cold junction,
        // the same channel that preparar_indicador asks for.
        janela = std::make_unique<JanelaIndicadorDeTeste>(amb, args, std::make_shared<CalibradorSimulado>());
        // Shown because the tests judge leaving by isVisible().
        janela->show();
    }
    // Has no WHERE, so it holds only while the database contains a single run, as in the tests
    // that call it.
    int estado() { return contar(banco, QStringLiteral("SELECT estado FROM execucao")); }
};

} // namespace

class TestDiarioProcedimento : public QObject {
    Q_OBJECT

private slots:
    // Killed while it waits for the fourth reading: the three readings typed are in
    // the journal already, and the list of interrupted calibrations offers them and
    // issues their certificate.
    void morto_no_meio_e_emitido_pela_lista()
    {
        // A separate program, because SIGKILL would end the test itself if the calibration ran in
        // this process. The child reports on its standard output with "banco" and the path of its
        // database, and "leitura" and the number of readings so far.
        QProcess filho;
        filho.start(QStringLiteral(INDICADOR_COM_DIARIO), {});
        QVERIFY(filho.waitForStarted());
        QString banco_filho;
        int lidas = 0;
        while (lidas < 3) {
            // canReadLine covers a line already buffered when the wait returns false. After 20 s
            // without output the child's error text is shown as the reason.
            QVERIFY2(filho.waitForReadyRead(20000) || filho.canReadLine(),
                qPrintable(filho.readAllStandardError()));
            while (filho.canReadLine()) {
                const QString linha = QString::fromUtf8(filho.readLine()).trimmed();
                if (linha.startsWith(QStringLiteral("banco ")))
                    banco_filho = linha.mid(6);
                else if (linha.startsWith(QStringLiteral("leitura ")))
                    lidas = linha.mid(8).toInt();
            }
        }
        QVERIFY(!banco_filho.isEmpty());
        // Committed while the calibration is still going on, before any end.
        Connector espiao(banco_filho, [](const QString&) {});
        // A second connection sees only what has been committed. The row may arrive a little after
        // the child's line, hence the polling for up to 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(
            contar(espiao, QStringLiteral("SELECT count(*) FROM execucao_linha")), 3, 10000);
        ::kill(pid_t(filho.processId()), SIGKILL);
        // The child must be gone before its database file is copied.
        QVERIFY(filho.waitForFinished());
        // Confirms that the child was really killed and did not end by itself, which might have
        // closed its run.
        QCOMPARE(filho.exitStatus(), QProcess::CrashExit);

        AmbienteDeTeste t;
        // QFile::copy does not overwrite, so the test's own database file has to go first. The
        // connection is opened only after the copy is in place.
        QVERIFY(QFile::remove(t.ambiente().instalacao.nome_banco()));
        QVERIFY(QFile::copy(banco_filho, t.ambiente().instalacao.nome_banco()));
        // A killed process cleans up nothing, so its folder is removed here.
        QDir(QFileInfo(banco_filho).path()).removeRecursively();
        Connector banco = t.banco();
        const QString pasta = t.pasta() + QStringLiteral("certificados");
        // The copied preferences still name the child's certificate folder; the list must issue
        // into this test's folder, where pdfs() looks.
        banco.update(QStringLiteral("UPDATE preferencias_certificado SET pasta = ?"), { pasta });

        const std::optional<diario::Execucao> e = diario::carregar(banco, 1);
        QVERIFY(e);
        QCOMPARE(int(e->estado), int(diario::EstadoExecucao::em_andamento));
        QCOMPARE(e->tipo, int(TipoCalibracao::automatica));
        QCOMPARE(e->instrumentos.size(), 1);
        QCOMPARE(e->instrumentos[0].identificacao, QStringLiteral("IND-1"));
        // A missing reading would appear as -1, so the comparison with three values also shows
        // that there are no gaps and no entry for the point still waited for.
        QList<double> leituras;
        for (const auto& l : diario_procedimento::leituras_do_diario(*e))
            leituras << (l ? l->leitura : -1);
        QCOMPARE(leituras, (QList<double> { 50.1, 100.2, 149.9 }));

        Execucoes_tela_interrompidas lista(t, QStringLiteral("ana"));
        QCOMPARE(lista.tabela->rowCount(), 1);
        QCOMPARE(lista.tabela->item(0, 1)->text(), QStringLiteral("IND-1"));
        QCOMPARE(lista.tabela->item(0, 2)->text(), QStringLiteral("3"));
        QCOMPARE(lista.tabela->item(0, 3)->text(), QStringLiteral("1"));
        QCOMPARE(lista.tabela->item(0, 4)->text(), QStringLiteral("Automática"));
        QVERIFY(lista.btn_emitir->isEnabled());
        // The issue is complete when click() returns, so the checks below need no waiting.
        lista.btn_emitir->click();
        QCOMPARE(pdfs(pasta).size(), 1);
        QCOMPARE(contar(banco, QStringLiteral("SELECT contador FROM preferencias_certificado")), 10);
        QCOMPARE(contar(banco, QStringLiteral("SELECT count(*) FROM certificado_emitido")), 1);
        // The run is closed and keeps its certificate number, which is why it disappears from the
        // list instead of being offered a second time.
        QCOMPARE(contar(banco, QStringLiteral("SELECT estado FROM execucao")),
            int(diario::EstadoExecucao::encerrada));
        QVERIFY(!diario::carregar(banco, 1)->instrumentos[0].numero_certificado.isEmpty());
        QCOMPARE(lista.tabela->rowCount(), 0);
    }

    // The certificate fails (its folder cannot be made): nothing moved, the readings
    // stay and "Emitir certificados" with them; leaving asks; once the folder can be
    // written the same readings give one certificate, numbered once.
    void certificado_falha_e_e_emitido_de_novo()
    {
        Montagem m;
        // digitar() advances the virtual clock until the point asks for its reading, types and
        // saves it, then waits until no exchange is under way.
        QVERIFY(m.janela->digitar(m.amb.tempo, QStringLiteral("50,1")));
        QVERIFY(m.janela->digitar(m.amb.tempo, QStringLiteral("100,3")));
        QVERIFY(m.janela->procedimento().concluido());
        // Written on the journal's own thread.
        QTRY_COMPARE(m.estado(), int(diario::EstadoExecucao::concluida));
        // Blocked only now, with both readings taken, so that the issue is the one step that
        // fails.
        QVERIFY(bloquear_pasta(m.pasta));
        m.janela->emitir->click();
        QVERIFY(m.janela->emitir->isEnabled());
        QCOMPARE(contar(m.banco, QStringLiteral("SELECT contador FROM preferencias_certificado")), 9);
        QCOMPARE(contar(m.banco, QStringLiteral("SELECT count(*) FROM certificado_emitido")), 0);
        // Still finished but not closed: the state moves to encerrada only with a certificate.
        QCOMPARE(m.estado(), int(diario::EstadoExecucao::concluida));

        m.amb.mensagens.respostas = { Mensagens::Resposta::nao };
        m.janela->close();
        QCOMPARE(m.amb.mensagens.caixas.last().texto,
            QStringLiteral(
                "Os certificados ainda não foram emitidos.\nDeseja descartar os resultados da calibração?"));
        // Leaving takes effect after a pause on the virtual clock. Without this step the window
        // would look open even if the close had been accepted; the last part of the test uses the
        // same 2000 ms to see it go.
        m.amb.tempo.avancar(2000);
        QVERIFY(m.janela->isVisible());
        QVERIFY(!m.janela->procedimento().abortado());

        QVERIFY(QFile::remove(m.pasta + QStringLiteral("/IND-1")));
        // Nothing is typed again; the window issues from the readings it kept.
        m.janela->emitir->click();
        QCOMPARE(pdfs(m.pasta).size(), 1);
        // 10 and not 11: the failed try used up no number.
        QCOMPARE(contar(m.banco, QStringLiteral("SELECT contador FROM preferencias_certificado")), 10);
        QCOMPARE(contar(m.banco, QStringLiteral("SELECT count(*) FROM certificado_emitido")), 1);
        QCOMPARE(m.estado(), int(diario::EstadoExecucao::encerrada));
        QVERIFY(!m.janela->emitir->isEnabled());
        QCOMPARE(m.janela->abortar->text(), QStringLiteral("Sair"));
        // Counted before the click, so that an unchanged number shows that leaving after the issue
        // asks nothing.
        const qsizetype perguntas = m.amb.mensagens.caixas.size();
        m.janela->abortar->click();
        QCOMPARE(m.amb.mensagens.caixas.size(), perguntas);
        m.amb.tempo.avancar(2000);
        QVERIFY(!m.janela->isVisible());
        QCOMPARE(m.estado(), int(diario::EstadoExecucao::encerrada));
    }

    // The instrument was deleted after the crash: the list says so and keeps the run.
    void instrumento_excluido_depois()
    {
        Montagem m;
        // One reading of two, so the run is unfinished but has something to issue.
        QVERIFY(m.janela->digitar(m.amb.tempo, QStringLiteral("50,1")));
        m.janela.reset(); // what a kill leaves
        QVERIFY(m.banco.update(
            QStringLiteral("DELETE FROM instrumento WHERE id = ?"), { m.args.id_instrumento }));
        Execucoes_tela_interrompidas lista(m.amb, QStringLiteral("ana"));
        // The run is listed from the journal alone, even though the instrument's own row is gone.
        QCOMPARE(lista.tabela->rowCount(), 1);
        lista.btn_emitir->click();
        QCOMPARE(m.amb.mensagens.caixas.last().texto,
            QStringLiteral(
                "O instrumento IND-1 não está mais cadastrado; o certificado não pode ser emitido."));
        // The refusal must not drop the run: its readings stay on offer and no certificate is
        // recorded.
        QCOMPARE(lista.tabela->rowCount(), 1);
        QCOMPARE(contar(m.banco, QStringLiteral("SELECT count(*) FROM certificado_emitido")), 0);
    }

    // A download killed before its issue has no instruments yet: nothing to offer.
    void descarga_sem_instrumentos_nao_e_oferecida()
    {
        AmbienteDeTeste t;
        Connector banco = t.banco();
        verifica_integridade(banco.caminho(), {});
        diario::Execucao e;
        e.tipo = int(TipoCalibracao::download_forno);
        e.usuario = QStringLiteral("ana");
        e.iniciada_em = QDateTime(QDate(2025, 3, 14), QTime(9, 0));
        // Stored without instruments, this becomes run 1. The second call stores the same object
        // as a new run, number 2, now with an instrument.
        QVERIFY(diario::iniciar(banco, e));
        e.instrumentos = { { 7, QStringLiteral("TK-01"), 1, {} } };
        QVERIFY(diario::iniciar(banco, e));
        const QList<diario::Execucao> oferecidas
            = calibracoes_interrompidas(banco, t.ambiente().instalacao.pasta_dados());
        QCOMPARE(oferecidas.size(), qsizetype(1));
        // Only the run with an instrument is offered; run 1 is passed over but not deleted by this
        // test.
        QCOMPARE(oferecidas[0].id, 2);
    }

    // Leaving before any certificate: with nothing read it just goes; with readings
    // it asks, and stays on "Não".
    void sair_antes_do_certificado_data()
    {
        QTest::addColumn<int>("digitadas");
        QTest::addColumn<bool>("descartar");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("fecha");
        QTest::addColumn<int>("estado");
        // Nothing was read, so no question is expected and the queued "Sim" has no effect; the run
        // is still marked as discarded.
        QTest::newRow("nada lido") << 0 << true << false << true << int(diario::EstadoExecucao::descartada);
        QTest::newRow("lido, fica") << 1 << false << true << false
                                    << int(diario::EstadoExecucao::em_andamento);
        QTest::newRow("lido, descarta")
            << 1 << true << true << true << int(diario::EstadoExecucao::descartada);
        // Two readings complete both points, yet the question comes all the same, because what
        // counts is the missing certificate and not an unfinished calibration.
        QTest::newRow("concluída, fica")
            << 2 << false << true << false << int(diario::EstadoExecucao::concluida);
    }
    void sair_antes_do_certificado()
    {
        QFETCH(int, digitadas);
        QFETCH(bool, descartar);
        QFETCH(bool, pergunta);
        QFETCH(bool, fecha);
        QFETCH(int, estado);
        Montagem m;
        for (int i = 0; i < digitadas; ++i)
            QVERIFY(m.janela->digitar(m.amb.tempo, QStringLiteral("50,1")));
        // Waits until the first point asks for its reading, so that leaving happens in the middle
        // of a running procedure and not before it has started.
        if (!digitadas)
            QVERIFY(rodar_ate(m.amb.tempo, m.janela->procedimento(),
                [&] { return m.janela->procedimento().aguardando_leitura(); }));
        m.amb.mensagens.respostas = { descartar ? Mensagens::Resposta::sim : Mensagens::Resposta::nao };
        m.janela->abortar->click();
        QCOMPARE(!m.amb.mensagens.caixas.isEmpty(), pergunta);
        m.amb.tempo.avancar(2000);
        QCOMPARE(!m.janela->isVisible(), fecha);
        // Polled, because the journal writes on its own thread and may be a moment behind the
        // window.
        QTRY_COMPARE(m.estado(), estado);
        Connector banco = m.amb.banco();
        QCOMPARE(calibracoes_interrompidas(banco, m.amb.ambiente().instalacao.pasta_dados()).size(),
            qsizetype(0)); // the live window holds it, or it is gone for good
        m.janela.reset();
        // With the window gone, a run it did not close counts as interrupted and is offered; a
        // discarded one is not.
        QCOMPARE(calibracoes_interrompidas(banco, m.amb.ambiente().instalacao.pasta_dados()).size(),
            qsizetype(fecha ? 0 : 1));
    }

    // What the journal alone gives: the points from the first until one is missing,
    // the transmitter's temperature from its current, the pressure passes counted
    // per point and never issued from here.
    void emissao_do_diario_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QList<QStringList>>("linhas");
        QTest::addColumn<QList<double>>("leituras");
        QTest::addColumn<int>("concluidos");
        QTest::addColumn<bool>("recusa");
        // Builds a journal row of five texts: pass, point, reading, an empty field and the
        // current. The pass is "0" because the temperature procedures here make only one.
        const auto leitura = [](int ponto, const char* v, const char* corrente = "") {
            return QStringList { "0", QString::number(ponto), v, "", corrente };
        };
        QTest::newRow("indicador, dois pontos")
            << int(TipoProcedimento::indicador_temperatura)
            << QList<QStringList> { leitura(0, "50.1"), leitura(1, "100.3") } << QList<double> { 50.1, 100.3 }
            << 2 << false;
        // The second point is there, but counting stops at the first gap, so nothing can be issued
        // and the run is refused.
        QTest::newRow("indicador, falta o primeiro")
            << int(TipoProcedimento::indicador_temperatura) << QList<QStringList> { {}, leitura(1, "100.3") }
            << QList<double> {} << 0 << true;
        // A row that cannot be read as a number ends the sequence like a missing one. The point
        // before it is still issued.
        QTest::newRow("indicador, linha ilegível")
            << int(TipoProcedimento::indicador_temperatura)
            << QList<QStringList> { leitura(0, "50.1"), { "0", "1", "abc", "", "" } }
            << QList<double> { 50.1 } << 1 << false;
        // The range is 0 at 4 mA and 400 at 20 mA, so 8 mA gives (8 - 4) / 16 * 400 = 100 and 12
        // mA gives 200. The stored reading of 0 is not used.
        QTest::newRow("transmissor, pela corrente")
            << int(TipoProcedimento::transmissor_temperatura)
            << QList<QStringList> { leitura(0, "0", "8"), leitura(1, "0", "12") }
            << QList<double> { 100, 200 } << 2 << false;
        // Three full passes over two points and a fourth with only the first point, 7 rows in all.
        // Only point 0 has its four passes, so one point counts as done.
        QList<QStringList> passes;
        for (int passe = 0; passe < 4; ++passe)
            for (int ponto = 0; ponto < 2; ++ponto)
                if (passe < 3 || ponto == 0)
                    passes << QStringList { QString::number(passe), QString::number(ponto), "1", "1", "" };
        QTest::newRow("manômetro, um ponto nos quatro passes")
            << int(TipoProcedimento::indicador_pressao) << passes << QList<double> {} << 1 << true;
    }
    void emissao_do_diario()
    {
        QFETCH(int, tipo);
        QFETCH(QList<QStringList>, linhas);
        QFETCH(QList<double>, leituras);
        QFETCH(int, concluidos);
        QFETCH(bool, recusa);
        ArgumentosProcedimento a;
        a.tipo = TipoProcedimento(tipo);
        a.pontos = { QStringLiteral("50.0"), QStringLiteral("100.0") };
        a.resolucoes = { QStringLiteral("0.1"), QStringLiteral("0.1") };
        a.canal_saida = { QStringLiteral("K"), QStringLiteral("junta fria interna °C") };
        a.unidade = QStringLiteral("°C");
        // Used by the transmitter row alone, to turn its current into a temperature.
        a.valor_4ma = 0;
        a.valor_20ma = 400;
        diario::Execucao e = diario_procedimento::execucao_do_diario(a, QStringLiteral("X"), QDateTime());
        // The run is built from the arguments, then given the rows of the case in place of real
        // readings.
        e.linhas = linhas;
        // Read back from the text the run is stored with.
        const std::optional<ArgumentosProcedimento> lido
            = diario_procedimento::argumentos_do_texto(e.configuracao);
        QVERIFY(lido);
        QCOMPARE(lido->pontos, a.pontos);
        // The uncertainty calculation is passed in as a function. This one returns a hundredth of
        // its last argument, so the check below can tell that it was given the reading: 50.1 must
        // give 0.501, and 100 must give 1.
        const auto r = diario_procedimento::emissao_do_diario(e, *lido,
            [](const QString&, const QString&, double c) { return std::optional<double>(c / 100); });
        QList<double> dadas;
        for (const LinhaResultado& l : r.linhas)
            dadas << l.leitura;
        QCOMPARE(dadas, leituras);
        // The refusal is a text, and an empty one means that the certificate can be issued.
        QCOMPARE(!r.recusa.isEmpty(), recusa);
        QCOMPARE(diario_procedimento::pontos_concluidos(e), concluidos);
        if (!r.linhas.isEmpty()) {
            QCOMPARE(r.linhas[0].nominal.valor, 50.0);
            QCOMPARE(r.linhas[0].incerteza.valor(), r.linhas[0].leitura / 100);
        }
    }

    // The passes of a pressure run land on their point's row, the unloading ones in
    // reverse, so that a point read again writes over itself.
    void linha_de_cada_passe()
    {
        ArgumentosProcedimento a;
        a.tipo = TipoProcedimento::indicador_pressao;
        a.pontos = { QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("8") };
        QList<int> linhas;
        // Loading passes use passe * 3 + ponto, unloading ones passe * 3 + 2 - ponto. Point 0 of
        // pass 1 lands on row 5 and point 2 on row 3; in pass 2 point 0 is back at the start, on
        // row 6.
        for (int passe = 0; passe < 4; ++passe)
            for (int ponto = 0; ponto < 3; ++ponto)
                linhas << diario_procedimento::linha_da_leitura(a, { ponto, 0, {}, {}, passe });
        // Each row from 0 to 11 appears exactly once, so no reading overwrites that of another
        // point or pass.
        QCOMPARE(linhas, (QList<int> { 0, 1, 2, 5, 4, 3, 6, 7, 8, 11, 10, 9 }));
        // Three points in four passes. A pressure run is complete only with all 12.
        QCOMPARE(diario_procedimento::leituras_esperadas(a), qsizetype(12));
    }
};

// The windows and lists in these tests are widgets and need the application object that this macro
// creates first.
QTEST_MAIN(TestDiarioProcedimento)
#include "test_diario_procedimento.moc"
