/*
 * Runs the tab where an instrument gets its unit, its range and its calibration points. The
 * choices build on each other: the unit decides which ranges are listed, the ticked range fills
 * faixa_, and the points are entered against that range, so changing unit or range asks first and
 * then empties the points. The range and its parameters live in members that mostrar_faixa copies
 * to read-only fields, whereas the points live only in the table model. carregar fills the tab
 * from a record, preencher and pontos read it back, and alterado is emitted after changes, also
 * while a record loads.
 */
#include "instruments/aba_faixas.h"

#include "base/ambiente.h"
#include "instruments/distribuir_pontos_ux.h"
#include "instruments/faixas_consultas.h"
#include "instruments/faixas_regras.h"
#include "instruments/instrumentos_tela_indicador_pressao.h"
#include "instruments/instrumentos_tela_parametros.h"
#include "instruments/instrumentos_tela_pontos.h"
#include "instruments/instrumentos_tela_transmissor.h"
#include "instruments/instrumentos_tela_transmissor_pressao.h"
#include "kit/campos.h"
#include "kit/estilo.h"
#include "kit/janelas.h"
#include "kit/linhas_ordenadas.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "kit/widgets_comuns.h"
#include "registries/faixa_tela_cadastrar.h"
#include "registries/unidades.h"
#include "vocabulary/tipo_instrumento.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace termovix {

namespace {

// Range table columns; only the check box, the code and the name are shown.
enum ColunaFaixa { c_marca, c_codigo, c_nome, c_resolucao, c_unidade, c_minimo, c_maximo, n_colunas_faixa };
// Points table columns; the current is shown for transmitters only.
enum ColunaPonto { c_ponto, c_tolerancia, c_resolucao_ponto, c_salvo, c_corrente, c_ordem, n_colunas_ponto };

QStandardItem* celula(const QString& texto)
{
    auto* item = new QStandardItem(texto);
    // Not editable, so the texts of both tables change only through the code here.
    item->setEditable(false);
    return item;
}

QTreeView* tabela(QWidget* pai, QStandardItemModel* modelo)
{
    auto* t = new QTreeView(pai);
    t->setModel(modelo);
    t->setRootIsDecorated(false);
    t->setUniformRowHeights(true);
    t->setAllColumnsShowFocus(true);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->header()->setStretchLastSection(true);
    // Room above and below the text, so that the check boxes of the first column
    // stay inside their rows.
    t->setStyleSheet(QStringLiteral("QTreeView::item { padding: 3px 0px; }"));
    return t;
}

// A read-only field shows the start of its text, and a number field is wide enough
// for a limit such as -1000.000: set as typed, the text would show its end and
// a narrow field would cut off the first digits.
void mostrar(QLineEdit* campo, const QString& texto)
{
    campo->setText(texto);
    campo->setCursorPosition(0);
}

void largura_de_numero(QLineEdit* campo)
{
    campo->setMinimumWidth(campo->fontMetrics().horizontalAdvance(QStringLiteral("-00000.000")) + 16);
}

} // namespace

Aba_faixas::Aba_faixas(Ambiente& amb, QWidget* pai, ModoInstrumento modo, int id_tipo,
    const QString& tipo_descricao, bool automacao)
    : QWidget(pai)
    , amb_(amb)
    , modo_(modo)
    , id_tipo_(id_tipo)
    , tipo_descricao_(tipo_descricao)
    , automacao_(automacao)
{
    // Demanded at construction because cadastrar_unidade later uses amb_.prompts without testing
    // it.
    amb.exigir({ Servico::prompts });
    // Set before construir, which ends by showing parametro1_.
    if (TipoInstrumento(id_tipo_).do_usuario())
        parametro1_ = faixas_inst::nao_usado;
    construir();
    // In the other modes carregar loads the units, because the record's unit has to be known
    // before one is selected.
    if (modo_ == ModoInstrumento::cadastrar)
        carregar_unidades();
}

Aba_faixas::~Aba_faixas() = default;

