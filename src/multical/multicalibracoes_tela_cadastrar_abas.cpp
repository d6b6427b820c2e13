// The widgets of the setup window, tab by tab.
#include "kit/estilo.h"
#include "kit/widgets_comuns.h"
#include "multical/caixa_limitada.h"
#include "multical/multicalibracoes_tela_cadastrar.h"
#include "multical/regras.h"
#include "multical/tabela_multical.h"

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

// The top line of the three standard tabs: the caption and "Selecionar...".
QPushButton* linha_selecionar(QVBoxLayout* raiz, QWidget* aba, const QString& legenda)
{
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(legenda, aba));
    auto* b = new QPushButton(QStringLiteral("Selecionar..."), aba);
    linha->addWidget(b);
    linha->addStretch();
    raiz->addLayout(linha);
    return b;
}

QPushButton* botao_perigo(const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setProperty("papel", QStringLiteral("perigo"));
    estilo::cor_texto(b, estilo::perigo);
    return b;
}

QPushButton* setas(QHBoxLayout* linha, QWidget* pai, QPushButton** descer)
{
    auto* subir = new QPushButton(QStringLiteral("\u25B2"), pai);
    *descer = new QPushButton(QStringLiteral("\u25BC"), pai);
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
    abas = new QTabWidget(this);
    abas->addTab(aba_instrumentos(), variante_.aba);
    abas->addTab(aba_sensor_padrao(), QStringLiteral("Sensor padrão"));
    abas->addTab(aba_forno_padrao(), QStringLiteral("Forno padrão"));
    abas->addTab(aba_calibrador_padrao(), QStringLiteral("Calibrador padrão"));
    abas->addTab(aba_pontos(), QStringLiteral("Pontos da calibração"));
    abas->addTab(aba_comunicacao(), QStringLiteral("Comunicação"));
    raiz->addWidget(abas, 1);

    auto* botoes = new QHBoxLayout;
    btn_sair = botao_perigo(QStringLiteral("Sair (Esc)"), this);
    btn_executar = new QPushButton(QStringLiteral("Executar calibração (F5)"), this);
    estilo::cor_texto(btn_executar, estilo::sucesso);
    btn_salvar = new QPushButton(QStringLiteral("Salvar"), this);
    auto* menu_salvar = new QMenu(btn_salvar);
    connect(menu_salvar->addAction(QStringLiteral("Salvar (Ctrl+S)")), &QAction::triggered, this,
        &Multicalibracoes_tela_cadastrar::salvar_multicalibracao);
    connect(menu_salvar->addAction(QStringLiteral("Salvar como... (Ctrl+Shift+S)")), &QAction::triggered,
        this, &Multicalibracoes_tela_cadastrar::salvar_multicalibracao_como);
    btn_salvar->setMenu(menu_salvar);
    botoes->addWidget(btn_sair);
    botoes->addStretch();
    botoes->addWidget(btn_executar);
    botoes->addWidget(btn_salvar);
    raiz->addLayout(botoes);
    connect(btn_sair, &QPushButton::clicked, this, &Multicalibracoes_tela_cadastrar::command_sair);
    connect(btn_executar, &QPushButton::clicked, this, &Multicalibracoes_tela_cadastrar::botao_executar);
    ligar_atalhos();
    mostrar_estabilizacao(variante_.sem_padrao);
}

