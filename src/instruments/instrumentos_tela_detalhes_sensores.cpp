#include "instruments/instrumentos_tela_detalhes_sensores.h"

#include "instruments/detalhes_consultas.h"
#include "instruments/instrumento_banco.h"
#include "instruments/instrumento_sql.h"
#include "instruments/instrumentos_tela_detalhes_escolhas.h"
#include "instruments/instrumentos_tela_detalhes_quadros.h"
#include "instruments/sensor_registro.h"
#include "shell/ambiente.h"
#include "shell/campos.h"
#include "shell/datas.h"
#include "shell/estilo.h"
#include "shell/janelas.h"
#include "standards/campo_data.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace termovix {

using detalhes_escolhas::Janela;
using detalhes_ui::QuadroCodigo;

struct Instrumentos_tela_detalhes_sensores::Impl : QObject {
    Ambiente& amb;
    AberturaDetalhes a;
    QWidget* janela;
    RegistroInstrumento carregado;

    QTabWidget* abas = nullptr;
    QLineEdit* codigo = nullptr;
    QRadioButton* ativo = nullptr;
    QRadioButton* inativo = nullptr;
    QLineEdit* identificacao = nullptr;
    QLineEdit* tipo_id = nullptr;
    QLineEdit* tipo_descricao = nullptr;
    padroes::Campo_data* data_cadastro = nullptr;
    QLineEdit* fabricante = nullptr;
    QLineEdit* n_serie = nullptr;
    QLineEdit* localizacao = nullptr;
    QLineEdit* status_id = nullptr;
    QLineEdit* status_descricao = nullptr;
    QPlainTextEdit* observacoes = nullptr;
    detalhes_ui::Prazos* prazos = nullptr;

    QComboBox* tipo_elemento = nullptr;
    QCheckBox* lumic = nullptr;
    QComboBox* descricao = nullptr;
    QComboBox* fios = nullptr;
    QLineEdit* comprimento = nullptr;
    QLineEdit* diametro = nullptr;
    QComboBox* resolucao = nullptr;
    QuadroCodigo* cliente = nullptr;
    QPushButton* selecionar_cliente = nullptr;
    QPushButton* remover_cliente = nullptr;
    QPushButton* cadastrar_cliente = nullptr;

    QRadioButton* opcao_forno = nullptr;
    QRadioButton* opcao_multical = nullptr;
    QPushButton* selecionar_cadastro = nullptr;
    QuadroCodigo* multical = nullptr;
    QPushButton* remover_multical = nullptr;
    QPushButton* cadastrar_multical = nullptr;

    detalhes_ui::Rodape* rodape = nullptr;

    Impl(Ambiente& amb_, AberturaDetalhes abertura, QWidget* j)
        : amb(amb_)
        , a(std::move(abertura))
        , janela(j)
    {
    }

    bool termorresistencia() const { return a.id_tipo == 7; }
    bool verificar_resolucao();
    void conector_alterado(bool ligado);
    void opcao_alterada();
    QWidget* construir_gerais();
    QWidget* construir_especificas();
    QWidget* construir_calibracao();
    QWidget* construir_notificacoes();
    void preparar_cadastro();
    void carregar();
    void bloquear();
    RegistroInstrumento formulario() const;
    void salvar();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (alvo == resolucao && evento->type() == QEvent::FocusOut)
            verificar_resolucao();
        return false;
    }
};

namespace {

QLabel* negrito(QWidget* pai, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLineEdit* entrada(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromUtf8(nome));
    return e;
}

} // namespace

