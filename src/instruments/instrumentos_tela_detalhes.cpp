#include "instruments/instrumentos_tela_detalhes.h"

#include "instruments/aba_faixas.h"
#include "instruments/detalhes_consultas.h"
#include "instruments/detalhes_registro.h"
#include "instruments/instrumento_banco.h"
#include "instruments/instrumentos_tela_detalhes_escolhas.h"
#include "instruments/instrumentos_tela_detalhes_quadros.h"
#include "shell/ambiente.h"
#include "shell/campos.h"
#include "shell/datas.h"
#include "shell/janelas.h"
#include "standards/campo_data.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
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

struct Instrumentos_tela_detalhes::Impl : QObject {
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
    QLineEdit* modelo = nullptr;
    QLineEdit* n_serie = nullptr;
    QLineEdit* localizacao = nullptr;
    QLineEdit* status_id = nullptr;
    QLineEdit* status_descricao = nullptr;
    QPlainTextEdit* observacoes = nullptr;
    detalhes_ui::Prazos* prazos = nullptr;

    QPushButton* selecionar_cliente = nullptr;
    QuadroCodigo* cliente = nullptr;
    QPushButton* remover_cliente = nullptr;
    QPushButton* cadastrar_cliente = nullptr;

    // Standards tab; which of these exist depends on the type.
    QPushButton* selecionar_padrao = nullptr; // "Selecione o padrão", "Selecionar cadastro" or "Selecione..."
    QRadioButton* opcao_calibrador = nullptr;
    QRadioButton* opcao_multical = nullptr;
    QuadroCodigo* multical = nullptr;
    QPushButton* remover_multical = nullptr;
    QPushButton* cadastrar_multical = nullptr;
    QuadroCodigo* calibrador = nullptr;
    QPushButton* remover_calibrador = nullptr;
    QPushButton* cadastrar_padrao = nullptr;
    QuadroCodigo* forno = nullptr;
    QPushButton* remover_forno = nullptr;
    // The membership of a type other than 2, kept as loaded.
    std::optional<qlonglong> multical_oculta;

    Aba_faixas* faixas = nullptr;
    detalhes_ui::Rodape* rodape = nullptr;

    Impl(Ambiente& amb_, AberturaDetalhes abertura, QWidget* j)
        : amb(amb_)
        , a(std::move(abertura))
        , janela(j)
    {
    }

    bool editavel() const { return a.modo != ModoInstrumento::visualizar; }
    QWidget* construir_gerais();
    QWidget* construir_cliente();
    QWidget* construir_padroes();
    QWidget* construir_notificacoes();
    QuadroCodigo* quadro_calibrador(QWidget* pai, bool com_link);
    void aplicar_opcao(bool limpar);
    void preparar_cadastro();
    bool carregar();
    void bloquear();
    RegistroInstrumento formulario() const;
    Vinculos vinculos() const;
    void salvar();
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

QHBoxLayout* par(QLineEdit* a, QLineEdit* b)
{
    auto* l = new QHBoxLayout;
    a->setMaximumWidth(60);
    l->addWidget(a);
    l->addWidget(b);
    return l;
}

} // namespace

