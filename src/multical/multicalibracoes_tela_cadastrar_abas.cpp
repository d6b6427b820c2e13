// The widgets of the setup window, tab by tab.
#include "base/ambiente.h"
#include "kit/estilo.h"
#include "kit/widgets_comuns.h"
#include "multical/caixa_limitada.h"
#include "multical/multicalibracoes_tela_cadastrar.h"
#include "multical/quadro_padrao.h"
#include "multical/regras.h"
#include "multical/tabela_multical.h"
#include "registries/acesso_instrumento.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace termovix {

namespace {

// Builds the setup window's widgets and wires their signals to handlers defined elsewhere in the
// class. montar drives it: it creates the tabs in display order, then the button row, applies the
// user's permission, and last records the starting state as the baseline for unsaved changes. Each
// tab builder returns a parentless page that the tab widget takes over, and leaves the controls
// that other methods need in member pointers. Those pointers are null until their builder has run,
// so the order of the builders and of the steps after them matters.
constexpr int coluna_canal = 6; // "Canal" of the instrument table

// Marks the button in two ways: the dynamic property "papel" set to "perigo", and the danger text
// colour applied directly. A button that gets only the colour does not carry the property.
QPushButton* botao_perigo(const QString& texto, QWidget* pai, const QString& nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setProperty("papel", QStringLiteral("perigo"));
    estilo::cor_texto(b, estilo::perigo);
    return b;
}

// Sets no role and no colour, so a caller wanting an accent applies it afterwards, as montar does
// for the run button.
QPushButton* botao(const QString& texto, QWidget* pai, const QString& nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}

// Hands back the same pointer with its concrete type, so a widget can be created, named and stored
// in a typed member within one expression, without a cast.
template <typename W> W* nomeado(W* w, const QString& nome)
{
    w->setObjectName(nome);
    return w;
}

// Returns the up button and writes the down button through descer, which must not be null. The
// suffix keeps object names apart where two pairs share the window: an empty one gives "subir" and
// "descer", "_ponto" gives "subir_ponto" and "descer_ponto". Connecting the clicks is left to the
// caller.
QPushButton* setas(QHBoxLayout* linha, QWidget* pai, QPushButton** descer, const QString& sufixo)
{
    auto* subir = botao(QStringLiteral("\u25B2"), pai, QStringLiteral("subir") + sufixo);
    *descer = botao(QStringLiteral("\u25BC"), pai, QStringLiteral("descer") + sufixo);
    subir->setToolTip(QStringLiteral("Mover para cima"));
    (*descer)->setToolTip(QStringLiteral("Mover para baixo"));
    linha->addWidget(subir);
    linha->addWidget(*descer);
    return subir;
}

} // namespace

