// The new-instrument wizard and the sensor and indicator pickers, on a fresh copy of
// the shipped database with a few instruments of their own.
#include "ambiente_de_teste.h"
#include "instruments/indicador_tela_busca.h"
#include "instruments/instrumentos_cadastrar_ux.h"
#include "instruments/instrumentos_tela_detalhes.h"
#include "instruments/instrumentos_tela_detalhes_sensores.h"
#include "instruments/sensor_tela_busca.h"
#include "janelas_de_teste.h"
#include "kit/entry_with_placeholder.h"
#include "linhas_de_teste.h"
#include "registries/tipo_instrumento_tela.h"
#include "registros_de_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

using namespace termovix;
using teste::janela;

namespace {

// Drives the wizard and the pickers through their own widgets, setting text, picking rows and
// clicking, then compares the lists, tables, labels, toasts, prompts and message boxes that
// result. Each test builds its own environment and an owner widget for its windows, so no database
// rows pass from one test to the next. The picker tests first fill the database through povoar,
// then work through buscar and selecionar, which act on whatever the picker currently shows. A
// window that closes itself is deleted later, so a test has to flush deferred deletions before it
// looks at a guarded pointer.
void instrumento(Connector& banco, int id, int tipo, int faixa, const QString& tag, const QString& descricao,
    const QString& parametro1, int conector = 0)
{
    teste::inserir(banco, QStringLiteral("instrumento"),
        { { QStringLiteral("id"), id }, { QStringLiteral("identificacao"), tag },
            { QStringLiteral("id_tipo"), tipo }, { QStringLiteral("id_faixa"), faixa },
            { QStringLiteral("tipo_sensor"), descricao }, { QStringLiteral("parametro1"), parametro1 },
            { QStringLiteral("probe_auxiliar"), conector },
            { QStringLiteral("modelo"), QStringLiteral("DX-100") },
            { QStringLiteral("n_serie"), QStringLiteral("S%1").arg(id) } });
}

// The ids are chosen for the searches: 1 is a prefix of 10, 11 and 12, and 2 is a prefix of 20 and
// 21, so an id search that matched by prefix would return too many rows. The tests also rely on
// the unfiltered order: sensor row 0 is id 1, row 1 is id 10 and row 2 is id 11.
void povoar(teste::AmbienteDeTeste& amb)
{
    Connector banco = amb.banco();
    instrumento(
        banco, 1, 6, 301, QStringLiteral("TC-001"), QStringLiteral("Termopar K isolação mineral"), QString());
    // The two Pt100 rows share a range but differ in wires, 3 here and 4 in the next one, which is
    // what the verification test needs to get a wire mismatch and then a match.
    instrumento(banco, 10, 7, 321, QStringLiteral("PT-010"), QStringLiteral("Pt100 classe A"),
        QStringLiteral("3 fios"));
    // The tag is in lower case on purpose: a search for "PT-01" has to find it as well as PT-010.
    // Its connector flag of 1 gives it a name in column 7, where the sensors with flag 0 show "-".
    instrumento(banco, 11, 7, 321, QStringLiteral("pt-011"), QStringLiteral("Pt100 classe B"),
        QStringLiteral("4 fios"), 1);
    // A connector flag without its connector row: never offered.
    instrumento(banco, 12, 7, 321, QStringLiteral("PT-012"), QStringLiteral("Pt100 sem conector"),
        QStringLiteral("4 fios"), 5);
    // Both indicators have type 2 and differ by range, which the picker shows in column 3. Their
    // serials come from the id, S20 and S21, so a search for "s2" finds both.
    instrumento(banco, 20, 2, 1, QStringLiteral("IND-020"), QString(), QStringLiteral("junta fria interna"));
    instrumento(banco, 21, 2, 17, QStringLiteral("IND-021"), QString(), QStringLiteral("3 fios"));
}

// Reads one column from top to bottom, so comparing the result checks the order of the rows as
// well as their content. A cell must hold an item, because item() returns null for one that was
// never set.
QStringList coluna(const QStandardItemModel* m, int c)
{
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i)
        r.append(m->item(i, c)->text());
    return r;
}