// Builds the widgets to suit the instrument type. The second parameter, the two limit fields and
// the two registration links exist only for some types or outside automation, so code that touches
// them later tests the pointer first.
void Aba_faixas::construir()
{
    auto* raiz = new QVBoxLayout(this);
    legenda = widgets::negrito(faixas_inst::legenda(id_tipo_), this);
    raiz->addWidget(legenda);

    auto* quadro_faixas = new QGroupBox(QStringLiteral("Faixas"), this);
    auto* lf = new QVBoxLayout(quadro_faixas);
    auto* linha_unidade = new QHBoxLayout;
    linha_unidade->addWidget(new QLabel(QStringLiteral("Unidade: "), quadro_faixas));
    unidade = new QComboBox(quadro_faixas);
    unidade->setObjectName(QStringLiteral("unidade"));
    unidade->setMinimumWidth(120);
    linha_unidade->addWidget(unidade);
    if (!automacao_) {
        link_unidade = widgets::link(QStringLiteral("+ Cadastrar unidade..."), quadro_faixas);
        link_faixa = widgets::link(QStringLiteral("+ Cadastrar faixa..."), quadro_faixas);
        linha_unidade->addWidget(link_unidade);
        linha_unidade->addWidget(link_faixa);
        connect(link_unidade, &QPushButton::clicked, this, &Aba_faixas::cadastrar_unidade);
        connect(link_faixa, &QPushButton::clicked, this, &Aba_faixas::cadastrar_faixa);
    }
    linha_unidade->addStretch();
    lf->addLayout(linha_unidade);

    modelo_faixas = new QStandardItemModel(0, n_colunas_faixa, this);
    modelo_faixas->setHorizontalHeaderLabels({ QString(), QStringLiteral("Código"),
        TipoInstrumento(id_tipo_).pressao() ? QStringLiteral("Módulo padrão") : QStringLiteral("Nome"),
        QStringLiteral("Resolução"), QStringLiteral("Unidade"), QStringLiteral("Mínimo"),
        QStringLiteral("Máximo") });
    tabela_faixas = tabela(quadro_faixas, modelo_faixas);
    tabela_faixas->setObjectName(QStringLiteral("tabela_faixas"));
    // The hidden columns still carry the unit and the limits of each range; escolher_faixa reads
    // them back from the row instead of querying again.
    for (int c = c_resolucao; c < n_colunas_faixa; ++c)
        tabela_faixas->setColumnHidden(c, true);
    tabela_faixas->setColumnWidth(c_marca, 32);
    tabela_faixas->setColumnWidth(c_codigo, 70);
    tabela_faixas->setMinimumHeight(150);
    lf->addWidget(tabela_faixas);
    // The hint decides more than a label: for a type whose hint is empty, duplo_clique_faixa
    // returns at once and the range dialog cannot be opened.
    const bool com_dica = modo_ != ModoInstrumento::visualizar && !faixas_inst::dica(id_tipo_).isEmpty();
    dica = new QLabel(com_dica ? faixas_inst::dica(id_tipo_) : QString(), quadro_faixas);
    dica->setVisible(com_dica);
    lf->addWidget(dica);

    auto* linha_sel = new QHBoxLayout;
    faixa_selecionada = widgets::somente_leitura(quadro_faixas, "faixa_selecionada");
    faixa_selecionada->setMinimumWidth(260);
    campo_parametro1 = widgets::somente_leitura(quadro_faixas, "parametro1");
    campo_parametro1->setMinimumWidth(130);
    // Both branches use the same two limit fields and members under different labels: start and
    // end of the range here, 4 mA and 20 mA for a transmitter.
    if (TipoInstrumento(id_tipo_).manometro()) {
        campo_quatro_ma = widgets::somente_leitura(quadro_faixas, "quatro_ma");
        campo_vinte_ma = widgets::somente_leitura(quadro_faixas, "vinte_ma");
        largura_de_numero(campo_quatro_ma);
        largura_de_numero(campo_vinte_ma);
        linha_sel->addWidget(new QLabel(QStringLiteral("Módulo selecionado: "), quadro_faixas));
        linha_sel->addWidget(faixa_selecionada);
        linha_sel->addWidget(new QLabel(QStringLiteral("Valor inicial da faixa: "), quadro_faixas));
        linha_sel->addWidget(campo_quatro_ma);
        linha_sel->addWidget(new QLabel(QStringLiteral("Valor final da faixa: "), quadro_faixas));
        linha_sel->addWidget(campo_vinte_ma);
        linha_sel->addWidget(new QLabel(QStringLiteral("Entrada: "), quadro_faixas));
        linha_sel->addWidget(campo_parametro1);
    } else if (TipoInstrumento(id_tipo_).transmissor()) {
        campo_parametro2 = widgets::somente_leitura(quadro_faixas, "parametro2");
        campo_parametro2->setMinimumWidth(110);
        campo_quatro_ma = widgets::somente_leitura(quadro_faixas, "quatro_ma");
        campo_vinte_ma = widgets::somente_leitura(quadro_faixas, "vinte_ma");
        largura_de_numero(campo_quatro_ma);
        largura_de_numero(campo_vinte_ma);
        linha_sel->addWidget(new QLabel(QStringLiteral("Faixa selecionada: "), quadro_faixas));
        linha_sel->addWidget(faixa_selecionada);
        linha_sel->addWidget(campo_parametro1);
        linha_sel->addWidget(campo_parametro2);
        linha_sel->addWidget(new QLabel(QStringLiteral("4 mA: "), quadro_faixas));
        linha_sel->addWidget(campo_quatro_ma);
        linha_sel->addWidget(new QLabel(QStringLiteral("20 mA: "), quadro_faixas));
        linha_sel->addWidget(campo_vinte_ma);
    } else {
        linha_sel->addWidget(new QLabel(QStringLiteral("Faixa selecionada: "), quadro_faixas));
        linha_sel->addWidget(faixa_selecionada);
        linha_sel->addWidget(campo_parametro1);
    }
    linha_sel->addStretch();
    lf->addLayout(linha_sel);
    raiz->addWidget(quadro_faixas);

    auto* quadro_pontos = new QGroupBox(QStringLiteral("Pontos de calibração"), this);
    auto* lp = new QVBoxLayout(quadro_pontos);
    modelo_pontos = new QStandardItemModel(0, n_colunas_ponto, this);
    modelo_pontos->setHorizontalHeaderLabels(
        { QStringLiteral("Ponto"), QStringLiteral("Tolerância"), QStringLiteral("Resolução"),
            QStringLiteral("Salvo"), QStringLiteral("Corrente (mA)"), QStringLiteral("Ordem") });
    tabela_pontos = tabela(quadro_pontos, modelo_pontos);
    tabela_pontos->setObjectName(QStringLiteral("tabela_pontos"));
    // Several points can be selected to be deleted together; editing takes only the first of them.
    tabela_pontos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabela_pontos->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_pontos->setColumnHidden(c_salvo, true);
    tabela_pontos->setColumnHidden(c_ordem, true);
    tabela_pontos->setColumnHidden(c_corrente, !TipoInstrumento(id_tipo_).transmissor());
    tabela_pontos->setMinimumHeight(150);
    // Needs the model and the view, so it comes after both. The function turns a row index into
    // its order text, row 0 into "1", and editar_ponto finds its row again by the text in that
    // hidden column.
    linhas_ = std::make_unique<LinhasOrdenadas>(
        modelo_pontos, tabela_pontos, c_ordem, [](int linha) { return QString::number(linha + 1); });
    lp->addWidget(tabela_pontos);

    auto* acoes = new QHBoxLayout;
    acoes->addWidget(new QLabel(QStringLiteral("Ponto selecionado: "), quadro_pontos));
    ponto_selecionado = widgets::somente_leitura(quadro_pontos, "ponto_selecionado");
    acoes->addWidget(ponto_selecionado);
    btn_abaixo = new QToolButton(quadro_pontos);
    btn_abaixo->setText(QStringLiteral("▼"));
    btn_acima = new QToolButton(quadro_pontos);
    btn_acima->setText(QStringLiteral("▲"));
    acoes->addWidget(btn_abaixo);
    acoes->addWidget(btn_acima);
    acoes->addStretch();
    btn_adicionar = new QPushButton(QStringLiteral("+ Adicionar..."), quadro_pontos);
    auto* menu_adicionar = new QMenu(btn_adicionar);
    menu_adicionar->addAction(QStringLiteral("Ponto"), this, &Aba_faixas::adicionar_ponto);
    menu_adicionar->addAction(QStringLiteral("Distribuir pontos"), this, &Aba_faixas::distribuir_pontos);
    btn_adicionar->setMenu(menu_adicionar);
    // Off until a range is chosen, since a point is entered against the unit and the limits of
    // that range.
    btn_adicionar->setEnabled(false);
    btn_editar = new QPushButton(QStringLiteral("Editar"), quadro_pontos);
    btn_editar->setEnabled(false);
    btn_excluir = new QPushButton(QStringLiteral("Excluir"), quadro_pontos);
    auto* menu_excluir = new QMenu(btn_excluir);
    menu_excluir->addAction(QStringLiteral("Pontos selecionados"), this, &Aba_faixas::excluir_selecionados);
    menu_excluir->addAction(QStringLiteral("Todos os pontos"), this, &Aba_faixas::excluir_todos);
    btn_excluir->setMenu(menu_excluir);
    btn_excluir->setEnabled(false);
    for (QPushButton* b : { btn_adicionar, btn_editar, btn_excluir }) {
        // In a dialog an auto-default button can be clicked by the Enter key, which would open a
        // menu or start an edit by accident.
        b->setAutoDefault(false);
        acoes->addWidget(b);
    }
    lp->addLayout(acoes);
    raiz->addWidget(quadro_pontos, 1);

    // activated is sent for a choice by the user even when the entry stays the same, so picking
    // the current unit again reloads its ranges and, with points in the table, asks first.
    connect(unidade, &QComboBox::activated, this, [this](int i) { escolher_unidade(unidade->itemText(i)); });
    connect(
        tabela_faixas, &QTreeView::clicked, this, [this](const QModelIndex& i) { clicar_faixa(i.row()); });
    connect(tabela_faixas, &QTreeView::doubleClicked, this,
        [this](const QModelIndex& i) { duplo_clique_faixa(i.row()); });
    // The selection model belongs to the model set on the view; giving the view another model
    // would replace it and leave this connection on the old one.
    connect(tabela_pontos->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &Aba_faixas::selecao_pontos);
    connect(btn_editar, &QPushButton::clicked, this, &Aba_faixas::editar_ponto);
    connect(btn_acima, &QToolButton::clicked, this, &Aba_faixas::mover_acima);
    connect(btn_abaixo, &QToolButton::clicked, this, &Aba_faixas::mover_abaixo);
    // Comes last because it writes into the fields created above.
    mostrar_faixa();
}

