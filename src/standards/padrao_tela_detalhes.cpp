/*
 * Shows one standard in a tabbed window to register, edit or view it, and writes it back. The
 * model id decides which widgets the specific tab gets, so many member pointers exist for one kind
 * of model only and must be used behind the matching eh_ test. A record goes from carregar through
 * preencher into the fields, and from formulario through verificar_padrao and preparar_gravacao to
 * the database. The traceability frames live in quadros_, shared by the building, loading, rule
 * and reading steps. The rules are run again after a programmatic fill, since Qt's change signals
 * need a real change.
 */
#include "standards/padrao_tela_detalhes.h"

#include "audit/trilha_tela.h"
#include "base/ambiente.h"
#include "base/datas.h"
#include "base/validacao.h"
#include "kit/campos.h"
#include "kit/janelas.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "kit/validacao_campos.h"
#include "kit/widgets_comuns.h"
#include "standards/campo_data.h"
#include "standards/gravacao_padrao.h"
#include "standards/modelos_padrao.h"
#include "standards/quadro_rastreabilidade.h"
#include "standards/verificacao_padrao.h"
#include "store/status_registro.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace termovix::padroes {

namespace {

const QString mascara_serie_forno = QStringLiteral("####/####");

// A read-only code with its description beside it, in one form row.
QWidget* codigo_e_descricao(QWidget* pai, QLineEdit*& codigo, QLineEdit*& descricao)
{
    // codigo and descricao are references to the caller's pointers: both are set here, and the
    // fields belong to the returned widget. construir_gerais uses this for the type row and the
    // status row.
    auto* par = new QWidget(pai);
    auto* linha = new QHBoxLayout(par);
    linha->setContentsMargins(0, 0, 0, 0);
    codigo = widgets::somente_leitura(par);
    codigo->setMaximumWidth(60);
    descricao = widgets::somente_leitura(par);
    linha->addWidget(codigo);
    linha->addWidget(descricao, 1);
    return par;
}

// Pasted text never passed the key-release mask; leaving the field masks it as well.
class MascaraAoSair : public QObject {
public:
    MascaraAoSair(QLineEdit* campo, QString mascara)
        : QObject(campo)
        , mascara_(std::move(mascara))
    {
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        // Writing back only a changed text avoids needless change signals. The cast relies on the
        // filter being installed on a QLineEdit and nothing else.
        if (evento->type() == QEvent::FocusOut) {
            auto* campo = static_cast<QLineEdit*>(alvo);
            const QString m = aplicar_mascara(campo->text(), mascara_);
            if (m != campo->text())
                campo->setText(m);
        }
        return false;
    }

private:
    QString mascara_;
};

QString texto_fios(const QComboBox* fios)
{
    return fios->currentIndex() < 0 ? QStringLiteral("-") : fios->currentText();
}

} // namespace

// Creates the window and shows it only if its record could be loaded. Otherwise the unshown window
// is deleted and null returned, so callers must test the result. In cadastrar the constructor
// returns before carregar, and carregou_ keeps its declared default.
Padrao_tela_detalhes* Padrao_tela_detalhes::abrir(Ambiente& amb, Modo modo, const QString& descricao_modelo,
    int id_modelo, qlonglong id_padrao, std::function<void()> ao_atualizar, QWidget* pai)
{
    auto* janela = new Padrao_tela_detalhes(
        amb, modo, descricao_modelo, id_modelo, id_padrao, std::move(ao_atualizar), pai);
    if (!janela->carregou()) {
        delete janela;
        return nullptr;
    }
    abrir_janela(janela, pai);
    return janela;
}

