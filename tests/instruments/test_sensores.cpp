// The sensor details window (thermocouples and resistance thermometers): the
// refusals in order, the choices of the specific tab, the saves, due dates and modes.
#include "ambiente_de_teste.h"
#include "instruments/instrumento_ligacoes.h"
#include "instruments/instrumentos_tela_detalhes_sensores.h"
#include "instruments/sensor_registro.h"
#include "registros_de_teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace termovix;

// Lets the data tables carry the mode as a column value for QFETCH. The macro has to stand at
// global scope, outside the namespace that follows.
Q_DECLARE_METATYPE(termovix::ModoInstrumento)

namespace {

// The window may delete itself on closing, so it is held by a QPointer, which turns null at that
// moment. The lookups below use the pointer directly and must not be called once fechou has
// returned true.
struct Janela {
    QPointer<Instrumentos_tela_detalhes_sensores> w;
    // Covers the windows a test leaves open. After a close that already deleted the window this
    // deletes null, which does nothing.
    ~Janela() { delete w.data(); }
    template <typename T> T* achar(const char* nome) const
    {
        // Searches by type and object name through all the children. A missing widget stops the
        // run with its name, so a widget expected to be absent must be looked up with findChild
        // instead.
        T* f = w->findChild<T*>(QString::fromUtf8(nome));
        if (!f)
            qFatal("no widget %s", nome);
        return f;
    }
    QLineEdit* campo(const char* nome) const { return achar<QLineEdit>(nome); }
    QComboBox* combo(const char* nome) const { return achar<QComboBox>(nome); }
    QPushButton* botao(const char* nome) const { return achar<QPushButton>(nome); }
    // Closing deletes the window on the next turn of the event loop.
    bool fechou() const
    {
        // A deferred deletion waits for an event loop, and none is running here, so it is
        // delivered by hand. A window that was not closed has none pending and survives the call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }
    // The text of the refusal shown in the form; empty when the last check found nothing to
    // refuse.
    QString mensagem() const { return achar<QLabel>("linha_verificacao")->text(); }
    // Selects an item as a user would. Setting the text from code does not emit activated, so the
    // signal is sent afterwards with the new index; without it the fields that follow the choice
    // would stay as they were.
    void escolher(const char* nome, const QString& texto) const
    {
        QComboBox* c = combo(nome);
        c->setCurrentText(texto);
        emit c->activated(c->currentIndex());
    }
};

// Fills the caller's Janela instead of returning one, so a link can capture the Janela before its
// window exists. Type 6 gets the thermocouple description and any other value the resistance
// thermometer one; the tests pass 6 or 7.
void abrir(Janela& j, teste::AmbienteDeTeste& t, ModoInstrumento modo, int tipo,
    std::optional<qlonglong> id = {}, std::function<void()> atualizar = {},
    LigacoesInstrumentos ligacoes = {})
{
    AberturaDetalhes a;
    a.ligacoes = std::move(ligacoes);
    a.modo = modo;
    a.id_tipo = tipo;
    a.tipo_descricao = tipo == 6 ? QStringLiteral("Termopar") : QStringLiteral("Termorresistência");
    a.id_instrumento = id;
    a.usuario = QStringLiteral("ana");
    Connector banco = t.banco();
    // The user gets level 1 on each opening, so a locked field comes from the mode or the record
    // and not from the access.
    teste::usuario_com_nivel(banco, a.usuario, 1);
    a.atualizar = std::move(atualizar);
    j.w = new Instrumentos_tela_detalhes_sensores(t.ambiente(), a);
    // Makes closing the window delete it, which is what fechou looks for.
    j.w->setAttribute(Qt::WA_DeleteOnClose);
    j.w->show();
}

// Inserts a sensor directly, without the form. The wires go in parametro1 and probe_auxiliar is 0.
// The terms are fixed at 1 year and 1 month: unit 4 is "ano(s)" and unit 3 is "mês(es)", as the
// saved values in cadastrar_termopar show.
qlonglong novo_sensor(Connector& b, int tipo, qlonglong faixa, const QString& fios,
    const QString& ultima = {}, const QString& proxima = {}, const QString& notificacao = {})
{
    b.insert(QStringLiteral(
                 "INSERT INTO instrumento (identificacao, data_cadastro, ultima_calibracao, "
                 "proxima_calibracao, proxima_notificacao, qtd_periodicidade, tipo_data_periodicidade, "
                 "qtd_notificar, tipo_data_notificar, id_status, id_tipo, id_faixa, id_situacao, "
                 "parametro1, tipo_sensor, resolucao_sensor, probe_auxiliar) "
                 "VALUES ('S-1', '01/01/2024', ?, ?, ?, 1, 4, 1, 3, 3, ?, ?, 1, ?, 'desc', '0.1', '0')"),
        { ultima, proxima, notificacao, tipo, faixa, fios });
    return b.codigo_inserido;
}

// The column list is put into the SQL text because a placeholder can stand for a value but not for
// column names. The id must exist, since first() needs at least one row.
QVariantList linha(Connector& b, qlonglong id, const QString& colunas)
{
    return b.select(QStringLiteral("SELECT %1 FROM instrumento WHERE id = ?").arg(colunas), { id }).first();
}

} // namespace

class TestSensores : public QObject {
    Q_OBJECT
private slots:
    void recusas_data();
    void recusas();
    void cadastrar_termopar();
    void selecionar_cadastro_escolhe_a_multicalibracao();
    void recusas_na_janela();
    void termorresistencia_conector_e_fios();
    void editar_reescreve_multicalibracao_e_mantem_notificacoes();
    void datas_seguem_a_periodicidade();
    void visualizar_bloqueia_tudo();
    void sair_com_alteracoes_pergunta_data();
    void sair_com_alteracoes_pergunta();
    void registro_ilegivel_fecha_a_janela_data();
    void registro_ilegivel_fecha_a_janela();
};

// The first column names the fields to break, joined by "+". Where several are broken the expected
// text is the first refusal in the order of the checks, so each such row fixes the order of two
// neighbouring checks. An empty expected text means the record is accepted.
void TestSensores::recusas_data()
{
    QTest::addColumn<QString>("quebrar");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("resolução vazia, e o resto também")
        << "resolucao+multical+identificacao"
        << "Informe apenas números e um separador decimal no valor da resolução";
    QTest::newRow("resolução não numérica")
        << "abc"
        << "Informe apenas números e um separador decimal no valor da resolução";
    QTest::newRow("multicalibração antes da identificação") << "multical+identificacao"
                                                            << "Defina a multicalibração";
    QTest::newRow("identificação antes da descrição") << "identificacao+descricao"
                                                      << "Defina a identificação/tag do sensor";
    QTest::newRow("descrição antes dos prazos") << "descricao+antecedencia"
                                                << "Defina uma descrição completa para o sensor";
    QTest::newRow("antecedência maior que a periodicidade")
        << "antecedencia"
        << "O prazo para notificar não pode ser maior que a periodicidade";
    QTest::newRow("periodicidade zero") << "periodicidade+notificar"
                                        << "O valor de (periodicidade) não pode ser zero";
    QTest::newRow("antecedência zero") << "notificar"
                                       << "O valor de (notificar com) não pode ser zero";
    QTest::newRow("resolução com vírgula") << "virgula"
                                           << "";
}

// Starts from an acceptable record and breaks the named parts, then calls the check directly with
// no window involved.
void TestSensores::recusas()
{
    QFETCH(QString, quebrar);
    QFETCH(QString, esperado);
    // The terms keep their default values, which pass the checks: the row with the comma changes
    // only the resolution and expects no refusal.
    RegistroInstrumento r;
    r.identificacao = QStringLiteral("S");
    r.tipo_sensor = QStringLiteral("Termopar tipo K");
    r.resolucao_sensor = QStringLiteral("0.1");
    bool opcao = false;
    // Split into whole words, so each name matches only itself and not a part of a longer one.
    const QStringList q = quebrar.split(u'+');
    if (q.contains(QStringLiteral("resolucao")))
        r.resolucao_sensor.clear();
    if (q.contains(QStringLiteral("abc")))
        r.resolucao_sensor = QStringLiteral("abc");
    if (q.contains(QStringLiteral("virgula")))
        r.resolucao_sensor = QStringLiteral("0,01");
    // Turns the multicalibration option on while the call below passes no multicalibration, which
    // is the combination to be refused.
    if (q.contains(QStringLiteral("multical")))
        opcao = true;
    if (q.contains(QStringLiteral("identificacao")))
        r.identificacao.clear();
    if (q.contains(QStringLiteral("descricao")))
        r.tipo_sensor.clear();
    if (q.contains(QStringLiteral("antecedencia"))) {
        // 30 against 2 would pass if only the quantities were compared. Two months are longer than
        // 30 days, so the check has to weigh the units as well.
        r.periodicidade = { 30, QStringLiteral("dia(s)") };
        r.notificar = { 2, QStringLiteral("mês(es)") };
    }
    // Only the quantity becomes zero; the unit keeps its default.
    if (q.contains(QStringLiteral("periodicidade")))
        r.periodicidade.quantidade = 0;
    if (q.contains(QStringLiteral("notificar")))
        r.notificar.quantidade = 0;
    QCOMPARE(sensor::verificar({ r, opcao, std::nullopt, QStringLiteral("14/03/2025") }), esperado);
}

void TestSensores::cadastrar_termopar()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    Janela j;
    abrir(j, t, ModoInstrumento::cadastrar, 6);
    QCOMPARE(j.w->windowTitle(), QStringLiteral("Tela de Cadastro - Termopar"));
    QVERIFY(!j.achar<QRadioButton>("ativo")->isEnabled());
    // A new sensor starts with 2 days of periodicity and 1 day of notice, a pair that already
    // respects the rule that the notice is not longer than the period.
    QCOMPARE(j.achar<QSpinBox>("periodicidade")->value(), 2);
    QCOMPARE(j.achar<QSpinBox>("notificar")->value(), 1);
    QCOMPARE(j.combo("unidade_periodicidade")->currentText(), QStringLiteral("dia(s)"));
    // The form shows status 2 for a new sensor, yet the saved row checked at the end of this test
    // has id_status 3.
    QCOMPARE(j.campo("status_id")->text(), QStringLiteral("2"));
    QCOMPARE(j.combo("tipo_elemento")->currentText(), QStringLiteral("K"));
    QVERIFY(j.achar<QRadioButton>("opcao_forno")->isChecked());
    // The furnace option is on and no multicalibration is chosen, so there is nothing to remove.
    QVERIFY(!j.botao("remover_multicalibracao")->isEnabled());
    // Picking the multicalibration needs the multicalibration list, not built here.
    QVERIFY(!j.botao("selecionar_cadastro")->isEnabled());

