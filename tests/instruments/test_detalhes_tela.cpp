// The instrument details window over the whole life of an instrument of each kind:
// created through the form, viewed, edited after a calibration moved its dates, and
// deleted from the list with everything that hangs on it.
#include "ambiente_de_teste.h"
#include "instruments/aba_faixas.h"
#include "instruments/faixas_tela_intervalo.h"
#include "instruments/instrumentos_tela_detalhes.h"
#include "instruments/instrumentos_tela_pontos.h"
#include "instruments/instrumentos_tela_principal.h"
#include "instruments/lista_pesquisa.h"
#include "kit/catalogo_janelas.h"
#include "linhas_de_teste.h"
#include "registros_de_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

using namespace termovix;

namespace {

// Owns the details window for one test. The window can delete itself on closing, and the QPointer
// then turns null, so the destructor's delete either removes a window that is still open or does
// nothing. Declare a Janela after the AmbienteDeTeste it uses, so that the window is destroyed
// before the environment behind it.
struct Janela {
    QPointer<Instrumentos_tela_detalhes> w;
    ~Janela() { delete w.data(); }
    // Looks a widget up by object name and type anywhere below the window. A wrong name stops the
    // whole run through qFatal, because the callers chain calls on the result without testing it.
    // Where a widget is expected to be absent, call findChild directly.
    template <typename T> T* achar(const QString& nome) const
    {
        // Needs a living window: once fechou() has returned true, w is null and no lookup may be
        // made through this Janela.
        T* f = w->findChild<T*>(nome);
        if (!f)
            qFatal("no widget %s", qPrintable(nome));
        return f;
    }
    QLineEdit* campo(const char* nome) const { return achar<QLineEdit>(QString::fromUtf8(nome)); }
    QPushButton* botao(const char* nome) const { return achar<QPushButton>(QString::fromUtf8(nome)); }
    QString mensagem() const { return achar<QLabel>(QStringLiteral("linha_verificacao"))->text(); }
    Aba_faixas* faixas() const { return achar<Aba_faixas>(QStringLiteral("aba_faixas")); }
    // The name belongs to the frame around a date; the text comes from the line edit found inside
    // it.
    QString data(const char* nome) const
    {
        return achar<QWidget>(QString::fromUtf8(nome))->findChild<QLineEdit*>()->text();
    }
    // The code field of a frame, where the pickers write the chosen id.
    QLineEdit* codigo_de(const char* quadro) const
    {
        return achar<QWidget>(QString::fromUtf8(quadro))->findChild<QLineEdit*>(QStringLiteral("codigo"));
    }
    // With WA_DeleteOnClose a closed window is only queued for deletion, and a test function does
    // not return to the event loop in between. The queued deletions are therefore delivered here
    // by hand, after which a null w means that the window really closed.
    bool fechou() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }
};

// The row must exist, since first() is called on the result without a check. Tests that use type 9
// insert it into tipo before they open a window.
QString descricao_tipo(Connector& b, int tipo)
{
    return b.select(QStringLiteral("SELECT descricao FROM tipo WHERE id = ?"), { tipo })
        .first()
        .value(0)
        .toString();
}

// Opens the window in the given mode and hands it to j. The id stays empty when creating, and
// atualizar is the callback that the edit test counts after a save.
void abrir(Janela& j, teste::AmbienteDeTeste& t, ModoInstrumento modo, int tipo,
    std::optional<qlonglong> id = {}, std::function<void()> atualizar = {})
{
    Connector b = t.banco();
    AberturaDetalhes a;
    a.modo = modo;
    a.id_tipo = tipo;
    a.tipo_descricao = descricao_tipo(b, tipo);
    a.id_instrumento = id;
    a.usuario = QStringLiteral("ana");
    teste::usuario_com_nivel(b, a.usuario, 1);
    a.atualizar = std::move(atualizar);
    // Types up to 8 are the automated ones; the user-defined type 9 is inserted with automacao 0,
    // so this flag agrees with its row.
    a.automacao = tipo <= 8;
    j.w = new Instrumentos_tela_detalhes(t.ambiente(), a);
    // This is what makes fechou() work: without the attribute a closed window would only be hidden
    // and w would never become null.
    j.w->setAttribute(Qt::WA_DeleteOnClose);
    j.w->show();
}