Padrao_tela_detalhes::Padrao_tela_detalhes(Ambiente& amb, Modo modo, const QString& descricao_modelo,
    int id_modelo, qlonglong id_padrao, std::function<void()> ao_atualizar, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
    , modo_(modo)
    , descricao_modelo_(descricao_modelo)
    , id_modelo_(id_modelo)
    , id_padrao_(id_padrao)
    , ao_atualizar_(std::move(ao_atualizar))
{
    setWindowTitle(QStringLiteral("Tela de Cadastro - ") + descricao_modelo);
    setMinimumSize(size_width(920), size_height(640));

    // The tabs create the fields that preparar_cadastro and carregar fill, so they come before
    // either call. addTab takes ownership of each page.
    abas_ = new QTabWidget(this);
    abas_->addTab(construir_gerais(), QStringLiteral("Informações gerais"));
    abas_->addTab(construir_especificas(), QStringLiteral("Informações específicas"));
    abas_->addTab(construir_notificacoes(), QStringLiteral("Notificações"));

    mensagem_ = linha_verificacao(this);
    mensagem_->setObjectName(QStringLiteral("mensagem"));
    sair_ = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    salvar_ = new QPushButton(
        modo == Modo::editar ? QStringLiteral("Salvar alterações (F5)") : QStringLiteral("Cadastrar (F5)"),
        this);
    salvar_->setObjectName(QStringLiteral("salvar"));
    salvar_->setVisible(modo != Modo::visualizar);
    connect(sair_, &QPushButton::clicked, this, [this] { on_closing(this); });
    connect(salvar_, &QPushButton::clicked, this, &Padrao_tela_detalhes::salvar);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, sair_, &QPushButton::click);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] {
        // A hidden button still reacts to click(), so hiding it in visualizar is not enough and
        // the mode is tested here too.
        if (modo_ != Modo::visualizar)
            salvar_->click();
    });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    if (modo != Modo::cadastrar)
        botoes->addWidget(
            botao_historico_alteracoes(amb, this, QStringLiteral("padrao_instrumentos"), id_padrao));
    botoes->addWidget(sair_);
    botoes->addWidget(salvar_);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(abas_, 1);
    raiz->addWidget(legenda_obrigatorio(this));
    raiz->addWidget(mensagem_);
    raiz->addLayout(botoes);

    if (modo == Modo::cadastrar) {
        preparar_cadastro();
        return;
    }
    // Loading comes before locking, because carregar runs the rules, and those can set parts of
    // the form editable again.
    carregou_ = carregar();
    if (modo == Modo::visualizar)
        bloquear_tudo();
}

Padrao_tela_detalhes::~Padrao_tela_detalhes() = default;

QWidget* Padrao_tela_detalhes::construir_gerais()
{
    auto* aba = new QWidget;
    auto* form = new QFormLayout(aba);
    codigo_ = widgets::somente_leitura(aba);
    form->addRow(QStringLiteral("Código"), codigo_);

    auto* situacao = new QWidget(aba);
    auto* linha_situacao = new QHBoxLayout(situacao);
    linha_situacao->setContentsMargins(0, 0, 0, 0);
    ativo_ = new QRadioButton(QStringLiteral("Ativo"), situacao);
    inativo_ = new QRadioButton(QStringLiteral("Inativo"), situacao);
    ativo_->setObjectName(QStringLiteral("ativo"));
    inativo_->setObjectName(QStringLiteral("inativo"));
    auto* grupo = new QButtonGroup(situacao);
    grupo->addButton(ativo_);
    grupo->addButton(inativo_);
    ativo_->setChecked(true);
    linha_situacao->addWidget(ativo_);
    linha_situacao->addWidget(inativo_);
    linha_situacao->addStretch();
    form->addRow(QStringLiteral("Situação"), situacao);

    identificacao_ = new QLineEdit(aba);
    identificacao_->setObjectName(QStringLiteral("identificacao"));
    vigiar_obrigatorio(identificacao_);
    limitar_campo(amb_, identificacao_, QStringLiteral("Identificação/Tag"), tamanho::identificacao);
    form->addRow(rotulo_obrigatorio(QStringLiteral("Identificação/Tag")), identificacao_);

    QWidget* tipo = codigo_e_descricao(aba, tipo_id_, tipo_descricao_);
    tipo_id_->setText(QString::number(id_modelo_));
    tipo_descricao_->setText(descricao_modelo_);
    form->addRow(
        eh_sensor(id_modelo_) ? QStringLiteral("Tipo de sensor") : QStringLiteral("Tipo/Modelo"), tipo);

    data_cadastro_ = widgets::somente_leitura(aba);
    data_cadastro_->setObjectName(QStringLiteral("data_cadastro"));
    termovix::mask(data_cadastro_, QStringLiteral("##/##/####"));
    form->addRow(QStringLiteral("Data de cadastro"), data_cadastro_);

    fabricante_ = new QLineEdit(aba);
    fabricante_->setObjectName(QStringLiteral("fabricante"));
    limitar_campo(amb_, fabricante_, QStringLiteral("Fabricante"), tamanho::nome);
    form->addRow(QStringLiteral("Fabricante"), fabricante_);
    n_serie_ = new QLineEdit(aba);
    n_serie_->setObjectName(QStringLiteral("n_serie"));
    // Furnaces get the fixed serial pattern, enforced twice, while typing and on leaving the
    // field; other models take free text up to a length limit.
    if (eh_forno(id_modelo_)) {
        termovix::mask(n_serie_, mascara_serie_forno);
        n_serie_->installEventFilter(new MascaraAoSair(n_serie_, mascara_serie_forno));
        n_serie_->setPlaceholderText(mascara_serie_forno);
    } else {
        limitar_campo(amb_, n_serie_, QStringLiteral("Número de série"), tamanho::identificacao);
    }
    form->addRow(QStringLiteral("Número de série"), n_serie_);
    localizacao_ = new QLineEdit(aba);
    localizacao_->setObjectName(QStringLiteral("localizacao"));
    limitar_campo(amb_, localizacao_, QStringLiteral("Localização"), tamanho::endereco);
    form->addRow(QStringLiteral("Localização"), localizacao_);

    form->addRow(QStringLiteral("Status"), codigo_e_descricao(aba, status_id_, status_descricao_));

    observacoes_ = new QPlainTextEdit(aba);
    observacoes_->setObjectName(QStringLiteral("observacoes"));
    limitar_campo(amb_, observacoes_, QStringLiteral("Observações"), tamanho::texto_livre);
    form->addRow(QStringLiteral("Observações"), observacoes_);
    return aba;
}

