// The typical road of a temperature calibration typed by hand: the real window on a
// copy of the shipped database, results typed into the grid, the certificate
// issued and read back from the PDF, the instrument's dates and notifications.
#include "ambiente_de_teste.h"
#include "calibration/entrada_consultas.h"
#include "calibration/inserir_resultados.h"
#include "calibration/janelas_calibration.h"
#include "calibration/power_table.h"
#include "instruments/instrumento_ligacoes.h"
#include "kit/catalogo_janelas.h"
#include "linhas_de_teste.h"
#include "pdf_de_teste.h"
#include "standards/seletores_padroes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace termovix;
using namespace termovix::teste;

namespace {

// The only picker window open, of that kind.
template <typename Picker> Picker* picker_aberto()
{
    // Stays null when no such picker is visible, which the tests also use to prove that one has
    // closed. The visibility check matters because a closed window may remain among the top-level
    // widgets until it is deleted.
    Picker* achado = nullptr;
    for (auto* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Picker*>(w); p && p->isVisible())
            achado = p;
    return achado;
}

// Selects the picker's row of that standard and presses "Definir".
void definir_no_picker(padroes::Padrao_tela_busca* picker, qlonglong id)
{
    auto* tabela = picker->tabela();
    // The id is matched as text against column 0, and rows without an item there are skipped. When
    // the standard is not listed, QVERIFY2 records the failure and leaves only this helper, so the
    // calling test still goes on to its next step.
    int linha = -1;
    for (int r = 0; r < tabela->rowCount(); ++r)
        if (tabela->item(r, 0) && tabela->item(r, 0)->text() == QString::number(id))
            linha = r;
    QVERIFY2(linha >= 0, "standard not listed by the picker");
    tabela->selectRow(linha);
    auto* definir = picker->findChild<QPushButton*>(QStringLiteral("definir"));
    QVERIFY(definir);
    QTest::mouseClick(definir, Qt::LeftButton);
}

// Creates a standard together with its traceability row. The row's nome_esp is the part code, so a
// furnace must be created with the block the test will work on, such as "AT" for the BAT furnace.
// The validity, 10/01/2026, lies after the 14/03/2025 that the tests calibrate on.
qlonglong padrao(Connector& b, const QString& ident, int modelo, const QString& tipo, const QString& mod_for,
    const QString& ver_for, const QString& parte)
{
    const qlonglong id = teste::inserir_padrao(b,
        { { QStringLiteral("identificacao"), ident }, { QStringLiteral("id_modelo"), modelo },
            { QStringLiteral("tipo"), tipo }, { QStringLiteral("mod_for"), mod_for },
            { QStringLiteral("ver_for"), ver_for }, { QStringLiteral("n_serie"), QStringLiteral("S-1") },
            { QStringLiteral("fabricante"), QStringLiteral("Termovix") },
            { QStringLiteral("qtd_fios"), QVariant() },
            { QStringLiteral("probe_auxiliar"), QStringLiteral("0") },
            { QStringLiteral("desc_compl"), QStringLiteral("Sensor de referência") } });
    // The certificate number is derived from the identification, so each standard gets its own,
    // for example CERT-KST-9.
    b.insert(
        QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, identificacao, ultima_calibracao, "
                       "validade, num_cert, rastr) VALUES (?, ?, ?, '10/01/2025', '10/01/2026', ?, 'RBC')"),
        { id, parte, ident, QStringLiteral("CERT-") + ident });
    return id;
}

// The database, clock, toasts and message replies of one test, with a user, certificate
// preferences and a standard already in place. t is declared first because the rest is built from
// it, and it is therefore destroyed last. Each test creates its own, so counters and dates start
// from the same values.
struct Laboratorio {
    AmbienteDeTeste t;
    QString pasta;
    qlonglong kestro = 0;