// --- units and ranges -------------------------------------------------------------

void Aba_faixas::carregar_unidades()
{
    // Types with a fixed list of units skip the query. For the others a failed query returns early
    // and leaves the box and the ranges as they were.
    QStringList nomes = faixas_inst::unidades_fixas(id_tipo_);
    if (nomes.isEmpty()) {
        Connector banco = amb_.conector(this);
        nomes = unidades::nomes(banco);
        if (banco.falhou())
            return;
    }
    // The unit in use is selected again when the new list still has it, otherwise the first entry
    // is taken; carregar_faixas then makes the selected one the unit in use.
    const QString escolhida = unidade_atual_;
    {
        const QSignalBlocker bloqueio(unidade);
        unidade->clear();
        unidade->addItems(nomes);
        if (!escolhida.isEmpty() && nomes.contains(escolhida))
            unidade->setCurrentText(escolhida);
        else if (!nomes.isEmpty())
            unidade->setCurrentIndex(0);
    }
    carregar_faixas(unidade->currentText());
}

void Aba_faixas::escolher_unidade(const QString& nova)
{
    if (modo_ == ModoInstrumento::visualizar)
        return;
    {
        // Brings the box in line when the call did not come from it, without its signals running
        // any handler.
        const QSignalBlocker bloqueio(unidade);
        unidade->setCurrentText(nova);
    }
    carregar_faixas(nova);
}

