// The download window against the bench's Plurex over a real pseudo-terminal: the
// port watch, a download with the internal reference and with a reference channel
// in °F, a channel with "erro" and one not in use, a failed exchange, automatic and
// manual linking with their refusals, unlinking, and the batch issue.
#include "ambiente_de_teste.h"
#include "bancada.h"
#include "cadastros_forno.h"
#include "calibration/tela_calibracao.h"
#include "comm/linha_serial_qt.h"
#include "furnace_download/descarregar_resultados_forno_plurex.h"
#include "instruments/sensor_tela_busca.h"
#include "kit/estilo.h"
#include "kit/janelas.h"
#include "multical/execucoes_tela_interrompidas.h"
#include "pdf_de_teste.h"
#include "standards/seletores_padroes.h"
#include "store/diario_execucao.h"
#include "store/verifica_integridade.h"
#include "vocabulary/tipo_calibracao.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

using namespace termovix;
using teste::AmbienteDeTeste;

namespace {

// What the bench's Plurex holds in its memory: the furnace PLX2024001 of certificate
// C12345, its block BT; a run's unit, reference channel (0: internal), tolerance,
// settling time, set points and its four channels.
struct Memoria {
    // The defaults describe an internal-reference run in °C; a test's memory names just the
    // members that differ. The unit is text and goes between quotes in the JSON.
    QString unidade = QStringLiteral("°C");
    int referencia = 0;
    // Kept as text and written into the JSON unquoted, so the digits arrive as typed: "1.0" stays
    // 1.0, and the window is expected to show it as "1.0 °F".
    QString tolerancia = QStringLiteral("0.5");
    int estabilizacao = 300;
    // A raw piece of JSON, the inside of an array: "50, 100" becomes [50, 100]. Its order gives
    // the point numbers that messages use, so 100 is point 2.
    QString set_points = QStringLiteral("50, 100");
    // JSON objects made by canal() or sem_uso, in channel order: the first entry is CH1. The
    // memories below list four, with sem_uso holding the place of a channel not in use, so that
    // the later channels keep their numbers.
    QStringList canais;
};

// One channel's JSON object. The readings are pasted between the brackets as they come, which is
// what lets a test mix numbers with a quoted "erro" in the same list; they follow the order of the
// set points.
QString canal(const QString& tipo, int conexao, const QString& tag, const QString& leituras)
{
    // The last two values go in one call, which replaces both markers in a single pass, so a
    // percent sign in a tag is not taken for the marker of the readings.
    return QStringLiteral(R"({"tipo": "%1", "conexao": %2, "tag": "%3", "leituras": [%4]})")
        .arg(tipo)
        .arg(conexao)
        .arg(tag, leituras);
}

// Must be defined above the memories below: constants of one source file are initialised in the
// order they are written, and those memories copy this text while they are being built.
const QString sem_uso = QStringLiteral(R"({"tipo": "x"})");

// Turns a run into the text that abrir() saves for the bench. The block and the serial number are
// fixed here and have to agree with cadastrar(), which registers a furnace PLX2024001 with
// traceability for BT; with either changed on one side, the linking tests no longer find their
// furnace.
QByteArray json_da_memoria(const Memoria& m)
{
    return QStringLiteral(R"({"bloco": "BT", "unidade": "%1", "numero_serie": "PLX2024001",
  "certificado_forno": "C12345", "validade_forno": "31122026", "referencia": %2,
  "tolerancia": %3, "tempo_estabilizacao": %4, "set_points": [%5],
  "canais": [%6]})")
        .arg(m.unidade)
        .arg(m.referencia)
        .arg(m.tolerancia)
        .arg(m.estabilizacao)
        .arg(m.set_points, m.canais.join(QStringLiteral(",\n    ")))
        .toUtf8();
}

// Internal reference, °C: CH1 a K thermocouple, CH2 a Pt100 with a measuring error,
// CH3 a J thermocouple whose tag belongs to a K sensor, CH4 not in use.
const QByteArray teste_interno = json_da_memoria({ .canais = {
                                                       canal("TC K", 0, "TK-01", "50.12, 100.2"),
                                                       canal("Pt100 IEC", 1, "PT-02", R"(50.05, "erro")"),
                                                       canal("TC J", 0, "TJ-03", "49.9, 99.7"),
                                                       sem_uso,
                                                   } });

// A reference probe on CH2, °F.
const QByteArray teste_referencia = json_da_memoria({ .unidade = QStringLiteral("°F"),
    .referencia = 2,
    .tolerancia = QStringLiteral("1.0"),
    .estabilizacao = 261,
    .set_points = QStringLiteral("122, 212"),
    .canais = {
        canal("TC K", 0, "TK-01", "122.3, 212.4"),
        canal("Probe 1", 0, "REF-P", "121.9, 211.8"),
        sem_uso,
        sem_uso,
    } });

// CH1 read 102.22 at 100: its hundredths hold 0xEE, so the furnace sent it in tenths
// and the download reads 10.22. CH2 carries CH1's tag.
const QByteArray teste_decimos = json_da_memoria({ .canais = {
                                                       canal("TC K", 0, "TK-01", "50.12, 102.22"),
                                                       canal("TC K", 0, "TK-01", "50.1, 100.1"),
                                                       sem_uso,
                                                       sem_uso,
                                                   } });

// Two K thermocouples, both registered.
const QByteArray teste_dois = json_da_memoria({ .canais = {
                                                    canal("TC K", 0, "TK-01", "50.12, 100.2"),
                                                    canal("TC K", 0, "TK-99", "50.1, 100.1"),
                                                    sem_uso,
                                                    sem_uso,
                                                } });