QWidget* Instrumentos_tela_detalhes_sensores::Impl::construir_gerais()
{
    auto* aba = new QWidget;
    auto* form = new QFormLayout(aba);
    codigo = detalhes_ui::leitura(aba, "codigo");
    form->addRow(QStringLiteral("Código"), codigo);
    auto* situacao = new QHBoxLayout;
    ativo = new QRadioButton(QStringLiteral("Ativo"), aba);
    inativo = new QRadioButton(QStringLiteral("Inativo"), aba);
    ativo->setObjectName(QStringLiteral("ativo"));
    inativo->setObjectName(QStringLiteral("inativo"));
    auto* grupo = new QButtonGroup(aba);
    grupo->addButton(ativo);
    grupo->addButton(inativo);
    ativo->setChecked(true);
    situacao->addWidget(ativo);
    situacao->addWidget(inativo);
    situacao->addStretch();
    form->addRow(QStringLiteral("Situação"), situacao);

    // The notification tab's controls are created with the general ones: one set of
    // rules moves the three dates together.
    auto* aba_notificacoes = new QWidget;
    prazos = new detalhes_ui::Prazos(amb, aba, aba_notificacoes, a.modo);
    aba_notificacoes->setObjectName(QStringLiteral("aba_notificacoes"));
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(prazos->qtd_periodicidade);
    periodo->addWidget(prazos->un_periodicidade);
    periodo->addStretch();
    form->addRow(rotulo_obrigatorio(QStringLiteral("Periodicidade da calibração")), periodo);
    form->addRow(QStringLiteral("Última calibração"), prazos->ultima);
    form->addRow(QStringLiteral("Próxima calibração"), prazos->proxima);
    identificacao = entrada(aba, "identificacao");
    form->addRow(rotulo_obrigatorio(QStringLiteral("Identificação/Tag")), identificacao);
    auto* tipo = new QHBoxLayout;
    tipo_id = detalhes_ui::leitura(aba, "tipo_id");
    tipo_id->setMaximumWidth(60);
    tipo_descricao = detalhes_ui::leitura(aba, "tipo_descricao");
    tipo->addWidget(tipo_id);
    tipo->addWidget(tipo_descricao);
    form->addRow(QStringLiteral("Tipo de sensor"), tipo);
    data_cadastro = new padroes::Campo_data(amb, aba);
    data_cadastro->setObjectName(QStringLiteral("data_cadastro"));
    data_cadastro->set_somente_leitura(true);
    form->addRow(QStringLiteral("Data de cadastro"), data_cadastro);
    fabricante = entrada(aba, "fabricante");
    form->addRow(QStringLiteral("Fabricante"), fabricante);
    n_serie = entrada(aba, "n_serie");
    form->addRow(QStringLiteral("Número de série"), n_serie);
    localizacao = entrada(aba, "localizacao");
    form->addRow(QStringLiteral("Localização"), localizacao);
    auto* status = new QHBoxLayout;
    status_id = detalhes_ui::leitura(aba, "status_id");
    status_id->setMaximumWidth(60);
    status_descricao = detalhes_ui::leitura(aba, "status_descricao");
    status->addWidget(status_id);
    status->addWidget(status_descricao);
    form->addRow(QStringLiteral("Status"), status);
    observacoes = new QPlainTextEdit(aba);
    observacoes->setObjectName(QStringLiteral("observacoes"));
    observacoes->setMaximumHeight(80);
    form->addRow(QStringLiteral("Observações"), observacoes);
    return aba;
}