    Laboratorio()
    {
        pasta = t.pasta() + QStringLiteral("certificados");
        Connector b = t.banco();
        // The name 'tec' has to match the user that abrir() passes to the window. The access row
        // that follows takes its user id from codigo_inserido, so no other insert may come between
        // the two.
        b.insert(
            QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar, nome_completo, cargo) "
                           "VALUES (1, 'tec', '', '0', 'Técnico de Teste', 'Metrologista')"));
        b.insert(QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, 1)"),
            { b.codigo_inserido });
        // Starting the counter at 7 with prefix T- and no suffix makes the first certificate T-8.
        // A test can then tell from the counter alone whether a certificate was issued: 8 if it
        // was, 7 if not.
        b.update(
            QStringLiteral("UPDATE preferencias_certificado SET contador = 7, prefixo = 'T-', sufixo = '', "
                           "nome_emissor = 'Laboratório', pasta = ?"),
            { pasta });
        // instrumento() links this standard to each instrument it creates, so the indicator and
        // transmitter tests can issue without choosing one in the window.
        kestro = padrao(
            b, QStringLiteral("KST-9"), 2, QString(), QString(), QString(), QStringLiteral("KESTRO"));
    }

    // Creates an instrument last calibrated in 2020, with its points, its link to the standard and
    // one pending notification. Issuing should move the date and remove the notification, so both
    // start in a state where the change shows. resolucao belongs to the points, resolucao_sensor
    // to the instrument itself.
    qlonglong instrumento(int tipo, int faixa, const QString& ident, const QStringList& pontos,
        const QString& resolucao, const QString& t4 = {}, const QString& t20 = {},
        const QString& resolucao_sensor = {})
    {
        Connector b = t.banco();
        b.insert(
            QStringLiteral("INSERT INTO instrumento (identificacao, id_tipo, id_faixa, quatro_ma, vinte_ma, "
                           "resolucao_sensor, qtd_periodicidade, tipo_data_periodicidade, qtd_notificar, "
                           "tipo_data_notificar, id_situacao, id_status, ultima_calibracao) "
                           "VALUES (?, ?, ?, ?, ?, ?, 6, 3, 2, 2, 1, 3, '01/01/2020')"),
            { ident, tipo, faixa, t4, t20, resolucao_sensor });
        // Read before the inserts below, because codigo_inserido refers to the latest insert made
        // through b.
        const qlonglong id = b.codigo_inserido;
        for (const auto& p : pontos)
            b.insert(QStringLiteral("INSERT INTO ponto (valor, tolerancia, resolucao, id_instrumento) "
                                    "VALUES (?, '0.5', ?, ?)"),
                { p, resolucao, id });
        b.insert(
            QStringLiteral(
                "INSERT INTO padrao_x_instrumento (id_padrao, id_instrumento, \"desc\") VALUES (?, ?, '')"),
            { kestro, id });
        b.insert(
            QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, 1)"), { id });
        return id;
    }

    // The window deletes itself when closed, so a test must not use the returned pointer after
    // close(); a test that needs to watch the deletion keeps it in a QPointer.
    Inserir_resultados* abrir(qlonglong id, const QString& ident, const QString& tipo, const QString& faixa)
    {
        entrada::Opcoes_entrada op { id, ident, QStringLiteral("tec"), tipo, faixa, {}, {} };
        auto* w = new Inserir_resultados(t, op);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->resize(1000, 600);
        w->show();
        w->activateWindow();
        // QVERIFY expands to a plain return on failure, which does not compile in a function that
        // returns a pointer. The lambda gives it a void function to leave; after a failure abrir()
        // still continues and returns the window.
        [&] { QVERIFY(QTest::qWaitForWindowActive(w)); }();
        // This is the fixture's clock, moved by hand, not a real wait.
        t.tempo.avancar(500);
        return w;
    }

    // Types the reference and the reading of a row through the grid's editor.
    static void digitar(PowerTable* g, int linha, const QString& padrao, const QString& leitura)
    {
        // The item's rectangle is in viewport coordinates, so the mouse events go to the viewport
        // and not to the table. A full click comes before the double click, as with a real mouse,
        // and the double click opens the editor on the reference cell.
        auto* tab = g->tabela();
        const QPoint centro = tab->visualItemRect(tab->item(linha, 1)).center();
        QTest::mousePress(tab->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseRelease(tab->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(tab->viewport(), Qt::LeftButton, {}, centro);
        QVERIFY(g->editor());
        // Selecting everything makes the typed text replace the cell's content; otherwise it could
        // be added to the value already there.
        g->editor()->selectAll();
        QTest::keyClicks(g->editor(), padrao);
        QTest::keyClick(g->editor(), Qt::Key_Return);
        // Return stores the reference and moves the editor on to the reading, so it is checked
        // again and fetched anew from the grid before typing.
        QVERIFY(g->editor());
        g->editor()->selectAll();
        QTest::keyClicks(g->editor(), leitura);
        QTest::keyClick(g->editor(), Qt::Key_Return);
        // Esc goes to the editor and only ends the editing. Sent to the window it would ask
        // whether to discard the values, as valores_digitados_pedem_confirmacao_ate_a_emissao
        // shows.
        QTest::keyClick(g->editor(), Qt::Key_Escape);
    }

    // Index 0 is the last calibration, 1 the next one and 2 the next notification. The id must
    // come from instrumento(), since first() needs a row to exist.
    Linha datas(qlonglong id)
    {
        return t.banco()
            .select(QStringLiteral(
                        "SELECT ultima_calibracao, proxima_calibracao, proxima_notificacao FROM instrumento "
                        "WHERE id = ?"),
                { id })
            .first();
    }

    // Counts the rows of all users: 1 straight after instrumento(), 0 once the certificate is out.
    int notificacoes(qlonglong id)
    {
        return t.banco()
            .select(QStringLiteral("SELECT * FROM notificacoes WHERE id_instrumento = ?"), { id })
            .size();
    }

    int contador()
    {
        return t.banco()
            .select(QStringLiteral("SELECT contador FROM preferencias_certificado"))
            .first()[0]
            .toInt();
    }
};

} // namespace