    // Choosing the element rewrites the description to match it. The description can still be
    // edited afterwards, and the edited text is what gets saved.
    j.escolher("tipo_elemento", QStringLiteral("J"));
    QCOMPARE(j.combo("descricao")->currentText(), QStringLiteral("Termopar tipo J"));
    j.combo("descricao")->setEditText(QStringLiteral("Termopar J isolação mineral"));
    j.campo("identificacao")->setText(QStringLiteral("TP-J-01"));
    // Enter checks the typed text; neither combo adds it to its suggestions.
    for (const char* nome : { "resolucao", "descricao" }) {
        QComboBox* c = j.combo(nome);
        // By default an editable combo box adds the typed text to its list on Return, so the count
        // is taken before the key and compared after it.
        const int sugestoes = c->count();
        const QString antes = c->currentText();
        c->setEditText(QStringLiteral("abc"));
        QTest::keyClick(c->lineEdit(), Qt::Key_Return);
        QCOMPARE(c->count(), sugestoes);
        // Puts the earlier text back, or "abc" would stay as the description that is saved below.
        c->setEditText(antes);
    }
    // Typed with a comma; the saved value is "0.01", with a point.
    j.combo("resolucao")->setEditText(QStringLiteral("0,01"));
    j.achar<QSpinBox>("periodicidade")->setValue(1);
    j.combo("unidade_periodicidade")->setCurrentText(QStringLiteral("ano(s)"));
    j.achar<QSpinBox>("notificar")->setValue(1);
    j.combo("unidade_notificar")->setCurrentText(QStringLiteral("mês(es)"));
    // The dates are worked out for the checks only.
    QCOMPARE(j.achar<QWidget>("proxima_calibracao")->findChild<QLineEdit*>()->text(), QString());