// Creates a traceability frame and records it in quadros_. Creation order matters:
// regras_calibrador finds CP1 and CP2 at positions 1 and 2. nome_esp is the key that preencher and
// regras_forno match on, and it also forms the object name, such as quadro_CP1. The frame gets no
// parent here; the layout the caller adds it to gives it one.
Quadro_rastreabilidade* Padrao_tela_detalhes::novo_quadro(
    const QString& titulo, const QString& nome_esp, bool com_identificacao)
{
    auto* q = new Quadro_rastreabilidade(amb_, titulo, nome_esp, com_identificacao);
    q->setObjectName(QStringLiteral("quadro_") + nome_esp);
    quadros_.append(q);
    return q;
}

// Picks the page from the model id and wraps it in a scroll area, which takes ownership of it. An
// id outside the three groups gets a notice instead of fields, and quadros_ stays empty.
QWidget* Padrao_tela_detalhes::construir_especificas()
{
    QWidget* conteudo = nullptr;
    if (eh_calibrador(id_modelo_))
        conteudo = construir_calibrador();
    else if (eh_forno(id_modelo_))
        conteudo = construir_forno();
    else if (eh_sensor(id_modelo_))
        conteudo = construir_sensor();
    else {
        conteudo = new QWidget;
        auto* v = new QVBoxLayout(conteudo);
        auto* aviso
            = new QLabel(QStringLiteral("Este modelo não possui informações específicas nem rastreabilidade "
                                        "definidas; padrões deste modelo não podem ser salvos."),
                conteudo);
        aviso->setWordWrap(true);
        v->addWidget(aviso);
        v->addStretch();
    }
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(conteudo);
    return rolagem;
}