// Row ids of what cadastrar() inserted. The tests need them because the questions quote the id as
// "Código" and the pickers are searched by it.
struct Cadastros {
    qlonglong tk01 = 0, pt02 = 0, tj03 = 0, tk99 = 0, ref = 0, forno = 0, nimbel = 0;
};

// Fills an empty test database with the counterparts of the memories above: sensors whose tags
// match the channels, one that matches by tag but not by type, a reference, and two furnaces of
// which one is refused. The folder given becomes the one certificates are issued to.
Cadastros cadastrar(Connector& banco, const QString& pasta)
{
    using namespace teste;
    Cadastros c;
    // A last calibration date well before the issue. A sensor that gets a certificate moves from
    // 01/01/2024 to 14/03/2025, and one that is passed over keeps the old date, which is how the
    // tests tell them apart.
    const Colunas calibrado { { "ultima_calibracao", "01/01/2024" } };
    c.tk01 = inserir_sensor(banco, 6, 301, "TK-01", "junta fria interna", calibrado);
    c.pt02 = inserir_sensor(banco, 7, 321, "PT-02", "4 fios", calibrado);
    c.tj03 = inserir_sensor(banco, 6, 301, "TJ-03", "junta fria interna", calibrado); // a K sensor
    c.tk99 = inserir_sensor(banco, 6, 301, "TK-99", "junta fria interna", calibrado);
    // Registered among the standards, not the instruments, so its id belongs to another table than
    // those of the sensors under test. The memory's reference channel carries this tag.
    c.ref = inserir_sensor_padrao(banco, 6, "REF-P", "Pt100 IEC", "4 fios", false);
    inserir_rastreabilidade(banco, c.ref, "TR", "RBC");
    c.forno = inserir_forno(banco, "F-PLX", "PLX2024001");
    // The part name has to equal the block in the memory. vinculo_manual_e_remocao() deletes this
    // row to provoke the refusal for a furnace without traceability for BT.
    inserir_rastreabilidade(banco, c.forno, "BT", "RBC");
    // A furnace of another version than Plurex, there to be refused by the furnace picker.
    c.nimbel = inserir_forno(banco, "F-NIM", "N1", "Nimbel");
    // The user's name is the one abrir() hands to the window; the access row refers to the id this
    // insert returns, so the user goes in first.
    const qlonglong ana = inserir(
        banco, "usuario", { { "nome", "ana" }, { "nome_completo", "Ana" }, { "cargo", "Técnica" } });
    inserir(banco, "acesso", { { "id_usuario", ana }, { "nv_instrumento", 1 } });
    // No WHERE: whatever preference rows exist get the folder. It must be the folder
    // certificados() returns, because certificados_emitidos() counts the PDFs there.
    banco.update(
        QStringLiteral("UPDATE preferencias_certificado SET pasta = ?, contador = 9, nome_emissor = 'Lab'"),
        { pasta });
    return c;
}

// Reads the date afresh from the database. With no such row the two value(0) calls fall back to
// defaults and the answer is an empty string, so a wrong id shows as a failed comparison.
QString ultima_calibracao(Connector& banco, qlonglong id)
{
    return banco.select(QStringLiteral("SELECT ultima_calibracao FROM instrumento WHERE id = ?"), { id })
        .value(0)
        .value(0)
        .toString();
}

} // namespace