QWidget* Instrumentos_tela_detalhes_sensores::Impl::construir_especificas()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    auto* form = new QFormLayout;
    tipo_elemento = new QComboBox(aba);
    tipo_elemento->setObjectName(QStringLiteral("tipo_elemento"));
    tipo_elemento->addItems(
        termorresistencia() ? sensor::tipos_termorresistencia() : sensor::tipos_termopar());
    form->addRow(termorresistencia() ? QStringLiteral("Tipo da termorresistência")
                                     : QStringLiteral("Tipo do termopar"),
        tipo_elemento);
    lumic = new QCheckBox(QStringLiteral("Possui conector Lumic"), aba);
    lumic->setObjectName(QStringLiteral("lumic"));
    form->addRow(QString(), lumic);
    descricao = new QComboBox(aba);
    descricao->setObjectName(QStringLiteral("descricao"));
    descricao->setEditable(true);
    // Suggestions stay the fixed ones: Enter must not add the typed text to them.
    descricao->setInsertPolicy(QComboBox::NoInsert);
    descricao->addItems(sensor::descricoes(a.id_tipo));
    descricao->setCurrentIndex(-1);
    descricao->setEditText(QString());
    form->addRow(rotulo_obrigatorio(QStringLiteral("Descrição completa")), descricao);
    if (termorresistencia()) {
        fios = new QComboBox(aba);
        fios->setObjectName(QStringLiteral("fios"));
        fios->addItems({ QStringLiteral("3 fios"), QStringLiteral("4 fios") });
        form->addRow(QStringLiteral("Quantidade de fios da ligação"), fios);
    }
    comprimento = entrada(aba, "comprimento");
    form->addRow(QStringLiteral("Comprimento"), comprimento);
    diametro = entrada(aba, "diametro");
    form->addRow(QStringLiteral("Diâmetro"), diametro);
    resolucao = new QComboBox(aba);
    resolucao->setObjectName(QStringLiteral("resolucao"));
    resolucao->setEditable(true);
    resolucao->setInsertPolicy(QComboBox::NoInsert);
    resolucao->addItems(sensor::resolucoes());
    resolucao->setCurrentIndex(-1);
    resolucao->setEditText(QString());
    resolucao->installEventFilter(this);
    if (resolucao->lineEdit())
        resolucao->lineEdit()->installEventFilter(this);
    form->addRow(QStringLiteral("Resolução"), resolucao);
    raiz->addLayout(form);

    cliente = new QuadroCodigo(amb, aba, QStringLiteral("Dados do cliente (Opcional)"),
        { rotulo_obrigatorio(QStringLiteral("Nome")), QStringLiteral("CPF/CNPJ"),
            QStringLiteral("RG/Inscrição estadual"), QStringLiteral("E-mail"), QStringLiteral("Endereço"),
            QStringLiteral("Telefone 1"), QStringLiteral("Telefone 2") },
        detalhes::dados_cliente);
    cliente->setObjectName(QStringLiteral("cliente"));
    selecionar_cliente
        = detalhes_ui::botao(cliente, QStringLiteral("Selecione o cliente"), "selecionar_cliente");
    remover_cliente = detalhes_ui::botao(cliente, QStringLiteral("Remover cliente"), "remover_cliente");
    cadastrar_cliente
        = detalhes_ui::link(cliente, QStringLiteral("+ Cadastrar cliente..."), "cadastrar_cliente");
    cliente->linha_codigo()->addWidget(selecionar_cliente);
    cliente->linha_codigo()->addWidget(remover_cliente);
    cliente->linha_codigo()->addWidget(cadastrar_cliente);
    cliente->linha_codigo()->addStretch();
    raiz->addWidget(cliente);
    raiz->addStretch();

    connect(tipo_elemento, &QComboBox::activated, this, [this] {
        if (!termorresistencia())
            descricao->setEditText(sensor::descricao_termopar(tipo_elemento->currentText()));
    });
    connect(lumic, &QCheckBox::toggled, this, &Impl::conector_alterado);
    verif_campos(descricao);
    vigiar_obrigatorio(descricao);
    connect(resolucao->lineEdit(), &QLineEdit::returnPressed, this, &Impl::verificar_resolucao);
    connect(resolucao, &QComboBox::activated, this, &Impl::verificar_resolucao);
    connect(selecionar_cliente, &QPushButton::clicked, this,
        [this] { detalhes_escolhas::abrir(Janela::cliente, amb, janela, cliente->codigo(), a.usuario); });
    connect(remover_cliente, &QPushButton::clicked, cliente, &QuadroCodigo::limpar);
    connect(cadastrar_cliente, &QPushButton::clicked, this,
        [this] { detalhes_escolhas::abrir(Janela::novo_cliente, amb, janela, nullptr, a.usuario); });
    return aba;
}