    j.botao("salvar")->click();
    // A successful save closes the window by itself. The Janela is not used again after this.
    QVERIFY(j.fechou());
    QVERIFY(
        t.toasts.contem(TipoToast::success, QStringLiteral("Instrumento cadastrado com êxito"), QString()));
    // The sensor just saved is the one with the highest id.
    const qlonglong id
        = b.select(QStringLiteral("SELECT MAX(id) FROM instrumento")).first().value(0).toLongLong();
    // The whole row as saved. The element J decides range 302, the registration date is the test's
    // current day, and the three calibration dates stay empty because the sensor was never
    // calibrated. A thermocouple stores "-" where a resistance thermometer stores its wires.
    QCOMPARE(linha(b, id,
                 QStringLiteral("identificacao, data_cadastro, ultima_calibracao, proxima_calibracao, "
                                "proxima_notificacao, qtd_periodicidade, tipo_data_periodicidade, "
                                "qtd_notificar, tipo_data_notificar, id_status, id_tipo, id_faixa, "
                                "id_situacao, id_cliente IS NULL, parametro1, parametro2, tipo_sensor, "
                                "resolucao_sensor, probe_auxiliar")),
        (QVariantList { "TP-J-01", "14/03/2025", "", "", "", 1, 4, 1, 3, 3, 6, 302, 1, 1, "-", "",
            "Termopar J isolação mineral", "0.01", 0 }));
}

