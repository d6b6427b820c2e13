/*
 * Builds the shared parts of the instrument details windows: the general and notification tabs,
 * the customer and multicalibration frames, the footer, and the closing question. A window calls
 * esqueleto first, adds its own tabs, and then calls concluir, which appends the last tabs and the
 * footer, fills the form and takes the reference state for detecting changes. Values travel from
 * the record to the controls through carregar and back through aplicar. A save runs from the
 * footer through a fresh permission check to the window's own step, and concluir_gravacao then
 * marks the window as saved so that it closes without a question.
 */
#include "instruments/detalhes_ui.h"

#include "audit/trilha_tela.h"
#include "base/ambiente.h"
#include "base/datas.h"
#include "instruments/detalhes_consultas.h"
#include "instruments/detalhes_datas.h"
#include "kit/campos.h"
#include "kit/estilo.h"
#include "kit/janelas.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "kit/widgets_comuns.h"
#include "records/aba_historico.h"
#include "standards/campo_data.h"
#include "store/status_registro.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace termovix::detalhes_ui {

namespace {
// Set on a window whose save is closing it.
constexpr const char* propriedade_gravado = "gravado";
} // namespace

// The labels must follow the order of the columns that carregar returns after the id, because
// recarregar matches them by position. Each read-only field takes its label as object name.
QuadroCodigo::QuadroCodigo(
    Ambiente& amb, QWidget* pai, const QString& titulo, const QStringList& rotulos, Carregar carregar)
    : QGroupBox(titulo, pai)
    , amb_(amb)
    , carregar_(std::move(carregar))
{
    auto* raiz = new QVBoxLayout(this);
    linha_codigo_ = new QHBoxLayout;
    linha_codigo_->addWidget(new QLabel(QStringLiteral("Código"), this));
    codigo_ = widgets::somente_leitura(this, "codigo");
    codigo_->setMaximumWidth(100);
    linha_codigo_->addWidget(codigo_);
    raiz->addLayout(linha_codigo_);
    auto* form = new QFormLayout;
    for (const QString& r : rotulos) {
        auto* c = widgets::somente_leitura(this, "");
        c->setObjectName(r);
        campos_.append(c);
        form->addRow(r, c);
    }
    raiz->addLayout(form);
    // Any change of the code text reloads the frame, so whoever writes into the code field needs
    // no further call.
    connect(codigo_, &QLineEdit::textChanged, this, &QuadroCodigo::recarregar);
}

// Setting the code already shown sends no textChanged, so nothing is reloaded and alterado is not
// emitted.
void QuadroCodigo::definir(std::optional<qlonglong> id)
{
    codigo_->setText(id ? QString::number(*id) : QString());
}

void QuadroCodigo::limpar()
{
    codigo_->clear();
    // clear() sends no signal when the code is already empty; this call still refreshes the frame
    // and emits alterado. With a code present, recarregar runs twice, so listeners must cope with
    // a repeated signal.
    recarregar();
}

void QuadroCodigo::recarregar()
{
    QStringList dados;
    // An empty or blank code skips the database and goes on with an empty list, which blanks the
    // fields below.
    if (!codigo_->text().trimmed().isEmpty()) {
        Connector banco = amb_.conector(this);
        dados = carregar_(banco, codigo_->text());
    }
    // The id comes from the row found, not from the typed code, so an unknown code leaves it unset
    // even though its text stays visible.
    id_.reset();
    if (!dados.isEmpty())
        id_ = dados.first().toLongLong();
    // Column 0 is the id, hence the shift by one: for a row of "7" and "Lote A", id_ becomes 7 and
    // the first field shows "Lote A". value() gives an empty string past the end, so a missing row
    // clears the fields.
    for (int i = 0; i < campos_.size(); ++i)
        campos_[i]->setText(dados.value(i + 1));
    emit alterado();
}

QPushButton* botao(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromUtf8(nome));
    // In a dialog, Enter pressed in a field would otherwise click an auto-default button.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* entrada(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromUtf8(nome));
    return e;
}

