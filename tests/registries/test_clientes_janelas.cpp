// The customer list, the customer window in its three modes and the customer picker.
#include "apoio_registros.h"
#include "kit/campos.h"
#include "registries/cliente_tela_busca.h"
#include "registries/cliente_tela_cadastro.h"
#include "registries/cliente_tela_principal.h"
#include "registries/clientes.h"
#include "registries/janelas_registries.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace termovix;
using namespace termovix::teste;
using registros::Modo;

namespace {

// The tests work the customer windows as a user would, through clicks, keys and field edits, and
// then check the outcome in the list model, the recorded toasts and message boxes, and the
// database itself. Each scenario builds its own InstalacaoDeTeste, and most seed rows with this
// helper, which goes through clientes::cadastrar and so skips the checks a window makes. Windows
// created with new are expected to delete themselves on closing. The tests call
// descartar_fechadas() before testing a QPointer, because the deletion is still pending until
// then.
qlonglong cliente(Connector& b, const QString& nome, int situacao = 1, const QString& cpf = {})
{
    clientes::DadosCliente d;
    d.nome = nome;
    d.id_situacao = situacao;
    d.cpf_cnpj = cpf;
    d.id_tipo_pessoa = 1;
    // A fixed date that differs from the 14/03/2025 which the window gives a new customer, so the
    // edit test can tell a preserved date from a refilled one.
    d.data_cadastro = QStringLiteral("01/02/2024");
    return *clientes::cadastrar(b, d);
}

} // namespace