void TestSensores::recusas_na_janela()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    Janela j;
    abrir(j, t, ModoInstrumento::cadastrar, 7);
    j.campo("identificacao")->setText(QStringLiteral("PT"));
    j.combo("descricao")->setEditText(QStringLiteral("Pt100"));
    j.combo("resolucao")->setEditText(QStringLiteral("abc"));
    QPushButton* salvar = j.botao("salvar");
    salvar->click();
    // The refusal appears inside the form, and the field at fault is marked through its style
    // sheet.
    QCOMPARE(
        j.mensagem(), QStringLiteral("Informe apenas números e um separador decimal no valor da resolução"));
    QVERIFY(j.combo("resolucao")->styleSheet().contains(QStringLiteral("#dc3545")));

    j.combo("resolucao")->setEditText(QStringLiteral("0,1"));
    // With no range named as the sensor type the save stops on an error box.
    b.delete_(QStringLiteral("DELETE FROM faixa WHERE nome = 'Pt100 IEC'"));
    // The range was deleted after the window had filled its choices, so the element is still
    // selected and only the lookup made by the save can fail.
    salvar->click();
    // The earlier refusal is cleared once the fields pass the checks.
    QCOMPARE(j.mensagem(), QString());
    // The comma is turned into a point in the field itself, not only in the value to be saved.
    QCOMPARE(j.combo("resolucao")->currentText(), QStringLiteral("0.1"));
    QCOMPARE(t.mensagens.textos(), QStringList { QStringLiteral("Erro ao carregar as faixas") });
    QVERIFY(!j.fechou());
    // The window stays open with what was typed, and no half-saved instrument is left in the
    // table.
    QCOMPARE(b.select(QStringLiteral("SELECT COUNT(*) FROM instrumento")).first().value(0).toInt(), 0);
}