class TesteInserirResultadosE2E : public QObject {
    Q_OBJECT

private slots:
    void indicador()
    {
        // Stated before the fixture is built, since the text of the certificate is read back with
        // pdftotext. The tests that only count files or look at the window do without it.
        EXIGE_FERRAMENTA_PDF("pdftotext");
        Laboratorio lab;
        const qlonglong id
            = lab.instrumento(2, 1, QStringLiteral("IND/01"), { "100.0", "200.0" }, QStringLiteral("0.1"));
        auto* w = lab.abrir(id, QStringLiteral("IND/01"), QStringLiteral("Indicador de temperatura"),
            QStringLiteral("Termopar tipo K °C"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Inserir Resultados [Indicador de temperatura]"));
        // The field shows the short name of the range, not the description passed to the window.
        QCOMPARE(w->campo_faixa()->text(), QStringLiteral("TC K"));
        QCOMPARE(w->resolucao()->currentText(), QStringLiteral("0.1"));
        QCOMPARE(w->abas()->count(), 1);
        auto* g = w->grade();
        // Each stored point fills the first two columns, the nominal value and the reference; the
        // rest waits for the reading.
        QCOMPARE(g->get_matrix(),
            (QList<QStringList> { { "100.0", "100.0", "", "", "" }, { "200.0", "200.0", "", "", "" } }));

        // Issuing with empty cells stops before anything is written.
        w->botao_emitir()->click();
        QVERIFY(lab.t.toasts.mensagens().contains(QStringLiteral("Preencha todas as células da tabela")));
        QCOMPARE(lab.datas(id)[0].toString(), QStringLiteral("01/01/2020"));

        // The comma is accepted as typed. The error of 0.04 shows as 0.0 with the resolution of
        // 0.1, and 199.93 - 200 = -0.07 shows as -0.1.
        Laboratorio::digitar(g, 0, QStringLiteral("100"), QStringLiteral("100,04"));
        Laboratorio::digitar(g, 1, QStringLiteral("200"), QStringLiteral("199.93"));
        QCOMPARE(g->celula(0, entrada::col_teste), QStringLiteral("100.0"));
        QCOMPARE(g->celula(0, entrada::col_erro), QStringLiteral("0.0"));
        QCOMPARE(g->celula(1, entrada::col_erro), QStringLiteral("-0.1"));
        QVERIFY(!g->celula(0, entrada::col_incerteza).isEmpty());
        // The uncertainty depends on the budget data in the database, so no fixed number is
        // expected here; the cell's value is kept and looked for in the certificate.
        const QString incerteza = g->celula(1, entrada::col_incerteza);

        QTest::keyClick(w, Qt::Key_F5);
        const QStringList arquivos = pdfs(lab.pasta);
        QCOMPARE(arquivos.size(), 1);
        // The slash of IND/01 is dropped from the folder name, where it would otherwise start
        // another directory level.
        QVERIFY(arquivos.first().contains(QStringLiteral("/IND001/")));
        const QString texto = texto_pdf(arquivos.first());
        QVERIFY2(texto.contains(QStringLiteral("T-8")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("199,9")));
        QVERIFY(texto.contains(QStringLiteral("-0,1")));
        // The certificate prints a decimal comma where the grid has a dot. The copy is needed
        // because replace() changes the string it is called on.
        QVERIFY(texto.contains(QString(incerteza).replace('.', ',')));
        QVERIFY(texto.contains(QStringLiteral("KST-9")));
        // The new calibration date is the fixture's current day. The next one is 180 days later,
        // from the 6 periods set in instrumento(), and the notification falls 14 days before that:
        // 14/03 leads to 10/09 and then to 27/08.
        QCOMPARE(lab.datas(id), (Linha { "14/03/2025", "10/09/2025", "27/08/2025" }));
        QCOMPARE(lab.notificacoes(id), 0);
        QCOMPARE(lab.contador(), 8);
        w->close();
    }

    // Typed readings survive a stray Esc, and once issued they close without a question.
    void valores_digitados_pedem_confirmacao_ate_a_emissao()
    {
        Laboratorio lab;
        const qlonglong id
            = lab.instrumento(2, 1, QStringLiteral("IND/02"), { "100.0", "200.0" }, QStringLiteral("0.1"));
        // QPointer turns null when the window is deleted, which is how the end of the test sees
        // that it is really gone.
        QPointer<Inserir_resultados> w = lab.abrir(id, QStringLiteral("IND/02"),
            QStringLiteral("Indicador de temperatura"), QStringLiteral("Termopar tipo K °C"));
        auto* g = w->grade();
        Laboratorio::digitar(g, 0, QStringLiteral("100"), QStringLiteral("100.1"));
        // The answer has to be queued before the key press, because the question is asked and
        // answered while Esc is being handled.
        lab.t.mensagens.respostas.push_back(Mensagens::Resposta::nao);
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(lab.t.mensagens.textos(), (QStringList { "Descartar os valores digitados?" }));
        QVERIFY(w && w->isVisible());
        QCOMPARE(g->celula(0, entrada::col_teste), QStringLiteral("100.1"));

        Laboratorio::digitar(g, 1, QStringLiteral("200"), QStringLiteral("200.1"));
        QTest::keyClick(w, Qt::Key_F5);
        // The counter going from 7 to 8 proves that the certificate was issued; the PDF itself is
        // not read here.
        QCOMPARE(lab.contador(), 8);
        w->botao_sair()->click();
        // Still the one question from the earlier Esc, so leaving after the issue asked nothing.
        QCOMPARE(lab.t.mensagens.textos().size(), 1);
        // Delete on close goes through the event loop, so the pointer is not null immediately
        // after the click and the check has to be retried.
        QTRY_VERIFY(!w);
    }

    // A cell that is not a number stops the issue before the dates move: the
    // instrument is not left recalibrated without its certificate.
    void valor_que_nao_e_numero_nao_move_as_datas()
    {
        Laboratorio lab;
        const qlonglong id
            = lab.instrumento(2, 1, QStringLiteral("IND/02"), { "100.0" }, QStringLiteral("0.1"));
        auto* w = lab.abrir(id, QStringLiteral("IND/02"), QStringLiteral("Indicador de temperatura"),
            QStringLiteral("Termopar tipo K °C"));
        // With the calculation on, the uncertainty column belongs to the budget; switching it off
        // lets the typed text stay in the cell until the issue. set_linha then writes the row
        // without going through the editor.
        w->chave_incerteza()->setChecked(false);
        w->grade()->set_linha(0, { "100.0", "100.0", "100.1", "0.1", "cerca de 0,2" });
        QTest::keyClick(w, Qt::Key_F5);
        QVERIFY(lab.t.toasts.mensagens().contains(
            QStringLiteral("Valor não numérico na tabela de resultados: cerca de 0,2")));
        // Everything that issuing changes is checked in turn: the date, the notification, the
        // folder and the counter must all be as the fixture left them.
        QCOMPARE(lab.datas(id)[0].toString(), QStringLiteral("01/01/2020"));
        QCOMPARE(lab.notificacoes(id), 1);
        QVERIFY(pdfs(lab.pasta).isEmpty());
        QCOMPARE(lab.contador(), 7);
        w->close();
    }

    void transmissor_com_corrente()
    {
        EXIGE_FERRAMENTA_PDF("pdftotext");
        Laboratorio lab;
        // The limits 0 and 400 correspond to 4 and 20 mA, and they are what the current column is
        // calculated from.
        const qlonglong id = lab.instrumento(3, 101, QStringLiteral("TX-1"), { "0", "200", "400" },
            QStringLiteral("0.1"), QStringLiteral("0"), QStringLiteral("400"));
        auto* w = lab.abrir(id, QStringLiteral("TX-1"), QStringLiteral("Transmissor de temperatura"),
            QStringLiteral("Termopar tipo K °C"));
        auto* g = w->grade();
        QCOMPARE(g->colunas().size(), 6);
        Laboratorio::digitar(g, 0, QStringLiteral("0"), QStringLiteral("0.1"));
        Laboratorio::digitar(g, 1, QStringLiteral("200"), QStringLiteral("200"));
        Laboratorio::digitar(g, 2, QStringLiteral("400"), QStringLiteral("399.8"));
        QCOMPARE(g->celula(1, entrada::col_corrente), QStringLiteral("12.0000"));
        // The current follows the reading, not the reference: 4 + 16 · 399.8 / 400 = 19.992, where
        // the reference of 400 would give 20.0000.
        QCOMPARE(g->celula(2, entrada::col_corrente), QStringLiteral("19.9920"));
        w->emitir_certificados();
        const QStringList arquivos = pdfs(lab.pasta);
        QCOMPARE(arquivos.size(), 1);
        const QString texto = texto_pdf(arquivos.first());
        QVERIFY2(texto.contains(QStringLiteral("12,0000")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("19,9920")));
        QVERIFY(texto.contains(QStringLiteral("399,8")));
        QCOMPARE(lab.notificacoes(id), 0);
        QCOMPARE(lab.contador(), 8);
        w->close();
    }

    void termopar_em_forno_bat_com_sensor_de_referencia()
    {
        EXIGE_FERRAMENTA_PDF("pdftotext");
        Laboratorio lab;
        Connector b = lab.t.banco();
        // The part code AT is the block chosen further down; the traceability row of the furnace
        // is stored under it.
        const qlonglong forno = padrao(b, QStringLiteral("FOR-1"), 4, QString(), QStringLiteral("BAT"),
            QStringLiteral("Oderan"), QStringLiteral("AT"));
        const qlonglong sensor = padrao(
            b, QStringLiteral("SP-1"), 5, QStringLiteral("K"), QString(), QString(), QStringLiteral("TP"));
        // The points carry a resolution of 0.1 and the sensor itself 0.01. The window has to take
        // the sensor's, which the two-decimal error further down confirms.
        const qlonglong id = lab.instrumento(6, 301, QStringLiteral("TP-K"), { "200", "400" },
            QStringLiteral("0.1"), {}, {}, QStringLiteral("0.01"));
        auto* w = lab.abrir(id, QStringLiteral("TP-K"), QStringLiteral("Termopar"), QStringLiteral("K"));
        QCOMPARE(w->abas()->count(), 4);
        QCOMPARE(w->abas()->tabText(1), QStringLiteral("Sensor padrão"));
        QCOMPARE(w->abas()->tabText(2), QStringLiteral("Forno padrão"));
        QCOMPARE(w->abas()->tabText(3), QStringLiteral("Calibrador padrão"));
        QCOMPARE(w->resolucao()->currentText(), QStringLiteral("0.01"));

        // The reference sensor before the furnace empties the grid without a toast.
        w->define_sensor_padrao(QString::number(sensor));
        QCOMPARE(w->grade()->linhas(), 0);
        QVERIFY(lab.t.toasts.toasts.isEmpty());
        QCOMPARE(w->junta()->currentText(), QStringLiteral("junta fria interna"));

        // A cell edited with no furnace chosen empties the grid, this time with the toast.
        {
            auto* g = w->grade();
            // The grid was emptied above, so a row is put back by hand to have a reading cell to
            // edit. Column 2 is that cell.
            g->adicionar_linha({ "200", "200", "", "", "" });
            auto* tab = g->tabela();
            const QPoint centro = tab->visualItemRect(tab->item(0, 2)).center();
            QTest::mousePress(tab->viewport(), Qt::LeftButton, {}, centro);
            QTest::mouseRelease(tab->viewport(), Qt::LeftButton, {}, centro);
            QTest::mouseDClick(tab->viewport(), Qt::LeftButton, {}, centro);
            QVERIFY(g->editor());
            QTest::keyClicks(g->editor(), QStringLiteral("200.1"));
            QTest::keyClick(g->editor(), Qt::Key_Return);
            QCOMPARE(g->linhas(), 0);
            // The editor must go away together with the row it was editing.
            QVERIFY(!g->editor());
            QCOMPARE(lab.t.toasts.mensagens(), (QStringList { "Defina os padrões antes de inserir pontos" }));
        }

        w->emitir_certificados();
        // Two messages because the refused issue repeats the text of the emptied grid; the PDF
        // check below shows that it wrote nothing.
        QCOMPARE(lab.t.toasts.mensagens().size(), 2);
        QCOMPARE(
            lab.t.toasts.mensagens().last(), QStringLiteral("Defina os padrões antes de inserir pontos"));
        QVERIFY(pdfs(lab.pasta).isEmpty());

        w->define_forno_padrao(QString::number(forno));
        QCOMPARE(w->lado()->count(), 2);
        QCOMPARE(w->lado()->itemText(0), QStringLiteral("BT"));
        QCOMPARE(w->lado()->itemText(1), QStringLiteral("AT"));
        w->lado()->setCurrentIndex(1);
        // QComboBox emits activated only when the user picks an item, not from setCurrentIndex, so
        // the signal is sent by hand for the window to take the new block.
        emit w->lado()->activated(1);
        QCOMPARE(w->bloco(), QStringLiteral("AT"));
        // AT is the second entry of the BAT furnace's list, hence forno2.
        QCOMPARE(w->nome_bloco(), QStringLiteral("forno2"));

        auto* g = w->grade();
        // Choosing the furnace does not bring the lost points back, so both are added again before
        // typing.
        g->adicionar_linha({ "200", "200", "", "", "" });
        g->adicionar_linha({ "400", "400", "", "", "" });
        Laboratorio::digitar(g, 0, QStringLiteral("200"), QStringLiteral("200.456"));
        Laboratorio::digitar(g, 1, QStringLiteral("400"), QStringLiteral("399.5"));
        // 200.456 - 200 = 0.456, which gives 0.46 with the two decimals of the sensor's
        // resolution.
        QCOMPARE(g->celula(0, entrada::col_erro), QStringLiteral("0.46"));
        QVERIFY(!g->celula(0, entrada::col_incerteza).isEmpty());
        // No message box so far means that the furnace budget was calculated for both points
        // without a failure to report.
        QVERIFY(lab.t.mensagens.caixas.isEmpty());

        const auto lista = w->padroes(QStringLiteral("TP"));
        // No calibrator was chosen, so only the furnace and the reference sensor are listed, the
        // furnace under its block. The sensor chosen before the furnace is still in force.
        QCOMPARE(lista.size(), 2);
        QCOMPARE(lista[0].codigo_parte, QStringLiteral("AT"));
        QCOMPARE(lista[1].codigo_parte, QStringLiteral("TP"));

        w->emitir_certificados();
        const QStringList arquivos = pdfs(lab.pasta);
        QCOMPARE(arquivos.size(), 1);
        const QString texto = texto_pdf(arquivos.first());
        QVERIFY2(texto.contains(QStringLiteral("200,46")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("399,50")));
        QVERIFY(texto.contains(QStringLiteral("FOR-1")));
        QVERIFY(texto.contains(QStringLiteral("SP-1")));
        QCOMPARE(lab.notificacoes(id), 0);
        w->close();
    }

    // A sensor has no calibration points of its own: its resolution still comes from
    // its record, and a typed reading reaches the certificate as typed.
    void sensor_sem_pontos_ate_o_certificado_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<int>("faixa");
        QTest::addColumn<QString>("nome_faixa");
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<QString>("leitura");
        QTest::addColumn<QString>("erro");
        QTest::addColumn<QStringList>("no_pdf");
        // The two cases differ in type and resolution: 200.6 - 200 = 0.6 with one decimal, and
        // 199.97 - 200 = -0.03 with two. The reference of 200 must appear in the certificate with
        // the same number of decimals, 200,0 or 200,00.
        QTest::newRow("termopar") << 6 << "Termopar" << 301 << "K"
                                  << "0.1"
                                  << "200.6"
                                  << "0.6" << QStringList { "200,0", "200,6", "0,6" };
        QTest::newRow("termorresistência") << 7 << "Termorresistência" << 321 << "Pt100 IEC"
                                           << "0.01"
                                           << "199.97"
                                           << "-0.03" << QStringList { "200,00", "199,97", "-0,03" };
    }
    void sensor_sem_pontos_ate_o_certificado()
    {
        QFETCH(int, tipo);
        QFETCH(QString, descricao);
        QFETCH(int, faixa);
        QFETCH(QString, nome_faixa);
        QFETCH(QString, resolucao);
        QFETCH(QString, leitura);
        QFETCH(QString, erro);
        QFETCH(QStringList, no_pdf);
        EXIGE_FERRAMENTA_PDF("pdftotext");
        Laboratorio lab;
        Connector b = lab.t.banco();
        const qlonglong forno = padrao(b, QStringLiteral("FOR-1"), 4, QString(), QStringLiteral("BAT"),
            QStringLiteral("Oderan"), QStringLiteral("AT"));
        // No points and no point resolution: the sensor's own resolution, the last argument, is
        // the only place the window can get it from.
        const qlonglong id
            = lab.instrumento(tipo, faixa, QStringLiteral("SEN-1"), {}, QString(), {}, {}, resolucao);
        auto* w = lab.abrir(id, QStringLiteral("SEN-1"), descricao, nome_faixa);
        QCOMPARE(w->resolucao()->currentText(), resolucao);
        QCOMPARE(w->grade()->linhas(), 0);

        w->define_forno_padrao(QString::number(forno));
        w->lado()->setCurrentIndex(1);
        emit w->lado()->activated(1);
        auto* g = w->grade();
        // Only the nominal value is given; digitar() types the reference and the reading, and the
        // recalculation fills the last two cells.
        g->adicionar_linha({ "200", "", "", "", "" });
        Laboratorio::digitar(g, 0, QStringLiteral("200"), leitura);
        QCOMPARE(g->celula(0, entrada::col_teste), leitura);
        QCOMPARE(g->celula(0, entrada::col_erro), erro);
        // If the uncertainty is missing, the failure prints the message boxes shown so far, where
        // a reason may be found.
        QVERIFY2(
            !g->celula(0, entrada::col_incerteza).isEmpty(), qPrintable(lab.t.mensagens.textos().join('|')));

        // No reference sensor has been chosen here, unlike in the previous test; the furnace and
        // its block are enough to issue.
        w->emitir_certificados();
        const QStringList arquivos = pdfs(lab.pasta);
        QCOMPARE(arquivos.size(), 1);
        const QString texto = texto_pdf(arquivos.first());
        // The whole text of the PDF goes into the failure message, since a missing number alone
        // would not tell what was printed in its place.
        for (const QString& esperado : no_pdf)
            QVERIFY2(
                texto.contains(esperado), qPrintable(esperado + QStringLiteral(" não está em:\n") + texto));
        w->close();
    }

    void selecionar_abre_os_pickers_dos_padroes()
    {
        Laboratorio lab;
        Connector b = lab.t.banco();
        // Three standards for three different outcomes: a furnace that the manual entry refuses,
        // one that it accepts, and a Pt100 reference sensor for the resistance thermometer.
        const qlonglong vortal = padrao(b, QStringLiteral("FOR-V"), 4, QString(), QStringLiteral("MT"),
            QStringLiteral("Vortal"), QStringLiteral("MT"));
        const qlonglong forno = padrao(b, QStringLiteral("FOR-2"), 4, QString(), QStringLiteral("BMT"),
            QStringLiteral("Nimbel"), QStringLiteral("BT"));
        const qlonglong sensor = padrao(b, QStringLiteral("SP-2"), 6, QStringLiteral("Pt100 IEC"), QString(),
            QString(), QStringLiteral("TR"));
        const qlonglong id = lab.instrumento(
            7, 301, QStringLiteral("PT-1"), { "100" }, QStringLiteral("0.1"), {}, {}, QStringLiteral("0.01"));
        auto* w = lab.abrir(
            id, QStringLiteral("PT-1"), QStringLiteral("Termorresistência"), QStringLiteral("Pt100 IEC"));

        // Furnace: the manual entry's editions only; a Vortal is refused and the picker stays.
        w->abas()->setCurrentIndex(2);
        QTest::mouseClick(w->botao_selecionar_forno(), Qt::LeftButton);
        auto* fornos = picker_aberto<padroes::Forno_tela_busca>();
        QVERIFY(fornos);
        definir_no_picker(fornos, vortal);
        QCOMPARE(lab.t.mensagens.textos(),
            (QStringList { "Este modelo não pode ser utilizado em multicalibrações" }));
        // A refusal leaves the picker open and the window without a furnace, so the second attempt
        // below goes through the same picker.
        QVERIFY(fornos->isVisible());
        QVERIFY(!w->forno());
        definir_no_picker(fornos, forno);
        QVERIFY(!picker_aberto<padroes::Forno_tela_busca>());
        QCOMPARE(w->forno()->padrao.identificacao, QStringLiteral("FOR-2"));
        QCOMPARE(w->lado()->count(), 2);
        // No block is picked here: the first entry of the list, BT for a BMT furnace, is taken by
        // default.
        QCOMPARE(w->bloco(), QStringLiteral("BT"));
        // The stored point of 100 is still in the grid, because the furnace was chosen before
        // anything triggered a recalculation without one.
        QCOMPARE(w->grade()->linhas(), 1);

        w->abas()->setCurrentIndex(1);
        QTest::mouseClick(w->botao_selecionar_sensor(), Qt::LeftButton);
        auto* sensores = picker_aberto<padroes::Sensor_padrao_tela_busca>();
        QVERIFY(sensores);
        definir_no_picker(sensores, sensor);
        QVERIFY(!picker_aberto<padroes::Sensor_padrao_tela_busca>());
        QCOMPARE(w->sensor()->padrao.identificacao, QStringLiteral("SP-2"));
        // A resistance thermometer has no cold junction to choose, and padrao() leaves the wire
        // count null, so the field shows only "-".
        QCOMPARE(w->junta()->currentText(), QStringLiteral("-"));

        w->abas()->setCurrentIndex(3);
        QTest::mouseClick(w->botao_selecionar_calibrador(), Qt::LeftButton);
        auto* calibradores = picker_aberto<padroes::Calibrador_tela_busca>();
        QVERIFY(calibradores);
        definir_no_picker(calibradores, lab.kestro);
        QVERIFY(!picker_aberto<padroes::Calibrador_tela_busca>());
        QCOMPARE(w->calibrador()->padrao.identificacao, QStringLiteral("KST-9"));
        QCOMPARE(w->calibrador()->padrao.modelo, QStringLiteral("Kestro 200"));
        // The only box in the whole test is the refusal of the first furnace; the three accepted
        // choices raised none.
        QCOMPARE(lab.t.mensagens.caixas.size(), 1);
        w->close();
    }

    void lista_de_instrumentos_abre_as_janelas()
    {
        CatalogoJanelas catalogo;
        registrar_janelas_calibration(catalogo);
        const LigacoesInstrumentos& ligacoes = catalogo.ligacoes<LigacoesInstrumentos>();
        // An entry that the registration left unset would convert to false here, and the list of
        // instruments would have no window to open.
        QVERIFY(bool(ligacoes.resultados_temperatura));
        QVERIFY(bool(ligacoes.resultados_pressao));
        Laboratorio lab;
        const qlonglong id = lab.instrumento(2, 1, QStringLiteral("IND-2"), { "10" }, QStringLiteral("0.1"));
        // Declared after lab, so it is destroyed first, while the fixture still exists.
        QWidget dono;
        dono.show();
        ligacoes.resultados_temperatura(lab.t, &dono,
            PedidoResultados { id, QStringLiteral("IND-2"), QStringLiteral("tec"),
                QStringLiteral("Indicador de temperatura"), QStringLiteral("Termopar tipo K °C") });
        lab.t.tempo.avancar(500);
        Inserir_resultados* aberta = nullptr;
        // The link does not hand the window back, so it is looked for among the top-level widgets
        // by its type.
        for (auto* w : QApplication::topLevelWidgets())
            if (auto* i = qobject_cast<Inserir_resultados*>(w))
                aberta = i;
        QVERIFY(aberta);
        // One row, for the single point of 10, shows that the request reached the window with the
        // right instrument.
        QCOMPARE(aberta->grade()->linhas(), 1);
        aberta->close();
    }
};

QTEST_MAIN(TesteInserirResultadosE2E)
#include "test_inserir_resultados_e2e.moc"
