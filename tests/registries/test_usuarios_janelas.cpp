// The user list and the user window driven through their modes, and the
// self-registration of the login screen on an empty and on a populated installation.
#include "apoio_registros.h"
#include "ambiente_de_teste.h"

#include "registries/janelas_registries.h"
#include "registries/usuario_tela_cadastro.h"
#include "registries/usuario_tela_principal.h"
#include "registries/usuarios.h"
#include "shell/campos.h"
#include "shell/senha.h"

#include <QCheckBox>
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

qlonglong criar(Connector& b, const QString& nome, int situacao = 1, int nivel = 1)
{
    usuarios::DadosUsuario d;
    d.nome = nome;
    d.senha = QStringLiteral("x");
    d.nome_completo = nome + QStringLiteral(" Completo");
    const auto r = usuarios::cadastrar(b, d, usuarios::Origem::programa);
    b.update(QStringLiteral("UPDATE usuario SET id_situacao = ? WHERE id = ?"), {situacao, r->id});
    b.update(QStringLiteral("UPDATE acesso SET nv_instrumento = ? WHERE id_usuario = ?"), {nivel, r->id});
    return r->id;
}

void ativar(QWidget* janela)
{
    janela->show();
    janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(janela));
}

void preencher(Usuario_tela_cadastro* j, const QString& nome, const QString& senha, const QString& completo)
{
    j->usuario->setText(nome);
    j->senha->setText(senha);
    j->nome_completo->setText(completo);
}

} // namespace

class TestUsuariosJanelas : public QObject {
    Q_OBJECT

private slots:
    void cadastrar_pela_tecla_f5()
    {
        InstalacaoDeTeste amb;
        int recarregou = 0;
        QWidget opener;
        auto* j = new Usuario_tela_cadastro(amb, Modo::cadastrar, 0, [&] { ++recarregou; }, usuarios::Origem::programa,
                                            &opener);
        QPointer<Usuario_tela_cadastro> guarda(j);
        ativar(j);
        QCOMPARE(j->windowTitle(), QStringLiteral("Usuário"));
        QCOMPARE(j->btn_salvar->text(), QStringLiteral("Cadastrar (F5)"));
        QVERIFY(j->ativo->isChecked());
        QVERIFY(!j->ativo->isEnabled());
        QVERIFY(j->notificar->isChecked());
        QVERIFY(campo_em_erro(j->usuario));
        QCOMPARE(j->senha->echoMode(), QLineEdit::Password);

        j->usuario->setText(QStringLiteral("ana"));
        QTest::keyClick(j, Qt::Key_F5);
        QCOMPARE(j->verificacao->text(), QStringLiteral("\u2716 Todos os campos obrigatórios devem ser preenchidos"));
        QVERIFY(!campo_em_erro(j->usuario));
        Connector b = amb.banco();
        QCOMPARE(contar(b, QStringLiteral("usuario")), 0);

        preencher(j, QStringLiteral("ana"), QStringLiteral("segredo"), QStringLiteral("Ana \"Q\" <i>100%</i>"));
        j->cargo->setText(QStringLiteral("Metrologista"));
        QTest::keyClick(j, Qt::Key_F5);
        QVERIFY(amb.toasts.contem(TipoToast::info, QStringLiteral("Usuário cadastrado com êxito"), QString()));
        QCOMPARE(recarregou, 1);
        descartar_fechadas();
        QVERIFY(!guarda);

        const Linhas l = b.select(QStringLiteral("SELECT id_situacao, nome_completo, cargo, notificar, senha "
                                                 "FROM usuario WHERE nome = 'ana'"));
        QCOMPARE(l[0][0].toInt(), 1);
        QCOMPARE(l[0][1].toString(), QStringLiteral("Ana \"Q\" <i>100%</i>"));
        QCOMPARE(l[0][2].toString(), QStringLiteral("Metrologista"));
        QCOMPARE(l[0][3].toString(), QStringLiteral("1"));
        QVERIFY(verifica_senha(QStringLiteral("segredo"), l[0][4].toString()));
    }