QWidget* Padrao_tela_detalhes::construir_calibrador()
{
    auto* aba = new QWidget;
    auto* grade = new QGridLayout(aba);
    grade->addWidget(
        novo_quadro(rotulo_obrigatorio(QStringLiteral("Rastreabilidade Kestro")), parte::kestro, false), 0, 0,
        1, 2);

    mod_pressao_ = new QCheckBox(QStringLiteral("Possui módulo de pressão"), aba);
    mod_pressao_->setObjectName(QStringLiteral("mod_pressao"));
    grade->addWidget(mod_pressao_, 1, 0, 1, 2);

    auto* modulo = new QGroupBox(rotulo_obrigatorio(QStringLiteral("Módulo")), aba);
    auto* form_modulo = new QGridLayout(modulo);
    chk_cp1_ = new QCheckBox(QStringLiteral("CP1"), modulo);
    chk_cp2_ = new QCheckBox(QStringLiteral("CP2"), modulo);
    chk_cp1_->setObjectName(QStringLiteral("chk_cp1"));
    chk_cp2_->setObjectName(QStringLiteral("chk_cp2"));
    incerteza_cp1_ = new QLineEdit(modulo);
    incerteza_cp2_ = new QLineEdit(modulo);
    incerteza_cp1_->setObjectName(QStringLiteral("incerteza_cp1"));
    incerteza_cp2_->setObjectName(QStringLiteral("incerteza_cp2"));
    limitar_campo(amb_, incerteza_cp1_, QStringLiteral("Incerteza Módulo CP1 (%)"), tamanho::numero);
    limitar_campo(amb_, incerteza_cp2_, QStringLiteral("Incerteza Módulo CP2 (%)"), tamanho::numero);
    form_modulo->addWidget(chk_cp1_, 0, 0);
    form_modulo->addWidget(new QLabel(QStringLiteral("Incerteza Módulo CP1 (%): "), modulo), 0, 1);
    form_modulo->addWidget(incerteza_cp1_, 0, 2);
    form_modulo->addWidget(chk_cp2_, 1, 0);
    form_modulo->addWidget(new QLabel(QStringLiteral("Incerteza Módulo CP2 (%): "), modulo), 1, 1);
    form_modulo->addWidget(incerteza_cp2_, 1, 2);
    grade->addWidget(modulo, 2, 0, 1, 2);

    grade->addWidget(
        novo_quadro(rotulo_obrigatorio(QStringLiteral("Rastreabilidade CP1")), parte::cp1, true), 3, 0);
    grade->addWidget(
        novo_quadro(rotulo_obrigatorio(QStringLiteral("Rastreabilidade CP2")), parte::cp2, true), 3, 1);
    grade->setRowStretch(4, 1);

    // All three boxes share one slot that works out the whole state afresh, so it does not matter
    // which one changed. They are connected after the frames exist, because the slot indexes
    // quadros_.
    connect(mod_pressao_, &QCheckBox::toggled, this, &Padrao_tela_detalhes::regras_calibrador);
    connect(chk_cp1_, &QCheckBox::toggled, this, &Padrao_tela_detalhes::regras_calibrador);
    connect(chk_cp2_, &QCheckBox::toggled, this, &Padrao_tela_detalhes::regras_calibrador);
    return aba;
}

QWidget* Padrao_tela_detalhes::construir_forno()
{
    auto* aba = new QWidget;
    auto* grade = new QGridLayout(aba);
    grade->addWidget(
        widgets::negrito(QStringLiteral("Defina a versão e modelo do forno padrão"), aba), 0, 0, 1, 2);
    auto* escolhas = new QWidget(aba);
    auto* linha = new QHBoxLayout(escolhas);
    linha->setContentsMargins(0, 0, 0, 0);
    mod_for_ = new QComboBox(escolhas);
    mod_for_->setObjectName(QStringLiteral("mod_for"));
    mod_for_->addItems(modelos_forno());
    ver_for_ = new QComboBox(escolhas);
    ver_for_->setObjectName(QStringLiteral("ver_for"));
    ver_for_->addItems(versoes_forno());
    linha->addWidget(new QLabel(QStringLiteral("Modelo do forno: "), escolhas));
    linha->addWidget(mod_for_);
    linha->addSpacing(20);
    linha->addWidget(new QLabel(QStringLiteral("Versão: "), escolhas));
    linha->addWidget(ver_for_);
    linha->addStretch();
    grade->addWidget(escolhas, 1, 0, 1, 2);
    grade->addWidget(novo_quadro(rotulo_obrigatorio(QStringLiteral("Rastreabilidade Baixa Temperatura")),
                         parte::bt, false),
        2, 0);
    grade->addWidget(novo_quadro(rotulo_obrigatorio(QStringLiteral("Rastreabilidade Média Temperatura")),
                         parte::mt, false),
        2, 1);
    grade->addWidget(
        novo_quadro(rotulo_obrigatorio(QStringLiteral("Rastreabilidade Alta Temperatura")), parte::at, false),
        3, 0);
    grade->addWidget(
        novo_quadro(rotulo_obrigatorio(QStringLiteral("Rastreabilidade Termovix")), parte::vx, false), 3, 1);
    grade->setRowStretch(4, 1);
    // These come after addItems and the four frames: filling an empty combo box selects its first
    // entry and emits currentTextChanged, which would otherwise run regras_forno before ver_for_
    // was created.
    connect(mod_for_, &QComboBox::currentTextChanged, this, &Padrao_tela_detalhes::regras_forno);
    connect(ver_for_, &QComboBox::currentTextChanged, this, &Padrao_tela_detalhes::regras_forno);
    return aba;
}

