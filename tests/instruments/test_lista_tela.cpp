// The instrument list window: access levels for the window's whole life, the due
// colours, the search controls, the delete question and cascade, and the actions.
#include "ambiente_de_teste.h"
#include "instruments/instrumento_ligacoes.h"
#include "instruments/instrumentos_tela_principal.h"
#include "instruments/janelas_instruments.h"
#include "instruments/lista_pesquisa.h"
#include "kit/catalogo_janelas.h"
#include "kit/estilo.h"
#include "linhas_de_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>
#include <memory>

using namespace termovix;

namespace {

// Returns the new user's id. The name fills both nome and nome_completo. A nivel of std::nullopt
// writes no acesso row at all, which is a different case from level 4:
// sem_acesso_comporta_se_como_nivel_4 depends on that difference.
qlonglong usuario(Connector& b, const QString& nome, std::optional<int> nivel)
{
    b.insert(QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar, nome_completo, cargo) "
                            "VALUES (1, ?, 'x', '1', ?, '')"),
        { nome, nome });
    // Taken before the acesso insert, so the id stays the user's whatever that second insert
    // leaves in codigo_inserido.
    const qlonglong id = b.codigo_inserido;
    if (nivel)
        b.insert(
            QStringLiteral("INSERT INTO acesso (id_usuario, nv_instrumento) VALUES (?, ?)"), { id, *nivel });
    return id;
}

// Type and range travel as a pair chosen by the caller, such as 3 with 101 or 5 with 501. Leaving
// out both dates gives an instrument with nothing due, which the list shows without a colour.
qlonglong instrumento(Connector& b, const QString& ident, int tipo, qlonglong faixa,
    const QString& prox_cal = {}, const QString& prox_not = {})
{
    return teste::inserir_instrumento(b,
        { { QStringLiteral("identificacao"), ident }, { QStringLiteral("proxima_calibracao"), prox_cal },
            { QStringLiteral("proxima_notificacao"), prox_not }, { QStringLiteral("id_tipo"), tipo },
            { QStringLiteral("id_faixa"), faixa } });
}

// The links made by ligar_tudo hold a reference to this object, so it has to outlive every window
// that receives them. The tests declare it before the window for that reason.
struct Chamadas {
    QStringList registro;
};

// Every window of the later subsystems, recorded instead of opened.
LigacoesInstrumentos ligar_tudo(Chamadas& c)
{
    LigacoesInstrumentos l;
    // The last field becomes 1 when a refresh callback came along and 0 when it is empty, so a
    // line such as "calibracao 2 5 ana 1" proves the callback was passed without calling it.
    l.tela_calibracao = [&c](Ambiente&, QWidget*, const QString& id, const QString& tipo,
                            const QString& usuario, std::function<void()> atualizar) {
        c.registro << QStringLiteral("calibracao %1 %2 %3 %4").arg(id, tipo, usuario).arg(bool(atualizar));
    };
    // Every kind counts as ready, so a disabled "executar" has to come from the level, the
    // selection or the kind's own automacao flag.
    l.calibracao_automatica_pronta = [](Ambiente&, QWidget*, int) { return true; };
    l.resultados_temperatura = [&c](Ambiente&, QWidget*, const PedidoResultados& p) {
        // The numeric id takes %1 first; the four strings then fill %2 to %5 in one call, in the
        // order identification, user, type, output range.
        c.registro << QStringLiteral("temperatura %1 %2 %3 %4 %5")
                          .arg(p.id_instrumento)
                          .arg(p.identificacao, p.usuario, p.tipo, p.canal_saida);
    };
    // Records less than the temperature link: the id and the output range are enough to tell which
    // window was chosen and for which instrument.
    l.resultados_pressao = [&c](Ambiente&, QWidget*, const PedidoResultados& p) {
        c.registro << QStringLiteral("pressao %1 %2").arg(p.id_instrumento).arg(p.canal_saida);
    };
    // Sensors and indicators share one signature, so the recorded word is what tells a call to the
    // wrong link from a right one. The id is that of the multicalibration, not of the instrument.
    l.multicalibracao_sensores = [&c](Ambiente&, QWidget*, const QString& u, qlonglong id) {
        c.registro << QStringLiteral("multical sensores %1 %2").arg(u).arg(id);
    };
    l.multicalibracao_indicadores = [&c](Ambiente&, QWidget*, const QString& u, qlonglong id) {
        c.registro << QStringLiteral("multical indicadores %1 %2").arg(u).arg(id);
    };
    // The furnace download receives the user alone; no instrument id reaches this link.
    l.descarregar_forno
        = [&c](Ambiente&, QWidget*, const QString& u) { c.registro << QStringLiteral("forno ") + u; };
    return l;
}

