// The login window: password forms, exact names, inactive users, the remembered
// user, the first-start folders.
#include "ambiente_de_teste.h"
#include "shell/login_logica.h"
#include "shell/login_ux.h"
#include "shell/principal_ux.h"
#include "shell/senha.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace termovix;
using namespace termovix::teste;

namespace {

// Both folder tests compare toast titles with this text, so a change of wording is followed here
// once.
const QString redefinindo = QStringLiteral("Redefinindo para pasta padrão...");

// Stores the password text exactly as given and hashes nothing, so the caller decides whether the
// row holds a hash or an old plain value. situacao 1 is an active user and 2 an inactive one. With
// notificar '0' the main window that opens after a login has no notifications to greet the user
// with.
qlonglong criar_usuario(
    AmbienteDeTeste& t, const QString& nome, const QString& senha_armazenada, int situacao = 1)
{
    // The insert and the read of codigo_inserido go through this one object, because the new id is
    // kept on the Connector that ran the insert.
    Connector banco = t.banco();
    banco.insert(
        QStringLiteral("INSERT INTO usuario (id_situacao, nome, senha, notificar) VALUES (?, ?, ?, '0')"),
        { situacao, nome, senha_armazenada });
    return banco.codigo_inserido;
}

// Reads the column again from the database, so the tests compare what is really stored after a
// login attempt. It looks up by id, which keeps it apart from the name rules under test.
QString senha_de(AmbienteDeTeste& t, qlonglong id)
{
    return t.banco()
        .select(QStringLiteral("SELECT senha FROM usuario WHERE id = ?"), { id })
        .value(0)
        .value(0)
        .toString();
}

// Returns the whole table instead of its first row. A test that expects one remembered user
// therefore also fails if an older row was left behind.
QList<qlonglong> lembrados(AmbienteDeTeste& t)
{
    QList<qlonglong> ids;
    for (const Linha& l : t.banco().select(QStringLiteral("SELECT id_usuario FROM lembrar_me")))
        ids << l.value(0).toLongLong();
    return ids;
}

// Folders already set up, so that a test of the password sees no first-start toasts.
void preparar_pastas(AmbienteDeTeste& t)
{
    const Instalacao& i = t.ambiente().instalacao;
    // QDir::mkdir creates a single level, which is enough because both default folders lie
    // directly in the test installation folder, and that folder already exists.
    QDir().mkdir(pasta_certificados_padrao(i));
    QDir().mkdir(pasta_backup_padrao(i));
    // Without a WHERE clause this changes whatever preference rows exist. It must run before a
    // Tela is built, because the login window looks at the folders while it is being constructed.
    t.banco().update(
        QStringLiteral("UPDATE preferencias_certificado SET pasta = ?, pasta_backup = ?, first_time = '0'"),
        { pasta_certificados_padrao(i), pasta_backup_padrao(i) });
}

// Puts a login form in a real QMainWindow and replaces the program's exit with a list of status
// codes. The catalogue is copied into a member, so the reference handed to Login_ux does not point
// at the default argument, which dies at the end of the constructor call. Build it last: users,
// folders and remembered rows must already be in the database.
struct Tela {
    Tela(AmbienteDeTeste& t, const CatalogoJanelas& catalogo = CatalogoJanelas())
        : catalogo_(catalogo)
        , janela(std::make_unique<QMainWindow>())
    {
        // The callback captures this, so a Tela has to stay where it was built. Since it records
        // the status and returns, a test can go on after an exit and trigger another one.
        login = new Login_ux(janela.get(), t, catalogo_, [this](int s) { status.append(s); });
    }
    // setText replaces whatever the form had pre-filled, then a real mouse event goes to the
    // button. A disabled button would swallow the click, and the attempt would not happen.
    void entrar(const QString& nome, const QString& senha)
    {
        login->usuario->setText(nome);
        login->senha->setText(senha);
        QTest::mouseClick(login->btn_entrar, Qt::LeftButton);
    }
    // Gives null while the central widget is anything but a Principal_ux. The tests use a non-null
    // result as proof that the login was accepted and the window changed over.
    Principal_ux* principal() const { return qobject_cast<Principal_ux*>(janela->centralWidget()); }

    CatalogoJanelas catalogo_;
    std::unique_ptr<QMainWindow> janela;
    Login_ux* login = nullptr;
    QList<int> status;
};

} // namespace