// Each test calls abrir() first with the memory it needs, and cleanup() takes everything down
// again, so no link, toast or certificate passes from one test to the next. Time is of two kinds:
// the port watch follows the environment's clock, moved by hand, while the exchange with the bench
// takes real time and is waited for.
class TesteDescarregarResultados : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;
    std::unique_ptr<AmbienteDeTeste> t_;
    std::unique_ptr<BancadaEmExecucao> bancada_;
    std::unique_ptr<QWidget> dono_;
    // A guarded pointer, because tests end the window themselves, by Escape or by delete. It then
    // turns null, and the delete in cleanup() does nothing.
    QPointer<Descarregar_resultados_forno_plurex> j_;
    Cadastros c_;

    QString certificados() const { return t_->pasta() + QStringLiteral("certs"); }
    // The PDFs of the issues, in the instruments' folders.
    QStringList certificados_emitidos() const
    {
        // The iterator gives no particular order, so first() is used on this list only where its
        // size was just checked to be one. A folder not yet created gives an empty list.
        QStringList r;
        QDirIterator it(certificados(), { "*.pdf" }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << QDir(certificados()).relativeFilePath(it.next());
        return r;
    }

    // Builds the whole scene in an order that matters: the memory file, the bench that reads it,
    // the environment and its database, the registers, the ports, and the window last. The port
    // list needs the name of the bench's terminal, which is known only once the bench has started.
    void abrir(const QByteArray& memoria)
    {
        const QString arquivo = pasta_.filePath(QStringLiteral("teste.json"));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(memoria);
        // Closed before the bench starts: another process reads this file, and text still in the
        // buffer would be missing from it.
        f.close();
        bancada_ = std::make_unique<BancadaEmExecucao>(
            QStringList { "plurex", "--teste", arquivo, "--semente", "1" }, pasta_.path());
        QVERIFY(bancada_->iniciou());
        t_ = std::make_unique<AmbienteDeTeste>();
        Connector banco = t_->banco();
        verifica_integridade(banco.caminho(), {}); // the tables a start adds, the journal's among them
        c_ = cadastrar(banco, certificados());
        // The first port is a decoy that the window must not take for the furnace. The second is
        // the bench's terminal under the identity of a USB converter; vigia_da_porta() unplugs it
        // with removeLast(), so it must stay last.
        t_->portas.lista = { { QStringLiteral("/dev/ttyS0"), QStringLiteral("PNP0501"), {}, {} },
            { bancada_->porta(), QStringLiteral("USB VID:PID=0403:6001 SER=18091997A1"),
                QStringLiteral("18091997A1"), {} } };
        // Opens a real serial line on the bench's terminal.
        // exchange_que_falha_deixa_a_janela_como_estava() puts in its place a factory that returns
        // null.
        t_->portas.fabrica = [](const QString& nome) { return abrir_linha_serial(nome); };
        dono_ = std::make_unique<QWidget>();
        j_ = new Descarregar_resultados_forno_plurex(*t_, dono_.get(), QStringLiteral("ana"));
        abrir_janela(j_, dono_.get());
    }

    // Finds a widget of the window by its object name, a line edit unless told otherwise. A wrong
    // name or type gives null, which the callers use without a check.
    template <class W = QLineEdit> W* w(const char* nome) const { return j_->findChild<W*>(nome); }
    // Row 0 holds the tags, row 1 the unit and the sensor types, and the set points start at row
    // 2; column 0 holds the set points and columns 1 to 4 the channels. So celula(3, 1) is CH1 at
    // point 2.
    QString celula(int l, int c) const
    {
        return w(qPrintable(QStringLiteral("celula_%1_%2").arg(l).arg(c)))->text();
    }
    QToolButton* cadastro(int canal) const
    {
        return w<QToolButton>(qPrintable(QStringLiteral("cadastro_%1").arg(canal)));
    }
    // Reads the link from the look: a linked button carries a style sheet and an unlinked one has
    // none. Giving these buttons a style sheet for another purpose would make every check of an
    // unlinked channel fail.
    bool vinculado(QToolButton* b) const { return !b->styleSheet().isEmpty(); }

    // The watch runs on the environment's clock, so the status changes when that clock is moved on
    // by a second, with no real wait. It works only after abrir(), which puts the bench's port in
    // the list.
    void conectar()
    {
        w("porta")->setText(bancada_->porta());
        t_->tempo.avancar(1000);
        QCOMPARE(w<QLabel>("status")->text(), QStringLiteral("Conectado"));
    }

    // Runs one exchange to its end, good or bad: it returns when the button is enabled again or a
    // toast has been added. The toasts are counted before the click because earlier ones stay in
    // the list. The caller checks which of the two outcomes it was.
    void descarregar()
    {
        const int toasts = t_->toasts.toasts.size();
        w<QPushButton>("obter")->click();
        QVERIFY(!w<QPushButton>("obter")->isEnabled()); // no second exchange while one runs
        QTRY_VERIFY_WITH_TIMEOUT(
            w<QPushButton>("obter")->isEnabled() || t_->toasts.toasts.size() > toasts, 8000);
    }

    void escolher(QAction* acao) { acao->trigger(); }

private slots:
    // Qt Test runs this after each test, failed ones included. The window goes first, since it
    // refers to the environment and may still be talking to the bench; the bench goes last, so the
    // far end of the line is there until nothing uses it.
    void cleanup()
    {
        delete j_;
        dono_.reset();
        t_.reset();
        bancada_.reset();
    }

    void vigia_da_porta()
    {
        abrir(teste_interno);
        QCOMPARE(w<QLabel>("status")->text(), QStringLiteral("Não Conectado"));
        QVERIFY(!w<QPushButton>("obter")->isEnabled());
        for (auto* inicial : { "carregar", "emitir" })
            QVERIFY(!w<QPushButton>(inicial)->isEnabled());
        QVERIFY(!cadastro(1)->isEnabled() && !w<QToolButton>("cadastro_forno")->isEnabled());

        // Typed key by key, since the change to capitals is made to what the user types. A name
        // such as com3 is raised to COM3, while a path keeps its case: /dev/ttyS0 in capitals
        // would name another file.
        QTest::keyClicks(w("porta"), QStringLiteral("com3"));
        QCOMPARE(w("porta")->text(), QStringLiteral("COM3"));
        w("porta")->clear();
        QTest::keyClicks(w("porta"), QStringLiteral("/dev/ttyS0"));
        QCOMPARE(w("porta")->text(), QStringLiteral("/dev/ttyS0"));
        t_->tempo.avancar(1000); // a port, but not the converter's
        QCOMPARE(w<QLabel>("status")->text(), QStringLiteral("Não Conectado"));
        conectar();
        QVERIFY(w<QPushButton>("obter")->isEnabled());
        t_->portas.lista.removeLast(); // the adapter unplugged
        t_->tempo.avancar(1000);
        QCOMPARE(w<QLabel>("status")->text(), QStringLiteral("Não Conectado"));
        QVERIFY(!w<QPushButton>("obter")->isEnabled());
    }

    void definir_escolhe_o_forno_conectado()
    {
        abrir(teste_interno);
        w<QPushButton>("definir")->click();
        QPointer<Tela_calibracao> deteccao = j_->findChild<Tela_calibracao*>();
        QVERIFY(deteccao);
        QCOMPARE(
            deteccao->cabecalho->text(), QStringLiteral("Selecione um forno padrão conectado ao computador"));
        QDeadlineTimer prazo(5000);
        // Detection needs both kinds of time, so each turn moves the environment's clock by 100 ms
        // and gives the event loop a real millisecond for the bench's answer. The deadline is in
        // real time and ends the loop if no furnace turns up.
        while (deteccao->lista->count() == 0 && !prazo.hasExpired()) {
            t_->tempo.avancar(100);
            QTest::qWait(1);
        }
        // Two ports are on offer and one entry is expected: the decoy port must not be listed.
        QCOMPARE(deteccao->lista->count(), 1);
        deteccao->lista->setCurrentRow(0);
        deteccao->btn_avancar->click();
        QCOMPARE(w("porta")->text(), bancada_->porta());
        // Choosing the furnace only fills in the port; the status follows at the watch's next
        // look, hence the second on the clock.
        t_->tempo.avancar(1000);
        QCOMPARE(w<QLabel>("status")->text(), QStringLiteral("Conectado"));
    }

    void descarga_com_referencia_interna()
    {
        abrir(teste_interno);
        conectar();
        descarregar();
        QCOMPARE(w("forno")->text(), QStringLiteral("BT"));
        QCOMPARE(w("numero_serie")->text(), QStringLiteral("PLX2024001"));
        QCOMPARE(w("padrao")->text(), QStringLiteral("Interno"));
        QCOMPARE(w("tempo")->text(), QStringLiteral("300 s"));
        QCOMPARE(w("tolerancia")->text(), QStringLiteral("0.5 °C"));
        // The readings are shown with two decimals whatever the memory held: 49.9 becomes 49.90.
        // Connection 0 of a thermocouple reads as internal junction and connection 1 of the Pt100
        // as 4 wires. The unused channel has an empty tag with x below it, and the last row is x
        // throughout because the run had two set points.
        const QList<QStringList> esperado {
            { "Pontos", "TK-01", "PT-02", "TJ-03", "" },
            { "°C", "TC K (junta interna)", "Pt100 IEC (4 fios)", "TC J (junta interna)", "x" },
            { "50.00", "50.12", "50.05", "49.90", "x" },
            { "100.00", "100.20", "erro", "99.70", "x" },
            { "x", "x", "x", "x", "x" },
        };
        for (int l = 0; l < esperado.size(); ++l)
            for (int c = 0; c < 5; ++c)
                QCOMPARE(celula(l, c), esperado[l][c]);
        QVERIFY(cadastro(1)->isEnabled());
        QVERIFY(!cadastro(2)->isEnabled()); // "erro"
        QVERIFY(cadastro(3)->isEnabled());
        QVERIFY(!cadastro(4)->isEnabled()); // not in use
        QVERIFY(w<QToolButton>("cadastro_forno")->isEnabled());
        // Both buttons are enabled although nothing is linked yet: what is missing is reported
        // when issuing is tried, not by a disabled button.
        QVERIFY(w<QPushButton>("carregar")->isEnabled() && w<QPushButton>("emitir")->isEnabled());
        QVERIFY(w("forno")->isReadOnly() && w("celula_2_1")->isReadOnly());
    }

    void teclas()
    {
        abrir(teste_interno);
        conectar();
        j_->activateWindow();
        // Key shortcuts reach the active window only, so the test waits for the activation before
        // the first key.
        QVERIFY(QTest::qWaitForWindowActive(j_));
        QTest::keyClick(j_, Qt::Key_F9);
        QTRY_COMPARE_WITH_TIMEOUT(w("forno")->text(), QStringLiteral("BT"), 8000);
        t_->mensagens.respostas
            = { Mensagens::Resposta::nao, Mensagens::Resposta::nao, Mensagens::Resposta::nao };
        // A button's key presses it as a click would be seen, a moment later.
        QTest::keyClick(j_, Qt::Key_F8);
        // Three questions: CH1, CH2 and the furnace. CH3 raises none because its tag belongs to a
        // sensor of another type. All are refused, so the issue by F5 that follows must complain
        // about the furnace first.
        QTRY_COMPARE(t_->mensagens.caixas.size(), 3);
        QTest::keyClick(j_, Qt::Key_F5);
        QTRY_VERIFY(!t_->toasts.toasts.isEmpty()
            && t_->toasts.toasts.last().mensagem.startsWith("- Selecione o cadastro do forno padrão"));
        QTest::keyClick(j_, Qt::Key_Escape);
        // The window deletes itself after closing, in a later turn of the event loop; the guarded
        // pointer turning null is the sign that it has gone.
        QTRY_VERIFY(!j_);
    }

    void exchange_que_falha_deixa_a_janela_como_estava()
    {
        abrir(teste_interno);
        conectar();
        descarregar();
        QCOMPARE(bancada_->comando("falha sem_dados"), QStringLiteral("ok"));
        // The second exchange fails on top of a good one: the error must be told while the block
        // and the readings of the first download stay on show.
        descarregar();
        QVERIFY(t_->toasts.contem(TipoToast::error, "Erro", "Forno não tem dados para transmitir"));
        QCOMPARE(w("forno")->text(), QStringLiteral("BT"));
        QCOMPARE(celula(3, 1), QStringLiteral("100.20"));

        // Now the line itself cannot be opened. The bench is still set to fail, but this exchange
        // ends before reaching it, so the last toast has to be the one about the port.
        t_->portas.fabrica = [](const QString&) { return nullptr; };
        descarregar();
        QVERIFY(t_->toasts.toasts.last().mensagem.startsWith("Não foi possível abrir a porta"));
        QCOMPARE(celula(0, 1), QStringLiteral("TK-01"));
    }

    void fechar_durante_a_descarga()
    {
        abrir(teste_interno);
        conectar();
        QCOMPARE(bancada_->comando("falha sem_resposta"), QStringLiteral("ok"));
        w<QPushButton>("obter")->click();
        QTest::qWait(300); // inside the furnace's silence
        QElapsedTimer relogio;
        relogio.start();
        delete j_;
        // Destroying the window has to break off the wait for the silent furnace. Half a second
        // leaves room for that and is too short for sitting a long time-out through.
        QVERIFY2(relogio.elapsed() < 500, qPrintable(QString::number(relogio.elapsed())));
        QTest::qWait(1500); // nothing arrives for the window that is gone
        QVERIFY(t_->toasts.toasts.isEmpty());
    }

    void vinculo_automatico_e_emissao()
    {
        abrir(teste_interno);
        conectar();
        w<QPushButton>("emitir")->setEnabled(true);
        descarregar();
        // With nothing linked, one press reports the furnace and the sensors together in a single
        // toast, furnace first.
        w<QPushButton>("emitir")->click();
        QVERIFY(t_->toasts.contem(TipoToast::error, "Erro",
            "- Selecione o cadastro do forno padrão\n- Selecione o cadastro do(s) sensor(es) teste(s)"));

        t_->mensagens.respostas
            = { Mensagens::Resposta::sim, Mensagens::Resposta::sim, Mensagens::Resposta::sim };
        w<QPushButton>("carregar")->click();
        // CH3's tag is a K sensor on a J channel: no question. CH2 is linked although it read "erro".
        QCOMPARE(t_->mensagens.textos(),
            (QStringList {
                QStringLiteral(
                    "Confirma o vínculo ao cadastro do sensor teste?\nCódigo: %1\nIdentificação/TAG: "
                    "TK-01\nTipo: K")
                    .arg(c_.tk01),
                QStringLiteral(
                    "Confirma o vínculo ao cadastro do sensor teste?\nCódigo: %1\nIdentificação/TAG: "
                    "PT-02\nTipo: Pt100 IEC")
                    .arg(c_.pt02),
                QStringLiteral(
                    "Confirma o vínculo do cadastro do forno padrão?\nCódigo: %1\nIdentificação/Tag: "
                    "F-PLX\nNúmero de série: PLX2024001")
                    .arg(c_.forno) }));
        QVERIFY(vinculado(cadastro(1)) && vinculado(cadastro(2)) && !vinculado(cadastro(3)));
        QCOMPARE(w("codigo")->text(), QString::number(c_.forno));
        QCOMPARE(w("identificacao")->text(), QStringLiteral("F-PLX"));
        QVERIFY(vinculado(w<QToolButton>("cadastro_forno")));

        // CH2 is linked but has no reading at point 2, so it gets a warning and no certificate,
        // while CH1 is issued in the same press. That is why one PDF is counted, and why PT-02
        // keeps its old date.
        w<QPushButton>("emitir")->click();
        QVERIFY(t_->toasts.contem(TipoToast::primary, "Atenção",
            "- CH2: leitura com erro no ponto 2; o certificado não será emitido"));
        QVERIFY(t_->toasts.contem(TipoToast::info, "Aguarde a emissão dos certificados...", ""));
        Connector banco = t_->banco();
        QCOMPARE(ultima_calibracao(banco, c_.tk01), QStringLiteral("14/03/2025"));
        QCOMPARE(ultima_calibracao(banco, c_.pt02), QStringLiteral("01/01/2024"));
        const auto pdfs = [&] { return certificados_emitidos().size(); };
        QCOMPARE(pdfs(), 1);
        QVERIFY(certificados_emitidos().first().startsWith("TK-01/"));
        QCOMPARE(
            banco.select(QStringLiteral("SELECT id_instrumento, tipo_calibracao FROM certificado_emitido")),
            (Linhas { { c_.tk01, int(TipoCalibracao::download_forno) } }));

        // A second press asks first; "Não" burns no number.
        t_->mensagens.respostas = { Mensagens::Resposta::nao };
        w<QPushButton>("emitir")->click();
        QCOMPARE(t_->mensagens.caixas.last().texto,
            QStringLiteral("Os certificados deste download já foram emitidos. Emitir novamente?"));
        QCOMPARE(pdfs(), 1);
        t_->mensagens.respostas = { Mensagens::Resposta::sim };
        w<QPushButton>("emitir")->click();
        // Issuing again adds a second PDF beside the first instead of replacing it.
        QCOMPARE(pdfs(), 2);

        // CH2 read "erro": never linked by hand, but the automatic link can be removed,
        // and its button then shows disabled, without the linked colour.
        QToolButton* ch2 = cadastro(2);
        QVERIFY(ch2->isEnabled());
        const QList<QAction*> acoes = ch2->menu()->actions();
        QCOMPARE(acoes[0]->text(), QStringLiteral("Selecionar/Alterar"));
        QVERIFY(!acoes[0]->isEnabled());
        QCOMPARE(acoes[1]->text(), QStringLiteral("Remover"));
        acoes[1]->trigger();
        QVERIFY(!ch2->isEnabled());
        // The look is judged by the pixels drawn, since a style sheet can colour a button even
        // when it is disabled. A pixel counts as green when green exceeds red by more than 40 and
        // blue by more than 20: 40, 160, 70 fails the test (160 > 80 and 160 > 90), while a grey,
        // with its three parts equal, passes.
        const QImage imagem = ch2->grab().toImage();
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                const QColor c = imagem.pixelColor(x, y);
                QVERIFY2(
                    !(c.green() > c.red() + 40 && c.green() > c.blue() + 20), "verde no botão desabilitado");
            }
    }

    void leitura_em_decimos_e_sensor_repetido()
    {
        abrir(teste_decimos);
        conectar();
        descarregar();
        // 102.22 in hundredths is 10222, or 0x27EE, whose low byte is the 0xEE in question. The
        // same digits taken one place lower give 10.22.
        QCOMPARE(celula(3, 1), QStringLiteral("10.22"));
        const auto cor = [&](int l, int c) {
            return w(qPrintable(QStringLiteral("celula_%1_%2").arg(l).arg(c)))
                ->palette()
                .color(QPalette::Text);
        };
        // The mark belongs to the single cell: CH1's other reading and CH2's reading in the same
        // row stay black.
        QCOMPARE(cor(3, 1), estilo::perigo);
        QCOMPARE(cor(2, 1), QColor(Qt::black));
        QCOMPARE(cor(3, 2), QColor(Qt::black));

        t_->mensagens.respostas = { Mensagens::Resposta::sim, Mensagens::Resposta::sim };
        w<QPushButton>("carregar")->click();
        // CH2 finds the sensor CH1 holds: refused before any question.
        QVERIFY(t_->toasts.contem(TipoToast::error, "Erro", "O sensor TK-01 já está vinculado ao canal CH1"));
        QVERIFY(vinculado(cadastro(1)) && !vinculado(cadastro(2)));
        QCOMPARE(t_->mensagens.caixas.size(), 2); // CH1 and the furnace

        t_->mensagens.respostas = { Mensagens::Resposta::nao };
        w<QPushButton>("emitir")->click();
        // The limit is ten times 0.5, that is 5.0 °C. CH1 at point 2 is off by 100 - 10.22 = 89.78
        // and is listed; at point 1 it is off by 0.12 and is not. CH2 is not linked and does not
        // appear.
        QCOMPARE(t_->mensagens.caixas.last().texto,
            QStringLiteral(
                "As leituras abaixo diferem da referência mais de dez vezes a tolerância (0.5 °C):\n"
                "- CH1, ponto 2: leitura 10.22, referência 100.00\n"
                "Emitir os certificados mesmo assim?"));
        QVERIFY(certificados_emitidos().isEmpty());
        t_->mensagens.respostas = { Mensagens::Resposta::sim };
        w<QPushButton>("emitir")->click();
        QCOMPARE(certificados_emitidos().size(), 1);
    }

    // A certificate that fails stops the batch; the next press issues only the channels
    // still without one, and asks again only once every channel has its certificate.
    void certificado_que_falha_e_emitido_depois()
    {
        abrir(teste_dois);
        conectar();
        descarregar();
        w<QPushButton>("carregar")->click();
        QVERIFY(vinculado(cadastro(1)) && vinculado(cadastro(2)));
        Connector banco = t_->banco();
        // Renames the sensor of CH2 in the register, behind the window's back. The link goes by id
        // and survives, but the folder is named after the identification, so the new name decides
        // whether the certificate can be written.
        const auto identificar = [&](const QString& identificacao) {
            QVERIFY(banco.update(QStringLiteral("UPDATE instrumento SET identificacao = ? WHERE id = ?"),
                { identificacao, c_.tk99 }));
        };
        identificar(QStringLiteral("NUL")); // no folder can take it
        w<QPushButton>("emitir")->click();
        QCOMPARE(certificados_emitidos().size(), 1);
        // The number of boxes so far, to prove that the second press asks nothing: one channel is
        // still without its certificate, so this is no repeated issue.
        const int caixas = int(t_->mensagens.caixas.size());
        identificar(QStringLiteral("TK-99"));
        w<QPushButton>("emitir")->click();
        QCOMPARE(certificados_emitidos().size(), 2);
        QCOMPARE(int(t_->mensagens.caixas.size()), caixas); // nothing asked
        QCOMPARE(banco.select(QStringLiteral("SELECT id_instrumento FROM certificado_emitido ORDER BY id")),
            (Linhas { { c_.tk01 }, { c_.tk99 } }));
        t_->mensagens.respostas = { Mensagens::Resposta::nao };
        w<QPushButton>("emitir")->click();
        QCOMPARE(t_->mensagens.caixas.last().texto,
            QStringLiteral("Os certificados deste download já foram emitidos. Emitir novamente?"));
        QCOMPARE(certificados_emitidos().size(), 2);
    }

    // The download goes to the journal as soon as it is read, its links with the
    // issue; a certificate that fails leaves the channel offered among the
    // interrupted calibrations once the window is gone (closing asks first), and
    // from there it is issued alone.
    void certificado_que_falha_fica_no_diario()
    {
        abrir(teste_dois);
        conectar();
        descarregar();
        Connector banco = t_->banco();
        const qlonglong id = j_->id_diario();
        QVERIFY(id > 0);
        // Retried because the record may reach its final state a little after the window has shown
        // the readings.
        QTRY_COMPARE(banco.select(QStringLiteral("SELECT estado FROM execucao WHERE id = ?"), { id }),
            (Linhas { { int(diario::EstadoExecucao::concluida) } }));
        std::optional<diario::Execucao> e = diario::carregar(banco, id);
        QCOMPARE(e->tipo, int(TipoCalibracao::download_forno));
        // The journal keeps nine rows of points although the run had two, and without the two
        // heading rows of the window: its row 1 is point 2, which the window shows in row 3.
        QCOMPARE(e->linhas.size(), 9);
        QCOMPARE(e->linhas[1], (QStringList { "100.00", "100.20", "100.10", "x", "x" }));
        w<QPushButton>("carregar")->click();
        QVERIFY(banco.update(
            QStringLiteral("UPDATE instrumento SET identificacao = 'NUL' WHERE id = ?"), { c_.tk99 }));
        w<QPushButton>("emitir")->click();
        QCOMPARE(certificados_emitidos().size(), 1);
        e = diario::carregar(banco, id);
        QCOMPARE(e->instrumentos.size(), 2);
        QCOMPARE(e->instrumentos[0].id_instrumento, c_.tk01);
        QVERIFY(!e->instrumentos[0].numero_certificado.isEmpty());
        QVERIFY(e->instrumentos[1].numero_certificado.isEmpty());

        t_->mensagens.respostas = { Mensagens::Resposta::nao };
        // "Não" to discarding refuses the close, so the window stays and goes on holding its
        // record.
        QVERIFY(!j_->close());
        QCOMPARE(t_->mensagens.caixas.last().texto,
            QStringLiteral(
                "Os certificados ainda não foram emitidos.\nDeseja descartar os resultados da calibração?"));
        // While the window holds it, it is not offered; a kill leaves it behind.
        QVERIFY(calibracoes_interrompidas(banco, t_->ambiente().instalacao.pasta_dados()).isEmpty());
        // Deleting skips the question that close() asks, which leaves the record as a killed
        // program would.
        delete j_;

        // The name is made usable again before the list issues; otherwise the certificate would
        // fail as it did from the window.
        QVERIFY(banco.update(
            QStringLiteral("UPDATE instrumento SET identificacao = 'TK-99' WHERE id = ?"), { c_.tk99 }));
        Execucoes_tela_interrompidas lista(*t_, QStringLiteral("ana"));
        QCOMPARE(lista.tabela->rowCount(), 1);
        QCOMPARE(lista.tabela->item(0, 1)->text(), QStringLiteral("TK-01, TK-99"));
        QCOMPARE(lista.tabela->item(0, 2)->text(), QStringLiteral("2"));
        QCOMPARE(lista.tabela->item(0, 3)->text(), QStringLiteral("1"));
        QCOMPARE(lista.tabela->item(0, 4)->text(), QStringLiteral("Download do forno"));
        lista.btn_emitir->click();
        // Two in total, so the list issued TK-99 alone: TK-01 already had its number in the
        // journal and was not repeated. With no channel left, the row leaves the list and the
        // record is closed.
        QCOMPARE(certificados_emitidos().size(), 2);
        QCOMPARE(banco.select(QStringLiteral(
                     "SELECT id_instrumento, tipo_calibracao FROM certificado_emitido ORDER BY id")),
            (Linhas { { c_.tk01, int(TipoCalibracao::download_forno) },
                { c_.tk99, int(TipoCalibracao::download_forno) } }));
        QCOMPARE(lista.tabela->rowCount(), 0);
        QCOMPARE(banco.select(QStringLiteral("SELECT estado FROM execucao WHERE id = ?"), { id }),
            (Linhas { { int(diario::EstadoExecucao::encerrada) } }));
    }

    void referencia_num_canal_em_fahrenheit_e_nova_descarga()
    {
        abrir(teste_referencia);
        conectar();
        descarregar();
        QCOMPARE(w("padrao")->text(), QStringLiteral("CH2"));
        QCOMPARE(w("tempo")->text(), QStringLiteral("261 s"));
        QCOMPARE(w("tolerancia")->text(), QStringLiteral("1.0 °F"));
        // The memory names just "Probe 1"; the type in brackets is the one REF-P has in the
        // standards register.
        QCOMPARE(celula(1, 2), QStringLiteral("Probe 1 (Pt100 IEC)"));
        QCOMPARE(celula(3, 0), QStringLiteral("212.00"));
        w<QPushButton>("carregar")->click();
        // The questions come in channel order with the furnace last, so index 1 is CH2, asked
        // about as a standard and not as a sensor under test.
        QCOMPARE(t_->mensagens.caixas[1].texto,
            QStringLiteral(
                "Confirma o vínculo ao cadastro do sensor padrão?\nCódigo: %1\nIdentificação/TAG: REF-P\n"
                "Tipo: Pt100 IEC")
                .arg(c_.ref));
        QVERIFY(vinculado(cadastro(1)) && vinculado(cadastro(2)));
        w<QPushButton>("emitir")->click();
        Connector banco = t_->banco();
        QCOMPARE(ultima_calibracao(banco, c_.tk01), QStringLiteral("14/03/2025"));
        // CH2 is linked too, but as the reference: it is cited in CH1's certificate and gets none
        // of its own.
        QCOMPARE(certificados_emitidos().size(), 1);
        // Remembered now because its text is read at the end of the test, after a new download and
        // further presses.
        const QString emitido = certificados_emitidos().first();

        // A new download drops the channel links and keeps the furnace.
        descarregar();
        QVERIFY(!vinculado(cadastro(1)) && !vinculado(cadastro(2)));
        QCOMPARE(w("codigo")->text(), QString::number(c_.forno));
        QVERIFY(vinculado(w<QToolButton>("cadastro_forno")));
        w<QPushButton>("emitir")->click();
        QVERIFY(t_->toasts.contem(TipoToast::error, "Erro",
            "- Selecione o cadastro do sensor padrão\n- Selecione o cadastro do(s) sensor(es) teste(s)"));
        // "Não" to the furnace of a new automatic linking unlinks it.
        t_->mensagens.respostas
            = { Mensagens::Resposta::sim, Mensagens::Resposta::sim, Mensagens::Resposta::nao };
        w<QPushButton>("carregar")->click();
        QVERIFY(vinculado(cadastro(1)) && vinculado(cadastro(2)));
        QVERIFY(w("codigo")->text().isEmpty());
        QVERIFY(!vinculado(w<QToolButton>("cadastro_forno")));
        // The certificate cites the furnace and the reference, in the download's unit.
        EXIGE_FERRAMENTA_PDF("pdftotext");
        const QString texto = teste::texto_pdf(certificados() + "/" + emitido, teste::Disposicao::fluxo);
        for (const char* citado : { "(°F)", "F-PLX", "REF-P" })
            QVERIFY2(texto.contains(QString::fromUtf8(citado)), citado);
    }

    void vinculo_manual_e_remocao()
    {
        abrir(teste_interno);
        conectar();
        descarregar();
        // Entry 0 of these menus selects or changes the link and entry 1 removes it; the furnace's
        // button has the same order.
        escolher(cadastro(1)->menu()->actions().at(0));
        QPointer<Sensor_tela_busca> picker = j_->findChild<Sensor_tela_busca*>();
        QVERIFY(picker);
        // Finds a sensor by the id in column 0, whatever the order of the rows; -1 if it is not
        // listed, which gives an invalid index and selects nothing.
        const auto linha_de = [&](qlonglong id) {
            for (int i = 0; i < picker->modelo->rowCount(); ++i)
                if (picker->modelo->index(i, 0).data().toLongLong() == id)
                    return i;
            return -1;
        };
        const auto selecionar = [&](qlonglong id) {
            picker->tabela->selectionModel()->select(picker->modelo->index(linha_de(id), 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            picker->btn_definir->click();
        };
        // A Pt100 for a K channel is refused by type, and the picker stays open: the next choice
        // is made in the same one.
        selecionar(c_.pt02);
        QCOMPARE(t_->mensagens.caixas.last().texto,
            QStringLiteral("O tipo de sensor não corresponde ao obtido do forno"));
        // The follow-up asks, "Não" puts the channel's own tag back.
        t_->mensagens.respostas = { Mensagens::Resposta::nao };
        selecionar(c_.tk99);
        QVERIFY(t_->mensagens.caixas.last().texto.contains("Identificação/TAG: TK-99"));
        QCOMPARE(celula(0, 1), QStringLiteral("TK-01"));
        QVERIFY(!vinculado(cadastro(1)));

        escolher(cadastro(1)->menu()->actions().at(0));
        picker = j_->findChild<Sensor_tela_busca*>();
        selecionar(c_.tk99);
        // A link by hand replaces the tag that came from the furnace with the one in the register.
        QCOMPARE(celula(0, 1), QStringLiteral("TK-99"));
        QVERIFY(vinculado(cadastro(1)));
        escolher(cadastro(1)->menu()->actions().at(1));
        QVERIFY(!vinculado(cadastro(1)));

        // The furnace picker takes only a Plurex; the Plurex needs traceability for the block.
        escolher(w<QToolButton>("cadastro_forno")->menu()->actions().at(0));
        QPointer<padroes::Forno_tela_busca> fornos = j_->findChild<padroes::Forno_tela_busca*>();
        QVERIFY(fornos);
        // Takes the picker by reference, so it works on the new one after the window's furnace
        // menu is opened a second time below.
        const auto escolher_forno = [&](qlonglong id) {
            for (int i = 0; i < fornos->tabela()->rowCount(); ++i)
                if (fornos->tabela()->item(i, 0)->text().toLongLong() == id)
                    fornos->tabela()->selectRow(i);
            fornos->definir();
        };
        escolher_forno(c_.nimbel);
        QCOMPARE(t_->mensagens.caixas.last().texto,
            QStringLiteral("Este modelo não pode ser utilizado para descarregar resultados"));
        escolher_forno(c_.forno);
        QCOMPARE(w("identificacao")->text(), QStringLiteral("F-PLX"));
        escolher(w<QToolButton>("cadastro_forno")->menu()->actions().at(1));
        QVERIFY(w("codigo")->text().isEmpty() && w("identificacao")->text().isEmpty());
        QVERIFY(!vinculado(w<QToolButton>("cadastro_forno")));

        Connector banco = t_->banco();
        // Takes the block's traceability away after the furnace was linked once without trouble,
        // so the refusal that follows can come from nothing else. The link must then not be made,
        // and the code field stays empty.
        banco.update(QStringLiteral("DELETE FROM rastreabilidade WHERE id_pad = ?"), { c_.forno });
        escolher(w<QToolButton>("cadastro_forno")->menu()->actions().at(0));
        fornos = j_->findChild<padroes::Forno_tela_busca*>();
        escolher_forno(c_.forno);
        QVERIFY(t_->toasts.contem(
            TipoToast::error, "Erro", "Esse cadastro não possui rastreabilidade para o bloco utilizado: BT"));
        QVERIFY(w("codigo")->text().isEmpty());
    }
};

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TesteDescarregarResultados)
#include "test_descarregar_resultados.moc"