// One page serves both sensor models, with termopar choosing the lists and the frame code TP or
// TR. fios_ is created only when termopar is false, so code shared by both models must test the
// pointer first.
QWidget* Padrao_tela_detalhes::construir_sensor()
{
    const bool termopar = id_modelo_ == modelo::termopar;
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    auto* form = new QFormLayout;
    tipo_sensor_ = new QComboBox(aba);
    tipo_sensor_->setObjectName(QStringLiteral("tipo_sensor"));
    tipo_sensor_->addItems(termopar ? tipos_termopar() : tipos_termorresistencia());
    form->addRow(termopar ? QStringLiteral("Tipo do termopar") : QStringLiteral("Tipo da termorresistência"),
        tipo_sensor_);
    lumic_ = new QCheckBox(QStringLiteral("Possui conector Lumic"), aba);
    lumic_->setObjectName(QStringLiteral("lumic"));
    form->addRow(QString(), lumic_);
    desc_compl_ = new QComboBox(aba);
    desc_compl_->setObjectName(QStringLiteral("desc_compl"));
    desc_compl_->setEditable(true);
    limitar_campo(amb_, desc_compl_->lineEdit(), QStringLiteral("Descrição completa"), tamanho::nome);
    desc_compl_->addItems(termopar ? descricoes_termopar() : descricoes_termorresistencia());
    // Adding items selects the first one. Resetting the index and the edit text leaves the list as
    // suggestions and the field empty, so no description is stored unless someone enters it.
    desc_compl_->setCurrentIndex(-1);
    desc_compl_->setEditText(QString());
    form->addRow(QStringLiteral("Descrição completa"), desc_compl_);
    if (!termopar) {
        fios_ = new QComboBox(aba);
        fios_->setObjectName(QStringLiteral("fios"));
        fios_->setPlaceholderText(QStringLiteral("-"));
        fios_->addItems(fios_termorresistencia());
        form->addRow(QStringLiteral("Quantidade de fios da ligação"), fios_);
        connect(lumic_, &QCheckBox::toggled, this, &Padrao_tela_detalhes::conector_lumic_alterado);
    }
    comp_ = new QLineEdit(aba);
    comp_->setObjectName(QStringLiteral("comp"));
    limitar_campo(amb_, comp_, QStringLiteral("Comprimento"), tamanho::numero);
    form->addRow(QStringLiteral("Comprimento"), comp_);
    diam_ = new QLineEdit(aba);
    diam_->setObjectName(QStringLiteral("diam"));
    limitar_campo(amb_, diam_, QStringLiteral("Diâmetro"), tamanho::numero);
    form->addRow(QStringLiteral("Diâmetro"), diam_);
    v->addLayout(form);
    v->addWidget(novo_quadro(
        rotulo_obrigatorio(QStringLiteral("Rastreabilidade")), termopar ? parte::tp : parte::tr, false));
    v->addStretch();
    return aba;
}

QWidget* Padrao_tela_detalhes::construir_notificacoes()
{
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    v->addWidget(widgets::negrito(QStringLiteral("Defina a próxima notificação  (*)"), aba));
    auto* form = new QFormLayout;
    proxima_notificacao_ = new Campo_data(amb_, aba);
    proxima_notificacao_->setObjectName(QStringLiteral("proxima_notificacao"));
    proxima_notificacao_->setMaximumWidth(200);
    form->addRow(QStringLiteral("Próxima notificação"), proxima_notificacao_);
    v->addLayout(form);
    v->addStretch();
    return aba;
}