// Qt Test runs the private slots in order and feeds each slot the rows of its _data partner, if
// there is one. A test function builds its own AmbienteDeTeste, so no users, toasts or preferences
// pass from one test or row to the next.
class TestLogin : public QObject {
    Q_OBJECT
private slots:
    void janela();
    void senhas_data();
    void senhas();
    void senha_antiga_vira_hash();
    void uma_verificacao_de_hash_por_tentativa_data();
    void uma_verificacao_de_hash_por_tentativa();
    void falha_mantem_campos_e_digitar_limpa_mensagem();
    void enter_na_senha_entra();
    void lembrar_me_data();
    void lembrar_me();
    void primeira_vez_cria_pastas_e_avisa_duas_vezes();
    void pasta_configurada_ausente_volta_ao_padrao();
    void sem_linha_de_preferencias_nada_acontece();
    void cadastre_se();
    void sair_e_fechar_encerram();
};

void TestLogin::janela()
{
    AmbienteDeTeste t;
    Tela tela(t);
    QCOMPARE(tela.janela->windowTitle(), QStringLiteral("Login"));
    QVERIFY(tela.janela->width() >= 500 && tela.janela->height() >= 300);
    // Equal minimum and maximum sizes are how Qt expresses a window that the user cannot resize.
    QCOMPARE(tela.janela->minimumSize(), tela.janela->maximumSize());
    QVERIFY(tela.login->lembrar_me->isChecked());
    QCOMPARE(tela.login->lembrar_me->text(), QStringLiteral("Lembrar-me"));
    QCOMPARE(tela.login->senha->echoMode(), QLineEdit::Password);
    QCOMPARE(tela.login->btn_entrar->text(), QStringLiteral("Entrar"));
    QCOMPARE(tela.login->btn_sair->text(), QStringLiteral("Sair"));
    QVERIFY(tela.login->mensagem->text().isEmpty());
    QStringList textos;
    // The captions are collected from the whole form and searched by text, so the test does not
    // depend on the layout or on the order of the labels.
    for (QLabel* l : tela.login->findChildren<QLabel*>())
        textos << l->text();
    QVERIFY(textos.contains(QStringLiteral("Usuário")));
    QVERIFY(textos.contains(QStringLiteral("Senha")));
    QVERIFY(textos.contains(QStringLiteral("Ainda não tem conta?")));
    QVERIFY(textos.contains(QStringLiteral("Versão 2.0")));
    // The upgrade also runs when the login window is built.
    QCOMPARE(t.banco()
                 .select(QStringLiteral("SELECT COUNT(*) FROM faixa WHERE id BETWEEN 799 AND 802"))
                 .value(0)
                 .value(0)
                 .toInt(),
        4);
    QVERIFY(t.mensagens.caixas.isEmpty());
}

// Most rows differ from the accepted first one in a single respect, so a failing row names the
// rule that broke. The word "hash" is a token that senhas() replaces, since the real value is
// computed at run time.
void TestLogin::senhas_data()
{
    QTest::addColumn<QString>("armazenada"); // "hash" stands for the hash of "s3gr3d0"
    QTest::addColumn<int>("situacao");
    QTest::addColumn<QString>("nome_digitado");
    QTest::addColumn<QString>("senha_digitada");
    QTest::addColumn<bool>("entra");

    QTest::newRow("hash, senha certa") << "hash" << 1 << "maria"
                                       << "s3gr3d0" << true;
    QTest::newRow("hash, senha errada") << "hash" << 1 << "maria"
                                        << "s3gr3d" << false;
    QTest::newRow("hash, senha vazia") << "hash" << 1 << "maria"
                                       << "" << false;
    // The token "<hash>" becomes the very string stored for the user. Typing it must fail, which
    // shows that a stored hash is verified and not compared as text.
    QTest::newRow("hash digitado como senha") << "hash" << 1 << "maria"
                                              << "<hash>" << false;
    QTest::newRow("antiga, senha certa") << "s3gr3d0" << 1 << "maria"
                                         << "s3gr3d0" << true;
    // The old plain values are compared with case: "S3GR3D0" does not open an account that stores
    // "s3gr3d0".
    QTest::newRow("antiga, outra caixa") << "s3gr3d0" << 1 << "maria"
                                         << "S3GR3D0" << false;
    QTest::newRow("nome em maiúsculas") << "hash" << 1 << "MARIA"
                                        << "s3gr3d0" << false;
    // The password is right, and the trailing space alone causes the refusal, so the form must not
    // trim the name before the lookup.
    QTest::newRow("nome com espaço") << "hash" << 1 << "maria "
                                     << "s3gr3d0" << false;
    QTest::newRow("usuário inativo") << "hash" << 2 << "maria"
                                     << "s3gr3d0" << false;
    QTest::newRow("usuário inexistente") << "hash" << 1 << "joao"
                                         << "s3gr3d0" << false;
}

