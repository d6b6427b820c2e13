/*
 * Searches the standards with the filters at the top, shows the result in a table and runs the
 * actions on the selected row. pesquisar is the hub: the constructor, the search fields, the
 * calibration combo, a save in the edit window and a deletion all end in it, and it turns the
 * widgets into a filter through filtro, queries and refills the model. The selection in the table
 * is the shared state, and selecao_alterada copies it to the echo fields and the action buttons.
 * The actions read that selection again when they run, so they do not depend on the buttons being
 * up to date.
 */
#include "standards/padroes_tela_principal.h"

#include "base/ambiente.h"
#include "kit/estilo.h"
#include "kit/janelas.h"
#include "kit/widgets_comuns.h"
#include "records/padrao_tela_instrumentos_calibrados.h"
#include "standards/icones.h"
#include "standards/modelo_lista_padroes.h"
#include "standards/padrao_tela_detalhes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace termovix::padroes {

namespace {

// An invalid colour, which is what a default-constructed QColor is, leaves the label in its normal
// text colour.
QLabel* rotulo_cor(const QString& texto, const QColor& cor, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    if (cor.isValid())
        estilo::cor_texto(l, cor);
    return l;
}

} // namespace

Padroes_tela_principal::Padroes_tela_principal(Ambiente& amb, const QString& usuario, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
    , usuario_(usuario)
    , modelo_(new ModeloListaPadroes(this))
{
    setWindowTitle(QStringLiteral("Padrões"));
    setWindowState(windowState() | Qt::WindowMaximized);

    auto* pesquisa = new QGroupBox(QStringLiteral("Pesquisar Instrumento Padrão"), this);
    auto* grade = new QGridLayout(pesquisa);
    codigo_ = new QLineEdit(pesquisa);
    n_serie_ = new QLineEdit(pesquisa);
    identificacao_ = new QLineEdit(pesquisa);
    codigo_->setObjectName(QStringLiteral("codigo"));
    n_serie_->setObjectName(QStringLiteral("n_serie"));
    identificacao_->setObjectName(QStringLiteral("identificacao"));
    grade->addWidget(new QLabel(QStringLiteral("Código"), pesquisa), 0, 0);
    grade->addWidget(new QLabel(QStringLiteral("Número de Série"), pesquisa), 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Identificação/Tag"), pesquisa), 0, 2);
    grade->addWidget(codigo_, 1, 0);
    grade->addWidget(n_serie_, 1, 1);
    grade->addWidget(identificacao_, 1, 2);
    // Enter in a text field searches just as the button does.
    for (QLineEdit* campo : { codigo_, n_serie_, identificacao_ })
        connect(campo, &QLineEdit::returnPressed, this, &Padroes_tela_principal::pesquisar);

    auto* situacao = new QGroupBox(QStringLiteral("Situação"), pesquisa);
    auto* linha_situacao = new QHBoxLayout(situacao);
    todos_ = new QRadioButton(QStringLiteral("Todos"), situacao);
    ativo_ = new QRadioButton(QStringLiteral("Ativo"), situacao);
    inativo_ = new QRadioButton(QStringLiteral("Inativo"), situacao);
    todos_->setObjectName(QStringLiteral("todos"));
    ativo_->setObjectName(QStringLiteral("ativo"));
    inativo_->setObjectName(QStringLiteral("inativo"));
    auto* grupo = new QButtonGroup(situacao);
    for (QRadioButton* r : { todos_, ativo_, inativo_ }) {
        grupo->addButton(r);
        linha_situacao->addWidget(r);
    }
    // Set before the search at the end of the constructor, so the window opens listing the active
    // standards.
    ativo_->setChecked(true);
    grade->addWidget(situacao, 0, 3, 2, 1);

    auto* botao_pesquisar = new QPushButton(icones::lupa(), QStringLiteral("Pesquisar"), pesquisa);
    botao_pesquisar->setObjectName(QStringLiteral("pesquisar"));
    auto* limpar = new QPushButton(QStringLiteral("Limpar"), pesquisa);
    connect(botao_pesquisar, &QPushButton::clicked, this, &Padroes_tela_principal::pesquisar);
    // Clears the three text fields alone: the situation and calibration choices stay, and the
    // table keeps its rows until the next search.
    connect(limpar, &QPushButton::clicked, this, [this] {
        codigo_->clear();
        n_serie_->clear();
        identificacao_->clear();
    });
    grade->addWidget(botao_pesquisar, 1, 4);
    grade->addWidget(limpar, 1, 5);

    calibracao_ = new QComboBox(pesquisa);
    calibracao_->setObjectName(QStringLiteral("calibracao"));
    // filtro reads this combo by position, so the order here must match the indices tested there.
    calibracao_->addItems(
        { QStringLiteral("Vencida"), QStringLiteral("Prestes à vencer"), QStringLiteral("Todos") });
    calibracao_->setCurrentIndex(2);
    grade->addWidget(new QLabel(QStringLiteral("Calibração"), pesquisa), 0, 6);
    grade->addWidget(calibracao_, 1, 6);
    grade->setColumnStretch(2, 1);
    // activated comes from a choice by the user, not from setCurrentIndex, so code that sets the
    // combo does not start a search.
    connect(calibracao_, &QComboBox::activated, this, &Padroes_tela_principal::pesquisar);

    auto* instrumentos = new QGroupBox(QStringLiteral("Instrumentos"), this);
    auto* v = new QVBoxLayout(instrumentos);
    tabela_ = new QTableView(instrumentos);
    tabela_->setObjectName(QStringLiteral("tabela"));
    tabela_->setModel(modelo_);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->setAlternatingRowColors(true);
    tabela_->verticalHeader()->hide();
    tabela_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tabela_->horizontalHeader()->setStretchLastSection(true);
    // Columns from visiveis up to total belong to the model but are kept out of sight.
    for (int c = ModeloListaPadroes::visiveis; c < ModeloListaPadroes::total; ++c)
        tabela_->setColumnHidden(c, true);
    // Must follow setModel, which gives the view a new selection model; calling setModel again
    // later would leave this connection on the old one.
    connect(tabela_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &Padroes_tela_principal::selecao_alterada);
    // A model reset clears the selection without emitting selectionChanged, so without this
    // connection the buttons would stay enabled with no row selected.
    connect(modelo_, &QAbstractItemModel::modelReset, this, &Padroes_tela_principal::selecao_alterada);
    connect(tabela_, &QTableView::doubleClicked, this, [this] {
        if (selecionado())
            visualizar();
    });
    auto* tecla_excluir = new QShortcut(QKeySequence(Qt::Key_Delete), tabela_);
    // Limits the Delete key to when the table itself has the focus; with a wider context, it could
    // be taken from someone correcting text in a search field.
    tecla_excluir->setContext(Qt::WidgetShortcut);
    connect(tecla_excluir, &QShortcut::activated, this, &Padroes_tela_principal::excluir);
    v->addWidget(tabela_, 1);

    auto* acoes = new QHBoxLayout;
    acoes->addWidget(new QLabel(QStringLiteral("Selecionado: "), instrumentos));
    selecionado_id_ = widgets::somente_leitura(instrumentos);
    selecionado_id_->setMaximumWidth(80);
    selecionado_identificacao_ = widgets::somente_leitura(instrumentos);
    selecionado_id_->setObjectName(QStringLiteral("selecionado_id"));
    selecionado_identificacao_->setObjectName(QStringLiteral("selecionado_identificacao"));
    acoes->addWidget(selecionado_id_);
    acoes->addWidget(selecionado_identificacao_, 1);
    editar_ = new QPushButton(icones::lapis(), QStringLiteral("Editar"), instrumentos);
    excluir_ = new QPushButton(icones::lixeira(), QStringLiteral("Excluir"), instrumentos);
    visualizar_ = new QPushButton(QStringLiteral("Visualizar"), instrumentos);
    editar_->setObjectName(QStringLiteral("editar"));
    excluir_->setObjectName(QStringLiteral("excluir"));
    visualizar_->setObjectName(QStringLiteral("visualizar"));
    calibrados_ = new QPushButton(QStringLiteral("Instrumentos calibrados com este padrão"), instrumentos);
    calibrados_->setObjectName(QStringLiteral("instrumentos_calibrados"));
    connect(calibrados_, &QPushButton::clicked, this, &Padroes_tela_principal::instrumentos_calibrados);
    connect(editar_, &QPushButton::clicked, this, &Padroes_tela_principal::editar);
    connect(excluir_, &QPushButton::clicked, this, &Padroes_tela_principal::excluir);
    connect(visualizar_, &QPushButton::clicked, this, &Padroes_tela_principal::visualizar);
    acoes->addWidget(editar_);
    acoes->addWidget(excluir_);
    acoes->addWidget(visualizar_);
    acoes->addWidget(calibrados_);
    v->addLayout(acoes);

    auto* legenda = new QHBoxLayout;
    // Left invalid on purpose: rotulo_cor then applies no colour.
    const QColor normal;
    legenda->addWidget(rotulo_cor(QStringLiteral("Legenda da calibração: "), normal, instrumentos));
    legenda->addWidget(rotulo_cor(QStringLiteral("Vermelho - Vencida"), estilo::perigo, instrumentos));
    legenda->addWidget(rotulo_cor(QStringLiteral("|"), normal, instrumentos));
    legenda->addWidget(rotulo_cor(QStringLiteral("Azul - Prestes à vencer"), estilo::primario, instrumentos));
    legenda->addWidget(rotulo_cor(QStringLiteral("|"), normal, instrumentos));
    legenda->addWidget(rotulo_cor(QStringLiteral("Preto - Dentro do prazo"), normal, instrumentos));
    legenda->addWidget(rotulo_cor(QStringLiteral("|"), normal, instrumentos));
    legenda->addStretch();
    v->addLayout(legenda);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(pesquisa);
    raiz->addWidget(instrumentos, 1);

    // Runs last because pesquisar reads the filters and touches the table, the echo fields and the
    // action buttons, which must all exist by now.
    pesquisar();
}

Padroes_tela_principal::~Padroes_tela_principal() = default;

FiltroLista Padroes_tela_principal::filtro() const
{
    FiltroLista f;
    f.codigo = codigo_->text();
    f.n_serie = n_serie_->text();
    f.identificacao = identificacao_->text();
    f.situacao = todos_->isChecked() ? Situacao::todos
        : inativo_->isChecked()      ? Situacao::inativo
                                     : Situacao::ativo;
    const int c = calibracao_->currentIndex();
    f.calibracao = c == 0 ? FiltroCalibracao::vencida
        : c == 1          ? FiltroCalibracao::prestes
                          : FiltroCalibracao::todos;
    return f;
}

void Padroes_tela_principal::pesquisar()
{
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    // The reference day comes from amb_ and is passed along, so the query does not pick its own
    // date.
    QList<LinhaPadrao> linhas = pesquisar_padroes(banco, filtro(), amb_.hoje());
    // A failed query leaves the table as it was.
    if (banco.falhou())
        return;
    // linhas is moved from here, so the row count below is asked of the model.
    modelo_->definir(std::move(linhas));
    tabela_->resizeColumnsToContents();
    // The first row is selected after each successful search, whichever row was selected before.
    // Giving the table the focus lets the arrow and Delete keys work at once.
    if (modelo_->rowCount() > 0) {
        tabela_->selectRow(0);
        tabela_->setFocus();
    }
    // Covers a result with no rows, where selectRow is not called: the buttons are disabled and
    // the echo fields cleared.
    selecao_alterada();
}

qlonglong Padroes_tela_principal::selecionado() const
{
    const QModelIndexList linhas = tabela_->selectionModel()->selectedRows();
    if (linhas.isEmpty())
        return 0;
    // The view shows modelo_ directly, so a view row is also a model row. With a sorting or
    // filtering proxy in between, the index would have to be mapped first, here and in the other
    // methods that call linha.
    return modelo_->linha(linhas.first().row()).id;
}

void Padroes_tela_principal::selecao_alterada()
{
    const QModelIndexList linhas = tabela_->selectionModel()->selectedRows();
    const bool tem = !linhas.isEmpty();
    editar_->setEnabled(tem);
    excluir_->setEnabled(tem);
    visualizar_->setEnabled(tem);
    calibrados_->setEnabled(tem);
    if (!tem) {
        selecionado_id_->clear();
        selecionado_identificacao_->clear();
        return;
    }
    // The reference points into the model's list and is used up before anything can replace that
    // list.
    const LinhaPadrao& l = modelo_->linha(linhas.first().row());
    selecionado_id_->setText(QString::number(l.id));
    selecionado_identificacao_->setText(l.identificacao);
}

void Padroes_tela_principal::abrir_detalhes(bool editar)
{
    const QModelIndexList linhas = tabela_->selectionModel()->selectedRows();
    if (linhas.isEmpty())
        return;
    // A copy, not a reference: saving in the details window runs pesquisar, which replaces the
    // model's rows.
    const LinhaPadrao l = modelo_->linha(linhas.first().row());
    std::function<void()> atualizar;
    // When viewing, atualizar stays an empty function, as there is nothing to refresh. When
    // editing, the QPointer turns null if this window is destroyed first, and the callback then
    // does nothing.
    if (editar)
        atualizar = [janela = QPointer<Padroes_tela_principal>(this)] {
            if (janela)
                janela->pesquisar();
        };
    Padrao_tela_detalhes::abrir(amb_, editar ? Modo::editar : Modo::visualizar, l.modelo, l.id_modelo, l.id,
        std::move(atualizar), this);
}

void Padroes_tela_principal::editar()
{
    abrir_detalhes(true);
}

void Padroes_tela_principal::visualizar()
{
    abrir_detalhes(false);
}

void Padroes_tela_principal::instrumentos_calibrados()
{
    const QModelIndexList linhas = tabela_->selectionModel()->selectedRows();
    if (linhas.isEmpty())
        return;
    const LinhaPadrao& l = modelo_->linha(linhas.first().row());
    abrir_janela(new Padrao_tela_instrumentos_calibrados(amb_, l.id, l.identificacao, usuario_), this);
}

void Padroes_tela_principal::excluir()
{
    const qlonglong id = selecionado();
    // Reachable although the Excluir button is disabled without a selection, because the Delete
    // shortcut on the table calls this method directly.
    if (!id) {
        amb_.mensagens->erro(this, QString(), QStringLiteral("Não há dados para excluir"));
        return;
    }
    // Only an explicit yes goes on; both no and cancel leave the record alone. The question
    // carries the id, so for id 42 it ends in "o registro 42?".
    if (amb_.mensagens->sim_nao_cancelar(
            this, QString(), QStringLiteral("Deseja realmente excluir o registro %1?").arg(id))
        != Mensagens::Resposta::sim)
        return;
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    // On failure the method stops and the table keeps its rows. On success the search runs again
    // with the current filters, which drops the deleted row and selects the first one left.
    if (!excluir_padrao(banco, id))
        return;
    pesquisar();
}

} // namespace termovix::padroes