void Multicalibracoes_tela_cadastrar::montar()
{
    setWindowTitle(QStringLiteral("Multicalibrações"));
    auto* raiz = new QVBoxLayout(this);
    abas = nomeado(new QTabWidget(this), QStringLiteral("abas"));
    // addTab reparents each page, which gives the parentless widget its owner. The builders run
    // here, before the button row exists, so code they trigger must not touch btn_sair,
    // btn_executar or btn_salvar, which are still null.
    abas->addTab(aba_instrumentos(), variante_.aba);
    abas->addTab(aba_sensor_padrao(), QStringLiteral("Sensor padrão"));
    abas->addTab(aba_forno_padrao(), QStringLiteral("Forno padrão"));
    abas->addTab(aba_calibrador_padrao(), QStringLiteral("Calibrador padrão"));
    abas->addTab(aba_pontos(), QStringLiteral("Pontos da calibração"));
    abas->addTab(aba_comunicacao(), QStringLiteral("Comunicação"));
    raiz->addWidget(abas, 1);

    auto* botoes = new QHBoxLayout;
    btn_sair = botao_perigo(QStringLiteral("Sair (Esc)"), this, QStringLiteral("sair"));
    btn_executar = botao(QStringLiteral("Executar calibração (F5)"), this, QStringLiteral("executar"));
    estilo::cor_texto(btn_executar, estilo::sucesso);
    btn_salvar = botao(QStringLiteral("Salvar"), this, QStringLiteral("salvar"));
    auto* menu_salvar = new QMenu(btn_salvar);
    connect(menu_salvar->addAction(QStringLiteral("Salvar (Ctrl+S)")), &QAction::triggered, this,
        &Multicalibracoes_tela_cadastrar::salvar_multicalibracao);
    connect(menu_salvar->addAction(QStringLiteral("Salvar como... (Ctrl+Shift+S)")), &QAction::triggered,
        this, &Multicalibracoes_tela_cadastrar::salvar_multicalibracao_como);
    // With a menu set, a click on the button opens the menu instead of saving, which is why the
    // two actions are connected and the button's own click is not.
    btn_salvar->setMenu(menu_salvar);
    botoes->addWidget(btn_sair);
    botoes->addStretch();
    botoes->addWidget(btn_executar);
    botoes->addWidget(btn_salvar);
    raiz->addLayout(botoes);
    // A user who may not calibrate sees the definition, without adding instruments or
    // starting it, and is told why.
    Connector banco = amb_.conector(this);
    // Has to come after the tabs and the button row, because it disables one button from each.
    // Only adding instruments and starting a run are blocked at this point; the tabs stay open for
    // reading.
    if (!acesso::permissoes_do_usuario(banco, usuario_).executar_calibracao) {
        btn_adicionar->setEnabled(false);
        btn_executar->setEnabled(false);
        auto* motivo = new QLabel(acesso::texto_sem_permissao(banco, usuario_), this);
        motivo->setObjectName(QStringLiteral("motivo_somente_leitura"));
        motivo->setWordWrap(true);
        estilo::cor_texto(motivo, estilo::perigo);
        // The layout holds two items here, the tabs at 0 and the button row at 1, so count() - 1
        // is 1 and the reason lands between them, directly above the buttons. Another item added
        // to the layout earlier would still leave the label just before the last one.
        raiz->insertWidget(raiz->count() - 1, motivo);
    }
    connect(btn_sair, &QPushButton::clicked, this, &Multicalibracoes_tela_cadastrar::command_sair);
    connect(btn_executar, &QPushButton::clicked, this, &Multicalibracoes_tela_cadastrar::botao_executar);
    ligar_atalhos();
    // A new window starts on the channel that applies without a reference sensor. The field it
    // concerns was created by the first tab, and the value must be in place before the baseline is
    // taken below.
    mostrar_estabilizacao(variante_.sem_padrao);
    // Must stay the last step: a default put into a widget after this snapshot would count as a
    // change by the user, and leaving an untouched new window would then ask about unsaved
    // changes.
    salva_ = formatar_dicionario();
}

