// The setup windows of both kinds: defining, saving, reloading and the rules they keep.
#include "apoio_janela_multical.h"
#include "apoio_multical.h"
#include "apoio_telas.h"
#include "calibration/tela_calibracao.h"
#include "instruments/distribuir_pontos_multicalibracoes_ux.h"
#include "instruments/selecao_tela_busca.h"
#include "kit/estilo.h"
#include "multical/caixa_limitada.h"
#include "multical/multicalibracoes_indicadores_tela_cadastrar.h"
#include "multical/multicalibracoes_tela_pontos.h"
#include "standards/forno_tela_busca.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>

using namespace termovix;
using namespace termovix::teste;
using Tipo = termovix::multical::Tipo;

// Drives the setup window of multicalibrations through its widgets and checks the result in the
// tables, the toasts, the database rows and the definition handed to a run. A test builds its own
// InstalacaoMultical, opens a window on it with nova, aberta or abrir_multicalibracao, and finds
// widgets by object name with filho. Answers for prompts and message boxes are queued on that
// installation before the action that asks for them. Many tests save from one window and load into
// a second, so that what is compared has gone through the database. Tipo is registered as a
// metatype here because the data rows carry it as a column.
Q_DECLARE_METATYPE(termovix::multical::Tipo)

namespace {

// A window on d, stored first under the name "A"; id gets the stored id.
std::unique_ptr<Multicalibracoes_tela_cadastrar> aberta(
    InstalacaoMultical& inst, Tipo tipo, const multical::Definicao& d, qlonglong& id)
{
    // Stores through multical directly and not through a window, so that a test can start from
    // definitions the window itself would not produce, such as a final point that is no number.
    Connector banco = inst.banco();
    id = multical::salvar_como(banco, d, QStringLiteral("A")).id;
    auto j = nova(inst, tipo);
    // QVERIFY leaves the function with a bare return, which does not fit a function that returns a
    // window; qFatal stops the run instead of giving the caller a window that was not loaded.
    if (!j->carregar_dados(id))
        qFatal("stored definition not loaded");
    return j;
}

// Setting text from code does not leave the field, and the limited boxes correct their value on
// leaving. The event is delivered before sendEvent returns, so the corrected text can be read on
// the next line.
void sair_do_campo(QWidget* campo)
{
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(campo, &saida);
}

} // namespace