void TestSensores::termorresistencia_conector_e_fios()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    Janela j;
    abrir(j, t, ModoInstrumento::cadastrar, 7);
    QCOMPARE(j.combo("tipo_elemento")->currentText(), QStringLiteral("Pt100 IEC"));
    QCOMPARE(j.combo("fios")->currentText(), QStringLiteral("3 fios"));
    j.achar<QCheckBox>("lumic")->setChecked(true);
    // Ticking this box leaves "-" as the only choice of wires, and that is what parametro1
    // receives on saving.
    QCOMPARE(j.combo("fios")->count(), 1);
    QCOMPARE(j.combo("fios")->currentText(), QStringLiteral("-"));
    j.campo("identificacao")->setText(QStringLiteral("PT-L"));
    j.combo("descricao")->setEditText(QStringLiteral("Termorresistência tipo Pt-100"));
    j.combo("resolucao")->setEditText(QStringLiteral("0.01"));
    // Chosen through escolher so that the window sees a user's choice; the saved range then
    // follows the element, 324 for this one.
    j.escolher("tipo_elemento", QStringLiteral("Pt1000 IEC"));
    j.botao("salvar")->click();
    QVERIFY(j.fechou());
    const qlonglong id
        = b.select(QStringLiteral("SELECT MAX(id) FROM instrumento")).first().value(0).toLongLong();
    QCOMPARE(
        linha(b, id, QStringLiteral("parametro1, probe_auxiliar, id_faixa")), (QVariantList { "-", 1, 324 }));

    Janela e;
    // Reopens the record just saved, to check that the form reads back the state it wrote.
    abrir(e, t, ModoInstrumento::editar, 7, id);
    QVERIFY(e.achar<QCheckBox>("lumic")->isChecked());
    e.achar<QCheckBox>("lumic")->setChecked(false);
    // The record holds "-", which is not a number of wires, so unticking the box brings the
    // choices back with "3 fios" selected.
    QCOMPARE(e.combo("fios")->currentText(), QStringLiteral("3 fios"));
    e.combo("fios")->setCurrentText(QStringLiteral("4 fios"));
    e.botao("salvar")->click();
    QVERIFY(e.fechou());
    // Both columns change together: the real wires return to parametro1 as probe_auxiliar goes to
    // 0.
    QCOMPARE(linha(b, id, QStringLiteral("parametro1, probe_auxiliar")), (QVariantList { "4 fios", 0 }));
    QVERIFY(t.toasts.contem(TipoToast::success, QStringLiteral("Cadastro atualizado com êxito"), QString()));
}

// The button is usable while the furnace option is on, and pressing it switches to
// the multicalibration option before the list opens.
void TestSensores::selecionar_cadastro_escolhe_a_multicalibracao()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    b.insert(QStringLiteral("INSERT INTO multicalibracoes (id, nome) VALUES (5, 'Banho 1')"));
    // Counts the openings, so that a click which opened the list twice would be noticed.
    int listas = 0;
    bool opcao_ao_abrir = false;
    Janela j;
    LigacoesInstrumentos ligacoes;
    // Stands in for the list: writing an id into the field is how the choice comes back to the
    // form. The lambda reads the Janela by reference, which abrir fills only later.
    ligacoes.escolher_multicalibracao = [&](Ambiente&, QWidget*, const QString&, QLineEdit* campo, int tipo) {
        ++listas;
        QCOMPARE(tipo, 0);
        // Read while the list is being opened. Checking only after the click could not tell
        // whether the option had changed before or after.
        opcao_ao_abrir = j.achar<QRadioButton>("opcao_multicalibracao")->isChecked();
        campo->setText(QStringLiteral("5"));
    };
    abrir(j, t, ModoInstrumento::cadastrar, 6, {}, {}, ligacoes);
    QVERIFY(j.achar<QRadioButton>("opcao_forno")->isChecked());
    // Enabled because the link is filled; the same button is disabled in cadastrar_termopar, where
    // it is empty.
    QVERIFY(j.botao("selecionar_cadastro")->isEnabled());

    QTest::mouseClick(j.botao("selecionar_cadastro"), Qt::LeftButton);
    QCOMPARE(listas, 1);
    QVERIFY(opcao_ao_abrir);
    QVERIFY(!j.achar<QRadioButton>("opcao_forno")->isChecked());
    QVERIFY(j.botao("remover_multicalibracao")->isEnabled());
    auto* quadro = j.w->findChild<QWidget*>(QStringLiteral("multicalibracao"));
    // The list wrote only the id 5; the form looked up the name for it.
    QCOMPARE(quadro->findChild<QLineEdit*>(QStringLiteral("Nome"))->text(), QStringLiteral("Banho 1"));
}