bool Aba_faixas::perguntar(const QString& texto)
{
    // No and Cancel count alike: the caller goes on only after a yes.
    return amb_.mensagens->sim_nao_cancelar(this, QString(), texto) == Mensagens::Resposta::sim;
}

// Makes nova the unit in use and lists its ranges. It returns false only when there are points and
// the user declines to lose them. While carregar runs, carregando_ keeps the question from being
// asked.
bool Aba_faixas::carregar_faixas(const QString& nova)
{
    if (!carregando_ && tem_pontos()) {
        if (!perguntar(
                QStringLiteral("Alterar a unidade excluirá os pontos cadastrados, deseja continuar?"))) {
            // The box already shows the new unit, while unidade_atual_ is assigned only after the
            // question and still holds the old one to go back to.
            const QSignalBlocker bloqueio(unidade);
            unidade->setCurrentText(unidade_atual_);
            return false;
        }
        esvaziar_pontos();
        faixa_ = {};
        quatro_ma_.clear();
        vinte_ma_.clear();
    }
    // Assigned before listar_faixas, which queries with this member. The range is cleared
    // afterwards because no row of a fresh list is ticked.
    unidade_atual_ = nova;
    btn_adicionar->setEnabled(false);
    listar_faixas();
    faixa_ = {};
    mostrar_faixa();
    emit alterado();
    return true;
}