// The "Faixas" tab as the user fills it: the first range, its parameters dialog
// (with a span for the gauges and transmitters) and one point.
void definir_faixa_e_ponto(const Janela& j, const QString& ponto)
{
    Aba_faixas* aba = j.faixas();
    // A failed QVERIFY returns from this helper only. The failure is recorded, but the calling
    // test goes on with its next line.
    QVERIFY(aba->modelo_faixas->rowCount() > 0);
    aba->clicar_faixa(0);
    aba->duplo_clique_faixa(0);
    // A user-defined type has no parameters to choose ("não usado" from the start).
    auto* dialogo = j.w->findChild<Faixas_tela_intervalo*>();
    // Checks both directions at once. For type 9 there is no dialog and the parameter is already
    // "não usado", so true equals true; for a type with parameters the dialog exists and the
    // parameter is still open, so false equals false.
    QCOMPARE(dialogo == nullptr, aba->parametro1() == QStringLiteral("não usado"));
    // The dialog does not have the span fields for every type, so the pointer is tested before 0
    // to 100 is typed in.
    if (dialogo && dialogo->inicial) {
        dialogo->inicial->setText(QStringLiteral("0"));
        dialogo->final_->setText(QStringLiteral("100"));
    }
    if (dialogo)
        dialogo->confirmar();
    // Runs any deletion queued by confirming the dialog, so that the following steps work on the
    // tab and not on a leftover child window. The same is done after the point is confirmed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(aba->parametros_definidos());
    aba->adicionar_ponto();
    auto* pontos = j.w->findChild<Instrumentos_tela_pontos*>();
    QVERIFY(pontos);
    pontos->ponto->setText(ponto);
    pontos->resolucao->setText(QStringLiteral("0,1"));
    pontos->confirmar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(aba->tem_pontos());
}

// Inserts a standard and returns its id, the value the tests type into a code field. The fixed
// columns are there to be recognised later: ver_for, for example, must reappear in the "Versão"
// field of the furnace frame.
qlonglong padrao(Connector& b, int modelo, const QString& ident)
{
    return teste::inserir_padrao(b,
        { { QStringLiteral("identificacao"), ident },
            { QStringLiteral("fabricante"), QStringLiteral("Quelmar") },
            { QStringLiteral("n_serie"), QStringLiteral("NS-9") }, { QStringLiteral("id_modelo"), modelo },
            { QStringLiteral("mod_for"), QStringLiteral("BT") },
            { QStringLiteral("ver_for"), QStringLiteral("Oderan") } });
}

// The statement needs a single placeholder, for the id, and the count as its first column. A
// COUNT(*) without grouping yields a row even when nothing matches, so first() has something to
// read.
int contar(Connector& b, const QString& sql, qlonglong id)
{
    return b.select(sql, { id }).first().value(0).toInt();
}

} // namespace

// Each test builds its own AmbienteDeTeste and so does not depend on rows left by another. Qt Test
// pairs vida_do_instrumento with its _data slot by name and runs it once per row.
class TestDetalhesTela : public QObject {
    Q_OBJECT
private slots:
    void vida_do_instrumento_data();
    void vida_do_instrumento();
    void recusas_em_ordem();
    void indicador_com_multicalibracao();
    void cliente_do_instrumento();
    void falhas_do_banco();
};