QWidget* Multicalibracoes_tela_cadastrar::aba_instrumentos()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(variante_.titulo_tabela, aba));
    topo->addStretch();
    // The caption comes from the Variante, as do the table title, headings and criterion button,
    // so both kinds of window share this builder without testing which one is being built.
    btn_adicionar = botao(variante_.botao_adicionar, aba, QStringLiteral("adicionar"));
    lnk_cadastrar = widgets::link(QStringLiteral("+ Cadastrar..."), aba, "cadastrar_instrumento");
    topo->addWidget(btn_adicionar);
    topo->addWidget(lnk_cadastrar);
    raiz->addLayout(topo);

    // The width is fixed at eight, so cabecalhos must supply eight headings in the same order as
    // the columns are used. The window owns the model, not the view.
    instrumentos = nomeado(new QStandardItemModel(0, 8, this), QStringLiteral("instrumentos"));
    instrumentos->setHorizontalHeaderLabels(variante_.cabecalhos);
    tabela_instrumentos = nomeado(tabela_de_linhas(aba, instrumentos, 12, QAbstractItemView::SingleSelection),
        QStringLiteral("tabela_instrumentos"));
    // Rows are numbered in the "Canal" column from their position: row 0 gives "1" and row 11
    // gives "12". The channel therefore follows the order of the table. The helper is a member and
    // is destroyed before the base class deletes the model and view passed to it.
    linhas_instrumentos_ = std::make_unique<LinhasOrdenadas>(instrumentos, tabela_instrumentos, coluna_canal,
        [](int linha) { return QString::number(linha + 1); });
    // Hiding affects the view alone. The columns keep their data and their indices in the model,
    // so "Canal" is still column 6 although fewer columns are visible.
    tabela_instrumentos->setColumnHidden(5, true);
    tabela_instrumentos->setColumnHidden(7, true);
    raiz->addWidget(tabela_instrumentos, 1);

    auto* sel = new QHBoxLayout;
    sel->addWidget(new QLabel(QStringLiteral("Selecionado:"), aba));
    sel_codigo = widgets::somente_leitura(aba, "selecionado_codigo");
    sel_codigo->setMaximumWidth(80);
    sel_identificacao = widgets::somente_leitura(aba, "selecionado_identificacao");
    sel->addWidget(sel_codigo);
    sel->addWidget(sel_identificacao, 1);
    btn_subir = setas(sel, aba, &btn_descer, QString());
    btn_acao = botao(QStringLiteral("Ação"), aba, QStringLiteral("acao"));
    auto* menu = new QMenu(btn_acao);
    // Virtual call made during construction: the entries come from the override only if the
    // concrete class's constructor is already running, so montar cannot be moved into the base
    // constructor.
    montar_acoes(menu);
    btn_acao->setMenu(menu);
    // The table starts empty, so there is no row for the menu to act on yet.
    btn_acao->setEnabled(false);
    sel->addWidget(btn_acao);
    raiz->addLayout(sel);

    auto* criterio = new QGroupBox(QStringLiteral("Critério de estabilização"), aba);
    auto* lc = new QHBoxLayout(criterio);
    lc->addWidget(new QLabel(QStringLiteral("Temperatura (±)"), criterio));
    // The limiting and stepping rules are passed in as functions from multical, as for the time
    // box below, so a change to the accepted range or the step belongs there and not in this
    // builder.
    temperatura = nomeado(new CaixaLimitada(QStringLiteral("0.1"), multical::limitar_tolerancia,
                              multical::passo_tolerancia, criterio),
        QStringLiteral("temperatura"));
    temperatura->setMinimumWidth(90);
    lc->addWidget(temperatura);
    lc->addWidget(new QLabel(QStringLiteral("Tempo (s)"), criterio));
    tempo = nomeado(
        new CaixaLimitada(QStringLiteral("1"), multical::limitar_tempo, multical::passo_tempo, criterio),
        QStringLiteral("tempo"));
    tempo->setMinimumWidth(90);
    lc->addWidget(tempo);
    lc->addWidget(new QLabel(QStringLiteral("Unidade"), criterio));
    unidade = nomeado(new QComboBox(criterio), QStringLiteral("unidade"));
    unidade->addItems({ QStringLiteral("°C"), QStringLiteral("°F") });
    lc->addWidget(unidade);
    lc->addWidget(new QLabel(QStringLiteral("Sensor de estabilização"), criterio));
    estabilizacao = widgets::somente_leitura(criterio, "estabilizacao");
    lc->addWidget(estabilizacao, 1);
    // The look follows what the button gives back: when the channel without a reference sensor is
    // multical::pv it is an ordinary button in the primary colour, otherwise a danger button. Both
    // branches use the same object name, so lookups by name work in either window.
    if (variante_.sem_padrao == multical::pv) {
        btn_remover_estabilizacao
            = botao(variante_.botao_remover, criterio, QStringLiteral("remover_estabilizacao"));
        estilo::cor_texto(btn_remover_estabilizacao, estilo::primario);
    } else {
        btn_remover_estabilizacao
            = botao_perigo(variante_.botao_remover, criterio, QStringLiteral("remover_estabilizacao"));
    }
    lc->addWidget(btn_remover_estabilizacao);
    raiz->addWidget(criterio);

    // The permission is asked again at every click, in addition to the button being disabled at
    // construction, and pode_calibrar itself tells the user why when it refuses. abrir_seletor is
    // virtual, so the click opens the picker of the concrete window.
    connect(btn_adicionar, &QPushButton::clicked, this, [this] {
        if (pode_calibrar())
            abrir_seletor();
    });
    // The selection model belongs to the view's current model. Calling setModel on the table later
    // would install a new one, and this connection would no longer report the selection.
    connect(tabela_instrumentos->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &Multicalibracoes_tela_cadastrar::selecao_instrumento);
    connect(btn_subir, &QPushButton::clicked, this, [this] { mover_instrumento(-1); });
    connect(btn_descer, &QPushButton::clicked, this, [this] { mover_instrumento(1); });
    connect(btn_remover_estabilizacao, &QPushButton::clicked, this,
        &Multicalibracoes_tela_cadastrar::remove_sensor_estabilizacao);
    return aba;
}