void Aba_faixas::listar_faixas()
{
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    const QList<faixas_inst::LinhaFaixa> faixas
        = faixas_inst::listar_faixas(banco, tipo_descricao_, unidade_atual_);
    // The old rows are removed only once the new list has arrived, so a failed query does not
    // empty the table.
    if (banco.falhou())
        return;
    modelo_faixas->removeRows(0, modelo_faixas->rowCount());
    for (const faixas_inst::LinhaFaixa& f : faixas) {
        // An item without a check state shows no box, so the state is set even when unticked. The
        // item is not made user-checkable, which leaves marcar_faixa as the one place that moves
        // the tick.
        auto* marca = celula(QString());
        marca->setData(Qt::Unchecked, Qt::CheckStateRole);
        modelo_faixas->appendRow({ marca, celula(QString::number(f.id)), celula(f.nome), celula(QString()),
            celula(f.unidade), celula(f.minimo), celula(f.maximo) });
    }
}

// The ticked row, or -1 when there is none. Stopping at the first is enough because marcar_faixa
// leaves at most one row ticked.
int Aba_faixas::linha_marcada() const
{
    for (int r = 0; r < modelo_faixas->rowCount(); ++r)
        if (modelo_faixas->item(r, c_marca)->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            return r;
    return -1;
}

// Ticks one row and unticks the others, so the boxes behave like radio buttons. A negative row
// clears every tick and leaves the current index where it is.
void Aba_faixas::marcar_faixa(int linha)
{
    for (int r = 0; r < modelo_faixas->rowCount(); ++r)
        modelo_faixas->item(r, c_marca)
            ->setData(r == linha ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    if (linha >= 0)
        tabela_faixas->setCurrentIndex(modelo_faixas->index(linha, c_codigo));
}

void Aba_faixas::clicar_faixa(int linha)
{
    if (modo_ == ModoInstrumento::visualizar || linha < 0 || linha >= modelo_faixas->rowCount())
        return;
    // Read before the tick moves, since it is the way back if the user refuses. The question comes
    // only when the tick goes from one row to another and there are points; a first choice or a
    // click on the same row goes straight to escolher_faixa.
    const int anterior = linha_marcada();
    marcar_faixa(linha);
    if (anterior >= 0 && anterior != linha && tem_pontos()) {
        if (!perguntar(QStringLiteral(
                "Alterar a faixa do instrumento excluirá os pontos cadastrados, deseja continuar?"))) {
            // Moving the tick back is enough, because faixa_ and the fields change only in
            // escolher_faixa, which has not run yet.
            marcar_faixa(anterior);
            return;
        }
        esvaziar_pontos();
    }
    escolher_faixa(linha);
}

void Aba_faixas::escolher_faixa(int linha)
{
    const auto texto = [this, linha](int c) { return modelo_faixas->item(linha, c)->text(); };
    // The id read here must not be 0: the rest of the class takes a faixa_.id of 0 to mean that no
    // range is chosen.
    faixa_
        = { texto(c_codigo).toLongLong(), texto(c_nome), texto(c_unidade), texto(c_minimo), texto(c_maximo) };
    btn_adicionar->setEnabled(modo_ != ModoInstrumento::visualizar);
    // Points can still be in the table after a click on the same range, but editing and deleting
    // wait for the next change of selection.
    btn_editar->setEnabled(false);
    btn_excluir->setEnabled(false);
    ponto_selecionado->clear();
    // For these types the input parameter depends on the range, so the current one is carried over
    // using the new range's name; other types keep it unchanged.
    if (TipoInstrumento(id_tipo_).entrada_por_faixa())
        parametro1_ = faixas_inst::transportar_parametro1(parametro1_, faixa_.nome);
    mostrar_faixa();
    emit alterado();
}

void Aba_faixas::mostrar_faixa()
{
    // Id 12 with the name "Tipo K" shows as "12 - Tipo K"; id 0 empties the field.
    mostrar(
        faixa_selecionada, faixa_.id ? QStringLiteral("%1 - %2").arg(faixa_.id).arg(faixa_.nome) : QString());
    mostrar(campo_parametro1, parametro1_);
    if (campo_parametro2)
        mostrar(campo_parametro2, parametro2_);
    if (campo_quatro_ma)
        mostrar(campo_quatro_ma, quatro_ma_);
    if (campo_vinte_ma)
        mostrar(campo_vinte_ma, vinte_ma_);
}

void Aba_faixas::duplo_clique_faixa(int linha)
{
    if (modo_ == ModoInstrumento::visualizar || faixas_inst::dica(id_tipo_).isEmpty())
        return;
    // The double click's own first click chose the row; a row the user refused to
    // change to is not the instrument's range.
    if (linha < 0 || linha != linha_marcada() || !faixa_.id)
        return;
    // contexto hands the 4 mA and 20 mA limits to the point dialogs, so a transmitter's points
    // depend on them and are emptied before the limits can change. Other types open the dialog
    // with their points kept.
    if (TipoInstrumento(id_tipo_).transmissor() && tem_pontos()) {
        if (!perguntar(faixas_inst::pergunta_redefinir))
            return;
        esvaziar_pontos();
    }
    abrir_dialogo_faixa();
}

void Aba_faixas::abrir_dialogo_faixa()
{
    // Takes the dialog's answer. A cleared answer empties only the two limits and leaves both
    // parameters alone. Otherwise parametro1_ is taken for every type, parametro2_ for
    // transmitters only, and the limits for manometers and transmitters.
    const auto aplicar = [this](const RespostaFaixa& r) {
        if (r.limpo) {
            quatro_ma_.clear();
            vinte_ma_.clear();
        } else {
            parametro1_ = r.parametro1;
            if (TipoInstrumento(id_tipo_).transmissor())
                parametro2_ = r.parametro2;
            if (TipoInstrumento(id_tipo_).manometro() || TipoInstrumento(id_tipo_).transmissor()) {
                quatro_ma_ = r.quatro_ma;
                vinte_ma_ = r.vinte_ma;
            }
        }
        mostrar_faixa();
        emit alterado();
    };
    QWidget* dialogo = nullptr;
    // The two transmitter dialogs are chosen by exact built-in type; whatever is left gets the
    // parameters dialog, which is given no limits. A new type with limits therefore needs its own
    // branch here.
    if (TipoInstrumento(id_tipo_).manometro())
        dialogo = new Instrumentos_tela_indicador_pressao(
            amb_, faixa_.nome, quatro_ma_, vinte_ma_, aplicar, this);
    else if (TipoInstrumento(id_tipo_) == TipoInstrumento::Embutido::transmissor_pressao)
        dialogo = new Instrumentos_tela_transmissor_pressao(
            amb_, faixa_.nome, quatro_ma_, vinte_ma_, aplicar, this);
    else if (TipoInstrumento(id_tipo_) == TipoInstrumento::Embutido::transmissor_temperatura)
        dialogo = new Instrumentos_tela_transmissor(amb_, faixa_.nome, quatro_ma_, vinte_ma_, aplicar, this);
    else
        dialogo = new Instrumentos_tela_parametros(amb_, faixa_.nome, aplicar, this);
    abrir_janela(dialogo, this);
}

void Aba_faixas::cadastrar_unidade()
{
    const auto nome = amb_.prompts->get_string(
        QStringLiteral("Defina um nome"), QStringLiteral("Cadastrar unidade"), QString(), this);
    // No value means that the prompt gave no answer and ends quietly, whereas an empty text is an
    // answer and gets an error message.
    if (!nome)
        return;
    if (nome->isEmpty()) {
        amb_.toast(
            TipoToast::error, this, QStringLiteral("Erro"), QStringLiteral("O nome não pode ser vazio"));
        return;
    }
    if (!texto_cabe(amb_, this, *nome, QStringLiteral("Nome"), tamanho::nome))
        return;
    Connector banco = amb_.conector(this);
    switch (unidades::adicionar(banco, *nome)) {
    case unidades::Resultado::nome_existente:
        amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), QStringLiteral("Essa unidade já existe"));
        return;
    case unidades::Resultado::ok:
        break;
    // Any other result ends here, with no success message and no reload of the units.
    default:
        return;
    }
    amb_.toast(TipoToast::success, this, QStringLiteral("Unidade cadastrada com sucesso!"), QString());
    carregar_unidades();
    // Shown, not loaded: its ranges come when one is registered for it or it is chosen.
    const QSignalBlocker bloqueio(unidade);
    unidade->setCurrentText(*nome);
}