void TestLogin::senhas()
{
    QFETCH(QString, armazenada);
    QFETCH(int, situacao);
    QFETCH(QString, nome_digitado);
    QFETCH(QString, senha_digitada);
    QFETCH(bool, entra);

    AmbienteDeTeste t;
    preparar_pastas(t);
    // Computed once and reused, because the same string is stored, typed in the "<hash>" row and
    // compared again after a refusal.
    const QString hash = hash_senha(QStringLiteral("s3gr3d0"));
    const qlonglong id = criar_usuario(
        t, QStringLiteral("maria"), armazenada == QLatin1String("hash") ? hash : armazenada, situacao);
    if (senha_digitada == QLatin1String("<hash>"))
        senha_digitada = hash;

    Tela tela(t);
    tela.entrar(nome_digitado, senha_digitada);
    if (entra) {
        QVERIFY(tela.principal());
        QCOMPARE(tela.janela->windowTitle(), QStringLiteral("TERMOVIX™ CMS - Usuário: maria"));
    } else {
        QVERIFY(!tela.principal());
        // One message serves a wrong password, an unknown name and an inactive user alike, so the
        // form does not reveal which of them it was.
        QCOMPARE(tela.login->mensagem->text(), QStringLiteral("\u2716 usuário ou senha inválidos"));
        QCOMPARE(tela.janela->windowTitle(), QStringLiteral("Login"));
        // A refused login changes nothing stored.
        QCOMPARE(senha_de(t, id), armazenada == QLatin1String("hash") ? hash : armazenada);
        QVERIFY(lembrados(t).isEmpty());
    }
    // Checked for both outcomes. It relies on preparar_pastas: without that call the folder toasts
    // of a first start would already be in the list.
    QVERIFY(t.toasts.toasts.isEmpty());
}

// Calls verifica_dados directly, without a window, to follow one stored value through its change.
// The first accepted login returns the id and also replaces the plain text with a hash. Beto is
// the control, whose row must not move while ana logs in.
void TestLogin::senha_antiga_vira_hash()
{
    AmbienteDeTeste t;
    preparar_pastas(t);
    const qlonglong ana = criar_usuario(t, QStringLiteral("ana"), QStringLiteral("abc123"));
    const qlonglong beto = criar_usuario(t, QStringLiteral("beto"), QStringLiteral("xyz"));

    Connector banco = t.banco();
    QCOMPARE(verifica_dados(banco, QStringLiteral("ana"), QStringLiteral("abc123")),
        std::optional<qlonglong>(ana));
    const QString nova = senha_de(t, ana);
    QVERIFY(e_hash_senha(nova));
    QVERIFY(nova.startsWith(QLatin1String("$argon2id$")));
    QVERIFY(verifica_senha(QStringLiteral("abc123"), nova));
    // The stored hash itself is no longer a password.
    QCOMPARE(verifica_dados(banco, QStringLiteral("ana"), QStringLiteral("abc123")),
        std::optional<qlonglong>(ana));
    // Typing the new hash is refused, so a value that has become a hash no longer goes through the
    // plain comparison used for old ones.
    QCOMPARE(verifica_dados(banco, QStringLiteral("ana"), nova), std::nullopt);
    // One accepted and one refused attempt have happened since the conversion, and the hash is
    // still the same string. A value already converted is not hashed again.
    QCOMPARE(senha_de(t, ana), nova);
    // Another user's legacy value is untouched until that user logs in.
    QCOMPARE(senha_de(t, beto), QStringLiteral("xyz"));
    // A wrong password must not trigger the conversion, otherwise the mistyped text could take the
    // place of the user's real one.
    QCOMPARE(verifica_dados(banco, QStringLiteral("beto"), QStringLiteral("errada")), std::nullopt);
    QCOMPARE(senha_de(t, beto), QStringLiteral("xyz"));
}