QWidget* Multicalibracoes_tela_cadastrar::aba_sensor_padrao()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    // The first list holds the two extra fields that only this frame has, channel and connector;
    // the second holds the sensor's data. Each entry pairs a key with the label shown, and the two
    // can differ: "modelo" appears as "Tipo de sensor", while "tipo" is a separate field.
    sensor_padrao = new QuadroPadrao(
        { QStringLiteral("sensor_padrao"), QStringLiteral("Selecione o cadastro do sensor padrão"),
            QStringLiteral("Dados do sensor padrão"),
            { { QStringLiteral("canal"), QStringLiteral("Canal") },
                { QStringLiteral("conector"), QStringLiteral("Conector") } },
            { { QStringLiteral("identificacao"), QStringLiteral("Identificação/Tag (*)") },
                { QStringLiteral("modelo"), QStringLiteral("Tipo de sensor") },
                { QStringLiteral("tipo"), QStringLiteral("Tipo") },
                { QStringLiteral("junta"), QStringLiteral("Quantidade de fios/junta de referência"), true },
                { QStringLiteral("serie"), QStringLiteral("Número de série") },
                { QStringLiteral("descricao"), QStringLiteral("Descrição completa") } } },
        aba);
    raiz->addWidget(sensor_padrao);
    raiz->addWidget(new QLabel(
        QStringLiteral("Observação: Deixe em branco para utilizar o sensor interno como padrão"), aba));
    raiz->addStretch();
    return aba;
}

QWidget* Multicalibracoes_tela_cadastrar::aba_forno_padrao()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    // The empty list stands where the reference sensor has its channel and connector.
    // preencher_padrao fills the four fields of this frame, so adding or removing one here needs a
    // matching change there.
    forno_padrao = new QuadroPadrao(
        { QStringLiteral("forno_padrao"), QStringLiteral("Selecione o cadastro do forno padrão"),
            QStringLiteral("Dados do forno padrão"), {},
            { { QStringLiteral("identificacao"), QStringLiteral("Identificação/Tag (*)") },
                { QStringLiteral("modelo"), QStringLiteral("Modelo do forno") },
                { QStringLiteral("versao"), QStringLiteral("Versão") },
                { QStringLiteral("serie"), QStringLiteral("Número de série") } } },
        aba);
    raiz->addWidget(forno_padrao);

    auto* bloco = new QGroupBox(QStringLiteral("Bloco a ser utilizado"), aba);
    auto* lb = new QHBoxLayout(bloco);
    lb->addWidget(new QLabel(QStringLiteral("Lado:"), bloco));
    // Created without entries. Qt emits currentIndexChanged when the first entry is added to an
    // empty box (-1 to 0) and again when the box is cleared (back to -1), so bloco_escolhido also
    // runs when code refills the list and must cope with -1.
    fp_lado = nomeado(new QComboBox(bloco), QStringLiteral("lado"));
    fp_lado->setMinimumWidth(120);
    lb->addWidget(fp_lado);
    lb->addStretch();
    raiz->addWidget(bloco);
    raiz->addStretch();
    connect(
        fp_lado, &QComboBox::currentIndexChanged, this, &Multicalibracoes_tela_cadastrar::bloco_escolhido);
    return aba;
}

QWidget* Multicalibracoes_tela_cadastrar::aba_calibrador_padrao()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    // Has four fields like the furnace frame, with the manufacturer in place of the version, and
    // is filled by the same preencher_padrao. The note below tells the operator when leaving it
    // blank is a valid choice.
    calibrador_padrao = new QuadroPadrao(
        { QStringLiteral("calibrador_padrao"), QStringLiteral("Selecione o cadastro do calibrador padrão"),
            QStringLiteral("Dados do calibrador padrão"), {},
            { { QStringLiteral("identificacao"), QStringLiteral("Identificação/Tag (*)") },
                { QStringLiteral("modelo"), QStringLiteral("Tipo/Modelo") },
                { QStringLiteral("fabricante"), QStringLiteral("Fabricante") },
                { QStringLiteral("serie"), QStringLiteral("Número de série") } } },
        aba);
    raiz->addWidget(calibrador_padrao);
    raiz->addWidget(new QLabel(
        QStringLiteral(
            "Observação: No forno versão Oderan, deixe em branco para utilizar a chave seletora como "
            "padrão de leitura"),
        aba));
    raiz->addStretch();
    return aba;
}

