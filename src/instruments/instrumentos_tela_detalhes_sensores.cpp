/*
 * Runs the record window of the two sensor types, from opening to saving. The constructor first
 * settles the mode the user may have, then builds the common skeleton, adds the specific and
 * calibration tabs, and hands the steps of Impl to the shared closing routine. Loading copies a
 * stored record into the controls and keeps it as the base from which the form is read back.
 * Saving reads the form, verifies it, resolves the range of the sensor type and only then writes.
 * The link to a multicalibration travels beside the record, not in it.
 */
#include "instruments/instrumentos_tela_detalhes_sensores.h"

#include "base/ambiente.h"
#include "base/datas.h"
#include "instruments/detalhes_consultas.h"
#include "instruments/detalhes_ui.h"
#include "instruments/instrumento_sql.h"
#include "instruments/instrumentos_tela_detalhes_escolhas.h"
#include "instruments/sensor_registro.h"
#include "kit/campos.h"
#include "kit/estilo.h"
#include "kit/janelas.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "kit/widgets_comuns.h"
#include "standards/campo_data.h"
#include "vocabulary/tipo_instrumento.h"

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
#include <memory>

namespace termovix {

using detalhes_escolhas::Janela;
using detalhes_ui::QuadroCodigo;

// A QObject so that it can be an event filter and the receiver of the connections. The control
// pointers stay null until the two construir methods have run, and fios stays null for good unless
// the type is termorresistencia.
struct Instrumentos_tela_detalhes_sensores::Impl : QObject {
    Ambiente& amb;
    AberturaDetalhes a;
    QWidget* janela;
    RegistroInstrumento carregado;

    detalhes_ui::Esqueleto e;

    QComboBox* tipo_elemento = nullptr;
    QCheckBox* lumic = nullptr;
    QComboBox* descricao = nullptr;
    QComboBox* fios = nullptr;
    QLineEdit* comprimento = nullptr;
    QLineEdit* diametro = nullptr;
    QComboBox* resolucao = nullptr;
    detalhes_ui::QuadroCliente cliente {};

    QRadioButton* opcao_forno = nullptr;
    QRadioButton* opcao_multical = nullptr;
    QPushButton* selecionar_cadastro = nullptr;
    detalhes_ui::QuadroMulticalibracao multical {};

    Impl(Ambiente& amb_, AberturaDetalhes abertura, QWidget* j)
        : amb(amb_)
        , a(std::move(abertura))
        , janela(j)
    {
    }

    // Decides the list of element types, the label, whether fios exists and whether the
    // description follows the chosen type.
    bool termorresistencia() const
    {
        return TipoInstrumento(a.id_tipo) == TipoInstrumento::Embutido::termorresistencia;
    }
    bool verificar_resolucao();
    void conector_alterado(bool ligado);
    void opcao_alterada();
    QWidget* construir_especificas();
    QWidget* construir_calibracao();
    void preparar_cadastro();
    bool carregar();
    void bloquear();
    RegistroInstrumento formulario() const;
    // All that the user can change, compared member by member. The option is kept apart from the
    // id, so switching to multicalibration without choosing one already counts as a difference.
    struct Estado {
        RegistroInstrumento registro;
        bool com_multicalibracao = false;
        std::optional<qlonglong> multicalibracao;
        bool operator==(const Estado&) const = default;
    };
    Estado estado() const { return { formulario(), opcao_multical->isChecked(), multical.quadro->id() }; }
    Estado inicial;
    void salvar();

protected:
    // The resolution is checked when focus leaves the combo. Returning false lets the event go on
    // to the widget, which still needs it.
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (alvo == resolucao && evento->type() == QEvent::FocusOut)
            verificar_resolucao();
        return false;
    }
};