// contra_o_ficticio tells which hash the single check must be made against. It is true where the
// user has no usable hash: no row matches the name, or the row still holds a plain value.
void TestLogin::uma_verificacao_de_hash_por_tentativa_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("senha");
    QTest::addColumn<bool>("contra_o_ficticio"); // else against the user's own hash
    QTest::addColumn<bool>("entra");
    QTest::newRow("usuário inexistente") << "ninguem"
                                         << "abc123" << true << false;
    QTest::newRow("nome em outras maiúsculas") << "ANA"
                                               << "abc123" << true << false;
    QTest::newRow("senha errada") << "ana"
                                  << "errada" << false << false;
    // The inactive user's own hash is checked before the refusal, so this attempt costs as much as
    // one on an active account.
    QTest::newRow("usuário inativo") << "caio"
                                     << "abc123" << false << false;
    // The one row that is accepted and still uses the dummy hash. The plain comparison decides the
    // result, and the check against the dummy keeps the cost equal.
    QTest::newRow("senha antiga em claro") << "beto"
                                           << "xyz" << true << true;
    QTest::newRow("senha certa") << "ana"
                                 << "abc123" << false << true;
}

// An unknown name must cost what a wrong password costs: the same single hash check,
// against a hash no user has.
void TestLogin::uma_verificacao_de_hash_por_tentativa()
{
    QFETCH(QString, nome);
    QFETCH(QString, senha);
    QFETCH(bool, contra_o_ficticio);
    QFETCH(bool, entra);

    AmbienteDeTeste t;
    // ana and caio share this hash, so one expected value serves the rows of both users.
    const QString hash = hash_senha(QStringLiteral("abc123"));
    criar_usuario(t, QStringLiteral("ana"), hash);
    criar_usuario(t, QStringLiteral("beto"), QStringLiteral("xyz"));
    criar_usuario(t, QStringLiteral("caio"), hash, 2);

    QStringList conferidos;
    // Wraps the real check and notes the stored value it is given. The result stays genuine, so
    // the recording does not change who gets in.
    const VerificaSenha gravar = [&conferidos](const QString& digitada, const QString& armazenada) {
        conferidos << armazenada;
        return verifica_senha(digitada, armazenada);
    };
    Connector banco = t.banco();
    QCOMPARE(verifica_dados(banco, nome, senha, gravar).has_value(), entra);
    // Comparing with a list of one element proves two things at once: the check ran exactly once,
    // and it ran against the expected hash.
    QCOMPARE(conferidos, QStringList { contra_o_ficticio ? hash_ficticio() : hash });
    // The dummy must have the format of a real hash, or checking it would not be the same work as
    // checking a user's.
    QVERIFY(e_hash_senha(hash_ficticio()));
}

void TestLogin::falha_mantem_campos_e_digitar_limpa_mensagem()
{
    AmbienteDeTeste t;
    preparar_pastas(t);
    criar_usuario(t, QStringLiteral("maria"), hash_senha(QStringLiteral("certa")));
    Tela tela(t);
    tela.entrar(QStringLiteral("maria"), QStringLiteral("errada"));
    QCOMPARE(tela.login->usuario->text(), QStringLiteral("maria"));
    QCOMPARE(tela.login->senha->text(), QStringLiteral("errada"));
    QVERIFY(!tela.login->mensagem->text().isEmpty());
    // Any edit of the password field has to clear the message. Backspace shows this with a
    // deletion, and the second half uses typing in the name field.
    QTest::keyClick(tela.login->senha, Qt::Key_Backspace);
    QVERIFY(tela.login->mensagem->text().isEmpty());

    // The second attempt brings the message back first. Without that, the check on the name field
    // would pass on a label that was already empty.
    tela.entrar(QStringLiteral("maria"), QStringLiteral("errada"));
    QVERIFY(!tela.login->mensagem->text().isEmpty());
    QTest::keyClicks(tela.login->usuario, QStringLiteral("x"));
    QVERIFY(tela.login->mensagem->text().isEmpty());
}

void TestLogin::enter_na_senha_entra()
{
    AmbienteDeTeste t;
    preparar_pastas(t);
    criar_usuario(t, QStringLiteral("maria"), hash_senha(QStringLiteral("certa")));
    Tela tela(t);
    tela.login->usuario->setText(QStringLiteral("maria"));
    QTest::keyClicks(tela.login->senha, QStringLiteral("certa"));
    QTest::keyClick(tela.login->senha, Qt::Key_Return);
    QVERIFY(tela.principal());
}