void TestSensores::editar_reescreve_multicalibracao_e_mantem_notificacoes()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    // A resistance thermometer with three wires. Its wire text is repeated below in
    // multicalibracoes_sensores, and the save has to keep the two in step.
    const qlonglong id = novo_sensor(b, 7, 321, QStringLiteral("3 fios"));
    b.insert(QStringLiteral("INSERT INTO multicalibracoes (id, nome) VALUES (5, 'Banho 1'), (6, 'Banho 2')"));
    b.insert(
        QStringLiteral("INSERT INTO multicalibracao_x_sensor (id_padrao, id_sensor) VALUES (5, ?)"), { id });
    // The sensor has a channel in both multicalibrations but is a member of the first only, so the
    // test can tell an update limited to one from an update of every row of the sensor.
    b.insert(QStringLiteral(
                 "INSERT INTO multicalibracoes_sensores (multicalibracoes_id, sensor_id, junta_fria, canal) "
                 "VALUES (5, ?, '3 fios', 1), (6, ?, '3 fios', 2)"),
        { id, id });
    // A pending notification that editing must not remove.
    b.insert(QStringLiteral("INSERT INTO notificacoes (id_instrumento, id_usuario) VALUES (?, 1)"), { id });
    LigacoesInstrumentos ligacoes;
    ligacoes.escolher_multicalibracao = [](Ambiente&, QWidget*, const QString&, QLineEdit* campo, int tipo) {
        QCOMPARE(tipo, 0);
        campo->setText(QStringLiteral("6"));
    };

    int atualizou = 0;
    Janela j;
    abrir(
        j, t, ModoInstrumento::editar, 7, id, [&atualizou] { ++atualizou; }, ligacoes);
    // The option is worked out from the membership row as the record is loaded.
    QVERIFY(j.achar<QRadioButton>("opcao_multicalibracao")->isChecked());
    auto* quadro = j.w->findChild<QWidget*>(QStringLiteral("multicalibracao"));
    QCOMPARE(quadro->findChild<QLineEdit*>(QStringLiteral("codigo"))->text(), QStringLiteral("5"));
    QCOMPARE(quadro->findChild<QLineEdit*>(QStringLiteral("Nome"))->text(), QStringLiteral("Banho 1"));
    QVERIFY(j.botao("remover_multicalibracao")->isEnabled());
    j.botao("selecionar_cadastro")->click();
    // The new id in the field is enough to replace the name shown; nothing is saved yet.
    QCOMPARE(quadro->findChild<QLineEdit*>(QStringLiteral("Nome"))->text(), QStringLiteral("Banho 2"));
    j.combo("fios")->setCurrentText(QStringLiteral("4 fios"));
    j.botao("salvar")->click();
    QVERIFY(j.fechou());
    // The refresh callback runs exactly once for a save, so the list that opened the form reads
    // its data again a single time.
    QCOMPARE(atualizou, 1);
    // One row with 6: the old membership is replaced, not joined by a second one.
    QCOMPARE(b.select(QStringLiteral("SELECT id_padrao FROM multicalibracao_x_sensor WHERE id_sensor = ?"),
                 { id }),
        (Linhas { { 6 } }));
    // Both channel rows take the new wires, including the one of multicalibration 5, which the
    // sensor has just left.
    QCOMPARE(b.select(QStringLiteral("SELECT junta_fria FROM multicalibracoes_sensores WHERE sensor_id = ? "
                                     "ORDER BY canal"),
                 { id }),
        (Linhas { { "4 fios" }, { "4 fios" } }));
    QCOMPARE(b.select(QStringLiteral("SELECT COUNT(*) FROM notificacoes WHERE id_instrumento = ?"), { id })
                 .first()
                 .value(0)
                 .toInt(),
        1);

    // Back to the furnace download: the membership goes.
    Janela k;
    abrir(k, t, ModoInstrumento::editar, 7, id);
    k.achar<QRadioButton>("opcao_forno")->click();
    // The panel has to be looked up again, because the one found earlier was deleted with the
    // first window.
    quadro = k.w->findChild<QWidget*>(QStringLiteral("multicalibracao"));
    QCOMPARE(quadro->findChild<QLineEdit*>(QStringLiteral("codigo"))->text(), QString());
    QVERIFY(!k.botao("remover_multicalibracao")->isEnabled());
    k.botao("salvar")->click();
    // Saving with the furnace option on removes the membership row altogether.
    QVERIFY(b.select(QStringLiteral("SELECT 1 FROM multicalibracao_x_sensor WHERE id_sensor = ?"), { id })
                .isEmpty());
}