// The label is used twice, as the form row and as the field's name for limitar_campo, so both show
// the same wording.
QLineEdit* campo_limitado(
    const Ambiente& amb, QFormLayout* form, QWidget* pai, const char* nome, const QString& rotulo, int maximo)
{
    QLineEdit* e = entrada(pai, nome);
    limitar_campo(amb, e, rotulo, maximo);
    form->addRow(rotulo, e);
    return e;
}

ParOpcoes par_opcoes(
    QWidget* pai, const QString& texto1, const char* nome1, const QString& texto2, const char* nome2)
{
    ParOpcoes p { new QRadioButton(texto1, pai), new QRadioButton(texto2, pai) };
    p.primeira->setObjectName(QString::fromUtf8(nome1));
    p.segunda->setObjectName(QString::fromUtf8(nome2));
    // Radio buttons exclude their siblings under the same parent by default. The explicit group
    // keeps two pairs on one tab from unchecking each other.
    auto* grupo = new QButtonGroup(pai);
    grupo->addButton(p.primeira);
    grupo->addButton(p.segunda);
    p.primeira->setChecked(true);
    return p;
}

QSpinBox* spin_periodo(QWidget* pai, const char* nome)
{
    auto* s = new QSpinBox(pai);
    s->setObjectName(QString::fromUtf8(nome));
    // Zero can be chosen here and is refused later by recusa_periodo_zero. A stored count above
    // 999 would be shown, and saved again, as 999.
    s->setRange(0, 999);
    // Arrows only: the count is never typed.
    if (auto* texto = s->findChild<QLineEdit*>())
        texto->setReadOnly(true);
    return s;
}

// These texts are stored with the record as they stand and matched again on loading, so changing
// one leaves existing records without a matching entry.
QStringList unidades_tempo()
{
    return { QStringLiteral("dia(s)"), QStringLiteral("semana(s)"), QStringLiteral("mês(es)"),
        QStringLiteral("ano(s)") };
}

QComboBox* combo_unidades(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromUtf8(nome));
    c->addItems(unidades_tempo());
    return c;
}

// Creates the controls of both tabs but lays out none of them: AbaGerais places the general ones
// and construir_notificacoes the others. The object belongs to the general tab, while each control
// belongs to the tab it appears on.
Prazos::Prazos(const Ambiente& amb, QWidget* aba_gerais, QWidget* aba_notificacoes, ModoInstrumento modo)
    : QObject(aba_gerais)
    , amb_(amb)
    , modo_(modo)
{
    qtd_periodicidade = spin_periodo(aba_gerais, "periodicidade");
    un_periodicidade = combo_unidades(aba_gerais, "unidade_periodicidade");
    ultima = new padroes::Campo_data(amb, aba_gerais);
    ultima->setObjectName(QStringLiteral("ultima_calibracao"));
    proxima = new padroes::Campo_data(amb, aba_gerais);
    proxima->setObjectName(QStringLiteral("proxima_calibracao"));
    qtd_notificar = spin_periodo(aba_notificacoes, "notificar");
    un_notificar = combo_unidades(aba_notificacoes, "unidade_notificar");
    notificacao = new padroes::Campo_data(amb, aba_notificacoes);
    notificacao->setObjectName(QStringLiteral("proxima_notificacao"));
    for (padroes::Campo_data* d : { ultima, proxima, notificacao })
        d->set_somente_leitura(true);
    // The defaults are 2 and 1 of the first unit, "dia(s)", so the lead is shorter than the
    // periodicity from the start. They are set before the signals are connected and so do not
    // reach recalcular.
    qtd_periodicidade->setValue(2);
    qtd_notificar->setValue(1);
    for (QSpinBox* s : { qtd_periodicidade, qtd_notificar })
        connect(s, &QSpinBox::valueChanged, this, &Prazos::recalcular);
    for (QComboBox* c : { un_periodicidade, un_notificar })
        connect(c, &QComboBox::currentIndexChanged, this, &Prazos::recalcular);
    // Covers a window in visualizar before any record is loaded; carregar applies the same lock
    // again.
    if (modo == ModoInstrumento::visualizar)
        for (QWidget* w : std::initializer_list<QWidget*> {
                 qtd_periodicidade, un_periodicidade, qtd_notificar, un_notificar })
            w->setEnabled(false);
}

