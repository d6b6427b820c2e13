// The rules of the registers below the windows: saves and deletes that are whole or
// nothing, the access levels, limits as stored texts, and searches that take typed
// text literally.
#include "ambiente_de_teste.h"
#include "apoio_registros.h"
#include "registries/acesso_instrumento.h"
#include "registries/clientes.h"
#include "registries/faixa_nova.h"
#include "registries/faixas.h"
#include "registries/icone.h"
#include "registries/tipos_instrumento.h"
#include "registries/unidades.h"
#include "registries/usuarios.h"
#include "shell/acesso_total.h"
#include "shell/senha.h"

#include <QTest>

using namespace termovix;
using namespace termovix::teste;

// Qt Test keeps each data row in QVariants, so the Recusa column of regras_de_acesso needs this
// declaration. It must stand at global scope and before the first addColumn or QFETCH that names
// the type. The Falha values of validacao_de_faixa travel as int and need none.
Q_DECLARE_METATYPE(termovix::usuarios::Recusa)

namespace {

// Sets only the name, password, full name and job title; situation, level and notification keep
// the defaults of DadosUsuario. A test that passes the result to alterar must therefore set the
// level itself if it wants the stored one kept. An empty password given here means "leave the
// password alone" to alterar.
usuarios::DadosUsuario usuario(const QString& nome, const QString& senha = QStringLiteral("s3nha"))
{
    usuarios::DadosUsuario d;
    d.nome = nome;
    d.senha = senha;
    d.nome_completo = nome + QStringLiteral(" da Silva");
    d.cargo = QStringLiteral("Técnico");
    return d;
}

// A connector whose failures are expected and only counted.
struct Silencioso {
    // Opens a second connector on the same installation, so rows written through the test's own
    // connector are visible here and the other way round. The callback captures this, so an object
    // of this type must stay where it was built and must not be copied or moved.
    explicit Silencioso(AmbienteDeTeste& amb)
        : banco(amb.ambiente().instalacao.nome_banco(), [this](const QString&) { ++falhas; })
    {
    }
    // Declared before the connector on purpose: members are initialised in this order and
    // destroyed in reverse, so the counter exists for as long as the callback can run.
    int falhas = 0;
    Connector banco;
};

// Mixes what tends to break on the way to the database and back: a single quote that would end an
// SQL literal, double quotes, the LIKE wildcards % and _, and markup. Tests store it and expect
// exactly the same text back.
const QString texto_dificil = QStringLiteral("O'Brien \"Calibra\" 100% <b>ok</b> _x_");

// An administrator other than the users a test changes.
usuarios::Ator administrador(Connector& b)
{
    // Can be used once per database: a second "raiz" would be refused as a repeated name, and the
    // result is dereferenced without a check.
    const auto raiz = usuarios::cadastrar(b, usuario(QStringLiteral("raiz")), usuarios::Origem::programa);
    return usuarios::ator(b, raiz->id);
}

// The defaults are also the picture of an account that is gone: regras_de_acesso prints them as
// "0||0|0" after a deletion.
struct EstadoUsuario {
    bool existe = false;
    QString nome;
    int situacao = 0;
    int nivel = 0;
};

// Reads the account afresh from the database, so a test compares what was stored and not the
// record it passed in.
EstadoUsuario estado(Connector& b, qlonglong id)
{
    const auto d = usuarios::carregar(b, id);
    if (!d)
        return {};
    return { true, d->nome, d->id_situacao, d->nivel };
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a slot from the one with
// the same name plus _data. Each test that needs a database builds its own InstalacaoDeTeste, so
// no test depends on rows left by another. Because Q_OBJECT sits in a .cpp file, the generated
// .moc has to be included at the end.
class TestRegistrosLogica : public QObject {
    Q_OBJECT

private slots:
    void autocadastro_so_ativa_a_primeira_conta()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        // The rule under test turns on whether an account exists already, so the table must start
        // out empty.
        QCOMPARE(contar(b, QStringLiteral("usuario")), 0);

        const auto primeiro
            = usuarios::cadastrar(b, usuario(QStringLiteral("ana")), usuarios::Origem::autocadastro);
        QVERIFY(primeiro);
        QCOMPARE(primeiro->id_situacao, 1);
        // From the second self-registration on, the account is created but with situation 2,
        // inactive, until someone activates it.
        const auto segundo
            = usuarios::cadastrar(b, usuario(QStringLiteral("bia")), usuarios::Origem::autocadastro);
        QVERIFY(segundo);
        QCOMPARE(segundo->id_situacao, 2);
        // Origin programa is not held back: the account is active although two others exist.
        const auto interno
            = usuarios::cadastrar(b, usuario(QStringLiteral("caio")), usuarios::Origem::programa);
        QCOMPARE(interno->id_situacao, 1);

        // The inner join makes this a check on both tables: without an acesso row for the new
        // account the result would be empty and the size check below would stop the test before
        // any cell is read.
        const Linhas l
            = b.select(QStringLiteral("SELECT u.id_situacao, u.notificar, u.senha, a.nv_instrumento "
                                      "FROM usuario u JOIN acesso a ON a.id_usuario = u.id WHERE u.id = ?"),
                { primeiro->id });
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0][0].toInt(), 1);
        QCOMPARE(l[0][1].toString(), QStringLiteral("1"));
        // The password must be stored as a hash and never as typed, and that hash must still
        // accept the typed password.
        QVERIFY(e_hash_senha(l[0][2].toString()));
        QVERIFY(verifica_senha(QStringLiteral("s3nha"), l[0][2].toString()));
        QCOMPARE(l[0][3].toInt(), 1);
        // One access row for each of the three accounts, including the inactive one.
        QCOMPARE(contar(b, QStringLiteral("acesso")), 3);
    }

    void nome_repetido_nao_grava_nada()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        QVERIFY(usuarios::cadastrar(b, usuario(QStringLiteral("ana")), usuarios::Origem::programa));
        // The refusal is expected, so it goes through the counting connector. The counts that
        // follow are read through the other one, which sees what was really stored.
        Silencioso s(amb);
        QVERIFY(!usuarios::cadastrar(s.banco, usuario(QStringLiteral("ana")), usuarios::Origem::programa));
        QCOMPARE(contar(b, QStringLiteral("usuario")), 1);
        // An account and its access row are saved together; a second row here would mean that the
        // refused registration had left half of itself behind.
        QCOMPARE(contar(b, QStringLiteral("acesso")), 1);
        // Names are compared exactly: other capitals are another user.
        QVERIFY(usuarios::cadastrar(b, usuario(QStringLiteral("Ana")), usuarios::Origem::programa));
    }

    void alterar_mantem_nivel_e_senha_vazia()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const usuarios::Ator raiz = administrador(b);
        const auto ana = usuarios::cadastrar(b, usuario(QStringLiteral("ana")), usuarios::Origem::programa);
        // Set directly in the table so that the level differs from the 1 a new account gets;
        // otherwise a change that reset the level would go unnoticed.
        b.update(QStringLiteral("UPDATE acesso SET nv_instrumento = 3 WHERE id_usuario = ?"), { ana->id });
        const QString hash
            = valor(b, QStringLiteral("SELECT senha FROM usuario WHERE id = ?"), { ana->id }).toString();

        // The record is built anew with an empty password, as a form would send it when nobody
        // typed one. The stored hash must then stay the same byte for byte, which is why it was
        // read beforehand.
        usuarios::DadosUsuario d = usuario(QStringLiteral("ana"), QString());
        d.id_situacao = 2;
        // alterar writes the level it is given when an administrator changes another account, so
        // the current one has to be carried over from the database.
        d.nivel = usuarios::carregar(b, ana->id)->nivel;
        d.cargo = texto_dificil;
        d.notificar = false;
        QCOMPARE(usuarios::alterar(b, raiz, ana->id, d), usuarios::Recusa::nenhuma);
        QCOMPARE(
            valor(b, QStringLiteral("SELECT nv_instrumento FROM acesso WHERE id_usuario = ?"), { ana->id })
                .toInt(),
            3);
        QCOMPARE(
            valor(b, QStringLiteral("SELECT senha FROM usuario WHERE id = ?"), { ana->id }).toString(), hash);
        const auto lido = usuarios::carregar(b, ana->id);
        QCOMPARE(lido->cargo, texto_dificil);
        QCOMPARE(lido->id_situacao, 2);
        QVERIFY(!lido->notificar);
        // carregar hands out no password, not even the hash. That is what lets a loaded record go
        // straight back to alterar without changing the password.
        QVERIFY(lido->senha.isEmpty());

        // The same record with a password filled in replaces the hash, so emptiness alone decides
        // between keeping and changing.
        d.senha = QStringLiteral("nova");
        QCOMPARE(usuarios::alterar(b, raiz, ana->id, d), usuarios::Recusa::nenhuma);
        const QString novo
            = valor(b, QStringLiteral("SELECT senha FROM usuario WHERE id = ?"), { ana->id }).toString();
        QVERIFY(verifica_senha(QStringLiteral("nova"), novo));
    }

    void renomear_para_nome_de_outro_e_recusado()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        usuarios::cadastrar(b, usuario(QStringLiteral("ana")), usuarios::Origem::programa);
        const auto bia = usuarios::cadastrar(b, usuario(QStringLiteral("bia")), usuarios::Origem::programa);
        usuarios::DadosUsuario d = usuario(QStringLiteral("ana"), QString());
        // A second, harmless change beside the forbidden name. If it were stored, the refusal
        // would have covered only part of the update.
        d.cargo = QStringLiteral("mudou");
        // Bia changes her own account, which is allowed at any level, so the refusal can come only
        // from the name.
        QCOMPARE(usuarios::alterar(b, usuarios::ator(b, bia->id), bia->id, d), usuarios::Recusa::nome_em_uso);
        const auto lido = usuarios::carregar(b, bia->id);
        QCOMPARE(lido->nome, QStringLiteral("bia"));
        QCOMPARE(lido->cargo, QStringLiteral("Técnico"));
    }

    void excluir_leva_acesso_e_deixa_lembrar_me()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const auto ana = usuarios::cadastrar(b, usuario(QStringLiteral("ana")), usuarios::Origem::programa);
        usuarios::cadastrar(b, usuario(QStringLiteral("bia")), usuarios::Origem::programa);
        // A row in lembrar_me that refers to the account, to pin down that a deletion leaves this
        // table alone while the access row goes.
        b.insert(QStringLiteral("INSERT INTO lembrar_me (id_usuario) VALUES (?)"), { ana->id });
        // Bia also has full access and is active, so removing ana does not run into the rule about
        // the last administrator.
        const usuarios::Ator bia = usuarios::ator(
            b, valor(b, QStringLiteral("SELECT id FROM usuario WHERE nome = 'bia'")).toLongLong());
        QCOMPARE(usuarios::excluir(b, bia, ana->id), usuarios::Recusa::nenhuma);
        QCOMPARE(contar(b, QStringLiteral("usuario")), 1);
        QCOMPARE(contar(b, QStringLiteral("acesso WHERE id_usuario = ?"), { ana->id }), 0);
        // The count over the whole table shows that only ana's access row was removed and bia's is
        // still there.
        QCOMPARE(contar(b, QStringLiteral("acesso")), 1);
        QCOMPARE(contar(b, QStringLiteral("lembrar_me")), 1);
    }

    // Who may change which account, and what of it: only a user with full access
    // administers others; everyone keeps their own situation and level.
    void regras_de_acesso_data()
    {
        // Each row is one attempt: the actor's level, whether the target is the actor, the action,
        // the expected answer and the expected state. An untouched target created at level 1 reads
        // "1|alvo|1|1": it exists, has its name, is active and has full access.
        QTest::addColumn<int>("nivel_ator");
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<usuarios::Recusa>("recusa");
        QTest::addColumn<QString>("depois"); // exists|name|situation|level of the target
        using R = usuarios::Recusa;
        QTest::newRow("total rebaixa outro") << 1 << false << "nivel3" << R::nenhuma << "1|alvo|1|3";
        QTest::newRow("total inativa outro") << 1 << false << "inativar" << R::nenhuma << "1|alvo|2|1";
        QTest::newRow("total renomeia outro") << 1 << false << "renomear" << R::nenhuma << "1|novo|1|1";
        QTest::newRow("total exclui outro") << 1 << false << "excluir" << R::nenhuma << "0||0|0";
        // Changing one's own level or situation is not refused but ignored: the answer is still
        // nenhuma and only the last column shows that nothing moved. A caller cannot tell this
        // from the return value.
        QTest::newRow("total não muda o próprio nível")
            << 1 << true << "nivel3" << R::nenhuma << "1|alvo|1|1";
        QTest::newRow("total não se inativa") << 1 << true << "inativar" << R::nenhuma << "1|alvo|1|1";
        QTest::newRow("nível 2 não edita outro")
            << 2 << false << "renomear" << R::sem_permissao << "1|alvo|1|1";
        QTest::newRow("nível 2 não ativa outro")
            << 2 << false << "inativar" << R::sem_permissao << "1|alvo|1|1";
        QTest::newRow("nível 3 não exclui outro")
            << 3 << false << "excluir" << R::sem_permissao << "1|alvo|1|1";
        // Below full access a user may still edit the own account; the new name is stored while
        // the level stays 4.
        QTest::newRow("nível 4 edita o próprio nome")
            << 4 << true << "renomear" << R::nenhuma << "1|novo|1|4";
        QTest::newRow("nível 4 não se promove") << 4 << true << "nivel1" << R::nenhuma << "1|alvo|1|4";
        QTest::newRow("nível 4 não se inativa") << 4 << true << "inativar" << R::nenhuma << "1|alvo|1|4";
        // Deleting is different from the ignored fields above: one's own account without full
        // access gives an open refusal.
        QTest::newRow("nível 4 não se exclui") << 4 << true << "excluir" << R::sem_permissao << "1|alvo|1|4";
    }

    void regras_de_acesso()
    {
        QFETCH(int, nivel_ator);
        QFETCH(bool, proprio);
        QFETCH(QString, acao);
        QFETCH(usuarios::Recusa, recusa);
        QFETCH(QString, depois);

        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        // Another administrator, so that no case runs into the last one.
        administrador(b);
        // When actor and target are the same account it is created as "alvo" from the start, so
        // the expected states can use one name for both kinds of row.
        const auto ator_criado = usuarios::cadastrar(b,
            usuario(proprio ? QStringLiteral("alvo") : QStringLiteral("ator")), usuarios::Origem::programa);
        // Written straight to the table, because going through alterar would apply the very rules
        // being tested.
        b.update(QStringLiteral("UPDATE acesso SET nv_instrumento = ? WHERE id_usuario = ?"),
            { nivel_ator, ator_criado->id });
        const qlonglong alvo = proprio
            ? ator_criado->id
            : usuarios::cadastrar(b, usuario(QStringLiteral("alvo")), usuarios::Origem::programa)->id;
        // Must come after the level was written: the actor holds what was read at this moment and
        // would otherwise still count as an administrator.
        const usuarios::Ator ator = usuarios::ator(b, ator_criado->id);
        QCOMPARE(ator.administrador, nivel_ator == 1);

        // Starting from the stored record means that exactly one field differs from the database,
        // so the answer can be traced to that field.
        usuarios::DadosUsuario d = *usuarios::carregar(b, alvo);
        if (acao == QLatin1String("excluir")) {
            QCOMPARE(usuarios::excluir(b, ator, alvo), recusa);
        } else {
            // Whatever is not one of the named actions falls through to the renaming, so a new
            // action in the table needs its own branch here.
            if (acao == QLatin1String("nivel3"))
                d.nivel = 3;
            else if (acao == QLatin1String("nivel1"))
                d.nivel = 1;
            else if (acao == QLatin1String("inativar"))
                d.id_situacao = 2;
            else
                d.nome = QStringLiteral("novo");
            QCOMPARE(usuarios::alterar(b, ator, alvo, d), recusa);
        }
        const EstadoUsuario e = estado(b, alvo);
        // Compares the whole state at once, so a side effect on another field also fails the row.
        // For "total rebaixa outro" the text is "1|alvo|1|3".
        QCOMPARE(QStringLiteral("%1|%2|%3|%4").arg(int(e.existe)).arg(e.nome).arg(e.situacao).arg(e.nivel),
            depois);
    }

    void ultimo_administrador_ativo_fica()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const auto ana = usuarios::cadastrar(b, usuario(QStringLiteral("ana")), usuarios::Origem::programa);
        const auto bia = usuarios::cadastrar(b, usuario(QStringLiteral("bia")), usuarios::Origem::programa);
        // Both accounts start with full access. Ana's actor is taken now and stays valid
        // throughout, since her level never changes.
        const usuarios::Ator ana_ator = usuarios::ator(b, ana->id);

        // Bia's window was opened while she had full access; ana demoted her meanwhile.
        const usuarios::Ator bia_desatualizada = usuarios::ator(b, bia->id);
        usuarios::DadosUsuario d = *usuarios::carregar(b, bia->id);
        d.nivel = 2;
        QCOMPARE(usuarios::alterar(b, ana_ator, bia->id, d), usuarios::Recusa::nenhuma);

        // The one left can neither be demoted, deactivated nor deleted.
        usuarios::DadosUsuario da_ana = *usuarios::carregar(b, ana->id);
        da_ana.nivel = 4;
        // Ana cannot be used as actor here, because changes to one's own level are ignored before
        // this rule matters. The outdated actor still claims full access and so gets past the
        // permission check; the refusal has to come from counting the administrators in the
        // database.
        QCOMPARE(
            usuarios::alterar(b, bia_desatualizada, ana->id, da_ana), usuarios::Recusa::ultimo_administrador);
        // The level goes back to 1 so that the deactivation alone is what would leave nobody with
        // full access.
        da_ana.nivel = 1;
        da_ana.id_situacao = 2;
        QCOMPARE(
            usuarios::alterar(b, bia_desatualizada, ana->id, da_ana), usuarios::Recusa::ultimo_administrador);
        QCOMPARE(usuarios::excluir(b, bia_desatualizada, ana->id), usuarios::Recusa::ultimo_administrador);
        // The rule holds for the last administrator's own deletion too, with an actor that is up
        // to date.
        QCOMPARE(usuarios::excluir(b, ana_ator, ana->id), usuarios::Recusa::ultimo_administrador);
        const EstadoUsuario e = estado(b, ana->id);
        QVERIFY(e.existe);
        QCOMPARE(e.situacao, 1);
        QCOMPARE(e.nivel, 1);
        QCOMPARE(usuarios::texto_recusa(usuarios::Recusa::ultimo_administrador),
            QStringLiteral("É necessário manter ao menos um usuário ativo com acesso total"));
    }

    void aguardando_ativacao()
    {
        // The verb changes together with the noun, so both forms are checked and not just the
        // plural ending.
        QCOMPARE(texto_aguardando_ativacao(1), QStringLiteral("1 usuário aguarda ativação"));
        QCOMPARE(texto_aguardando_ativacao(3), QStringLiteral("3 usuários aguardam ativação"));
    }

    void busca_de_usuarios()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        usuarios::cadastrar(b, usuario(QStringLiteral("ana")), usuarios::Origem::programa);
        usuarios::cadastrar(b, usuario(QStringLiteral("mariana")), usuarios::Origem::programa);
        usuarios::cadastrar(b, usuario(QStringLiteral("100%")), usuarios::Origem::programa);
        const auto bia = usuarios::cadastrar(b, usuario(QStringLiteral("bia")), usuarios::Origem::programa);
        // The only inactive account of the four, so each situation filter gives a different
        // result.
        b.update(QStringLiteral("UPDATE usuario SET id_situacao = 2 WHERE id = ?"), { bia->id });

        using registros::FiltroSituacao;
        // Joins name and situation text into one string, so a single comparison checks which users
        // were found, in which order, and how their situation is shown.
        auto nomes = [&](const usuarios::FiltroUsuarios& f) {
            QStringList r;
            for (const auto& u : usuarios::buscar(b, f))
                r << u.nome + u'/' + u.situacao;
            return r;
        };
        // The three fields are the code as typed, a part of the name, and the situation; an empty
        // text sets no condition.
        QCOMPARE(nomes({ {}, {}, FiltroSituacao::inativo }), QStringList { QStringLiteral("bia/Inativo") });
        // The name matches anywhere, so "ana" also finds "mariana".
        QCOMPARE(nomes({ {}, QStringLiteral("ana"), FiltroSituacao::ativo }),
            (QStringList { QStringLiteral("ana/Ativo"), QStringLiteral("mariana/Ativo") }));
        QCOMPARE(nomes({ {}, {}, FiltroSituacao::todos }).size(), 4);
        QCOMPARE(nomes({ QString::number(bia->id), {}, FiltroSituacao::todos }),
            QStringList { QStringLiteral("bia/Inativo") });
        // A typed "%" is a percent sign, not "anything".
        QCOMPARE(nomes({ {}, QStringLiteral("%"), FiltroSituacao::todos }),
            QStringList { QStringLiteral("100%/Ativo") });
    }

    void permissoes_por_nivel_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<QString>("permitido"); // c editar e excluir v visualizar i inserir
        QTest::newRow("Total") << 1 << "c e x v i";
        QTest::newRow("Visualizar/Editar") << 2 << "c e v i";
        QTest::newRow("Visualizar") << 3 << "c v i";
        QTest::newRow("Nenhum") << 4 << "";
        // QFETCH delivers a plain int, so -1 stands in the table for a user without any level and
        // is turned into an empty optional by the test.
        QTest::newRow("sem acesso") << -1 << "";
        // A number outside the known levels grants nothing, as if there were no level at all.
        QTest::newRow("nível desconhecido") << 7 << "";
    }

    void permissoes_por_nivel()
    {
        QFETCH(int, nivel);
        QFETCH(QString, permitido);
        const auto p = acesso::permissoes_instrumento(nivel < 0 ? std::nullopt : std::optional<int>(nivel));
        // The letters are added in the fixed order c e x v i, which the rows of the table must
        // follow. Level 3 gives "c v i": it may calibrate and insert results but neither edit nor
        // delete.
        QStringList r;
        if (p.executar_calibracao)
            r << QStringLiteral("c");
        if (p.editar)
            r << QStringLiteral("e");
        if (p.excluir)
            r << QStringLiteral("x");
        if (p.visualizar)
            r << QStringLiteral("v");
        if (p.inserir_resultados)
            r << QStringLiteral("i");
        QCOMPARE(r.join(u' '), permitido);
    }

    void nivel_lido_pelo_nome()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const auto ana = usuarios::cadastrar(b, usuario(QStringLiteral("ana")), usuarios::Origem::programa);
        b.update(QStringLiteral("UPDATE acesso SET nv_instrumento = 2 WHERE id_usuario = ?"), { ana->id });
        QCOMPARE(acesso::nivel_acesso_instrumento(b, QStringLiteral("ana")), std::optional<int>(2));
        // The name is compared exactly, as at registration, so other capitals find no level
        // instead of someone else's.
        QCOMPARE(acesso::nivel_acesso_instrumento(b, QStringLiteral("ANA")), std::nullopt);
        // The user still exists but has no access row; the answer is then empty and not some
        // default level.
        b.delete_(QStringLiteral("DELETE FROM acesso"));
        QCOMPARE(acesso::nivel_acesso_instrumento(b, QStringLiteral("ana")), std::nullopt);
        QCOMPARE(acesso::texto_nivel(2), QStringLiteral("Visualizar/Editar"));
    }

    void clientes_salvos_e_buscados()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        clientes::DadosCliente so_nome;
        so_nome.nome = QStringLiteral("Ana Paula");
        so_nome.data_cadastro = QStringLiteral("14/03/2025");
        so_nome.id_tipo_pessoa = 1;
        const auto ana = clientes::cadastrar(b, so_nome);
        // The copies keep the date and person type of the first client, so the clients differ only
        // in the fields a search looks at.
        clientes::DadosCliente outro = so_nome;
        outro.nome = QStringLiteral("Anabel Ltda");
        outro.cpf_cnpj = QStringLiteral("12.345.678/0001-90");
        outro.endereco = texto_dificil;
        outro.id_situacao = 2;
        const auto anabel = clientes::cadastrar(b, outro);
        clientes::DadosCliente terceiro = so_nome;
        terceiro.nome = QStringLiteral("Mariana");
        clientes::cadastrar(b, terceiro);
        // Both results are dereferenced from here on, so a failed registration has to stop the
        // test now.
        QVERIFY(ana && anabel);

        const auto lista = clientes::buscar(b, {});
        QCOMPARE(lista.size(), 3);
        QCOMPARE(lista[0].cpf_cnpj, QString());
        QCOMPARE(lista[0].situacao, QStringLiteral("Ativo"));
        QCOMPARE(clientes::carregar(b, *anabel)->endereco, texto_dificil);

        auto ids = [](const QList<clientes::LinhaCliente>& l) {
            QList<qlonglong> r;
            for (const auto& c : l)
                r << c.id;
            return r;
        };
        using clientes::CampoBusca;
        QCOMPARE(ids(clientes::buscar_para_escolha(b, CampoBusca::codigo, QString::number(*ana))),
            QList<qlonglong> { *ana });
        // The search for choosing a client matches from the start of the name: "Ana" finds "Ana
        // Paula" and "Anabel Ltda" but not "Mariana", which contains the same letters further in.
        QCOMPARE(ids(clientes::buscar_para_escolha(b, CampoBusca::nome, QStringLiteral("Ana"))),
            (QList<qlonglong> { *ana, *anabel }));
        QCOMPARE(ids(clientes::buscar_para_escolha(b, CampoBusca::cpf_cnpj, QStringLiteral("12."))),
            QList<qlonglong> { *anabel });
        QCOMPARE(ids(clientes::buscar_para_escolha(b, CampoBusca::nome, QString())).size(), 3);
        // Capitals make no difference here, unlike in user names.
        QVERIFY(clientes::buscar_para_escolha(b, CampoBusca::nome, QStringLiteral("ana")).size() == 2);
        // No client's name begins with a percent sign, so a literal search finds nothing; taken as
        // a wildcard it would return all three.
        QVERIFY(clientes::buscar_para_escolha(b, CampoBusca::nome, QStringLiteral("%")).isEmpty());

        clientes::FiltroClientes ativos;
        ativos.situacao = registros::FiltroSituacao::ativo;
        QCOMPARE(clientes::buscar(b, ativos).size(), 2);
        clientes::FiltroClientes por_nome;
        por_nome.nome = QStringLiteral("ana");
        // This list search matches anywhere in the name, so the same three letters now bring
        // "Mariana" as well, and without a situation set the inactive client is included.
        QCOMPARE(clientes::buscar(b, por_nome).size(), 3);
    }

    void cliente_excluido_deixa_instrumentos()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        clientes::DadosCliente c;
        c.nome = QStringLiteral("Dono");
        const auto id = clientes::cadastrar(b, c);
        // The instrument belongs to the client that is about to go; its range and type are
        // built-in ones.
        const qlonglong instrumento = novo_instrumento(b, 1, 2, *id);
        QVERIFY(clientes::excluir(b, *id));
        QCOMPARE(contar(b, QStringLiteral("cliente")), 0);
        // The instrument keeps the old client's id although no such client exists any more, so
        // code that reads instruments has to cope with an id that leads nowhere.
        QCOMPARE(valor(b, QStringLiteral("SELECT id_cliente FROM instrumento WHERE id = ?"), { instrumento })
                     .toLongLong(),
            *id);
    }

    void texto_limite_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("armazenado"); // "-" for refused
        // Limits are kept as text with a point as separator, whichever separator was typed.
        QTest::newRow("vírgula") << "1,5"
                                 << "1.5";
        QTest::newRow("inteiro") << "10"
                                 << "10";
        QTest::newRow("negativo") << "-200"
                                  << "-200";
        // A text typed with a decimal part keeps at least one decimal, so "10,0" becomes "10.0",
        // while the plain "10" above stays without one. Further zeros at the end are dropped, as
        // "2,50" shows.
        QTest::newRow("decimal com zero") << "10,0"
                                          << "10.0";
        QTest::newRow("zeros à direita") << "2,50"
                                         << "2.5";
        QTest::newRow("ponto") << "0.1"
                               << "0.1";
        QTest::newRow("milhão decimal sem expoente") << "1000000,0"
                                                     << "1000000.0";
        QTest::newRow("décimo de milésimo sem expoente") << "0,0001"
                                                         << "0.0001";
        // The switch to an exponent lies just under 0.0001: that value is still written out, the
        // next smaller power of ten becomes "1e-05" with a two-digit exponent.
        QTest::newRow("abaixo de 1e-4 com expoente") << "0,00001"
                                                     << "1e-05";
        QTest::newRow("letras") << "abc"
                                << "-";
        QTest::newRow("dois separadores") << "1.2.3"
                                          << "-";
        QTest::newRow("vazio") << ""
                               << "-";
        // QString's own number conversion accepts "inf", so it takes a separate rule to refuse it
        // as a limit.
        QTest::newRow("infinito") << "inf"
                                  << "-";
    }

    void texto_limite()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, armazenado);
        // A refused text gives an empty optional, which the dash makes comparable with the table.
        QCOMPARE(faixas::texto_limite(digitado).value_or(QStringLiteral("-")), armazenado);
    }

    void limites_exibidos_como_reais()
    {
        // For display a whole number gains ".0", while the stored text stays as it was typed; a
        // million must come out in full and not with an exponent.
        QCOMPARE(faixas::exibir_limite(QStringLiteral("10")), QStringLiteral("10.0"));
        QCOMPARE(faixas::exibir_limite(QStringLiteral("-0.5")), QStringLiteral("-0.5"));
        QCOMPARE(faixas::exibir_limite(QStringLiteral("1000000")), QStringLiteral("1000000.0"));
    }

    void validacao_de_faixa_data()
    {
        QTest::addColumn<QStringList>("campos"); // id, nome, tipo, unidade, minimo, maximo
        QTest::addColumn<bool>("edicao");
        QTest::addColumn<int>("falha");
        using F = faixas::Falha;
        const QString t = QStringLiteral("Tipo do usuário");
        // The only row that passes; validacao_de_faixa checks the resulting values against fixed
        // texts, so a second passing row with other numbers would need a change there.
        QTest::newRow("ok") << QStringList { "", "F", t, "°C", "1,5", "10" } << false << int(F::nenhuma);
        QTest::newRow("nome vazio") << QStringList { "", "", t, "°C", "1", "10" } << false
                                    << int(F::faltam_parametros);
        QTest::newRow("sem unidade") << QStringList { "", "F", t, "", "1", "10" } << false
                                     << int(F::faltam_parametros);
        // The id is required only when editing; the rows for a new range leave it empty.
        QTest::newRow("edição sem id")
            << QStringList { "", "F", t, "°C", "1", "10" } << true << int(F::faltam_parametros);
        // All the fields are good, so it is the id alone that stops the change: 802 belongs to a
        // built-in range.
        QTest::newRow("embutida") << QStringList { "802", "F", t, "°C", "1", "10" } << true
                                  << int(F::bloqueada);
        QTest::newRow("unidade desconhecida")
            << QStringList { "", "F", t, "xyz", "1", "10" } << false << int(F::unidade);
        QTest::newRow("tipo desconhecido")
            << QStringList { "", "F", "Nada", "°C", "1", "10" } << false << int(F::tipo);
        // Both limits are unreadable, and the minimum is the one reported.
        QTest::newRow("mínimo não numérico")
            << QStringList { "", "F", t, "°C", "a", "b" } << false << int(F::minimo);
        QTest::newRow("máximo não numérico")
            << QStringList { "", "F", t, "°C", "1", "1,2,3" } << false << int(F::maximo);
        // The texts "10" and "10,0" differ but their values are equal, so the comparison is made
        // on numbers and the minimum must be truly below the maximum.
        QTest::newRow("mínimo igual")
            << QStringList { "", "F", t, "°C", "10", "10,0" } << false << int(F::minimo_maior);
        QTest::newRow("mínimo maior")
            << QStringList { "", "F", t, "°C", "11", "10" } << false << int(F::minimo_maior);
    }

    void validacao_de_faixa()
    {
        QFETCH(QStringList, campos);
        QFETCH(bool, edicao);
        QFETCH(int, falha);
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        // The type has to exist, otherwise every row that gets as far as the type would end there.
        novo_tipo(b, QStringLiteral("Tipo do usuário"));
        faixas::Valida v;
        const faixas::Entrada e { campos[0], campos[1], campos[2], campos[3], campos[4], campos[5] };
        QCOMPARE(int(faixas::validar(b, e, edicao, &v)), falha);
        // The output structure is looked at only after a success. "1,5" arrives as "1.5", and "°C"
        // has been resolved to unit 1.
        if (falha == int(faixas::Falha::nenhuma)) {
            QCOMPARE(v.minimo, QStringLiteral("1.5"));
            QCOMPARE(v.maximo, QStringLiteral("10"));
            QCOMPARE(v.id_unidade, 1);
        }
    }

    void excluir_faixa_leva_seus_instrumentos()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong tipo = novo_tipo(b, QStringLiteral("Tipo do usuário"));
        const qlonglong faixa = nova_faixa(b, QStringLiteral("F1"), tipo, 1);
        const qlonglong outra = nova_faixa(b, QStringLiteral("F2"), tipo, 1);
        // Ids up to ultima_embutida are locked, so a range that did not land above it would be
        // refused and the test would prove nothing.
        QVERIFY(faixa > faixas::ultima_embutida);
        const qlonglong a = novo_instrumento(b, faixa, tipo);
        const qlonglong c = novo_instrumento(b, faixa, tipo);
        // Same type but another range: it shows that the deletion follows the range and not the
        // type.
        const qlonglong fica = novo_instrumento(b, outra, tipo);
        b.insert(QStringLiteral("INSERT INTO codigo_a (id_faixa, parametro) VALUES (?, 'X')"), { faixa });

        QVERIFY(faixas::excluir_com_instrumentos(b, faixa));
        QCOMPARE(contar(b, QStringLiteral("faixa WHERE id = ?"), { faixa }), 0);
        QCOMPARE(contar(b, QStringLiteral("codigo_a WHERE id_faixa = ?"), { faixa }), 0);
        // Two instruments, so that a deletion that handles only the first one is caught. Each
        // table that refers to an instrument is checked for both.
        for (const qlonglong id : { a, c }) {
            QCOMPARE(contar(b, QStringLiteral("instrumento WHERE id = ?"), { id }), 0);
            QCOMPARE(contar(b, QStringLiteral("notificacoes WHERE id_instrumento = ?"), { id }), 0);
            QCOMPARE(contar(b, QStringLiteral("ponto WHERE id_instrumento = ?"), { id }), 0);
            QCOMPARE(contar(b, QStringLiteral("padrao_x_instrumento WHERE id_instrumento = ?"), { id }), 0);
            QCOMPARE(contar(b, QStringLiteral("multicalibracao_x_sensor WHERE id_sensor = ?"), { id }), 0);
            QCOMPARE(contar(b, QStringLiteral("multicalibracoes_sensores WHERE sensor_id = ?"), { id }), 0);
        }
        // Nothing anywhere points to a missing instrument, and the other range is whole.
        QCOMPARE(
            contar(b, QStringLiteral("ponto WHERE id_instrumento NOT IN (SELECT id FROM instrumento)")), 0);
        QCOMPARE(contar(b,
                     QStringLiteral("notificacoes WHERE id_instrumento NOT IN (SELECT id FROM instrumento)")),
            0);
        QCOMPARE(contar(b, QStringLiteral("instrumento WHERE id = ?"), { fica }), 1);
        // The helper gives an instrument two points, and both must survive for the neighbour.
        QCOMPARE(contar(b, QStringLiteral("ponto WHERE id_instrumento = ?"), { fica }), 2);
        QCOMPARE(contar(b, QStringLiteral("multicalibracoes_sensores WHERE sensor_id = ?"), { fica }), 1);
    }

    void excluir_faixa_que_falha_nao_apaga_nada()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong tipo = novo_tipo(b, QStringLiteral("Tipo do usuário"));
        const qlonglong faixa = nova_faixa(b, QStringLiteral("F1"), tipo, 1);
        novo_instrumento(b, faixa, tipo);
        // A table the sequence needs is gone: the statements before it must be undone.
        b.update(QStringLiteral("DROP TABLE multicalibracoes_sensores"));
        Silencioso s(amb);
        QVERIFY(!faixas::excluir_com_instrumentos(s.banco, faixa));
        // Exactly one failure: the sequence stops at the first statement that goes wrong instead
        // of running on into further errors.
        QCOMPARE(s.falhas, 1);
        // Read through the other connector, the range, its instrument, the two points and the
        // notification are all still there, so the deletion runs as one transaction.
        QCOMPARE(contar(b, QStringLiteral("faixa WHERE id = ?"), { faixa }), 1);
        QCOMPARE(contar(b, QStringLiteral("instrumento")), 1);
        QCOMPARE(contar(b, QStringLiteral("ponto")), 2);
        QCOMPARE(contar(b, QStringLiteral("notificacoes")), 1);
    }

    void faixas_embutidas_travadas()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong antes = contar(b, QStringLiteral("faixa"));
        // The lock is enforced in the functions themselves, for changing as well as deleting, so
        // it does not depend on a window hiding the buttons.
        QVERIFY(!faixas::excluir_com_instrumentos(b, 1));
        QVERIFY(!faixas::alterar(
            b, 802, { QStringLiteral("X"), 9, 1, QStringLiteral("0"), QStringLiteral("1") }));
        QCOMPARE(contar(b, QStringLiteral("faixa")), antes);
        QVERIFY(faixas::listar(b, faixas::Visao::criadas_pelo_usuario).isEmpty());
        QVERIFY(!faixas::listar(b, faixas::Visao::todas).isEmpty());
        QVERIFY(faixas::tipos_do_usuario(b).isEmpty());
        // Even when all the ranges are shown, this built-in type is not offered for the search.
        QVERIFY(!faixas::tipos_para_busca(b, faixas::Visao::todas)
                     .contains(QStringLiteral("Sensor de temperatura")));
    }

    void pesquisa_de_faixas()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong tipo = novo_tipo(b, QStringLiteral("Tipo do usuário"));
        // Limits are passed as texts, the form in which they are stored. The second range uses
        // unit 3, which is the "bar" searched for below.
        nova_faixa(b, QStringLiteral("Baixa"), tipo, 1, QStringLiteral("-10"), QStringLiteral("9.5"));
        nova_faixa(b, QStringLiteral("Alta"), tipo, 3, QStringLiteral("100"), QStringLiteral("1000"));
        auto nomes = [&](const faixas::Filtro& f) {
            QStringList r;
            for (const auto& x : faixas::pesquisar(b, f, faixas::Visao::criadas_pelo_usuario))
                r << x.nome;
            return r;
        };
        faixas::Filtro f;
        // The bounds are inclusive: a minimum of exactly -10 still matches.
        f.minimo = -10;
        QCOMPARE(nomes(f), (QStringList { QStringLiteral("Baixa"), QStringLiteral("Alta") }));
        // The stored texts must be compared as numbers: 9.5 is below 10, but as text "9.5" sorts
        // after "10" and the range would be lost. The other one is out because 1000 exceeds 10.
        f.maximo = 10;
        QCOMPARE(nomes(f), QStringList { QStringLiteral("Baixa") });
        faixas::Filtro u;
        u.unidade = QStringLiteral("bar");
        QCOMPARE(nomes(u), QStringList { QStringLiteral("Alta") });
        faixas::Filtro n;
        // Name and type apply together; the name part "ai" sits in the middle of "Baixa" and does
        // not occur in "Alta".
        n.nome = QStringLiteral("ai");
        n.tipo = QStringLiteral("Tipo do usuário");
        QCOMPARE(nomes(n), QStringList { QStringLiteral("Baixa") });
    }

    void unidades_travadas_e_em_uso()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        using R = unidades::Resultado;
        QCOMPARE(unidades::alterar(b, 23, QStringLiteral("X")), R::bloqueada);
        QCOMPARE(unidades::pode_excluir(b, 1), R::bloqueada);
        QCOMPARE(unidades::adicionar(b, QString()), R::faltam_parametros);
        QCOMPARE(unidades::adicionar(b, QStringLiteral("bar")), R::nome_existente);
        QCOMPARE(unidades::adicionar(b, QStringLiteral("N·m")), R::ok);
        // Taken right after the addition, before the helpers below insert further rows.
        const qlonglong nova = b.codigo_inserido;
        QVERIFY(nova > unidades::ultima_embutida);
        QCOMPARE(unidades::alterar(b, nova, QString()), R::faltam_parametros);
        QCOMPARE(unidades::alterar(b, nova, QStringLiteral("psi")), R::nome_existente);
        // Saving a unit under the name it already has is no conflict, so the search for duplicates
        // has to leave out the unit itself.
        QCOMPARE(unidades::alterar(b, nova, QStringLiteral("N·m")), R::ok);

        const qlonglong tipo = novo_tipo(b, QStringLiteral("Torquímetro"));
        const qlonglong faixa = nova_faixa(b, QStringLiteral("T"), tipo, nova);
        QCOMPARE(unidades::pode_excluir(b, nova), R::em_uso);
        // Asking first is not enough: the deletion checks the use again by itself and leaves the
        // row alone.
        QCOMPARE(unidades::excluir(b, nova), R::em_uso);
        QCOMPARE(contar(b, QStringLiteral("unidade WHERE id = ?"), { nova }), 1);
        // Once the only range that used the unit is gone, the same two calls succeed.
        QVERIFY(faixas::excluir_com_instrumentos(b, faixa));
        QCOMPARE(unidades::pode_excluir(b, nova), R::ok);
        QCOMPARE(unidades::excluir(b, nova), R::ok);
        QCOMPARE(contar(b, QStringLiteral("unidade WHERE id = ?"), { nova }), 0);
        // The unit added here has been deleted again, so the four matches were already part of the
        // new installation.
        QCOMPARE(unidades::pesquisar(b, QStringLiteral("H2O")).size(), 4);
    }

    void tipo_novo_sem_icone()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const auto id = tipos::criar(b, { texto_dificil, {} });
        QVERIFY(id && *id > 8);
        const Linhas t = b.select(
            QStringLiteral("SELECT descricao, img_base64, automacao FROM tipo WHERE id = ?"), { *id });
        QCOMPARE(t[0][0].toString(), texto_dificil);
        // An absent icon is stored as an empty value and not as NULL. toString gives an empty text
        // for both, hence the separate isNull check on the next line.
        QCOMPARE(t[0][1].toString(), QString());
        QVERIFY(!t[0][1].isNull());
        QCOMPARE(t[0][2].toInt(), 0);
        const Linhas textos
            = b.select(QStringLiteral("SELECT proc_scrl, res_scrl, res2_scrl, res3_scrl, not_ent "
                                      "FROM textos WHERE id_tipo = ?"),
                { *id });
        // Creating a type also creates its one row in textos, with empty contents, so later code
        // can update that row without having to insert it.
        QCOMPARE(textos.size(), 1);
        for (const QVariant& v : textos[0])
            QCOMPARE(v.toString(), QString());
        QVERIFY(tipos::existe(b, texto_dificil));
        // With an id given, the type itself is left out of the search, which lets it be saved
        // again under its own description.
        QVERIFY(!tipos::existe(b, texto_dificil, *id));
    }

    void icone_cabe_em_50_data()
    {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSize>("guardado");
        // The longer side is brought down to 50 and the other follows: 200 by 100 is divided by 4
        // and gives 50 by 25.
        QTest::newRow("largo") << QSize(200, 100) << QSize(50, 25);
        // The height sets the scale here: 30 times 50 / 120 is 12.5, and the half pixel is cut
        // off.
        QTest::newRow("alto") << QSize(30, 120) << QSize(12, 50);
        // An image that already fits is not enlarged.
        QTest::newRow("pequeno fica") << QSize(20, 16) << QSize(20, 16);
    }

    void icone_cabe_em_50()
    {
        QFETCH(QSize, original);
        QFETCH(QSize, guardado);
        QImage imagem(original, QImage::Format_ARGB32);
        imagem.fill(Qt::red);
        const QByteArray base64 = tipos::icone_base64(imagem);
        const QByteArray png = QByteArray::fromBase64(base64);
        // Decodes the text to see that a real PNG file is inside; the first byte of that signature
        // is 0x89. The size is then checked through the function that reads icons back.
        QVERIFY(png.startsWith("\x89PNG"));
        QCOMPARE(tipos::imagem_de_base64(base64).size(), guardado);
    }

    void icone_guardado_como_blob_de_base64()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        QImage imagem(64, 64, QImage::Format_ARGB32);
        imagem.fill(Qt::blue);
        const QByteArray base64 = tipos::icone_base64(imagem);
        const auto id = tipos::criar(b, { QStringLiteral("Com ícone"), base64 });
        // typeof reports how SQLite stored this very value. A blob and a text with the same bytes
        // would look alike when read, so the kind has to be asked for separately.
        QCOMPARE(
            valor(b, QStringLiteral("SELECT typeof(img_base64) FROM tipo WHERE id = ?"), { *id }).toString(),
            QStringLiteral("blob"));
        QCOMPARE(tipos::carregar(b, *id)->img_base64, base64);
        // An empty image removes the icon, in contrast to an empty password, which keeps the old
        // one. A caller that only renames a type must pass the present icon along.
        QVERIFY(tipos::atualizar(b, *id, { QStringLiteral("Renomeado"), {} }));
        QCOMPARE(tipos::carregar(b, *id)->descricao, QStringLiteral("Renomeado"));
        QVERIFY(tipos::carregar(b, *id)->img_base64.isEmpty());
    }

    void faixa_do_dialogo()
    {
        InstalacaoDeTeste amb;
        Connector b = amb.banco();
        const qlonglong tipo = novo_tipo(b, QStringLiteral("Tipo do usuário"));
        using F = faixas::FalhaNova;
        // Refusals are expected in most calls, so each one gets its own counting connector, closed
        // again when the call returns. The type is the same throughout.
        auto nova = [&](const QString& unidade, const QString& mn, const QString& mx, const QString& nome) {
            Silencioso s(amb);
            return faixas::cadastrar_faixa(s.banco, { unidade, mn, mx, nome, tipo });
        };
        QCOMPARE(nova(QStringLiteral("°C"), QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("X")),
            F::numeros);
        // Equal values count as a minimum that is too high, even when typed differently.
        QCOMPARE(nova(QStringLiteral("°C"), QStringLiteral("5"), QStringLiteral("5,0"), QStringLiteral("X")),
            F::minimo_maior);
        // A name made only of spaces counts as empty.
        QCOMPARE(nova(QStringLiteral("°C"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral(" ")),
            F::nome_vazio);
        QCOMPARE(
            nova(QStringLiteral("°C"), QStringLiteral("-1,50"), QStringLiteral("5"), QStringLiteral("X")),
            F::nenhuma);
        // Has to run before the range in °F is added below, because that one is called X as well
        // and the query would then find two rows.
        const Linhas l = b.select(
            QStringLiteral("SELECT id_tipo, id_unidade, minimo, maximo FROM faixa WHERE nome = 'X'"));
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0][0].toLongLong(), tipo);
        QCOMPARE(l[0][1].toLongLong(), 1);
        // Here only the comma is replaced and the final zero stays, whereas texto_limite would
        // shorten the same kind of input, as it turns "2,50" into "2.5". The two ways of creating
        // a range can thus store different texts for one value.
        QCOMPARE(l[0][2].toString(), QStringLiteral("-1.50"));
        QCOMPARE(l[0][3].toString(), QStringLiteral("5"));
        QCOMPARE(nova(QStringLiteral("°C"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("X")),
            F::nome_existente);
        // The same name is accepted under another unit: a range is a duplicate only if name and
        // unit both match.
        QCOMPARE(nova(QStringLiteral("°F"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("X")),
            F::nenhuma);
        QCOMPARE(nova(QStringLiteral("zz"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("Y")),
            F::unidade_nao_localizada);
        // An unknown unit must be noticed before anything is stored, so no range without a unit is
        // left behind.
        QCOMPARE(contar(b, QStringLiteral("faixa WHERE nome = 'Y'")), 0);
    }
};

// Runs with a QCoreApplication and needs no display. That is enough for the icon tests, since
// QImage, unlike QPixmap, works without a GUI application.
QTEST_GUILESS_MAIN(TestRegistrosLogica)
#include "test_registros_logica.moc"