void TestSensores::datas_seguem_a_periodicidade()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    // Calibrated on 10/01/2024 with a period of one year: the next date is 365 days later,
    // 09/01/2025, because 2024 is a leap year. The notification comes 30 days before it, on
    // 10/12/2024.
    const qlonglong calibrado = novo_sensor(b, 6, 301, QStringLiteral("-"), QStringLiteral("10/01/2024"),
        QStringLiteral("09/01/2025"), QStringLiteral("10/12/2024"));
    const qlonglong nunca = novo_sensor(b, 6, 301, QStringLiteral("-"));
    {
        Janela j;
        abrir(j, t, ModoInstrumento::editar, 6, nunca);
        // With no calibration to count from, the fields of the terms are locked.
        QVERIFY(!j.achar<QSpinBox>("periodicidade")->isEnabled());
        QVERIFY(!j.combo("unidade_notificar")->isEnabled());
        j.botao("salvar")->click();
        // Saving such a sensor must leave its dates empty instead of counting from some other day.
        QCOMPARE(linha(b, nunca, QStringLiteral("proxima_calibracao, proxima_notificacao")),
            (QVariantList { "", "" }));
    }
    Janela j;
    abrir(j, t, ModoInstrumento::editar, 6, calibrado);
    QVERIFY(j.achar<QSpinBox>("periodicidade")->isEnabled());
    QCOMPARE(j.combo("tipo_elemento")->currentText(), QStringLiteral("K"));
    // The dates are worked out again when these values change, with no need for the activated
    // signal or for a save.
    j.achar<QSpinBox>("periodicidade")->setValue(6);
    j.combo("unidade_periodicidade")->setCurrentText(QStringLiteral("mês(es)"));
    // A date field is a widget with a line edit inside, so the text is read from that inner child.
    const auto texto
        = [&j](const char* nome) { return j.achar<QWidget>(nome)->findChild<QLineEdit*>()->text(); };
    // Six months count as 180 days: 10/01/2024 plus 180 is 08/07/2024, and not 10/07/2024 as by
    // calendar months. The notification falls 30 days earlier, on 08/06/2024.
    QCOMPARE(texto("proxima_calibracao"), QStringLiteral("08/07/2024"));
    QCOMPARE(texto("proxima_notificacao"), QStringLiteral("08/06/2024"));
    j.botao("salvar")->click();
    // The dates shown are the ones saved, together with the quantity 6 and unit 3 for months. The
    // status is unchanged.
    QCOMPARE(linha(b, calibrado,
                 QStringLiteral("proxima_calibracao, proxima_notificacao, qtd_periodicidade, "
                                "tipo_data_periodicidade, id_status")),
        (QVariantList { "08/07/2024", "08/06/2024", 6, 3, 3 }));
}

void TestSensores::visualizar_bloqueia_tudo()
{
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    // Range 322 is "Pt100 JIS", so the element shown below is found back from the range of the
    // record.
    const qlonglong id = novo_sensor(b, 7, 322, QStringLiteral("4 fios"));
    Janela j;
    abrir(j, t, ModoInstrumento::visualizar, 7, id);
    QCOMPARE(j.combo("tipo_elemento")->currentText(), QStringLiteral("Pt100 JIS"));
    QCOMPARE(j.combo("fios")->currentText(), QStringLiteral("4 fios"));
    // Looked up without achar, which would stop the run on the missing button that is expected
    // here.
    QVERIFY(j.w->findChild<QPushButton*>(QStringLiteral("salvar")) == nullptr);
    for (const char* nome : { "tipo_elemento", "fios", "descricao", "resolucao" })
        QVERIFY2(!j.combo(nome)->isEnabled(), nome);
    for (const char* nome : { "selecionar_cliente", "remover_cliente", "cadastrar_cliente",
             "selecionar_cadastro", "remover_multicalibracao", "cadastrar_multicalibracao" })
        QVERIFY2(!j.botao(nome)->isEnabled(), nome);
    QVERIFY(!j.achar<QCheckBox>("lumic")->isEnabled());
    QVERIFY(!j.achar<QRadioButton>("opcao_multicalibracao")->isEnabled());
    // Read-only and not disabled, so the field still takes the keyboard, as the Escape below
    // needs.
    QVERIFY(j.campo("identificacao")->isReadOnly());
    QVERIFY(j.botao("sair")->isEnabled());
    // Qt runs a shortcut only in the active window, so the window is activated and waited for
    // before the key is sent.
    QApplication::setActiveWindow(j.w.data());
    QVERIFY(QTest::qWaitForWindowActive(j.w.data()));
    QTest::keyClick(j.campo("identificacao"), Qt::Key_Escape);
    QVERIFY(j.fechou());
}

