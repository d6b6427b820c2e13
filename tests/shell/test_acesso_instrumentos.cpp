// The user's access level to the instrument register on every road of the program
// that opens, changes or calibrates an instrument: the main window's entries, the
// openers the instrument list and the notifications share, the record windows, the
// multicalibration setup and the interrupted runs. A road that forgets the check lets
// a level-4 user in, and shows here.
#include "ambiente_de_teste.h"
#include "app/janelas.h"
#include "instruments/instrumento_ligacoes.h"
#include "instruments/instrumentos_tela_detalhes.h"
#include "instruments/instrumentos_tela_detalhes_abrir.h"
#include "janelas_de_teste.h"
#include "kit/catalogo_janelas.h"
#include "multical/definicao.h"
#include "multical/multicalibracoes_tela_cadastrar.h"
#include "multical/multicalibracoes_ver_todas_ux.h"
#include "registros_de_teste.h"
#include "store/verifica_integridade.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <map>

using namespace termovix;
using namespace termovix::teste;

namespace {

// The level as the user register stores it; 0 stands for a user without access row.
QString texto_recusa(int nivel)
{
    static const std::map<int, QString> textos { { 0, QStringLiteral("Nenhum") },
        { 1, QStringLiteral("Total") }, { 2, QStringLiteral("Visualizar/Editar") },
        { 3, QStringLiteral("Visualizar") }, { 4, QStringLiteral("Nenhum") } };
    return QStringLiteral("O seu nível de acesso aos instrumentos (%1) não permite esta operação.")
        .arg(textos.at(nivel));
}

struct Laboratorio {
    AmbienteDeTeste t;
    CatalogoJanelas catalogo;
    QMainWindow principal;
    Sessao sessao;
    qlonglong indicador = 0; // temperature indicator
    qlonglong manometro = 0; // digital pressure gauge
    qlonglong definicao = 0; // a stored sensor multicalibration

    explicit Laboratorio(int nivel)
    {
        verifica_integridade(t.ambiente().instalacao.nome_banco(),
            [](const QString& m) { qFatal("upgrade: %s", qPrintable(m)); });
        Connector banco = t.banco();
        const QString nome = QStringLiteral("caio");
        sessao
            = { nome, nivel == 0 ? criar_usuario(banco, nome) : criar_usuario_com_nivel(banco, nome, nivel) };
        indicador = criar_instrumento(banco, QStringLiteral("IND-01"), QString(), QString(), 2);
        manometro = criar_instrumento(banco, QStringLiteral("MAN-01"), QString(), QString(), 8);
        definicao = multical::salvar_como(banco, multical::Definicao {}, QStringLiteral("Forno A")).id;
        registrar_janelas(catalogo);
    }

    LigacoesInstrumentos ligacoes() const { return catalogo.ligacoes<LigacoesInstrumentos>(); }

    AberturaDetalhes registro(ModoInstrumento modo, std::optional<qlonglong> id) const
    {
        AberturaDetalhes a;
        a.modo = modo;
        a.id_tipo = 2;
        a.tipo_descricao = QStringLiteral("Indicador de temperatura");
        a.id_instrumento = id;
        a.usuario = sessao.usuario;
        a.automacao = true;
        a.ligacoes = ligacoes();
        return a;
    }

    // The windows abrir opens and leaves on the screen.
    QList<QPointer<QWidget>> abrir(const std::function<void()>& abrir_janelas)
    {
        return janelas_abertas_por(t.tempo, abrir_janelas);
    }
};

using Caminho = std::function<void(Laboratorio&)>;

// Each road, with the highest level (1 Total ... 4 Nenhum) that may take it, and what
// is opened first on the way to it (open to every user).
struct Estrada {
    const char* nome;
    int nivel_maximo;
    Caminho abrir;
    Caminho preparar = {};
};

Multicalibracoes_ver_todas_ux* lista_aberta()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* lista = qobject_cast<Multicalibracoes_ver_todas_ux*>(w); lista && lista->isVisible())
            return lista;
    return nullptr;
}