void Prazos::carregar(const RegistroInstrumento& r)
{
    // The setters below fire recalcular while the record is half shown. The flag holds it off
    // until the stored values and dates are in place.
    carregando_ = true;
    qtd_periodicidade->setValue(r.periodicidade.quantidade);
    // The combo is not editable, so a unit that is not in its list leaves the current selection
    // unchanged.
    un_periodicidade->setCurrentText(r.periodicidade.unidade);
    qtd_notificar->setValue(r.notificar.quantidade);
    un_notificar->setCurrentText(r.notificar.unidade);
    ultima->definir_texto(r.ultima_calibracao);
    proxima->definir_texto(r.proxima_calibracao);
    notificacao->definir_texto(r.proxima_notificacao);
    carregando_ = false;
    // An instrument without a next calibration has no dates to move, so its four controls stay
    // locked even in editar. recalcular reads this lock through qtd_periodicidade.
    const bool pode = modo_ == ModoInstrumento::editar && !r.proxima_calibracao.isEmpty();
    for (QWidget* w :
        std::initializer_list<QWidget*> { qtd_periodicidade, un_periodicidade, qtd_notificar, un_notificar })
        w->setEnabled(pode);
}

void Prazos::recalcular()
{
    // Only a calibrated instrument moves its dates; a new one computes them for the
    // checks alone, and loading shows them as stored.
    if (carregando_ || modo_ != ModoInstrumento::editar || !qtd_periodicidade->isEnabled())
        return;
    // Counts from the last calibration, not from today. With 30 dia(s) and a lead of 5 dia(s), the
    // next calibration falls 30 days after it and the notification 25 days after it.
    const detalhes::Datas d = detalhes::calcular_datas(ultima->texto(),
        { qtd_periodicidade->value(), un_periodicidade->currentText() },
        { qtd_notificar->value(), un_notificar->currentText() });
    proxima->definir_texto(d.proxima_calibracao);
    notificacao->definir_texto(d.proxima_notificacao);
}

// The dates are taken as shown and not computed here, so verificar_edicao judges the same dates
// the user sees.
void Prazos::aplicar(RegistroInstrumento& r) const
{
    r.periodicidade = { qtd_periodicidade->value(), un_periodicidade->currentText() };
    r.notificar = { qtd_notificar->value(), un_notificar->currentText() };
    r.ultima_calibracao = ultima->texto();
    r.proxima_calibracao = proxima->texto();
    r.proxima_notificacao = notificacao->texto();
}

// The date the periods count from: a new instrument has no last calibration, so today is used.
QString Prazos::base() const
{
    return modo_ == ModoInstrumento::cadastrar ? texto_data(amb_.hoje()) : ultima->texto();
}

// Adds the legend, the message line and the buttons below whatever the layout already holds, so it
// has to be built after the tabs. In visualizar the save callback is dropped and neither the save
// button nor the F5 shortcut is created.
Rodape::Rodape(QWidget* janela, QVBoxLayout* layout, ModoInstrumento modo, std::function<void()> salvar_)
    : QObject(janela)
    , gravar_(modo == ModoInstrumento::visualizar ? std::function<void()>() : std::move(salvar_))
{
    layout->addWidget(legenda_obrigatorio(janela));
    auto* linha = new QHBoxLayout;
    icone_ = new QLabel(janela);
    icone_->setPixmap(janela->style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(16, 16));
    icone_->hide();
    mensagem = linha_verificacao(janela);
    linha->addWidget(icone_);
    linha->addWidget(mensagem, 1);
    layout->addLayout(linha);
    botoes = new QHBoxLayout;
    // The stretch takes index 0 of this row and pushes the buttons to the right; botao_alteracoes
    // counts on that position.
    botoes->addStretch();
    sair = botao(janela, QStringLiteral("Sair (Esc)"), "sair");
    botoes->addWidget(sair);
    connect(sair, &QPushButton::clicked, janela, [janela] { on_closing(janela); });
    // Esc goes through the button's click, so both ways out share one path.
    atalho_esc(janela, [b = sair] { b->click(); });
    if (modo != ModoInstrumento::visualizar) {
        salvar = botao(janela,
            modo == ModoInstrumento::cadastrar ? QStringLiteral("Cadastrar (F5)")
                                               : QStringLiteral("Salvar alterações (F5)"),
            "salvar");
        botoes->addWidget(salvar);
        connect(salvar, &QPushButton::clicked, this, &Rodape::gravar);
        auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), janela);
        // The shortcut clicks the button instead of calling gravar, so disabling the button also
        // stops F5.
        connect(f5, &QShortcut::activated, salvar, &QPushButton::click);
    }
    layout->addLayout(botoes);
}