// The row number is a position in the table as now filtered, not an instrument id. ClearAndSelect
// drops the earlier choice and Rows widens the selection to the whole line, as a user's click on
// the table would.
void selecionar(Selecao_tela_busca* picker, int linha)
{
    picker->tabela->selectionModel()->select(
        picker->modelo->index(linha, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The option goes first, then the text, and Return starts the search. The options by index are 0
// id, 1 tag, 2 description and 3 sensor type or range; the indicator picker adds 4 for the serial
// number.
void buscar(Selecao_tela_busca* picker, int opcao, const QString& texto)
{
    picker->opcoes.at(opcao)->click();
    picker->texto->setText(texto);
    QTest::keyClick(picker->texto, Qt::Key_Return);
}

// Builds a target table that already holds the given number of rows, to bring a picker close to
// its limit. The tags OUTRO-0, OUTRO-1 and so on match none of the seeded instruments, so a
// refusal can't be due to a duplicate. The model has no parent: the caller owns it.
QStandardItemModel* tabela_com(int linhas)
{
    auto* m = new QStandardItemModel(0, 8);
    for (int i = 0; i < linhas; ++i) {
        QList<QStandardItem*> itens;
        for (int c = 0; c < 8; ++c)
            itens.append(new QStandardItem(c == 1 ? QStringLiteral("OUTRO-%1").arg(i) : QString()));
        m->appendRow(itens);
    }
    return m;
}

// The wizard as "ana", who may register instruments, opens it.
Instrumentos_cadastrar_ux* abrir_como_ana(teste::AmbienteDeTeste& amb, QWidget* dono)
{
    // The user's level is stored before the window is opened, because the opener is handed just
    // the user name.
    Connector banco = amb.banco();
    teste::usuario_com_nivel(banco, QStringLiteral("ana"), 1);
    return abrir_instrumentos_cadastrar(amb, QStringLiteral("ana"), dono);
}

} // namespace

// Qt Test runs the private slots as tests, apart from cleanup and the _data slot, which supplies
// the rows for the function named like it.
class TestAssistente : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and every data row, also when a check failed and returned
    // early. A window left showing would otherwise be found by janela in a later test.
    void cleanup() { teste::fechar_janelas(); }

    void assistente_filtra_os_tipos()
    {
        teste::AmbienteDeTeste amb;
        Connector banco = amb.banco();
        QVERIFY(banco.insert(QStringLiteral("INSERT INTO tipo (id, descricao, img_base64, automacao) "
                                            "VALUES (9, 'Balança de pressão', '', 0)")));
        // No automation flag at all: neither automated nor without automation.
        QVERIFY(banco.insert(QStringLiteral("INSERT INTO tipo (id, descricao, img_base64, automacao) "
                                            "VALUES (10, 'Balança analítica', '', NULL)")));
        QWidget dono;
        // The window lives on the stack although it has a parent. It is declared after dono, so it
        // is destroyed first and leaves the parent's list of children before dono deletes what
        // remains there.
        Instrumentos_cadastrar_ux tela(amb, QStringLiteral("ana"), &dono);
        QCOMPARE(tela.windowTitle(), QStringLiteral("Cadastrar instrumento"));
        QCOMPARE(tela.filtro->currentText(), QStringLiteral("Com automação"));
        QCOMPARE(tela.lista->count(), 7); // type 4 is never offered
        QCOMPARE(tela.lista->item(0)->text(), QStringLiteral("Indicador de temperatura"));
        QVERIFY(!tela.btn_avancar->isEnabled());
        QVERIFY(!tela.btn_acao->isEnabled());

        tela.pesquisa->setText(QStringLiteral("press"));
        QCOMPARE(tela.lista->count(), 3);
        tela.filtro->setCurrentIndex(2); // "Todos"
        QCOMPARE(tela.lista->count(), 4);
        tela.filtro->setCurrentIndex(1); // "Sem automação"
        QCOMPARE(tela.lista->count(), 1);
        QCOMPARE(tela.lista->item(0)->text(), QStringLiteral("Balança de pressão"));
        // Without a search text the list under "Sem automação" still has one entry, which shows
        // that a NULL flag isn't read as 0.
        tela.pesquisa->clear();
        QCOMPARE(tela.lista->count(), 1);
        tela.filtro->setCurrentIndex(2);
        QCOMPARE(tela.lista->count(), 9);
        tela.filtro->setCurrentIndex(0);
        QCOMPARE(tela.lista->count(), 7);
        // The hint itself, typed, searches nothing: the whole list stays.
        tela.pesquisa->setText(QStringLiteral("Pesquisar"));
        QCOMPARE(tela.lista->count(), 7);
        tela.pesquisa->clear();

        // Making a row current fills the label and enables both buttons, which were disabled while
        // nothing was chosen.
        tela.lista->setCurrentRow(0);
        QCOMPARE(tela.selecionado->text(), QStringLiteral("Indicador de temperatura"));
        QVERIFY(tela.btn_avancar->isEnabled());
        QVERIFY(tela.btn_acao->isEnabled());
    }

    // Under the default filter row 0 is an automated type. Editing and deleting are refused with
    // the same toast, so the count of 2 is what proves that both calls were refused, and the
    // missing type window that the edit stopped early.
    void tipo_automatizado_nao_e_editado()
    {
        teste::AmbienteDeTeste amb;
        QWidget dono;
        auto* tela = abrir_como_ana(amb, &dono);
        tela->lista->setCurrentRow(0);
        tela->editar_tipo();
        tela->excluir_tipo();
        QCOMPARE(amb.toasts.toasts.size(), 2);
        QVERIFY(amb.toasts.contem(TipoToast::error, QStringLiteral("Erro"),
            QStringLiteral("Não é possível excluir/editar tipo de instrumento com automação")));
        QVERIFY(!janela<Tipo_instrumento_tela>());
    }

    // Follows one type without automation through editing, a declined deletion and a confirmed
    // one. The filter leaves type 9 alone in the list, so row 0 is that type.
    void tipo_do_usuario_editado_e_excluido()
    {
        teste::AmbienteDeTeste amb;
        Connector banco = amb.banco();
        QVERIFY(banco.insert(QStringLiteral("INSERT INTO tipo (id, descricao, img_base64, automacao) "
                                            "VALUES (9, 'Balança', '', 0)")));
        // The type gets a row in textos so that the end of the test can tell whether deleting the
        // type takes its texts along.
        QVERIFY(banco.insert(QStringLiteral("INSERT INTO textos (id_tipo) VALUES (9)")));
        QWidget dono;
        auto* tela = abrir_como_ana(amb, &dono);
        tela->filtro->setCurrentIndex(1);
        tela->lista->setCurrentRow(0);
        tela->editar_tipo();
        auto* tipo = janela<Tipo_instrumento_tela>();
        QVERIFY(tipo);
        QCOMPARE(tipo->nome->text(), QStringLiteral("Balança"));
        tipo->close();

        // One answer is scripted, so the first deletion is declined and the type stays listed. The
        // second call finds no script left and takes the default answer.
        amb.mensagens.respostas = { Mensagens::Resposta::nao };
        tela->excluir_tipo();
        QCOMPARE(tela->lista->count(), 1);
        tela->excluir_tipo(); // unscripted: "sim"
        QVERIFY(amb.toasts.contem(
            TipoToast::success, QStringLiteral("Tipo de instrumento excluído com êxito"), QString()));
        QCOMPARE(tela->lista->count(), 0);
        QVERIFY(banco.select(QStringLiteral("SELECT id FROM tipo WHERE id = 9")).isEmpty());
        QVERIFY(banco.select(QStringLiteral("SELECT id_tipo FROM textos WHERE id_tipo = 9")).isEmpty());
    }

    // A range alone, with no instrument, is enough to block the deletion. The type is read back at
    // the end, because an error toast by itself wouldn't prove that the row survived.
    void tipo_do_usuario_em_uso_nao_e_excluido()
    {
        teste::AmbienteDeTeste amb;
        Connector banco = amb.banco();
        QVERIFY(banco.insert(QStringLiteral(
            "INSERT INTO tipo (id, descricao, img_base64, automacao) VALUES (9, 'Balança', '', 0)")));
        QVERIFY(banco.insert(QStringLiteral("INSERT INTO faixa (nome, id_tipo, id_unidade, minimo, maximo) "
                                            "VALUES ('0 a 5 V', 9, 17, '0', '5')")));
        QWidget dono;
        auto* tela = abrir_como_ana(amb, &dono);
        tela->filtro->setCurrentIndex(1);
        tela->lista->setCurrentRow(0);
        tela->excluir_tipo();
        QVERIFY(amb.toasts.contem(TipoToast::error, QStringLiteral("Erro"),
            QStringLiteral("Não é possível excluir esse tipo de instrumento, pois há faixas ou "
                           "instrumentos vinculados")));
        QCOMPARE(banco.select(QStringLiteral("SELECT id FROM tipo WHERE id = 9")).size(), 1);
    }

    // Each row pairs a type name with the window it must lead to: true for the sensor details
    // window, false for the general one.
    void avancar_abre_a_janela_do_tipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("sensor");
        QTest::newRow("indicador") << "Indicador de temperatura" << false;
        QTest::newRow("termopar") << "Termopar" << true;
        QTest::newRow("termorresistencia") << "Termorresistência" << true;
        QTest::newRow("manometro") << "Manômetro de pressão digital" << false;
    }
    // Advancing must close the wizard and open one of the two details windows. Both kinds are
    // checked on every row, so opening the wrong one, or both, fails.
    void avancar_abre_a_janela_do_tipo()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, sensor);
        teste::AmbienteDeTeste amb;
        Connector banco = amb.banco();
        teste::criar_usuario_com_nivel(banco, QStringLiteral("ana"), 1);
        QWidget dono;
        // The guarded pointer becomes null when the wizard is deleted, which lets the test check
        // the deletion without touching freed memory.
        QPointer<Instrumentos_cadastrar_ux> tela
            = abrir_instrumentos_cadastrar(amb, QStringLiteral("ana"), &dono);
        // The name has to match in full and exactly once, since first() below needs a match and
        // the row must stand for one type.
        const auto achados = tela->lista->findItems(tipo, Qt::MatchExactly);
        QCOMPARE(achados.size(), 1);
        tela->lista->setCurrentItem(achados.first());
        tela->btn_avancar->click();
        // No event loop runs between the click and the checks, so a pending deletion has to be
        // carried out by hand or the pointer below would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tela);
        QCOMPARE(janela<Instrumentos_tela_detalhes_sensores>() != nullptr, sensor);
        QCOMPARE(janela<Instrumentos_tela_detalhes>() != nullptr, !sensor);
        QWidget* aberta = sensor ? static_cast<QWidget*>(janela<Instrumentos_tela_detalhes_sensores>())
                                 : static_cast<QWidget*>(janela<Instrumentos_tela_detalhes>());
        // The title ends with the type name, which shows that the chosen type reached the new
        // window and not just that a window opened.
        QVERIFY(aberta->windowTitle().endsWith(tipo));
    }

    // Covers what the sensor picker lists and how each search option matches. Id 12 is missing
    // from the first listing because its connector has no row.
    void busca_de_sensores()
    {
        teste::AmbienteDeTeste amb;
        povoar(amb);
        QWidget dono;
        QStandardItemModel alvo(0, 8);
        auto* picker = new Sensor_tela_busca(amb, &alvo, {}, &dono);
        picker->show();
        QCOMPARE(coluna(picker->modelo, 0), (QStringList { "1", "10", "11" }));
        QCOMPARE(coluna(picker->modelo, 3), (QStringList { "K", "Pt100 IEC", "Pt100 IEC" }));
        QCOMPARE(coluna(picker->modelo, 7), (QStringList { "-", "-", "Lumic" }));
        QVERIFY(picker->opcoes.at(1)->isChecked());

        // The id is compared as a whole: "1" finds 1 but not 10 or 11. The next two searches look
        // for part of the text and ignore case, so "PT-01" also finds pt-011.
        buscar(picker, 0, QStringLiteral("1"));
        QCOMPARE(coluna(picker->modelo, 0), (QStringList { "1" }));
        buscar(picker, 1, QStringLiteral("PT-01"));
        QCOMPARE(coluna(picker->modelo, 0), (QStringList { "10", "11" }));
        buscar(picker, 2, QStringLiteral("pt100 CLASSE b"));
        QCOMPARE(coluna(picker->modelo, 0), (QStringList { "11" }));
        buscar(picker, 3, QStringLiteral("k"));
        QCOMPARE(coluna(picker->modelo, 0), (QStringList { "1" }));
        selecionar(picker, 0);
        QCOMPARE(picker->selecionado_id->text(), QStringLiteral("1"));
        QCOMPARE(picker->selecionado_identificacao->text(), QStringLiteral("TC-001"));
        // A search without results must also empty the labels of the earlier choice, or "Definir"
        // could seem to refer to a sensor no longer listed. Searching for an empty text brings
        // back the three rows.
        buscar(picker, 1, QStringLiteral("nada"));
        QCOMPARE(picker->modelo->rowCount(), 0);
        QVERIFY(picker->selecionado_id->text().isEmpty());
        buscar(picker, 1, QString());
        QCOMPARE(picker->modelo->rowCount(), 3);
    }

    // Takes a thermocouple through an empty selection, a cancelled prompt, a successful addition
    // and a refused duplicate, then adds a resistance thermometer. The counter records how often
    // the completion callback ran, which must match the rows added: 0, then 1, then 2.
    void adicionar_sensor_na_tabela()
    {
        teste::AmbienteDeTeste amb;
        povoar(amb);
        QWidget dono;
        QStandardItemModel alvo(0, 8);
        int concluiu = 0;
        QPointer<Sensor_tela_busca> picker = new Sensor_tela_busca(
            amb, &alvo, [&] { ++concluiu; }, &dono);
        picker->show();
        picker->btn_definir->click();
        QCOMPARE(amb.mensagens.caixas.last().texto, QStringLiteral("Nenhum sensor foi selecionado"));
        QCOMPARE(amb.mensagens.caixas.last().titulo, QString());

        // A thermocouple asks for its reference junction; cancelling closes without adding.
        selecionar(picker, 0);
        picker->btn_definir->click();
        QCOMPARE(amb.prompts.perguntas.last(), QStringLiteral("Selecione a junta de referência"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!picker);
        QCOMPARE(alvo.rowCount(), 0);
        QCOMPARE(concluiu, 0);

        // The cancelled picker has been deleted, so a new one is needed. It works on the same
        // target table, which is still empty.
        picker = new Sensor_tela_busca(
            amb, &alvo, [&] { ++concluiu; }, &dono);
        picker->show();
        // The scripted answer stands for the user's choice of junction and ends up in column 4. A
        // resistance thermometer shows its wires in that same column.
        amb.prompts.respostas = { QStringLiteral("junta fria externa") };
        selecionar(picker, 0);
        picker->btn_definir->click();
        QCOMPARE(alvo.rowCount(), 1);
        QCOMPARE(alvo.item(0, 1)->text(), QStringLiteral("TC-001"));
        QCOMPARE(alvo.item(0, 4)->text(), QStringLiteral("junta fria externa"));
        QCOMPARE(alvo.item(0, 5)->text(), QStringLiteral("°C"));
        QCOMPARE(concluiu, 1);

        picker = new Sensor_tela_busca(
            amb, &alvo, [&] { ++concluiu; }, &dono);
        picker->show();
        selecionar(picker, 0);
        picker->btn_definir->click();
        // The refused duplicate leaves the picker usable, and the double click below acts on this
        // same window.
        QCOMPARE(amb.mensagens.caixas.last().texto,
            QStringLiteral("Não foi possível adicionar, pois esse sensor já se encontra na tabela"));
        QVERIFY(picker);
        // A resistance thermometer goes in at once with its wires; a double click is "Definir".
        picker->tabela->doubleClicked(picker->modelo->index(1, 0));
        QCOMPARE(alvo.rowCount(), 2);
        QCOMPARE(alvo.item(1, 4)->text(), QStringLiteral("3 fios"));
        QCOMPARE(concluiu, 2);
    }

    // Checks both sides of the limit: a table of 12 rows refuses another sensor, while one of 11
    // accepts an indicator and becomes full.
    void limite_de_doze_linhas()
    {
        teste::AmbienteDeTeste amb;
        povoar(amb);
        QWidget dono;
        std::unique_ptr<QStandardItemModel> cheia(tabela_com(12));
        auto* picker = new Sensor_tela_busca(amb, cheia.get(), {}, &dono);
        picker->show();
        // Row 1 is a Pt100, which needs no junction prompt, so the limit is the one thing that can
        // stop the addition.
        selecionar(picker, 1);
        picker->btn_definir->click();
        QCOMPARE(amb.mensagens.caixas.last().texto,
            QStringLiteral("Não foi possível adicionar, limite de sensores foi atingido"));
        QCOMPARE(cheia->rowCount(), 12);

        std::unique_ptr<QStandardItemModel> quase(tabela_com(11));
        auto* indicadores = new Indicador_tela_busca(amb, quase.get(), {}, &dono);
        indicadores->show();
        // The trailing space is part of the text the picker shows for a range, so the comparison
        // includes it.
        QCOMPARE(coluna(indicadores->modelo, 3), (QStringList { "Termopar tipo K ", "Pt100 IEC " }));
        selecionar(indicadores, 1);
        indicadores->btn_definir->click();
        QCOMPARE(quase->rowCount(), 12);
        // The new line is at index 11, after the 11 filler rows. For indicators column 4 holds the
        // serial number, where sensors put their junction or wires.
        QCOMPARE(quase->item(11, 4)->text(), QStringLiteral("S21"));
        QCOMPARE(quase->item(11, 2)->text(), QStringLiteral("DX-100"));
    }

    // The indicator picker follows the same rules as the sensor picker, with a serial number
    // search on top and its own wording in the messages.
    void indicadores_recusas_e_busca()
    {
        teste::AmbienteDeTeste amb;
        povoar(amb);
        QWidget dono;
        QStandardItemModel alvo(0, 8);
        auto* picker = new Indicador_tela_busca(amb, &alvo, {}, &dono);
        picker->show();
        QCOMPARE(picker->opcoes.size(), 5);
        picker->btn_definir->click();
        QCOMPARE(amb.mensagens.caixas.last().texto, QStringLiteral("Nenhum indicador foi selecionado"));
        buscar(picker, 3, QStringLiteral("pt100"));
        QCOMPARE(coluna(picker->modelo, 0), (QStringList { "21" }));
        buscar(picker, 4, QStringLiteral("s2"));
        QCOMPARE(coluna(picker->modelo, 0), (QStringList { "20", "21" }));
        // "2" finds nothing although ids 20 and 21 begin with it; the full "20" is needed to get a
        // row to add.
        buscar(picker, 0, QStringLiteral("2"));
        QCOMPARE(picker->modelo->rowCount(), 0);
        buscar(picker, 0, QStringLiteral("20"));
        selecionar(picker, 0);
        picker->btn_definir->click();
        QCOMPARE(alvo.rowCount(), 1);
        // A second picker on the same target table shows that the duplicate check looks at the
        // table's rows and doesn't depend on what one window added earlier.
        auto* outro = new Indicador_tela_busca(amb, &alvo, {}, &dono);
        outro->show();
        buscar(outro, 1, QStringLiteral("IND-020"));
        selecionar(outro, 0);
        outro->btn_definir->click();
        QCOMPARE(amb.mensagens.caixas.last().texto,
            QStringLiteral("Não foi possível adicionar, pois esse indicador já se encontra na tabela"));
    }

    // In this mode the picker fills a line edit instead of a table. It compares the sensor type,
    // then the wires, and then asks the callback with the instrument's id. The tag is written to
    // the edit only when the callback returns true.
    void modo_de_verificacao()
    {
        teste::AmbienteDeTeste amb;
        povoar(amb);
        QWidget dono;
        QLineEdit entrada(QStringLiteral("anterior"));
        QList<qlonglong> perguntados;
        bool aceitar = false;
        // The callback records each id it is asked about and answers with the current value of
        // aceitar, which it captures by reference.
        VerificacaoCanal v { &entrada, QStringLiteral("Pt100 IEC"), QStringLiteral("4 fios"),
            [&](qlonglong id) {
                perguntados.append(id);
                return aceitar;
            } };
        QPointer<Sensor_tela_busca> picker = new Sensor_tela_busca(amb, v, &dono);
        picker->show();
        picker->btn_definir->click();
        QCOMPARE(amb.mensagens.caixas.last().texto, QStringLiteral("Nenhum sensor foi selecionado"));
        selecionar(picker, 0); // K
        picker->btn_definir->click();
        QCOMPARE(amb.mensagens.caixas.last().texto,
            QStringLiteral("O tipo de sensor não corresponde ao obtido do forno"));
        selecionar(picker, 1); // Pt100 IEC, 3 fios
        picker->btn_definir->click();
        QCOMPARE(amb.mensagens.caixas.last().texto,
            QStringLiteral("Quantidade de fios do cadastro não corresponde ao obtido do forno"));
        // Both mismatches stop before the callback, so no id was recorded and the old text is
        // still in place.
        QVERIFY(perguntados.isEmpty());
        QCOMPARE(entrada.text(), QStringLiteral("anterior"));

        selecionar(picker, 2); // Pt100 IEC, 4 fios; the follow-up refuses
        picker->btn_definir->click();
        QCOMPARE(perguntados, (QList<qlonglong> { 11 }));
        QCOMPARE(entrada.text(), QStringLiteral("anterior"));
        // The edit becomes read-only and the picker closes even though the callback refused. Just
        // the text is left as it was.
        QVERIFY(entrada.isReadOnly());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!picker);

        aceitar = true;
        v.ao_concluir = [&](qlonglong id) {
            perguntados.append(id);
            return aceitar;
        };
        picker = new Sensor_tela_busca(amb, v, &dono);
        picker->show();
        selecionar(picker, 2);
        picker->btn_definir->click();
        QCOMPARE(entrada.text(), QStringLiteral("pt-011"));

        // A thermocouple channel checks the type only.
        VerificacaoCanal tc { &entrada, QStringLiteral("K"), QStringLiteral("junta fria interna"),
            [](qlonglong) { return true; } };
        // TC-001 was stored with an empty parametro1, so comparing it with "junta fria interna"
        // would refuse it. Its acceptance shows that the second value isn't compared for this
        // type.
        picker = new Sensor_tela_busca(amb, tc, &dono);
        picker->show();
        selecionar(picker, 0);
        picker->btn_definir->click();
        QCOMPARE(entrada.text(), QStringLiteral("TC-001"));
    }
};

// Supplies a main with a QApplication, which the widgets need. The moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAssistente)
#include "test_assistente.moc"