// Sets the defaults of a new record. It ends with aplicar_regras because choosing a value that is
// already current emits no signal, and the frames would then keep the state they were built with.
void Padrao_tela_detalhes::preparar_cadastro()
{
    ativo_->setChecked(true);
    // Both options are locked with Ativo ticked, so formulario gives id_situacao 1 for a new
    // record.
    ativo_->setEnabled(false);
    inativo_->setEnabled(false);
    data_cadastro_->setText(texto_data(amb_.hoje()));
    // A new record shows the "new" status; it is stored with the registered one.
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    if (const std::optional<StatusRegistro> status = status_de_cadastro(banco)) {
        status_id_->setText(status->id);
        status_descricao_->setText(status->descricao);
    }
    // When a calibrator or furnace is registered, the maker is fixed to fabricante_proprio and the
    // field is locked against typing.
    if (eh_calibrador(id_modelo_) || eh_forno(id_modelo_)) {
        fabricante_->setText(fabricante_proprio);
        fabricante_->setReadOnly(true);
    }
    if (eh_forno(id_modelo_)) {
        mod_for_->setCurrentText(QStringLiteral("BT"));
        ver_for_->setCurrentText(QStringLiteral("Nimbel"));
    }
    if (id_modelo_ == modelo::termopar)
        tipo_sensor_->setCurrentText(QStringLiteral("K"));
    if (id_modelo_ == modelo::termorresistencia) {
        tipo_sensor_->setCurrentText(QStringLiteral("Pt100 IEC"));
        // lumic_ starts unticked, so no toggled signal comes; the direct call fills the list and
        // selects "3 fios".
        conector_lumic_alterado(false);
    }
    aplicar_regras();
}

// Reads the record and fills the form. False means a database failure or an id that was not found,
// and abrir then discards the window.
bool Padrao_tela_detalhes::carregar()
{
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    const std::optional<PadraoCarregado> c = carregar_padrao(banco, id_padrao_);
    if (banco.falhou())
        return false;
    if (!c) {
        amb_.mensagens->erro(this, QString(), QStringLiteral("Padrão %1 não encontrado").arg(id_padrao_));
        return false;
    }
    // id_status_ goes back out unchanged through formulario. ultimas_carregadas_ keeps the
    // calibrations as they were at loading time, and salvar hands them to alterar_padrao.
    id_status_ = c->padrao.id_status;
    ultimas_carregadas_ = c->ultimas_calibracoes;
    status_id_->setText(QString::number(c->padrao.id_status));
    status_descricao_->setText(c->descricao_status);
    preencher(c->padrao);
    // Needed even though preencher already set off some rules through signals: a box that was
    // unticked and stays unticked emits nothing, and its frame would still hold whatever was
    // loaded.
    aplicar_regras();
    return true;
}

// Copies a loaded record into the fields; formulario is its counterpart, so a new field must be
// added to both. Fields that exist for one kind of model are written behind the same eh_ tests
// that created them.
void Padrao_tela_detalhes::preencher(const Padrao& p)
{
    codigo_->setText(QString::number(p.id));
    (p.id_situacao == 2 ? inativo_ : ativo_)->setChecked(true);
    identificacao_->setText(p.identificacao);
    data_cadastro_->setText(p.data_cadastro);
    fabricante_->setText(p.fabricante);
    n_serie_->setText(p.n_serie);
    localizacao_->setText(p.localizacao);
    observacoes_->setPlainText(p.observacoes);
    proxima_notificacao_->definir_texto(p.proxima_notificacao);
    if (eh_calibrador(id_modelo_)) {
        // The flags first, then the values: the rules empty what is not in use.
        mod_pressao_->setChecked(p.mod_pressao);
        chk_cp1_->setChecked(p.mod_cp1);
        chk_cp2_->setChecked(p.mod_cp2);
        // An uncertainty stored for an unticked input is written here and emptied again when
        // carregar calls aplicar_regras. With the module and CP1 ticked and CP2 not,
        // incerteza_cp1_ keeps its text and incerteza_cp2_ ends empty.
        incerteza_cp1_->setText(p.incerteza_cp1);
        incerteza_cp2_->setText(p.incerteza_cp2);
    }
    if (eh_forno(id_modelo_)) {
        mod_for_->setCurrentText(p.mod_for);
        ver_for_->setCurrentText(p.ver_for);
    }
    if (eh_sensor(id_modelo_)) {
        tipo_sensor_->setCurrentText(p.tipo);
        lumic_->setChecked(p.probe_auxiliar);
        if (fios_) {
            // Called directly, since setChecked emits nothing when the value stays false. The list
            // then stands at "3 fios"; a stored "4 fios" replaces it on the next step, and a
            // missing quantity leaves the default. With the connector, the list stays empty and
            // the stored text is not used.
            conector_lumic_alterado(p.probe_auxiliar);
            if (!p.probe_auxiliar && p.qtd_fios)
                fios_->setCurrentText(*p.qtd_fios);
        }
        desc_compl_->setEditText(p.desc_compl);
        comp_->setText(p.comp);
        diam_->setText(p.diam);
    }
    for (Quadro_rastreabilidade* q : quadros_)
        if (const Rastreio* r = p.rastreio(q->nome_esp()))
            q->preencher(*r);
}