QList<Estrada> estradas()
{
    const auto entrada_principal = [](const QString& chave) {
        return [chave](Laboratorio& l) { l.catalogo.abrir(chave, l.t, l.sessao, &l.principal); };
    };
    return {
        { "nova multicalibração de sensores", 3, entrada_principal(entrada::multical_sensores_nova) },
        { "nova multicalibração de indicadores", 3, entrada_principal(entrada::multical_indicadores_nova) },
        { "multicalibração do instrumento", 3,
            [](Laboratorio& l) {
                l.ligacoes().multicalibracao_sensores(l.t, &l.principal, l.sessao.usuario, l.definicao);
            } },
        { "mais detalhes da lista de multicalibrações", 3,
            [](Laboratorio&) {
                Multicalibracoes_ver_todas_ux* lista = lista_aberta();
                lista->tabela->setCurrentIndex(lista->modelo->index(0, 0));
                lista->btn_detalhes->click();
            },
            entrada_principal(entrada::multical_ver_todas) },
        { "calibrações interrompidas", 3, [](Laboratorio&) { lista_aberta()->btn_interrompidas->click(); },
            entrada_principal(entrada::multical_ver_todas) },
        { "descarregar resultados do forno", 3,
            [](Laboratorio& l) { l.ligacoes().descarregar_forno(l.t, &l.principal, l.sessao.usuario); } },
        { "calibração automática", 3,
            [](Laboratorio& l) {
                l.ligacoes().tela_calibracao(l.t, &l.principal, QString::number(l.indicador),
                    QStringLiteral("2"), l.sessao.usuario, {});
            } },
        { "inserir resultados de temperatura", 3,
            [](Laboratorio& l) {
                l.ligacoes().resultados_temperatura(l.t, &l.principal,
                    { l.indicador, QStringLiteral("IND-01"), l.sessao.usuario,
                        QStringLiteral("Indicador de temperatura"), QStringLiteral("Termopar tipo K °C") });
            } },
        { "inserir resultados de pressão", 3,
            [](Laboratorio& l) {
                l.ligacoes().resultados_pressao(l.t, &l.principal,
                    { l.manometro, QStringLiteral("MAN-01"), l.sessao.usuario,
                        QStringLiteral("Manômetro digital"), QStringLiteral("0 a 10 bar") });
            } },
        { "visualizar o registro", 3,
            [](Laboratorio& l) {
                abrir_detalhes_instrumento(
                    l.t, l.registro(ModoInstrumento::visualizar, l.indicador), &l.principal);
            } },
        // Level 3 is given the record read-only (below); level 4 nothing.
        { "editar o registro", 3,
            [](Laboratorio& l) {
                abrir_detalhes_instrumento(
                    l.t, l.registro(ModoInstrumento::editar, l.indicador), &l.principal);
            } },
        { "assistente de cadastro de instrumento", 2, entrada_principal(entrada::instrumentos_cadastrar) },
        { "cadastrar um instrumento", 2,
            [](Laboratorio& l) {
                abrir_detalhes_instrumento(l.t, l.registro(ModoInstrumento::cadastrar, {}), &l.principal);
            } },
    };
}

bool tem_texto(QWidget* janela, const QString& texto)
{
    for (const QLabel* rotulo : janela->findChildren<QLabel*>())
        if (rotulo->text() == texto)
            return true;
    return false;
}

} // namespace

class TestAcessoInstrumentos : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cada_estrada_pede_o_nivel_data();
    void cada_estrada_pede_o_nivel();
    void registro_somente_leitura_para_quem_so_visualiza();
    void nivel_rebaixado_com_a_janela_aberta();
};