// A record that cannot be read is never left on screen as an empty form that a save
// would write over it: the database's message, then the window goes.
void TestSensores::registro_ilegivel_fecha_a_janela_data()
{
    // Registering a new sensor is not listed because that mode has no record to read.
    QTest::addColumn<ModoInstrumento>("modo");
    QTest::newRow("editar") << ModoInstrumento::editar;
    QTest::newRow("visualizar") << ModoInstrumento::visualizar;
}

void TestSensores::registro_ilegivel_fecha_a_janela()
{
    QFETCH(ModoInstrumento, modo);
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    const qlonglong id = novo_sensor(b, 7, 322, QStringLiteral("4 fios"));
    // Reading the record needs the status table, so renaming it makes that query fail with a
    // message naming it.
    b.update(QStringLiteral("ALTER TABLE status RENAME TO status_antigo"));
    Janela j;
    abrir(j, t, modo, 7, id);
    // A single box: the failure is reported once, and the closing adds no question about unsaved
    // changes.
    QCOMPARE(t.mensagens.caixas.size(), 1);
    QCOMPARE(t.mensagens.caixas.first().titulo, QString());
    QVERIFY(t.mensagens.caixas.first().texto.contains(QStringLiteral("status")));
    // The window does not close while it is still being built but on a following turn, so the test
    // clock has to run before the check.
    t.tempo.avancar(0);
    QVERIFY(j.fechou());
}

// Leaving a changed form asks first; an untouched one, or one that its save closes,
// goes without a word.
void TestSensores::sair_com_alteracoes_pergunta_data()
{
    QTest::addColumn<QString>("identificacao"); // the tag typed, "" for none
    QTest::addColumn<bool>("salvar");
    QTest::addColumn<bool>("descartar");
    QTest::addColumn<bool>("pergunta");
    QTest::addColumn<bool>("fecha");
    // Filling the form from the record must not itself count as a change, or this row would be
    // asked.
    QTest::newRow("sem alterações") << QString() << false << false << false << true;
    QTest::newRow("alterada, o usuário fica") << "S-2" << false << false << true << false;
    QTest::newRow("alterada, o usuário descarta") << "S-2" << false << true << true << true;
    // The form differs from the record when the save closes it, so this closing has to skip the
    // question.
    QTest::newRow("alterada e salva") << "S-2" << true << false << false << true;
}

void TestSensores::sair_com_alteracoes_pergunta()
{
    QFETCH(QString, identificacao);
    QFETCH(bool, salvar);
    QFETCH(bool, descartar);
    QFETCH(bool, pergunta);
    QFETCH(bool, fecha);
    teste::AmbienteDeTeste t;
    Connector b = t.banco();
    const qlonglong id = novo_sensor(b, 7, 322, QStringLiteral("4 fios"));
    Janela j;
    abrir(j, t, ModoInstrumento::editar, 7, id);
    if (!identificacao.isEmpty())
        j.campo("identificacao")->setText(identificacao);
    // The answer is prepared in every case. Where no question is expected it stays unused, and a
    // question asked by mistake is caught by its text below.
    t.mensagens.respostas = { descartar ? Mensagens::Resposta::sim : Mensagens::Resposta::nao };
    j.botao(salvar ? "salvar" : "sair")->click();
    // Looks for this question among the messages instead of counting boxes, so another message
    // would not be taken for it.
    QCOMPARE(t.mensagens.textos().contains(QStringLiteral("Descartar as alterações não salvas?")), pergunta);
    QCOMPARE(j.fechou(), fecha);
}

QTEST_MAIN(TestSensores)
#include "test_sensores.moc"
