// The journal of a run: a run and its rows written as they are measured, read back
// whole, the runs left unfinished, and a writer killed at any moment leaving every
// row it committed and nothing half-written.
#include "store/diario_execucao.h"
#include "store/sqlite_conexao.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace termovix;
using namespace termovix::diario;

namespace {

// The journal tables are the whole schema of this database, so nothing in the journal may lean on
// the laboratory's other tables. The connection is local and goes out of scope before the caller
// gets the path and opens its own.
QString banco_com_diario(const QTemporaryDir& dir)
{
    const QString banco = dir.filePath(QStringLiteral("diario.db"));
    QFile vazio(banco); // an empty file is an empty database
    // Opening for writing is what creates the file. It has to exist first:
    // falha_do_banco_nao_inicia expects an absent one to be refused, not created. qFatal ends the
    // whole test program, since no test can go on without a database.
    if (!vazio.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(banco));
    vazio.close();
    sqlite::Conexao c(banco);
    for (const QString& sql : sql_tabelas_diario())
        c.executar(sql);
    return banco;
}

// Instrument ids count from 100 and channels from 1: { "TP-1", "TP-2" } gives 100 on channel 1 and
// 101 on channel 2. The certificate tests name instruments by these ids, so changing the base here
// breaks them.
Execucao nova(const QDateTime& quando, const QStringList& instrumentos)
{
    Execucao e;
    e.tipo = 3;
    e.id_definicao = 12;
    e.usuario = QStringLiteral("ana");
    e.iniciada_em = quando;
    e.unidade = QStringLiteral("°C");
    e.configuracao = QStringLiteral("{\"pontos\":[\"50.00\",\"100.00\"]}");
    for (int i = 0; i < instrumentos.size(); ++i)
        e.instrumentos.append({ 100 + i, instrumentos[i], i + 1, {} });
    return e;
}

} // namespace

// Each test makes its own temporary folder and database, so the tests share no state and may run
// alone or in any order.
class TestDiarioExecucao : public QObject {
    Q_OBJECT

private slots:
    void grava_e_le_a_execucao_inteira()
    {
        QTemporaryDir dir;
        Connector banco(banco_com_diario(dir), {});
        const std::optional<qlonglong> id
            = iniciar(banco, nova(QDateTime(QDate(2026, 12, 31), QTime(18, 40)), { "TP-1", "TP-2" }));
        // QVERIFY leaves the test function when it fails, so the dereferences of id below are
        // reached only with a value.
        QVERIFY(id);
        // A row written again replaces the earlier one: the table as it stands now.
        QVERIFY(gravar_linha(banco, *id, 0, { "50.00", "50.01", "" }));
        QVERIFY(gravar_linha(banco, *id, 0, { "50.00", "50.01", "49.98" }));
        // The last cell holds a semicolon, a space and quotes, so a row stored as joined text
        // without escaping would not come back with the same three cells.
        QVERIFY(gravar_linha(banco, *id, 1, { "100.00", "99.97", "100.02; \"x\"" }));
        // 101 is the second instrument, TP-2. TP-1 gets no number, and the checks below read both
        // to show that the write reached only its own instrument.
        QVERIFY(gravar_certificado(banco, *id, 101, QStringLiteral("LAB-7/26")));

        const std::optional<Execucao> e = carregar(banco, *id);
        QVERIFY(e);
        QCOMPARE(e->usuario, QStringLiteral("ana"));
        QCOMPARE(e->id_definicao, std::optional<qlonglong>(12));
        QCOMPARE(e->iniciada_em, QDateTime(QDate(2026, 12, 31), QTime(18, 40)));
        QCOMPARE(e->estado, EstadoExecucao::em_andamento);
        QCOMPARE(e->configuracao, QStringLiteral("{\"pontos\":[\"50.00\",\"100.00\"]}"));
        // The outer parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
        QCOMPARE(e->linhas,
            (QList<QStringList> { { "50.00", "50.01", "49.98" }, { "100.00", "99.97", "100.02; \"x\"" } }));
        QCOMPARE(e->instrumentos.size(), 2);
        QCOMPARE(e->instrumentos[0].numero_certificado, QString());
        QCOMPARE(e->instrumentos[1].numero_certificado, QStringLiteral("LAB-7/26"));
        QCOMPARE(e->instrumentos[1].canal, 2);
        QCOMPARE(descricao(*e, QStringLiteral("Multicalibração")),
            QStringLiteral("31/12/2026 18:40 — Multicalibração — TP-1, TP-2"));
        // An id that was not handed out gives an empty optional, not a blank run.
        QVERIFY(!carregar(banco, *id + 1));
    }