QWidget* Instrumentos_tela_detalhes_sensores::Impl::construir_calibracao()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    raiz->addWidget(negrito(aba, QStringLiteral("Selecione uma opção")));
    opcao_forno
        = new QRadioButton(QStringLiteral("Descarregar resultados do forno Termovix Lumic Plurex"), aba);
    opcao_multical = new QRadioButton(QStringLiteral("Vincular uma multicalibração"), aba);
    opcao_forno->setObjectName(QStringLiteral("opcao_forno"));
    opcao_multical->setObjectName(QStringLiteral("opcao_multicalibracao"));
    auto* grupo = new QButtonGroup(aba);
    grupo->addButton(opcao_forno);
    grupo->addButton(opcao_multical);
    opcao_forno->setChecked(true);
    raiz->addWidget(opcao_forno);
    raiz->addWidget(opcao_multical);
    selecionar_cadastro
        = detalhes_ui::botao(aba, QStringLiteral("Selecionar cadastro"), "selecionar_cadastro");
    raiz->addWidget(selecionar_cadastro, 0, Qt::AlignLeft);
    multical = new QuadroCodigo(amb, aba, QStringLiteral("Dados da multicalibração"),
        { QStringLiteral("Nome") }, detalhes::dados_multicalibracao);
    multical->setObjectName(QStringLiteral("multicalibracao"));
    remover_multical
        = detalhes_ui::botao(multical, QStringLiteral("Remover multicalibração"), "remover_multicalibracao");
    cadastrar_multical = detalhes_ui::link(
        multical, QStringLiteral("+ Cadastrar multicalibração..."), "cadastrar_multicalibracao");
    multical->linha_codigo()->addWidget(remover_multical);
    multical->linha_codigo()->addWidget(cadastrar_multical);
    multical->linha_codigo()->addStretch();
    raiz->addWidget(multical);
    raiz->addStretch();
    remover_multical->setEnabled(false);
    selecionar_cadastro->setEnabled(detalhes_escolhas::disponivel(Janela::multicalibracao_sensores));
    cadastrar_multical->setEnabled(detalhes_escolhas::disponivel(Janela::nova_multicalibracao_sensores));

    connect(opcao_forno, &QRadioButton::toggled, this, &Impl::opcao_alterada);
    connect(selecionar_cadastro, &QPushButton::clicked, this, [this] {
        opcao_multical->setChecked(true);
        detalhes_escolhas::abrir(
            Janela::multicalibracao_sensores, amb, janela, multical->codigo(), a.usuario);
    });
    connect(remover_multical, &QPushButton::clicked, multical, &QuadroCodigo::limpar);
    connect(cadastrar_multical, &QPushButton::clicked, this, [this] {
        detalhes_escolhas::abrir(Janela::nova_multicalibracao_sensores, amb, janela, nullptr, a.usuario);
    });
    return aba;
}

QWidget* Instrumentos_tela_detalhes_sensores::Impl::construir_notificacoes()
{
    QWidget* aba = prazos->notificacao->parentWidget();
    auto* raiz = new QVBoxLayout(aba);
    raiz->addWidget(negrito(aba, QStringLiteral("Notificar com  (*)")));
    auto* linha = new QHBoxLayout;
    linha->addWidget(prazos->qtd_notificar);
    linha->addWidget(new QLabel(QStringLiteral("antes de vencer a calibração"), aba));
    linha->addWidget(prazos->un_notificar);
    linha->addStretch();
    raiz->addLayout(linha);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Próxima notificação"), prazos->notificacao);
    raiz->addLayout(form);
    raiz->addStretch();
    return aba;
}

bool Instrumentos_tela_detalhes_sensores::Impl::verificar_resolucao()
{
    const std::optional<QString> r = sensor::resolucao_normalizada(resolucao->currentText());
    if (r)
        resolucao->setEditText(*r);
    resolucao->setStyleSheet(
        QStringLiteral("QComboBox { color: %1; }").arg((r ? estilo::sucesso : estilo::perigo).name()));
    return bool(r);
}

void Instrumentos_tela_detalhes_sensores::Impl::conector_alterado(bool ligado)
{
    if (!fios)
        return;
    fios->clear();
    if (ligado) {
        fios->addItem(QStringLiteral("-"));
    } else {
        fios->addItems({ QStringLiteral("3 fios"), QStringLiteral("4 fios") });
    }
    fios->setCurrentIndex(0);
}

void Instrumentos_tela_detalhes_sensores::Impl::opcao_alterada()
{
    if (opcao_forno->isChecked()) {
        multical->limpar();
        remover_multical->setEnabled(false);
    } else {
        remover_multical->setEnabled(a.modo != ModoInstrumento::visualizar);
    }
}

void Instrumentos_tela_detalhes_sensores::Impl::preparar_cadastro()
{
    ativo->setChecked(true);
    ativo->setEnabled(false);
    inativo->setEnabled(false);
    data_cadastro->definir_texto(texto_data(amb.hoje()));
    Connector banco = amb.conector(janela);
    const Linhas st = banco.select(QStringLiteral("SELECT id, descricao FROM status WHERE id = 2"));
    if (!st.isEmpty()) {
        status_id->setText(st.first().value(0).toString());
        status_descricao->setText(st.first().value(1).toString());
    }
    if (fios)
        fios->setCurrentText(QStringLiteral("3 fios"));
    identificacao->setFocus();
}