    void usuario_repetido_fica_na_janela()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        criar(b, QStringLiteral("ana"));
        auto* j = new Usuario_tela_cadastro(amb, Modo::cadastrar);
        QPointer<Usuario_tela_cadastro> guarda(j);
        j->show();
        preencher(j, QStringLiteral("ana"), QStringLiteral("x"), QStringLiteral("Outra Ana"));
        j->btn_salvar->click();
        QCOMPARE(amb.mensagens.caixas.size(), 1);
        QCOMPARE(amb.mensagens.caixas[0].tipo, QStringLiteral("erro"));
        QCOMPARE(amb.mensagens.caixas[0].titulo, QString());
        QCOMPARE(amb.mensagens.caixas[0].texto, QStringLiteral("Usuário já existe"));
        QVERIFY(amb.toasts.toasts.isEmpty());
        descartar_fechadas();
        QVERIFY(guarda && guarda->isVisible());
        QCOMPARE(contar(b, QStringLiteral("usuario")), 1);
        QCOMPARE(contar(b, QStringLiteral("acesso")), 1);
        delete j;
    }

    void editar_ativa_e_mantem_nivel()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong id = criar(b, QStringLiteral("bia"), 2, 3);
        const QString hash = valor(b, QStringLiteral("SELECT senha FROM usuario WHERE id = ?"), {id}).toString();
        auto* j = new Usuario_tela_cadastro(amb, Modo::editar, id);
        QVERIFY(j->carregou());
        ativar(j);
        QCOMPARE(j->btn_salvar->text(), QStringLiteral("Salvar alterações (F5)"));
        QCOMPARE(j->codigo->text(), QString::number(id));
        QCOMPARE(j->usuario->text(), QStringLiteral("bia"));
        QVERIFY(j->senha->text().isEmpty());
        QVERIFY(j->inativo->isChecked());
        QVERIFY(j->ativo->isEnabled());
        j->ativo->setChecked(true);
        j->nome_completo->setText(QStringLiteral("Beatriz"));
        QTest::keyClick(j, Qt::Key_F5);
        QVERIFY(amb.toasts.contem(TipoToast::info, QStringLiteral("Cadastro atualizado com sucesso"), QString()));
        descartar_fechadas();
        QCOMPARE(valor(b, QStringLiteral("SELECT id_situacao FROM usuario WHERE id = ?"), {id}).toInt(), 1);
        QCOMPARE(valor(b, QStringLiteral("SELECT nome_completo FROM usuario WHERE id = ?"), {id}).toString(),
                 QStringLiteral("Beatriz"));
        QCOMPARE(valor(b, QStringLiteral("SELECT senha FROM usuario WHERE id = ?"), {id}).toString(), hash);
        QCOMPARE(valor(b, QStringLiteral("SELECT nv_instrumento FROM acesso WHERE id_usuario = ?"), {id}).toInt(), 3);
    }

    void editar_sem_nome_completo_e_recusado()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong id = criar(b, QStringLiteral("bia"));
        auto* j = new Usuario_tela_cadastro(amb, Modo::editar, id);
        j->show();
        j->nome_completo->clear();
        QVERIFY(campo_em_erro(j->nome_completo));
        QVERIFY(!campo_em_erro(j->senha));
        j->btn_salvar->click();
        QCOMPARE(j->verificacao->text(), QStringLiteral("\u2716 Todos os campos obrigatórios devem ser preenchidos"));
        QCOMPARE(valor(b, QStringLiteral("SELECT nome_completo FROM usuario WHERE id = ?"), {id}).toString(),
                 QStringLiteral("bia Completo"));
        delete j;
    }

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
        catalogo.abrir(entrada::usuarios_editar_meu, amb, Sessao{QStringLiteral("x"), 99}, &principal);
        QVERIFY(!principal.findChild<Usuario_tela_cadastro*>());
        QCOMPARE(amb.mensagens.textos(), QStringList{QStringLiteral("Usuário não encontrado")});
    }

    void autocadastro_em_instalacao_vazia()
    {
        InstalacaoDeTeste amb;
        CatalogoJanelas catalogo;
        registrar_janelas_registries(catalogo);
        QWidget login;
        login.show();
        catalogo.abrir(entrada::cadastre_se, amb, Sessao{}, &login);
        auto* j = login.findChild<Usuario_tela_cadastro*>();
        QVERIFY(j);
        QVERIFY(j->isVisible());
        QVERIFY(j->ativo->isChecked());
        preencher(j, QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("Administrador"));
        j->btn_salvar->click();
        QVERIFY(amb.toasts.contem(TipoToast::info, QStringLiteral("Usuário cadastrado com êxito"), QString()));
        Connector b = amb.banco();
        QCOMPARE(valor(b, QStringLiteral("SELECT id_situacao FROM usuario WHERE nome = 'admin'")).toInt(), 1);
        QCOMPARE(valor(b, QStringLiteral("SELECT notificar FROM usuario WHERE nome = 'admin'")).toString(),
                 QStringLiteral("1"));
        QCOMPARE(valor(b, QStringLiteral("SELECT a.nv_instrumento FROM acesso a JOIN usuario u "
                                         "ON u.id = a.id_usuario WHERE u.nome = 'admin'"))
                     .toInt(),
                 1);
    }

    void autocadastro_em_instalacao_povoada_espera_ativacao()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        criar(b, QStringLiteral("admin"));
        CatalogoJanelas catalogo;
        registrar_janelas_registries(catalogo);
        QWidget login;
        login.show();
        catalogo.abrir(entrada::cadastre_se, amb, Sessao{}, &login);
        auto* j = login.findChild<Usuario_tela_cadastro*>();
        QVERIFY(j->inativo->isChecked());
        QVERIFY(!j->ativo->isEnabled());
        preencher(j, QStringLiteral("intruso"), QStringLiteral("pw"), QStringLiteral("Alguém"));
        j->btn_salvar->click();
        QCOMPARE(amb.mensagens.caixas.size(), 1);
        QCOMPARE(amb.mensagens.caixas[0].tipo, QStringLiteral("info"));
        QCOMPARE(amb.mensagens.caixas[0].texto,
                 QStringLiteral("Usuário cadastrado com êxito. Aguarde a ativação por um usuário ativo."));
        const qlonglong id = valor(b, QStringLiteral("SELECT id FROM usuario WHERE nome = 'intruso'")).toLongLong();
        QCOMPARE(valor(b, QStringLiteral("SELECT id_situacao FROM usuario WHERE id = ?"), {id}).toInt(), 2);

        // An active user switches it on through "Situação".
        QWidget principal;
        auto* edicao = new Usuario_tela_cadastro(amb, Modo::editar, id, {}, usuarios::Origem::programa, &principal);
        edicao->ativo->setChecked(true);
        edicao->btn_salvar->click();
        QCOMPARE(valor(b, QStringLiteral("SELECT id_situacao FROM usuario WHERE id = ?"), {id}).toInt(), 1);
    }

    void cadastro_interno_sempre_ativo()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        criar(b, QStringLiteral("admin"));
        CatalogoJanelas catalogo;
        registrar_janelas_registries(catalogo);
        QWidget principal;
        catalogo.abrir(entrada::usuarios_cadastrar, amb, Sessao{QStringLiteral("admin"), 1}, &principal);
        auto* j = principal.findChild<Usuario_tela_cadastro*>();
        QVERIFY(j->ativo->isChecked());
        preencher(j, QStringLiteral("novo"), QStringLiteral("pw"), QStringLiteral("Novo"));
        j->btn_salvar->click();
        QCOMPARE(valor(b, QStringLiteral("SELECT id_situacao FROM usuario WHERE nome = 'novo'")).toInt(), 1);
    }

    void lista_pesquisa_e_selecao()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        criar(b, QStringLiteral("ana"));
        criar(b, QStringLiteral("bia"), 2);
        criar(b, QStringLiteral("mariana"));
        Usuario_tela_principal lista(amb);
        lista.show();
        QCOMPARE(lista.windowTitle(), QStringLiteral("Usuários"));
        QVERIFY(lista.windowState() & Qt::WindowMaximized);
        QCOMPARE(lista.modelo->rowCount(), 2);
        QCOMPARE(lista.modelo->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Situação"));
        QCOMPARE(lista.selecionado_nome->text(), QStringLiteral("ana"));
        QVERIFY(lista.btn_editar->isEnabled());

        lista.inativo->setChecked(true);
        lista.btn_pesquisar->click();
        QCOMPARE(lista.modelo->rowCount(), 1);
        QCOMPARE(lista.modelo->index(0, 1).data().toString(), QStringLiteral("bia"));
        QCOMPARE(lista.modelo->index(0, 2).data().toString(), QStringLiteral("Inativo"));

        lista.todos->setChecked(true);
        lista.usuario->setText(QStringLiteral("ana"));
        QTest::keyClick(lista.usuario, Qt::Key_Return);
        QCOMPARE(lista.modelo->rowCount(), 2);

        lista.codigo->setText(QStringLiteral("999"));
        lista.btn_pesquisar->click();
        QCOMPARE(lista.modelo->rowCount(), 0);
        QVERIFY(!lista.btn_excluir->isEnabled());
        QCOMPARE(lista.selecionado_id->text(), QString());
        lista.excluir();
        QCOMPARE(amb.mensagens.textos(), QStringList{QStringLiteral("Não há dados para excluir")});

        lista.btn_limpar->click();
        QVERIFY(lista.codigo->text().isEmpty() && lista.usuario->text().isEmpty());
    }

    void lista_exclui_com_pergunta()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong ana = criar(b, QStringLiteral("ana"));
        criar(b, QStringLiteral("bia"));
        Usuario_tela_principal lista(amb);
        ativar(&lista);
        amb.mensagens.respostas = {Mensagens::Resposta::cancelar, Mensagens::Resposta::nao};
        lista.btn_excluir->click();
        QTest::keyClick(lista.tabela, Qt::Key_Delete);
        QCOMPARE(contar(b, QStringLiteral("usuario")), 2);
        QCOMPARE(amb.mensagens.caixas.size(), 2);
        QCOMPARE(amb.mensagens.caixas[0].tipo, QStringLiteral("sim_nao_cancelar"));
        QCOMPARE(amb.mensagens.caixas[0].texto, QStringLiteral("Deseja realmente excluir o registro %1?").arg(ana));

        QTest::keyClick(lista.tabela, Qt::Key_Delete); // unscripted: yes
        QCOMPARE(contar(b, QStringLiteral("usuario")), 1);
        QCOMPARE(contar(b, QStringLiteral("acesso WHERE id_usuario = ?"), {ana}), 0);
        QCOMPARE(lista.modelo->rowCount(), 1);
        QCOMPARE(lista.selecionado_nome->text(), QStringLiteral("bia"));
    }

    void lista_abre_edicao_e_recarrega()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        criar(b, QStringLiteral("ana"));
        Usuario_tela_principal lista(amb);
        lista.show();
        lista.btn_editar->click();
        auto* j = lista.findChild<Usuario_tela_cadastro*>();
        QVERIFY(j);
        QVERIFY(j->isModal() || j->windowModality() != Qt::NonModal);
        j->usuario->setText(QStringLiteral("ana.paula"));
        j->btn_salvar->click();
        QCOMPARE(lista.modelo->index(0, 1).data().toString(), QStringLiteral("ana.paula"));
        descartar_fechadas();
        QVERIFY(!lista.findChild<Usuario_tela_cadastro*>());
        QCoreApplication::processEvents();

        const QRect celula = lista.tabela->visualRect(lista.modelo->index(0, 0));
        // The second press of a real double click arrives before the double-click event.
        QTest::mousePress(lista.tabela->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(lista.tabela->viewport(), Qt::LeftButton, {}, celula.center());
        descartar_fechadas();
        auto* vista = lista.findChild<Usuario_tela_cadastro*>();
        QVERIFY(vista);
        QVERIFY(!vista->btn_salvar);
    }
};

QTEST_MAIN(TestUsuariosJanelas)
#include "test_usuarios_janelas.moc"