    void interrompidas_sao_as_que_ainda_tem_o_que_emitir()
    {
        QTemporaryDir dir;
        Connector banco(banco_com_diario(dir), {});
        // Starting hours run from 8 to 12, so the order of the result can be told from the runs
        // alone.
        const auto iniciada = [&](int hora) {
            return *iniciar(banco, nova(QDateTime(QDate(2026, 12, 30), QTime(hora, 0)), { "A", "B" }));
        };
        const qlonglong andamento = iniciada(8);
        const qlonglong concluida_sem_certificado = iniciada(9);
        const qlonglong concluida_emitida = iniciada(10);
        const qlonglong descartada = iniciada(11);
        const qlonglong encerrada = iniciada(12);
        QVERIFY(gravar_estado(banco, concluida_sem_certificado, EstadoExecucao::concluida));
        // Only instrument 100 gets a number; 101 still waits for its certificate, which keeps this
        // concluded run in the list.
        QVERIFY(gravar_certificado(banco, concluida_sem_certificado, 100, QStringLiteral("N-1")));
        QVERIFY(gravar_estado(banco, concluida_emitida, EstadoExecucao::concluida));
        // With both instruments numbered, the concluded run has nothing left to issue and drops
        // out.
        for (qlonglong instrumento : { 100, 101 })
            QVERIFY(gravar_certificado(banco, concluida_emitida, instrumento, QStringLiteral("N")));
        QVERIFY(gravar_estado(banco, descartada, EstadoExecucao::descartada));
        QVERIFY(gravar_estado(banco, encerrada, EstadoExecucao::encerrada));
        QList<qlonglong> ids;
        for (const Execucao& e : interrompidas(banco))
            ids << e.id;
        // The latest start comes first: the run of 9:00 before the one of 8:00.
        QCOMPARE(ids, (QList<qlonglong> { concluida_sem_certificado, andamento }));
    }

    // The writer commits on its own thread, in the order handed over; esperar and its
    // end leave nothing unwritten.
    void escritor_grava_em_ordem()
    {
        QTemporaryDir dir;
        const QString arquivo = banco_com_diario(dir);
        Connector banco(arquivo, {});
        const qlonglong id = *iniciar(banco, nova(QDateTime(QDate(2026, 1, 2), QTime(8, 0)), { "A" }));
        {
            EscritorDiario escritor(arquivo, id);
            // Twenty writes fall on five rows, each replaced three times. Row 3 receives 3, 8, 13
            // and 18 in turn, so anything but 18 at the end means the order was lost.
            for (int i = 0; i < 20; ++i)
                escritor.gravar_linha(i % 5, { QString::number(i) });
            // The read below uses another connection and sees only committed rows, hence the wait
            // first.
            escritor.esperar();
            QCOMPARE(carregar(banco, id)->linhas,
                (QList<QStringList> { { "15" }, { "16" }, { "17" }, { "18" }, { "19" } }));
            // No esperar follows these two writes: the end of the block destroys the writer, and
            // that alone must get them committed.
            escritor.gravar_estado(EstadoExecucao::concluida);
            escritor.gravar_linha(5, { "20" });
        }
        const std::optional<Execucao> e = carregar(banco, id);
        QCOMPARE(e->estado, EstadoExecucao::concluida);
        // Rows 0 to 4 from the loop and row 5 from the last write.
        QCOMPARE(e->linhas.size(), 6);
    }

    void falha_do_banco_nao_inicia()
    {
        QTemporaryDir dir;
        QString mensagem;
        // No file was created at this path. The failure has to show twice: in the empty result of
        // iniciar and in the message given to the callback.
        Connector banco(dir.filePath(QStringLiteral("ausente.db")), [&](const QString& m) { mensagem = m; });
        QVERIFY(!iniciar(banco, nova(QDateTime(QDate(2026, 1, 1), QTime(0, 0)), { "A" })));
        QVERIFY(!mensagem.isEmpty());
        QVERIFY(!gravar_linha(banco, 1, 0, { "x" }));
    }

    // A writer killed at every moment of its writing: each row it said it committed is
    // there, whole, and the journal still reads.
    void escritor_morto_no_meio_data()
    {
        QTest::addColumn<int>("linhas_antes");
        // With 0 the writer is killed as soon as it has announced its run, before any row is known
        // to be committed.
        for (int n : { 0, 1, 7, 30 })
            QTest::newRow(qPrintable(QStringLiteral("depois de %1 linhas").arg(n))) << n;
    }
    void escritor_morto_no_meio()
    {
        QFETCH(int, linhas_antes);
        QTemporaryDir dir;
        const QString banco = banco_com_diario(dir);
        QProcess escritor;
        escritor.start(QStringLiteral(DIARIO_ESCRITOR), { banco });
        QVERIFY(escritor.waitForStarted());
        // Starting at -1 makes the loop run even for 0 rows, so the kill never comes before the
        // run is announced. One newline gives 0 confirmed rows, and 30 rows need 31 newlines.
        int confirmadas = -1; // the rows the writer has said are committed
        QByteArray saida;
        while (confirmadas < linhas_antes) {
            QVERIFY(escritor.waitForReadyRead(10000));
            // Output arrives in arbitrary pieces. Counting newlines over all of it counts a line
            // only once it is complete.
            saida += escritor.readAllStandardOutput();
            confirmadas = int(saida.count('\n')) - 1; // the first line announces the run
        }
        escritor.kill();
        QVERIFY(escritor.waitForFinished(10000));

        sqlite::Conexao c(banco);
        QCOMPARE(c.executar(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString(),
            QStringLiteral("ok"));
        Connector leitor(banco, {});
        const QList<Execucao> abertas = interrompidas(leitor);
        QCOMPARE(abertas.size(), 1);
        const Execucao& e = abertas.first();
        // More rows than confirmed are allowed, because the writer goes on committing between the
        // last output read and the kill. Fewer would mean a lost commit.
        QVERIFY(e.linhas.size() >= confirmadas);
        // Row 3 must read { "3", "3.5" }. Checking the rows past the confirmed ones too catches a
        // partial row left by the kill.
        for (int i = 0; i < e.linhas.size(); ++i)
            QCOMPARE(e.linhas[i], (QStringList { QString::number(i), QStringLiteral("%1.5").arg(i) }));
    }
};

// Runs the tests without a GUI application. The moc file is included below because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDiarioExecucao)
#include "test_diario_execucao.moc"