// Owns the list window and deletes it at the end of the scope. Tests declare it after the
// environment and the Chamadas, so by reverse destruction the window goes before what it uses.
struct Janela {
    std::unique_ptr<Instrumentos_tela_principal> w;
    Instrumentos_tela_principal* operator->() const { return w.get(); }
    // Searches the whole child tree by type and object name. QVERIFY can only return from a void
    // function, so a missing widget ends the run through qFatal, with its name, instead of handing
    // back a null pointer.
    template <typename T> T* achar(const char* nome) const
    {
        T* filho = w->findChild<T*>(QString::fromLatin1(nome));
        if (!filho)
            qFatal("no widget %s", nome);
        return filho;
    }
    QPushButton* botao(const char* nome) const { return achar<QPushButton>(nome); }
    QTableView* tabela() const { return achar<QTableView>("tabela"); }
    // Counts the rows the model holds now. While a long search is still being read this is less
    // than the final number.
    int linhas() const { return tabela()->model()->rowCount(); }
    void selecionar(int linha) const { tabela()->selectRow(linha); }
    QString celula(int linha, int coluna) const
    {
        return tabela()->model()->index(linha, coluna).data().toString();
    }
};

// Opens and shows the list for a user by name. The second session value is 0 for every window
// opened through here, so differences in access come from the acesso rows in the database.
Janela abrir(teste::AmbienteDeTeste& t, const QString& nome, LigacoesInstrumentos ligacoes = {})
{
    Janela j { std::make_unique<Instrumentos_tela_principal>(
        t.ambiente(), Sessao { nome, 0 }, std::move(ligacoes)) };
    j->show();
    return j;
}

} // namespace

// Each test builds its own AmbienteDeTeste, so the tables they rename, drop or fill do not carry
// over and the slots can run alone or in any order.
class TestListaTela : public QObject {
    Q_OBJECT
private slots:
    void niveis_data();
    void niveis();
    void sem_acesso_comporta_se_como_nivel_4();
    void falhas_do_banco();
    void registro_vazio();
    void cores_e_legenda();
    void busca_e_filtros();
    void executar_segue_a_selecao();
    void acoes_passam_o_instrumento();
    void excluir_pergunta_e_apaga();
    void abrir_pasta();
    void sem_escolhas_falha_ao_abrir();
    void catalogo_liga_as_janelas_registradas_depois();
    void registro_grande_lido_depois_da_primeira_tela();
};

// One row per level with the expected state of five buttons. Level 2 loses only deleting, level 3
// also loses editing, and level 4 loses all five. "abrir_pasta" has no column because it stays
// enabled at every level.
void TestListaTela::niveis_data()
{
    QTest::addColumn<int>("nivel");
    QTest::addColumn<bool>("editar");
    QTest::addColumn<bool>("excluir");
    QTest::addColumn<bool>("visualizar");
    QTest::addColumn<bool>("inserir");
    QTest::addColumn<bool>("executar");
    QTest::newRow("1 Total") << 1 << true << true << true << true << true;
    QTest::newRow("2 Visualizar/Editar") << 2 << true << false << true << true << true;
    QTest::newRow("3 Visualizar") << 3 << false << false << true << true << true;
    QTest::newRow("4 Nenhum") << 4 << false << false << false << false << false;
}