QWidget* Instrumentos_tela_detalhes::Impl::construir_gerais()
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

    auto* aba_notificacoes = new QWidget;
    aba_notificacoes->setObjectName(QStringLiteral("aba_notificacoes"));
    prazos = new detalhes_ui::Prazos(amb, aba, aba_notificacoes, a.modo);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(prazos->qtd_periodicidade);
    periodo->addWidget(prazos->un_periodicidade);
    periodo->addStretch();
    form->addRow(rotulo_obrigatorio(QStringLiteral("Periodicidade da calibração")), periodo);
    form->addRow(QStringLiteral("Última calibração"), prazos->ultima);
    form->addRow(QStringLiteral("Próxima calibração"), prazos->proxima);
    identificacao = entrada(aba, "identificacao");
    form->addRow(rotulo_obrigatorio(QStringLiteral("Identificação/Tag")), identificacao);
    tipo_id = detalhes_ui::leitura(aba, "tipo_id");
    tipo_descricao = detalhes_ui::leitura(aba, "tipo_descricao");
    form->addRow(rotulo_obrigatorio(QStringLiteral("Tipo")), par(tipo_id, tipo_descricao));
    data_cadastro = new padroes::Campo_data(amb, aba);
    data_cadastro->setObjectName(QStringLiteral("data_cadastro"));
    data_cadastro->set_somente_leitura(true);
    form->addRow(QStringLiteral("Data de cadastro"), data_cadastro);
    fabricante = entrada(aba, "fabricante");
    form->addRow(QStringLiteral("Fabricante"), fabricante);
    modelo = entrada(aba, "modelo");
    form->addRow(QStringLiteral("Modelo"), modelo);
    n_serie = entrada(aba, "n_serie");
    form->addRow(QStringLiteral("Número de série"), n_serie);
    localizacao = entrada(aba, "localizacao");
    form->addRow(QStringLiteral("Localização"), localizacao);
    status_id = detalhes_ui::leitura(aba, "status_id");
    status_descricao = detalhes_ui::leitura(aba, "status_descricao");
    form->addRow(QStringLiteral("Status"), par(status_id, status_descricao));
    observacoes = new QPlainTextEdit(aba);
    observacoes->setObjectName(QStringLiteral("observacoes"));
    observacoes->setMaximumHeight(80);
    form->addRow(QStringLiteral("Observações"), observacoes);
    return aba;
}

QWidget* Instrumentos_tela_detalhes::Impl::construir_cliente()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    raiz->addWidget(negrito(aba, QStringLiteral("Este instrumento pertence")));
    selecionar_cliente = detalhes_ui::botao(aba, QStringLiteral("Selecione o cliente"), "selecionar_cliente");
    raiz->addWidget(selecionar_cliente, 0, Qt::AlignLeft);
    cliente = new QuadroCodigo(amb, aba, QStringLiteral("Dados do cliente"),
        { rotulo_obrigatorio(QStringLiteral("Nome")), QStringLiteral("CPF/CNPJ"),
            QStringLiteral("RG/Inscrição estadual"), QStringLiteral("E-mail"), QStringLiteral("Endereço"),
            QStringLiteral("Telefone 1"), QStringLiteral("Telefone 2") },
        detalhes::dados_cliente);
    cliente->setObjectName(QStringLiteral("cliente"));
    remover_cliente = detalhes_ui::botao(cliente, QStringLiteral("Remover cliente"), "remover_cliente");
    cadastrar_cliente
        = detalhes_ui::link(cliente, QStringLiteral("+ Cadastrar cliente..."), "cadastrar_cliente");
    cliente->linha_codigo()->addWidget(remover_cliente);
    cliente->linha_codigo()->addWidget(cadastrar_cliente);
    cliente->linha_codigo()->addStretch();
    raiz->addWidget(cliente);
    raiz->addStretch();
    connect(selecionar_cliente, &QPushButton::clicked, this,
        [this] { detalhes_escolhas::abrir(Janela::cliente, amb, janela, cliente->codigo(), a.usuario); });
    connect(remover_cliente, &QPushButton::clicked, cliente, &QuadroCodigo::limpar);
    connect(cadastrar_cliente, &QPushButton::clicked, this,
        [this] { detalhes_escolhas::abrir(Janela::novo_cliente, amb, janela, nullptr, a.usuario); });
    return aba;
}

QuadroCodigo* Instrumentos_tela_detalhes::Impl::quadro_calibrador(QWidget* pai, bool com_link)
{
    calibrador = new QuadroCodigo(amb, pai, QStringLiteral("Dados do calibrador padrão"),
        { rotulo_obrigatorio(QStringLiteral("Identificação/Tag")), QStringLiteral("Tipo/Modelo"),
            QStringLiteral("Fabricante"), QStringLiteral("Número de série") },
        detalhes::dados_calibrador);
    calibrador->setObjectName(QStringLiteral("calibrador"));
    remover_calibrador
        = detalhes_ui::botao(calibrador, QStringLiteral("Remover padrão"), "remover_calibrador");
    calibrador->linha_codigo()->addWidget(remover_calibrador);
    connect(remover_calibrador, &QPushButton::clicked, calibrador, &QuadroCodigo::limpar);
    if (com_link) {
        cadastrar_padrao
            = detalhes_ui::link(calibrador, QStringLiteral("+ Cadastrar padrão..."), "cadastrar_padrao");
        calibrador->linha_codigo()->addWidget(cadastrar_padrao);
        connect(cadastrar_padrao, &QPushButton::clicked, this,
            [this] { detalhes_escolhas::abrir(Janela::novo_padrao, amb, janela, nullptr, a.usuario); });
    }
    calibrador->linha_codigo()->addStretch();
    return calibrador;
}