void Rodape::gravar()
{
    if (gravar_)
        gravar_();
}

// Shows a refusal beside the error icon. An empty text clears the line and hides the icon, which
// is how an earlier refusal is removed.
void Rodape::recusar(const QString& texto)
{
    mensagem->setText(texto);
    icone_->setVisible(!texto.isEmpty());
}

namespace {

QHBoxLayout* par(QLineEdit* a, QLineEdit* b)
{
    auto* l = new QHBoxLayout;
    // The first field holds an id and is kept narrow, which leaves the rest of the row to the
    // description.
    a->setMaximumWidth(60);
    l->addWidget(a);
    l->addWidget(b);
    return l;
}

} // namespace

AbaGerais::AbaGerais(Ambiente& amb, const AberturaDetalhes& a, bool com_modelo, const QString& rotulo_tipo)
    : id_tipo_(a.id_tipo)
    , tipo_descricao_(a.tipo_descricao)
{
    // Created without a parent; esqueleto adds it to the tab widget, which then owns it.
    // aba_notificacoes likewise waits for concluir.
    aba = new QWidget;
    auto* form = new QFormLayout(aba);
    codigo = widgets::somente_leitura(aba, "codigo");
    form->addRow(QStringLiteral("Código"), codigo);
    auto* situacao = new QHBoxLayout;
    const ParOpcoes situacoes
        = par_opcoes(aba, QStringLiteral("Ativo"), "ativo", QStringLiteral("Inativo"), "inativo");
    ativo = situacoes.primeira;
    inativo = situacoes.segunda;
    situacao->addWidget(ativo);
    situacao->addWidget(inativo);
    situacao->addStretch();
    form->addRow(QStringLiteral("Situação"), situacao);

    // The notification tab's controls are created with the general ones: one set of
    // rules moves the three dates together.
    aba_notificacoes = new QWidget;
    aba_notificacoes->setObjectName(QStringLiteral("aba_notificacoes"));
    prazos = new Prazos(amb, aba, aba_notificacoes, a.modo);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(prazos->qtd_periodicidade);
    periodo->addWidget(prazos->un_periodicidade);
    periodo->addStretch();
    form->addRow(rotulo_obrigatorio(QStringLiteral("Periodicidade da calibração")), periodo);
    form->addRow(QStringLiteral("Última calibração"), prazos->ultima);
    form->addRow(QStringLiteral("Próxima calibração"), prazos->proxima);
    identificacao = entrada(aba, "identificacao");
    limitar_campo(amb, identificacao, QStringLiteral("Identificação/Tag"), tamanho::identificacao);
    form->addRow(rotulo_obrigatorio(QStringLiteral("Identificação/Tag")), identificacao);
    tipo_id = widgets::somente_leitura(aba, "tipo_id");
    tipo_descricao = widgets::somente_leitura(aba, "tipo_descricao");
    tipo_id->setText(QString::number(a.id_tipo));
    tipo_descricao->setText(a.tipo_descricao);
    form->addRow(rotulo_tipo, par(tipo_id, tipo_descricao));
    data_cadastro = new padroes::Campo_data(amb, aba);
    data_cadastro->setObjectName(QStringLiteral("data_cadastro"));
    data_cadastro->set_somente_leitura(true);
    form->addRow(QStringLiteral("Data de cadastro"), data_cadastro);
    fabricante = campo_limitado(amb, form, aba, "fabricante", QStringLiteral("Fabricante"), tamanho::nome);
    // Without this option modelo has no field, so carregar, aplicar and bloquear test the pointer
    // before using it.
    if (com_modelo) {
        modelo = campo_limitado(amb, form, aba, "modelo", QStringLiteral("Modelo"), tamanho::nome);
    }
    n_serie = campo_limitado(
        amb, form, aba, "n_serie", QStringLiteral("Número de série"), tamanho::identificacao);
    localizacao
        = campo_limitado(amb, form, aba, "localizacao", QStringLiteral("Localização"), tamanho::endereco);
    status_id = widgets::somente_leitura(aba, "status_id");
    status_descricao = widgets::somente_leitura(aba, "status_descricao");
    form->addRow(QStringLiteral("Status"), par(status_id, status_descricao));
    observacoes = new QPlainTextEdit(aba);
    observacoes->setObjectName(QStringLiteral("observacoes"));
    observacoes->setMaximumHeight(80);
    limitar_campo(amb, observacoes, QStringLiteral("Observações"), tamanho::texto_livre);
    form->addRow(QStringLiteral("Observações"), observacoes);
}