void TestListaTela::niveis()
{
    QFETCH(int, nivel);
    QFETCH(bool, editar);
    QFETCH(bool, excluir);
    QFETCH(bool, visualizar);
    QFETCH(bool, inserir);
    QFETCH(bool, executar);
    Chamadas c;
    // With every link filled, "executar" and "inserir_resultados" cannot be disabled for want of a
    // window, which leaves the level as the cause.
    const LigacoesInstrumentos ligacoes = ligar_tudo(c);
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    usuario(b, QStringLiteral("ana"), nivel);
    // Two kinds of instrument, so that moving to the second row in the loop below also changes the
    // type the buttons are worked out for.
    instrumento(b, QStringLiteral("A"), 3, 101);
    instrumento(b, QStringLiteral("B"), 5, 501);
    const Janela j = abrir(t, QStringLiteral("ana"), ligacoes);
    // Level 4 stored in acesso is an ordinary answer and opens without a message, unlike a user
    // who has no row there.
    QVERIFY(t.mensagens.caixas.isEmpty());
    // The level holds whatever row is selected and after every search.
    for (int rodada = 0; rodada < 3; ++rodada) {
        // Round 0 looks at the window as it opened, round 1 after moving to the second row, round
        // 2 after a search has refilled the table.
        if (rodada == 1)
            j.selecionar(1);
        if (rodada == 2)
            j.botao("pesquisar")->click();
        QCOMPARE(j.botao("editar")->isEnabled(), editar);
        QCOMPARE(j.botao("excluir")->isEnabled(), excluir);
        QCOMPARE(j.botao("visualizar")->isEnabled(), visualizar);
        QCOMPARE(j.botao("inserir_resultados")->isEnabled(), inserir);
        QCOMPARE(j.botao("executar")->isEnabled(), executar);
        QVERIFY(j.botao("abrir_pasta")->isEnabled());
    }
    // The Delete key asks only where deleting is allowed, and deletes only on "sim".
    t.mensagens.respostas = { Mensagens::Resposta::nao };
    // At levels 2 to 4 the prepared answer stays unused and no box may appear. At level 1 there is
    // one box, answered "não", so both rows must remain.
    QTest::keyClick(j.tabela(), Qt::Key_Delete);
    QCOMPARE(t.mensagens.caixas.size(), excluir ? 1 : 0);
    QCOMPARE(j.linhas(), 2);
    // A double click views only where viewing is allowed.
    emit j.tabela()->doubleClicked(j.tabela()->model()->index(0, 1));
    // The details window is looked up as a child of the list by its object name. A null result is
    // the expected outcome at level 4.
    QWidget* detalhes = j->findChild<QWidget*>(QStringLiteral("Instrumentos_tela_detalhes"));
    QCOMPARE(detalhes != nullptr, visualizar);
    if (detalhes) {
        // The double click was on row 0, the instrument of type 3, and the title carries that
        // type's description.
        QCOMPARE(detalhes->windowTitle(), QStringLiteral("Tela de Cadastro - Transmissor de temperatura"));
        // Viewing: only "Sair (Esc)".
        QVERIFY(!detalhes->findChild<QPushButton*>(QStringLiteral("salvar")));
        delete detalhes;
    }
}

// A user without an acesso row gets the same disabled buttons as level 4; what sets the case apart
// is the error box shown on opening.
void TestListaTela::sem_acesso_comporta_se_como_nivel_4()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    usuario(b, QStringLiteral("sem"), std::nullopt);
    instrumento(b, QStringLiteral("A"), 3, 101);
    const Janela j = abrir(t, QStringLiteral("sem"));
    QCOMPARE(t.mensagens.caixas.size(), 1);
    QCOMPARE(t.mensagens.caixas.first().tipo, QStringLiteral("erro"));
    // QString compares null and empty as equal, so this accepts either as "no title".
    QCOMPARE(t.mensagens.caixas.first().titulo, QString());
    QCOMPARE(t.mensagens.caixas.first().texto, QStringLiteral("Erro ao obter os acessos"));
    // The missing access blocks the actions, not the reading: the instrument is still listed.
    QCOMPARE(j.linhas(), 1);
    for (const char* nome : { "executar", "editar", "excluir", "visualizar", "inserir_resultados" })
        QVERIFY2(!j.botao(nome)->isEnabled(), nome);
}

// Renaming a table makes the queries on it fail with a real SQLite error that names the table. The
// user has level 1, so a disabled button here can only come from the failed reading of the access.
void TestListaTela::falhas_do_banco()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    usuario(b, QStringLiteral("ana"), 1);
    instrumento(b, QStringLiteral("A"), 3, 101);
    // Done before the window opens, since the level is read once at that point.
    b.update(QStringLiteral("ALTER TABLE acesso RENAME TO acesso_antigo"));
    const Janela j = abrir(t, QStringLiteral("ana"));
    // The access query failed: its message, and level 4 for the window's life.
    QCOMPARE(t.mensagens.caixas.size(), 1);
    QVERIFY(t.mensagens.caixas.first().texto.contains(QStringLiteral("acesso")));
    QCOMPARE(t.mensagens.caixas.first().titulo, QString());
    QVERIFY(!j.botao("visualizar")->isEnabled());
    // Put back so that the second failure can come from situacao alone.
    b.update(QStringLiteral("ALTER TABLE acesso_antigo RENAME TO acesso"));

    // A failing search keeps what the table showed.
    b.update(QStringLiteral("ALTER TABLE situacao RENAME TO situacao_antiga"));
    j.botao("pesquisar")->click();
    // One box more than before: the failed search reports once.
    QCOMPARE(t.mensagens.caixas.size(), 2);
    QVERIFY(t.mensagens.caixas.last().texto.contains(QStringLiteral("situacao")));
    QCOMPARE(j.linhas(), 1);
    // Database failures go to a message box; none of them may also raise a toast.
    QVERIFY(t.toasts.toasts.isEmpty());
}

