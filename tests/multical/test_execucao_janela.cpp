// A multicalibration run from its window: the checks before it, the run tab and the
// roles of the two buttons, the dialogs as the operator answers them, leaving the
// window in every phase, and the certificates at the end.
#include "apoio_janela_multical.h"
#include "apoio_multical.h"
#include "bancada_em_memoria.h"
#include "cenario_certificado.h"
#include "conduzir_corrida.h"
#include "kit/dialogo_resposta.h"
#include "kit/spinner.h"
#include "multical/aba_execucao.h"
#include "multical/caixa_limitada.h"
#include "multical/diario_corrida.h"
#include "multical/execucao.h"
#include "multical/execucoes_tela_interrompidas.h"
#include "multical/messagebox_sensor.h"
#include "pdf_de_teste.h"
#include "registries/acesso_instrumento.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>

using namespace termovix;
using namespace termovix::teste;
using Fase = Multicalibracoes_tela_cadastrar::Fase;

namespace {

// Two thermocouples on block MT (side 2) of an Oderan furnace of the bench, in memory.
struct Bancada {
    // Declared first, so it is destroyed last: the devices, and the window that works on this
    // installation, are gone before it. The destructor body deletes the window itself, ahead of
    // all the members.
    InstalacaoMultical inst;
    DispositivoEmMemoria forno;
    // Opened when a run asks for the port "kestro", which only corridas_ate_os_certificados types
    // into the window. In the other tests the device exists but no window names its port.
    DispositivoEmMemoria calibrador { kestro_simulado(25.0) };
    // The window deletes itself once it has closed, as in the program.
    QPointer<Multicalibracoes_tela_cadastrar> janela;
    // Counts the calls of the callback that montar hands to the window. It tells the moment of an
    // abort from the closing that follows it. Windows opened through abrir_multicalibracao do not
    // get this callback, so tests that replace janela that way cannot rely on it.
    int saidas = 0;

    // so_instalacao: the installation and the devices only; the test builds the window.
    explicit Bancada(multical::Tipo tipo = multical::Tipo::sensores, bool so_instalacao = false,
        const QString& modelo_forno = QStringLiteral("BMT"))
        : forno(forno_simulado(modelo_forno))
    {
        // Any port name other than "kestro" opens the furnace, so a mistyped name still reaches a
        // device. The lambda keeps this and returns the members below, so a Bancada must stay
        // where it was built and must not be copied or moved.
        inst.portas.fabrica = [this](const QString& porta) {
            return porta == QStringLiteral("kestro") ? calibrador.abrir() : forno.abrir();
        };
        // The port factory is already in place here, so both ways of building share the same
        // devices. After this return janela is null, and the test must call montar before it uses
        // aba, ate_a_fase or the window.
        if (so_instalacao)
            return;
        const bool indicadores = tipo == multical::Tipo::indicadores;
        inst.instrumento(indicadores ? 2 : 6, QStringLiteral("A1"));
        inst.instrumento(indicadores ? 2 : 6, QStringLiteral("A2"));
        const qlonglong id_forno
            = inst.forno(QStringLiteral("F-1"), QStringLiteral("BMT"), QStringLiteral("Oderan"));
        montar(tipo, { QStringLiteral("A1"), QStringLiteral("A2") }, id_forno, 1,
            { QStringLiteral("100"), QStringLiteral("200") });
        // Sensors without a reference sensor need one of their own as the stabilisation channel,
        // or the start is refused. Row 0 is A1, which is why the run tab later names "Canal 1" in
        // its criterion. Indicators skip this step because the furnace's PV takes that role.
        if (!indicadores) {
            selecionar(filho<QTreeView>(*janela, "tabela_instrumentos"), { 0 });
            janela->define_sensor_estabilizacao();
        }
    }

    // The window with these instruments, the furnace's block at lado (0 the first) and
    // the points, as the user sets it up.
    void montar(multical::Tipo tipo, const QStringList& instrumentos, qlonglong id_forno, int lado,
        const QStringList& pontos)
    {
        // release() gives up the owning pointer because the window deletes itself after closing; a
        // second owner would delete it twice. The QPointer only watches and turns null when the
        // window goes, which the tests use to see that it went.
        janela = nova(inst, tipo, [this] { ++saidas; }).release();
        // assign replaces whatever was queued, with one answer per instrument. A test that scripts
        // its own prompts, such as the name of the definition or the typed readings, must
        // therefore do it after montar.
        inst.prompts.respostas.assign(instrumentos.size(), QStringLiteral("junta fria interna"));
        for (const QString& i : instrumentos)
            adicionar_instrumento(*janela, i);
        // The furnace goes in before the block, since the index counts among that furnace's
        // blocks: 1 is MT on a BMT and AT on a BAT. Points come last, so they are added with the
        // furnace and the block already chosen.
        filho<QLineEdit>(*janela, "forno_padrao/codigo")->setText(QString::number(id_forno));
        filho<QComboBox>(*janela, "lado")->setCurrentIndex(lado);
        filho<QLineEdit>(*janela, "porta_forno")->setText(QStringLiteral("forno"));
        for (const QString& p : pontos)
            adicionar_ponto(*janela, p);
    }

    ~Bancada()
    {
        // The window goes first, while the installation and devices it uses still exist. Deleting
        // through a null QPointer does nothing, so a window that closed and deleted itself is fine
        // here. The second call completes the removal of windows that are closed but not yet
        // deleted.
        delete janela.data();
        descartar_fechadas();
    }

    // Null until a start has passed the checks, because the run tab is only created then. Callers
    // start the run first, and janela must still exist.
    AbaExecucao* aba() const { return janela->findChild<AbaExecucao*>(); }

    // Answers the dialogs with OK once their countdown allows it and ticks the clock
    // until parar answers true; false when it got nowhere for seconds of real time.
    bool rodar(const std::function<bool()>& parar, const std::function<bool(QWidget*)>& dialogo = {})
    {
        // The dialogo callback sees a dialog before it is answered. It returns true when it dealt
        // with the dialog itself, as the abort test does, and false to let the driver answer OK,
        // which also suits a callback that only records what it saw.
        return conduzir_corrida(inst.tempo, parar, dialogo);
    }
    bool ate_a_fase(Fase fase)
    {
        // The condition reads the window on each pass, so it suits runs whose window stays open. A
        // test in which the window might close must check janela for null in its own condition.
        return rodar([this, fase] { return janela->fase() == fase; });
    }
};

bool visivel_so(QTabWidget* abas, const QString& titulo)
{
    // Each tab's visibility must equal whether its title is the wanted one, so a second visible
    // tab fails as surely as a hidden target. If no tab carries the title and all are hidden, the
    // loop passes and the comparison of the current tab's text fails instead.
    for (int i = 0; i < abas->count(); ++i)
        if (abas->isTabVisible(i) != (abas->tabText(i) == titulo))
            return false;
    return abas->tabText(abas->currentIndex()) == titulo;
}

// The certificates' scenario with its K thermocouple and Pt100 in a window on block BT,
// the reference sensor chosen: a run ready to start.
Cenario dois_sensores_com_padrao(Bancada& b, const QString& pasta, const QStringList& pontos)
{
    Cenario c;
    {
        // The connection lives only in this inner block, so it is released before montar builds
        // the window on the same installation.
        Connector banco = b.inst.banco();
        c = preparar_cenario(banco, pasta, false);
        // Read through the ordinary input, as the sensor picker requires.
        banco.update(QStringLiteral("UPDATE instrumento SET probe_auxiliar = 0 WHERE id IN (?, ?)"),
            { c.termopar, c.pt100 });
    }
    // The order of the instruments matters to the callers: the thermocouple is first and the Pt100
    // second, in the result columns and in the certificates. With the reference, a result row has
    // four cells: point, reference, thermocouple, Pt100.
    b.montar(
        multical::Tipo::sensores, { QStringLiteral("TP-K-15"), QStringLiteral("PT-07") }, c.forno, 0, pontos);
    // Choosing a reference sensor also settles the stabilisation channel, which then reads "Canal
    // 0". That is why no define_sensor_estabilizacao call is needed here.
    filho<QLineEdit>(*b.janela, "sensor_padrao/codigo")->setText(QString::number(c.sensor));
    return c;
}

} // namespace