void Instrumentos_tela_detalhes_sensores::Impl::carregar()
{
    QString erro;
    Connector banco = conector_guardando_erro(amb, &erro);
    const std::optional<RegistroInstrumento> r = sensor::carregar(banco, *a.id_instrumento);
    if (!erro.isEmpty()) {
        amb.mensagens->erro(janela, QString(), erro);
        return;
    }
    if (!r)
        return;
    carregado = *r;
    codigo->setText(QString::number(r->id));
    (r->id_situacao == 2 ? inativo : ativo)->setChecked(true);
    identificacao->setText(r->identificacao);
    data_cadastro->definir_texto(r->data_cadastro);
    fabricante->setText(r->fabricante);
    n_serie->setText(r->n_serie);
    localizacao->setText(r->localizacao);
    status_id->setText(QString::number(r->id_status));
    status_descricao->setText(r->status_descricao);
    observacoes->setPlainText(r->observacoes);
    prazos->carregar(*r);
    tipo_elemento->setCurrentText(r->faixa_nome);
    lumic->setChecked(r->probe_auxiliar == QStringLiteral("1"));
    if (fios)
        fios->setCurrentText(r->parametro1);
    descricao->setEditText(r->tipo_sensor);
    verif_campos(descricao);
    resolucao->setEditText(r->resolucao_sensor);
    comprimento->setText(r->comprimento);
    diametro->setText(r->diametro);
    cliente->definir(r->id_cliente);
    if (const auto m = instrumento_sql::multicalibracao(banco, r->id)) {
        opcao_multical->setChecked(true);
        multical->definir(*m);
    }
}

void Instrumentos_tela_detalhes_sensores::Impl::bloquear()
{
    muda_status_campos({ identificacao, fabricante, n_serie, localizacao, comprimento, diametro });
    observacoes->setReadOnly(true);
    QList<QWidget*> desligar { ativo, inativo, tipo_elemento, lumic, descricao, resolucao, selecionar_cliente,
        remover_cliente, cadastrar_cliente, opcao_forno, opcao_multical, selecionar_cadastro,
        remover_multical, cadastrar_multical };
    if (fios)
        desligar.append(fios);
    for (QWidget* w : desligar)
        w->setEnabled(false);
}

RegistroInstrumento Instrumentos_tela_detalhes_sensores::Impl::formulario() const
{
    RegistroInstrumento r = carregado;
    r.id_tipo = a.id_tipo;
    r.tipo_descricao = a.tipo_descricao;
    r.identificacao = identificacao->text();
    r.data_cadastro = data_cadastro->texto();
    r.fabricante = fabricante->text();
    r.n_serie = n_serie->text();
    r.localizacao = localizacao->text();
    r.observacoes = observacoes->toPlainText();
    if (r.observacoes.endsWith(u'\n'))
        r.observacoes.chop(1);
    r.id_situacao = inativo->isChecked() ? 2 : 1;
    prazos->aplicar(r);
    r.id_cliente = cliente->id();
    r.faixa_nome = tipo_elemento->currentText();
    r.tipo_sensor = descricao->currentText();
    r.resolucao_sensor = resolucao->currentText();
    r.comprimento = comprimento->text();
    r.diametro = diametro->text();
    sensor::preparar(r, fios ? fios->currentText() : QString(), lumic->isChecked());
    return r;
}