using detalhes_ui::campo_limitado;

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
    // Adding items to an empty combo selects the first one; without this reset a new record would
    // start with a description nobody chose.
    descricao->setCurrentIndex(-1);
    descricao->setEditText(QString());
    limitar_campo(amb, descricao->lineEdit(), QStringLiteral("Descrição completa"), tamanho::nome);
    form->addRow(rotulo_obrigatorio(QStringLiteral("Descrição completa")), descricao);
    // The other sensor type has no such choice, so code that uses fios must test it for null.
    if (termorresistencia()) {
        fios = new QComboBox(aba);
        fios->setObjectName(QStringLiteral("fios"));
        fios->addItems({ QStringLiteral("3 fios"), QStringLiteral("4 fios") });
        form->addRow(QStringLiteral("Quantidade de fios da ligação"), fios);
    }
    comprimento
        = campo_limitado(amb, form, aba, "comprimento", QStringLiteral("Comprimento"), tamanho::numero);
    diametro = campo_limitado(amb, form, aba, "diametro", QStringLiteral("Diâmetro"), tamanho::numero);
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
    limitar_campo(amb, resolucao->lineEdit(), QStringLiteral("Resolução"), tamanho::numero);
    form->addRow(QStringLiteral("Resolução"), resolucao);
    raiz->addLayout(form);

    cliente
        = detalhes_ui::quadro_cliente(amb, janela, aba, raiz, QStringLiteral("Dados do cliente (Opcional)"),
            true, a.usuario, a.modo != ModoInstrumento::visualizar);
    raiz->addStretch();

    // activated fires only for a choice made by the user. The setCurrentText in carregar therefore
    // does not overwrite the stored description with the standard one.
    connect(tipo_elemento, &QComboBox::activated, this, [this] {
        if (!termorresistencia())
            descricao->setEditText(sensor::descricao_termopar(tipo_elemento->currentText()));
    });
    // toggled fires for setChecked as well, so loading a record also refills the wire list.
    connect(lumic, &QCheckBox::toggled, this, &Impl::conector_alterado);
    verif_campos(descricao);
    vigiar_obrigatorio(descricao);
    connect(resolucao->lineEdit(), &QLineEdit::returnPressed, this, &Impl::verificar_resolucao);
    connect(resolucao, &QComboBox::activated, this, &Impl::verificar_resolucao);
    return aba;
}

QWidget* Instrumentos_tela_detalhes_sensores::Impl::construir_calibracao()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    raiz->addWidget(widgets::negrito(QStringLiteral("Selecione uma opção"), aba));
    const detalhes_ui::ParOpcoes opcoes = detalhes_ui::par_opcoes(aba,
        QStringLiteral("Descarregar resultados do forno Termovix Lumic Plurex"), "opcao_forno",
        QStringLiteral("Vincular uma multicalibração"), "opcao_multicalibracao");
    opcao_forno = opcoes.primeira;
    opcao_multical = opcoes.segunda;
    raiz->addWidget(opcao_forno);
    raiz->addWidget(opcao_multical);
    selecionar_cadastro
        = detalhes_ui::botao(aba, QStringLiteral("Selecionar cadastro"), "selecionar_cadastro");
    raiz->addWidget(selecionar_cadastro, 0, Qt::AlignLeft);
    multical = detalhes_ui::quadro_multicalibracao(
        amb, janela, aba, Janela::nova_multicalibracao_sensores, a.usuario, a.ligacoes);
    raiz->addWidget(multical.quadro);
    raiz->addStretch();
    multical.remover->setEnabled(false);
    // Without the hook for the multicalibration list the button stays disabled.
    selecionar_cadastro->setEnabled(
        detalhes_escolhas::disponivel(Janela::multicalibracao_sensores, a.ligacoes));

    // Choosing the multicalibration unchecks this option, so its signal alone serves both
    // directions.
    connect(opcao_forno, &QRadioButton::toggled, this, &Impl::opcao_alterada);
    connect(selecionar_cadastro, &QPushButton::clicked, this, [this] {
        // The option goes first because salvar and the saved link count the code only while it is
        // checked; a code picked under the furnace option would be dropped.
        opcao_multical->setChecked(true);
        detalhes_escolhas::abrir(
            Janela::multicalibracao_sensores, a.ligacoes, amb, janela, multical.quadro->codigo(), a.usuario);
    });
    return aba;
}

// An accepted text is replaced by its normalised form and painted in the success colour. A
// rejected one stays as typed in the danger colour, so the user can correct it; the result tells
// salvar where to put the focus.
bool Instrumentos_tela_detalhes_sensores::Impl::verificar_resolucao()
{
    const std::optional<QString> r = sensor::resolucao_normalizada(resolucao->currentText());
    if (r)
        resolucao->setEditText(*r);
    resolucao->setStyleSheet(
        QStringLiteral("QComboBox { color: %1; }").arg((r ? estilo::sucesso : estilo::perigo).name()));
    return bool(r);
}

