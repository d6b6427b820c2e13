// The "Faixas" tab against a fresh copy of the shipped database: units, range choice
// with its questions and parameter carry-over, the range dialogs, the points table and
// the unit registration.
#include "ambiente_de_teste.h"
#include "instruments/aba_faixas.h"
#include "instruments/faixas_ui.h"
#include "instruments/instrumentos_tela_indicador_pressao.h"
#include "instruments/instrumentos_tela_parametros.h"
#include "instruments/instrumentos_tela_pontos.h"
#include "instruments/instrumentos_tela_transmissor.h"
#include "janelas_de_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

using namespace termovix;
using teste::janela;
using Resposta = Mensagens::Resposta;

namespace {

// Finds the row of a range by its code, which the model keeps as text in column 1. Tests use codes
// because row positions change with the unit and the type. It returns -1 when the code is not
// listed under the current unit, and most callers pass the result straight on, so the right unit
// must be loaded first.
int linha_do_codigo(const Aba_faixas& aba, qlonglong id)
{
    for (int r = 0; r < aba.modelo_faixas->rowCount(); ++r)
        if (aba.modelo_faixas->item(r, 1)->text().toLongLong() == id)
            return r;
    return -1;
}

// Reads the values in table order, which lets one comparison check both the content of the points
// and the effect of moving, editing and deleting them.
QStringList valores(const Aba_faixas& aba)
{
    QStringList v;
    for (const PontoRegistro& p : aba.pontos())
        v.append(p.valor);
    return v;
}

// Adds a point through the point dialog.
void adicionar(
    Aba_faixas& aba, const QString& ponto, const QString& resolucao, const QString& tolerancia = {})
{
    // The dialog is fetched from the open windows because adicionar_ponto() does not hand it back.
    // A failing QVERIFY leaves only this helper, not the test that called it. A point refused by
    // the dialog is not reported here either, so callers confirm the outcome through the points of
    // the tab.
    aba.adicionar_ponto();
    auto* tela = janela<Instrumentos_tela_pontos>();
    QVERIFY(tela);
    tela->ponto->setText(ponto);
    tela->tolerancia->setText(tolerancia);
    tela->resolucao->setText(resolucao);
    tela->btn_confirmar->click();
}

void escolher(QTreeView* tabela, int linha)
{
    // Selecting through the selection model sends the same change signals as a click, without
    // needing a visible window. ClearAndSelect drops the earlier selection, and Rows widens the
    // single index to the whole row.
    tabela->selectionModel()->select(
        tabela->model()->index(linha, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace

// Most slots build their own test environment and tab, then call the tab's actions directly
// instead of simulating the mouse. Questions and prompts are answered from lists that must be
// filled before the action that asks, while the dialogs are found among the open windows and
// operated through their widgets.
class TestFaixasAba : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each slot, including one that failed halfway, so a dialog left open
    // cannot be found by the window lookup of the next test.
    void cleanup() { teste::fechar_janelas(); }

    void cadastrar_lista_a_unidade_padrao()
    {
        teste::AmbienteDeTeste amb;
        QWidget dono;
        Aba_faixas aba(
            amb, &dono, ModoInstrumento::cadastrar, 4, QStringLiteral("Sensor de temperatura"), true);
        // A temperature sensor is offered only its own units, with °C already chosen. The last
        // constructor argument is true here and the tab has no link for registering units; the
        // last test passes false and gets it.
        QCOMPARE(aba.unidade->count(), 2);
        QCOMPARE(aba.unidade->currentText(), QStringLiteral("°C"));
        QVERIFY(!aba.link_unidade);
        QCOMPARE(aba.modelo_faixas->item(0, 2)->text(), QStringLiteral("Termopar tipo K °C"));
        QVERIFY(linha_do_codigo(aba, 229) >= 0);
        // An id of 0 means that no range is chosen yet. Points depend on a range for their limits,
        // so adding stays disabled until then.
        QCOMPARE(aba.id_faixa(), 0);
        QVERIFY(!aba.btn_adicionar->isEnabled());
        QCOMPARE(aba.legenda->text(),
            QStringLiteral("O instrumento pode ser calibrado nas seguintes faixas do padrão"));
        QCOMPARE(
            aba.dica->text(), QStringLiteral("Duplo clique define a junta ou números de fios da ligação"));

        Aba_faixas manometro(
            amb, &dono, ModoInstrumento::cadastrar, 8, QStringLiteral("Manômetro de pressão digital"), true);
        QCOMPARE(manometro.unidade->currentText(), QStringLiteral("mbar"));
        QCOMPARE(manometro.modelo_faixas->rowCount(), 4);
        // For a pressure gauge the same list shows standard modules instead of ranges, so the
        // column header and the caption change with the type.
        QCOMPARE(manometro.modelo_faixas->horizontalHeaderItem(2)->text(), QStringLiteral("Módulo padrão"));
        QCOMPARE(manometro.legenda->text(),
            QStringLiteral(
                "O instrumento pode ser calibrado dentro das faixas do módulo padrão selecionado"));
    }

    void parametro_segue_a_familia_da_faixa()
    {
        teste::AmbienteDeTeste amb;
        QWidget dono;
        Aba_faixas aba(
            amb, &dono, ModoInstrumento::cadastrar, 4, QStringLiteral("Sensor de temperatura"), true);
        aba.clicar_faixa(linha_do_codigo(aba, 217)); // Pt100 IEC °C
        QCOMPARE(aba.id_faixa(), 217);
        QCOMPARE(aba.faixa_selecionada->text(), QStringLiteral("217 - Pt100 IEC °C"));
        QVERIFY(aba.btn_adicionar->isEnabled());

        aba.duplo_clique_faixa(linha_do_codigo(aba, 217));
        auto* parametros = janela<Instrumentos_tela_parametros>();
        QVERIFY(parametros);
        QCOMPARE(parametros->windowTitle(), QStringLiteral("Parametros"));
        QVERIFY(parametros->escolhas.first()->botoes().first()->isChecked());
        // The first choice comes preselected, so the test takes the second one to be sure that a
        // stored value really comes from the dialog.
        parametros->escolhas.first()->botoes().at(1)->click(); // "4 fios"
        parametros->btn_confirmar->click();
        QCOMPARE(aba.parametro1(), QStringLiteral("4 fios"));

        // "4 fios" makes sense for a Pt100 but not for a thermocouple, so moving to another family
        // replaces the parameter with that family's default. Keeping the old value would store a
        // connection the sensor does not have.
        aba.clicar_faixa(linha_do_codigo(aba, 201)); // thermocouple K
        QCOMPARE(aba.parametro1(), QStringLiteral("junta fria externa"));
        aba.clicar_faixa(linha_do_codigo(aba, 229)); // NTC
        QCOMPARE(aba.parametro1(), QStringLiteral("não usado"));
        QCOMPARE(aba.campo_parametro1->text(), QStringLiteral("não usado"));

        aba.duplo_clique_faixa(linha_do_codigo(aba, 229));
        // The dialog is looked up again because the old pointer refers to the one already
        // confirmed.
        parametros = janela<Instrumentos_tela_parametros>();
        QVERIFY(parametros);
        // The button reads "Não usado" while the stored parameter is "não usado", so the label and
        // the saved text must not be compared directly.
        QCOMPARE(parametros->escolhas.first()->botoes().first()->text(), QStringLiteral("Não usado"));
        parametros->btn_cancelar->click();
        QCOMPARE(aba.parametro1(), QStringLiteral("não usado"));
    }

    void pontos_ordem_edicao_e_exclusao()
    {
        teste::AmbienteDeTeste amb;
        QWidget dono;
        Aba_faixas aba(
            amb, &dono, ModoInstrumento::cadastrar, 2, QStringLiteral("Indicador de temperatura"), true);
        aba.clicar_faixa(linha_do_codigo(aba, 17));
        // The decimals of the resolution format the point: "0" with "0,1" becomes "0.0", "12,5"
        // with "0,01" becomes "12.50", and "100" with "1" stays "100". Commas are accepted in the
        // fields and stored as points.
        adicionar(aba, QStringLiteral("0"), QStringLiteral("0,1"));
        adicionar(aba, QStringLiteral("12,5"), QStringLiteral("0,01"), QStringLiteral("-0,5"));
        adicionar(aba, QStringLiteral("100"), QStringLiteral("1"));
        QCOMPARE(valores(aba), (QStringList { "0.0", "12.50", "100" }));
        // The point dialog drops the minus sign of "-0,5" and pads it to the two decimals of the
        // resolution. The point distribution keeps the sign, so the two paths do not store the
        // same text.
        QCOMPARE(aba.pontos().at(1).tolerancia, QStringLiteral("0.50"));
        QCOMPARE(aba.pontos().at(0).tolerancia, QStringLiteral("não definida"));

        // A point outside the range is refused in the dialog's message line.
        aba.adicionar_ponto();
        auto* tela = janela<Instrumentos_tela_pontos>();
        QVERIFY(tela);
        tela->ponto->setText(QStringLiteral("900"));
        tela->resolucao->setText(QStringLiteral("1"));
        tela->btn_confirmar->click();
        QCOMPARE(tela->mensagem->texto(), QStringLiteral("O valor informado está fora dos limites da faixa"));
        tela->btn_cancelar->click();
        // After a refusal the dialog stays open for correction, and cancelling it must leave the
        // three points as they were.
        QCOMPARE(aba.pontos().size(), 3);

        // Editing the second point puts it at the end.
        escolher(aba.tabela_pontos, 1);
        QVERIFY(aba.btn_editar->isEnabled());
        QCOMPARE(aba.ponto_selecionado->text(), QStringLiteral("12.50 °C"));
        aba.editar_ponto();
        tela = janela<Instrumentos_tela_pontos>();
        QVERIFY(tela);
        QCOMPARE(tela->ponto->text(), QStringLiteral("12.50"));
        QCOMPARE(tela->tolerancia->text(), QStringLiteral("0.50"));
        // Only the point is changed; the resolution loaded from the row is still 0.01, so "13" is
        // stored as "13.00".
        tela->ponto->setText(QStringLiteral("13"));
        tela->btn_confirmar->click();
        QCOMPARE(valores(aba), (QStringList { "0.0", "100", "13.00" }));

        escolher(aba.tabela_pontos, 2);
        aba.mover_acima();
        QCOMPARE(valores(aba), (QStringList { "0.0", "13.00", "100" }));
        escolher(aba.tabela_pontos, 0);
        aba.mover_acima(); // already at the top
        QCOMPARE(valores(aba), (QStringList { "0.0", "13.00", "100" }));
        // No row is selected again before this call. It works because the move above, which had
        // nowhere to go, left row 0 selected; the point then changes places with the one below.
        aba.mover_abaixo();
        QCOMPARE(valores(aba), (QStringList { "13.00", "0.0", "100" }));

        escolher(aba.tabela_pontos, 1);
        aba.excluir_selecionados();
        QCOMPARE(valores(aba), (QStringList { "13.00", "100" }));
        // Deleting leaves no row selected, so editing has to be disabled again, or it would act
        // without a target.
        QVERIFY(!aba.btn_editar->isEnabled());
        aba.excluir_todos();
        QVERIFY(!aba.tem_pontos());
    }

    void trocar_unidade_ou_faixa_com_pontos()
    {
        teste::AmbienteDeTeste amb;
        QWidget dono;
        Aba_faixas aba(
            amb, &dono, ModoInstrumento::cadastrar, 2, QStringLiteral("Indicador de temperatura"), true);
        aba.clicar_faixa(linha_do_codigo(aba, 17));
        adicionar(aba, QStringLiteral("10"), QStringLiteral("1"));

        // The answer must be waiting before the unit changes, since the question is asked during
        // that call. After "não" the unit shown has to return to °C along with the range and the
        // point, or the tab would show a unit that does not match its data.
        amb.mensagens.respostas = { Resposta::nao };
        aba.escolher_unidade(QStringLiteral("°F"));
        QCOMPARE(amb.mensagens.caixas.last().texto,
            QStringLiteral("Alterar a unidade excluirá os pontos cadastrados, deseja continuar?"));
        QCOMPARE(aba.unidade->currentText(), QStringLiteral("°C"));
        QCOMPARE(aba.id_faixa(), 17);
        QCOMPARE(aba.pontos().size(), 1);

        // Cancelling counts as a refusal too. The check marks are examined in both rows because
        // the mark must stay with range 17 and not remain on the row just clicked.
        amb.mensagens.respostas = { Resposta::cancelar };
        aba.clicar_faixa(linha_do_codigo(aba, 1));
        QCOMPARE(amb.mensagens.caixas.last().texto,
            QStringLiteral(
                "Alterar a faixa do instrumento excluirá os pontos cadastrados, deseja continuar?"));
        QCOMPARE(aba.id_faixa(), 17);
        QCOMPARE(aba.modelo_faixas->item(linha_do_codigo(aba, 17), 0)->checkState(), Qt::Checked);
        QCOMPARE(aba.modelo_faixas->item(linha_do_codigo(aba, 1), 0)->checkState(), Qt::Unchecked);

        // Once accepted, the change clears everything that depended on the old unit: the points
        // go, the range returns to 0, adding is disabled and the list is filled again with the °F
        // ranges.
        amb.mensagens.respostas = { Resposta::sim };
        aba.escolher_unidade(QStringLiteral("°F"));
        QCOMPARE(aba.unidade->currentText(), QStringLiteral("°F"));
        QCOMPARE(aba.id_faixa(), 0);
        QVERIFY(!aba.tem_pontos());
        QVERIFY(!aba.btn_adicionar->isEnabled());
        QCOMPARE(aba.modelo_faixas->item(0, 2)->text(), QStringLiteral("Termopar tipo K °F"));
    }

    void transmissor_faixa_e_correntes()
    {
        teste::AmbienteDeTeste amb;
        QWidget dono;
        Aba_faixas aba(
            amb, &dono, ModoInstrumento::cadastrar, 3, QStringLiteral("Transmissor de temperatura"), true);
        const int pt100 = linha_do_codigo(aba, 117);
        aba.clicar_faixa(pt100);
        // Each point of a transmitter needs a current, which cannot be worked out without the 4-20
        // mA span. The tab therefore refuses before opening the point dialog and explains why in a
        // toast.
        aba.adicionar_ponto();
        QVERIFY(!janela<Instrumentos_tela_pontos>());
        QVERIFY(amb.toasts.contem(TipoToast::error,
            QStringLiteral("Defina a faixa 4-20mA do transmissor antes de adicionar/editar pontos"),
            QString()));

        aba.duplo_clique_faixa(pt100);
        auto* tela = janela<Instrumentos_tela_transmissor>();
        QVERIFY(tela);
        QCOMPARE(tela->windowTitle(), QStringLiteral("Faixa transmissor"));
        // The span has to rise, unlike a point distribution, which may run downwards. The refusal
        // appears in the dialog's message line and the dialog stays open, so the same window is
        // used for the next attempts.
        tela->inicial->setText(QStringLiteral("100"));
        tela->final_->setText(QStringLiteral("0"));
        tela->btn_confirmar->click();
        QCOMPARE(tela->mensagem->texto(),
            QStringLiteral("O limite inferior não pode ser maior que o limite superior"));
        // Two separators make the text invalid as a number, and this is reported instead of the
        // order of the limits.
        tela->inicial->setText(QStringLiteral("1.2.3"));
        tela->btn_confirmar->click();
        QCOMPARE(tela->mensagem->texto(), QStringLiteral("Informe apenas números e um separador decimal"));
        tela->inicial->setText(QStringLiteral("0"));
        tela->final_->setText(QStringLiteral("100"));
        // Only the second group of choices is touched. The first keeps its default, which is why
        // "3 fios" is stored as the first parameter, while the second is stored with its prefix as
        // "mA Ativo".
        tela->escolhas.at(1)->botoes().at(1)->click(); // "Ativo"
        tela->btn_confirmar->click();
        QCOMPARE(aba.quatro_ma(), QStringLiteral("0.0"));
        QCOMPARE(aba.vinte_ma(), QStringLiteral("100.0"));
        QCOMPARE(aba.parametro1(), QStringLiteral("3 fios"));
        QCOMPARE(aba.parametro2(), QStringLiteral("mA Ativo"));

        adicionar(aba, QStringLiteral("25"), QStringLiteral("0.1"));
        // On the span 0 to 100 the point 25 gives 4 + 16 × 25 / 100 = 8.0 mA. Column 4 holds the
        // currents and has to be visible for a transmitter.
        QCOMPARE(aba.pontos().first().corrente, QStringLiteral("8.0"));
        QVERIFY(!aba.tabela_pontos->isColumnHidden(4));

        aba.adicionar_ponto();
        auto* ponto = janela<Instrumentos_tela_pontos>();
        QVERIFY(ponto);
        ponto->ponto->setText(QStringLiteral("110"));
        // The current follows the typing and is shown even when out of bounds: 4 + 16 × 110 / 100
        // = 21.6 mA. The limit of 20 mA is enforced only on confirming.
        QCOMPARE(ponto->corrente->text(), QStringLiteral("21.6"));
        ponto->btn_confirmar->click();
        QCOMPARE(ponto->mensagem->texto(), QStringLiteral("O valor de corrente ultrapassou 20 mA"));
        ponto->btn_cancelar->click();

        // Redefining the span of a transmitter with points asks first; "Não" opens nothing.
        amb.mensagens.respostas = { Resposta::nao };
        aba.duplo_clique_faixa(pt100);
        QCOMPARE(amb.mensagens.caixas.last().texto,
            QStringLiteral("Esta ação excluirá o pontos cadastrados, deseja continuar?"));
        QVERIFY(!janela<Instrumentos_tela_transmissor>());
        QCOMPARE(aba.pontos().size(), 1);

        // Both span values emptied: the span is cleared, the choices stay.
        aba.duplo_clique_faixa(pt100);
        tela = janela<Instrumentos_tela_transmissor>();
        QVERIFY(tela);
        // The points are already gone when the dialog opens, before anything is confirmed in it.
        // They were calculated for the old span and their currents would no longer be right.
        QVERIFY(!aba.tem_pontos());
        QCOMPARE(tela->inicial->text(), QStringLiteral("0.0"));
        tela->inicial->clear();
        tela->final_->clear();
        tela->btn_confirmar->click();
        QCOMPARE(aba.quatro_ma(), QString());
        QCOMPARE(aba.parametro2(), QStringLiteral("mA Ativo"));
    }

    void manometro_digital_faixa_propria()
    {
        teste::AmbienteDeTeste amb;
        QWidget dono;
        Aba_faixas aba(
            amb, &dono, ModoInstrumento::cadastrar, 8, QStringLiteral("Manômetro de pressão digital"), true);
        aba.escolher_unidade(QStringLiteral("bar"));
        // The row is given by its position, so it is valid only after the list for bar has been
        // loaded; the next check guards that choice.
        const int modulo = 1; // "Módulo 0 a 20 bar"
        QCOMPARE(aba.modelo_faixas->item(modulo, 5)->text().toDouble(), 0.0);
        aba.clicar_faixa(modulo);
        aba.duplo_clique_faixa(modulo);
        auto* tela = janela<Instrumentos_tela_indicador_pressao>();
        QVERIFY(tela);
        QCOMPARE(tela->windowTitle(), QStringLiteral("Faixa manômetro de pressão"));
        tela->inicial->setText(QStringLiteral("0"));
        tela->final_->setText(QStringLiteral("10"));
        // Return in the last field has to confirm the dialog just as the button does, so the
        // button is not clicked here.
        QTest::keyClick(tela->final_, Qt::Key_Return);
        QCOMPARE(aba.parametro1(), QStringLiteral("CP1"));
        QCOMPARE(aba.vinte_ma(), QStringLiteral("10.0"));
        // The limits read whole, from their first digit ("10.0", never "0.0").
        aba.adjustSize();
        for (const char* nome : { "faixa_selecionada", "quatro_ma", "vinte_ma" }) {
            auto* campo = aba.findChild<QLineEdit*>(QLatin1String(nome));
            QVERIFY(campo);
            // A line edit scrolls to keep its cursor in view. With the cursor at the end, a text
            // wider than the field would show its tail, so the cursor has to stand at position 0.
            QCOMPARE(campo->cursorPosition(), 0);
            // The text is measured in the field's own font, and 12 pixels are set aside for the
            // frame and inner margins.
            const int texto = campo->fontMetrics().horizontalAdvance(campo->text());
            QVERIFY2(texto <= campo->width() - 12, nome);
        }
        aba.adicionar_ponto();
        auto* ponto = janela<Instrumentos_tela_pontos>();
        QVERIFY(ponto);
        // The value 15 fits the 0 to 20 bar module but not the 0 to 10 range given to this gauge,
        // so the instrument's own limits are the ones that count.
        ponto->ponto->setText(QStringLiteral("15"));
        ponto->resolucao->setText(QStringLiteral("0.1"));
        ponto->btn_confirmar->click();
        QCOMPARE(
            ponto->mensagem->texto(), QStringLiteral("O valor informado está fora dos limites da faixa"));
    }

    void editar_e_visualizar_carregam_o_registro()
    {
        teste::AmbienteDeTeste amb;
        QWidget dono;
        RegistroInstrumento r;
        r.unidade_nome = QStringLiteral("°F");
        r.id_faixa = 18;
        r.parametro1 = QStringLiteral("4 fios");
        // Each entry lists the value, the tolerance, the resolution and the current; the last
        // stays empty because this type has no current.
        const QList<PontoRegistro> pontos { { "32.0", "não definida", "0.1", "" },
            { "212.0", "0.5", "0.1", "" } };
        Aba_faixas aba(
            amb, &dono, ModoInstrumento::editar, 2, QStringLiteral("Indicador de temperatura"), true);
        // The tab starts on its default unit, so loading must switch it to °F for range 18 to be
        // found. The points have to survive that switch and come back exactly as given.
        aba.carregar(r, pontos);
        QCOMPARE(aba.unidade->currentText(), QStringLiteral("°F"));
        QCOMPARE(aba.id_faixa(), 18);
        QCOMPARE(aba.faixa().nome, QStringLiteral("Pt100 IEC °F"));
        QCOMPARE(aba.pontos(), pontos);
        QVERIFY(aba.btn_adicionar->isEnabled());
        QVERIFY(aba.parametros_definidos());
        // Starting from an empty record shows that preencher() writes the range and the parameter
        // itself, which completes the round trip from load to save.
        RegistroInstrumento salvo;
        aba.preencher(salvo);
        QCOMPARE(salvo.id_faixa, 18);
        QCOMPARE(salvo.parametro1, QStringLiteral("4 fios"));

        Aba_faixas ver(
            amb, &dono, ModoInstrumento::visualizar, 2, QStringLiteral("Indicador de temperatura"), true);
        ver.carregar(r, pontos);
        QVERIFY(!ver.unidade->isEnabled());
        QVERIFY(!ver.btn_adicionar->isEnabled());
        QVERIFY(!ver.tabela_faixas->isEnabled());
        QVERIFY(!ver.dica->isVisible());
        // Disabled widgets stop the user but not a direct call, so the tab itself must also ignore
        // a range click in view mode.
        ver.clicar_faixa(0);
        QCOMPARE(ver.id_faixa(), 18);
    }

    void cadastrar_unidade_para_tipo_do_usuario()
    {
        teste::AmbienteDeTeste amb;
        Connector banco = amb.banco();
        // The type and its only range are inserted before the tab is built, so that it finds them
        // when it reads the database. Unit 17 is the one shown as "V", which is why choosing "V"
        // later lists exactly one range.
        QVERIFY(banco.insert(QStringLiteral(
            "INSERT INTO tipo (id, descricao, img_base64, automacao) VALUES (9, 'Balança', '', 0)")));
        QVERIFY(banco.insert(QStringLiteral("INSERT INTO faixa (nome, id_tipo, id_unidade, minimo, maximo) "
                                            "VALUES ('0 a 5 V', 9, 17, '0', '5')")));
        QWidget dono;
        Aba_faixas aba(amb, &dono, ModoInstrumento::cadastrar, 9, QStringLiteral("Balança"), false);
        QCOMPARE(aba.parametro1(), QStringLiteral("não usado"));
        QVERIFY(aba.link_unidade && aba.link_faixa);
        QCOMPARE(aba.unidade->itemText(0), QStringLiteral("°C"));
        // A type added by the user has no fixed set of units, so all 23 are offered, against two
        // for the temperature sensor.
        QCOMPARE(aba.unidade->count(), 23);
        QVERIFY(aba.dica->text().isEmpty());
        aba.escolher_unidade(QStringLiteral("V"));
        QCOMPARE(aba.modelo_faixas->rowCount(), 1);

        // An empty optional means that the prompt was cancelled and must pass silently. An empty
        // string, as in the next case, means that it was confirmed without a name, and that is an
        // error the user has to see.
        amb.prompts.respostas = { std::nullopt };
        aba.cadastrar_unidade();
        QCOMPARE(amb.prompts.perguntas.last(), QStringLiteral("Defina um nome"));
        QVERIFY(amb.toasts.toasts.isEmpty());

        amb.prompts.respostas = { QString() };
        aba.cadastrar_unidade();
        QVERIFY(amb.toasts.contem(
            TipoToast::error, QStringLiteral("Erro"), QStringLiteral("O nome não pode ser vazio")));

        amb.prompts.respostas = { QStringLiteral("mV") };
        aba.cadastrar_unidade();
        QVERIFY(amb.toasts.contem(
            TipoToast::error, QStringLiteral("Erro"), QStringLiteral("Essa unidade já existe")));

        // A name longer than the unit register's field is refused whole, not cut.
        amb.prompts.respostas = { QString(151, QLatin1Char('u')) };
        aba.cadastrar_unidade();
        QVERIFY(amb.toasts.contem(TipoToast::error, QStringLiteral("Texto muito longo"),
            QStringLiteral("O campo \"Nome\" aceita no máximo 150 caracteres.")));
        QCOMPARE(aba.unidade->count(), 23);

        amb.prompts.respostas = { QStringLiteral("kgf") };
        aba.cadastrar_unidade();
        QVERIFY(amb.toasts.contem(
            TipoToast::success, QStringLiteral("Unidade cadastrada com sucesso!"), QString()));
        // The query goes to the database itself, since the list could gain an entry without the
        // unit being saved. COUNT(*) yields one row even when nothing matches, so first() has a
        // row to read.
        QCOMPARE(banco.select(QStringLiteral("SELECT COUNT(*) FROM unidade WHERE nome = 'kgf'"))
                     .first()
                     .value(0)
                     .toInt(),
            1);
        QCOMPARE(aba.unidade->count(), 24);
        QCOMPARE(aba.unidade->currentText(), QStringLiteral("kgf"));
    }
};

QTEST_MAIN(TestFaixasAba)
#include "test_faixas_aba.moc"