// Each slot is independent of the others. The slot ending in _data only feeds rows to the slot of
// the same name, which Qt Test then runs once per row.
class TestClientesJanelas : public QObject {
    Q_OBJECT

private slots:
    void cadastrar_so_com_nome()
    {
        InstalacaoDeTeste amb;
        CatalogoJanelas catalogo;
        registrar_janelas_registries(catalogo);
        QWidget principal;
        // Opening through the catalogue also tests the registration. The window becomes a child of
        // principal, which is how findChild reaches it.
        catalogo.abrir(entrada::clientes_cadastrar, amb, Sessao { QStringLiteral("ana"), 1 }, &principal);
        auto* j = principal.findChild<Cliente_tela_cadastro*>();
        QVERIFY(j);
        QCOMPARE(j->windowTitle(), QStringLiteral("Tela de Cadastro - Cliente"));
        // The expected date is a constant, so the window has to take the current day from the test
        // installation and not from the system clock.
        QCOMPARE(j->data_cadastro->text(), QStringLiteral("14/03/2025"));
        QVERIFY(j->data_cadastro->isReadOnly());
        // A new customer starts active and the choice is locked, which is why the row read back
        // below has id_situacao 1.
        QVERIFY(j->ativo->isChecked() && !j->ativo->isEnabled());
        QCOMPARE(j->tipo->count(), 2);
        QCOMPARE(j->tipo->currentIndex(), 0);
        // The empty mandatory name is marked on opening, before any attempt to save.
        QVERIFY(campo_em_erro(j->nome));

        // Saving with the name missing reports inside the window and leaves it open, so the next
        // steps go on with the same object.
        j->btn_salvar->click();
        QCOMPARE(j->verificacao->text(),
            QStringLiteral("\u2716 Todos os campos obrigatórios devem ser preenchidos"));
        // Quotes, a percent sign and markup must reach the database unchanged; the SELECT below
        // compares the name character by character.
        j->nome->setText(QStringLiteral("Laboratório \"Ômega\" 50% <b>A</b>"));
        // List position and stored id differ by one: index 1 is saved as id_tipo_pessoa 2.
        j->tipo->setCurrentIndex(1);
        j->btn_salvar->click();
        QVERIFY(
            amb.toasts.contem(TipoToast::info, QStringLiteral("Cliente cadastrado com êxito"), QString()));

        Connector b = amb.banco();
        const Linhas l
            = b.select(QStringLiteral("SELECT nome, data_cadastro, id_tipo_pessoa, id_situacao, cpf_cnpj "
                                      "FROM cliente"));
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0][0].toString(), QStringLiteral("Laboratório \"Ômega\" 50% <b>A</b>"));
        QCOMPARE(l[0][1].toString(), QStringLiteral("14/03/2025"));
        QCOMPARE(l[0][2].toInt(), 2);
        QCOMPARE(l[0][3].toInt(), 1);
        // QString compares null and empty as equal, so this accepts either NULL or an empty text
        // for the CPF that was not given.
        QCOMPARE(l[0][4].toString(), QString());
    }

    void editar_e_visualizar()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong id = cliente(b, QStringLiteral("Ana"), 1, QStringLiteral("123"));
        int recarregou = 0;
        auto* j = new Cliente_tela_cadastro(amb, Modo::editar, id, [&] { ++recarregou; });
        // The window is expected to delete itself after a successful save. The QPointer turns null
        // at that moment, whereas j would be left dangling.
        QPointer<Cliente_tela_cadastro> guarda(j);
        j->show();
        j->activateWindow();
        // The window must be active before F5 is sent, since keys handled at window level depend
        // on activation.
        QVERIFY(QTest::qWaitForWindowActive(j));
        QCOMPARE(j->nome->text(), QStringLiteral("Ana"));
        QCOMPARE(j->data_cadastro->text(), QStringLiteral("01/02/2024"));
        QVERIFY(j->ativo->isEnabled());
        j->inativo->setChecked(true);
        j->endereco->setText(QStringLiteral("Rua A, 10"));
        QTest::keyClick(j, Qt::Key_F5);
        QVERIFY(
            amb.toasts.contem(TipoToast::info, QStringLiteral("Cadastro atualizado com êxito"), QString()));
        // The callback is what lets a list refresh itself; one save must call it exactly once.
        QCOMPARE(recarregou, 1);
        descartar_fechadas();
        QVERIFY(!guarda);
        const auto d = clientes::carregar(b, id);
        QCOMPARE(d->id_situacao, 2);
        QCOMPARE(d->endereco, QStringLiteral("Rua A, 10"));
        // Editing keeps the original registration date and does not replace it with the current
        // day.
        QCOMPARE(d->data_cadastro, QStringLiteral("01/02/2024"));

        // In view mode the save button is never created, so btn_salvar is null and must be tested
        // before use. The other fields exist but are read-only or disabled.
        Cliente_tela_cadastro vista(amb, Modo::visualizar, id);
        QVERIFY(!vista.btn_salvar);
        QVERIFY(vista.nome->isReadOnly());
        QVERIFY(!vista.tipo->isEnabled());
        QVERIFY(!vista.ativo->isEnabled());
    }

    // A 100 000-character paste is refused whole, and a stored name longer than the
    // field is kept on screen but not saved until it fits: nothing is cut.
    void texto_longo_demais_nao_e_cortado()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        // At 200 characters the name is over the window's limit of 150. It can only be stored
        // because the helper writes it without going through the window.
        const QString longo(200, QLatin1Char('L'));
        const qlonglong id = cliente(b, longo);
        auto* j = new Cliente_tela_cadastro(amb, Modo::editar, id);
        QPointer<Cliente_tela_cadastro> guarda(j);
        j->show();
        j->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j));
        QCOMPARE(j->nome->text(), longo);

        j->btn_salvar->click();
        QCOMPARE(j->verificacao->text(),
            QStringLiteral("\u2716 O campo \"Nome\" aceita no máximo 150 caracteres."));
        // The refusal appears only in the verification label: no toast is recorded and the stored
        // name keeps all 200 characters.
        QVERIFY(amb.toasts.toasts.isEmpty());
        QCOMPARE(clientes::carregar(b, id)->nome, longo);

        j->endereco->setFocus();
        QGuiApplication::clipboard()->setText(QString(100000, QLatin1Char('x')));
        j->endereco->paste();
        // The paste is rejected as a whole. Keeping the first 250 characters would leave a
        // truncated address that looks valid.
        QVERIFY(j->endereco->text().isEmpty());
        QVERIFY(amb.toasts.contem(TipoToast::error, QStringLiteral("Texto muito longo"),
            QStringLiteral("O campo \"Endereço completo\" aceita no máximo 250 caracteres.")));

        j->nome->setText(QStringLiteral("Laboratório Ômega"));
        j->btn_salvar->click();
        descartar_fechadas();
        QVERIFY(!guarda);
        QCOMPARE(clientes::carregar(b, id)->nome, QStringLiteral("Laboratório Ômega"));
        // The refused paste left the address empty, so the successful save has nothing of it to
        // write.
        QCOMPARE(clientes::carregar(b, id)->endereco, QString());
    }

    void lista_abre_com_todos_e_pesquisa_so_ativos()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        cliente(b, QStringLiteral("Ativo A"));
        cliente(b, QStringLiteral("Inativo B"), 2);
        Cliente_tela_principal lista(amb);
        lista.show();
        QCOMPARE(lista.windowTitle(), QStringLiteral("Clientes"));
        // The "Ativo" filter is already checked, yet the first load ignores it and shows both
        // customers. The filter takes effect once a search is run.
        QVERIFY(lista.ativo->isChecked());
        QCOMPARE(coluna(lista.modelo, 1),
            (QStringList { QStringLiteral("Ativo A"), QStringLiteral("Inativo B") }));
        QCOMPARE(
            coluna(lista.modelo, 7), (QStringList { QStringLiteral("Ativo"), QStringLiteral("Inativo") }));
        QCOMPARE(lista.modelo->columnCount(), 8);
        QCOMPARE(
            lista.modelo->headerData(3, Qt::Horizontal).toString(), QStringLiteral("RG/Inscrição estadual"));
        // The first row is selected on opening, so Edit, View and Delete have a target without a
        // click.
        QVERIFY(lista.tabela->selectionModel()->isRowSelected(0, {}));

        lista.btn_pesquisar->click();
        QCOMPARE(coluna(lista.modelo, 1), QStringList { QStringLiteral("Ativo A") });
        lista.nome->setText(QStringLiteral("zzz"));
        // Enter in the name field runs the search. With no row left there is nothing to edit, so
        // the button is disabled.
        QTest::keyClick(lista.nome, Qt::Key_Return);
        QCOMPARE(lista.modelo->rowCount(), 0);
        QVERIFY(!lista.btn_editar->isEnabled());
        // Clearing must empty the name as well: with "zzz" still there, the search over all
        // customers would find 0 rows instead of 2.
        lista.btn_limpar->click();
        lista.todos->setChecked(true);
        lista.btn_pesquisar->click();
        QCOMPARE(lista.modelo->rowCount(), 2);
    }

    void excluir_cliente_com_instrumentos()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong id = cliente(b, QStringLiteral("Dono"));
        const qlonglong instrumento = novo_instrumento(b, 1, 2, id);
        Cliente_tela_principal lista(amb);
        lista.show();
        // Each queued answer serves one question. The first deletion takes the "no"; the second
        // finds the queue empty and the test message box then lets it proceed.
        amb.mensagens.respostas = { Mensagens::Resposta::nao };
        lista.btn_excluir->click();
        QCOMPARE(contar(b, QStringLiteral("cliente")), 1);
        lista.btn_excluir->click();
        QCOMPARE(amb.mensagens.caixas.last().texto,
            QStringLiteral("Deseja realmente excluir o registro %1?").arg(id));
        QCOMPARE(contar(b, QStringLiteral("cliente")), 0);
        QCOMPARE(lista.modelo->rowCount(), 0);
        // Deleting a customer neither removes its instruments nor clears their link: id_cliente
        // still holds the deleted id.
        QCOMPARE(valor(b, QStringLiteral("SELECT id_cliente FROM instrumento WHERE id = ?"), { instrumento })
                     .toLongLong(),
            id);
        // Calling the method directly tests its own check for an empty list, whatever the state of
        // the button.
        lista.excluir();
        QCOMPARE(amb.mensagens.caixas.last().texto, QStringLiteral("Não há dados para excluir"));
    }

    void lista_abre_edicao_que_recarrega()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        cliente(b, QStringLiteral("Ana"));
        Cliente_tela_principal lista(amb);
        lista.show();
        lista.btn_editar->click();
        auto* j = lista.findChild<Cliente_tela_cadastro*>();
        QVERIFY(j);
        j->nome->setText(QStringLiteral("Ana Maria"));
        j->btn_salvar->click();
        // The list has already reloaded at this point, before the closed edit window is destroyed.
        QCOMPARE(coluna(lista.modelo, 1), QStringList { QStringLiteral("Ana Maria") });
        // The closed edit window has to go first; otherwise the findChild below could return it
        // and pass without a view window having opened.
        descartar_fechadas();
        lista.btn_visualizar->click();
        QVERIFY(lista.findChild<Cliente_tela_cadastro*>());
    }

    void seletor_busca_por_campo_data()
    {
        QTest::addColumn<int>("campo"); // 0 Código, 1 Nome, 2 CPF/CNPJ
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("nomes");
        // An empty text is no filter at all, so even Mariana, who is seeded as inactive, is
        // listed.
        QTest::newRow("vazio lista todos") << 1 << "" << QStringList { "Ana", "Anabela", "Mariana", "Bruno" };
        QTest::newRow("código 1") << 0 << "1" << QStringList { "Ana" };
        QTest::newRow("nome começa com Ana") << 1 << "Ana" << QStringList { "Ana", "Anabela" };
        // Lower-case "ana" finds Ana and Anabela but not Mariana: the match ignores case and is
        // anchored at the start of the name.
        QTest::newRow("nome contido não basta") << 1 << "ana" << QStringList { "Ana", "Anabela" };
        // The prefix is compared with the stored text "987.654", punctuation included.
        QTest::newRow("cpf prefixo") << 2 << "98" << QStringList { "Bruno" };
        QTest::newRow("nada") << 1 << "Zé" << QStringList {};
    }

    void seletor_busca_por_campo()
    {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QStringList, nomes);
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        // The insertion order matters: Ana is stored first and gets code 1, which the "código 1"
        // row relies on.
        cliente(b, QStringLiteral("Ana"));
        cliente(b, QStringLiteral("Anabela"));
        cliente(b, QStringLiteral("Mariana"), 2);
        cliente(b, QStringLiteral("Bruno"), 1, QStringLiteral("987.654"));
        Cliente_tela_busca seletor(amb, {});
        QCOMPARE(seletor.modelo->rowCount(), 4);
        QCOMPARE(seletor.buscar_por->currentText(), QStringLiteral("Nome"));
        seletor.buscar_por->setCurrentIndex(campo);
        seletor.texto->setText(texto);
        QTest::keyClick(seletor.texto, Qt::Key_Return);
        QCOMPARE(coluna(seletor.modelo, 1), nomes);
    }

    void seletor_define_o_escolhido()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        cliente(b, QStringLiteral("Ana"));
        const qlonglong bruno = cliente(b, QStringLiteral("Bruno"));
        qlonglong escolhido = 0;
        QWidget instrumento;
        auto* seletor = new Cliente_tela_busca(
            amb, [&](qlonglong id) { escolhido = id; }, &instrumento);
        QPointer<Cliente_tela_busca> guarda(seletor);
        seletor->show();
        QCOMPARE(seletor->windowTitle(), QString());
        // Unlike the customer list, the picker opens with no row selected. Confirming then only
        // warns, and the callback is not called.
        seletor->btn_definir->click();
        QCOMPARE(amb.mensagens.textos(), QStringList { QStringLiteral("Nenhum cliente foi selecionado") });
        QCOMPARE(escolhido, 0);
        // Row 1 is the second customer, Bruno; selecting it fills the name label, and confirming
        // hands his id to the callback and closes the picker.
        seletor->tabela->selectRow(1);
        QCOMPARE(seletor->selecionado_nome->text(), QStringLiteral("Bruno"));
        seletor->btn_definir->click();
        QCOMPARE(escolhido, bruno);
        descartar_fechadas();
        QVERIFY(!guarda);
    }
};

// Creates the application object and runs the slots. The .moc include after it is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestClientesJanelas)
#include "test_clientes_janelas.moc"