void TestDetalhesTela::falhas_do_banco()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    b.insert(QStringLiteral(
        "INSERT INTO instrumento (identificacao, qtd_periodicidade, tipo_data_periodicidade, "
        "qtd_notificar, tipo_data_notificar, id_status, id_tipo, id_faixa, id_situacao, parametro1) "
        "VALUES ('X', 1, 4, 1, 1, 3, 9, 1, 1, 'não usado')"));
    // Read at once, because the inserts below would replace the last inserted id.
    const qlonglong id = b.codigo_inserido;
    b.insert(QStringLiteral("INSERT INTO tipo (id, descricao, automacao) VALUES (9, 'Paquímetro', 0)"));
    b.insert(QStringLiteral("INSERT INTO ponto (valor, tolerancia, resolucao, id_instrumento, id_faixa) "
                            "VALUES ('1', '', '1', ?, 1)"),
        { id });
    // A successful save deletes this row, as the life cycle test shows. Finding it still there
    // after the refused save proves that the earlier statements were rolled back.
    b.insert(QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, 1)"), { id });

    // Saving: the failing statement's message, the window open, nothing half-written.
    // The record's update is the save's last statement.
    b.update(QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON instrumento "
                            "BEGIN SELECT RAISE(ABORT, 'gravação recusada'); END"));
    {
        // The inner scope destroys the window, which is still open after the refused save, before
        // the table is renamed below.
        Janela j;
        abrir(j, t, ModoInstrumento::editar, 9, id);
        // The new value differs from the stored "X", so a partly kept save would show up in the
        // last comparison of this block.
        j.campo("identificacao")->setText(QStringLiteral("Y"));
        j.botao("salvar")->click();
        QCOMPARE(t.mensagens.caixas.size(), 1);
        QCOMPARE(t.mensagens.caixas.last().titulo, QString());
        QCOMPARE(t.mensagens.caixas.last().texto, QStringLiteral("gravação recusada"));
        QVERIFY(!j.fechou());
        QCOMPARE(
            contar(b, QStringLiteral("SELECT COUNT(*) FROM notificacoes WHERE id_instrumento = ?"), id), 1);
        QCOMPARE(b.select(QStringLiteral("SELECT identificacao FROM instrumento WHERE id = ?"), { id })
                     .first()
                     .value(0),
            QVariant(QStringLiteral("X")));
    }
    // Loading: the message, and the window goes.
    t.mensagens.caixas.clear();
    // Any query on ponto now fails, which makes loading the instrument fail. The message list was
    // emptied first so that the count of one covers this failure alone.
    b.update(QStringLiteral("ALTER TABLE ponto RENAME TO pontos_antigos"));
    Janela k;
    abrir(k, t, ModoInstrumento::visualizar, 9, id);
    QCOMPARE(t.mensagens.caixas.size(), 1);
    QVERIFY(t.mensagens.caixas.first().texto.contains(QStringLiteral("ponto")));
    // The window may not vanish while it is being opened, because abrir still sets an attribute
    // and calls show() on it after construction. Its closing is expected only once the test clock
    // has been advanced, here by zero.
    t.tempo.avancar(0);
    QVERIFY(k.fechou());
}

void TestDetalhesTela::vida_do_instrumento_data()
{
    // The columns are the type id, the point to enter and the title of the standards tab. An empty
    // title means that the type has no such tab. The points lie inside the range used: 50 within 0
    // to 100, or 10 within the 0 to 50 of type 9.
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("ponto");
    QTest::addColumn<QString>("aba_padroes");
    QTest::newRow("1 manômetro analógico") << 1 << "50"
                                           << "Calibrador padrão";
    QTest::newRow("2 indicador") << 2 << "100"
                                 << "Calibração";
    QTest::newRow("3 transmissor de temperatura") << 3 << "50"
                                                  << "Calibrador padrão";
    QTest::newRow("4 sensor em forno") << 4 << "100"
                                       << "Padrões";
    QTest::newRow("5 transmissor de pressão") << 5 << "50"
                                              << "Calibrador padrão";
    QTest::newRow("8 manômetro digital") << 8 << "50"
                                         << "Calibrador padrão";
    QTest::newRow("9 tipo do usuário") << 9 << "10"
                                       << "";
}