void Aba_faixas::cadastrar_faixa()
{
    // The names come from the box, so the registration window offers the same units as this tab
    // without a query of its own.
    QStringList nomes;
    for (int i = 0; i < unidade->count(); ++i)
        nomes.append(unidade->itemText(i));
    // The callback reads the box when it runs, not when the window opens, so the ranges listed
    // afterwards are those of the unit shown at that moment.
    auto* tela = new Faixa_tela_cadastrar(
        amb_, nomes, unidade->currentText(), id_tipo_, [this] { carregar_faixas(unidade->currentText()); },
        this);
    abrir_janela(tela, this);
}

// --- loading ----------------------------------------------------------------------

void Aba_faixas::carregar(const RegistroInstrumento& registro, const QList<PontoRegistro>& lista)
{
    // The order of the steps below matters. The record's unit is set before carregar_unidades,
    // which selects it, and the parameters and the range are filled after it, because
    // carregar_faixas resets faixa_ on the way.
    carregando_ = true;
    esvaziar_pontos();
    unidade_atual_ = registro.unidade_nome;
    carregar_unidades();
    parametro1_ = registro.parametro1;
    parametro2_ = registro.parametro2;
    quatro_ma_ = registro.quatro_ma;
    vinte_ma_ = registro.vinte_ma;
    // The range is looked up by id among those listed for the unit. When it is not there, no row
    // is ticked, faixa_ stays empty and adding points stays off.
    for (int r = 0; r < modelo_faixas->rowCount(); ++r)
        if (modelo_faixas->item(r, c_codigo)->text().toLongLong() == registro.id_faixa) {
            marcar_faixa(r);
            const auto texto = [this, r](int c) { return modelo_faixas->item(r, c)->text(); };
            faixa_ = { registro.id_faixa, texto(c_nome), texto(c_unidade), texto(c_minimo), texto(c_maximo) };
            btn_adicionar->setEnabled(true);
        }
    // Points from the record are marked "sim" in the hidden saved column; those added or edited in
    // this tab get "não".
    for (const PontoRegistro& p : lista)
        acrescentar_ponto(p, QStringLiteral("sim"));
    renumerar();
    mostrar_faixa();
    carregando_ = false;
    // Done after the loading, which may have turned the add button on again.
    if (modo_ == ModoInstrumento::visualizar) {
        toggle_state(tabela_faixas, {}, false);
        toggle_state(tabela_pontos, {}, false);
        // The two links are null under automation, hence the test inside the loop.
        for (QWidget* w : std::initializer_list<QWidget*> { unidade, btn_adicionar, btn_editar, btn_excluir,
                 btn_acima, btn_abaixo, link_unidade, link_faixa })
            if (w)
                w->setEnabled(false);
    }
}