// The slots share no state: whatever a test needs is set up inside it, so they can be run alone or
// in another order. A slot ending in _data fills the rows for the slot of the same name without
// that ending.
class TestMulticalibracoesTelaCadastrar : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, also when a check failed and
    // returned early. Without it, a window left open could be found by janela_aberta in the next
    // test.
    void cleanup() { fechar_todas(); }

    // One body serves both windows; only the instrument kind differs between the rows.
    void define_salva_e_recarrega_data()
    {
        QTest::addColumn<Tipo>("tipo");
        QTest::newRow("sensores") << Tipo::sensores;
        QTest::newRow("indicadores") << Tipo::indicadores;
    }
    // Fills in nearly every setting, saves, and loads the stored row into a second window r. The
    // two windows must then give equal definitions, so a setting lost in either direction shows up
    // here.
    void define_salva_e_recarrega()
    {
        QFETCH(Tipo, tipo);
        InstalacaoMultical inst;
        // The instruments have to be of a kind the window accepts: 6 for the sensor window and 2
        // for the indicator window.
        const int tipo_instrumento = tipo == Tipo::sensores ? 6 : 2;
        inst.instrumento(tipo_instrumento, QStringLiteral("A1"));
        inst.instrumento(tipo_instrumento, QStringLiteral("A2"));
        const qlonglong forno = inst.forno(QStringLiteral("FORNO-BMT"));
        const qlonglong sensor = inst.termopar_padrao(QStringLiteral("TP-REF"));
        const qlonglong calibrador = inst.calibrador(QStringLiteral("KES-1"));

        auto j = nova(inst, tipo);
        // Queued before the instruments are added, because that is when a question about the
        // junction would take them.
        inst.prompts.respostas
            = { QStringLiteral("junta fria externa"), QStringLiteral("junta fria interna") };
        adicionar_instrumento(*j, QStringLiteral("A1"));
        adicionar_instrumento(*j, QStringLiteral("A2"));
        // Column 6 holds the channel. Instruments under test count from 1, as channel 0 belongs to
        // the reference sensor.
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "instrumentos"), 6), (QStringList { "1", "2" }));
        filho<QLineEdit>(*j, "forno_padrao/codigo")->setText(QString::number(forno));
        // The furnace must be set first, since choosing it is what fills this list. Index 1 is the
        // second block, which for this furnace is expected to read back as MT and forno2.
        filho<QComboBox>(*j, "lado")->setCurrentIndex(1);
        filho<QLineEdit>(*j, "sensor_padrao/codigo")->setText(QString::number(sensor));
        // Has to follow the sensor code: choosing the sensor fills the junction list and selects
        // "junta fria interna", so the other entry is taken to show that the choice itself is
        // stored.
        filho<QComboBox>(*j, "sensor_padrao/junta")->setCurrentText(QStringLiteral("junta fria externa"));
        filho<QLineEdit>(*j, "calibrador_padrao/codigo")->setText(QString::number(calibrador));
        filho<QComboBox>(*j, "unidade")->setCurrentText(QStringLiteral("°F"));
        // 7 is above the limit and becomes 5.0 when the field is left; the 0 typed into the time
        // below is under its limit and becomes 1.
        filho<CaixaLimitada>(*j, "temperatura")->setText(QStringLiteral("7"));
        sair_do_campo(filho<CaixaLimitada>(*j, "temperatura"));
        filho<CaixaLimitada>(*j, "tempo")->setText(QStringLiteral("0"));
        sair_do_campo(filho<CaixaLimitada>(*j, "tempo"));
        // A decimal comma is accepted on entry and the point is kept with two decimals and a dot,
        // so 12,5 becomes 12.50 and 300 becomes 300.00.
        adicionar_ponto(*j, QStringLiteral("12,5"));
        adicionar_ponto(*j, QStringLiteral("300"));
        // The order matters: choosing this option empties the field and makes it editable, so a
        // text set earlier would be lost. The OK button then turns 25,5 into 25.5.
        filho<QRadioButton>(*j, "ponto_final_definir")->click();
        filho<QLineEdit>(*j, "ponto_final")->setText(QStringLiteral("25,5"));
        filho<QPushButton>(*j, "ponto_final_ok")->click();

        QCOMPARE(filho<CaixaLimitada>(*j, "temperatura")->text(), QStringLiteral("5.0"));
        QCOMPARE(filho<CaixaLimitada>(*j, "tempo")->text(), QStringLiteral("1"));
        QCOMPARE(filho<QLineEdit>(*j, "ponto_final")->text(), QStringLiteral("25.5"));
        // Nobody set the stabilisation channel; choosing a reference sensor makes it channel 0 by
        // itself.
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), QStringLiteral("Canal 0"));

        // Assigning a new list drops answers left over from adding the instruments, so that the
        // name is the next one taken. The dash in it also checks that text outside ASCII survives
        // the database and the window title.
        inst.prompts.respostas = { QStringLiteral("Forno BMT — cliente X") };
        j->salvar_multicalibracao();
        QVERIFY(inst.toasts.contem(TipoToast::success, QStringLiteral("Salvo com êxito"), QString()));
        QCOMPARE(j->windowTitle(), QStringLiteral("Multicalibrações - Forno BMT — cliente X"));
        // The id is looked up by name because the test has no other handle on the row that was
        // just written.
        const qlonglong id
            = inst.valor(
                      QStringLiteral("SELECT id FROM multicalibracoes WHERE nome = 'Forno BMT — cliente X'"))
                  .toLongLong();
        QVERIFY(id > 0);

        // A fresh window on the same installation holds nothing of j, so whatever it shows after
        // loading came from the database.
        auto r = nova(inst, tipo);
        QVERIFY(r->carregar_dados(id));
        QCOMPARE(r->windowTitle(), j->windowTitle());
        QCOMPARE(filho<QComboBox>(*r, "unidade")->currentText(), QStringLiteral("°F"));
        QCOMPARE(filho<CaixaLimitada>(*r, "temperatura")->text(), QStringLiteral("5.0"));
        QCOMPARE(filho<CaixaLimitada>(*r, "tempo")->text(), QStringLiteral("1"));
        QCOMPARE(filho<QLineEdit>(*r, "estabilizacao")->text(), QStringLiteral("Canal 0"));
        QVERIFY(filho<QRadioButton>(*r, "ponto_final_definir")->isChecked());
        QCOMPARE(filho<QLineEdit>(*r, "ponto_final")->text(), QStringLiteral("25.5"));
        // A valid final point reloads as already confirmed, with the field locked, as it was after
        // pressing OK in the first window.
        QVERIFY(filho<QLineEdit>(*r, "ponto_final")->isReadOnly());
        QCOMPARE(filho<QLineEdit>(*r, "sensor_padrao/codigo")->text(), QString::number(sensor));
        QCOMPARE(filho<QLineEdit>(*r, "sensor_padrao/identificacao")->text(), QStringLiteral("TP-REF"));
        QCOMPARE(filho<QLineEdit>(*r, "sensor_padrao/canal")->text(), QStringLiteral("0"));
        QCOMPARE(
            filho<QComboBox>(*r, "sensor_padrao/junta")->currentText(), QStringLiteral("junta fria externa"));
        QCOMPARE(filho<QLineEdit>(*r, "forno_padrao/identificacao")->text(), QStringLiteral("FORNO-BMT"));
        // Block name, side and model come from one choice in the list: the second entry must give
        // MT, forno2 and MT again.
        QCOMPARE(filho<QComboBox>(*r, "lado")->currentText(), QStringLiteral("MT"));
        QCOMPARE(r->lado_forno(), QStringLiteral("forno2"));
        QCOMPARE(r->modelo_forno(), QStringLiteral("MT"));
        QCOMPARE(filho<QLineEdit>(*r, "calibrador_padrao/identificacao")->text(), QStringLiteral("KES-1"));
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*r, "pontos"), 0), (QStringList { "1°", "2°" }));
        QCOMPARE(
            coluna_modelo(filho<QStandardItemModel>(*r, "pontos"), 1), (QStringList { "12.50", "300.00" }));
        QCOMPARE(filho<QStandardItemModel>(*r, "instrumentos")->rowCount(), 2);
        // Whole rows are compared, including the columns that no other check in this test looks
        // at.
        for (int l = 0; l < 2; ++l)
            QCOMPARE(linha_modelo(filho<QStandardItemModel>(*r, "instrumentos"), l),
                linha_modelo(filho<QStandardItemModel>(*j, "instrumentos"), l));
        // Saving under a new name does not tie j to the stored row, so id and name are put in by
        // hand. The rest of the definition must match as it stands, which also covers fields with
        // no check of their own above.
        QCOMPARE(r->formatar_dicionario(), [&] {
            multical::Definicao d = j->formatar_dicionario();
            d.id = id;
            d.nome = QStringLiteral("Forno BMT — cliente X");
            return d;
        }());
    }

    // The run gets its settings from the widgets as they are at that moment and not from the
    // stored definition; nothing is saved in this test.
    void execucao_recebe_o_que_a_janela_mostra()
    {
        InstalacaoMultical inst;
        inst.instrumento(6, QStringLiteral("A1"));
        inst.instrumento(7, QStringLiteral("A2"));
        const qlonglong forno = inst.forno(QStringLiteral("FORNO-BMT"));
        // The second argument makes this a Lumic sensor, which is what c.padrao->lumic reports
        // further down.
        const qlonglong sensor = inst.termopar_padrao(QStringLiteral("TP-REF"), true);
        const qlonglong calibrador = inst.calibrador(QStringLiteral("KES-1"));

        auto j = nova(inst, Tipo::sensores);
        inst.prompts.respostas = { QStringLiteral("junta fria externa"), QStringLiteral("3 fios") };
        adicionar_instrumento(*j, QStringLiteral("A1"));
        adicionar_instrumento(*j, QStringLiteral("A2"));
        filho<QLineEdit>(*j, "forno_padrao/codigo")->setText(QString::number(forno));
        filho<QComboBox>(*j, "lado")->setCurrentIndex(1);
        filho<QLineEdit>(*j, "sensor_padrao/codigo")->setText(QString::number(sensor));
        filho<QLineEdit>(*j, "calibrador_padrao/codigo")->setText(QString::number(calibrador));
        filho<QLineEdit>(*j, "porta_forno")->setText(QStringLiteral("/dev/ttyUSB0"));
        filho<QLineEdit>(*j, "porta_calibrador")->setText(QStringLiteral("/dev/ttyUSB1"));
        adicionar_ponto(*j, QStringLiteral("100"));
        adicionar_ponto(*j, QStringLiteral("250,5"));
        // Moving row 0 by 1 puts A1 below A2. Channels belong to positions and not to instruments,
        // so A2 takes channel 1 and A1 takes channel 2.
        selecionar(filho<QTreeView>(*j, "tabela_instrumentos"), { 0 });
        j->mover_instrumento(1);

        // Unsaved, and after a move: the order and channels are those shown now.
        const multical::ConfiguracaoExecucao c = j->configuracao_execucao();
        QVERIFY(!c.indicadores);
        QCOMPARE(c.sensores.size(), 2);
        QCOMPARE(c.sensores[0].identificacao, QStringLiteral("A2"));
        QCOMPARE(c.sensores[1].identificacao, QStringLiteral("A1"));
        QCOMPARE(c.sensores[0].canal, 1);
        QCOMPARE(c.sensores[1].canal, 2);
        // Type and junction are compared with the table cells and not with fixed texts, so this
        // checks that each value moved along with its own sensor.
        for (int l = 0; l < 2; ++l) {
            QCOMPARE(c.sensores[l].tipo, filho<QStandardItemModel>(*j, "instrumentos")->item(l, 3)->text());
            QCOMPARE(c.sensores[l].junta, filho<QStandardItemModel>(*j, "instrumentos")->item(l, 4)->text());
        }
        QVERIFY(c.padrao);
        QCOMPARE(c.padrao->sensor.identificacao, QStringLiteral("TP-REF"));
        QCOMPARE(c.padrao->sensor.tipo, QStringLiteral("K"));
        QCOMPARE(c.padrao->sensor.descricao, QStringLiteral("Termopar K de referência"));
        QCOMPARE(c.padrao->sensor.canal, 0);
        QVERIFY(c.padrao->lumic);
        // The calibrator is optional in the configuration; with one chosen it must hold the model
        // text shown in the window, not the identification KES-1.
        QCOMPARE(
            c.calibrador, std::optional<QString>(filho<QLineEdit>(*j, "calibrador_padrao/modelo")->text()));
        QCOMPARE(c.porta_forno, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(c.porta_calibrador, QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(c.bloco, QStringLiteral("MT"));
        QCOMPARE(c.lado_forno, QStringLiteral("forno2"));
        // The points are passed on as the formatted texts of the table, so 250,5 arrives as
        // 250.50.
        QCOMPARE(c.pontos, (QStringList { "100.00", "250.50" }));
        // An undefined final point reaches the run as the word "Desligado", while
        // formatar_dicionario gives an empty string for the same state (see ponto_final).
        QCOMPARE(c.ponto_final, QStringLiteral("Desligado"));
        QCOMPARE(c.unidade, filho<QComboBox>(*j, "unidade")->currentText());
        QCOMPARE(c.canal_estabilizacao, filho<QLineEdit>(*j, "estabilizacao")->text());
    }

    // The indicator window uses the same table with other meanings for columns 2 to 4: model,
    // range and serial number.
    void tabela_de_indicadores_mostra_modelo_faixa_e_serie()
    {
        InstalacaoMultical inst;
        inst.instrumento(2, QStringLiteral("IND"));
        auto j = nova(inst, Tipo::indicadores);
        QCOMPARE(filho<QTabWidget>(*j, "abas")->tabText(0), QStringLiteral("Indicadores a serem calibrados"));
        QCOMPARE(filho<QStandardItemModel>(*j, "instrumentos")->headerData(2, Qt::Horizontal).toString(),
            QStringLiteral("Modelo"));
        QCOMPARE(filho<QStandardItemModel>(*j, "instrumentos")->headerData(3, Qt::Horizontal).toString(),
            QStringLiteral("Faixa"));
        QCOMPARE(filho<QStandardItemModel>(*j, "instrumentos")->headerData(4, Qt::Horizontal).toString(),
            QStringLiteral("Número de série"));
        adicionar_instrumento(*j, QStringLiteral("IND"));
        inst.prompts.respostas = { QStringLiteral("Ind") };
        j->salvar_multicalibracao_como();
        const qlonglong id = inst.valor(QStringLiteral("SELECT id FROM multicalibracoes")).toLongLong();
        // For indicators the serial number is stored in the junta_fria column, the one that holds
        // the junction of a sensor. A query that reads this column must therefore know the kind of
        // the definition.
        QCOMPARE(inst.valor(QStringLiteral("SELECT junta_fria FROM multicalibracoes_sensores")).toString(),
            QStringLiteral("NS-IND"));
        QCOMPARE(inst.valor(QStringLiteral("SELECT tipo_multicalibracao FROM multicalibracoes")).toInt(), 1);
        auto r = nova(inst, Tipo::indicadores);
        QVERIFY(r->carregar_dados(id));
        // mid(1, 4) takes columns 1 to 4, leaving out column 0 and those after the serial number.
        // The comparison is exact, so the space at the end of the range text is part of what is
        // expected.
        QCOMPARE(linha_modelo(filho<QStandardItemModel>(*r, "instrumentos"), 0).mid(1, 4),
            (QStringList { "IND", "TI-100", "Termopar tipo K ", "NS-IND" }));
    }

    // A window that was not loaded from a definition stays that way after its first save: the
    // second save asks for a name again and adds a second row instead of writing over the first.
    void salvar_como_nao_troca_de_definicao()
    {
        InstalacaoMultical inst;
        auto j = nova(inst, Tipo::sensores);
        inst.prompts.respostas = { QStringLiteral("Primeira"), QStringLiteral("Segunda") };
        // Ctrl+S is a shortcut of the window, and Qt triggers such shortcuts only in the active
        // window.
        ativar(j.get());
        QTest::keyClick(j.get(), Qt::Key_S, Qt::ControlModifier);
        j->salvar_multicalibracao();
        QCOMPARE(inst.prompts.perguntas, (QStringList { "Defina um nome", "Defina um nome" }));
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes")), 2);
    }

    // The counterpart of the test before: a window that was loaded saves over its own row without
    // asking for a name, so the count stays at 1.
    void salvar_sobrescreve_a_carregada()
    {
        InstalacaoMultical inst;
        qlonglong id = 0;
        auto j = aberta(inst, Tipo::sensores, multical::Definicao {}, id);
        adicionar_ponto(*j, QStringLiteral("50"));
        ativar(j.get());
        QTest::keyClick(j.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(inst.prompts.perguntas.isEmpty());
        QCOMPARE(inst.valor(QStringLiteral(
                                "SELECT ponto FROM multicalibracoes_pontos WHERE id_multicalibracoes = ?"),
                         { id })
                     .toString(),
            QStringLiteral("50.00"));
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes")), 1);
    }

    // Each row gives the answer to the name prompt, then the title and text of the single toast it
    // must cause.
    void nomes_recusados_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("vazio") << QString() << "Erro"
                               << "O nome não pode ser vazio";
        // Spaces alone count as an empty name.
        QTest::newRow("espaços") << QStringLiteral("  ") << "Erro"
                                 << "O nome não pode ser vazio";
        // Names are unique across both kinds: the stored definition is one of indicators, yet it
        // blocks the same name in the sensor window.
        QTest::newRow("nome de indicadores") << QStringLiteral("Indicadores") << "Erro"
                                             << "Esse nome já existe, defina outro";
        // 151 characters is one more than the limit of 150, the shortest name that must be refused
        // for its length.
        QTest::newRow("longo demais") << QString(151, QLatin1Char('m')) << "Texto muito longo"
                                      << "O campo \"Nome\" aceita no máximo 150 caracteres.";
    }
    void nomes_recusados()
    {
        QFETCH(QString, nome);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        multical::Definicao ind;
        ind.tipo = Tipo::indicadores;
        // Stored for all the rows and not just the duplicate one, so the count of 1 at the end
        // means that the window wrote nothing.
        multical::salvar_como(banco, ind, QStringLiteral("Indicadores"));
        auto j = nova(inst, Tipo::sensores);
        inst.prompts.respostas = { nome };
        j->salvar_multicalibracao_como();
        QCOMPARE(inst.toasts.toasts.size(), 1);
        QVERIFY(inst.toasts.contem(TipoToast::error, titulo, texto));
        // A refused name must not reach the title either.
        QCOMPARE(j->windowTitle(), QStringLiteral("Multicalibrações"));
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes")), 1);
    }

    void nome_cancelado_nao_faz_nada()
    {
        InstalacaoMultical inst;
        auto j = nova(inst, Tipo::sensores);
        // With no answer queued the prompt counts as cancelled. Unlike an empty name that was
        // confirmed, this gives no error message.
        j->salvar_multicalibracao_como();
        QVERIFY(inst.toasts.toasts.isEmpty());
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes")), 0);
    }

    // Saving over a definition replaces its points and its sensors together. If the sensors fail,
    // the new points must go too, so that the stored definition stays whole.
    void falha_ao_salvar_mantem_o_que_estava_gravado()
    {
        InstalacaoMultical inst;
        auto j = nova(inst, Tipo::sensores);
        adicionar_ponto(*j, QStringLiteral("10"));
        adicionar_ponto(*j, QStringLiteral("20"));
        // At least one instrument is needed: without a sensor row to write, the INSERT that is
        // made to fail further down would not run.
        inst.instrumento(7, QStringLiteral("PT"));
        adicionar_instrumento(*j, QStringLiteral("PT"));
        inst.prompts.respostas = { QStringLiteral("A") };
        j->salvar_multicalibracao_como();
        const qlonglong id = inst.valor(QStringLiteral("SELECT id FROM multicalibracoes")).toLongLong();

        auto r = nova(inst, Tipo::sensores);
        QVERIFY(r->carregar_dados(id));
        // The second window now holds the single point 99 where the database has 10 and 20, so a
        // half-finished save could be told from an untouched one.
        r->excluir_todos_os_pontos();
        adicionar_ponto(*r, QStringLiteral("99"));
        // The failure is set up only now, because the first save had to write its sensor row.
        inst.quebrar(QStringLiteral("INSERT ON multicalibracoes_sensores"));
        // Removes the message of the first save, so that the one toast counted below belongs to
        // the failed one.
        inst.toasts.toasts.clear();
        r->salvar_multicalibracao();
        QCOMPARE(inst.toasts.toasts.size(), 1);
        QCOMPARE(inst.toasts.toasts[0].tipo, TipoToast::error);
        QVERIFY(inst.toasts.toasts[0].mensagem.contains(QStringLiteral("falha forçada")));
        // Reads the definition back through multical and not from the window, which still shows
        // 99.
        Connector banco = inst.banco();
        const auto gravada = multical::carregar(banco, id);
        QCOMPARE(gravada->definicao.pontos, (QStringList { "10.00", "20.00" }));
        QCOMPARE(gravada->definicao.sensores_id.size(), 1);
    }

    // The definition disappears while a window is still open on it. Saving must say so and must
    // not write points that belong to no definition.
    void salvar_a_definicao_excluida_pela_lista()
    {
        InstalacaoMultical inst;
        qlonglong id = 0;
        auto j = aberta(inst, Tipo::sensores, multical::Definicao {}, id);
        Connector banco = inst.banco();
        multical::excluir(banco, id);
        adicionar_ponto(*j, QStringLiteral("10"));
        j->salvar_multicalibracao();
        QCOMPARE(inst.toasts.toasts.size(), 1);
        QVERIFY(
            inst.toasts.contem(TipoToast::error, QStringLiteral("Erro"), multical::msg_definicao_excluida));
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes_pontos")), 0);
    }

    // No definition exists here, so 77 matches nothing. The opener has to report it and leave no
    // empty window behind that could be taken for a new definition.
    void id_inexistente_nao_abre()
    {
        InstalacaoMultical inst;
        QWidget pai;
        abrir_multicalibracao(inst, &pai, Tipo::sensores, QStringLiteral("ana"), 77);
        QVERIFY(!janela_aberta<Multicalibracoes_tela_cadastrar>());
        QVERIFY(inst.toasts.contem(
            TipoToast::error, QStringLiteral("Erro ao carregar a multicalibração"), QString()));
    }

    // A definition keeps only the ids of its standards, so these can be deleted while it still
    // refers to them. Loading must succeed anyway, with the fields of those standards empty.
    void padroes_excluidos_carregam_vazios()
    {
        InstalacaoMultical inst;
        Connector banco = inst.banco();
        multical::Definicao d;
        d.forno_padrao = QString::number(inst.forno(QStringLiteral("F")));
        d.sensor_padrao = QString::number(inst.termopar_padrao(QStringLiteral("S")));
        d.estabilizacao = QStringLiteral("Canal 0");
        d.lado_forno = QStringLiteral("forno1");
        d.modelo_forno = QStringLiteral("BT");
        const qlonglong id = multical::salvar_como(banco, d, QStringLiteral("A")).id;
        // Done after saving and before loading, which leaves both stored ids pointing at nothing.
        banco.delete_(QStringLiteral("DELETE FROM padrao_instrumentos"));
        auto j = nova(inst, Tipo::sensores);
        QVERIFY(j->carregar_dados(id));
        QVERIFY(filho<QLineEdit>(*j, "forno_padrao/identificacao")->text().isEmpty());
        QVERIFY(filho<QLineEdit>(*j, "sensor_padrao/identificacao")->text().isEmpty());
        QCOMPARE(filho<QComboBox>(*j, "lado")->count(), 0);
        // The stored text was "Canal 0", the channel of the reference sensor. With that sensor
        // gone it must not be shown as if it were still defined.
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), QStringLiteral("Não definido"));
    }

    // A sensor under test as stabilisation sensor survives the reload that sets the
    // (empty) reference sensor again.
    void canal_de_estabilizacao_de_um_sensor_recarrega()
    {
        InstalacaoMultical inst;
        multical::Definicao d;
        // The definition has no sensors, so this channel names no row. Loading still shows it as
        // stored; refusing it is left to verificacoes.
        d.estabilizacao = QStringLiteral("Canal 1");
        qlonglong id = 0;
        auto j = aberta(inst, Tipo::sensores, d, id);
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), QStringLiteral("Canal 1"));
    }

    // Either the reference sensor or one sensor under test serves for stabilisation, not both.
    // This follows the channel from undefined to the reference, to a test sensor, and back to
    // undefined.
    void sensor_de_estabilizacao()
    {
        InstalacaoMultical inst;
        for (const char* s : { "S1", "S2", "S3" })
            inst.instrumento(7, QString::fromLatin1(s));
        auto j = nova(inst, Tipo::sensores);
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), QStringLiteral("Não definido"));
        for (const char* s : { "S1", "S2", "S3" })
            adicionar_instrumento(*j, QString::fromLatin1(s));
        filho<QLineEdit>(*j, "sensor_padrao/codigo")
            ->setText(QString::number(inst.termopar_padrao(QStringLiteral("TP"))));
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), QStringLiteral("Canal 0"));

        // Row 2 is S3 on channel 3. Making it the stabilisation sensor moves it to the top, so it
        // becomes channel 1 and S1 and S2 move down to 2 and 3; the reference sensor is cleared.
        selecionar(filho<QTreeView>(*j, "tabela_instrumentos"), { 2 });
        QVERIFY(filho<QPushButton>(*j, "acao")->isEnabled());
        j->define_sensor_estabilizacao();
        QVERIFY(filho<QLineEdit>(*j, "sensor_padrao/codigo")->text().isEmpty());
        QVERIFY(filho<QLineEdit>(*j, "sensor_padrao/identificacao")->text().isEmpty());
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "instrumentos"), 1),
            (QStringList { "S3", "S1", "S2" }));
        QCOMPARE(
            coluna_modelo(filho<QStandardItemModel>(*j, "instrumentos"), 6), (QStringList { "1", "2", "3" }));
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), QStringLiteral("Canal 1"));

        // Deleting another row keeps it; deleting its own row leaves it undefined.
        selecionar(filho<QTreeView>(*j, "tabela_instrumentos"), { 1 });
        j->excluir_instrumento();
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), QStringLiteral("Canal 1"));
        selecionar(filho<QTreeView>(*j, "tabela_instrumentos"), { 0 });
        j->excluir_instrumento();
        // S2 has moved up to channel 1, so "Canal 1" would name a row again, but the wrong sensor.
        // The definition has to be dropped with the sensor it was made for.
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), QStringLiteral("Não definido"));
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "instrumentos"), 1), (QStringList { "S2" }));
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "instrumentos"), 6), (QStringList { "1" }));
    }

    // Without a reference sensor the sensor window has no stabilisation channel, while the
    // indicator window falls back to PV. The button text differs to match.
    void remover_da_estabilizacao_tira_o_sensor_padrao_data()
    {
        QTest::addColumn<Tipo>("tipo");
        QTest::addColumn<QString>("sem_padrao");
        QTest::addColumn<QString>("botao");
        QTest::newRow("sensores") << Tipo::sensores << "Não definido"
                                  << "Remover";
        QTest::newRow("indicadores") << Tipo::indicadores << "PV"
                                     << "Utilizar PV";
    }
    void remover_da_estabilizacao_tira_o_sensor_padrao()
    {
        QFETCH(Tipo, tipo);
        QFETCH(QString, sem_padrao);
        QFETCH(QString, botao);
        InstalacaoMultical inst;
        auto j = nova(inst, tipo);
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), sem_padrao);
        // Red while not defined; "PV" is a defined channel.
        const QColor cor_sem_padrao = tipo == Tipo::indicadores ? estilo::sucesso : estilo::perigo;
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->palette().color(QPalette::Text), cor_sem_padrao);
        QCOMPARE(filho<QPushButton>(*j, "remover_estabilizacao")->text(), botao);
        filho<QLineEdit>(*j, "sensor_padrao/codigo")
            ->setText(QString::number(inst.termopar_padrao(QStringLiteral("TP"))));
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), QStringLiteral("Canal 0"));
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->palette().color(QPalette::Text), estilo::sucesso);
        // The button does more than reset the text: it takes out the reference sensor as well,
        // since that sensor is what made the channel "Canal 0".
        filho<QPushButton>(*j, "remover_estabilizacao")->click();
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), sem_padrao);
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->palette().color(QPalette::Text), cor_sem_padrao);
        QVERIFY(filho<QLineEdit>(*j, "sensor_padrao/codigo")->text().isEmpty());
        // The second way to the same state: a new reference is chosen and then removed with its
        // own button instead of the stabilisation one.
        filho<QLineEdit>(*j, "sensor_padrao/codigo")
            ->setText(QString::number(inst.termopar_padrao(QStringLiteral("TP2"))));
        filho<QPushButton>(*j, "sensor_padrao/remover")->click();
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), sem_padrao);
    }

    void remover_padrao_com_sensor_teste_na_estabilizacao()
    {
        InstalacaoMultical inst;
        inst.instrumento(7, QStringLiteral("S1"));
        auto j = nova(inst, Tipo::sensores);
        adicionar_instrumento(*j, QStringLiteral("S1"));
        selecionar(filho<QTreeView>(*j, "tabela_instrumentos"), { 0 });
        j->define_sensor_estabilizacao();
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), QStringLiteral("Canal 1"));
        // There is no reference sensor to take out here, yet its remove button still clears a
        // stabilisation channel that was given to a sensor under test.
        filho<QPushButton>(*j, "sensor_padrao/remover")->click();
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), QStringLiteral("Não definido"));
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->palette().color(QPalette::Text), estilo::perigo);
    }

    // A stored channel is refused before the run, whether the load moved its sensor
    // or it names none; choosing the sensor again clears it.
    void estabilizacao_gravada_que_nao_confere_data()
    {
        QTest::addColumn<QString>("canal");
        QTest::addColumn<QStringList>("canais");
        QTest::addColumn<QString>("linha");
        // The stored channels 1 and 3 become 1 and 2 on loading. "Canal 2" would then silently
        // point at the sensor that was stored as channel 3, so the change has to be reported.
        QTest::newRow("renumerado") << "Canal 2" << QStringList { "1", "3" }
                                    << "- O sensor de estabilização (Canal 2) mudou de canal ao carregar a "
                                       "multicalibração; defina-o novamente";
        // With two sensors the channels end at 2, so 5 matches no row before or after the
        // renumbering.
        QTest::newRow("sem linha") << "Canal 5" << QStringList { "1", "2" }
                                   << "- O sensor de estabilização (Canal 5) não está na lista de sensores; "
                                      "defina-o novamente";
    }
    void estabilizacao_gravada_que_nao_confere()
    {
        QFETCH(QString, canal);
        QFETCH(QStringList, canais);
        QFETCH(QString, linha);
        InstalacaoMultical inst;
        multical::Definicao d;
        d.estabilizacao = canal;
        // The three lists run in parallel: entry i of each describes the same sensor, so they must
        // be filled together.
        for (int i = 0; i < canais.size(); ++i) {
            d.sensores_id << QString::number(inst.instrumento(6, QStringLiteral("S%1").arg(i)));
            d.juntas_frias << QStringLiteral("junta fria interna");
            d.canais << canais[i];
        }
        qlonglong id = 0;
        auto j = aberta(inst, Tipo::sensores, d, id);
        // Loading shows the stored channel unchanged; it is the check before the run that refuses
        // it.
        QCOMPARE(filho<QLineEdit>(*j, "estabilizacao")->text(), canal);
        QVERIFY(!j->verificacoes());
        // The toast lists one problem per line and others may be there too, since this definition
        // has no furnace, points or ports. Hence the search for one exact line.
        QVERIFY(inst.toasts.toasts.last().mensagem.split(QLatin1Char('\n')).contains(linha));
        selecionar(filho<QTreeView>(*j, "tabela_instrumentos"), { 1 });
        j->define_sensor_estabilizacao();
        // The result is not looked at, because the settings still missing have nothing to do with
        // this test. Only the line about the stabilisation sensor must be gone from the latest
        // toast.
        j->verificacoes();
        QVERIFY(!inst.toasts.toasts.last().mensagem.contains(QStringLiteral("sensor de estabilização")));
    }

    // PV is the absence of a sensor channel, so it is stored as NULL, and the indicator window
    // turns that back into "PV" on loading.
    void pv_gravado_como_nulo_e_recarregado()
    {
        InstalacaoMultical inst;
        auto j = nova(inst, Tipo::indicadores);
        inst.prompts.respostas = { QStringLiteral("PV") };
        j->salvar_multicalibracao_como();
        // The text given to contar is used as the table part of the query, which is why a WHERE
        // condition can follow the name.
        QCOMPARE(inst.contar(QStringLiteral("multicalibracoes WHERE estabilizacao IS NULL")), 1);
        auto r = nova(inst, Tipo::indicadores);
        QVERIFY(
            r->carregar_dados(inst.valor(QStringLiteral("SELECT id FROM multicalibracoes")).toLongLong()));
        QCOMPARE(filho<QLineEdit>(*r, "estabilizacao")->text(), QStringLiteral("PV"));
    }

    // The choices depend on the sensor: two cold junctions for a plain thermocouple, a single "-"
    // for a Lumic one, and the number of wires from its own record for a Pt100. Each change must
    // replace the list and not add to it.
    void junta_do_sensor_padrao()
    {
        InstalacaoMultical inst;
        auto j = nova(inst, Tipo::sensores);
        filho<QLineEdit>(*j, "sensor_padrao/codigo")
            ->setText(QString::number(inst.termopar_padrao(QStringLiteral("TP"))));
        QCOMPARE(filho<QComboBox>(*j, "sensor_padrao/junta")->count(), 2);
        QCOMPARE(
            filho<QComboBox>(*j, "sensor_padrao/junta")->currentText(), QStringLiteral("junta fria interna"));
        filho<QLineEdit>(*j, "sensor_padrao/codigo")
            ->setText(QString::number(inst.termopar_padrao(QStringLiteral("LUMIC"), true)));
        QCOMPARE(filho<QComboBox>(*j, "sensor_padrao/junta")->count(), 1);
        QCOMPARE(filho<QComboBox>(*j, "sensor_padrao/junta")->currentText(), QStringLiteral("-"));
        QCOMPARE(filho<QLineEdit>(*j, "sensor_padrao/conector")->text(), QStringLiteral("Lumic"));
        filho<QLineEdit>(*j, "sensor_padrao/codigo")
            ->setText(QString::number(inst.padrao(6, QStringLiteral("PT100"),
                { { QStringLiteral("tipo"), QStringLiteral("Pt100") },
                    { QStringLiteral("qtd_fios"), QStringLiteral("4 fios") } })));
        QCOMPARE(filho<QComboBox>(*j, "sensor_padrao/junta")->count(), 1);
        QCOMPARE(filho<QComboBox>(*j, "sensor_padrao/junta")->currentText(), QStringLiteral("4 fios"));
        // Removing the sensor also empties its junction list and its channel, so nothing of it
        // remains to be saved.
        filho<QPushButton>(*j, "sensor_padrao/remover")->click();
        QCOMPARE(filho<QComboBox>(*j, "sensor_padrao/junta")->count(), 0);
        QVERIFY(filho<QLineEdit>(*j, "sensor_padrao/canal")->text().isEmpty());
    }

    // The furnace model decides the blocks. MAT has two, MT as forno1 and AT as forno2; AT has
    // one, which is forno1. The same block can thus be on different sides, so side and model have
    // to be read together.
    void blocos_do_forno()
    {
        InstalacaoMultical inst;
        auto j = nova(inst, Tipo::sensores);
        filho<QLineEdit>(*j, "forno_padrao/codigo")
            ->setText(QString::number(inst.forno(QStringLiteral("MAT"), QStringLiteral("MAT"))));
        QCOMPARE(filho<QComboBox>(*j, "lado")->count(), 2);
        QCOMPARE(j->lado_forno(), QStringLiteral("forno1"));
        QCOMPARE(j->modelo_forno(), QStringLiteral("MT"));
        filho<QComboBox>(*j, "lado")->setCurrentIndex(1);
        QCOMPARE(j->lado_forno(), QStringLiteral("forno2"));
        QCOMPARE(j->modelo_forno(), QStringLiteral("AT"));
        // The second block is still selected at this point. The new furnace has only one, so the
        // selection must go back to the first.
        filho<QLineEdit>(*j, "forno_padrao/codigo")
            ->setText(QString::number(inst.forno(QStringLiteral("AT"), QStringLiteral("AT"))));
        QCOMPARE(filho<QComboBox>(*j, "lado")->count(), 1);
        QCOMPARE(j->lado_forno(), QStringLiteral("forno1"));
        QCOMPARE(j->modelo_forno(), QStringLiteral("AT"));
        // The port belongs to the furnace that was chosen, so removing the furnace must clear it
        // too.
        filho<QLineEdit>(*j, "porta_forno")->setText(QStringLiteral("COM3"));
        filho<QPushButton>(*j, "forno_padrao/remover")->click();
        QVERIFY(filho<QLineEdit>(*j, "porta_forno")->text().isEmpty());
        QVERIFY(filho<QLineEdit>(*j, "forno_padrao/identificacao")->text().isEmpty());
        QCOMPARE(filho<QComboBox>(*j, "lado")->count(), 0);
    }

    void seletor_de_forno_recusa_outras_edicoes()
    {
        InstalacaoMultical inst;
        inst.forno(QStringLiteral("PLUREX-1"), QStringLiteral("BT"), QStringLiteral("Plurex"));
        auto j = nova(inst, Tipo::sensores);
        // Filled in beforehand to show that opening the selector already clears the port, before a
        // furnace has been picked.
        filho<QLineEdit>(*j, "porta_forno")->setText(QStringLiteral("COM3"));
        filho<QPushButton>(*j, "forno_padrao/selecionar")->click();
        QVERIFY(filho<QLineEdit>(*j, "porta_forno")->text().isEmpty());
        auto* picker = janela_aberta<padroes::Forno_tela_busca>();
        QVERIFY(picker);
        picker->tabela()->selectRow(0);
        picker->definir();
        // The picker offers the furnace, and the refusal comes only on confirming it. The code
        // field must stay empty afterwards.
        QCOMPARE(inst.mensagens.textos(),
            QStringList { "Este modelo não pode ser utilizado em multicalibrações" });
        QVERIFY(filho<QLineEdit>(*j, "forno_padrao/codigo")->text().isEmpty());
    }

    // Twelve is the limit. The thirteenth sensor is refused with a message, and the twelve already
    // there keep their channels.
    void decimo_terceiro_sensor_recusado()
    {
        InstalacaoMultical inst;
        for (int i = 1; i <= 13; ++i)
            inst.instrumento(7, QStringLiteral("R%1").arg(i));
        auto j = nova(inst, Tipo::sensores);
        for (int i = 1; i <= 13; ++i)
            adicionar_instrumento(*j, QStringLiteral("R%1").arg(i));
        QCOMPARE(filho<QStandardItemModel>(*j, "instrumentos")->rowCount(), 12);
        QCOMPARE(inst.mensagens.textos(),
            QStringList { "Não foi possível adicionar, limite de sensores foi atingido" });
        // Rows count from 0 and channels from 1, so row 11 must show channel 12.
        QCOMPARE(filho<QStandardItemModel>(*j, "instrumentos")->index(11, 6).data().toString(),
            QStringLiteral("12"));
    }

    void ponto_recusado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("texto") << "abc";
        QTest::newRow("vazio") << "";
        QTest::newRow("duas vírgulas") << "1,2,3";
    }
    // On bad input the dialog stays open with a message, so the user can correct the text, and the
    // table gets no row.
    void ponto_recusado()
    {
        QFETCH(QString, texto);
        InstalacaoMultical inst;
        auto j = nova(inst, Tipo::sensores);
        j->abrir_ponto(false);
        auto* d = janela_aberta<Multicalibracoes_tela_pontos>();
        d->ponto->setText(texto);
        d->btn_salvar->click();
        QVERIFY(d->isVisible());
        // Only the end of the text is compared, which leaves the label free to put something
        // before the message.
        QVERIFY(
            d->mensagem->text().endsWith(QStringLiteral("Informe apenas números e um separador decimal")));
        QCOMPARE(filho<QStandardItemModel>(*j, "pontos")->rowCount(), 0);
    }

    // Editing writes one value into all the selected rows, while the arrows move them as a block.
    // Row labels belong to positions and stay 1° to 4° whatever moves.
    void editar_muda_os_selecionados_e_setas_movem()
    {
        InstalacaoMultical inst;
        auto j = nova(inst, Tipo::sensores);
        for (const char* p : { "10", "20", "30", "40" })
            adicionar_ponto(*j, QString::fromLatin1(p));
        selecionar(filho<QTreeView>(*j, "tabela_pontos"), { 1, 2 });
        QCOMPARE(filho<QLineEdit>(*j, "selecionado_ordem")->text(), QStringLiteral("2°"));
        j->abrir_ponto(true);
        auto* d = janela_aberta<Multicalibracoes_tela_pontos>();
        // With several rows selected, the dialog starts from the first of them, here 20.00 and not
        // 30.00.
        QCOMPARE(d->ponto->text(), QStringLiteral("20.00"));
        d->ponto->setText(QStringLiteral("25"));
        d->btn_salvar->click();
        descartar_fechadas();
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "pontos"), 1),
            (QStringList { "10.00", "25.00", "25.00", "40.00" }));

        // Both edited rows hold 25.00 by now. Changing one to 35.00 makes it possible to see
        // whether the block keeps its inner order when it moves.
        filho<QStandardItemModel>(*j, "pontos")->item(2, 1)->setText(QStringLiteral("35.00"));
        selecionar(filho<QTreeView>(*j, "tabela_pontos"), { 1, 2 });
        filho<QPushButton>(*j, "subir_ponto")->click();
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "pontos"), 1),
            (QStringList { "25.00", "35.00", "10.00", "40.00" }));
        // From 25, 35, 10, 40 the first step gives 10, 25, 35, 40 and the second gives 10, 40, 25,
        // 35. This only works if the selection follows the rows it moved.
        filho<QPushButton>(*j, "descer_ponto")->click();
        filho<QPushButton>(*j, "descer_ponto")->click();
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "pontos"), 1),
            (QStringList { "10.00", "40.00", "25.00", "35.00" }));
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "pontos"), 0),
            (QStringList { "1°", "2°", "3°", "4°" }));
        // The selection still lies on 25 and 35 after the moves, so these are the ones deleted,
        // and the remaining labels close up to 1° and 2°.
        j->excluir_pontos_selecionados();
        QCOMPARE(
            coluna_modelo(filho<QStandardItemModel>(*j, "pontos"), 1), (QStringList { "10.00", "40.00" }));
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "pontos"), 0), (QStringList { "1°", "2°" }));
    }

    void setas_renumeram_os_canais()
    {
        InstalacaoMultical inst;
        inst.instrumento(7, QStringLiteral("X"));
        inst.instrumento(7, QStringLiteral("Y"));
        auto j = nova(inst, Tipo::sensores);
        adicionar_instrumento(*j, QStringLiteral("X"));
        adicionar_instrumento(*j, QStringLiteral("Y"));
        selecionar(filho<QTreeView>(*j, "tabela_instrumentos"), { 1 });
        filho<QPushButton>(*j, "subir")->click();
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "instrumentos"), 1), (QStringList { "Y", "X" }));
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "instrumentos"), 6), (QStringList { "1", "2" }));
        // Y is already at the top, so a further step up must change nothing.
        filho<QPushButton>(*j, "subir")->click();
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "instrumentos"), 1), (QStringList { "Y", "X" }));
    }

    void distribuir_pontos()
    {
        InstalacaoMultical inst;
        auto j = nova(inst, Tipo::sensores);
        adicionar_ponto(*j, QStringLiteral("5"));
        // Existing points would be lost, so the window asks first. On "no" the point stays and the
        // dialog does not open.
        inst.mensagens.respostas = { Mensagens::Resposta::nao };
        j->distribuir_pontos();
        QCOMPARE(filho<QStandardItemModel>(*j, "pontos")->rowCount(), 1);
        QVERIFY(!janela_aberta<Distribuir_pontos_multicalibracoes_ux>());

        filho<QComboBox>(*j, "unidade")->setCurrentText(QStringLiteral("°F"));
        // The one queued answer is used up, and this time the question lets the action go on. The
        // table is emptied before the dialog opens, not when it is confirmed.
        j->distribuir_pontos();
        QCOMPARE(filho<QStandardItemModel>(*j, "pontos")->rowCount(), 0);
        auto* d = janela_aberta<Distribuir_pontos_multicalibracoes_ux>();
        QVERIFY(d);
        QCOMPARE(d->unidade->text(), QStringLiteral("°F"));
        // Only the ends are given and the number of points is left as the dialog proposes it. The
        // five points expected are 100 / 4 = 25 apart, with both ends included.
        d->inicial->setText(QStringLiteral("0"));
        d->final_->setText(QStringLiteral("100"));
        d->confirmar();
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "pontos"), 1),
            (QStringList { "0.00", "25.00", "50.00", "75.00", "100.00" }));
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "pontos"), 0),
            (QStringList { "1°", "2°", "3°", "4°", "5°" }));
    }

    void ponto_final()
    {
        InstalacaoMultical inst;
        auto j = nova(inst, Tipo::sensores);
        QCOMPARE(filho<QLineEdit>(*j, "ponto_final")->text(), QStringLiteral("Desligado"));
        QVERIFY(filho<QLineEdit>(*j, "ponto_final")->isReadOnly());
        QVERIFY(!filho<QPushButton>(*j, "ponto_final_ok")->isEnabled());
        // Switching from off to defined must clear the word "Desligado", so that it cannot be
        // taken for a typed value.
        filho<QRadioButton>(*j, "ponto_final_definir")->click();
        QVERIFY(filho<QLineEdit>(*j, "ponto_final")->text().isEmpty());
        QVERIFY(filho<QPushButton>(*j, "ponto_final_ok")->isEnabled());
        filho<QLineEdit>(*j, "ponto_final")->setText(QStringLiteral("vinte"));
        // Return in the field confirms it just as the OK button does.
        QTest::keyClick(filho<QLineEdit>(*j, "ponto_final"), Qt::Key_Return);
        QVERIFY(filho<QLabel>(*j, "ponto_final_mensagem")
                    ->text()
                    .endsWith(QStringLiteral("Informe apenas números e um separador decimal")));
        // A refused value leaves the field open for correction; it is locked only when accepted.
        QVERIFY(!filho<QLineEdit>(*j, "ponto_final")->isReadOnly());
        // Saved as typed, so that the run refuses it rather than running without it.
        QCOMPARE(j->formatar_dicionario().ponto_final, QStringLiteral("vinte"));
        filho<QRadioButton>(*j, "ponto_final_desligado")->click();
        QVERIFY(filho<QLabel>(*j, "ponto_final_mensagem")->text().isEmpty());
        // Switching off drops the refused text and its message together, and the definition goes
        // back to having no final point.
        QCOMPARE(j->formatar_dicionario().ponto_final, QString());
    }

    // An invalid final point can be stored, so loading must show it as it was typed, with the
    // option still on "define". The check before the run then refuses it.
    void ponto_final_que_nao_e_numero_recarrega_como_digitado()
    {
        InstalacaoMultical inst;
        multical::Definicao d;
        d.ponto_final = QStringLiteral("vinte");
        qlonglong id = 0;
        auto j = aberta(inst, Tipo::sensores, d, id);
        QVERIFY(filho<QRadioButton>(*j, "ponto_final_definir")->isChecked());
        QCOMPARE(filho<QLineEdit>(*j, "ponto_final")->text(), QStringLiteral("vinte"));
        filho<QLineEdit>(*j, "forno_padrao/codigo")
            ->setText(QString::number(inst.forno(QStringLiteral("F"))));
        QVERIFY(!j->verificacoes());
        QVERIFY(inst.toasts.toasts.last().mensagem.contains(
            QStringLiteral("- Ponto final está com valor inválido")));
    }

    void copiar_pontos_do_indicador()
    {
        InstalacaoMultical inst;
        const qlonglong ind = inst.instrumento(2, QStringLiteral("IND"));
        Connector banco = inst.banco();
        // The points of an indicator are kept as typed, so 0,5 still has its comma here and must
        // be copied as 0.50.
        for (const char* v : { "100", "0,5" })
            banco.insert(QStringLiteral("INSERT INTO ponto (valor, id_instrumento) VALUES (?, ?)"),
                { QString::fromLatin1(v), ind });
        auto j = nova(inst, Tipo::indicadores);
        adicionar_instrumento(*j, QStringLiteral("IND"));
        // A point that is already in the table makes the copy a replacement, which has to be
        // confirmed.
        adicionar_ponto(*j, QStringLiteral("7"));
        selecionar(filho<QTreeView>(*j, "tabela_instrumentos"), { 0 });
        // nova returns a pointer to the base window, and copiar_pontos belongs to the indicator
        // one. The cast holds only because the window was created with Tipo::indicadores.
        auto* j_ind = static_cast<Multicalibracoes_indicadores_tela_cadastrar*>(j.get());
        inst.mensagens.respostas = { Mensagens::Resposta::cancelar };
        j_ind->copiar_pontos();
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "pontos"), 1), QStringList { "7.00" });
        // With no cancel queued the copy goes ahead: the 7.00 is replaced, not added to, and the
        // window changes to tab 4.
        j_ind->copiar_pontos();
        QCOMPARE(
            coluna_modelo(filho<QStandardItemModel>(*j, "pontos"), 1), (QStringList { "100.00", "0.50" }));
        QCOMPARE(coluna_modelo(filho<QStandardItemModel>(*j, "pontos"), 0), (QStringList { "1°", "2°" }));
        QCOMPARE(filho<QTabWidget>(*j, "abas")->currentIndex(), 4);
    }

    void porta_sem_padrao()
    {
        InstalacaoMultical inst;
        auto j = nova(inst, Tipo::sensores);
        // The run button is enabled even on an empty definition; what is missing is reported on
        // use and not by disabling the button.
        QVERIFY(filho<QPushButton>(*j, "executar")->isEnabled());
        j->tela_forno();
        j->tela_calibrador();
        QVERIFY(inst.toasts.contem(TipoToast::error,
            QStringLiteral("Adicione o cadastro do forno padrão antes de inserir a porta de comunicação"),
            QString()));
        QVERIFY(inst.toasts.contem(TipoToast::error,
            QStringLiteral(
                "Adicione o cadastro do calibrador padrão antes de inserir a porta de comunicação"),
            QString()));
        // Neither of the two calls may open the device detection without a standard chosen.
        QVERIFY(!janela_aberta<Tela_calibracao>());
    }

    // The flag picks which of the two ports the body works on; the expected heading shows that the
    // detection was opened for that same standard.
    void porta_pela_deteccao_de_dispositivos_data()
    {
        QTest::addColumn<bool>("forno");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("forno") << true << "Selecione um forno padrão conectado ao computador";
        QTest::newRow("calibrador") << false << "Selecione um calibrador padrão conectado ao computador";
    }
    void porta_pela_deteccao_de_dispositivos()
    {
        QFETCH(bool, forno);
        QFETCH(QString, prompt);
        InstalacaoMultical inst;
        auto j = nova(inst, Tipo::sensores);
        filho<QLineEdit>(*j, "forno_padrao/codigo")
            ->setText(QString::number(inst.forno(QStringLiteral("F"))));
        filho<QLineEdit>(*j, "calibrador_padrao/codigo")
            ->setText(QString::number(inst.calibrador(QStringLiteral("K"))));
        QLineEdit* porta
            = forno ? filho<QLineEdit>(*j, "porta_forno") : filho<QLineEdit>(*j, "porta_calibrador");
        // An old port must not survive a new detection: it is cleared as soon as the detection
        // opens, and the field is read-only, so it cannot be typed in by hand.
        porta->setText(QStringLiteral("/dev/antiga"));
        if (forno)
            j->tela_forno();
        else
            j->tela_calibrador();
        QVERIFY(porta->text().isEmpty());
        QVERIFY(porta->isReadOnly());
        auto* deteccao = janela_aberta<Tela_calibracao>();
        QVERIFY(deteccao);
        QCOMPARE(deteccao->cabecalho->text(), prompt);
    }

    void esc_fecha_e_chama_o_gancho()
    {
        InstalacaoMultical inst;
        int chamadas = 0;
        // Created with new and not held by a unique_ptr, because WA_DeleteOnClose makes the window
        // delete itself; a second owner would delete it again.
        auto* j = new Multicalibracoes_tela_cadastrar(inst, QStringLiteral("ana"), [&] { ++chamadas; });
        j->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> guarda(j);
        ativar(j);
        QTest::keyClick(j, Qt::Key_Escape);
        // The deletion on closing is deferred by Qt, so it has to be carried out before the guard
        // can be seen to be null.
        descartar_fechadas();
        QVERIFY(!guarda);
        QCOMPARE(chamadas, 1);
    }

    // The stabilisation channel has its colour from the window's first display, on the
    // path every opener takes (loaded before the window is shown).
    void cor_da_estabilizacao_desde_a_abertura_data()
    {
        QTest::addColumn<Tipo>("tipo");
        QTest::addColumn<QString>("guardado"); // "" new window, "padrao" reference sensor, else channel
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<bool>("definido");
        QTest::newRow("sensores, nova") << Tipo::sensores << QString() << "Não definido" << false;
        QTest::newRow("indicadores, nova") << Tipo::indicadores << QString() << "PV" << true;
        QTest::newRow("carregada com sensor padrão") << Tipo::sensores << "padrao"
                                                     << "Canal 0" << true;
        QTest::newRow("carregada com sensor em teste") << Tipo::sensores << "Canal 1"
                                                       << "Canal 1" << true;
    }
    void cor_da_estabilizacao_desde_a_abertura()
    {
        QFETCH(Tipo, tipo);
        QFETCH(QString, guardado);
        QFETCH(QString, mostrado);
        QFETCH(bool, definido);
        InstalacaoMultical inst;
        // The program's theme: its style sheet is what polishes the fields.
        estilo::aplicar_tema(*qApp);
        // The style sheet applies to the whole application. The guard takes it off even when a
        // check fails and returns early, so that later tests do not run with it.
        const auto sem_tema = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        qlonglong id = 0;
        if (!guardado.isEmpty()) {
            multical::Definicao d;
            d.tipo = tipo;
            // Only the reference sensor is stored here, not the stabilisation text. "Canal 0" must
            // therefore follow from the sensor when the definition is loaded.
            if (guardado == QStringLiteral("padrao"))
                d.sensor_padrao = QString::number(inst.termopar_padrao(QStringLiteral("S")));
            else
                d.estabilizacao = guardado;
            Connector banco = inst.banco();
            id = multical::salvar_como(banco, d, QStringLiteral("A")).id;
        }
        QWidget pai;
        // For the rows with a new window id is still 0, which makes the opener show an empty
        // definition instead of loading one.
        abrir_multicalibracao(inst, &pai, tipo, QStringLiteral("ana"), id);
        auto* j = janela_aberta<Multicalibracoes_tela_cadastrar>();
        QVERIFY(j);
        const QLineEdit* canal = filho<QLineEdit>(*j, "estabilizacao");
        QCOMPARE(canal->text(), mostrado);
        // The colour is read after the window has been shown and the style sheet applied, as that
        // is when a colour set earlier on the palette could be lost.
        QCOMPARE(canal->palette().color(QPalette::Text), definido ? estilo::sucesso : estilo::perigo);
    }

    void esc_com_lista_aberta_fecha_so_a_lista()
    {
        InstalacaoMultical inst;
        // Released from the unique_ptr because Escape might close and delete the window. The
        // QPointer then becomes null, and the check below fails cleanly instead of reading freed
        // memory.
        QPointer<Multicalibracoes_tela_cadastrar> j = nova(inst, Tipo::sensores).release();
        ativar(j);
        filho<QComboBox>(*j, "unidade")->showPopup();
        QWidget* lista = QApplication::activePopupWidget();
        QVERIFY(lista);
        // Sent to the popup's native window and not to the widget, so that the key goes through
        // Qt's normal dispatch, where an open popup comes first.
        QTest::keyClick(lista->windowHandle(), Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(j && j->isVisible());
        delete j.data();
    }

    // Leaving the setup with changes not saved asks first; an untouched or saved
    // definition goes without a word.
    void sair_com_alteracoes_pergunta_data()
    {
        QTest::addColumn<bool>("alterar");
        QTest::addColumn<bool>("salvar");
        QTest::addColumn<bool>("descartar");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("fecha");
        QTest::newRow("sem alterações") << false << false << false << false << true;
        QTest::newRow("alterada, o usuário fica") << true << false << false << true << false;
        QTest::newRow("alterada, o usuário descarta") << true << false << true << true << true;
        QTest::newRow("alterada e salva") << true << true << false << false << true;
    }
    void sair_com_alteracoes_pergunta()
    {
        QFETCH(bool, alterar);
        QFETCH(bool, salvar);
        QFETCH(bool, descartar);
        QFETCH(bool, pergunta);
        QFETCH(bool, fecha);
        InstalacaoMultical inst;
        int saidas = 0;
        // Ownership is given up because leaving may delete the window; whether the QPointer is
        // null afterwards tells if it closed.
        QPointer<Multicalibracoes_tela_cadastrar> j
            = nova(inst, Tipo::sensores, [&saidas] { ++saidas; }).release();
        if (alterar)
            adicionar_ponto(*j, QStringLiteral("100"));
        if (salvar) {
            inst.prompts.respostas = { QStringLiteral("Forno 1") };
            j->salvar_multicalibracao();
        }
        // Queued in all the rows, also those that expect no question, where it simply stays
        // unused.
        inst.mensagens.respostas = { descartar ? Mensagens::Resposta::sim : Mensagens::Resposta::nao };
        filho<QPushButton>(*j, "sair")->click();
        descartar_fechadas();
        QCOMPARE(inst.mensagens.textos().contains(QStringLiteral("Descartar as alterações não salvas?")),
            pergunta);
        QCOMPARE(j.isNull(), fecha);
        // The exit hook must run once when the window closes and not at all when the user stays.
        QCOMPARE(saidas, fecha ? 1 : 0);
        // Frees the window in the row where it stayed open; in the others the pointer is null and
        // this does nothing.
        delete j.data();
    }
};

// Supplies main with a QApplication, which widgets need. The moc file has to be included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMulticalibracoesTelaCadastrar)
#include "test_multicalibracoes_tela_cadastrar.moc"