void Padrao_tela_detalhes::aplicar_regras()
{
    if (eh_calibrador(id_modelo_))
        regras_calibrador();
    if (eh_forno(id_modelo_))
        regras_forno();
}

// Derives which module fields are open from the three boxes. Unticking a box here emits toggled
// and enters this method again before the outer call goes on. That ends by itself, since boxes are
// only unticked here, and repeating the rest gives the same result.
void Padrao_tela_detalhes::regras_calibrador()
{
    const bool modulo = mod_pressao_->isChecked();
    if (!modulo) {
        chk_cp1_->setChecked(false);
        chk_cp2_->setChecked(false);
    }
    chk_cp1_->setEnabled(modulo);
    chk_cp2_->setEnabled(modulo);
    // The uncertainty fields follow the module, not their own box. Text typed beside an unticked
    // box therefore stays until the rules run again or salvar clears it.
    incerteza_cp1_->setReadOnly(!modulo);
    incerteza_cp2_->setReadOnly(!modulo);
    const std::pair<QCheckBox*, QLineEdit*> entradas[]
        = { { chk_cp1_, incerteza_cp1_ }, { chk_cp2_, incerteza_cp2_ } };
    for (int i = 0; i < 2; ++i) {
        auto [marcado, incerteza] = entradas[i];
        // Position 0 is the Kestro frame, which these rules leave alone: i = 0 gives quadros_[1],
        // CP1, and i = 1 gives quadros_[2], CP2.
        Quadro_rastreabilidade* q = quadros_[i + 1];
        if (marcado->isChecked()) {
            q->set_editavel(true);
        } else {
            q->set_editavel(false);
            q->limpar();
            incerteza->clear();
        }
    }
}

// Opens the frames the chosen model and edition use, and locks and empties the others. Emptying is
// final: changing the model and back again does not restore what was typed in a frame that went
// out of use.
void Padrao_tela_detalhes::regras_forno()
{
    for (Quadro_rastreabilidade* q : quadros_) {
        // VX depends on the edition, the other three on the model code. By the rule stated for
        // bloco_em_uso, BMT keeps BT and MT open while AT is closed.
        const bool em_uso = q->nome_esp() == parte::vx ? canal_vx_em_uso(ver_for_->currentText())
                                                       : bloco_em_uso(mod_for_->currentText(), q->nome_esp());
        q->set_editavel(em_uso);
        if (!em_uso)
            q->limpar();
    }
}

// Rebuilds the wiring choice for the state of the connector box. fios_ must exist, so this is
// connected and called for termorresistencia only. The list is cleared first, or each call would
// add the same entries again.
void Padrao_tela_detalhes::conector_lumic_alterado(bool lumic)
{
    fios_->clear();
    if (lumic) {
        // The maker's connector fixes the wiring: no choice, shown as "-".
        fios_->setCurrentIndex(-1);
        return;
    }
    fios_->addItems(fios_termorresistencia());
    // Unticking the connector goes back to the default; an earlier choice is not remembered.
    fios_->setCurrentText(QStringLiteral("3 fios"));
}

// Collects the inputs of the three tabs for muda_status_campos. The search starts at abas_, so the
// exit and history buttons outside it are not touched. QAbstractButton also covers the check boxes
// and radio buttons.
void Padrao_tela_detalhes::bloquear_tudo()
{
    QList<QWidget*> campos;
    const auto todos = abas_->findChildren<QWidget*>();
    for (QWidget* w : todos) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)
            || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) {
            // The entry inside an editable combo box goes with its combo box.
            if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            campos << w;
        }
    }
    muda_status_campos(campos);
}