// --- points -----------------------------------------------------------------------

pontos::ContextoFaixa Aba_faixas::contexto() const
{
    // Put together at each call, so a point dialog opens with the range and the limits as last
    // chosen.
    return { id_tipo_, faixa_.nome, faixa_.unidade, faixa_.minimo, faixa_.maximo, quatro_ma_, vinte_ma_ };
}

bool Aba_faixas::tem_pontos() const
{
    return modelo_pontos->rowCount() > 0;
}

QList<PontoRegistro> Aba_faixas::pontos() const
{
    QList<PontoRegistro> r;
    // The points come out in table order, which the arrow buttons change. The saved mark and the
    // order text are not passed on.
    for (int i = 0; i < modelo_pontos->rowCount(); ++i)
        r.append({ modelo_pontos->item(i, c_ponto)->text(), modelo_pontos->item(i, c_tolerancia)->text(),
            modelo_pontos->item(i, c_resolucao_ponto)->text(), modelo_pontos->item(i, c_corrente)->text() });
    return r;
}

void Aba_faixas::preencher(RegistroInstrumento& registro) const
{
    // The unit written is the one of the chosen range, not the one shown in the box, so without a
    // range both the id and the unit name are blank.
    registro.id_faixa = faixa_.id;
    registro.faixa_nome = faixa_.nome;
    registro.unidade_nome = faixa_.unidade;
    registro.parametro1 = parametro1_;
    registro.parametro2 = parametro2_;
    registro.quatro_ma = quatro_ma_;
    registro.vinte_ma = vinte_ma_;
}

void Aba_faixas::acrescentar_ponto(const PontoRegistro& p, const QString& salvo)
{
    // The order cell starts empty, so whoever adds rows must call renumerar once they are all in.
    modelo_pontos->appendRow({ celula(p.valor), celula(p.tolerancia), celula(p.resolucao), celula(salvo),
        celula(p.corrente), celula(QString()) });
}

void Aba_faixas::esvaziar_pontos()
{
    // The selected point's text and the two buttons are reset here because selecao_pontos ignores
    // an empty selection. alterado is left to the callers.
    modelo_pontos->removeRows(0, modelo_pontos->rowCount());
    ponto_selecionado->clear();
    btn_editar->setEnabled(false);
    btn_excluir->setEnabled(false);
}

void Aba_faixas::renumerar()
{
    linhas_->renumerar();
}

QList<int> Aba_faixas::linhas_selecionadas() const
{
    return linhas_->selecionadas();
}