// Lays out the notification controls that Prazos has already created on this tab. Call it once,
// since a widget accepts a single layout.
QWidget* AbaGerais::construir_notificacoes()
{
    QWidget* aba = aba_notificacoes;
    auto* raiz = new QVBoxLayout(aba);
    raiz->addWidget(widgets::negrito(QStringLiteral("Notificar com  (*)"), aba));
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

void AbaGerais::preparar_cadastro(Ambiente& amb, QWidget* janela)
{
    // A new instrument starts active and the choice is locked, so aplicar gives it situation 1.
    ativo->setChecked(true);
    ativo->setEnabled(false);
    inativo->setEnabled(false);
    data_cadastro->definir_texto(texto_data(amb.hoje()));
    Connector banco = amb.conector(janela);
    // The status is for display: aplicar does not read these fields, and incluir_instrumento sets
    // the status itself. If none is found they stay empty.
    if (const std::optional<StatusRegistro> status = status_de_cadastro(banco)) {
        status_id->setText(status->id);
        status_descricao->setText(status->descricao);
    }
    identificacao->setFocus();
}

// Any situation other than 2 is shown as active, and aplicar would then write it back as 1.
void AbaGerais::carregar(const RegistroInstrumento& r)
{
    codigo->setText(QString::number(r.id));
    (r.id_situacao == 2 ? inativo : ativo)->setChecked(true);
    identificacao->setText(r.identificacao);
    data_cadastro->definir_texto(r.data_cadastro);
    fabricante->setText(r.fabricante);
    if (modelo)
        modelo->setText(r.modelo);
    n_serie->setText(r.n_serie);
    localizacao->setText(r.localizacao);
    status_id->setText(QString::number(r.id_status));
    status_descricao->setText(r.status_descricao);
    observacoes->setPlainText(r.observacoes);
    prazos->carregar(r);
}

// Changes just the values this tab edits. The record's id and status are left as they were, so an
// edit should start from the loaded record.
void AbaGerais::aplicar(RegistroInstrumento& r) const
{
    r.id_tipo = id_tipo_;
    r.tipo_descricao = tipo_descricao_;
    r.identificacao = identificacao->text();
    r.data_cadastro = data_cadastro->texto();
    r.fabricante = fabricante->text();
    if (modelo)
        r.modelo = modelo->text();
    r.n_serie = n_serie->text();
    r.localizacao = localizacao->text();
    r.observacoes = observacoes->toPlainText();
    // One trailing line break is removed, not all of them: a text ending in two keeps one.
    if (r.observacoes.endsWith(u'\n'))
        r.observacoes.chop(1);
    r.id_situacao = inativo->isChecked() ? 2 : 1;
    prazos->aplicar(r);
}

void AbaGerais::bloquear()
{
    // The periodicity and lead controls are missing here because Prazos locks them itself.
    QList<QWidget*> campos { identificacao, fabricante, n_serie, localizacao };
    // Position 2 puts the model between the manufacturer and the serial number, as on screen.
    if (modelo)
        campos.insert(2, modelo);
    muda_status_campos(campos);
    // Read-only instead of disabled, so a long text can still be scrolled and copied.
    observacoes->setReadOnly(true);
    ativo->setEnabled(false);
    inativo->setEnabled(false);
}

// Builds the customer frame and wires its buttons. With no_quadro the select button sits in the
// frame's code row; otherwise it stands above the frame. The handlers keep references to amb and
// pointers to the window, so both must outlive the frame.
QuadroCliente quadro_cliente(Ambiente& amb, QWidget* janela, QWidget* aba, QVBoxLayout* raiz,
    const QString& titulo, bool no_quadro, const QString& usuario, bool editavel)
{
    using detalhes_escolhas::Janela;
    // The customer windows belong to the registers, below the instruments.
    static const LigacoesInstrumentos sem_ligacoes;
    QuadroCliente c {};
    // This button has to enter the layout before the frame to appear above it. The other variant
    // needs the frame as its parent and is therefore created after it.
    if (!no_quadro) {
        c.selecionar = botao(aba, QStringLiteral("Selecione o cliente"), "selecionar_cliente");
        raiz->addWidget(c.selecionar, 0, Qt::AlignLeft);
    }
    c.quadro = new QuadroCodigo(amb, aba, titulo,
        { rotulo_obrigatorio(QStringLiteral("Nome")), QStringLiteral("CPF/CNPJ"),
            QStringLiteral("RG/Inscrição estadual"), QStringLiteral("E-mail"), QStringLiteral("Endereço"),
            QStringLiteral("Telefone 1"), QStringLiteral("Telefone 2") },
        detalhes::dados_cliente);
    c.quadro->setObjectName(QStringLiteral("cliente"));
    if (no_quadro)
        c.selecionar = botao(c.quadro, QStringLiteral("Selecione o cliente"), "selecionar_cliente");
    c.remover = botao(c.quadro, QStringLiteral("Remover cliente"), "remover_cliente");
    c.cadastrar = widgets::link(QStringLiteral("+ Cadastrar cliente..."), c.quadro, "cadastrar_cliente");
    if (no_quadro)
        c.quadro->linha_codigo()->addWidget(c.selecionar);
    c.quadro->linha_codigo()->addWidget(c.remover);
    c.quadro->linha_codigo()->addWidget(c.cadastrar);
    c.quadro->linha_codigo()->addStretch();
    raiz->addWidget(c.quadro);
    // The selection window is given this field. A code written into it reloads the frame through
    // textChanged, with no callback needed.
    QLineEdit* campo = c.quadro->codigo();
    QObject::connect(c.selecionar, &QPushButton::clicked, c.quadro, [&amb, janela, campo, usuario] {
        detalhes_escolhas::abrir(Janela::cliente, sem_ligacoes, amb, janela, campo, usuario);
    });
    QObject::connect(c.remover, &QPushButton::clicked, c.quadro, &QuadroCodigo::limpar);
    // No field is passed here, so registering a customer does not by itself select one in this
    // frame.
    QObject::connect(c.cadastrar, &QPushButton::clicked, c.quadro, [&amb, janela, usuario] {
        detalhes_escolhas::abrir(Janela::novo_cliente, sem_ligacoes, amb, janela, nullptr, usuario);
    });
    // Both conditions are needed: the form must be editable and the window must be there to open.
    c.selecionar->setEnabled(editavel && detalhes_escolhas::disponivel(Janela::cliente, sem_ligacoes));
    c.cadastrar->setEnabled(editavel && detalhes_escolhas::disponivel(Janela::novo_cliente, sem_ligacoes));
    return c;
}

// Same pattern as the customer frame, but without a select button. A code reaches the frame
// through definir or through its code field.
QuadroMulticalibracao quadro_multicalibracao(Ambiente& amb, QWidget* janela, QWidget* aba,
    detalhes_escolhas::Janela nova, const QString& usuario, const LigacoesInstrumentos& ligacoes)
{
    QuadroMulticalibracao m {};
    m.quadro = new QuadroCodigo(amb, aba, QStringLiteral("Dados da multicalibração"),
        { QStringLiteral("Nome") }, detalhes::dados_multicalibracao);
    m.quadro->setObjectName(QStringLiteral("multicalibracao"));
    m.remover = botao(m.quadro, QStringLiteral("Remover multicalibração"), "remover_multicalibracao");
    m.cadastrar = widgets::link(
        QStringLiteral("+ Cadastrar multicalibração..."), m.quadro, "cadastrar_multicalibracao");
    m.quadro->linha_codigo()->addWidget(m.remover);
    m.quadro->linha_codigo()->addWidget(m.cadastrar);
    m.quadro->linha_codigo()->addStretch();
    QObject::connect(m.remover, &QPushButton::clicked, m.quadro, &QuadroCodigo::limpar);
    // The links are captured by copy because the handler runs long after the caller's reference
    // may have ended.
    QObject::connect(m.cadastrar, &QPushButton::clicked, m.quadro, [&amb, janela, nova, usuario, ligacoes] {
        detalhes_escolhas::abrir(nova, ligacoes, amb, janela, nullptr, usuario);
    });
    m.cadastrar->setEnabled(detalhes_escolhas::disponivel(nova, ligacoes));
    return m;
}

void concluir_gravacao(Ambiente& amb, QWidget* janela, bool novo, std::function<void()> atualizar)
{
    // Closing may delete the window: the opener and the hook are taken first.
    QWidget* dono = janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
    // Must come before on_closing. PerguntaAoFechar reads this property, and without it the user
    // could be asked to discard changes that were just saved.
    janela->setProperty(propriedade_gravado, true);
    // For a new record the window closes before the list is refreshed; for an edit the refresh
    // comes first. The message is attached to the opener in both cases, since the window may be
    // gone by then.
    if (novo) {
        on_closing(janela);
        amb.toast(TipoToast::success, dono, QStringLiteral("Instrumento cadastrado com êxito"), QString());
        if (atualizar)
            atualizar();
        return;
    }
    if (atualizar)
        atualizar();
    on_closing(janela);
    amb.toast(TipoToast::success, dono, QStringLiteral("Cadastro atualizado com êxito"), QString());
}

void aba_historico(Ambiente& amb, QTabWidget* abas, const AberturaDetalhes& a)
{
    // History belongs to a stored instrument, so a new record or a missing id gets no tab.
    if (a.modo == ModoInstrumento::cadastrar || !a.id_instrumento)
        return;
    abas->addTab(new Aba_historico(amb, *a.id_instrumento, a.usuario),
        abas->style()->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral("Histórico"));
}

void botao_alteracoes(Ambiente& amb, QWidget* janela, Rodape& rodape, const AberturaDetalhes& a)
{
    // Index 1 places the button after the stretch and before "Sair (Esc)".
    if (a.modo != ModoInstrumento::cadastrar && a.id_instrumento)
        rodape.botoes->insertWidget(
            1, botao_historico_alteracoes(amb, janela, QStringLiteral("instrumento"), *a.id_instrumento));
}

// First half of building a window. It stops after the general tab so that the caller can add its
// own tabs; concluir then puts the notifications and the history after them.
Esqueleto esqueleto(Ambiente& amb, QWidget* janela, const AberturaDetalhes& a, const QString& nome,
    bool com_modelo, const QString& rotulo_tipo)
{
    Esqueleto e;
    janela->setObjectName(nome);
    janela->setWindowTitle(QStringLiteral("Tela de Cadastro - ") + a.tipo_descricao);
    e.raiz = new QVBoxLayout(janela);
    e.abas = new QTabWidget(janela);
    e.abas->setObjectName(QStringLiteral("abas"));
    // The stretch factor gives the tabs the spare height, while the footer added later keeps its
    // natural size.
    e.raiz->addWidget(e.abas, 1);
    e.gerais = std::make_unique<AbaGerais>(amb, a, com_modelo, rotulo_tipo);
    e.abas->addTab(e.gerais->aba, janela->style()->standardIcon(QStyle::SP_FileDialogInfoView),
        QStringLiteral("Informações gerais"));
    return e;
}

namespace {

// Asks before a changed form is closed, unless its save is what closes it.
class PerguntaAoFechar : public QObject {
public:
    // The window is the parent and so owns this object; nobody has to keep a pointer to it.
    PerguntaAoFechar(Ambiente& amb, QWidget* janela, std::function<bool()> alterado)
        : QObject(janela)
        , amb_(amb)
        , alterado_(std::move(alterado))
    {
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        // The tests run from cheap to costly: the form is compared just for a close that does not
        // come from a save. Returning false lets the event reach the window.
        if (evento->type() != QEvent::Close || alvo->property(propriedade_gravado).toBool() || !alterado_())
            return false;
        // The filter is installed on the window alone, so the cast holds. Installing it on other
        // objects would break that.
        auto* janela = static_cast<QWidget*>(alvo);
        if (amb_.mensagens->sim_nao(janela, QString(), QStringLiteral("Descartar as alterações não salvas?")))
            return false;
        // Both steps are needed: ignore() tells Qt the close was refused, and returning true keeps
        // the window from handling the event and accepting it.
        evento->ignore();
        return true;
    }

private:
    Ambiente& amb_;
    std::function<bool()> alterado_;
};

} // namespace

// Second half of building a window, called after the caller's own tabs are in place. The save
// handler keeps the address of e.rodape, because the footer does not exist yet when the handler is
// made, so e must stay at the same address for as long as the window can save.
void concluir(Ambiente& amb, QWidget* janela, const AberturaDetalhes& a, Esqueleto& e,
    const PassosDetalhes& passos, QSize tamanho)
{
    e.abas->addTab(e.gerais->construir_notificacoes(),
        janela->style()->standardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("Notificações"));
    aba_historico(amb, e.abas, a);
    const bool editavel = a.modo != ModoInstrumento::visualizar;
    // The level is asked again at each save: one lowered while the window was open
    // holds at once.
    e.rodape = new Rodape(janela, e.raiz, a.modo,
        [editavel, salvar = passos.salvar, &amb, janela, usuario = a.usuario, rodape = &e.rodape] {
            // Rodape already drops this handler in visualizar; the test keeps the same rule within
            // the handler itself.
            if (!editavel)
                return;
            Connector banco = amb.conector(janela);
            // Without the right to edit, the reason appears in the footer and the window's own
            // save step is not reached. The form stays open with its contents.
            if (!acesso::permissoes_do_usuario(banco, usuario).editar) {
                (*rodape)->recusar(acesso::texto_sem_permissao(banco, usuario));
                return;
            }
            salvar();
        });
    // Tells the user from the start why the form is locked, on the same line that shows refusals.
    if (!a.motivo_somente_leitura.isEmpty())
        e.rodape->recusar(a.motivo_somente_leitura);
    botao_alteracoes(amb, janela, *e.rodape, a);

    // The form has to be filled before the steps below, which take its contents as the starting
    // point.
    if (a.modo == ModoInstrumento::cadastrar) {
        passos.preparar_cadastro();
    } else if (!a.id_instrumento || !passos.carregar()) {
        // The window is still being built here, so closing waits for the event loop. The steps
        // below still run on it in the meantime.
        amb.depois(0, janela, [janela] { on_closing(janela); });
    }
    if (editavel) {
        verif_campos(e.gerais->identificacao);
        vigiar_obrigatorio(e.gerais->identificacao);
        // Taken after loading or preparing, so that the stored values and defaults do not count as
        // changes. Taken earlier, an untouched form would raise the closing question.
        passos.guardar_estado();
        new PerguntaAoFechar(amb, janela, passos.alterado);
    } else {
        // No state is kept and no closing question is installed, since a locked form has nothing
        // to lose.
        passos.bloquear();
    }
    janela->resize(size_width(tamanho.width()), size_height(tamanho.height()));
    centralizar_depois(amb, janela);
}

} // namespace termovix::detalhes_ui
