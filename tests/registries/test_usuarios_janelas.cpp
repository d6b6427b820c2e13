// The user list and the user window driven through their modes, and the
// self-registration of the login screen on an empty and on a populated installation.
#include "ambiente_de_teste.h"
#include "apoio_registros.h"
#include "kit/campos.h"
#include "registries/janelas_registries.h"
#include "registries/usuario_tela_cadastro.h"
#include "registries/usuario_tela_principal.h"
#include "registries/usuarios.h"
#include "shell/senha.h"
#include "store/sqlite_conexao.h"

#include <QCheckBox>
#include <QComboBox>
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

// Registers an account through the same usuarios::cadastrar the windows save with, then forces
// situation and level by SQL, so a test gets the state it asks for whatever registration would
// have chosen. Situation 1 is active and 2 inactive; level 1 is full access and 3 shows as
// "Visualizar". The second UPDATE relies on registration having already made the acesso row. The
// result is dereferenced unchecked, so a name may be used once per database.
qlonglong criar(Connector& b, const QString& nome, int situacao = 1, int nivel = 1)
{
    usuarios::DadosUsuario d;
    d.nome = nome;
    d.senha = QStringLiteral("x");
    d.nome_completo = nome + QStringLiteral(" Completo");
    const auto r = usuarios::cadastrar(b, d, usuarios::Origem::programa);
    b.update(QStringLiteral("UPDATE usuario SET id_situacao = ? WHERE id = ?"), { situacao, r->id });
    b.update(QStringLiteral("UPDATE acesso SET nv_instrumento = ? WHERE id_usuario = ?"), { nivel, r->id });
    return r->id;
}

// Key presses in the tests are aimed at an active window, so this waits until the window system
// has really activated it. A QVERIFY that fails here returns from this helper only: the failure is
// recorded, but the calling test runs on.
void ativar(QWidget* janela)
{
    janela->show();
    janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(janela));
}

// Fills the three text fields a new registration needs and leaves position, level, situation and
// notification at whatever the window opened with, so tests can check those defaults in the saved
// row. In edit mode a non-empty senha here would also count as a new password.
void preencher(Usuario_tela_cadastro* j, const QString& nome, const QString& senha, const QString& completo)
{
    j->usuario->setText(nome);
    j->senha->setText(senha);
    j->nome_completo->setText(completo);
}

} // namespace

// Each test builds its own InstalacaoDeTeste, so rows, toasts and message boxes never carry over
// and counts can be exact. Windows are created with new because a successful save or Esc destroys
// them; a refused save leaves the window open, and then the test deletes it or a parent widget
// does. Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for
// the slot of the same name without that ending.
class TestUsuariosJanelas : public QObject {
    Q_OBJECT

private slots:
    void cadastrar_pela_tecla_f5()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong raiz = criar(b, QStringLiteral("raiz"));
        // Counts calls of the reload callback. The lambda holds it by reference, so it is declared
        // before the opener that owns the window and therefore outlives both.
        int recarregou = 0;
        QWidget opener;
        auto* j = new Usuario_tela_cadastro(
            amb, Modo::cadastrar, 0, [&] { ++recarregou; }, usuarios::Origem::programa, &opener, raiz);
        // A QPointer turns null when its object is destroyed, so it can tell a closed window from
        // a deleted one without touching freed memory.
        QPointer<Usuario_tela_cadastro> guarda(j);
        ativar(j);
        QCOMPARE(j->windowTitle(), QStringLiteral("Usuário"));
        QCOMPARE(j->btn_salvar->text(), QStringLiteral("Cadastrar (F5)"));
        QVERIFY(j->ativo->isChecked());
        // A registration from inside the program starts as active, and the choice is locked.
        QVERIFY(!j->ativo->isEnabled());
        QVERIFY(j->notificar->isChecked());
        // Required fields are marked from the moment the window opens, not only after a refused
        // save.
        QVERIFY(campo_em_erro(j->usuario));
        QCOMPARE(j->senha->echoMode(), QLineEdit::Password);