QWidget* Instrumentos_tela_detalhes::Impl::construir_padroes()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    const int tipo = a.id_tipo;
    if (tipo == 2) {
        raiz->addWidget(negrito(aba, QStringLiteral("Selecione uma opção")));
        opcao_calibrador = new QRadioButton(QStringLiteral("Utilizar calibrador padrao"), aba);
        opcao_multical = new QRadioButton(QStringLiteral("Vincular uma multicalibração"), aba);
        opcao_calibrador->setObjectName(QStringLiteral("opcao_calibrador"));
        opcao_multical->setObjectName(QStringLiteral("opcao_multicalibracao"));
        auto* grupo = new QButtonGroup(aba);
        grupo->addButton(opcao_calibrador);
        grupo->addButton(opcao_multical);
        opcao_calibrador->setChecked(true);
        raiz->addWidget(opcao_calibrador);
        raiz->addWidget(opcao_multical);
        selecionar_padrao
            = detalhes_ui::botao(aba, QStringLiteral("Selecionar cadastro"), "selecionar_cadastro");
        raiz->addWidget(selecionar_padrao, 0, Qt::AlignLeft);
        multical = new QuadroCodigo(amb, aba, QStringLiteral("Dados da multicalibração"),
            { QStringLiteral("Nome") }, detalhes::dados_multicalibracao);
        multical->setObjectName(QStringLiteral("multicalibracao"));
        remover_multical = detalhes_ui::botao(
            multical, QStringLiteral("Remover multicalibração"), "remover_multicalibracao");
        cadastrar_multical = detalhes_ui::link(
            multical, QStringLiteral("+ Cadastrar multicalibração..."), "cadastrar_multicalibracao");
        multical->linha_codigo()->addWidget(remover_multical);
        multical->linha_codigo()->addWidget(cadastrar_multical);
        multical->linha_codigo()->addStretch();
        raiz->addWidget(multical);
        raiz->addWidget(quadro_calibrador(aba, true));
        connect(remover_multical, &QPushButton::clicked, multical, &QuadroCodigo::limpar);
        connect(cadastrar_multical, &QPushButton::clicked, this, [this] {
            detalhes_escolhas::abrir(
                Janela::nova_multicalibracao_indicadores, amb, janela, nullptr, a.usuario);
        });
        connect(opcao_calibrador, &QRadioButton::clicked, this, [this] { aplicar_opcao(true); });
        connect(opcao_multical, &QRadioButton::clicked, this, [this] { aplicar_opcao(true); });
        connect(selecionar_padrao, &QPushButton::clicked, this, [this] {
            aplicar_opcao(true);
            if (opcao_multical->isChecked())
                detalhes_escolhas::abrir(
                    Janela::multicalibracao_indicadores, amb, janela, multical->codigo(), a.usuario);
            else
                detalhes_escolhas::abrir(Janela::calibrador, amb, janela, calibrador->codigo(), a.usuario);
        });
        aplicar_opcao(false);
    } else if (tipo == 4) {
        raiz->addWidget(negrito(aba, QStringLiteral("Este instrumento pode ser calibrado com (*)")));
        selecionar_padrao = detalhes_ui::botao(aba, QStringLiteral("Selecione..."), "selecionar_padrao");
        auto* menu = new QMenu(selecionar_padrao);
        QAction* acao_forno = menu->addAction(QStringLiteral("Forno padrão"));
        QAction* acao_calibrador = menu->addAction(QStringLiteral("Calibrador padrão"));
        acao_forno->setEnabled(detalhes_escolhas::disponivel(Janela::forno));
        acao_calibrador->setEnabled(detalhes_escolhas::disponivel(Janela::calibrador));
        selecionar_padrao->setMenu(menu);
        raiz->addWidget(selecionar_padrao, 0, Qt::AlignLeft);
        forno = new QuadroCodigo(amb, aba, QStringLiteral("Dados do forno padrão"),
            { rotulo_obrigatorio(QStringLiteral("Identificação/Tag")), QStringLiteral("Modelo do forno"),
                QStringLiteral("Versão"), QStringLiteral("Número de série") },
            detalhes::dados_forno);
        forno->setObjectName(QStringLiteral("forno"));
        remover_forno = detalhes_ui::botao(forno, QStringLiteral("Remover padrão"), "remover_forno");
        forno->linha_codigo()->addWidget(remover_forno);
        forno->linha_codigo()->addStretch();
        raiz->addWidget(forno);
        raiz->addWidget(quadro_calibrador(aba, false));
        connect(remover_forno, &QPushButton::clicked, forno, &QuadroCodigo::limpar);
        connect(acao_forno, &QAction::triggered, this,
            [this] { detalhes_escolhas::abrir(Janela::forno, amb, janela, forno->codigo(), a.usuario); });
        connect(acao_calibrador, &QAction::triggered, this, [this] {
            detalhes_escolhas::abrir(Janela::calibrador, amb, janela, calibrador->codigo(), a.usuario);
        });
    } else {
        raiz->addWidget(negrito(aba, QStringLiteral("Este instrumento pode ser calibrado com (*)")));
        selecionar_padrao
            = detalhes_ui::botao(aba, QStringLiteral("Selecione o padrão"), "selecionar_padrao");
        selecionar_padrao->setEnabled(detalhes_escolhas::disponivel(Janela::calibrador));
        raiz->addWidget(selecionar_padrao, 0, Qt::AlignLeft);
        raiz->addWidget(quadro_calibrador(aba, true));
        connect(selecionar_padrao, &QPushButton::clicked, this, [this] {
            detalhes_escolhas::abrir(Janela::calibrador, amb, janela, calibrador->codigo(), a.usuario);
        });
    }
    if (cadastrar_padrao)
        cadastrar_padrao->setEnabled(detalhes_escolhas::disponivel(Janela::novo_padrao));
    if (cadastrar_multical)
        cadastrar_multical->setEnabled(
            detalhes_escolhas::disponivel(Janela::nova_multicalibracao_indicadores));
    raiz->addStretch();
    return aba;
}