void Instrumentos_tela_detalhes_sensores::Impl::salvar()
{
    if (a.modo == ModoInstrumento::visualizar)
        return;
    RegistroInstrumento r = formulario();
    const sensor::Formulario f { r, opcao_multical->isChecked(), multical->id(), prazos->base() };
    if (const QString recusa = sensor::verificar(f); !recusa.isEmpty()) {
        if (!verificar_resolucao())
            resolucao->setFocus();
        rodape->recusar(recusa);
        return;
    }
    rodape->recusar(QString());
    verificar_resolucao();
    {
        QString erro;
        Connector consulta = conector_guardando_erro(amb, &erro);
        const std::optional<qlonglong> faixa = sensor::faixa_do_tipo(consulta, r.faixa_nome);
        if (!faixa) {
            amb.mensagens->erro(
                janela, QString(), erro.isEmpty() ? QStringLiteral("Erro ao carregar as faixas") : erro);
            return;
        }
        r.id_faixa = *faixa;
    }
    const std::optional<qlonglong> m = opcao_multical->isChecked() ? multical->id() : std::nullopt;
    Connector banco = amb.conector(janela);
    QWidget* dono = janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
    if (a.modo == ModoInstrumento::cadastrar) {
        r.data_cadastro = texto_data(amb.hoje());
        if (sensor::incluir(banco, r, m) == 0)
            return;
        const auto atualizar = a.atualizar;
        on_closing(janela);
        amb.toast(TipoToast::success, dono, QStringLiteral("Instrumento cadastrado com êxito"), QString());
        if (atualizar)
            atualizar();
        return;
    }
    if (!sensor::alterar(banco, r, m))
        return;
    const auto atualizar = a.atualizar;
    if (atualizar)
        atualizar();
    on_closing(janela);
    amb.toast(TipoToast::success, dono, QStringLiteral("Cadastro atualizado com êxito"), QString());
}

Instrumentos_tela_detalhes_sensores::Instrumentos_tela_detalhes_sensores(
    Ambiente& amb, AberturaDetalhes abertura, QWidget* pai)
    : QWidget(pai)
    , d_(new Impl(amb, std::move(abertura), this))
{
    const AberturaDetalhes& a = d_->a;
    setObjectName(QStringLiteral("Instrumentos_tela_detalhes_sensores"));
    setWindowTitle(QStringLiteral("Tela de Cadastro - ") + a.tipo_descricao);
    auto* raiz = new QVBoxLayout(this);
    d_->abas = new QTabWidget(this);
    d_->abas->setObjectName(QStringLiteral("abas"));
    raiz->addWidget(d_->abas, 1);
    QWidget* gerais = d_->construir_gerais();
    QWidget* especificas = d_->construir_especificas();
    QWidget* calibracao = d_->construir_calibracao();
    QWidget* notificacoes = d_->construir_notificacoes();
    d_->abas->addTab(
        gerais, style()->standardIcon(QStyle::SP_FileDialogInfoView), QStringLiteral("Informações gerais"));
    d_->abas->addTab(especificas, style()->standardIcon(QStyle::SP_FileDialogDetailedView),
        QStringLiteral("Informações específicas"));
    d_->abas->addTab(
        calibracao, style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Calibração"));
    d_->abas->addTab(notificacoes, style()->standardIcon(QStyle::SP_MessageBoxInformation),
        QStringLiteral("Notificações"));
    d_->rodape = new detalhes_ui::Rodape(this, raiz, a.modo, [this] {
        if (d_->a.modo == ModoInstrumento::cadastrar)
            incluir_registro();
        else
            alterar_registro();
    });

    d_->tipo_id->setText(QString::number(a.id_tipo));
    d_->tipo_descricao->setText(a.tipo_descricao);
    const bool pode_cliente = a.modo != ModoInstrumento::visualizar;
    d_->selecionar_cliente->setEnabled(pode_cliente && detalhes_escolhas::disponivel(Janela::cliente));
    d_->cadastrar_cliente->setEnabled(pode_cliente && detalhes_escolhas::disponivel(Janela::novo_cliente));

    if (a.modo == ModoInstrumento::cadastrar) {
        d_->preparar_cadastro();
        verif_campos(d_->identificacao);
    } else if (a.id_instrumento) {
        d_->carregar();
        if (a.modo == ModoInstrumento::editar)
            verif_campos(d_->identificacao);
    }
    if (a.modo != ModoInstrumento::visualizar)
        vigiar_obrigatorio(d_->identificacao);
    else
        d_->bloquear();
    resize(size_width(760), size_height(620));
    detalhes_ui::centralizar_depois(amb, this);
}

Instrumentos_tela_detalhes_sensores::~Instrumentos_tela_detalhes_sensores()
{
    delete d_;
}

void Instrumentos_tela_detalhes_sensores::incluir_registro()
{
    if (d_->a.modo == ModoInstrumento::cadastrar)
        d_->salvar();
}

void Instrumentos_tela_detalhes_sensores::alterar_registro()
{
    if (d_->a.modo == ModoInstrumento::editar)
        d_->salvar();
}

} // namespace termovix