// The user has level 1, so "editar", "excluir" and "visualizar" are off for lack of a row and not
// for lack of access.
void TestListaTela::registro_vazio()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    usuario(b, QStringLiteral("ana"), 1);
    const Janela j = abrir(t, QStringLiteral("ana"));
    QCOMPARE(j->windowTitle(), QStringLiteral("Instrumentos"));
    QCOMPARE(j.linhas(), 0);
    for (const char* nome : { "executar", "editar", "excluir", "visualizar", "inserir_resultados" })
        QVERIFY2(!j.botao(nome)->isEnabled(), nome);
    // The key is handled even though the "excluir" button is disabled. With no rows it answers
    // with an error instead of asking the delete question.
    QTest::keyClick(j.tabela(), Qt::Key_Delete);
    QCOMPARE(t.mensagens.textos(), QStringList { QStringLiteral("Não há dados para excluir") });
    QCOMPARE(t.mensagens.caixas.first().tipo, QStringLiteral("erro"));
}

void TestListaTela::cores_e_legenda()
{
    teste::AmbienteDeTeste t; // today is 14/03/2025
    Connector b = t.banco();
    usuario(b, QStringLiteral("ana"), 1);
    // Due on the current day already counts as overdue. The notification date has passed as well,
    // so this row also proves that red wins over blue.
    instrumento(b, QStringLiteral("hoje"), 2, 1, QStringLiteral("14/03/2025"), QStringLiteral("01/03/2025"));
    // Due six days ahead, but the notification date was yesterday: the window between the two
    // dates is what gives blue.
    instrumento(b, QStringLiteral("azul"), 2, 1, QStringLiteral("20/03/2025"), QStringLiteral("13/03/2025"));
    // Without dates there is nothing to compare, so the row falls in neither colour.
    instrumento(b, QStringLiteral("nunca"), 2, 1);
    const Janela j = abrir(t, QStringLiteral("ana"));
    const auto cor = [&j](int linha) {
        return j.tabela()->model()->index(linha, 1).data(Qt::ForegroundRole).value<QColor>();
    };
    QCOMPARE(cor(0), estilo::perigo);
    QCOMPARE(cor(1), estilo::primario);
    // The model returns no colour at all instead of black, leaving the view to its default. An
    // invalid variant has to be tested as such, since converting it would give an invalid QColor.
    QVERIFY(!j.tabela()->model()->index(2, 1).data(Qt::ForegroundRole).isValid());

    QStringList legenda;
    // The legend labels are found by their text, so every label of the window is collected first
    // and then searched.
    for (QLabel* l : j->findChildren<QLabel*>())
        legenda << l->text();
    for (const char* texto : { "Legenda da calibração: ", "Vermelho - Vencida", "Azul - Prestes à vencer",
             "Preto - Dentro do prazo" })
        QVERIFY2(legenda.contains(QString::fromUtf8(texto)), texto);

    // Headings in table order, the two hidden columns left out of sight.
    QStringList vistos;
    // The model's column count includes the hidden columns, so the view is asked about each one
    // before its heading is taken.
    for (int c = 0; c < j.tabela()->model()->columnCount(); ++c)
        if (!j.tabela()->isColumnHidden(c))
            vistos << j.tabela()->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(vistos,
        (QStringList { "Código", "Identificação", "Tipo", "Fabricante", "Número de série", "Cliente",
            "Últ. Calibração", "Próx. Calibração", "Faixa", "Localização", "Status", "Situação",
            "Próxima notificação" }));

    auto* calibracao = j.achar<QComboBox>("calibracao");
    QCOMPARE(calibracao->currentText(), QStringLiteral("Todos"));
    // Choosing a value runs the search; the first row went, so nothing is selected.
    calibracao->setCurrentIndex(1);
    // Changing a combo box from code does not emit activated, which Qt keeps for the user's own
    // choice. The test emits it by hand, or the search would never start.
    emit calibracao->activated(1);
    QCOMPARE(j.linhas(), 1);
    QCOMPARE(j.celula(0, 1), QStringLiteral("azul"));
    QVERIFY(!j.botao("editar")->isEnabled());
    // The field of the selected instrument must be emptied with the selection, or it would go on
    // naming a row that is no longer listed.
    QCOMPARE(j.achar<QLineEdit>("selecionado_id")->text(), QString());
    calibracao->setCurrentIndex(0);
    emit calibracao->activated(0);
    // Choice 0 keeps the overdue rows only: "azul" and "nunca" are left out.
    QCOMPARE(j.linhas(), 1);
    QCOMPARE(j.celula(0, 1), QStringLiteral("hoje"));
    // There was no selection before this search, and the row it finds ends up selected, with the
    // fields filled from it.
    QCOMPARE(j.achar<QLineEdit>("selecionado_identificacao")->text(), QStringLiteral("hoje"));
}