void TestAcessoInstrumentos::cada_estrada_pede_o_nivel_data()
{
    QTest::addColumn<int>("estrada");
    QTest::addColumn<int>("nivel");
    const QList<Estrada> todas = estradas();
    for (int e = 0; e < todas.size(); ++e)
        for (int nivel : { 1, 2, 3, 4, 0 })
            QTest::addRow("%s, nível %d", todas[e].nome, nivel) << e << nivel;
}

// A user whose level allows the road gets a window and no refusal; any other user,
// including one without access row, gets the refusal with the level's name and no
// window at all.
void TestAcessoInstrumentos::cada_estrada_pede_o_nivel()
{
    QFETCH(int, estrada);
    QFETCH(int, nivel);
    const Estrada e = estradas().at(estrada);
    Laboratorio l(nivel);
    if (e.preparar)
        l.abrir([&] { e.preparar(l); });
    const QList<QPointer<QWidget>> novas = l.abrir([&] { e.abrir(l); });
    const bool permitido = nivel != 0 && nivel <= e.nivel_maximo;
    QCOMPARE(l.t.mensagens.textos().contains(texto_recusa(nivel)), !permitido);
    QCOMPARE(novas.isEmpty(), !permitido);
}

// Editing falls back to viewing for a level-3 user: every change is off, and the
// reason stands in the message line.
void TestAcessoInstrumentos::registro_somente_leitura_para_quem_so_visualiza()
{
    Laboratorio l(3);
    QPointer<QWidget> janela;
    l.abrir([&] {
        janela
            = abrir_detalhes_instrumento(l.t, l.registro(ModoInstrumento::editar, l.indicador), &l.principal);
    });
    QVERIFY(janela);
    QVERIFY(tem_texto(janela, texto_recusa(3)));
    for (const QPushButton* b : janela->findChildren<QPushButton*>()) {
        QVERIFY2(!b->text().startsWith(QStringLiteral("Salvar alterações")), qPrintable(b->text()));
        if (b->isEnabled() && b->isVisible())
            QVERIFY2(
                b->text() == QStringLiteral("Sair (Esc)") || b->text().contains(QStringLiteral("Histórico")),
                qPrintable(b->text()));
    }
}

// The level is the one of the moment: lowered while a record or a multicalibration
// is open, the next save, added instrument or start is refused before anything else
// is checked.
void TestAcessoInstrumentos::nivel_rebaixado_com_a_janela_aberta()
{
    Laboratorio l(1);
    Connector banco = l.t.banco();
    QPointer<Instrumentos_tela_detalhes> registro;
    QPointer<Multicalibracoes_tela_cadastrar> multical;
    l.abrir([&] {
        registro = qobject_cast<Instrumentos_tela_detalhes*>(
            abrir_detalhes_instrumento(l.t, l.registro(ModoInstrumento::editar, l.indicador), &l.principal));
        l.ligacoes().multicalibracao_sensores(l.t, &l.principal, l.sessao.usuario, l.definicao);
    });
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<Multicalibracoes_tela_cadastrar*>(w))
            multical = m;
    QVERIFY(registro && multical);

    banco.update(
        QStringLiteral("UPDATE acesso SET nv_instrumento = 4 WHERE id_usuario = ?"), { l.sessao.id_usuario });
    registro->alterar_registro();
    QVERIFY(tem_texto(registro, texto_recusa(4)));

    const QList<QPointer<QWidget>> novas = l.abrir([&] {
        multical->findChild<QPushButton*>(QStringLiteral("adicionar"))->click();
        multical->executar_calibracao();
    });
    QVERIFY(novas.isEmpty());
    QCOMPARE(l.t.mensagens.textos(), QStringList({ texto_recusa(4), texto_recusa(4) }));
    QCOMPARE(multical->fase(), Multicalibracoes_tela_cadastrar::Fase::configuracao);
}

QTEST_MAIN(TestAcessoInstrumentos)
#include "test_acesso_instrumentos.moc"