void TestDetalhesTela::vida_do_instrumento()
{
    QFETCH(int, tipo);
    QFETCH(QString, ponto);
    QFETCH(QString, aba_padroes);
    teste::AmbienteDeTeste t; // today is 14/03/2025
    Connector b = t.banco();
    // Only the user-defined type has to be added; the other types come with the test database. It
    // needs a range as well, because definir_faixa_e_ponto requires at least one row in the
    // "Faixas" tab.
    if (tipo == 9) {
        b.insert(QStringLiteral(
            "INSERT INTO tipo (id, descricao, automacao) VALUES (9, 'Termômetro de vidro', 0)"));
        b.insert(QStringLiteral("INSERT INTO faixa (nome, id_tipo, id_unidade, minimo, maximo) "
                                "VALUES ('0 a 50 °C', 9, 1, '0', '50')"));
    }
    const qlonglong calibrador = padrao(b, 1, QStringLiteral("KES-1"));
    const qlonglong forno = padrao(b, 4, QStringLiteral("FORNO-1"));

    // Create.
    Janela j;
    abrir(j, t, ModoInstrumento::cadastrar, tipo);
    QCOMPARE(j.w->windowTitle(), QStringLiteral("Tela de Cadastro - ") + descricao_tipo(b, tipo));
    auto* abas = j.achar<QTabWidget>(QStringLiteral("abas"));
    QStringList titulos;
    for (int i = 0; i < abas->count(); ++i)
        titulos << abas->tabText(i);
    // The order counts as well as the titles. With a standards tab there are five, the standards
    // one standing third; type 9 has four.
    QStringList esperadas { QStringLiteral("Informações gerais"), QStringLiteral("Cliente (Opcional)") };
    if (!aba_padroes.isEmpty())
        esperadas << aba_padroes;
    esperadas << QStringLiteral("Faixas") << QStringLiteral("Notificações");
    QCOMPARE(titulos, esperadas);
    // The form starts with status 2, but the row saved without any calibration is expected to hold
    // 3, as the comparison after saving shows.
    QCOMPARE(j.campo("status_id")->text(), QStringLiteral("2"));
    QCOMPARE(j.data("data_cadastro"), QStringLiteral("14/03/2025"));
    // A new instrument cannot be made inactive; the edit further down can do it.
    QVERIFY(!j.achar<QRadioButton>(QStringLiteral("inativo"))->isEnabled());

    j.campo("identificacao")->setText(QStringLiteral("INS-%1").arg(tipo));
    j.campo("fabricante")->setText(QStringLiteral("Fab"));
    // The trailing line break is deliberate: the stored text is expected without it, while the
    // break between the two lines must survive.
    j.achar<QPlainTextEdit>(QStringLiteral("observacoes"))
        ->setPlainText(QStringLiteral("linha 1\nlinha 2\n"));
    j.achar<QSpinBox>(QStringLiteral("periodicidade"))->setValue(1);
    j.achar<QComboBox>(QStringLiteral("unidade_periodicidade"))->setCurrentText(QStringLiteral("ano(s)"));
    j.achar<QSpinBox>(QStringLiteral("notificar"))->setValue(1);
    j.achar<QComboBox>(QStringLiteral("unidade_notificar"))->setCurrentText(QStringLiteral("mês(es)"));
    definir_faixa_e_ponto(j, ponto);
    // Type 4 needs two standards, and the furnace is asked for first. Having passed this block it
    // also enters the next one, where the missing calibrator is reported.
    if (tipo == 4) {
        j.botao("salvar")->click();
        QCOMPARE(j.mensagem(), QStringLiteral("Defina o forno padrão"));
        // Setting the code is enough to make the form look the standard up and fill the other
        // fields of the frame.
        j.codigo_de("forno")->setText(QString::number(forno));
        QCOMPARE(j.achar<QWidget>(QStringLiteral("forno"))
                     ->findChild<QLineEdit*>(QStringLiteral("Versão"))
                     ->text(),
            QStringLiteral("Oderan"));
    }
    if (tipo <= 8) {
        j.botao("salvar")->click();
        QCOMPARE(j.mensagem(), QStringLiteral("Defina o calibrador padrão"));
        j.codigo_de("calibrador")->setText(QString::number(calibrador));
        QCOMPARE(j.achar<QWidget>(QStringLiteral("calibrador"))
                     ->findChild<QLineEdit*>(QStringLiteral("Tipo/Modelo"))
                     ->text(),
            QStringLiteral("Kestro 100"));
    }
    int atualizou = 0;
    j.botao("salvar")->click();
    QCOMPARE(j.mensagem(), QString());
    QVERIFY(j.fechou());
    QVERIFY(
        t.toasts.contem(TipoToast::success, QStringLiteral("Instrumento cadastrado com êxito"), QString()));
    // This database has received a single instrument, so the highest id is the one just saved.
    const qlonglong id
        = b.select(QStringLiteral("SELECT MAX(id) FROM instrumento")).first().value(0).toLongLong();
    // The three dates are empty because the instrument has never been calibrated, and the 1 after
    // the type says that id_cliente is NULL. Only type 4 leaves comprimento empty. The outer
    // parentheses around the expected list keep its commas from being taken as separate macro
    // arguments.
    QCOMPARE(
        b.select(QStringLiteral("SELECT identificacao, observacoes, ultima_calibracao, proxima_calibracao, "
                                "proxima_notificacao, id_status, id_situacao, id_tipo, id_cliente IS NULL, "
                                "comprimento FROM instrumento WHERE id = ?"),
             { id })
            .first(),
        (QVariantList { QStringLiteral("INS-%1").arg(tipo), "linha 1\nlinha 2", "", "", "", 3, 1, tipo, 1,
            tipo == 4 ? "" : "Não aplicável" }));
    QCOMPARE(contar(b, QStringLiteral("SELECT COUNT(*) FROM ponto WHERE id_instrumento = ?"), id), 1);
    // Type 4 is linked to its furnace and its calibrator, the other automated types to a
    // calibrator only, and type 9 to nothing.
    QCOMPARE(
        contar(b, QStringLiteral("SELECT COUNT(*) FROM padrao_x_instrumento WHERE id_instrumento = ?"), id),
        tipo == 4       ? 2
            : tipo <= 8 ? 1
                        : 0);

    // A calibration moved the dates; a user had dismissed its notification.
    b.update(QStringLiteral("UPDATE instrumento SET ultima_calibracao = '10/01/2024', proxima_calibracao = "
                            "'09/01/2025', proxima_notificacao = '10/12/2024' WHERE id = ?"),
        { id });
    b.insert(QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, 1)"), { id });

    // View: loaded and locked.
    {
        Janela v;
        abrir(v, t, ModoInstrumento::visualizar, tipo, id);
        QCOMPARE(v.campo("identificacao")->text(), QStringLiteral("INS-%1").arg(tipo));
        QVERIFY(v.campo("identificacao")->isReadOnly());
        QCOMPARE(v.data("proxima_calibracao"), QStringLiteral("09/01/2025"));
        // Uses findChild directly, since achar would abort the run for a button that is rightly
        // missing.
        QVERIFY(!v.w->findChild<QPushButton*>(QStringLiteral("salvar")));
        QVERIFY(!v.achar<QSpinBox>(QStringLiteral("periodicidade"))->isEnabled());
        QVERIFY(!v.botao("selecionar_cliente")->isEnabled());
        if (tipo <= 8)
            QVERIFY(!v.botao("remover_calibrador")->isEnabled());
        if (tipo == 4)
            QVERIFY(!v.botao("selecionar_padrao")->isEnabled());
        QCOMPARE(v.faixas()->pontos().size(), 1);
    }

    // Edit: six months instead of a year moves the due date to the last calibration + 180 days.
    Janela e;
    // The counter is captured by reference and declared before this window, so it outlives the
    // callback.
    abrir(e, t, ModoInstrumento::editar, tipo, id, [&atualizou] { ++atualizou; });
    // The period can be edited here because the record has a last calibration; without one the
    // controls stay locked, as the indicator test checks.
    QVERIFY(e.achar<QSpinBox>(QStringLiteral("periodicidade"))->isEnabled());
    e.achar<QSpinBox>(QStringLiteral("periodicidade"))->setValue(6);
    e.achar<QComboBox>(QStringLiteral("unidade_periodicidade"))->setCurrentText(QStringLiteral("mês(es)"));
    // 10/01/2024 plus 6 × 30 = 180 days gives 08/07/2024, and the lead of one month takes off 30
    // days, giving 08/06/2024. Both fields follow the controls before anything is saved.
    QCOMPARE(e.data("proxima_calibracao"), QStringLiteral("08/07/2024"));
    QCOMPARE(e.data("proxima_notificacao"), QStringLiteral("08/06/2024"));
    e.achar<QRadioButton>(QStringLiteral("inativo"))->setChecked(true);
    e.botao("salvar")->click();
    QCOMPARE(e.mensagem(), QString());
    QVERIFY(e.fechou());
    QCOMPARE(atualizou, 1);
    QVERIFY(t.toasts.contem(TipoToast::success, QStringLiteral("Cadastro atualizado com êxito"), QString()));
    QCOMPARE(b.select(QStringLiteral("SELECT proxima_calibracao, proxima_notificacao, qtd_periodicidade, "
                                     "tipo_data_periodicidade, id_situacao FROM instrumento WHERE id = ?"),
                  { id })
                 .first(),
        (QVariantList { "08/07/2024", "08/06/2024", 6, 3, 2 }));
    // Since the due date moved, the user's dismissal is gone and the new notification can appear.
    // The point count below must still be 1: saving again may neither lose nor duplicate points.
    QCOMPARE(contar(b, QStringLiteral("SELECT COUNT(*) FROM notificacoes WHERE id_instrumento = ?"), id), 0);
    QCOMPARE(contar(b, QStringLiteral("SELECT COUNT(*) FROM ponto WHERE id_instrumento = ?"), id), 1);

    // Delete from the list (the record is inactive now: "Todos"), as the same user.
    Instrumentos_tela_principal lista(t.ambiente(), Sessao { QStringLiteral("ana"), 0 });
    lista.findChild<QRadioButton*>(QStringLiteral("todos"))->setChecked(true);
    lista.findChild<QLineEdit*>(QStringLiteral("codigo"))->setText(QString::number(id));
    lista.pesquisar();
    QCOMPARE(lista.findChild<QTableView*>(QStringLiteral("tabela"))->model()->rowCount(), 1);
    // The answer has to be in place before the click, because the deletion asks for confirmation
    // while the click is being handled.
    t.mensagens.respostas = { Mensagens::Resposta::sim };
    lista.findChild<QPushButton*>(QStringLiteral("excluir"))->click();
    QCOMPARE(lista.findChild<QTableView*>(QStringLiteral("tabela"))->model()->rowCount(), 0);
    // Besides the record itself, its points and its links to standards must be gone.
    for (const char* sql : { "SELECT COUNT(*) FROM instrumento WHERE id = ?",
             "SELECT COUNT(*) FROM ponto WHERE id_instrumento = ?",
             "SELECT COUNT(*) FROM padrao_x_instrumento WHERE id_instrumento = ?" })
        QCOMPARE(contar(b, QString::fromLatin1(sql), id), 0);
}