void Instrumentos_tela_detalhes::Impl::aplicar_opcao(bool limpar)
{
    const bool usa_multical = opcao_multical->isChecked();
    if (limpar)
        (usa_multical ? calibrador : multical)->limpar();
    remover_multical->setEnabled(editavel() && usa_multical);
    remover_calibrador->setEnabled(editavel() && !usa_multical);
    const Janela picker = usa_multical ? Janela::multicalibracao_indicadores : Janela::calibrador;
    // The button stays usable while either picker exists: it also switches the option.
    selecionar_padrao->setEnabled(editavel()
        && (detalhes_escolhas::disponivel(picker) || detalhes_escolhas::disponivel(Janela::calibrador)
            || detalhes_escolhas::disponivel(Janela::multicalibracao_indicadores)));
}

QWidget* Instrumentos_tela_detalhes::Impl::construir_notificacoes()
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

void Instrumentos_tela_detalhes::Impl::preparar_cadastro()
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
    if (a.id_tipo != 4) {
        carregado.comprimento = QStringLiteral("Não aplicável");
        carregado.diametro = QStringLiteral("Não aplicável");
        carregado.tipo_sensor = QStringLiteral("Não aplicável");
    }
    identificacao->setFocus();
}

bool Instrumentos_tela_detalhes::Impl::carregar()
{
    QString erro;
    Connector banco = conector_guardando_erro(amb, &erro);
    const qlonglong id = *a.id_instrumento;
    const std::optional<RegistroInstrumento> r = detalhes::carregar_instrumento(banco, id);
    const Vinculos v = r ? detalhes::carregar_vinculos(banco, id, a.id_tipo) : Vinculos {};
    const QList<PontoRegistro> pontos = r ? detalhes::carregar_pontos(banco, id) : QList<PontoRegistro> {};
    if (!erro.isEmpty()) {
        amb.mensagens->erro(janela, QString(), erro);
        return false;
    }
    if (!r)
        return true;
    carregado = *r;
    codigo->setText(QString::number(r->id));
    (r->id_situacao == 2 ? inativo : ativo)->setChecked(true);
    identificacao->setText(r->identificacao);
    data_cadastro->definir_texto(r->data_cadastro);
    fabricante->setText(r->fabricante);
    modelo->setText(r->modelo);
    n_serie->setText(r->n_serie);
    localizacao->setText(r->localizacao);
    status_id->setText(QString::number(r->id_status));
    status_descricao->setText(r->status_descricao);
    observacoes->setPlainText(r->observacoes);
    prazos->carregar(*r);
    cliente->definir(r->id_cliente);
    faixas->carregar(*r, pontos);
    if (calibrador)
        calibrador->definir(v.calibrador);
    if (forno)
        forno->definir(v.forno);
    if (multical) {
        if (v.multicalibracao) {
            opcao_multical->setChecked(true);
            multical->definir(v.multicalibracao);
        }
        aplicar_opcao(false);
    } else {
        multical_oculta = v.multicalibracao;
    }
    return true;
}