void TestListaTela::busca_e_filtros()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    usuario(b, QStringLiteral("ana"), 1);
    const qlonglong a = instrumento(b, QStringLiteral("TAG-1"), 3, 101);
    instrumento(b, QStringLiteral("TAG-2"), 3, 101);
    const qlonglong inativo = instrumento(b, QStringLiteral("OFF"), 3, 101);
    // Situation 2 hides the instrument from the list as it opens, which is why the next check
    // finds 2 rows out of 3.
    b.update(QStringLiteral("UPDATE instrumento SET id_situacao = 2 WHERE id = ?"), { inativo });
    const Janela j = abrir(t, QStringLiteral("ana"));
    QCOMPARE(j.linhas(), 2);

    // The situation radios do not search by themselves.
    j.achar<QRadioButton>("todos")->click();
    QCOMPARE(j.linhas(), 2);
    j.botao("pesquisar")->click();
    QCOMPARE(j.linhas(), 3);

    auto* codigo = j.achar<QLineEdit>("codigo");
    codigo->setText(QString::number(a));
    // Setting the text does not search; the Return key in the field does. The code picks out a
    // single instrument.
    QTest::keyClick(codigo, Qt::Key_Return);
    QCOMPARE(j.linhas(), 1);
    QCOMPARE(j.achar<QLineEdit>("selecionado_id")->text(), QString::number(a));
    QCOMPARE(j.achar<QLineEdit>("selecionado_identificacao")->text(), QStringLiteral("TAG-1"));

    codigo->setText(QStringLiteral("4242"));
    QTest::keyClick(codigo, Qt::Key_Return);
    // A code that matches nothing empties the table instead of keeping the previous result, unlike
    // a search that fails.
    QCOMPARE(j.linhas(), 0);
    QVERIFY(!j.botao("visualizar")->isEnabled());

    // "Limpar" empties the fields and does not search.
    j.achar<QLineEdit>("identificacao")->setText(QStringLiteral("tag"));
    j.botao("limpar")->click();
    QCOMPARE(codigo->text(), QString());
    QCOMPARE(j.achar<QLineEdit>("identificacao")->text(), QString());
    // The table is still empty from the search for 4242. Had "limpar" searched with the emptied
    // fields, the registered instruments would be back.
    QCOMPARE(j.linhas(), 0);
}

// The instruments are listed in the order they are inserted, so rows 0 to 4 are the indicator, the
// pressure transmitter, the thermocouple, the temperature transmitter and the kind without
// automation.
void TestListaTela::executar_segue_a_selecao()
{
    Chamadas c;
    const LigacoesInstrumentos ligacoes = ligar_tudo(c);
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    usuario(b, QStringLiteral("ana"), 1);
    const qlonglong indicador = instrumento(b, QStringLiteral("ind"), 2, 1);
    const qlonglong pressao = instrumento(b, QStringLiteral("pt"), 5, 501);
    const qlonglong termopar = instrumento(b, QStringLiteral("tp"), 6, 301);
    instrumento(b, QStringLiteral("tt"), 3, 101);
    // A kind with automacao 0 has no automatic calibration, so its row must disable the button
    // even though the ready link answers true for every kind.
    b.insert(QStringLiteral("INSERT INTO tipo (id, descricao, automacao) VALUES (9, 'Paquímetro', 0)"));
    instrumento(b, QStringLiteral("livre"), 9, 1);
    // Membership is stored in the same table for an indicator as for a sensor. The 7 is the
    // multicalibration's id, and the link must receive it in place of the instrument's own id.
    b.insert(QStringLiteral("INSERT INTO multicalibracao_x_sensor (id_padrao, id_sensor) VALUES (7, ?)"),
        { indicador });
    const Janela j = abrir(t, QStringLiteral("ana"), ligacoes);
    QPushButton* executar = j.botao("executar");

    j.selecionar(0);
    executar->click();
    j.selecionar(1);
    executar->click();
    // The indicator in a multicalibration opens that one. The pressure transmitter, in none, opens
    // the calibration window with its own id, type 5, the user and a refresh callback.
    QCOMPARE(c.registro,
        (QStringList { QStringLiteral("multical indicadores ana 7"),
            QStringLiteral("calibracao %1 5 ana 1").arg(pressao) }));

    // A thermocouple outside any multicalibration is calibrated in the furnace, so the same button
    // changes both its text and what it does.
    j.selecionar(2);
    QCOMPARE(executar->text(), QStringLiteral("Descarregar resultados"));
    executar->click();
    QCOMPARE(c.registro.last(), QStringLiteral("forno ana"));
    // The text has to change back on leaving the thermocouple, or the next row would offer a
    // download.
    j.selecionar(3);
    QCOMPARE(executar->text(), QStringLiteral("Executar calibração"));
    QVERIFY(executar->isEnabled());
    j.selecionar(4);
    QVERIFY(!executar->isEnabled());

    // The sensor in a multicalibration opens it.
    b.insert(QStringLiteral("INSERT INTO multicalibracao_x_sensor (id_padrao, id_sensor) VALUES (12, ?)"),
        { termopar });
    // The membership was added while the window was open. Row 4 was selected in between, so this
    // is a real change of selection, and the window reads the membership again.
    j.selecionar(2);
    QCOMPARE(executar->text(), QStringLiteral("Executar calibração"));
    executar->click();
    QCOMPARE(c.registro.last(), QStringLiteral("multical sensores ana 12"));

    // An automatic calibration whose kind has no procedure yet stays disabled.
    LigacoesInstrumentos so_pressao = ligacoes;
    so_pressao.calibracao_automatica_pronta = [](Ambiente&, QWidget*, int id_tipo) { return id_tipo == 5; };
    const Janela k = abrir(t, QStringLiteral("ana"), so_pressao);
    // Type 5 passes the replaced check; row 3 is of type 3 and does not.
    k.selecionar(1);
    QVERIFY(k.botao("executar")->isEnabled());
    k.selecionar(3);
    QVERIFY(!k.botao("executar")->isEnabled());
}