QWidget* Multicalibracoes_tela_cadastrar::aba_instrumentos()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(variante_.titulo_tabela, aba));
    topo->addStretch();
    btn_adicionar = new QPushButton(variante_.botao_adicionar, aba);
    lnk_cadastrar = widgets::link(QStringLiteral("+ Cadastrar..."), aba);
    topo->addWidget(btn_adicionar);
    topo->addWidget(lnk_cadastrar);
    raiz->addLayout(topo);

    instrumentos = new QStandardItemModel(0, 8, this);
    instrumentos->setHorizontalHeaderLabels(variante_.cabecalhos);
    tabela_instrumentos = tabela_de_linhas(aba, instrumentos, 12, QAbstractItemView::SingleSelection);
    tabela_instrumentos->setColumnHidden(5, true);
    tabela_instrumentos->setColumnHidden(7, true);
    raiz->addWidget(tabela_instrumentos, 1);

    auto* sel = new QHBoxLayout;
    sel->addWidget(new QLabel(QStringLiteral("Selecionado:"), aba));
    sel_codigo = widgets::somente_leitura(aba);
    sel_codigo->setMaximumWidth(80);
    sel_identificacao = widgets::somente_leitura(aba);
    sel->addWidget(sel_codigo);
    sel->addWidget(sel_identificacao, 1);
    btn_subir = setas(sel, aba, &btn_descer);
    btn_acao = new QPushButton(QStringLiteral("Ação"), aba);
    auto* menu = new QMenu(btn_acao);
    montar_acoes(menu);
    btn_acao->setMenu(menu);
    btn_acao->setEnabled(false);
    sel->addWidget(btn_acao);
    raiz->addLayout(sel);

    auto* criterio = new QGroupBox(QStringLiteral("Critério de estabilização"), aba);
    auto* lc = new QHBoxLayout(criterio);
    lc->addWidget(new QLabel(QStringLiteral("Temperatura (±)"), criterio));
    temperatura = new CaixaLimitada(
        QStringLiteral("0.1"), multical::limitar_tolerancia, multical::passo_tolerancia, criterio);
    temperatura->setMinimumWidth(90);
    lc->addWidget(temperatura);
    lc->addWidget(new QLabel(QStringLiteral("Tempo (s)"), criterio));
    tempo = new CaixaLimitada(QStringLiteral("1"), multical::limitar_tempo, multical::passo_tempo, criterio);
    tempo->setMinimumWidth(90);
    lc->addWidget(tempo);
    lc->addWidget(new QLabel(QStringLiteral("Unidade"), criterio));
    unidade = new QComboBox(criterio);
    unidade->addItems({ QStringLiteral("°C"), QStringLiteral("°F") });
    lc->addWidget(unidade);
    lc->addWidget(new QLabel(QStringLiteral("Sensor de estabilização"), criterio));
    estabilizacao = widgets::somente_leitura(criterio);
    lc->addWidget(estabilizacao, 1);
    if (variante_.sem_padrao == multical::pv) {
        btn_remover_estabilizacao = new QPushButton(variante_.botao_remover, criterio);
        estilo::cor_texto(btn_remover_estabilizacao, estilo::primario);
    } else {
        btn_remover_estabilizacao = botao_perigo(variante_.botao_remover, criterio);
    }
    lc->addWidget(btn_remover_estabilizacao);
    raiz->addWidget(criterio);

    connect(btn_adicionar, &QPushButton::clicked, this, [this] { abrir_seletor(); });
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
    sp_selecionar = linha_selecionar(raiz, aba, QStringLiteral("Selecione o cadastro do sensor padrão"));
    auto* quadro = new QGroupBox(QStringLiteral("Dados do sensor padrão"), aba);
    auto* g = new QGridLayout(quadro);
    sp_codigo = widgets::somente_leitura(quadro);
    sp_canal = widgets::somente_leitura(quadro);
    sp_conector = widgets::somente_leitura(quadro);
    sp_remover = botao_perigo(QStringLiteral("Remover padrão"), quadro);
    auto* cadastrar = widgets::link(QStringLiteral("+ Cadastrar padrão..."), quadro);
    g->addWidget(new QLabel(QStringLiteral("Código"), quadro), 0, 0);
    g->addWidget(sp_codigo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Canal"), quadro), 0, 2);
    g->addWidget(sp_canal, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Conector"), quadro), 0, 4);
    g->addWidget(sp_conector, 0, 5);
    g->addWidget(sp_remover, 0, 6);
    g->addWidget(cadastrar, 0, 7);
    auto* form = new QFormLayout;
    sp_identificacao = widgets::somente_leitura(quadro);
    sp_modelo = widgets::somente_leitura(quadro);
    sp_tipo = widgets::somente_leitura(quadro);
    sp_junta = new QComboBox(quadro);
    sp_serie = widgets::somente_leitura(quadro);
    sp_descricao = widgets::somente_leitura(quadro);
    form->addRow(QStringLiteral("Identificação/Tag (*)"), sp_identificacao);
    form->addRow(QStringLiteral("Tipo de sensor"), sp_modelo);
    form->addRow(QStringLiteral("Tipo"), sp_tipo);
    form->addRow(QStringLiteral("Quantidade de fios/junta de referência"), sp_junta);
    form->addRow(QStringLiteral("Número de série"), sp_serie);
    form->addRow(QStringLiteral("Descrição completa"), sp_descricao);
    g->addLayout(form, 1, 0, 1, 8);
    raiz->addWidget(quadro);
    raiz->addWidget(new QLabel(
        QStringLiteral("Observação: Deixe em branco para utilizar o sensor interno como padrão"), aba));
    raiz->addStretch();

    connect(sp_codigo, &QLineEdit::textChanged, this, &Multicalibracoes_tela_cadastrar::define_sensor_padrao);
    connect(sp_remover, &QPushButton::clicked, sp_codigo, &QLineEdit::clear);
    connect(cadastrar, &QPushButton::clicked, this, [this] { abrir_cadastro_padrao(); });
    return aba;
}

Multicalibracoes_tela_cadastrar::QuadroPadrao Multicalibracoes_tela_cadastrar::quadro_padrao(QWidget* aba,
    QVBoxLayout* raiz, const QString& legenda, const QString& titulo, const QStringList& rotulos,
    QLineEdit* Multicalibracoes_tela_cadastrar::*porta, void (Multicalibracoes_tela_cadastrar::*definir)())
{
    QuadroPadrao q;
    q.selecionar = linha_selecionar(raiz, aba, legenda);
    auto* quadro = new QGroupBox(titulo, aba);
    auto* g = new QGridLayout(quadro);
    q.codigo = widgets::somente_leitura(quadro);
    q.remover = botao_perigo(QStringLiteral("Remover padrão"), quadro);
    auto* cadastrar = widgets::link(QStringLiteral("+ Cadastrar padrão..."), quadro);
    g->addWidget(new QLabel(QStringLiteral("Código"), quadro), 0, 0);
    g->addWidget(q.codigo, 0, 1);
    g->addWidget(q.remover, 0, 2);
    g->addWidget(cadastrar, 0, 3);
    auto* form = new QFormLayout;
    for (const QString& rotulo : rotulos) {
        q.campos.append(widgets::somente_leitura(quadro));
        form->addRow(rotulo, q.campos.last());
    }
    g->addLayout(form, 1, 0, 1, 4);
    raiz->addWidget(quadro);

    connect(q.codigo, &QLineEdit::textChanged, this, definir);
    QLineEdit* codigo = q.codigo;
    // The port belongs to the device: a standard removed takes its port with it.
    connect(q.remover, &QPushButton::clicked, this, [this, porta, codigo] {
        (this->*porta)->clear();
        codigo->clear();
    });
    connect(cadastrar, &QPushButton::clicked, this, [this] { abrir_cadastro_padrao(); });
    return q;
}

QWidget* Multicalibracoes_tela_cadastrar::aba_forno_padrao()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    const QuadroPadrao q = quadro_padrao(aba, raiz, QStringLiteral("Selecione o cadastro do forno padrão"),
        QStringLiteral("Dados do forno padrão"),
        { QStringLiteral("Identificação/Tag (*)"), QStringLiteral("Modelo do forno"),
            QStringLiteral("Versão"), QStringLiteral("Número de série") },
        &Multicalibracoes_tela_cadastrar::porta_forno, &Multicalibracoes_tela_cadastrar::define_forno_padrao);
    fp_selecionar = q.selecionar;
    fp_codigo = q.codigo;
    fp_remover = q.remover;
    campos_forno_ = q.campos;
    fp_identificacao = q.campos[0];
    fp_modelo = q.campos[1];
    fp_versao = q.campos[2];
    fp_serie = q.campos[3];

    auto* bloco = new QGroupBox(QStringLiteral("Bloco a ser utilizado"), aba);
    auto* lb = new QHBoxLayout(bloco);
    lb->addWidget(new QLabel(QStringLiteral("Lado:"), bloco));
    fp_lado = new QComboBox(bloco);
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
    const QuadroPadrao q
        = quadro_padrao(aba, raiz, QStringLiteral("Selecione o cadastro do calibrador padrão"),
            QStringLiteral("Dados do calibrador padrão"),
            { QStringLiteral("Identificação/Tag (*)"), QStringLiteral("Tipo/Modelo"),
                QStringLiteral("Fabricante"), QStringLiteral("Número de série") },
            &Multicalibracoes_tela_cadastrar::porta_calibrador,
            &Multicalibracoes_tela_cadastrar::define_calibrador_padrao);
    cp_selecionar = q.selecionar;
    cp_codigo = q.codigo;
    cp_remover = q.remover;
    campos_calibrador_ = q.campos;
    cp_identificacao = q.campos[0];
    cp_modelo = q.campos[1];
    cp_fabricante = q.campos[2];
    cp_serie = q.campos[3];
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
    btn_adicionar_ponto = new QPushButton(QStringLiteral("+ Adicionar..."), aba);
    auto* menu_adicionar = new QMenu(btn_adicionar_ponto);
    connect(menu_adicionar->addAction(QStringLiteral("Ponto")), &QAction::triggered, this,
        [this] { abrir_ponto(false); });
    connect(menu_adicionar->addAction(QStringLiteral("Distribuir pontos")), &QAction::triggered, this,
        &Multicalibracoes_tela_cadastrar::distribuir_pontos);
    btn_adicionar_ponto->setMenu(menu_adicionar);
    topo->addWidget(btn_adicionar_ponto);
    raiz->addLayout(topo);

    pontos = new QStandardItemModel(0, 2, this);
    pontos->setHorizontalHeaderLabels({ QString(), QStringLiteral("Pontos") });
    tabela_pontos = tabela_de_linhas(aba, pontos, 10, QAbstractItemView::ExtendedSelection);
    raiz->addWidget(tabela_pontos, 1);

    auto* sel = new QHBoxLayout;
    sel->addWidget(new QLabel(QStringLiteral("Selecionado:"), aba));
    sel_ordem = widgets::somente_leitura(aba);
    sel_ordem->setMaximumWidth(60);
    sel_ponto = widgets::somente_leitura(aba);
    sel->addWidget(sel_ordem);
    sel->addWidget(sel_ponto, 1);
    btn_acao_pontos = new QPushButton(QStringLiteral("Ação"), aba);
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
    btn_subir_ponto = setas(sel, aba, &btn_descer_ponto);
    raiz->addLayout(sel);

    auto* final_ = new QGroupBox(QStringLiteral("Ponto Final"), aba);
    auto* lf = new QHBoxLayout(final_);
    pf_desligado = new QRadioButton(QStringLiteral("Desligado"), final_);
    pf_definir = new QRadioButton(QStringLiteral("Definir:"), final_);
    auto* grupo = new QButtonGroup(final_);
    grupo->addButton(pf_desligado);
    grupo->addButton(pf_definir);
    pf_valor = new QLineEdit(final_);
    pf_ok = new QPushButton(QStringLiteral("Ok"), final_);
    pf_mensagem = new QLabel(final_);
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
    connect(pf_desligado, &QRadioButton::toggled, this, [this](bool ligado) {
        if (ligado)
            define_ponto_final();
    });
    connect(pf_definir, &QRadioButton::toggled, this, [this](bool ligado) {
        if (ligado)
            define_ponto_final();
    });
    connect(pf_ok, &QPushButton::clicked, this, &Multicalibracoes_tela_cadastrar::define_valor_ponto_final);
    connect(pf_valor, &QLineEdit::returnPressed, this,
        &Multicalibracoes_tela_cadastrar::define_valor_ponto_final);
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
    btn_adicionar_porta = new QPushButton(QStringLiteral("Adicionar..."), aba);
    auto* menu = new QMenu(btn_adicionar_porta);
    connect(menu->addAction(QStringLiteral("Forno")), &QAction::triggered, this,
        &Multicalibracoes_tela_cadastrar::tela_forno);
    connect(menu->addAction(QStringLiteral("Calibrador")), &QAction::triggered, this,
        &Multicalibracoes_tela_cadastrar::tela_calibrador);
    btn_adicionar_porta->setMenu(menu);
    topo->addWidget(btn_adicionar_porta);
    raiz->addLayout(topo);

    const auto quadro_porta = [&](const QString& titulo, QLineEdit** campo) {
        auto* q = new QGroupBox(titulo, aba);
        auto* l = new QHBoxLayout(q);
        l->addWidget(new QLabel(QStringLiteral("Porta:"), q));
        *campo = widgets::somente_leitura(q);
        l->addWidget(*campo, 1);
        auto* remover = botao_perigo(QStringLiteral("Remover"), q);
        l->addWidget(remover);
        connect(remover, &QPushButton::clicked, *campo, &QLineEdit::clear);
        raiz->addWidget(q);
    };
    quadro_porta(QStringLiteral("Forno"), &porta_forno);
    quadro_porta(QStringLiteral("Calibrador"), &porta_calibrador);
    raiz->addStretch();
    return aba;
}

} // namespace termovix