// Reads the form as it stands; checking it is left to salvar. id, id_modelo and id_status come
// from members, as the form does not let them be changed.
Padrao Padrao_tela_detalhes::formulario() const
{
    Padrao p;
    p.id = id_padrao_;
    p.id_modelo = id_modelo_;
    p.identificacao = identificacao_->text();
    p.data_cadastro = data_cadastro_->text();
    p.fabricante = fabricante_->text();
    p.n_serie = n_serie_->text();
    p.localizacao = localizacao_->text();
    p.observacoes = observacoes_->toPlainText();
    p.proxima_notificacao = proxima_notificacao_->texto();
    // Situation 2 is Inativo and 1 is Ativo, matching the test in preencher, which treats every
    // value other than 2 as Ativo.
    p.id_situacao = inativo_->isChecked() ? 2 : 1;
    p.id_status = id_status_;
    if (eh_calibrador(id_modelo_)) {
        p.mod_pressao = mod_pressao_->isChecked();
        p.mod_cp1 = chk_cp1_->isChecked();
        p.mod_cp2 = chk_cp2_->isChecked();
        p.incerteza_cp1 = incerteza_cp1_->text();
        p.incerteza_cp2 = incerteza_cp2_->text();
    }
    if (eh_forno(id_modelo_)) {
        p.mod_for = mod_for_->currentText();
        p.ver_for = ver_for_->currentText();
    }
    if (eh_sensor(id_modelo_)) {
        p.tipo = tipo_sensor_->currentText();
        if (fios_)
            p.qtd_fios = texto_fios(fios_);
        p.comp = comp_->text();
        p.diam = diam_->text();
        p.desc_compl = desc_compl_->currentText();
        p.probe_auxiliar = lumic_->isChecked();
    }
    // Every frame is read, including those the rules have locked and emptied, in creation order.
    for (const Quadro_rastreabilidade* q : quadros_)
        p.rastreios.append(q->ler());
    return p;
}

QString Padrao_tela_detalhes::mensagem() const
{
    return mensagem_->text();
}

void Padrao_tela_detalhes::recusar(const QString& texto)
{
    mensagem_->setText(texto);
}

// Checks, stores and closes, in that order. Each refusal or failed write returns early and leaves
// the window open with what was typed, so the user can correct it and try again.
void Padrao_tela_detalhes::salvar()
{
    if (modo_ == Modo::visualizar)
        return;
    if (const std::optional<QString> longo = campo_longo_demais_em(this)) {
        recusar(*longo);
        return;
    }
    const Padrao form = formulario();
    if (const std::optional<Recusa> recusa = verificar_padrao(form, amb_.hoje())) {
        recusar(texto_recusa(*recusa));
        return;
    }
    // An unchecked input keeps no uncertainty, on the form as in the database.
    if (eh_calibrador(id_modelo_)) {
        if (!chk_cp1_->isChecked())
            incerteza_cp1_->clear();
        if (!chk_cp2_->isChecked())
            incerteza_cp2_->clear();
    }
    recusar(QString());
    // form was read before the two fields were cleared, so the record comes from that copy and not
    // from the screen; preparar_gravacao turns it into what is written.
    const Padrao p = preparar_gravacao(form);

    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    QString aviso;
    if (modo_ == Modo::cadastrar) {
        if (!incluir_padrao(banco, p))
            return;
        aviso = QStringLiteral("Padrão cadastrado com êxito");
    } else {
        if (!alterar_padrao(banco, p, ultimas_carregadas_))
            return;
        aviso = QStringLiteral("Cadastro atualizado com êxito");
    }
    // Copied to locals because on_closing may end the life of this window, after which members
    // must not be read. The callback and the toast below use just these copies.
    QWidget* opener = parentWidget();
    Ambiente& amb = amb_;
    std::function<void()> ao_atualizar = ao_atualizar_;
    on_closing(this);
    // The callback is optional. It runs once the record is stored and the window closed, so a list
    // it refreshes can already include the change.
    if (ao_atualizar)
        ao_atualizar();
    amb.toast(TipoToast::success, opener, aviso, QString());
}

} // namespace termovix::padroes