void TestListaTela::acoes_passam_o_instrumento()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    usuario(b, QStringLiteral("ana"), 1);
    const qlonglong tt = instrumento(b, QStringLiteral("tt"), 3, 101);
    const qlonglong pt = instrumento(b, QStringLiteral("pt"), 5, 501);
    {
        // A window not built yet keeps its action disabled.
        const Janela j = abrir(t, QStringLiteral("ana"));
        // Links left at their default are empty functions, and both buttons depend on one.
        // "visualizar" opens the instruments' own details window and needs none.
        QVERIFY(!j.botao("executar")->isEnabled());
        QVERIFY(!j.botao("inserir_resultados")->isEnabled());
        QVERIFY(j.botao("visualizar")->isEnabled());
    }
    Chamadas c;
    const LigacoesInstrumentos ligacoes = ligar_tudo(c);
    const Janela j = abrir(t, QStringLiteral("ana"), ligacoes);
    // No row has been selected by the test: the list opens with its first row selected, and that
    // is the instrument sent.
    j.botao("inserir_resultados")->click();
    j.selecionar(1);
    j.botao("inserir_resultados")->click();
    // The expected range names are read from the database, so the test checks that canal_saida is
    // the name stored for the instrument's range without repeating the text.
    const QString faixa_tt
        = b.select(QStringLiteral("SELECT nome FROM faixa WHERE id = 101")).first().value(0).toString();
    const QString faixa_pt
        = b.select(QStringLiteral("SELECT nome FROM faixa WHERE id = 501")).first().value(0).toString();
    // One button, two windows: type 3 goes to the temperature results and type 5 to the pressure
    // results.
    QCOMPARE(c.registro,
        (QStringList {
            QStringLiteral("temperatura %1 tt ana Transmissor de temperatura %2").arg(tt).arg(faixa_tt),
            QStringLiteral("pressao %1 %2").arg(pt).arg(faixa_pt) }));
}

void TestListaTela::excluir_pergunta_e_apaga()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    usuario(b, QStringLiteral("ana"), 1);
    const qlonglong a = instrumento(b, QStringLiteral("A"), 3, 101);
    const qlonglong c = instrumento(b, QStringLiteral("C"), 3, 101);
    // A point that belongs to the first instrument, there to show that the deletion takes the
    // dependent rows with it.
    b.insert(
        QStringLiteral("INSERT INTO ponto (valor, id_instrumento, id_faixa) VALUES ('1', ?, 101)"), { a });
    const Janela j = abrir(t, QStringLiteral("ana"));

    // One answer per question, in this order. Only the third may delete, so the first two presses
    // must leave both rows.
    t.mensagens.respostas
        = { Mensagens::Resposta::cancelar, Mensagens::Resposta::nao, Mensagens::Resposta::sim };
    for (int i = 0; i < 2; ++i)
        j.botao("excluir")->click();
    QCOMPARE(j.linhas(), 2);
    j.botao("excluir")->click();
    // Every press asked again; an earlier refusal is not remembered.
    QCOMPARE(t.mensagens.caixas.size(), 3);
    QCOMPARE(t.mensagens.caixas.last().tipo, QStringLiteral("sim_nao_cancelar"));
    // The question names the id of the selected row, so the user sees which record is about to go.
    QCOMPARE(
        t.mensagens.caixas.last().texto, QStringLiteral("Deseja realmente excluir o registro %1?").arg(a));
    QCOMPARE(j.linhas(), 1);
    QCOMPARE(j.celula(0, 0), QString::number(c));
    QVERIFY(b.select(QStringLiteral("SELECT 1 FROM ponto WHERE id_instrumento = ?"), { a }).isEmpty());

    // A failing step: the error box shows SQLite's message and the instrument stays.
    b.update(QStringLiteral("DROP TABLE notificacoes"));
    // The deletion has to clear notificacoes too. With that table dropped one of its steps fails
    // after the question.
    j.botao("excluir")->click();
    QCOMPARE(t.mensagens.caixas.last().tipo, QStringLiteral("erro"));
    QVERIFY(t.mensagens.caixas.last().texto.contains(QStringLiteral("notificacoes")));
    QCOMPARE(j.linhas(), 1);
    // Checked in the database as well as on screen, since the table alone could be showing an old
    // result.
    QCOMPARE(b.select(QStringLiteral("SELECT COUNT(*) FROM instrumento")).first().value(0).toInt(), 1);
}