        // Only the name is given, so password and full name are still missing and F5 must refuse.
        // The mark on the name field goes as soon as it has text, and the count of 1 is just
        // "raiz".
        j->usuario->setText(QStringLiteral("ana"));
        QTest::keyClick(j, Qt::Key_F5);
        QCOMPARE(j->verificacao->text(),
            QStringLiteral("\u2716 Todos os campos obrigatórios devem ser preenchidos"));
        QVERIFY(!campo_em_erro(j->usuario));
        QCOMPARE(contar(b, QStringLiteral("usuario")), 1);

        // Quotes, markup and a percent sign in the full name show that the text reaches the
        // database unchanged; it is compared literally below.
        preencher(
            j, QStringLiteral("ana"), QStringLiteral("segredo"), QStringLiteral("Ana \"Q\" <i>100%</i>"));
        j->cargo->setText(QStringLiteral("Metrologista"));
        QTest::keyClick(j, Qt::Key_F5);
        QVERIFY(
            amb.toasts.contem(TipoToast::info, QStringLiteral("Usuário cadastrado com êxito"), QString()));
        // F5 was pressed twice but only the accepted save may reload the opener, hence 1 and not
        // 2. This is checked before the closed window is discarded, so the call comes from the
        // save and not from the destruction.
        QCOMPARE(recarregou, 1);
        descartar_fechadas();
        QVERIFY(!guarda);