// Corrects one refusal at a time to fix the order of the checks: parameters, required fields,
// periods and finally points. Six saves are tried and none may write a row or close the window.
void TestDetalhesTela::recusas_em_ordem()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    Janela j;
    abrir(j, t, ModoInstrumento::cadastrar, 3);
    QPushButton* salvar = j.botao("salvar");
    salvar->click();
    QCOMPARE(j.mensagem(), QStringLiteral("Não foram definidos os parâmetros do instrumento"));
    Aba_faixas* aba = j.faixas();
    aba->clicar_faixa(0);
    aba->duplo_clique_faixa(0);
    auto* dialogo = j.w->findChild<Faixas_tela_intervalo*>();
    dialogo->inicial->setText(QStringLiteral("0"));
    dialogo->final_->setText(QStringLiteral("100"));
    dialogo->confirmar();
    salvar->click();
    QCOMPARE(j.mensagem(), QStringLiteral("Todos os campos obrigatórios devem ser preenchidos"));
    j.campo("identificacao")->setText(QStringLiteral("TT"));
    // 2 months of lead on 30 days of periodicity.
    j.achar<QSpinBox>(QStringLiteral("periodicidade"))->setValue(30);
    j.achar<QSpinBox>(QStringLiteral("notificar"))->setValue(2);
    j.achar<QComboBox>(QStringLiteral("unidade_notificar"))->setCurrentText(QStringLiteral("mês(es)"));
    salvar->click();
    QCOMPARE(j.mensagem(), QStringLiteral("O prazo para notificar não pode ser maior que a periodicidade"));
    // In cadastrar the dates are never shown.
    QCOMPARE(j.data("proxima_calibracao"), QString());
    j.achar<QSpinBox>(QStringLiteral("notificar"))->setValue(1);
    // The lead of one month also exceeds a periodicity of zero, so this message shows that the
    // zero check comes before the comparison of the two periods.
    j.achar<QSpinBox>(QStringLiteral("periodicidade"))->setValue(0);
    salvar->click();
    QCOMPARE(j.mensagem(), QStringLiteral("O valor de (periodicidade) não pode ser zero"));
    j.achar<QSpinBox>(QStringLiteral("periodicidade"))->setValue(30);
    j.achar<QSpinBox>(QStringLiteral("notificar"))->setValue(0);
    salvar->click();
    QCOMPARE(j.mensagem(), QStringLiteral("O valor de (notificar com) não pode ser zero"));
    // 30 days of lead on 30 days of periodicity passes: only a longer lead is refused. The unit is
    // changed before saving, as 30 months would fail.
    j.achar<QSpinBox>(QStringLiteral("notificar"))->setValue(30);
    j.achar<QComboBox>(QStringLiteral("unidade_notificar"))->setCurrentText(QStringLiteral("dia(s)"));
    salvar->click();
    QCOMPARE(j.mensagem(), QStringLiteral("Defina pontos de calibração para o instrumento"));
    QCOMPARE(b.select(QStringLiteral("SELECT COUNT(*) FROM instrumento")).first().value(0).toInt(), 0);
    QVERIFY(!j.fechou());
}