void TestListaTela::abrir_pasta()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    // Level 4, the lowest, because opening the folder does not depend on access.
    usuario(b, QStringLiteral("ana"), 4);
    const Janela j = abrir(t, QStringLiteral("ana"));
    // Changed after the window opened, as are the later values: the folder is read when the button
    // is pressed, not kept from the opening.
    b.update(QStringLiteral("UPDATE preferencias_certificado SET pasta = ''"));
    j.botao("abrir_pasta")->click();
    QVERIFY(t.toasts.contem(TipoToast::error, QStringLiteral("Erro ao tentar abrir a pasta"), QString()));
    QVERIFY(t.escolhas.pastas_abertas.isEmpty());

    QDir(t.pasta()).mkdir(QStringLiteral("Certificados"));
    b.update(QStringLiteral("UPDATE preferencias_certificado SET pasta = 'Certificados'"));
    j.botao("abrir_pasta")->click();
    // A relative name is resolved against the installation's folder. cleanPath on the expected
    // side evens out the separators before the comparison.
    QCOMPARE(t.escolhas.pastas_abertas,
        QStringList { QDir::cleanPath(t.pasta() + QStringLiteral("Certificados")) });
    // Still the toast of the first attempt: opening the folder says nothing when it works.
    QCOMPARE(t.toasts.toasts.size(), 1);

    // The file manager refusing the folder is a failure too.
    t.escolhas.abrir_pasta_ok = false;
    j.botao("abrir_pasta")->click();
    // The count matters here, because the first failure left an identical toast that would satisfy
    // the check below by itself.
    QCOMPARE(t.toasts.toasts.size(), 2);
    QVERIFY(t.toasts.contem(TipoToast::error, QStringLiteral("Erro ao tentar abrir a pasta"), QString()));
}

// The list opens the installation's folders, so an Ambiente without choosers is
// refused as the window is built, not when the button is pressed.
void TestListaTela::sem_escolhas_falha_ao_abrir()
{
    teste::AmbienteDeTeste t;
    t.ambiente().escolhas = nullptr;
    // The exception leaves the constructor inside make_unique, so no window is left behind to
    // clean up.
    QVERIFY_THROWS_EXCEPTION(ServicoAusente, abrir(t, QStringLiteral("admin")));
}

// The later subsystems register after the instruments; the list opened from the
// catalogue still sees what they filled, and a second catalogue is untouched.
void TestListaTela::catalogo_liga_as_janelas_registradas_depois()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    usuario(b, QStringLiteral("ana"), 1);
    instrumento(b, QStringLiteral("ind"), 2, 1);
    CatalogoJanelas catalogo;
    // The order is the point of the test: the list is registered with its links still empty, and
    // they are filled only afterwards.
    registrar_janelas_instruments(catalogo);
    Chamadas c;
    catalogo.ligacoes<LigacoesInstrumentos>() = ligar_tudo(c);
    // A new catalogue starts with empty links, which shows that they belong to the catalogue
    // object and are not shared by the program.
    QVERIFY(!CatalogoJanelas().ligacoes<LigacoesInstrumentos>().resultados_temperatura);

    QWidget dono;
    catalogo.abrir(entrada::instrumentos_ver, t, Sessao { QStringLiteral("ana"), 1 }, &dono);
    // The catalogue hands back nothing here, so the window is found as a child of the owner it was
    // opened with.
    auto* lista = dono.findChild<Instrumentos_tela_principal*>();
    QVERIFY(lista);
    lista->findChild<QTableView*>(QStringLiteral("tabela"))->selectRow(0);
    auto* inserir = lista->findChild<QPushButton*>(QStringLiteral("inserir_resultados"));
    QVERIFY(inserir->isEnabled());
    inserir->click();
    QCOMPARE(c.registro.size(), 1);
    // Only the start is compared; the fields of the request are covered by
    // acoes_passam_o_instrumento.
    QVERIFY(c.registro.first().startsWith(QStringLiteral("temperatura ")));
    lista->close();
}