QWidget* Multicalibracoes_tela_cadastrar::aba_pontos()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Adicione os pontos da calibração"), aba));
    topo->addStretch();
    btn_adicionar_ponto = botao(QStringLiteral("+ Adicionar..."), aba, QStringLiteral("adicionar_ponto"));
    auto* menu_adicionar = new QMenu(btn_adicionar_ponto);
    // One dialog method serves both uses: false adds a point here, true edits the selected one
    // from the "Ação" menu further down.
    connect(menu_adicionar->addAction(QStringLiteral("Ponto")), &QAction::triggered, this,
        [this] { abrir_ponto(false); });
    connect(menu_adicionar->addAction(QStringLiteral("Distribuir pontos")), &QAction::triggered, this,
        &Multicalibracoes_tela_cadastrar::distribuir_pontos);
    btn_adicionar_ponto->setMenu(menu_adicionar);
    topo->addWidget(btn_adicionar_ponto);
    raiz->addLayout(topo);

    pontos = nomeado(new QStandardItemModel(0, 2, this), QStringLiteral("pontos"));
    pontos->setHorizontalHeaderLabels({ QString(), QStringLiteral("Pontos") });
    // Several points can be selected at once, unlike instruments, which is what lets the move and
    // delete handlers work on a group.
    tabela_pontos = nomeado(tabela_de_linhas(aba, pontos, 10, QAbstractItemView::ExtendedSelection),
        QStringLiteral("tabela_pontos"));
    // The order label goes into column 0, the one with the blank heading, and its text comes from
    // multical::ordem instead of a plain row number.
    linhas_pontos_ = std::make_unique<LinhasOrdenadas>(pontos, tabela_pontos, 0, multical::ordem);
    raiz->addWidget(tabela_pontos, 1);

    auto* sel = new QHBoxLayout;
    sel->addWidget(new QLabel(QStringLiteral("Selecionado:"), aba));
    sel_ordem = widgets::somente_leitura(aba, "selecionado_ordem");
    sel_ordem->setMaximumWidth(60);
    sel_ponto = widgets::somente_leitura(aba, "selecionado_ponto");
    sel->addWidget(sel_ordem);
    sel->addWidget(sel_ponto, 1);
    btn_acao_pontos = botao(QStringLiteral("Ação"), aba, QStringLiteral("acao_pontos"));
    auto* menu_acao = new QMenu(btn_acao_pontos);
    connect(menu_acao->addAction(QStringLiteral("Editar")), &QAction::triggered, this,
        [this] { abrir_ponto(true); });
    connect(menu_acao->addAction(QStringLiteral("Excluir selecionados")), &QAction::triggered, this,
        &Multicalibracoes_tela_cadastrar::excluir_pontos_selecionados);
    connect(menu_acao->addAction(QStringLiteral("Excluir todos os pontos")), &QAction::triggered, this,
        &Multicalibracoes_tela_cadastrar::excluir_todos_os_pontos);
    btn_acao_pontos->setMenu(menu_acao);
    btn_acao_pontos->setEnabled(false);
    sel->addWidget(btn_acao_pontos);
    btn_subir_ponto = setas(sel, aba, &btn_descer_ponto, QStringLiteral("_ponto"));
    raiz->addLayout(sel);

    auto* final_ = new QGroupBox(QStringLiteral("Ponto Final"), aba);
    auto* lf = new QHBoxLayout(final_);
    pf_desligado = nomeado(
        new QRadioButton(QStringLiteral("Desligado"), final_), QStringLiteral("ponto_final_desligado"));
    pf_definir = nomeado(
        new QRadioButton(QStringLiteral("Definir:"), final_), QStringLiteral("ponto_final_definir"));
    // Makes the two choices exclusive, so checking one unchecks the other and both emit toggled
    // for a single click.
    auto* grupo = new QButtonGroup(final_);
    grupo->addButton(pf_desligado);
    grupo->addButton(pf_definir);
    pf_valor = nomeado(new QLineEdit(final_), QStringLiteral("ponto_final"));
    pf_ok = botao(QStringLiteral("Ok"), final_, QStringLiteral("ponto_final_ok"));
    pf_mensagem = nomeado(new QLabel(final_), QStringLiteral("ponto_final_mensagem"));
    estilo::cor_texto(pf_mensagem, estilo::perigo);
    lf->addWidget(pf_desligado);
    lf->addWidget(pf_definir);
    lf->addWidget(pf_valor);
    lf->addWidget(pf_ok);
    lf->addWidget(pf_mensagem, 1);
    raiz->addWidget(final_);

    connect(tabela_pontos->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &Multicalibracoes_tela_cadastrar::selecao_pontos);
    connect(btn_subir_ponto, &QPushButton::clicked, this, [this] { mover_pontos(-1); });
    connect(btn_descer_ponto, &QPushButton::clicked, this, [this] { mover_pontos(1); });
    // Switching from "Desligado" to "Definir:" sends false from this button and true from the
    // other. Reacting only to true makes define_ponto_final run once per change instead of twice.
    connect(pf_desligado, &QRadioButton::toggled, this, [this](bool ligado) {
        if (ligado)
            define_ponto_final();
    });
    connect(pf_definir, &QRadioButton::toggled, this, [this](bool ligado) {
        if (ligado)
            define_ponto_final();
    });
    // The Ok button and the Enter key share one handler, so the typed value is treated the same
    // way whichever is used.
    connect(pf_ok, &QPushButton::clicked, this, &Multicalibracoes_tela_cadastrar::define_valor_ponto_final);
    connect(pf_valor, &QLineEdit::returnPressed, this,
        &Multicalibracoes_tela_cadastrar::define_valor_ponto_final);
    // Done after the connections on purpose of order: the change from unchecked to checked emits
    // toggled, so define_ponto_final runs now and sets the initial state. The value field, Ok
    // button and message label must already exist; the communication tab and the button row do not
    // yet.
    pf_desligado->setChecked(true);
    return aba;
}