// With the connector the only choice is "-". Unchecking it brings back both wire counts at "3
// fios", so an earlier "4 fios" is not remembered.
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

// The furnace option discards the linked code at once, and going back to multicalibration does not
// restore it. The remove button follows the option, but never comes on in visualizar.
void Instrumentos_tela_detalhes_sensores::Impl::opcao_alterada()
{
    if (opcao_forno->isChecked()) {
        multical.quadro->limpar();
        multical.remover->setEnabled(false);
    } else {
        multical.remover->setEnabled(a.modo != ModoInstrumento::visualizar);
    }
}

void Instrumentos_tela_detalhes_sensores::Impl::preparar_cadastro()
{
    if (fios)
        fios->setCurrentText(QStringLiteral("3 fios"));
    e.gerais->preparar_cadastro(amb, janela);
}

// Needs a.id_instrumento to hold a value. False means a database failure, already shown to the
// user; a record that is not found gives true and leaves the controls as they were built.
bool Instrumentos_tela_detalhes_sensores::Impl::carregar()
{
    Connector banco = amb.conector(nullptr, AvisoFalha::nenhum);
    const std::optional<RegistroInstrumento> r = sensor::carregar(banco, *a.id_instrumento);
    // Tested before r, since a failed query would otherwise pass for a missing record.
    if (banco.falhou()) {
        amb.mensagens->erro(janela, QString(), banco.falha());
        return false;
    }
    if (!r)
        return true;
    // Kept so that formulario can start from it and values without a control here survive a save.
    carregado = *r;
    e.gerais->carregar(*r);
    tipo_elemento->setCurrentText(r->faixa_nome);
    // Must come before fios: the toggle refills that list and goes back to its first entry, which
    // would undo a stored "4 fios".
    lumic->setChecked(r->probe_auxiliar == QStringLiteral("1"));
    if (fios)
        fios->setCurrentText(r->parametro1);
    descricao->setEditText(r->tipo_sensor);
    verif_campos(descricao);
    resolucao->setEditText(r->resolucao_sensor);
    comprimento->setText(r->comprimento);
    diametro->setText(r->diametro);
    cliente.quadro->definir(r->id_cliente);
    // The link is looked up on its own because the record does not carry it. When there is one,
    // the option is switched and the frame loads itself from the code.
    if (const auto m = instrumento_sql::multicalibracao(banco, r->id)) {
        opcao_multical->setChecked(true);
        multical.quadro->definir(*m);
    }
    return true;
}

void Instrumentos_tela_detalhes_sensores::Impl::bloquear()
{
    e.gerais->bloquear();
    muda_status_campos({ comprimento, diametro });
    QList<QWidget*> desligar { tipo_elemento, lumic, descricao, resolucao, cliente.selecionar,
        cliente.remover, cliente.cadastrar, opcao_forno, opcao_multical, selecionar_cadastro,
        multical.remover, multical.cadastrar };
    // Added only if it exists, as the loop below dereferences each entry.
    if (fios)
        desligar.append(fios);
    for (QWidget* w : desligar)
        w->setEnabled(false);
}

// Starts from the loaded record, or from a default one in cadastrar, and overwrites what the
// controls hold. sensor::preparar comes after the fields are filled and receives the wires and the
// connector, with an empty wire text where fios does not exist. The range id is not resolved here;
// salvar does that from faixa_nome.
RegistroInstrumento Instrumentos_tela_detalhes_sensores::Impl::formulario() const
{
    RegistroInstrumento r = carregado;
    e.gerais->aplicar(r);
    r.id_cliente = cliente.quadro->id();
    r.faixa_nome = tipo_elemento->currentText();
    r.tipo_sensor = descricao->currentText();
    r.resolucao_sensor = resolucao->currentText();
    r.comprimento = comprimento->text();
    r.diametro = diametro->text();
    sensor::preparar(r, fios ? fios->currentText() : QString(), lumic->isChecked());
    return r;
}