class TesteExecucaoJanela : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, even when a failed QVERIFY
    // left the function early. Windows still open therefore do not leak into the next case.
    void cleanup() { fechar_todas(); }

    void verificacoes_recusam_e_nada_muda()
    {
        InstalacaoMultical inst;
        auto j = nova(inst, multical::Tipo::sensores);
        // A shortcut fires only while its window is active, so ativar has to come before the key
        // press. Without it F5 could be lost and the test would fail for a reason unrelated to the
        // checks.
        ativar(j.get());
        QTest::keyClick(j.get(), Qt::Key_F5);
        QVERIFY(!inst.toasts.toasts.isEmpty());
        QCOMPARE(inst.toasts.toasts.last().titulo, QStringLiteral("Erro"));
        // All the problems come in one toast, one line each and in a fixed order, rather than one
        // toast per problem. The space after "calibração" in the fourth line is part of the
        // expected text, so trimming it makes the comparison fail.
        QCOMPARE(inst.toasts.toasts.last().mensagem,
            (QStringLiteral("- Insira sensores a serem calibrados\n"
                            "- Defina um sensor de estabilização\n"
                            "- Selecione o cadastro do forno padrão\n"
                            "- Adicione pontos de calibração \n"
                            "- Adicione a porta de comunicação do forno padrão")));
        QCOMPARE(j->fase(), Fase::configuracao);
        // Still six tabs and no AbaExecucao: a refused start must not have built the run tab. The
        // save button is checked for the same reason, since an accepted start hides or removes it.
        QCOMPARE(filho<QTabWidget>(*j, "abas")->count(), 6);
        QVERIFY(!j->findChild<AbaExecucao*>());
        QCOMPARE(filho<QPushButton>(*j, "executar")->text(), QStringLiteral("Executar calibração (F5)"));
        QVERIFY(filho<QPushButton>(*j, "salvar"));
    }

    void ponto_fora_do_bloco_e_padrao_sem_rastreabilidade()
    {
        Bancada b;
        // Added to the 100 and 200 of the bench, which MT accepts, so only 700 is reported,
        // printed with one decimal as "700.0". The reference sensor below has no traceability
        // record, which gives the second line of the same toast.
        adicionar_ponto(*b.janela, QStringLiteral("700"));
        const qlonglong sensor = b.inst.termopar_padrao(QStringLiteral("REF"));
        filho<QLineEdit>(*b.janela, "sensor_padrao/codigo")->setText(QString::number(sensor));
        filho<QPushButton>(*b.janela, "executar")->click();
        QVERIFY(b.inst.toasts.contem(TipoToast::error, QStringLiteral("Erro"),
            QStringLiteral("- Ponto 700.0 está fora dos limites do forno padrão\n"
                           "- Inclua a rastreabilidade do sensor padrão")));
        QCOMPARE(b.janela->fase(), Fase::configuracao);
        // Zero commands shows that the checks finish before anything is sent to the furnace, so a
        // refused run cannot have changed its set point.
        QCOMPARE(b.forno.comandos(), 0);
    }

    void corrida_pela_janela()
    {
        Bancada b;
        QShortcut* salvar = nullptr;
        // Found by its key, since the window has several shortcuts. The pointer is kept across the
        // start to show that the same shortcut goes from enabled to disabled: hiding the button
        // alone would leave Ctrl+S working during a run.
        for (QShortcut* a : b.janela->findChildren<QShortcut*>())
            if (a->key() == QKeySequence(Qt::CTRL | Qt::Key_S))
                salvar = a;
        QVERIFY(salvar && salvar->isEnabled());

        ativar(b.janela.data());
        QTest::keyClick(b.janela.data(), Qt::Key_F5);
        QVERIFY2(b.inst.toasts.toasts.isEmpty(), qPrintable(b.inst.toasts.mensagens().join('|')));
        QCOMPARE(b.janela->fase(), Fase::execucao);
        QVERIFY(visivel_so(filho<QTabWidget>(*b.janela, "abas"), QStringLiteral("Calibração")));
        QVERIFY(!salvar->isEnabled());
        descartar_fechadas();
        // The start may either hide the save button or schedule it for deletion. After
        // descartar_fechadas both outcomes are settled, so the test accepts a missing button as
        // well as a hidden one.
        const auto* botao_salvar = filho<QPushButton>(*b.janela, "salvar");
        QVERIFY(!botao_salvar || botao_salvar->isHidden());
        QCOMPARE(
            filho<QPushButton>(*b.janela, "executar")->text(), QStringLiteral("Emitir certificados (F5)"));
        // The button takes its new role at once but stays disabled until the run reaches
        // pronta_para_emitir. The label alone therefore does not say that certificates can be
        // issued.
        QVERIFY(!filho<QPushButton>(*b.janela, "executar")->isEnabled());
        QCOMPARE(filho<QPushButton>(*b.janela, "sair")->text(), QStringLiteral("Abortar (Esc)"));

        AbaExecucao* aba = b.aba();
        QCOMPARE(aba->padrao->text(), QStringLiteral("Interno"));
        QCOMPARE(aba->unidade->text(), QStringLiteral("°C"));
        // The tolerance and time are read from the window's own fields, so a change of their
        // defaults does not break this test. Channel 1 is A1, the sensor the bench chose for
        // stabilisation.
        QCOMPARE(aba->criterio->text(),
            QStringLiteral("Canal 1: ±%1 °C x %2s")
                .arg(filho<CaixaLimitada>(*b.janela, "temperatura")->text(),
                    filho<CaixaLimitada>(*b.janela, "tempo")->text()));
        // At the start a row holds its point with two decimals and an empty cell per channel.
        // Without a reference sensor there is no reference column, so column 2 is already the
        // second channel.
        QCOMPARE(linha_modelo(aba->resultados, 0), (QStringList { "100.00", "", "" }));
        QCOMPARE(aba->resultados->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Canal 2"));
        QVERIFY(aba->spinner_forno);
        QVERIFY(!aba->spinner_calibrador);

        // F5 while the run goes on does nothing.
        QVERIFY(b.rodar([aba] { return aba->set_point->text() == QStringLiteral("100.0"); }));
        QTest::keyClick(b.janela.data(), Qt::Key_F5);
        QVERIFY2(b.inst.toasts.toasts.isEmpty(), qPrintable(b.inst.toasts.mensagens().join('|')));
        QCOMPARE(b.janela->fase(), Fase::execucao);
        QCOMPARE(aba->rotulo_progresso->text(), QStringLiteral("Progresso (0/2)"));

        QVERIFY(b.ate_a_fase(Fase::pronta_para_emitir));
        QCOMPARE(aba->status_->text(), QStringLiteral("✔ Calibração concluída"));
        QCOMPARE(aba->rotulo_progresso->text(), QStringLiteral("Progresso (2/2)"));
        QCOMPARE(aba->barra->value(), 100);
        QCOMPARE(aba->set_point->text(), QStringLiteral("Desligado"));
        QCOMPARE(aba->spinner_forno->text(), QStringLiteral("Desconectado"));
        QCOMPARE(aba->spinner_forno->estado(), QStringLiteral("danger"));
        // Readings are simulated, so they are compared with a margin and not exactly. The margin
        // still catches values in the wrong row: in the row of 100 a cell must lie between 95 and
        // 105, which a reading taken at 200 does not.
        for (int l = 0; l < 2; ++l) {
            const QStringList linha = linha_modelo(aba->resultados, l);
            QCOMPARE(linha.size(), 3);
            for (int c = 1; c < 3; ++c)
                QVERIFY2(
                    std::abs(linha[c].toDouble() - linha[0].toDouble()) < 5, qPrintable(linha.join(' ')));
        }
        QVERIFY(filho<QPushButton>(*b.janela, "executar")->isEnabled());
    }

    void dialogo_do_sensor_mostra_os_dados_e_aborta_data()
    {
        QTest::addColumn<int>("como"); // 0 button, 1 Esc, 2 frame
        QTest::newRow("Abortar (Esc)") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("fechar") << 2;
    }
    void dialogo_do_sensor_mostra_os_dados_e_aborta()
    {
        QFETCH(int, como);
        Bancada b;
        filho<QPushButton>(*b.janela, "executar")->click();
        QStringList dados;
        QString prompt, ok_texto, status, spinner;
        // Starts at -1 so that a dialog that never appeared cannot pass for an abort with no
        // closing yet, which must give exactly 0.
        int saidas_no_aborto = -1;
        const bool ok = b.rodar([&b] { return b.saidas > 0; },
            [&](QWidget* w) {
                // Other dialogs are left to the driver, which answers OK. Returning true after an
                // abort matters too: the driver must not press OK on a dialog that has just been
                // dismissed.
                auto* s = qobject_cast<Messagebox_sensor*>(w);
                if (!s)
                    return false;
                // All of the dialog's texts are copied before it is dismissed, because
                // descartar_fechadas below may delete it. Nothing may touch s after that call.
                prompt = s->texto->text();
                for (QLineEdit* c : s->campos)
                    dados << c->text();
                ok_texto = s->btn_ok->text();
                if (como == 0)
                    s->btn_abortar->click();
                else if (como == 1)
                    QTest::keyClick(s, Qt::Key_Escape);
                else
                    s->close();
                descartar_fechadas();
                // The abort texts have to be read here, between the abort and the closing of the
                // window a second later. Once rodar returns the window has closed and they are out
                // of reach. saidas is sampled for the same reason.
                status = b.aba()->status_->text();
                spinner = b.aba()->spinner_forno->text();
                saidas_no_aborto = b.saidas;
                return true;
            });
        QVERIFY(ok);
        QCOMPARE(prompt,
            QStringLiteral(
                "Conecte o sensor teste de estabilização no canal de entrada do instrumento de leitura"));
        // Fields are appended on each appearance, so six also proves that the dialog came up once;
        // a second appearance would give twelve. Index 1 is the identification and index 5 the
        // channel, both of the stabilisation sensor A1.
        QCOMPARE(dados.size(), 6);
        QCOMPARE(dados[1], QStringLiteral("A1"));
        QCOMPARE(dados[5], QStringLiteral("1"));
        QCOMPARE(ok_texto, QStringLiteral("OK"));
        QCOMPARE(status, QStringLiteral("✖ Calibração abortada"));
        QCOMPARE(spinner, QStringLiteral("Forno: Abortando a calibração..."));
        QCOMPARE(saidas_no_aborto, 0);
        // Closed one second after the abort; nothing afterwards.
        QCOMPARE(b.saidas, 1);
        // Ten more seconds on the simulated clock must not add a command. A timer of the aborted
        // run that was still alive would show up here as a changed count.
        const int comandos = b.forno.comandos();
        b.inst.tempo.avancar(10000);
        QCOMPARE(b.forno.comandos(), comandos);
    }

    void fechar_pela_moldura_aborta_a_corrida()
    {
        Bancada b;
        filho<QPushButton>(*b.janela, "executar")->click();
        QVERIFY(b.rodar([&b] { return b.aba()->tempo->text() == QStringLiteral("100"); }));
        // close() must return true without a question: during the run the frame aborts directly,
        // while after the run it asks first. The window object still exists after this call, so
        // its run can be inspected before the explicit delete.
        QVERIFY(b.janela->close());
        QVERIFY(b.janela->execucao()->abortada());
        QCOMPARE(b.saidas, 1);
        delete b.janela.data();
        const int comandos = b.forno.comandos();
        // Twenty seconds in steps of one, with the event queue served between steps, so that both
        // timers of the simulated clock and posted events get their chance to reach the furnace
        // after the window is gone.
        for (int i = 0; i < 20; ++i) {
            b.inst.tempo.avancar(1000);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QCOMPARE(b.forno.comandos(), comandos);
    }

    void depois_da_corrida_sair_pergunta_antes_de_descartar()
    {
        Bancada b;
        filho<QPushButton>(*b.janela, "executar")->click();
        QVERIFY(b.ate_a_fase(Fase::pronta_para_emitir));
        ativar(b.janela.data());
        // One "não" for Esc and one for the frame: both ways out must ask the same question and
        // both must be refused. The list is then used up, and the later Esc gets the default
        // answer, "sim".
        b.inst.mensagens.respostas = { Mensagens::Resposta::nao, Mensagens::Resposta::nao };
        QTest::keyClick(b.janela.data(), Qt::Key_Escape);
        QVERIFY(!b.janela->close());
        QCOMPARE(b.inst.mensagens.caixas.size(), 2);
        QCOMPARE(b.inst.mensagens.caixas.last().texto,
            QStringLiteral(
                "Os certificados ainda não foram emitidos.\nDeseja descartar os resultados da calibração?"));
        QVERIFY(!b.janela->execucao()->abortada());
        QVERIFY(filho<QPushButton>(*b.janela, "executar")->isEnabled());

        QTest::keyClick(b.janela.data(), Qt::Key_Escape); // unscripted: "sim"
        // Agreeing to discard marks the finished run as aborted and closes the window through the
        // same one-second delay as an abort during the run, hence the step of the clock before
        // saidas is checked.
        QVERIFY(b.janela->execucao()->abortada());
        b.inst.tempo.avancar(1000);
        QCOMPARE(b.saidas, 1);
    }

    void indicadores_com_pv_pedem_o_valor_digitado()
    {
        Bancada b(multical::Tipo::indicadores);
        // Consumed point by point and, within a point, channel by channel: 99.5 and 100.25 belong
        // to 100, 199.9 and 200 to 200. The table shows them with two decimals, so "200" appears
        // as "200.00".
        b.inst.prompts.respostas = { QStringLiteral("99.5"), QStringLiteral("100.25"),
            QStringLiteral("199.9"), QStringLiteral("200") };
        filho<QPushButton>(*b.janela, "executar")->click();
        QStringList prompts;
        QStringList rotulos;
        // The window may close during this run if something goes wrong. Testing janela first ends
        // the wait instead of using a null pointer, and the check after it then prints the
        // messages that explain the closing.
        QVERIFY(b.rodar([&b] { return !b.janela || b.janela->fase() == Fase::pronta_para_emitir; },
            [&](QWidget* w) {
                if (auto* s = qobject_cast<Messagebox_sensor*>(w)) {
                    prompts << s->texto->text();
                    // Cleared for each dialog, so that after the run only the fields of the last
                    // one remain: those of A2 at the second point. The prompts accumulate instead,
                    // and two points with two indicators give four.
                    rotulos.clear();
                    for (QLineEdit* c : s->campos)
                        rotulos << c->text();
                }
                return false;
            }));
        QVERIFY2(b.janela,
            qPrintable(b.inst.mensagens.textos().join('|') + b.inst.toasts.mensagens().join('|')
                + b.inst.prompts.perguntas.join('|')));
        // No dialog for the stabilisation channel: the furnace's PV is read.
        QCOMPARE(prompts, QStringList(4, QStringLiteral("Faça a leitura do valor do indicador")));
        QCOMPARE(rotulos.value(1), QStringLiteral("A2"));
        QCOMPARE(rotulos.value(4), QStringLiteral("NS-A2"));
        QCOMPARE(linha_modelo(b.aba()->resultados, 0), (QStringList { "100.00", "99.50", "100.25" }));
        QCOMPARE(linha_modelo(b.aba()->resultados, 1), (QStringList { "200.00", "199.90", "200.00" }));
        QCOMPARE(b.aba()->resultados->columnCount(), 3);
        QCOMPARE(
            b.inst.prompts.perguntas.first(), QStringLiteral("Canal 1\nInforme o valor no campo abaixo"));
        // Each point's stability question, as the window's yes/no box without a title.
        QStringList estabilizou;
        // Other boxes may be in the list, so the stability questions are picked out by kind, empty
        // title and text. The pattern takes the value with or without decimals, for example "Valor
        // da PV: 100 °C" and "Valor da PV: 100.02 °C".
        for (const Caixa& c : b.inst.mensagens.caixas)
            if (c.tipo == QStringLiteral("sim_nao") && c.titulo.isEmpty()
                && QRegularExpression(QStringLiteral("^Valor da PV: \\d+(\\.\\d+)? °C\nEstabilizou\\?$"))
                       .match(c.texto)
                       .hasMatch())
                estabilizou << c.texto;
        QCOMPARE(estabilizou.size(), 2);
    }

    // With a reference sensor on block BT: one certificate per sensor through the real
    // certificate step, F5 issuing once, and "Sair" closing the window afterwards.
    void emite_um_certificado_por_sensor()
    {
        Bancada b(multical::Tipo::sensores, true);
        const QString pasta = b.inst.pasta() + QStringLiteral("certificados");
        const Cenario c = dois_sensores_com_padrao(b, pasta, { QStringLiteral("50"), QStringLiteral("100") });
        QCOMPARE(filho<QLineEdit>(*b.janela, "estabilizacao")->text(), QStringLiteral("Canal 0"));
        filho<QPushButton>(*b.janela, "executar")->click();
        QVERIFY2(b.janela->fase() == Fase::execucao, qPrintable(b.inst.toasts.mensagens().join('|')));
        QCOMPARE(b.aba()->padrao->text(), QStringLiteral("Canal 0"));
        QCOMPARE(b.aba()->resultados->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Padrão"));
        QVERIFY(b.ate_a_fase(Fase::pronta_para_emitir));
        // Four cells: the point, the reference in the column "Padrão", and the two sensors.
        // Without a reference sensor the same run would give three.
        QCOMPARE(linha_modelo(b.aba()->resultados, 0).size(), 4);

        ativar(b.janela.data());
        QTest::keyClick(b.janela.data(), Qt::Key_F5);
        QCOMPARE(b.janela->fase(), Fase::emitida);
        QVERIFY2(b.inst.mensagens.caixas.isEmpty(), qPrintable(b.inst.mensagens.textos().join('|')));
        const QStringList arquivos = pdfs(pasta);
        QCOMPARE(arquivos.size(), 2);
        EXIGE_FERRAMENTA_PDF("pdftotext");
        // Both standards' records are printed: the furnace block's and the reference
        // sensor's own.
        for (const QString& arquivo : arquivos) {
            const QString texto = texto_pdf(arquivo, Disposicao::fluxo);
            QVERIFY2(texto.contains(QStringLiteral("RBC-0990/25")), qPrintable(texto));
            QVERIFY2(texto.contains(QStringLiteral("RBC-771/24")), qPrintable(texto));
        }
        Connector banco = b.inst.banco();
        // Ordered by id, the rows also show the order of issue, which follows the instruments in
        // the window: the thermocouple first, then the Pt100.
        QCOMPARE(
            banco.select(QStringLiteral("SELECT id_instrumento, tipo_calibracao FROM certificado_emitido "
                                        "ORDER BY id")),
            (Linhas { { c.termopar, int(TipoCalibracao::multicalibracao) },
                { c.pt100, int(TipoCalibracao::multicalibracao) } }));
        QCOMPARE(b.aba()->status_->text(), QStringLiteral("Concluído"));
        QVERIFY(filho<QPushButton>(*b.janela, "executar")->isHidden());
        QCOMPARE(filho<QPushButton>(*b.janela, "sair")->text(), QStringLiteral("Sair"));
        QVERIFY(filho<QPushButton>(*b.janela, "sair")->isEnabled());

        ativar(b.janela.data());
        // A second F5 after the issue must add nothing. Counting the files again catches a
        // certificate issued twice, which the hidden button alone would not rule out.
        QTest::keyClick(b.janela.data(), Qt::Key_F5);
        QCOMPARE(pdfs(pasta).size(), 2);
        // Leaving after the issue closes at once: the run ended well, nothing is aborted.
        QTest::keyClick(b.janela.data(), Qt::Key_Escape);
        QCOMPARE(b.saidas, 1);
        QCOMPARE(b.aba()->status_->text(), QStringLiteral("Concluído"));
        // The closing has only scheduled the deletion of the window. This call completes it, and
        // the QPointer turning null proves that the window deleted itself.
        descartar_fechadas();
        QVERIFY(!b.janela);
    }

    // A certificate that cannot be written (an identification no folder can take)
    // stops the batch without losing the readings: F5 stays, leaving asks first, and
    // once the cause is mended F5 issues the one left, not the one already issued.
    void certificado_que_falha_deixa_os_outros_para_depois()
    {
        Bancada b(multical::Tipo::sensores, true);
        const QString pasta = b.inst.pasta() + QStringLiteral("certificados");
        const Cenario c = dois_sensores_com_padrao(b, pasta, { QStringLiteral("50") });
        filho<QPushButton>(*b.janela, "executar")->click();
        QVERIFY(b.ate_a_fase(Fase::pronta_para_emitir));

        // A QVERIFY inside a lambda returns only from the lambda. A failed update is reported, but
        // the test goes on to its next statement. Each call opens and releases its own connection.
        const auto identificar = [&](const QString& identificacao) {
            Connector banco = b.inst.banco();
            QVERIFY(banco.update(QStringLiteral("UPDATE instrumento SET identificacao = ? WHERE id = ?"),
                { identificacao, c.pt100 }));
        };
        // A reserved device name on Windows, given to the second instrument. The thermocouple
        // comes first and is issued before the failure, so exactly one file is there afterwards.
        identificar(QStringLiteral("NUL"));
        ativar(b.janela.data());
        QTest::keyClick(b.janela.data(), Qt::Key_F5);
        QCOMPARE(pdfs(pasta).size(), 1);
        QCOMPARE(b.janela->fase(), Fase::pronta_para_emitir);
        QVERIFY(filho<QPushButton>(*b.janela, "executar")->isVisible()
            && filho<QPushButton>(*b.janela, "executar")->isEnabled());
        QCOMPARE(
            filho<QPushButton>(*b.janela, "executar")->text(), QStringLiteral("Emitir certificados (F5)"));

        b.inst.mensagens.respostas = { Mensagens::Resposta::nao };
        QTest::keyClick(b.janela.data(), Qt::Key_Escape);
        QCOMPARE(b.inst.mensagens.caixas.last().texto,
            QStringLiteral(
                "Os certificados ainda não foram emitidos.\nDeseja descartar os resultados da calibração?"));
        // An accepted exit would close the window one second later. Letting that second pass
        // before checking saidas shows that the answer "não" really kept the window, and not
        // merely that it had not closed yet.
        b.inst.tempo.avancar(1000);
        QCOMPARE(b.saidas, 0);

        identificar(QStringLiteral("PT-07"));
        ativar(b.janela.data());
        QTest::keyClick(b.janela.data(), Qt::Key_F5);
        QCOMPARE(b.janela->fase(), Fase::emitida);
        QCOMPARE(pdfs(pasta).size(), 2);
        Connector banco = b.inst.banco();
        // Two rows and not three: the second F5 skipped the thermocouple, which already had its
        // certificate, and issued only the Pt100.
        QCOMPARE(banco.select(QStringLiteral("SELECT id_instrumento FROM certificado_emitido ORDER BY id")),
            (Linhas { { c.termopar }, { c.pt100 } }));
        // The journal followed: every certificate noted, the run closed.
        QCOMPARE(banco.select(QStringLiteral("SELECT estado FROM execucao")),
            (Linhas { { int(diario::EstadoExecucao::encerrada) } }));
        QCOMPARE(banco.select(QStringLiteral("SELECT count(*) FROM execucao_instrumento "
                                             "WHERE numero_certificado IS NOT NULL")),
            (Linhas { { 2 } }));
    }

    // A program killed between the end of the run and its certificates: the journal
    // holds the readings, the list of interrupted runs issues them, or discards them
    // after asking twice.
    void calibracao_interrompida_pela_lista_data()
    {
        QTest::addColumn<bool>("emitir");
        QTest::newRow("emitir os pontos concluídos") << true;
        QTest::newRow("descartar") << false;
    }
    void calibracao_interrompida_pela_lista()
    {
        QFETCH(bool, emitir);
        Bancada b(multical::Tipo::sensores, true);
        const QString pasta = b.inst.pasta() + QStringLiteral("certificados");
        dois_sensores_com_padrao(b, pasta, { QStringLiteral("50"), QStringLiteral("100") });
        filho<QPushButton>(*b.janela, "executar")->click();
        QVERIFY(b.ate_a_fase(Fase::pronta_para_emitir));
        // Copied while the run still exists. After the window is deleted this is the only record
        // of what the tab showed, against which the journal is compared.
        const QList<QStringList> lidas = b.janela->execucao()->linhas();
        Connector banco = b.inst.banco();
        // A live run is not offered as interrupted.
        QVERIFY(multicalibracoes_interrompidas(banco, b.inst.ambiente().instalacao.pasta_dados()).isEmpty());
        // What a kill leaves: the window gone without a word to the journal.
        delete b.janela.data();
        // The state is concluida, not em_andamento: the readings were complete and only the
        // certificates were missing. It is also why this run can be issued or discarded from the
        // list but not resumed.
        QCOMPARE(banco.select(QStringLiteral("SELECT estado FROM execucao")),
            (Linhas { { int(diario::EstadoExecucao::concluida) } }));

        Execucoes_tela_interrompidas lista(b.inst, QStringLiteral("ana"));
        QCOMPARE(lista.tabela->rowCount(), 1);
        QCOMPARE(lista.tabela->item(0, 1)->text(), QStringLiteral("TP-K-15, PT-07"));
        QCOMPARE(lista.tabela->item(0, 2)->text(), QStringLiteral("2"));
        QCOMPARE(lista.tabela->item(0, 3)->text(), QStringLiteral("2"));
        // Every point was read: only the certificates are missing.
        QVERIFY(!lista.btn_retomar->isEnabled());
        if (emitir) {
            lista.btn_emitir->click();
            QCOMPARE(pdfs(pasta).size(), 2);
            QCOMPARE(banco.select(QStringLiteral("SELECT estado FROM execucao")),
                (Linhas { { int(diario::EstadoExecucao::encerrada) } }));
            // The journal's rows are what the run tab showed.
            const std::optional<diario::Execucao> e = diario::carregar(banco, 1);
            QVERIFY(e);
            QCOMPARE(e->linhas, lidas);
        } else {
            // The discard asks twice. In the first round the second answer is "não" and the row
            // must stay; in the second round both are "sim" and it goes. One confirmation must not
            // be enough, since nothing can be recovered afterwards.
            b.inst.mensagens.respostas = { Mensagens::Resposta::sim, Mensagens::Resposta::nao };
            lista.btn_descartar->click();
            QCOMPARE(lista.tabela->rowCount(), 1);
            b.inst.mensagens.respostas = { Mensagens::Resposta::sim, Mensagens::Resposta::sim };
            lista.btn_descartar->click();
            QCOMPARE(b.inst.mensagens.caixas.last().texto,
                QStringLiteral("Os resultados descartados não poderão ser recuperados nem emitidos.\n"
                               "Confirma o descarte?"));
            QVERIFY(pdfs(pasta).isEmpty());
        }
        QCOMPARE(lista.tabela->rowCount(), 0);
    }

    // A "PV" run's references are the process values the operator accepted: the
    // journal keeps them as they are accepted, so the run issued from it after a
    // kill cites the same ones.
    void indicadores_pv_pelo_diario()
    {
        Bancada b(multical::Tipo::indicadores, true, QStringLiteral("BMT"));
        const QString pasta = b.inst.pasta() + QStringLiteral("certificados");
        Cenario c;
        {
            Connector banco = b.inst.banco();
            c = preparar_cenario(banco, pasta, false);
            // Traceability is recorded per block of the furnace, through nome_esp. The window uses
            // index 1, which is MT, so a record for that block is added; without one for the block
            // in use there would be no certificate number to cite.
            banco.insert(
                QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, identificacao, "
                               "ultima_calibracao, validade, num_cert, rastr) "
                               "VALUES (?, 'MT', 'REG', '10/01/2025', '10/01/2027', 'CERT-MT', 'Lab')"),
                { c.forno });
            b.inst.instrumento(2, QStringLiteral("IND-2"));
        }
        b.montar(multical::Tipo::indicadores, { QStringLiteral("TT/01"), QStringLiteral("IND-2") }, c.forno,
            1, {});
        const QStringList pontos { QStringLiteral("100"), QStringLiteral("200") };
        for (const QString& p : pontos)
            adicionar_ponto(*b.janela, p);
        b.inst.prompts.respostas.assign(4, std::optional<QString>(QStringLiteral("0")));
        filho<QPushButton>(*b.janela, "executar")->click();
        QVERIFY2(b.janela->fase() == Fase::execucao, qPrintable(b.inst.toasts.mensagens().join('|')));
        // Rewrites the answers still queued after the start, two per point: entries 0 and 1 become
        // 100.1, entries 2 and 3 become 200.1. The count comes from the queue itself, so the "0"
        // placeholders decide how many readings can be typed.
        for (std::size_t i = 0; i < b.inst.prompts.respostas.size(); ++i)
            b.inst.prompts.respostas[i] = QString::number(pontos[int(i / 2)].toDouble() + 0.1);
        QVERIFY(b.ate_a_fase(Fase::pronta_para_emitir));
        const QStringList pvs = b.janela->execucao()->pontos_padrao_certificado();
        QCOMPARE(pvs.size(), 2);
        delete b.janela.data();

        Connector banco = b.inst.banco();
        const std::optional<diario::Execucao> e = diario::carregar(banco, 1);
        QVERIFY(e);
        // The journal keeps the setup as text. The accepted values are followed through each step:
        // the stored text, the setup read back from it and the request that the certificates are
        // built from. All must equal what the live run held before its window was deleted.
        const std::optional<multical::SetupDiario> setup = multical::setup_do_texto(e->configuracao);
        QVERIFY(setup);
        QCOMPARE(setup->pontos_padrao_certificado, pvs);
        QCOMPARE(multical::pedido_do_diario(*e, *setup, QString()).pontos_padrao_certificado, pvs);
        Execucoes_tela_interrompidas lista(b.inst, QStringLiteral("ana"));
        QCOMPARE(lista.tabela->rowCount(), 1);
        lista.btn_emitir->click();
        QCOMPARE(pdfs(pasta).size(), 2);
        QCOMPARE(lista.tabela->rowCount(), 0);
    }

    // A run that stopped half-way is offered after the log-in and, from the list of
    // interrupted runs, goes on at its next point in the window of its definition:
    // the completed point is taken from the journal (not measured again) and every
    // certificate is issued once. A definition changed or deleted since is refused
    // and the journal keeps the run.
    void retomada_do_proximo_ponto_data()
    {
        QTest::addColumn<QString>("mudanca"); // "", "instrumento", "ponto", "excluida"
        QTest::addColumn<QString>("motivo");
        const QString guardados = QStringLiteral(
            "Os pontos concluídos continuam guardados e seus certificados podem ser emitidos.");
        const QString alterada
            = QStringLiteral("A multicalibração, seus instrumentos ou seus padrões foram alterados desde o "
                             "início desta calibração: ela não pode ser retomada.\n")
            + guardados;
        // An empty reason means that the run is expected to resume; the other rows expect a
        // refusal with exactly this text. The renamed instrument and the altered point share one
        // message, while a deleted definition has its own.
        QTest::newRow("retomada") << ""
                                  << "";
        QTest::newRow("instrumento renomeado") << "instrumento" << alterada;
        QTest::newRow("ponto alterado") << "ponto" << alterada;
        QTest::newRow("multicalibração excluída")
            << "excluida"
            << QStringLiteral("A multicalibração desta calibração foi excluída: ela não pode ser retomada.\n")
                + guardados;
    }
    void retomada_do_proximo_ponto()
    {
        QFETCH(QString, mudanca);
        QFETCH(QString, motivo);
        Bancada b(multical::Tipo::sensores, true);
        // The windows the list opens go before the installation they work on.
        const auto fechar = qScopeGuard(fechar_todas);
        const QString pasta = b.inst.pasta() + QStringLiteral("certificados");
        const Cenario c = dois_sensores_com_padrao(
            b, pasta, { QStringLiteral("50"), QStringLiteral("75"), QStringLiteral("100") });
        // Saved, and opened again from the register, as the operator runs a definition.
        b.inst.prompts.respostas = { QStringLiteral("Bloco BT") };
        // Saved before it runs, because resuming goes back to the stored definition. Running the
        // unsaved window would leave nothing in the register for the list to open or to compare
        // with the journal.
        b.janela->salvar_multicalibracao();
        delete b.janela.data();
        b.janela = abrir_multicalibracao(b.inst, nullptr, multical::Tipo::sensores, QStringLiteral("ana"),
            b.inst.valor(QStringLiteral("SELECT id FROM multicalibracoes")).toLongLong());
        QVERIFY(b.janela);
        filho<QLineEdit>(*b.janela, "porta_forno")->setText(QStringLiteral("forno"));
        filho<QPushButton>(*b.janela, "executar")->click();
        QVERIFY2(b.janela->fase() == Fase::execucao, qPrintable(b.inst.toasts.mensagens().join('|')));
        // Stopped while the second point's instruments are read: its reference is taken.
        QVERIFY(b.rodar([&b] {
            return b.janela->execucao()->contador() == 1
                && b.janela->execucao()->etapa() == multical::Etapa::sensores;
        }));
        delete b.janela.data();

        Connector banco = b.inst.banco();
        // The cells are stored as a JSON array of strings and unpacked by hand. For
        // ["75.00","75.01"], mid(2) drops the leading bracket and quote, chopped(2) drops the
        // closing pair, and the split on "," between quotes gives two cells. This works because
        // the cells hold plain numbers.
        const auto linhas_do_diario = [&banco] {
            QList<QStringList> r;
            for (const sqlite::Linha& l :
                banco.select(QStringLiteral("SELECT celulas FROM execucao_linha ORDER BY linha")))
                r << l.value(0).toString().mid(2).chopped(2).split(QStringLiteral("\",\""));
            return r;
        };
        const QList<QStringList> antes = linhas_do_diario();
        QCOMPARE(antes.size(), 3);
        QCOMPARE(antes[0].size(), 4);
        QCOMPARE(antes[1].size(), 2); // the reading taken is kept, the point is not complete
        QCOMPARE(antes[1][0], QStringLiteral("75.00"));
        QCOMPARE(antes[2], QStringList { QStringLiteral("100.00") });
        // Readings the run could not take again: what the resumed run issues is the journal's.
        const QStringList primeiro { "50.00", "50.03", "49.91", "50.12" };
        QVERIFY(banco.update(QStringLiteral("UPDATE execucao_linha SET celulas = ? WHERE linha = 0"),
            { QStringLiteral("[\"%1\"]").arg(primeiro.join(QStringLiteral("\",\""))) }));
        if (mudanca == QStringLiteral("instrumento"))
            QVERIFY(banco.update(
                QStringLiteral("UPDATE instrumento SET identificacao = 'PT-08' WHERE id = ?"), { c.pt100 }));
        else if (mudanca == QStringLiteral("ponto"))
            QVERIFY(banco.update(QStringLiteral("UPDATE multicalibracoes_pontos SET ponto = '90' WHERE ponto "
                                                "IN ('100', '100.00')")));
        else if (mudanca == QStringLiteral("excluida"))
            QVERIFY(banco.update(QStringLiteral("DELETE FROM multicalibracoes")));

        // After the log-in the run is offered once, with its date, kind and instruments.
        b.inst.mensagens.respostas = { Mensagens::Resposta::sim };
        oferecer_calibracoes_interrompidas(b.inst, nullptr, QStringLiteral("ana"));
        QCOMPARE(b.inst.mensagens.caixas.last().titulo, QStringLiteral("Calibrações interrompidas"));
        QCOMPARE(b.inst.mensagens.caixas.last().texto,
            QStringLiteral("Uma calibração não chegou ao fim:\n"
                           "14/03/2025 10:00 — Multicalibração — TP-K-15, PT-07\n\n"
                           "Deseja abrir as calibrações interrompidas para emitir os certificados dos pontos "
                           "concluídos, retomar ou descartar?"));
        auto* lista = janela_aberta<Execucoes_tela_interrompidas>();
        QVERIFY(lista);
        QCOMPARE(lista->tabela->item(0, 2)->text(), QStringLiteral("1"));
        QVERIFY(lista->btn_retomar->isEnabled());
        // Counted before the click, so that a refusal can be required to show exactly one more
        // box, and not a question followed by the reason.
        const int caixas = int(b.inst.mensagens.caixas.size());
        lista->btn_retomar->click();
        if (!motivo.isEmpty()) {
            QCOMPARE(b.inst.mensagens.caixas.size(), caixas + 1);
            QCOMPARE(b.inst.mensagens.caixas.last().texto, motivo);
            // A refusal must leave the journal as it was: the run still in progress, its first row
            // intact and its line still in the list, so that the completed points can be issued
            // later.
            QCOMPARE(banco.select(QStringLiteral("SELECT estado FROM execucao")),
                (Linhas { { int(diario::EstadoExecucao::em_andamento) } }));
            QCOMPARE(linhas_do_diario()[0], primeiro);
            QCOMPARE(lista->tabela->rowCount(), 1);
            // The definition stays open over the reason, with nothing started.
            const auto* definicao = lista->findChild<Multicalibracoes_tela_cadastrar*>();
            QCOMPARE(definicao != nullptr, mudanca != QStringLiteral("excluida"));
            QVERIFY(!definicao || definicao->fase() == Fase::configuracao);
            return;
        }
        // The list's window owns the one it opens, so it is found as a child. Storing it in
        // b.janela lets aba and ate_a_fase work on the resumed run.
        b.janela = lista->findChild<Multicalibracoes_tela_cadastrar*>();
        QVERIFY(b.janela);
        QCOMPARE(b.janela->fase(), Fase::execucao);
        // Still journal entry 1: the resumed run continues the same record instead of starting a
        // second one. With contador at 1 it begins at the second point, and the first row is
        // already filled from the journal.
        QCOMPARE(b.janela->id_diario(), 1);
        QCOMPARE(b.janela->execucao()->contador(), 1);
        QCOMPARE(linha_modelo(b.aba()->resultados, 0), primeiro);
        // Held by its window, the run is no longer offered.
        QCOMPARE(lista->tabela->rowCount(), 0);
        QVERIFY(b.ate_a_fase(Fase::pronta_para_emitir));
        QCOMPARE(b.janela->execucao()->linhas()[0], primeiro);

        ativar(b.janela.data());
        QTest::keyClick(b.janela.data(), Qt::Key_F5);
        QCOMPARE(b.janela->fase(), Fase::emitida);
        QCOMPARE(pdfs(pasta).size(), 2);
        QCOMPARE(banco.select(QStringLiteral("SELECT id_instrumento FROM certificado_emitido ORDER BY id")),
            (Linhas { { c.termopar }, { c.pt100 } }));
        // Each instrument's record holds each point once, the first one as journaled
        // (the Pt100 at its one decimal).
        QCOMPARE(banco.select(QStringLiteral("SELECT e.id_instrumento, count(*), min(p.leitura) "
                                             "FROM certificado_ponto p JOIN certificado_emitido e "
                                             "ON e.id = p.id_certificado GROUP BY e.id ORDER BY e.id")),
            (Linhas { { c.termopar, 3, 49.91 }, { c.pt100, 3, 50.1 } }));
        QCOMPARE(banco.select(QStringLiteral("SELECT estado FROM execucao")),
            (Linhas { { int(diario::EstadoExecucao::encerrada) } }));
        QCOMPARE(linhas_do_diario(), b.janela->execucao()->linhas());
    }

    // Issuing or resuming an interrupted run calibrates: a user whose level may not
    // calibrate is offered nothing after the log-in; declining opens nothing.
    void oferta_so_a_quem_pode_calibrar()
    {
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        criar_usuario_com_nivel(banco, QStringLiteral("bia"), acesso::nenhum);
        // Written straight into the journal without a run behind it: kind, user, start and
        // instruments are enough for the offer. The date and time must come back in its text as
        // 13/03/2025 18:40.
        diario::Execucao e;
        e.tipo = int(TipoCalibracao::multicalibracao);
        e.usuario = QStringLiteral("ana");
        e.iniciada_em = QDateTime(QDate(2025, 3, 13), QTime(18, 40));
        e.instrumentos = { { 1, QStringLiteral("TP-1"), 1, {} } };
        QVERIFY(diario::iniciar(banco, e));

        // The same journal entry is offered to two users, so the difference can only come from the
        // level. For "bia" not even a question may appear; "ana" gets one, and her "não" must
        // leave the list closed.
        oferecer_calibracoes_interrompidas(inst, nullptr, QStringLiteral("bia"));
        QVERIFY(inst.mensagens.caixas.isEmpty());
        inst.mensagens.respostas = { Mensagens::Resposta::nao };
        oferecer_calibracoes_interrompidas(inst, nullptr, QStringLiteral("ana"));
        QCOMPARE(inst.mensagens.caixas.size(), 1);
        QVERIFY(inst.mensagens.caixas.last().texto.contains(
            QStringLiteral("13/03/2025 18:40 — Multicalibração — TP-1")));
        QVERIFY(!janela_aberta<Execucoes_tela_interrompidas>());
    }

    // The program killed (SIGKILL) at a chosen step of a three-point run: every
    // reading it took before is in the journal (the one in flight alone may be lost),
    // the run is offered at the next start, and taken up again it ends with each point
    // read once and each certificate issued once. Killed while it issues, each
    // certificate is there with its file and its record, or not at all.
    void morta_por_sigkill_e_retomada_data()
    {
        // Each point gives three readings: the reference and two sensors. So 3 is the end of the
        // first point, 5 the first sensor of the second, and 9 the end of the run. When parada is
        // set, this number is not used.
        QTest::addColumn<int>("leituras"); // accepted before the kill; three per point
        QTest::addColumn<QString>("parada"); // or the step the program stays in: "point:step"
        // Builds the text by which the program learns where to stay. Points count from 0, so
        // passo(1, ...) is the second point and passo(3, ...) comes after the last of three.
        const auto passo = [](int ponto, multical::Etapa etapa) {
            return QStringLiteral("%1:%2").arg(ponto).arg(int(etapa));
        };
        QTest::newRow("na troca de set point do primeiro ponto")
            << 0 << passo(0, multical::Etapa::troca_set_point);
        QTest::newRow("na contagem regressiva do primeiro ponto")
            << 0 << passo(0, multical::Etapa::contagem_regressiva);
        QTest::newRow("no padrão do primeiro ponto") << 1 << QString();
        QTest::newRow("na última leitura do primeiro ponto") << 3 << QString();
        QTest::newRow("entre o primeiro e o segundo ponto")
            << 0 << passo(1, multical::Etapa::troca_set_point);
        QTest::newRow("no meio do segundo ponto") << 5 << QString();
        QTest::newRow("na contagem regressiva do último ponto")
            << 0 << passo(2, multical::Etapa::contagem_regressiva);
        QTest::newRow("na última leitura da corrida") << 9 << QString();
        QTest::newRow("depois do último ponto") << 0 << passo(3, multical::Etapa::forno_final);
        QTest::newRow("na emissão dos certificados") << 0 << QStringLiteral("emissao");
    }
    void morta_por_sigkill_e_retomada()
    {
        QFETCH(int, leituras);
        QFETCH(QString, parada);
        const bool na_emissao = parada == QStringLiteral("emissao");
        Bancada b(multical::Tipo::sensores, true);
        // The windows the list opens go before the installation they work on.
        const auto fechar = qScopeGuard(fechar_todas);
        const QString pasta = b.inst.pasta() + QStringLiteral("certificados");
        const Cenario c = dois_sensores_com_padrao(
            b, pasta, { QStringLiteral("50"), QStringLiteral("75"), QStringLiteral("100") });
        b.inst.prompts.respostas = { QStringLiteral("Bloco BT") };
        b.janela->salvar_multicalibracao();
        delete b.janela.data();
        const qlonglong id_definicao
            = b.inst.valor(QStringLiteral("SELECT id FROM multicalibracoes")).toLongLong();

        // One reading as the program reported it. coluna counts from 0 among the readings of a
        // point, while cell 0 of a journal row is the point itself, so the value is looked up in
        // cell coluna + 1.
        struct Leitura {
            int ponto;
            int coluna;
            QString valor;
        };
        QList<Leitura> lidas;
        {
            // The program's own scratch files stay inside this installation's folder.
            QVERIFY(QDir(b.inst.pasta()).mkpath(QStringLiteral("tmp")));
            QProcess programa;
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert(QStringLiteral("TMPDIR"), b.inst.pasta() + QStringLiteral("tmp"));
            programa.setProcessEnvironment(ambiente);
            // Error output goes straight to the test's own, so standard output carries only the
            // lines parsed below and a failure in the program can still be seen.
            programa.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // The program gets the installation's folder, the saved definition and the step to
            // stay in. It works on the same database and folder as this test, which is how the
            // journal it leaves can be read after the kill. An empty step means that the test
            // counts readings instead.
            programa.start(QStringLiteral(CORRIDA_ATE_MORRER),
                { b.inst.pasta(), QString::number(id_definicao), parada });
            QVERIFY(programa.waitForStarted());
            const QString aviso = na_emissao ? QStringLiteral("emitindo") : QStringLiteral("parada");
            bool chegou = parada.isEmpty() && leituras == 0;
            while (!chegou && (!parada.isEmpty() || lidas.size() < leituras)) {
                // Lines already buffered are taken first: waitForReadyRead waits for new data and
                // could block although a complete line is at hand. A minute without output fails
                // the test instead of hanging it.
                if (!programa.canReadLine())
                    QVERIFY2(programa.waitForReadyRead(60000), "o programa parou de ler");
                // Both loops stop at the exact number of readings, so lines the program managed to
                // print beyond it are not counted. A reading line has four words: "leitura", the
                // point, the column and the value; other lines are ignored unless they announce
                // the awaited step.
                while (!chegou && programa.canReadLine() && (!parada.isEmpty() || lidas.size() < leituras)) {
                    const QStringList p = QString::fromUtf8(programa.readLine()).trimmed().split(' ');
                    if (p.size() == 4 && p[0] == QStringLiteral("leitura"))
                        lidas.append({ p[1].toInt(), p[2].toInt(), p[3] });
                    chegou = !parada.isEmpty() && p.value(0) == aviso;
                }
            }
            programa.kill(); // SIGKILL: nothing of the program runs after it
            QVERIFY(programa.waitForFinished(10000));
            // Confirms that the kill ended the program. Had it finished or failed by itself first,
            // the exit status or an earlier check would differ and the case would prove nothing
            // about a sudden death.
            QCOMPARE(programa.exitStatus(), QProcess::CrashExit);
        }

        Connector banco = b.inst.banco();
        const std::optional<diario::Execucao> morta = diario::carregar(banco, 1);
        QVERIFY(morta);
        // While issuing, the readings are complete and the run is already concluida. In the other
        // cases it must still be em_andamento, even after the ninth reading or at the furnace's
        // final step.
        QCOMPARE(morta->estado,
            na_emissao ? diario::EstadoExecucao::concluida : diario::EstadoExecucao::em_andamento);
        for (int i = 0; i < lidas.size(); ++i) {
            const Leitura& l = lidas[i];
            const QStringList linha = morta->linhas.value(l.ponto);
            // For "leitura 1 0 75.02" the value must be in row 1, cell 1. The exception covers
            // only the last line received, and then the row must end right before its cell: with
            // coluna 0 it holds the point alone. value() gives an empty text for a missing cell,
            // so short rows are no problem.
            const bool guardada = linha.value(l.coluna + 1) == l.valor;
            // Only the reading in flight may be missing, and then nothing after it is there.
            QVERIFY2(guardada || (i == lidas.size() - 1 && linha.size() == l.coluna + 1),
                qPrintable(QStringLiteral("leitura %1: %2").arg(i).arg(linha.join(' '))));
        }
        // Counts the complete rows from the start and stops at the first gap, because a run
        // resumes at its first incomplete point. After five readings the first row has four cells
        // and the second three at most, which gives one. It comes from the journal, not from
        // lidas, since the last reading may be lost.
        QList<QStringList> concluidas;
        for (const QStringList& linha : morta->linhas)
            if (linha.size() == 4 && concluidas.size() < 3)
                concluidas << linha;
            else
                break;

        b.inst.mensagens.respostas = { Mensagens::Resposta::sim };
        oferecer_calibracoes_interrompidas(b.inst, nullptr, QStringLiteral("ana"));
        QVERIFY(b.inst.mensagens.caixas.last().texto.contains(
            QStringLiteral("14/03/2025 10:00 — Multicalibração — TP-K-15, PT-07")));
        auto* lista = janela_aberta<Execucoes_tela_interrompidas>();
        QVERIFY(lista);
        QCOMPARE(lista->tabela->item(0, 2)->text(), QString::number(concluidas.size()));
        QList<QStringList> linhas_finais = concluidas;
        if (na_emissao) {
            // What the kill left of the issue: each number with its file and its record.
            const Linhas emitidos
                = banco.select(QStringLiteral("SELECT numero, arquivo FROM certificado_emitido ORDER BY id"));
            QCOMPARE(emitidos.size(), qsizetype(pdfs(pasta).size()));
            for (const QVariantList& e : emitidos)
                QVERIFY2(QFileInfo::exists(e.value(1).toString()), qPrintable(e.value(1).toString()));
            lista->btn_emitir->click();
        } else {
            lista->btn_retomar->click();
            b.janela = lista->findChild<Multicalibracoes_tela_cadastrar*>();
            QVERIFY(b.janela);
            QCOMPARE(b.janela->fase(), Fase::execucao);
            // The resumed run starts at the first incomplete point, so a point that was only
            // partly read is measured again from its beginning. The completed rows must come out
            // of it unchanged.
            QCOMPARE(b.janela->execucao()->contador(), concluidas.size());
            QVERIFY(b.ate_a_fase(Fase::pronta_para_emitir));
            QCOMPARE(b.janela->execucao()->linhas().mid(0, concluidas.size()), concluidas);
            linhas_finais = b.janela->execucao()->linhas();

            // What F5 does; the list's window beside it may keep the focus, and the
            // run's last step may still be closing when the tab shows its end.
            QTRY_VERIFY_WITH_TIMEOUT(
                (b.janela->emitir_certificados(), b.janela->fase() == Fase::emitida), 10000);
        }
        QCOMPARE(pdfs(pasta).size(), 2);
        // Each number once, each with its file.
        const Linhas numeros
            = banco.select(QStringLiteral("SELECT numero, arquivo FROM certificado_emitido"));
        QCOMPARE(numeros.size(), 2);
        QVERIFY(numeros[0].value(0) != numeros[1].value(0));
        for (const QVariantList& e : numeros)
            QVERIFY(QFileInfo::exists(e.value(1).toString()));
        // Both ways meet here: resumed or issued from the list, each instrument must end with
        // three points, one per set point, with none missing and none doubled.
        QCOMPARE(banco.select(QStringLiteral("SELECT e.id_instrumento, count(*) FROM certificado_ponto p "
                                             "JOIN certificado_emitido e ON e.id = p.id_certificado "
                                             "GROUP BY e.id ORDER BY e.id")),
            (Linhas { { c.termopar, 3 }, { c.pt100, 3 } }));
        const std::optional<diario::Execucao> fim = diario::carregar(banco, 1);
        QCOMPARE(fim->estado, diario::EstadoExecucao::encerrada);
        QCOMPARE(fim->linhas, linhas_finais);
        QVERIFY(multicalibracoes_interrompidas(banco, b.inst.ambiente().instalacao.pasta_dados()).isEmpty());
    }

    // A "PV" run taken up again keeps the process values accepted before it stopped as
    // the references of the points it completed, and accepts the next point's anew.
    void indicadores_pv_retomados()
    {
        Bancada b(multical::Tipo::indicadores, true, QStringLiteral("BMT"));
        const auto fechar = qScopeGuard(fechar_todas);
        const QString pasta = b.inst.pasta() + QStringLiteral("certificados");
        Cenario c;
        {
            Connector banco = b.inst.banco();
            c = preparar_cenario(banco, pasta, false);
            banco.insert(
                QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, identificacao, "
                               "ultima_calibracao, validade, num_cert, rastr) "
                               "VALUES (?, 'MT', 'REG', '10/01/2025', '10/01/2027', 'CERT-MT', 'Lab')"),
                { c.forno });
            b.inst.instrumento(2, QStringLiteral("IND-2"));
        }
        b.montar(multical::Tipo::indicadores, { QStringLiteral("TT/01"), QStringLiteral("IND-2") }, c.forno,
            1, { QStringLiteral("100"), QStringLiteral("200") });
        b.inst.prompts.respostas = { QStringLiteral("Indicadores PV") };
        b.janela->salvar_multicalibracao();
        delete b.janela.data();
        b.janela = abrir_multicalibracao(b.inst, nullptr, multical::Tipo::indicadores, QStringLiteral("ana"),
            b.inst.valor(QStringLiteral("SELECT id FROM multicalibracoes")).toLongLong());
        QVERIFY(b.janela);
        filho<QLineEdit>(*b.janela, "porta_forno")->setText(QStringLiteral("forno"));
        // Four answers, but only the two of the first point are used: the run is stopped as soon
        // as contador reaches 1. The answers are replaced before the resumption.
        b.inst.prompts.respostas.assign(4, std::optional<QString>(QStringLiteral("100.1")));
        filho<QPushButton>(*b.janela, "executar")->click();
        QVERIFY2(b.janela->fase() == Fase::execucao, qPrintable(b.inst.toasts.mensagens().join('|')));
        QVERIFY(b.rodar([&b] { return b.janela->execucao()->contador() == 1; }));
        delete b.janela.data();

        // The accepted value as the journal has it, set apart from what the furnace reads.
        Connector banco = b.inst.banco();
        std::optional<diario::Execucao> e = diario::carregar(banco, 1);
        QVERIFY(e);
        std::optional<multical::SetupDiario> setup = multical::setup_do_texto(e->configuracao);
        QVERIFY(setup);
        QCOMPARE(setup->pontos_padrao_certificado.size(), 1);
        // Written over the value the run stored, so that the certificates can show their source. A
        // reference of 100.07 can only come from the journal; a new reading of the furnace would
        // give its own value.
        setup->pontos_padrao_certificado = { QStringLiteral("100.07") };
        QVERIFY(diario::gravar_configuracao(banco, 1, multical::setup_em_texto(*setup)));

        Execucoes_tela_interrompidas lista(b.inst, QStringLiteral("ana"));
        QCOMPARE(lista.tabela->item(0, 2)->text(), QStringLiteral("1"));
        // Two answers are enough: the first point is complete, and only the second still asks for
        // both indicators. If the resumed run asked again for the first point, the readings would
        // run out.
        b.inst.prompts.respostas.assign(2, std::optional<QString>(QStringLiteral("200.1")));
        lista.btn_retomar->click();
        b.janela = lista.findChild<Multicalibracoes_tela_cadastrar*>();
        QVERIFY(b.janela);
        QCOMPARE(b.janela->execucao()->contador(), 1);
        QVERIFY(b.ate_a_fase(Fase::pronta_para_emitir));
        const QStringList pvs = b.janela->execucao()->pontos_padrao_certificado();
        QCOMPARE(pvs.size(), 2);
        // The first value is compared as exact text, since it must be carried over untouched. The
        // second is read anew from the furnace, so it only has to lie within 1 of 200.
        QCOMPARE(pvs[0], QStringLiteral("100.07"));
        QVERIFY2(std::abs(pvs[1].toDouble() - 200) < 1, qPrintable(pvs[1]));
        e = diario::carregar(banco, 1);
        QCOMPARE(multical::setup_do_texto(e->configuracao)->pontos_padrao_certificado, pvs);

        ativar(b.janela.data());
        QTest::keyClick(b.janela.data(), Qt::Key_F5);
        QCOMPARE(b.janela->fase(), Fase::emitida);
        QCOMPARE(pdfs(pasta).size(), 2);
        // ordem 0 is the first point. DISTINCT merges the rows of both certificates, so a single
        // result of 100.07 means that both cite the same journaled reference.
        QCOMPARE(banco.select(QStringLiteral("SELECT DISTINCT p.referencia FROM certificado_ponto p "
                                             "WHERE p.ordem = 0")),
            (Linhas { { 100.07 } }));
    }

    // Both kinds from the window to their certificates, with and without a reference
    // sensor and a calibrator, on every block, in both units.
    void corridas_ate_os_certificados_data()
    {
        QTest::addColumn<bool>("indicadores");
        QTest::addColumn<QString>("padrao"); // "", "canal", "lumic"
        QTest::addColumn<bool>("com_calibrador");
        QTest::addColumn<QString>("forno"); // "BMT" (BT, MT) or "BAT" (AT second)
        QTest::addColumn<int>("lado");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QStringList>("pontos");
        QTest::newRow("sensores, interno, BT, °C")
            << false << "" << false << "BMT" << 0 << "°C" << QStringList { "50", "100" };
        // The points are typed in the unit of the run: 212 °F is (212 - 32) / 1.8 = 100 °C and 392
        // °F is 200 °C, the same temperatures as in the MT run in °C. Points given in °C here
        // would ask for a different test.
        QTest::newRow("sensores, Lumic, calibrador, MT, °F")
            << false << "lumic" << true << "BMT" << 1 << "°F" << QStringList { "212", "392" };
        QTest::newRow("sensores, padrão no canal, AT, °C")
            << false << "canal" << false << "BAT" << 1 << "°C" << QStringList { "300", "600" };
        QTest::newRow("indicadores, PV, MT, °C")
            << true << "" << false << "BMT" << 1 << "°C" << QStringList { "100", "200" };
        QTest::newRow("indicadores, padrão, calibrador, BT, °F")
            << true << "canal" << true << "BMT" << 0 << "°F" << QStringList { "122", "212" };
    }
    void corridas_ate_os_certificados()
    {
        QFETCH(bool, indicadores);
        QFETCH(QString, padrao);
        QFETCH(bool, com_calibrador);
        QFETCH(QString, forno);
        QFETCH(int, lado);
        QFETCH(QString, unidade);
        QFETCH(QStringList, pontos);
        const multical::Tipo tipo = indicadores ? multical::Tipo::indicadores : multical::Tipo::sensores;

        Bancada b(tipo, true, forno);
        const QString pasta = b.inst.pasta() + QStringLiteral("certificados");
        Cenario c;
        qlonglong id_forno = 0;
        QStringList instrumentos;
        {
            Connector banco = b.inst.banco();
            c = preparar_cenario(banco, pasta, false);
            // Adds one traceability record for one block of a furnace. Its certificate number
            // contains the block's name, so the text of the PDF later shows which block's record
            // was cited.
            const auto registro = [&banco](qlonglong id, const QString& parte, const QString& certificado) {
                banco.insert(QStringLiteral("INSERT INTO rastreabilidade (id_pad, nome_esp, identificacao, "
                                            "ultima_calibracao, validade, num_cert, rastr) "
                                            "VALUES (?, ?, 'REG', '10/01/2025', '10/01/2027', ?, 'Lab')"),
                    { id, parte, certificado });
            };
            registro(c.forno, QStringLiteral("MT"), QStringLiteral("CERT-MT"));
            id_forno = c.forno;
            // The scenario's furnace has no AT block, so this case registers a furnace of its own.
            // id_forno then differs from c.forno, and the window must be given the former.
            if (forno == QStringLiteral("BAT")) {
                id_forno
                    = b.inst.forno(QStringLiteral("FOR-AT"), QStringLiteral("BAT"), QStringLiteral("Oderan"));
                registro(id_forno, QStringLiteral("AT"), QStringLiteral("CERT-AT"));
            }
            banco.update(QStringLiteral("UPDATE instrumento SET probe_auxiliar = 0 WHERE id IN (?, ?)"),
                { c.termopar, c.pt100 });
            banco.update(QStringLiteral("UPDATE padrao_instrumentos SET probe_auxiliar = ? WHERE id = ?"),
                { padrao == QStringLiteral("lumic") ? 1 : 0, c.sensor });
            if (indicadores) {
                b.inst.instrumento(2, QStringLiteral("IND-2"));
                instrumentos = { QStringLiteral("TT/01"), QStringLiteral("IND-2") };
            } else
                instrumentos = { QStringLiteral("TP-K-15"), QStringLiteral("PT-07") };
        }
        b.montar(tipo, instrumentos, id_forno, lado, {});
        // The unit is chosen before the points are added, so that they are entered in it. This is
        // why montar above receives an empty list.
        filho<QComboBox>(*b.janela, "unidade")->setCurrentText(unidade);
        for (const QString& p : pontos)
            adicionar_ponto(*b.janela, p);
        // Each run needs one source for its stability: the reference sensor if there is one,
        // otherwise the sensor in row 0 of the table. Indicators without a reference need neither,
        // as they follow the furnace's PV.
        if (!padrao.isEmpty())
            filho<QLineEdit>(*b.janela, "sensor_padrao/codigo")->setText(QString::number(c.sensor));
        else if (!indicadores) {
            selecionar(filho<QTreeView>(*b.janela, "tabela_instrumentos"), { 0 });
            b.janela->define_sensor_estabilizacao();
        }
        if (com_calibrador) {
            filho<QLineEdit>(*b.janela, "calibrador_padrao/codigo")->setText(QString::number(c.calibrador));
            filho<QLineEdit>(*b.janela, "porta_calibrador")->setText(QStringLiteral("kestro"));
            // The calibrator's sensor sits in the chosen block.
            b.calibrador.acompanhar(b.forno, lado + 1);
        }
        // Two placeholders per point, one for each instrument. Only indicators ask for typed
        // values; for sensors the queue simply stays unused. The real values replace the
        // placeholders once the start has been accepted.
        b.inst.prompts.respostas.assign(2 * pontos.size(), std::optional<QString>(QStringLiteral("0")));
        filho<QPushButton>(*b.janela, "executar")->click();
        QVERIFY2(b.janela->fase() == Fase::execucao, qPrintable(b.inst.toasts.mensagens().join('|')));
        // Typed indicator readings: the set point itself, a tenth above.
        for (std::size_t i = 0; i < b.inst.prompts.respostas.size(); ++i)
            b.inst.prompts.respostas[i] = QString::number(pontos[i / 2].toDouble() + 0.1);
        QVERIFY(b.ate_a_fase(Fase::pronta_para_emitir));
        // Negating both sides compares presence with the flag: the calibrator's spinner must exist
        // exactly when a calibrator was chosen.
        QVERIFY(!b.aba()->spinner_calibrador == !com_calibrador);

        // The AT block shows its readings with one decimal, BT and MT with two. The loop checks
        // the number of digits in each cell after the point, so "300.12" would fail on AT.
        const int casas = b.janela->modelo_forno() == QStringLiteral("AT") ? 1 : 2;
        for (int l = 0; l < pontos.size(); ++l) {
            const QStringList linha = linha_modelo(b.aba()->resultados, l);
            // Three cells are the point and two instruments; a reference sensor adds its own
            // column. The values must then lie within 2 of the point in the unit of the run, which
            // also catches a reading left in the other unit.
            QCOMPARE(linha.size(), 3 + (padrao.isEmpty() ? 0 : 1));
            for (int k = 1; k < linha.size(); ++k) {
                QVERIFY2(linha[k].section(QLatin1Char('.'), 1).size() == casas, qPrintable(linha.join(' ')));
                QVERIFY2(
                    std::abs(linha[k].toDouble() - pontos[l].toDouble()) < 2, qPrintable(linha.join(' ')));
            }
        }

        ativar(b.janela.data());
        QTest::keyClick(b.janela.data(), Qt::Key_F5);
        QCOMPARE(b.janela->fase(), Fase::emitida);
        // The list of boxes cannot be required to be empty as in the sensor test: a PV run has
        // asked its stability questions. Only messages that contain "Erro" count as a failure.
        QVERIFY2(b.inst.mensagens.textos().filter(QStringLiteral("Erro")).isEmpty(),
            qPrintable(b.inst.mensagens.textos().join('|')));
        const QStringList arquivos = pdfs(pasta);
        QCOMPARE(arquivos.size(), 2);
        Connector banco = b.inst.banco();
        QCOMPARE(
            banco.select(QStringLiteral("SELECT count(*) FROM certificado_emitido WHERE tipo_calibracao = ?"),
                { int(TipoCalibracao::multicalibracao) }),
            (Linhas { { 2 } }));
        QCOMPARE(b.aba()->status_->text(), QStringLiteral("Concluído"));

        EXIGE_FERRAMENTA_PDF("pdftotext");
        const QString bloco = b.janela->modelo_forno();
        for (const QString& arquivo : arquivos) {
            const QString texto = texto_pdf(arquivo, Disposicao::fluxo);
            QVERIFY2(texto.contains(QStringLiteral("(%1)").arg(unidade)), qPrintable(texto));
            // The BT record comes with the scenario and has its own number; MT and AT use the ones
            // added above, "CERT-MT" and "CERT-AT". Finding the right one shows that the
            // certificate cites the block in use and not just the furnace.
            QVERIFY2(texto.contains(bloco == QStringLiteral("BT") ? QStringLiteral("RBC-0990/25")
                                                                  : QStringLiteral("CERT-") + bloco),
                qPrintable(texto));
            // Checked both ways: the reference's and the calibrator's certificate numbers must be
            // printed when they were used and absent when they were not. A certificate must not
            // cite a standard that took no part in the run.
            QCOMPARE(texto.contains(QStringLiteral("RBC-771/24")), !padrao.isEmpty());
            QCOMPARE(texto.contains(QStringLiteral("RBC-1234/24")), com_calibrador);
            QVERIFY(!texto.contains(QStringLiteral("erro_incerteza")));
        }
    }
};

QTEST_MAIN(TesteExecucaoJanela)
#include "test_execucao_janela.moc"