void TestDetalhesTela::indicador_com_multicalibracao()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    b.insert(QStringLiteral("INSERT INTO multicalibracoes (id, nome) VALUES (4, 'Ind 1')"));
    const qlonglong calibrador = padrao(b, 2, QStringLiteral("KES-2"));
    Janela j;
    abrir(j, t, ModoInstrumento::cadastrar, 2);
    j.campo("identificacao")->setText(QStringLiteral("IND"));
    definir_faixa_e_ponto(j, QStringLiteral("100"));
    j.codigo_de("calibrador")->setText(QString::number(calibrador));
    // The calibrator is the option in force when the form opens, so only its remove button is
    // enabled.
    QVERIFY(j.botao("remover_calibrador")->isEnabled());
    QVERIFY(!j.botao("remover_multicalibracao")->isEnabled());
    // Choosing the multicalibration option clears the calibrator.
    j.achar<QRadioButton>(QStringLiteral("opcao_multicalibracao"))->click();
    QCOMPARE(j.codigo_de("calibrador")->text(), QString());
    QVERIFY(!j.botao("remover_calibrador")->isEnabled());
    QVERIFY(j.botao("remover_multicalibracao")->isEnabled());
    j.botao("salvar")->click();
    QCOMPARE(j.mensagem(), QStringLiteral("Defina a multicalibração"));
    j.codigo_de("multicalibracao")->setText(QStringLiteral("4"));
    QCOMPARE(j.achar<QWidget>(QStringLiteral("multicalibracao"))
                 ->findChild<QLineEdit*>(QStringLiteral("Nome"))
                 ->text(),
        QStringLiteral("Ind 1"));
    j.botao("salvar")->click();
    QVERIFY(j.fechou());
    const qlonglong id
        = b.select(QStringLiteral("SELECT MAX(id) FROM instrumento")).first().value(0).toLongLong();
    // For an indicator in a multicalibration the link is kept in multicalibracao_x_sensor, with
    // the instrument's id in id_sensor, and no row goes to padrao_x_instrumento.
    QCOMPARE(b.select(QStringLiteral("SELECT id_padrao FROM multicalibracao_x_sensor WHERE id_sensor = ?"),
                 { id }),
        (Linhas { { 4 } }));
    QCOMPARE(
        contar(b, QStringLiteral("SELECT COUNT(*) FROM padrao_x_instrumento WHERE id_instrumento = ?"), id),
        0);

    // Loaded again: the option follows the membership.
    Janela e;
    abrir(e, t, ModoInstrumento::editar, 2, id);
    QVERIFY(e.achar<QRadioButton>(QStringLiteral("opcao_multicalibracao"))->isChecked());
    QCOMPARE(e.codigo_de("multicalibracao")->text(), QStringLiteral("4"));
    // Never calibrated: the period controls stay locked, and the dates empty.
    QVERIFY(!e.achar<QSpinBox>(QStringLiteral("periodicidade"))->isEnabled());
    // Going back to a calibrator must swap the links on saving: the membership row disappears and
    // a single calibrator row takes its place.
    e.achar<QRadioButton>(QStringLiteral("opcao_calibrador"))->click();
    e.codigo_de("calibrador")->setText(QString::number(calibrador));
    e.botao("salvar")->click();
    QVERIFY(e.fechou());
    QVERIFY(b.select(QStringLiteral("SELECT 1 FROM multicalibracao_x_sensor WHERE id_sensor = ?"), { id })
                .isEmpty());
    // desc is an SQL keyword, so the column name has to be quoted.
    QCOMPARE(b.select(QStringLiteral(
                          "SELECT id_padrao, \"desc\" FROM padrao_x_instrumento WHERE id_instrumento = ?"),
                 { id }),
        (Linhas { { calibrador, "CALIBRADOR" } }));
}