// Goes from the cheap checks to the database, and each failure returns before concluir_gravacao.
// Field lengths come first, then the rules of sensor::verificar, then the range lookup and the
// write.
void Instrumentos_tela_detalhes_sensores::Impl::salvar()
{
    if (a.modo == ModoInstrumento::visualizar)
        return;
    if (const std::optional<QString> longo = campo_longo_demais_em(janela)) {
        e.rodape->recusar(*longo);
        return;
    }
    RegistroInstrumento r = formulario();
    const sensor::Formulario f { r, opcao_multical->isChecked(), multical.quadro->id(),
        e.gerais->prazos->base() };
    if (const QString recusa = sensor::verificar(f); !recusa.isEmpty()) {
        // Repaints the resolution whatever the refusal is about, and moves the focus there only if
        // it is itself invalid.
        if (!verificar_resolucao())
            resolucao->setFocus();
        e.rodape->recusar(recusa);
        return;
    }
    // Withdraws the message of an earlier attempt before the database work starts.
    e.rodape->recusar(QString());
    verificar_resolucao();
    {
        // The block ends the life of this connector before the one for saving is created.
        Connector consulta = amb.conector(nullptr, AvisoFalha::nenhum);
        const std::optional<qlonglong> faixa = sensor::faixa_do_tipo(consulta, r.faixa_nome);
        // An empty answer has two causes: a failed query shows its own text, a type without a
        // range the fixed one. Either way nothing is written.
        if (!faixa) {
            amb.mensagens->erro(janela, QString(),
                consulta.falhou() ? consulta.falha() : QStringLiteral("Erro ao carregar as faixas"));
            return;
        }
        r.id_faixa = *faixa;
    }
    // The option decides, not the code alone: code 15 gives 15 under multicalibration and nothing
    // under the furnace option.
    const std::optional<qlonglong> m = opcao_multical->isChecked() ? multical.quadro->id() : std::nullopt;
    // The Connector itself reports a failed save here.
    Connector banco = amb.conector(janela);
    const bool novo = a.modo == ModoInstrumento::cadastrar;
    // Only a new record gets today's date; an edit does not set it here.
    if (novo)
        r.data_cadastro = texto_data(amb.hoje());
    // The two calls signal failure differently: incluir with 0, alterar with false.
    if (novo ? sensor::incluir(banco, r, m) == 0 : !sensor::alterar(banco, r, m))
        return;
    detalhes_ui::concluir_gravacao(amb, janela, novo, a.atualizar);
}

Instrumentos_tela_detalhes_sensores::Instrumentos_tela_detalhes_sensores(
    Ambiente& amb, AberturaDetalhes abertura, QWidget* pai)
    : QWidget(pai)
    , d_(std::make_unique<Impl>(amb, conforme_acesso(amb, std::move(abertura), pai), this))
{
    // Read from d_, since abertura has been moved away and conforme_acesso may have lowered the
    // mode or removed the id.
    const AberturaDetalhes& a = d_->a;
    detalhes_ui::Esqueleto& e = d_->e;
    e = detalhes_ui::esqueleto(amb, this, a, QStringLiteral("Instrumentos_tela_detalhes_sensores"), false,
        QStringLiteral("Tipo de sensor"));
    e.abas->addTab(d_->construir_especificas(), style()->standardIcon(QStyle::SP_FileDialogDetailedView),
        QStringLiteral("Informações específicas"));
    e.abas->addTab(d_->construir_calibracao(), style()->standardIcon(QStyle::SP_BrowserReload),
        QStringLiteral("Calibração"));
    // Comes after both tabs are built, because steps such as carregar and bloquear dereference
    // their controls.
    detalhes_ui::concluir(amb, this, a, e, detalhes_ui::passos_de(*d_), QSize(1120, 620));
}

// Defined here because unique_ptr needs the complete Impl to delete it. Impl goes before the child
// widgets, and its connections end with it.
Instrumentos_tela_detalhes_sensores::~Instrumentos_tela_detalhes_sensores() = default;

// Tests the granted mode, not the one asked for, so the call does nothing in a window that fell
// back to viewing.
void Instrumentos_tela_detalhes_sensores::incluir_registro()
{
    if (d_->a.modo == ModoInstrumento::cadastrar)
        d_->e.rodape->gravar();
}

void Instrumentos_tela_detalhes_sensores::alterar_registro()
{
    if (d_->a.modo == ModoInstrumento::editar)
        d_->e.rodape->gravar();
}

} // namespace termovix