void Instrumentos_tela_detalhes::Impl::bloquear()
{
    muda_status_campos({ identificacao, fabricante, modelo, n_serie, localizacao });
    observacoes->setReadOnly(true);
    QList<QWidget*> desligar { ativo, inativo, selecionar_cliente, remover_cliente, cadastrar_cliente };
    for (QWidget* w : std::initializer_list<QWidget*> { selecionar_padrao, opcao_calibrador, opcao_multical,
             remover_multical, cadastrar_multical, remover_calibrador, cadastrar_padrao, remover_forno })
        if (w)
            desligar.append(w);
    for (QWidget* w : desligar)
        w->setEnabled(false);
}

RegistroInstrumento Instrumentos_tela_detalhes::Impl::formulario() const
{
    RegistroInstrumento r = carregado;
    r.id_tipo = a.id_tipo;
    r.tipo_descricao = a.tipo_descricao;
    r.identificacao = identificacao->text();
    r.data_cadastro = data_cadastro->texto();
    r.fabricante = fabricante->text();
    r.modelo = modelo->text();
    r.n_serie = n_serie->text();
    r.localizacao = localizacao->text();
    r.observacoes = observacoes->toPlainText();
    if (r.observacoes.endsWith(u'\n'))
        r.observacoes.chop(1);
    r.id_situacao = inativo->isChecked() ? 2 : 1;
    prazos->aplicar(r);
    r.id_cliente = cliente->id();
    faixas->preencher(r);
    return r;
}

Vinculos Instrumentos_tela_detalhes::Impl::vinculos() const
{
    Vinculos v;
    if (a.id_tipo > 8)
        return v;
    const bool usa_multical = opcao_multical && opcao_multical->isChecked();
    if (calibrador && !usa_multical)
        v.calibrador = calibrador->id();
    if (forno)
        v.forno = forno->id();
    if (multical)
        v.multicalibracao = usa_multical ? multical->id() : std::nullopt;
    else
        v.multicalibracao = multical_oculta;
    return v;
}

void Instrumentos_tela_detalhes::Impl::salvar()
{
    if (!editavel())
        return;
    const RegistroInstrumento r = formulario();
    const Vinculos v = vinculos();
    const QList<PontoRegistro> pontos = faixas->pontos();
    const detalhes::Formulario f { r, v, pontos.size(), opcao_multical && opcao_multical->isChecked() };
    const bool novo = a.modo == ModoInstrumento::cadastrar;
    const QString recusa = novo ? detalhes::verificar_cadastro(f, amb.hoje()) : detalhes::verificar_edicao(f);
    rodape->recusar(recusa);
    if (!recusa.isEmpty())
        return;

    QString erro;
    Connector banco = conector_guardando_erro(amb, &erro);
    QWidget* dono = janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
    const auto atualizar = a.atualizar;
    if (novo) {
        RegistroInstrumento registro = r;
        registro.data_cadastro = texto_data(amb.hoje());
        if (detalhes::incluir_instrumento(banco, registro, pontos, v) == 0) {
            amb.mensagens->erro(janela, QString(), erro);
            return;
        }
        on_closing(janela);
        amb.toast(TipoToast::success, dono, QStringLiteral("Instrumento cadastrado com êxito"), QString());
        if (atualizar)
            atualizar();
        return;
    }
    if (!detalhes::alterar_instrumento(banco, r, pontos, v)) {
        amb.mensagens->erro(janela, QString(), erro);
        return;
    }
    if (atualizar)
        atualizar();
    on_closing(janela);
    amb.toast(TipoToast::success, dono, QStringLiteral("Cadastro atualizado com êxito"), QString());
}