QWidget* Multicalibracoes_tela_cadastrar::aba_comunicacao()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Comunicação"), aba));
    topo->addStretch();
    btn_adicionar_porta = botao(QStringLiteral("Adicionar..."), aba, QStringLiteral("adicionar_porta"));
    auto* menu = new QMenu(btn_adicionar_porta);
    connect(menu->addAction(QStringLiteral("Forno")), &QAction::triggered, this,
        &Multicalibracoes_tela_cadastrar::tela_forno);
    connect(menu->addAction(QStringLiteral("Calibrador")), &QAction::triggered, this,
        &Multicalibracoes_tela_cadastrar::tela_calibrador);
    btn_adicionar_porta->setMenu(menu);
    topo->addWidget(btn_adicionar_porta);
    raiz->addLayout(topo);

    // Builds one port frame and stores its field in the member that campo points to. Capturing by
    // reference is fine because the lambda is only called inside this function. nome must be plain
    // Latin-1 text; it names the field and, prefixed, its button: "porta_forno" gives
    // "remover_porta_forno".
    const auto quadro_porta = [&](const QString& titulo, QLineEdit** campo, const char* nome) {
        auto* q = new QGroupBox(titulo, aba);
        auto* l = new QHBoxLayout(q);
        l->addWidget(new QLabel(QStringLiteral("Porta:"), q));
        *campo = widgets::somente_leitura(q, nome);
        l->addWidget(*campo, 1);
        auto* remover = botao_perigo(
            QStringLiteral("Remover"), q, QStringLiteral("remover_") + QString::fromLatin1(nome));
        l->addWidget(remover);
        // The field itself is the receiver, so the connection ends with it. clear() works although
        // the field is read-only, since that blocks typing and not changes made by code; this
        // button is how the operator empties a port.
        connect(remover, &QPushButton::clicked, *campo, &QLineEdit::clear);
        raiz->addWidget(q);
    };
    quadro_porta(QStringLiteral("Forno"), &porta_forno, "porta_forno");
    quadro_porta(QStringLiteral("Calibrador"), &porta_calibrador, "porta_calibrador");
    raiz->addStretch();
    return aba;
}

} // namespace termovix