// When the box is ticked, whoever logs in becomes the one remembered user. When it is not, a login
// removes only that user's own row: ana entering unticked leaves beto remembered.
void TestLogin::lembrar_me_data()
{
    QTest::addColumn<QString>("lembrado_antes"); // "" none, "ana" or "beto"
    QTest::addColumn<QString>("entra_como");
    QTest::addColumn<bool>("lembrar");
    QTest::addColumn<QString>("lembrado_depois");

    QTest::newRow("ligado, ninguém lembrado") << ""
                                              << "ana" << true << "ana";
    QTest::newRow("ligado troca o lembrado") << "beto"
                                             << "ana" << true << "ana";
    QTest::newRow("desligado esquece o próprio") << "ana"
                                                 << "ana" << false << "";
    QTest::newRow("desligado mantém outro") << "beto"
                                            << "ana" << false << "beto";
    QTest::newRow("desligado, ninguém lembrado") << ""
                                                 << "ana" << false << "";
}

void TestLogin::lembrar_me()
{
    QFETCH(QString, lembrado_antes);
    QFETCH(QString, entra_como);
    QFETCH(bool, lembrar);
    QFETCH(QString, lembrado_depois);

    AmbienteDeTeste t;
    preparar_pastas(t);
    QMap<QString, qlonglong> ids;
    // Each password is the first letter of its name, so the test can derive it below with
    // entra_como.left(1).
    ids[QStringLiteral("ana")] = criar_usuario(t, QStringLiteral("ana"), hash_senha(QStringLiteral("a")));
    ids[QStringLiteral("beto")] = criar_usuario(t, QStringLiteral("beto"), hash_senha(QStringLiteral("b")));
    if (!lembrado_antes.isEmpty())
        t.banco().insert(
            QStringLiteral("INSERT INTO lembrar_me (id_usuario) VALUES (?)"), { ids[lembrado_antes] });

    {
        Tela tela(t);
        // The remembered name is pre-filled, the password never.
        QCOMPARE(tela.login->usuario->text(), lembrado_antes);
        QVERIFY(tela.login->senha->text().isEmpty());
        // Set in both cases, because the box starts ticked.
        tela.login->lembrar_me->setChecked(lembrar);
        tela.entrar(entra_como, entra_como.left(1));
        QVERIFY(tela.principal());
    }
    const QList<qlonglong> depois = lembrados(t);
    if (lembrado_depois.isEmpty())
        QVERIFY(depois.isEmpty());
    else
        QCOMPARE(depois, QList<qlonglong> { ids[lembrado_depois] });

    // The next start shows the remembered user.
    Tela proxima(t);
    QCOMPARE(proxima.login->usuario->text(), lembrado_depois);
    QVERIFY(proxima.login->senha->text().isEmpty());
}

// Leaves out preparar_pastas on purpose: the folders are missing and the preferences are as in a
// new database. Building the login window alone must create both folders, store their paths and
// clear first_time.
void TestLogin::primeira_vez_cria_pastas_e_avisa_duas_vezes()
{
    AmbienteDeTeste t;
    const Instalacao& i = t.ambiente().instalacao;
    // The expected paths are written out here instead of being taken from the default functions,
    // so those functions are tested too.
    const QString certificados = t.pasta() + QStringLiteral("certificados");
    const QString backups = t.pasta() + QStringLiteral("backups_banco");
    QVERIFY(!QFileInfo::exists(certificados));
    QCOMPARE(pasta_certificados_padrao(i), certificados);
    QCOMPARE(pasta_backup_padrao(i), backups);

    {
        Tela tela(t);
        QCOMPARE(t.toasts.toasts.size(), 2);
        for (const ToastGravado& g : t.toasts.toasts) {
            QCOMPARE(g.tipo, TipoToast::info);
            QCOMPARE(g.titulo, redefinindo);
            QCOMPARE(g.mensagem, QString());
        }
    }
    QVERIFY(QFileInfo(certificados).isDir());
    QVERIFY(QFileInfo(backups).isDir());
    const Linha prefs
        = t.banco()
              .select(QStringLiteral("SELECT pasta, pasta_backup, first_time FROM preferencias_certificado"))
              .value(0);
    QCOMPARE(prefs.value(0).toString(), certificados);
    QCOMPARE(prefs.value(1).toString(), backups);
    QCOMPARE(prefs.value(2).toString(), QStringLiteral("0"));

    // The list is emptied so that it holds only what the second window adds. With the folders
    // present and the flag cleared, that must be nothing.
    t.toasts.toasts.clear();
    Tela segunda(t);
    QVERIFY(t.toasts.toasts.isEmpty());
}