Instrumentos_tela_detalhes::Instrumentos_tela_detalhes(Ambiente& amb, AberturaDetalhes abertura, QWidget* pai)
    : QWidget(pai)
    , d_(new Impl(amb, std::move(abertura), this))
{
    const AberturaDetalhes& a = d_->a;
    setObjectName(QStringLiteral("Instrumentos_tela_detalhes"));
    setWindowTitle(QStringLiteral("Tela de Cadastro - ") + a.tipo_descricao);
    auto* raiz = new QVBoxLayout(this);
    d_->abas = new QTabWidget(this);
    d_->abas->setObjectName(QStringLiteral("abas"));
    raiz->addWidget(d_->abas, 1);
    QWidget* gerais = d_->construir_gerais();
    d_->abas->addTab(
        gerais, style()->standardIcon(QStyle::SP_FileDialogInfoView), QStringLiteral("Informações gerais"));
    d_->abas->addTab(d_->construir_cliente(), style()->standardIcon(QStyle::SP_DirHomeIcon),
        QStringLiteral("Cliente (Opcional)"));
    if (a.id_tipo <= 8) {
        const QString titulo = a.id_tipo == 2 ? QStringLiteral("Calibração")
            : a.id_tipo == 4                  ? QStringLiteral("Padrões")
                                              : QStringLiteral("Calibrador padrão");
        d_->abas->addTab(d_->construir_padroes(), style()->standardIcon(QStyle::SP_DriveHDIcon), titulo);
    }
    d_->faixas = new Aba_faixas(amb, nullptr, a.modo, a.id_tipo, a.tipo_descricao, a.automacao);
    d_->faixas->setObjectName(QStringLiteral("aba_faixas"));
    d_->abas->addTab(
        d_->faixas, style()->standardIcon(QStyle::SP_FileDialogListView), QStringLiteral("Faixas"));
    d_->abas->addTab(d_->construir_notificacoes(), style()->standardIcon(QStyle::SP_MessageBoxInformation),
        QStringLiteral("Notificações"));
    d_->rodape = new detalhes_ui::Rodape(this, raiz, a.modo, [this] {
        if (d_->a.modo == ModoInstrumento::cadastrar)
            incluir_registro();
        else
            alterar_registro();
    });

    d_->tipo_id->setText(QString::number(a.id_tipo));
    d_->tipo_descricao->setText(a.tipo_descricao);
    const bool editavel = d_->editavel();
    d_->selecionar_cliente->setEnabled(editavel && detalhes_escolhas::disponivel(Janela::cliente));
    d_->cadastrar_cliente->setEnabled(editavel && detalhes_escolhas::disponivel(Janela::novo_cliente));

    if (a.modo == ModoInstrumento::cadastrar) {
        d_->preparar_cadastro();
    } else if (!a.id_instrumento || !d_->carregar()) {
        // Nothing to show: the window goes as soon as it has opened.
        amb.depois(0, this, [this] { on_closing(this); });
    }
    if (editavel) {
        verif_campos(d_->identificacao);
        vigiar_obrigatorio(d_->identificacao);
    } else {
        d_->bloquear();
    }
    resize(size_width(900), size_height(680));
    detalhes_ui::centralizar_depois(amb, this);
}

Instrumentos_tela_detalhes::~Instrumentos_tela_detalhes()
{
    delete d_;
}

void Instrumentos_tela_detalhes::incluir_registro()
{
    if (d_->a.modo == ModoInstrumento::cadastrar)
        d_->salvar();
}

void Instrumentos_tela_detalhes::alterar_registro()
{
    if (d_->a.modo == ModoInstrumento::editar)
        d_->salvar();
}

} // namespace termovix