void TestDetalhesTela::cliente_do_instrumento()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    b.insert(
        QStringLiteral("INSERT INTO cliente (nome, cpf_cnpj, id_situacao) VALUES ('Usina', '12.345', 1)"));
    // Taken before the next insert, which would replace it with the id of another row.
    const qlonglong cliente = b.codigo_inserido;
    b.insert(QStringLiteral("INSERT INTO tipo (id, descricao, automacao) VALUES (9, 'Paquímetro', 0)"));
    Janela j;
    abrir(j, t, ModoInstrumento::cadastrar, 9);
    QLineEdit* codigo = j.codigo_de("cliente");
    codigo->setText(QString::number(cliente));
    auto* quadro = j.achar<QWidget>(QStringLiteral("cliente"));
    QCOMPARE(quadro->findChild<QLineEdit*>(QStringLiteral("CPF/CNPJ"))->text(), QStringLiteral("12.345"));
    // No client has this code, so the fields must be emptied and not keep the data of the previous
    // one.
    codigo->setText(QStringLiteral("999"));
    QCOMPARE(quadro->findChild<QLineEdit*>(QStringLiteral("CPF/CNPJ"))->text(), QString());
    // Filled again so that the remove button has a client to clear; otherwise the empty fields
    // below would prove nothing.
    codigo->setText(QString::number(cliente));
    j.botao("remover_cliente")->click();
    QCOMPARE(codigo->text(), QString());
    QCOMPARE(quadro->findChild<QLineEdit*>(QStringLiteral("Nome (*)"))->text(), QString());
}

// Creates the application object and runs the slots. As the Q_OBJECT class is defined in this
// source file, its moc output has to be included below it.
QTEST_MAIN(TestDetalhesTela)
#include "test_detalhes_tela.moc"