void Aba_faixas::selecao_pontos()
{
    // An empty selection changes nothing, so the methods that remove rows reset the field and the
    // buttons themselves. With several rows selected the first one is shown: point "50" in a range
    // in °C reads "50 °C".
    const QList<int> linhas = linhas_selecionadas();
    if (linhas.isEmpty())
        return;
    ponto_selecionado->setText(
        modelo_pontos->item(linhas.first(), c_ponto)->text() + QLatin1Char(' ') + faixa_.unidade);
    const bool pode = modo_ != ModoInstrumento::visualizar;
    btn_editar->setEnabled(pode);
    btn_excluir->setEnabled(pode);
}

void Aba_faixas::adicionar_ponto()
{
    if (!faixa_.id)
        return;
    // The row is added only when the dialog calls back with a point; until then the table and its
    // numbering stay as they are.
    abrir_tela_pontos(
        amb_, contexto(), Instrumentos_tela_pontos::Modo::adicionar, std::nullopt,
        [this](const PontoRegistro& p) {
            acrescentar_ponto(p, QStringLiteral("não"));
            renumerar();
            emit alterado();
        },
        this);
}

void Aba_faixas::editar_ponto()
{
    const QList<int> linhas = linhas_selecionadas();
    if (linhas.isEmpty() || !faixa_.id)
        return;
    const int linha = linhas.first();
    // Kept instead of the row index so that the callback can search for the row. It relies on
    // renumerar having given each row a text of its own.
    const QString ordem = modelo_pontos->item(linha, c_ordem)->text();
    const PontoRegistro atual { modelo_pontos->item(linha, c_ponto)->text(),
        modelo_pontos->item(linha, c_tolerancia)->text(),
        modelo_pontos->item(linha, c_resolucao_ponto)->text(),
        modelo_pontos->item(linha, c_corrente)->text() };
    abrir_tela_pontos(
        amb_, contexto(), Instrumentos_tela_pontos::Modo::editar, atual,
        [this, ordem](const PontoRegistro& p) {
            // The loop stops at the first match, as indexes shift once a row is removed. If no row
            // carries the text, nothing is removed and the point is simply added.
            for (int i = 0; i < modelo_pontos->rowCount(); ++i)
                if (modelo_pontos->item(i, c_ordem)->text() == ordem) {
                    modelo_pontos->removeRow(i);
                    break;
                }
            // The edited point is appended as the last row, not put back in its old place, and
            // counts as unsaved again, even if it came from the record.
            acrescentar_ponto(p, QStringLiteral("não"));
            renumerar();
            ponto_selecionado->clear();
            btn_editar->setEnabled(false);
            btn_excluir->setEnabled(false);
            emit alterado();
        },
        this);
}

void Aba_faixas::distribuir_pontos()
{
    if (!faixa_.id)
        return;
    // The old points go before the window opens, and alterado is emitted at once, so the change is
    // reported even if nothing is distributed afterwards.
    if (tem_pontos()) {
        if (!perguntar(QStringLiteral("Esta ação excluirá os pontos já cadastrados, deseja continuar?")))
            return;
        esvaziar_pontos();
        emit alterado();
    }
    btn_editar->setEnabled(false);
    btn_excluir->setEnabled(false);
    // The distribution window works on the table only through these three callbacks. The saved
    // mark comes with each line instead of being fixed here, and alterado goes out with the
    // renumbering, not with each point.
    DestinoDistribuicao destino;
    destino.esvaziar = [this] { esvaziar_pontos(); };
    destino.acrescentar = [this](const LinhaDistribuida& l) {
        acrescentar_ponto({ l.ponto, l.tolerancia, l.resolucao, l.corrente }, l.salvo);
    };
    destino.renumerar = [this] {
        renumerar();
        emit alterado();
    };
    abrir_distribuir_pontos(amb_, contexto(), destino, this);
}

void Aba_faixas::excluir_selecionados()
{
    linhas_->excluir_selecionadas();
    // Reset by hand, since selecao_pontos does nothing when the selection becomes empty.
    ponto_selecionado->clear();
    btn_editar->setEnabled(false);
    btn_excluir->setEnabled(false);
    emit alterado();
}

void Aba_faixas::excluir_todos()
{
    // No question is asked here, unlike where the points would be lost as a side effect of another
    // change.
    esvaziar_pontos();
    emit alterado();
}

void Aba_faixas::mover_acima()
{
    // The order of the rows is part of the result, because pontos returns them in it, so a move is
    // reported as a change.
    linhas_->mover(-1);
    emit alterado();
}

void Aba_faixas::mover_abaixo()
{
    linhas_->mover(1);
    emit alterado();
}

} // namespace termovix