void TestLogin::pasta_configurada_ausente_volta_ao_padrao()
{
    AmbienteDeTeste t;
    preparar_pastas(t);
    const QString propria = t.pasta() + QStringLiteral("meus_certificados");
    QDir().mkdir(propria);
    // The certificate folder exists and the backup path does not, not even its parent. Only the
    // backup half of the row should be reset, which gives the single toast expected below.
    t.banco().update(QStringLiteral("UPDATE preferencias_certificado SET pasta = ?, pasta_backup = ?"),
        { propria, t.pasta() + QStringLiteral("unidade_removida/backups") });
    // preparar_pastas had created the default backup folder. Removing it proves that the reset
    // creates the folder as well as storing its path.
    QDir(pasta_backup_padrao(t.ambiente().instalacao)).removeRecursively();

    Tela tela(t);
    QCOMPARE(t.toasts.toasts.size(), 1);
    QCOMPARE(t.toasts.toasts.first().titulo, redefinindo);
    const Linha prefs
        = t.banco()
              .select(QStringLiteral("SELECT pasta, pasta_backup FROM preferencias_certificado"))
              .value(0);
    // An existing folder is not touched.
    QCOMPARE(prefs.value(0).toString(), propria);
    QCOMPARE(prefs.value(1).toString(), pasta_backup_padrao(t.ambiente().instalacao));
    QVERIFY(QFileInfo(pasta_backup_padrao(t.ambiente().instalacao)).isDir());
    QVERIFY(!QFileInfo::exists(t.pasta() + QStringLiteral("unidade_removida")));
}

void TestLogin::sem_linha_de_preferencias_nada_acontece()
{
    AmbienteDeTeste t;
    // With no preference row there is nowhere to store a default path, so the window must open
    // without creating folders or showing toasts.
    t.banco().delete_(QStringLiteral("DELETE FROM preferencias_certificado"));
    Tela tela(t);
    QVERIFY(t.toasts.toasts.isEmpty());
    QVERIFY(!QFileInfo::exists(t.pasta() + QStringLiteral("certificados")));
}

void TestLogin::cadastre_se()
{
    AmbienteDeTeste t;
    preparar_pastas(t);
    {
        Tela sem(t);
        QVERIFY(!sem.login->btn_cadastre_se->isEnabled());
        QCOMPARE(sem.login->btn_cadastre_se->text(), QStringLiteral("Cadastre-se"));
    }
    CatalogoJanelas catalogo;
    int aberturas = 0;
    // Starts with values that no login window would pass, so the checks at the end can hold only
    // if the callback really replaced them.
    Sessao recebida { QStringLiteral("x"), 99 };
    // Registration has to come before the Tela is built, since Tela copies the catalogue. The
    // entry being present is also what enables the button, as the empty catalogue above shows.
    catalogo.registrar(entrada::cadastre_se, [&](Ambiente&, const Sessao& s, QWidget*) {
        ++aberturas;
        recebida = s;
    });
    Tela com(t, catalogo);
    QVERIFY(com.login->btn_cadastre_se->isEnabled());
    QTest::mouseClick(com.login->btn_cadastre_se, Qt::LeftButton);
    QCOMPARE(aberturas, 1);
    // Nobody is logged in yet.
    QVERIFY(recebida.usuario.isEmpty());
    QCOMPARE(recebida.id_usuario, 0);
}

void TestLogin::sair_e_fechar_encerram()
{
    AmbienteDeTeste t;
    preparar_pastas(t);
    Tela tela(t);
    // Before a login, leaving asks no question: the button reports status 0 at once, and closing
    // the window reports a second 0.
    QTest::mouseClick(tela.login->btn_sair, Qt::LeftButton);
    QCOMPARE(tela.status, QList<int> { 0 });
    tela.janela->close();
    QCOMPARE(tela.status, (QList<int> { 0, 0 }));
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestLogin)
#include "test_login.moc"