        const Linhas l = b.select(QStringLiteral("SELECT id_situacao, nome_completo, cargo, notificar, senha "
                                                 "FROM usuario WHERE nome = 'ana'"));
        QCOMPARE(l[0][0].toInt(), 1);
        QCOMPARE(l[0][1].toString(), QStringLiteral("Ana \"Q\" <i>100%</i>"));
        QCOMPARE(l[0][2].toString(), QStringLiteral("Metrologista"));
        QCOMPARE(l[0][3].toString(), QStringLiteral("1"));
        // The column does not hold the typed password, so it is checked with verifica_senha
        // instead of being compared as text. Index 4 follows the column order of the SELECT above.
        QVERIFY(verifica_senha(QStringLiteral("segredo"), l[0][4].toString()));
    }

    // A name already taken is reported in an error box, and the window stays open with its input
    // so the user can pick another name.
    void usuario_repetido_fica_na_janela()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong ana = criar(b, QStringLiteral("ana"));
        auto* j = new Usuario_tela_cadastro(
            amb, Modo::cadastrar, 0, {}, usuarios::Origem::programa, nullptr, ana);
        QPointer<Usuario_tela_cadastro> guarda(j);
        j->show();
        preencher(j, QStringLiteral("ana"), QStringLiteral("x"), QStringLiteral("Outra Ana"));
        j->btn_salvar->click();
        QCOMPARE(amb.mensagens.caixas.size(), 1);
        QCOMPARE(amb.mensagens.caixas[0].tipo, QStringLiteral("erro"));
        QCOMPARE(amb.mensagens.caixas[0].titulo, QString());
        QCOMPARE(amb.mensagens.caixas[0].texto, QStringLiteral("Usuário já existe"));
        QVERIFY(amb.toasts.toasts.isEmpty());
        // Runs before the guard is checked: had the refused save scheduled the window for
        // deletion, it would be gone here and the next line would fail.
        descartar_fechadas();
        QVERIFY(guarda && guarda->isVisible());
        QCOMPARE(contar(b, QStringLiteral("usuario")), 1);
        // The access row is counted as well, so a refused registration cannot leave half of its
        // work behind in the second table.
        QCOMPARE(contar(b, QStringLiteral("acesso")), 1);
        delete j;
    }

    // A database another program holds past the busy time-out is said as such, not as
    // a name in use, and nothing is written.
    void banco_em_uso_nao_e_usuario_repetido_data()
    {
        // The mode travels as an int, a type the test data tables know without further
        // registration, and is cast back to Modo in the test.
        QTest::addColumn<int>("modo");
        QTest::newRow("cadastrar") << int(Modo::cadastrar);
        QTest::newRow("editar") << int(Modo::editar);
    }

    void banco_em_uso_nao_e_usuario_repetido()
    {
        QFETCH(int, modo);
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong ana = criar(b, QStringLiteral("ana"));
        // Editing needs the id of an existing row, while registering passes 0 because there is no
        // record yet. Both modes then go through the same save and must give the same message.
        auto* j = new Usuario_tela_cadastro(amb, Modo(modo), Modo(modo) == Modo::editar ? ana : 0, {},
            usuarios::Origem::programa, nullptr, ana);
        QPointer<Usuario_tela_cadastro> guarda(j);
        j->show();
        preencher(j, QStringLiteral("<h1>bia</h1>"), QStringLiteral("x"), QStringLiteral("Bia 100%"));
        {
            // A second connection to the same file plays the other program. BEGIN IMMEDIATE takes
            // SQLite's write lock at once without changing anything, so the click waits out the
            // busy time-out and then fails. The ROLLBACK comes before the checks, and the block
            // closes the connection.
            sqlite::Conexao outro(amb.ambiente().instalacao.nome_banco());
            outro.executar(QStringLiteral("BEGIN IMMEDIATE"));
            j->btn_salvar->click();
            outro.executar(QStringLiteral("ROLLBACK"));
        }
        // Comparing the whole list proves that this is the only message shown, so no "Usuário já
        // existe" box comes with it.
        QCOMPARE(amb.mensagens.textos(), QStringList { sqlite::banco_em_uso });
        QVERIFY(amb.toasts.toasts.isEmpty());
        descartar_fechadas();
        QVERIFY(guarda && guarda->isVisible());
        QCOMPARE(contar(b, QStringLiteral("usuario")), 1);
        // Covers both rows of the data: registering must not add a second user, and editing must
        // not rename "ana".
        QCOMPARE(valor(b, QStringLiteral("SELECT nome FROM usuario")).toString(), QStringLiteral("ana"));
        delete j;
    }

    // An administrator edits an inactive account of level 3, changing the situation and the full
    // name only. Password and level are left alone and must come through the save as they were.
    void editar_ativa_e_mantem_nivel()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong raiz = criar(b, QStringLiteral("raiz"));
        const qlonglong id = criar(b, QStringLiteral("bia"), 2, 3);
        // Read before the save, so the stored hash can be compared with itself afterwards.
        const QString hash
            = valor(b, QStringLiteral("SELECT senha FROM usuario WHERE id = ?"), { id }).toString();
        auto* j
            = new Usuario_tela_cadastro(amb, Modo::editar, id, {}, usuarios::Origem::programa, nullptr, raiz);
        QVERIFY(j->carregou());
        ativar(j);
        QCOMPARE(j->btn_salvar->text(), QStringLiteral("Salvar alterações (F5)"));
        QCOMPARE(j->codigo->text(), QString::number(id));
        QCOMPARE(j->usuario->text(), QStringLiteral("bia"));
        // The password field opens empty although a password is stored. Left blank in edit mode it
        // means "keep the present one", which the comparison with the earlier hash confirms.
        QVERIFY(j->senha->text().isEmpty());
        QVERIFY(j->inativo->isChecked());
        QVERIFY(j->ativo->isEnabled());
        QCOMPARE(j->nivel->currentText(), QStringLiteral("Visualizar"));
        j->ativo->setChecked(true);
        j->nome_completo->setText(QStringLiteral("Beatriz"));
        QTest::keyClick(j, Qt::Key_F5);
        QVERIFY(
            amb.toasts.contem(TipoToast::info, QStringLiteral("Cadastro atualizado com sucesso"), QString()));
        descartar_fechadas();
        QCOMPARE(valor(b, QStringLiteral("SELECT id_situacao FROM usuario WHERE id = ?"), { id }).toInt(), 1);
        QCOMPARE(
            valor(b, QStringLiteral("SELECT nome_completo FROM usuario WHERE id = ?"), { id }).toString(),
            QStringLiteral("Beatriz"));
        QCOMPARE(valor(b, QStringLiteral("SELECT senha FROM usuario WHERE id = ?"), { id }).toString(), hash);
        // The level was shown but not touched, so the save must write back 3 and not the default 1
        // of a new account.
        QCOMPARE(valor(b, QStringLiteral("SELECT nv_instrumento FROM acesso WHERE id_usuario = ?"), { id })
                     .toInt(),
            3);
    }

    // The full name stays required when editing, but the password does not: a blank password
    // carries no error mark here. The database must still hold "bia Completo", the value built by
    // criar.
    void editar_sem_nome_completo_e_recusado()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong id = criar(b, QStringLiteral("bia"));
        auto* j
            = new Usuario_tela_cadastro(amb, Modo::editar, id, {}, usuarios::Origem::programa, nullptr, id);
        j->show();
        j->nome_completo->clear();
        QVERIFY(campo_em_erro(j->nome_completo));
        QVERIFY(!campo_em_erro(j->senha));
        j->btn_salvar->click();
        QCOMPARE(j->verificacao->text(),
            QStringLiteral("\u2716 Todos os campos obrigatórios devem ser preenchidos"));
        QCOMPARE(
            valor(b, QStringLiteral("SELECT nome_completo FROM usuario WHERE id = ?"), { id }).toString(),
            QStringLiteral("bia Completo"));
        delete j;
    }

    // The read-only mode has no save button at all, so btn_salvar is null and code shared between
    // the modes has to test it before use. F5 must do nothing, while Esc closes and destroys the
    // window.
    void visualizar_so_le_e_esc_fecha()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong id = criar(b, QStringLiteral("caio"));
        auto* j = new Usuario_tela_cadastro(amb, Modo::visualizar, id);
        QPointer<Usuario_tela_cadastro> guarda(j);
        ativar(j);
        QVERIFY(!j->btn_salvar);
        QVERIFY(j->usuario->isReadOnly());
        QVERIFY(j->nome_completo->isReadOnly());
        QVERIFY(!j->notificar->isEnabled());
        QVERIFY(!j->ativo->isEnabled());
        QTest::keyClick(j, Qt::Key_F5);
        QVERIFY(amb.toasts.toasts.isEmpty());
        QTest::keyClick(j, Qt::Key_Escape);
        descartar_fechadas();
        QVERIFY(!guarda);
    }

    void usuario_inexistente_nao_abre()
    {
        InstalacaoDeTeste amb;
        CatalogoJanelas catalogo;
        registrar_janelas_registries(catalogo);
        QWidget principal;
        // This entry opens the record of the session's own user. The installation is empty, so id
        // 99 matches nobody: the user gets a message, and no window is left under the parent.
        catalogo.abrir(entrada::usuarios_editar_meu, amb, Sessao { QStringLiteral("x"), 99 }, &principal);
        QVERIFY(!principal.findChild<Usuario_tela_cadastro*>());
        QCOMPARE(amb.mensagens.textos(), QStringList { QStringLiteral("Usuário não encontrado") });
    }

    // With no users yet there is nobody to activate a newcomer, so the first self-registration is
    // active at once and receives level 1, full access. Otherwise nobody could get into the
    // program to manage accounts.
    void autocadastro_em_instalacao_vazia()
    {
        InstalacaoDeTeste amb;
        CatalogoJanelas catalogo;
        registrar_janelas_registries(catalogo);
        QWidget login;
        login.show();
        catalogo.abrir(entrada::cadastre_se, amb, Sessao {}, &login);
        // The catalogue returns no pointer to the test; the window is found as a child of the
        // widget passed as its parent.
        auto* j = login.findChild<Usuario_tela_cadastro*>();
        QVERIFY(j);
        QVERIFY(j->isVisible());
        QVERIFY(j->ativo->isChecked());
        preencher(j, QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("Administrador"));
        j->btn_salvar->click();
        QVERIFY(
            amb.toasts.contem(TipoToast::info, QStringLiteral("Usuário cadastrado com êxito"), QString()));
        Connector b = amb.banco();
        QCOMPARE(valor(b, QStringLiteral("SELECT id_situacao FROM usuario WHERE nome = 'admin'")).toInt(), 1);
        QCOMPARE(valor(b, QStringLiteral("SELECT notificar FROM usuario WHERE nome = 'admin'")).toString(),
            QStringLiteral("1"));
        QCOMPARE(valor(b,
                     QStringLiteral("SELECT a.nv_instrumento FROM acesso a JOIN usuario u "
                                    "ON u.id = a.id_usuario WHERE u.nome = 'admin'"))
                     .toInt(),
            1);
    }

    // Once a user exists, self-registration yields an inactive account (situation 2) that the
    // newcomer cannot switch on. The notice comes as an information box and not as the usual
    // toast. The second half follows the account until an administrator changes it from 2 to 1.
    void autocadastro_em_instalacao_povoada_espera_ativacao()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong admin = criar(b, QStringLiteral("admin"));
        CatalogoJanelas catalogo;
        registrar_janelas_registries(catalogo);
        QWidget login;
        login.show();
        catalogo.abrir(entrada::cadastre_se, amb, Sessao {}, &login);
        auto* j = login.findChild<Usuario_tela_cadastro*>();
        QVERIFY(j->inativo->isChecked());
        QVERIFY(!j->ativo->isEnabled());
        preencher(j, QStringLiteral("intruso"), QStringLiteral("pw"), QStringLiteral("Alguém"));
        j->btn_salvar->click();
        QCOMPARE(amb.mensagens.caixas.size(), 1);
        QCOMPARE(amb.mensagens.caixas[0].tipo, QStringLiteral("info"));
        QCOMPARE(amb.mensagens.caixas[0].texto,
            QStringLiteral("Usuário cadastrado com êxito. Aguarde a ativação por um usuário ativo."));
        const qlonglong id
            = valor(b, QStringLiteral("SELECT id FROM usuario WHERE nome = 'intruso'")).toLongLong();
        QCOMPARE(valor(b, QStringLiteral("SELECT id_situacao FROM usuario WHERE id = ?"), { id }).toInt(), 2);

        // An active user switches it on through "Situação".
        QWidget principal;
        // The last argument is the acting user. It has to be the active, full-access admin, since
        // other actors may not edit someone else's account.
        auto* edicao = new Usuario_tela_cadastro(
            amb, Modo::editar, id, {}, usuarios::Origem::programa, &principal, admin);
        edicao->ativo->setChecked(true);
        edicao->btn_salvar->click();
        QCOMPARE(valor(b, QStringLiteral("SELECT id_situacao FROM usuario WHERE id = ?"), { id }).toInt(), 1);
    }

    void cadastro_interno_sempre_ativo()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        criar(b, QStringLiteral("admin"));
        CatalogoJanelas catalogo;
        registrar_janelas_registries(catalogo);
        QWidget principal;
        // The session's id 1 must be that of the "admin" row just created, the first in an empty
        // table. The installation is populated as in the previous test, but the entry used inside
        // the program registers the account as active.
        catalogo.abrir(entrada::usuarios_cadastrar, amb, Sessao { QStringLiteral("admin"), 1 }, &principal);
        auto* j = principal.findChild<Usuario_tela_cadastro*>();
        QVERIFY(j->ativo->isChecked());
        preencher(j, QStringLiteral("novo"), QStringLiteral("pw"), QStringLiteral("Novo"));
        j->btn_salvar->click();
        QCOMPARE(valor(b, QStringLiteral("SELECT id_situacao FROM usuario WHERE nome = 'novo'")).toInt(), 1);
    }

    // Two active accounts and an inactive one give each filter its own row count: all 3, active 2,
    // inactive 1. Changing a filter does not requery by itself; the search button or Return in a
    // field does.
    void lista_pesquisa_e_selecao()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong ana = criar(b, QStringLiteral("ana"));
        criar(b, QStringLiteral("bia"), 2);
        criar(b, QStringLiteral("mariana"));
        Usuario_tela_principal lista(amb, ana);
        lista.show();
        QCOMPARE(lista.windowTitle(), QStringLiteral("Usuários"));
        QVERIFY(lista.windowState() & Qt::WindowMaximized);
        // Bia waits for activation, so an administrator sees every account at first.
        QVERIFY(lista.todos->isChecked());
        QCOMPARE(lista.modelo->rowCount(), 3);
        lista.ativo->setChecked(true);
        lista.btn_pesquisar->click();
        QCOMPARE(lista.modelo->rowCount(), 2);
        QCOMPARE(lista.modelo->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Situação"));
        // After a search the first row is selected by itself, which fills the selection labels and
        // enables the buttons that act on it.
        QCOMPARE(lista.selecionado_nome->text(), QStringLiteral("ana"));
        QVERIFY(lista.btn_editar->isEnabled());

        lista.inativo->setChecked(true);
        lista.btn_pesquisar->click();
        QCOMPARE(lista.modelo->rowCount(), 1);
        QCOMPARE(lista.modelo->index(0, 1).data().toString(), QStringLiteral("bia"));
        QCOMPARE(lista.modelo->index(0, 2).data().toString(), QStringLiteral("Inativo"));

        // The name filter matches anywhere in the name: "ana" finds both "ana" and "mariana". The
        // situation goes back to all first, since the filters are combined.
        lista.todos->setChecked(true);
        lista.usuario->setText(QStringLiteral("ana"));
        QTest::keyClick(lista.usuario, Qt::Key_Return);
        QCOMPARE(lista.modelo->rowCount(), 2);

        lista.codigo->setText(QStringLiteral("999"));
        lista.btn_pesquisar->click();
        QCOMPARE(lista.modelo->rowCount(), 0);
        QVERIFY(!lista.btn_excluir->isEnabled());
        QCOMPARE(lista.selecionado_id->text(), QString());
        // The button is disabled on an empty result, so the method is called directly to reach its
        // own check, which answers with a message and asks no confirmation.
        lista.excluir();
        QCOMPARE(amb.mensagens.textos(), QStringList { QStringLiteral("Não há dados para excluir") });

        lista.btn_limpar->click();
        QVERIFY(lista.codigo->text().isEmpty() && lista.usuario->text().isEmpty());
    }

    void lista_exclui_com_pergunta()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong ana = criar(b, QStringLiteral("ana"));
        const qlonglong bia = criar(b, QStringLiteral("bia"));
        // The acting user is "bia", so deleting the selected "ana" still leaves an active account
        // with full access.
        Usuario_tela_principal lista(amb, bia);
        ativar(&lista);
        // Answers are used up in order: the button click gets "cancelar" and the Delete key gets
        // "nao". Both must leave the two users in place, and both ways in must ask the question.
        amb.mensagens.respostas = { Mensagens::Resposta::cancelar, Mensagens::Resposta::nao };
        lista.btn_excluir->click();
        QTest::keyClick(lista.tabela, Qt::Key_Delete);
        QCOMPARE(contar(b, QStringLiteral("usuario")), 2);
        QCOMPARE(amb.mensagens.caixas.size(), 2);
        QCOMPARE(amb.mensagens.caixas[0].tipo, QStringLiteral("sim_nao_cancelar"));
        QCOMPARE(amb.mensagens.caixas[0].texto,
            QStringLiteral("Deseja realmente excluir o registro %1?").arg(ana));

        QTest::keyClick(lista.tabela, Qt::Key_Delete); // unscripted: yes
        QCOMPARE(contar(b, QStringLiteral("usuario")), 1);
        // Deleting a user must take its access row along, or an entry without an owner would stay
        // behind in acesso.
        QCOMPARE(contar(b, QStringLiteral("acesso WHERE id_usuario = ?"), { ana }), 0);
        QCOMPARE(lista.modelo->rowCount(), 1);
        QCOMPARE(lista.selecionado_nome->text(), QStringLiteral("bia"));
    }

    void lista_abre_edicao_e_recarrega()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong ana = criar(b, QStringLiteral("ana"));
        Usuario_tela_principal lista(amb, ana);
        lista.show();
        lista.btn_editar->click();
        auto* j = lista.findChild<Usuario_tela_cadastro*>();
        QVERIFY(j);
        QVERIFY(j->isModal() || j->windowModality() != Qt::NonModal);
        j->usuario->setText(QStringLiteral("ana.paula"));
        j->btn_salvar->click();
        // The list shows the new name right after the save, before the closed window is discarded,
        // so it reloads through the save and not through the window's destruction.
        QCOMPARE(lista.modelo->index(0, 1).data().toString(), QStringLiteral("ana.paula"));
        // The edit window has to be gone before the double click below; otherwise findChild could
        // return it in place of the newly opened one.
        descartar_fechadas();
        QVERIFY(!lista.findChild<Usuario_tela_cadastro*>());
        QCoreApplication::processEvents();

        // visualRect gives viewport coordinates, so the mouse events go to the viewport and not to
        // the table itself.
        const QRect celula = lista.tabela->visualRect(lista.modelo->index(0, 0));
        // The second press of a real double click arrives before the double-click event.
        QTest::mousePress(lista.tabela->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(lista.tabela->viewport(), Qt::LeftButton, {}, celula.center());
        descartar_fechadas();
        auto* vista = lista.findChild<Usuario_tela_cadastro*>();
        QVERIFY(vista);
        // The missing save button shows that a double click opens the record for viewing, not for
        // editing.
        QVERIFY(!vista->btn_salvar);
    }

    // The level choice belongs to users with full access, and nobody changes their
    // own level or situation.
    void nivel_e_situacao_por_quem_edita_data()
    {
        // The negative level is a code of this table: -1 stands for an inactive actor who has
        // level 1, showing that full access counts for nothing without an active account. The last
        // two columns matter only in rows where the window opens.
        QTest::addColumn<int>("nivel_ator");
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<bool>("abre");
        QTest::addColumn<QString>("nivel"); // "" absent, "on", "off"
        QTest::addColumn<bool>("situacao");
        QTest::newRow("total edita outro") << 1 << false << true << "on" << true;
        QTest::newRow("total edita a si") << 1 << true << true << "off" << false;
        QTest::newRow("nível 2 edita a si") << 2 << true << true << "" << false;
        QTest::newRow("nível 4 edita a si") << 4 << true << true << "" << false;
        QTest::newRow("nível 2 não edita outro") << 2 << false << false << "" << false;
        QTest::newRow("total inativo não edita outro") << -1 << false << false << "" << false;
    }

    void nivel_e_situacao_por_quem_edita()
    {
        QFETCH(int, nivel_ator);
        QFETCH(bool, proprio);
        QFETCH(bool, abre);
        QFETCH(QString, nivel);
        QFETCH(bool, situacao);
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong outro = criar(b, QStringLiteral("outro"));
        // A level of -1 becomes situation 2 with level 1; other values give an active actor with
        // that level.
        const qlonglong ator = nivel_ator < 0 ? criar(b, QStringLiteral("ator"), 2, 1)
                                              : criar(b, QStringLiteral("ator"), 1, nivel_ator);
        auto* j = new Usuario_tela_cadastro(
            amb, Modo::editar, proprio ? ator : outro, {}, usuarios::Origem::programa, nullptr, ator);
        // The constructor yields an object even when editing is refused, and carregou() tells the
        // two cases apart. That is why the delete at the end serves both branches.
        QCOMPARE(j->carregou(), abre);
        if (!abre) {
            QCOMPARE(amb.mensagens.textos(),
                QStringList {
                    QStringLiteral("Apenas um usuário com acesso total pode cadastrar, alterar, ativar ou "
                                   "excluir outros usuários") });
        } else {
            // Folds three states into one text: no combo box gives an empty string, otherwise "on"
            // or "off" by whether it is enabled. The pointer is tested first because the box does
            // not exist for actors below full access.
            QCOMPARE(
                j->nivel ? (j->nivel->isEnabled() ? QStringLiteral("on") : QStringLiteral("off")) : QString(),
                nivel);
            QCOMPARE(j->ativo->isEnabled() && j->inativo->isEnabled(), situacao);
        }
        delete j;
    }

    void cadastrar_escolhe_o_nivel_e_so_para_acesso_total()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong raiz = criar(b, QStringLiteral("raiz"));
        const qlonglong tecnico = criar(b, QStringLiteral("tecnico"), 1, 2);
        CatalogoJanelas catalogo;
        registrar_janelas_registries(catalogo);
        QWidget principal;
        // "tecnico" is active but has level 2, so the entry must show one message and open
        // nothing. The same parent is used again for "raiz", and findChild can then only find the
        // second attempt's window.
        catalogo.abrir(
            entrada::usuarios_cadastrar, amb, Sessao { QStringLiteral("tecnico"), tecnico }, &principal);
        QVERIFY(!principal.findChild<Usuario_tela_cadastro*>());
        QCOMPARE(amb.mensagens.caixas.size(), 1);

        catalogo.abrir(entrada::usuarios_cadastrar, amb, Sessao { QStringLiteral("raiz"), raiz }, &principal);
        auto* j = principal.findChild<Usuario_tela_cadastro*>();
        QVERIFY(j);
        const QStringList niveis { QStringLiteral("Total"), QStringLiteral("Visualizar/Editar"),
            QStringLiteral("Visualizar"), QStringLiteral("Nenhum") };
        QStringList textos;
        for (int i = 0; i < j->nivel->count(); ++i)
            textos << j->nivel->itemText(i);
        // The order matters as much as the texts, because the level is stored as the position plus
        // one: index 0, "Total", is level 1, and index 2, "Visualizar", is saved as 3.
        QCOMPARE(textos, niveis);
        QCOMPARE(j->nivel->currentText(), QStringLiteral("Total"));
        j->nivel->setCurrentIndex(2);
        preencher(j, QStringLiteral("novo"), QStringLiteral("pw"), QStringLiteral("Novo"));
        j->btn_salvar->click();
        QCOMPARE(
            valor(b,
                QStringLiteral("SELECT a.nv_instrumento FROM acesso a JOIN usuario u ON u.id = a.id_usuario "
                               "WHERE u.nome = 'novo'"))
                .toInt(),
            3);
    }

    // Below full access the list can only be looked at. An inactive account exists here too, yet
    // this user starts on the active filter, whereas an administrator in the same situation starts
    // on all.
    void lista_so_le_abaixo_do_nivel_1()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        criar(b, QStringLiteral("ana"));
        criar(b, QStringLiteral("pendente"), 2);
        const qlonglong tecnico = criar(b, QStringLiteral("tecnico"), 1, 2);
        Usuario_tela_principal lista(amb, tecnico);
        ativar(&lista);
        // The default filter of the register, since only administrators activate.
        QVERIFY(lista.ativo->isChecked());
        QCOMPARE(lista.selecionado_nome->text(), QStringLiteral("ana"));
        QVERIFY(!lista.btn_editar->isEnabled());
        QVERIFY(!lista.btn_excluir->isEnabled());
        QVERIFY(lista.btn_visualizar->isEnabled());
        // The key and the direct calls go round the disabled buttons, so the methods themselves
        // must refuse. They do so silently, with no question and no message.
        QTest::keyClick(lista.tabela, Qt::Key_Delete);
        lista.excluir();
        lista.editar();
        QVERIFY(amb.mensagens.caixas.isEmpty());
        QVERIFY(!lista.findChild<Usuario_tela_cadastro*>());
        QCOMPARE(contar(b, QStringLiteral("usuario")), 3);
    }

    void lista_nao_exclui_o_ultimo_administrador()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong ana = criar(b, QStringLiteral("ana"));
        // Active but of level 3, so it does not count as an administrator: "ana" is the only
        // active account with full access.
        criar(b, QStringLiteral("tecnico"), 1, 3);
        Usuario_tela_principal lista(amb, ana);
        ativar(&lista);
        QCOMPARE(lista.selecionado_nome->text(), QStringLiteral("ana"));
        QTest::keyClick(lista.tabela, Qt::Key_Delete); // unscripted: yes
        // Only the last text is compared because the confirmation question is recorded before it;
        // the refusal comes after the user has said yes.
        QCOMPARE(amb.mensagens.textos().last(),
            QStringLiteral("É necessário manter ao menos um usuário ativo com acesso total"));
        QCOMPARE(contar(b, QStringLiteral("usuario WHERE id = ?"), { ana }), 1);
        // Both rows must survive. Losing only the access row would also leave the installation
        // without an administrator.
        QCOMPARE(contar(b, QStringLiteral("acesso WHERE id_usuario = ?"), { ana }), 1);
    }
};

// Supplies main() with the application object the widgets need. The .moc include has to follow
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestUsuariosJanelas)
#include "test_usuarios_janelas.moc"