// A register longer than the first screen's read: the first rows show at once, the
// rest arrive on the following turns of the event loop without moving the selection,
// and a new search replaces the one still being read.
void TestListaTela::registro_grande_lido_depois_da_primeira_tela()
{
    teste::AmbienteDeTeste t; // today is 14/03/2025
    Connector b = t.banco();
    usuario(b, QStringLiteral("ana"), 1);
    // 2600 is 7 x 371 + 3. The remainder matters for the count of serial numbers at the end of the
    // test.
    constexpr int total = 2600;
    // A single transaction keeps the 2600 inserts quick, since SQLite would otherwise commit each
    // one by itself.
    b.transacao([&](Transacao& tr) {
        for (int i = 1; i <= total; ++i)
            // Only the last one is overdue.
            tr.executar(
                QStringLiteral("INSERT INTO instrumento (id, identificacao, n_serie, proxima_calibracao, "
                               "id_status, id_tipo, id_faixa, id_situacao) VALUES (?, ?, ?, ?, 3, 2, 1, 1)"),
                { i, QStringLiteral("TI-%1").arg(i), QStringLiteral("SN%1").arg(i % 7),
                    i == total ? QStringLiteral("01/03/2025") : QStringLiteral("01/03/2026") });
        return true;
    });
    const Janela j = abrir(t, QStringLiteral("ana"));
    QVERIFY(j.linhas() > 0);
    QVERIFY(j.linhas() < total);
    QVERIFY(j->lendo_pesquisa());
    QCOMPARE(j.achar<QLineEdit>("selecionado_identificacao")->text(), QStringLiteral("TI-1"));
    // Advancing the test clock by zero runs the pending turns of the reading to their end, so one
    // call is enough whatever the number of parts.
    t.tempo.avancar(0);
    QVERIFY(!j->lendo_pesquisa());
    QCOMPARE(j.linhas(), total);
    QCOMPARE(j.achar<QLineEdit>("selecionado_identificacao")->text(), QStringLiteral("TI-1"));
    // Rows far from the first screen are read when they are asked for, with their colour.
    QCOMPARE(j.celula(total - 1, lista::col_identificacao), QStringLiteral("TI-%1").arg(total));
    QCOMPARE(
        j.tabela()->model()->index(total - 1, 1).data(Qt::ForegroundRole).value<QColor>(), estilo::perigo);
    // Rows count from 0 and ids from 1, so row 1300 holds id 1301. 1301 % 7 is 6, which gives
    // "SN6".
    QCOMPARE(j.celula(1300, lista::col_n_serie), QStringLiteral("SN%1").arg(1301 % 7));
    j.selecionar(total - 1);
    QCOMPARE(j.achar<QLineEdit>("selecionado_id")->text(), QString::number(total));

    // The only overdue row lies past the first read: the list starts empty, without a
    // selection, and finds it on the next turn.
    auto* calibracao = j.achar<QComboBox>("calibracao");
    calibracao->setCurrentIndex(0);
    emit calibracao->activated(0);
    QCOMPARE(j.linhas(), 0);
    QVERIFY(j->lendo_pesquisa());
    t.tempo.avancar(0);
    QCOMPARE(j.linhas(), 1);
    QCOMPARE(j.celula(0, lista::col_codigo), QString::number(total));
    // A row that arrives after the first read is not selected by itself, even when it is the only
    // one.
    QVERIFY(j.tabela()->selectionModel()->selectedRows().isEmpty());

    // A new search while the previous one is still being read: only its rows.
    calibracao->setCurrentIndex(2);
    emit calibracao->activated(2);
    // The search must still be under way at this point, or the next click would not test one
    // search replacing another.
    QVERIFY(j->lendo_pesquisa());
    j.achar<QLineEdit>("n_serie")->setText(QStringLiteral("SN3"));
    j.botao("pesquisar")->click();
    t.tempo.avancar(0);
    // Serial "SN3" belongs to ids 3, 10 and so on up to 2600: 371 full groups of seven plus one
    // for the remainder of 3, so 372. Rows left over from the replaced search would make the
    // number larger.
    QCOMPARE(j.linhas(), total / 7 + (total % 7 >= 3 ? 1 : 0));
    for (int linha : { 0, j.linhas() - 1 })
        QCOMPARE(j.celula(linha, lista::col_n_serie), QStringLiteral("SN3"));
}

// Provides the main function with the QApplication that widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestListaTela)
#include "test_lista_tela.moc"
