/*
 * Runs the details window of one instrument, whose tabs depend on the type. The constructor builds
 * the skeleton, adds the client, standards and ranges tabs, and only then lets
 * detalhes_ui::concluir finish with the steps taken from Impl. Data comes in through carregar,
 * which fills the widgets from the database, and goes out through formulario and vinculos, which
 * salvar checks and writes. Impl holds the shared state: the opening data, the record as loaded,
 * and the widget pointers, which stay null when the type has no such widget.
 */
#include "instruments/instrumentos_tela_detalhes.h"

#include "base/ambiente.h"
#include "base/datas.h"
#include "instruments/aba_faixas.h"
#include "instruments/detalhes_consultas.h"
#include "instruments/detalhes_registro.h"
#include "instruments/detalhes_ui.h"
#include "instruments/instrumentos_tela_detalhes_escolhas.h"
#include "kit/campos.h"
#include "kit/janelas.h"
#include "kit/tamanho_campo.h"
#include "kit/widgets_comuns.h"
#include "standards/campo_data.h"
#include "vocabulary/tipo_instrumento.h"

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
#include <memory>

namespace termovix {

using detalhes_escolhas::Janela;
using detalhes_ui::QuadroCodigo;

// Impl is a QObject so that connections can use it as their context and end when it is destroyed.
// The pointers are filled while the tabs are built, so code that serves several types must test
// them for null first.
struct Instrumentos_tela_detalhes::Impl : QObject {
    Ambiente& amb;
    AberturaDetalhes a;
    QWidget* janela;
    // The record as last loaded, or the defaults of a new one. formulario starts from it, so a
    // field that nothing there overwrites keeps its value on saving.
    RegistroInstrumento carregado;

    detalhes_ui::Esqueleto e;
    detalhes_ui::QuadroCliente cliente {};

    // Standards tab; which of these exist depends on the type.
    QPushButton* selecionar_padrao = nullptr; // "Selecione o padrão", "Selecionar cadastro" or "Selecione..."
    QRadioButton* opcao_calibrador = nullptr;
    QRadioButton* opcao_multical = nullptr;
    detalhes_ui::QuadroMulticalibracao multical {};
    QuadroCodigo* calibrador = nullptr;
    QPushButton* remover_calibrador = nullptr;
    QPushButton* cadastrar_padrao = nullptr;
    QuadroCodigo* forno = nullptr;
    QPushButton* remover_forno = nullptr;
    // The membership of a type other than 2, kept as loaded.
    std::optional<qlonglong> multical_oculta;

    Aba_faixas* faixas = nullptr;

    Impl(Ambiente& amb_, AberturaDetalhes abertura, QWidget* j)
        : amb(amb_)
        , a(std::move(abertura))
        , janela(j)
    {
    }

    bool editavel() const { return a.modo != ModoInstrumento::visualizar; }
    QWidget* construir_cliente();
    QWidget* construir_padroes();
    QuadroCodigo* quadro_calibrador(QWidget* pai, bool com_link);
    void aplicar_opcao(bool limpar);
    void preparar_cadastro();
    bool carregar();
    void bloquear();
    RegistroInstrumento formulario() const;
    Vinculos vinculos() const;
    // Gathers the record, the links and the points in one value. The defaulted comparison covers
    // every field, so two snapshots are equal only if nothing differs between them. A field added
    // to RegistroInstrumento or Vinculos is included without a change here.
    struct Estado {
        RegistroInstrumento registro;
        Vinculos vinculos;
        QList<PontoRegistro> pontos;
        bool operator==(const Estado&) const = default;
    };
    // Reads faixas without a null test, so it may be called only after the constructor has created
    // that tab.
    Estado estado() const { return { formulario(), vinculos(), faixas->pontos() }; }
    Estado inicial;
    void salvar();
};

// The tab is created without a parent; addTab in the constructor gives it one. editavel() is
// handed over here, so the mode must already be settled.
QWidget* Instrumentos_tela_detalhes::Impl::construir_cliente()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    raiz->addWidget(widgets::negrito(QStringLiteral("Este instrumento pertence"), aba));
    cliente = detalhes_ui::quadro_cliente(
        amb, janela, aba, raiz, QStringLiteral("Dados do cliente"), false, a.usuario, editavel());
    raiz->addStretch();
    return aba;
}

// Sets the members calibrador and remover_calibrador, and cadastrar_padrao only if com_link is
// true. It belongs to the building of one standards tab: a second call would overwrite the
// pointers that carregar, vinculos and bloquear use.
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
            = widgets::link(QStringLiteral("+ Cadastrar padrão..."), calibrador, "cadastrar_padrao");
        calibrador->linha_codigo()->addWidget(cadastrar_padrao);
        // No target field is passed: registering a new standard does not put its code into this
        // form.
        connect(cadastrar_padrao, &QPushButton::clicked, this, [this] {
            detalhes_escolhas::abrir(Janela::novo_padrao, a.ligacoes, amb, janela, nullptr, a.usuario);
        });
    }
    calibrador->linha_codigo()->addStretch();
    return calibrador;
}

// Three layouts, chosen by type. A temperature indicator takes either a calibrator or a
// multicalibration, a temperature sensor can have a furnace and a calibrator side by side, and the
// remaining types have the calibrator alone. The widgets a branch does not create stay null, and
// the other methods recognise the layout by that.
QWidget* Instrumentos_tela_detalhes::Impl::construir_padroes()
{
    auto* aba = new QWidget;
    auto* raiz = new QVBoxLayout(aba);
    const int tipo = a.id_tipo;
    if (TipoInstrumento(tipo) == TipoInstrumento::Embutido::indicador_temperatura) {
        raiz->addWidget(widgets::negrito(QStringLiteral("Selecione uma opção"), aba));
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
        multical = detalhes_ui::quadro_multicalibracao(
            amb, janela, aba, Janela::nova_multicalibracao_indicadores, a.usuario, a.ligacoes);
        raiz->addWidget(multical.quadro);
        raiz->addWidget(quadro_calibrador(aba, true));
        // clicked is emitted for the user's clicks but not for setChecked, so carregar can select
        // an option without these handlers clearing the code it is about to show.
        connect(opcao_calibrador, &QRadioButton::clicked, this, [this] { aplicar_opcao(true); });
        connect(opcao_multical, &QRadioButton::clicked, this, [this] { aplicar_opcao(true); });
        connect(selecionar_padrao, &QPushButton::clicked, this, [this] {
            // The frame of the unused option is cleared before the picker opens, so cancelling the
            // picker does not bring its code back.
            aplicar_opcao(true);
            if (opcao_multical->isChecked())
                detalhes_escolhas::abrir(Janela::multicalibracao_indicadores, a.ligacoes, amb, janela,
                    multical.quadro->codigo(), a.usuario);
            else
                detalhes_escolhas::abrir(
                    Janela::calibrador, a.ligacoes, amb, janela, calibrador->codigo(), a.usuario);
        });
        // Called last in this branch because it uses both frames and their remove buttons. Passing
        // false sets the buttons without clearing anything.
        aplicar_opcao(false);
    } else if (TipoInstrumento(tipo) == TipoInstrumento::Embutido::sensor_temperatura) {
        raiz->addWidget(widgets::negrito(QStringLiteral("Este instrumento pode ser calibrado com (*)"), aba));
        selecionar_padrao = detalhes_ui::botao(aba, QStringLiteral("Selecione..."), "selecionar_padrao");
        auto* menu = new QMenu(selecionar_padrao);
        QAction* acao_forno = menu->addAction(QStringLiteral("Forno padrão"));
        QAction* acao_calibrador = menu->addAction(QStringLiteral("Calibrador padrão"));
        // Each menu entry is enabled on its own, so a missing furnace window does not block the
        // choice of a calibrator.
        acao_forno->setEnabled(detalhes_escolhas::disponivel(Janela::forno, a.ligacoes));
        acao_calibrador->setEnabled(detalhes_escolhas::disponivel(Janela::calibrador, a.ligacoes));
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
        // Without the link, cadastrar_padrao stays null for sensors, which is why it is tested
        // before use below and in bloquear.
        raiz->addWidget(quadro_calibrador(aba, false));
        connect(remover_forno, &QPushButton::clicked, forno, &QuadroCodigo::limpar);
        connect(acao_forno, &QAction::triggered, this, [this] {
            detalhes_escolhas::abrir(Janela::forno, a.ligacoes, amb, janela, forno->codigo(), a.usuario);
        });
        connect(acao_calibrador, &QAction::triggered, this, [this] {
            detalhes_escolhas::abrir(
                Janela::calibrador, a.ligacoes, amb, janela, calibrador->codigo(), a.usuario);
        });
    } else {
        raiz->addWidget(widgets::negrito(QStringLiteral("Este instrumento pode ser calibrado com (*)"), aba));
        selecionar_padrao
            = detalhes_ui::botao(aba, QStringLiteral("Selecione o padrão"), "selecionar_padrao");
        selecionar_padrao->setEnabled(detalhes_escolhas::disponivel(Janela::calibrador, a.ligacoes));
        raiz->addWidget(selecionar_padrao, 0, Qt::AlignLeft);
        raiz->addWidget(quadro_calibrador(aba, true));
        connect(selecionar_padrao, &QPushButton::clicked, this, [this] {
            detalhes_escolhas::abrir(
                Janela::calibrador, a.ligacoes, amb, janela, calibrador->codigo(), a.usuario);
        });
    }
    if (cadastrar_padrao)
        cadastrar_padrao->setEnabled(detalhes_escolhas::disponivel(Janela::novo_padrao, a.ligacoes));
    raiz->addStretch();
    return aba;
}

// Makes the buttons follow the chosen option. It needs the two radio buttons and both frames, so
// it may run only for the temperature indicator. In visualizar mode editavel() is false and all
// three buttons end up disabled, whatever the option.
void Instrumentos_tela_detalhes::Impl::aplicar_opcao(bool limpar)
{
    const bool usa_multical = opcao_multical->isChecked();
    // The frame cleared is the one not chosen: with opcao_multical checked the calibrator is
    // emptied, otherwise the multicalibration. An instrument thus never keeps both after a click.
    if (limpar)
        (usa_multical ? calibrador : multical.quadro)->limpar();
    multical.remover->setEnabled(editavel() && usa_multical);
    remover_calibrador->setEnabled(editavel() && !usa_multical);
    const Janela picker = usa_multical ? Janela::multicalibracao_indicadores : Janela::calibrador;
    // The button stays usable while either picker exists: it also switches the option.
    selecionar_padrao->setEnabled(editavel()
        && (detalhes_escolhas::disponivel(picker, a.ligacoes)
            || detalhes_escolhas::disponivel(Janela::calibrador, a.ligacoes)
            || detalhes_escolhas::disponivel(Janela::multicalibracao_indicadores, a.ligacoes)));
}

// For types other than the temperature sensor, the three sensor fields get a fixed text. It is
// written into carregado, not into a widget, and reaches the new record because formulario copies
// carregado.
void Instrumentos_tela_detalhes::Impl::preparar_cadastro()
{
    if (TipoInstrumento(a.id_tipo) != TipoInstrumento::Embutido::sensor_temperatura) {
        carregado.comprimento = QStringLiteral("Não aplicável");
        carregado.diametro = QStringLiteral("Não aplicável");
        carregado.tipo_sensor = QStringLiteral("Não aplicável");
    }
    e.gerais->preparar_cadastro(amb, janela);
}

// Returns false only when the database failed, after showing the error. An id that is not found
// returns true and leaves the form as it was built.
bool Instrumentos_tela_detalhes::Impl::carregar()
{
    // The connector is told to show nothing itself, because the failure is shown below in an error
    // box.
    Connector banco = amb.conector(nullptr, AvisoFalha::nenhum);
    // The id is dereferenced without a test, so this step requires an opening that carries one.
    const qlonglong id = *a.id_instrumento;
    const std::optional<RegistroInstrumento> r = detalhes::carregar_instrumento(banco, id);
    const Vinculos v = r ? detalhes::carregar_vinculos(banco, id, a.id_tipo) : Vinculos {};
    const QList<PontoRegistro> pontos = r ? detalhes::carregar_pontos(banco, id) : QList<PontoRegistro> {};
    // The reads are checked together before the first widget is filled, so a failure never leaves
    // a half-filled form.
    if (banco.falhou()) {
        amb.mensagens->erro(janela, QString(), banco.falha());
        return false;
    }
    if (!r)
        return true;
    carregado = *r;
    e.gerais->carregar(*r);
    cliente.quadro->definir(r->id_cliente);
    faixas->carregar(*r, pontos);
    if (calibrador)
        calibrador->definir(v.calibrador);
    if (forno)
        forno->definir(v.forno);
    if (multical.quadro) {
        // Only an existing membership moves the choice to the multicalibration; otherwise the
        // calibrator option set when the tab was built remains.
        if (v.multicalibracao) {
            opcao_multical->setChecked(true);
            multical.quadro->definir(v.multicalibracao);
        }
        // False matters here: true would clear the frame of the option not chosen, and loading
        // must not change data.
        aplicar_opcao(false);
    } else {
        // These types have no widget for the membership, so it is kept aside and vinculos hands it
        // back unchanged. Without this, saving would pass on an empty membership.
        multical_oculta = v.multicalibracao;
    }
    return true;
}

// Turns off the controls that would change a link. The client's buttons exist for every type,
// while those of the standards tab depend on the layout and are added only if they were created.
void Instrumentos_tela_detalhes::Impl::bloquear()
{
    e.gerais->bloquear();
    QList<QWidget*> desligar { cliente.selecionar, cliente.remover, cliente.cadastrar };
    for (QWidget* w : std::initializer_list<QWidget*> { selecionar_padrao, opcao_calibrador, opcao_multical,
             multical.remover, multical.cadastrar, remover_calibrador, cadastrar_padrao, remover_forno })
        if (w)
            desligar.append(w);
    for (QWidget* w : desligar)
        w->setEnabled(false);
}

// Builds the record in layers: the loaded values first, then the general fields, the client and
// the range. Where two layers write the same field, the later one wins.
RegistroInstrumento Instrumentos_tela_detalhes::Impl::formulario() const
{
    RegistroInstrumento r = carregado;
    e.gerais->aplicar(r);
    r.id_cliente = cliente.quadro->id();
    faixas->preencher(r);
    return r;
}

// User-created types have no standards tab and return all three links empty. For an indicator with
// opcao_multical checked, the calibrator stays empty and the multicalibration gets the frame's id;
// with the other option it is the reverse. A sensor can return furnace and calibrator together,
// plus the membership kept from loading.
Vinculos Instrumentos_tela_detalhes::Impl::vinculos() const
{
    Vinculos v;
    if (TipoInstrumento(a.id_tipo).do_usuario())
        return v;
    const bool usa_multical = opcao_multical && opcao_multical->isChecked();
    if (calibrador && !usa_multical)
        v.calibrador = calibrador->id();
    if (forno)
        v.forno = forno->id();
    if (multical.quadro)
        v.multicalibracao = usa_multical ? multical.quadro->id() : std::nullopt;
    else
        v.multicalibracao = multical_oculta;
    return v;
}

// Checks first, writes last: mode, text lengths, then the rules for a new or an edited record.
// Each refusal returns before a connector is opened, so nothing has been written and the window
// stays open for correction.
void Instrumentos_tela_detalhes::Impl::salvar()
{
    if (!editavel())
        return;
    if (const std::optional<QString> longo = campo_longo_demais_em(janela)) {
        e.rodape->recusar(*longo);
        return;
    }
    // The values are read once and the same copies are both checked and written, so what is saved
    // is what was accepted.
    const RegistroInstrumento r = formulario();
    const Vinculos v = vinculos();
    const QList<PontoRegistro> pontos = faixas->pontos();
    const detalhes::Formulario f { r, v, pontos.size(), opcao_multical && opcao_multical->isChecked() };
    const bool novo = a.modo == ModoInstrumento::cadastrar;
    const QString recusa = novo ? detalhes::verificar_cadastro(f, amb.hoje()) : detalhes::verificar_edicao(f);
    e.rodape->recusar(recusa);
    if (!recusa.isEmpty())
        return;

    Connector banco = amb.conector(nullptr, AvisoFalha::nenhum);
    // Unlike the sensor window, a failed statement is reported here in an error box.
    bool gravou;
    if (novo) {
        // Only a new record is stamped with today's date, on a copy because r is constant.
        RegistroInstrumento registro = r;
        registro.data_cadastro = texto_data(amb.hoje());
        // The insert returns the new id, and 0 means it failed; the comparison brings it to the
        // same yes or no as the update.
        gravou = detalhes::incluir_instrumento(banco, registro, pontos, v) != 0;
    } else {
        gravou = detalhes::alterar_instrumento(banco, r, pontos, v);
    }
    if (!gravou) {
        amb.mensagens->erro(janela, QString(), banco.falha());
        return;
    }
    // Reached only after a successful write; a.atualizar is handed over so the opener can refresh.
    detalhes_ui::concluir_gravacao(amb, janela, novo, a.atualizar);
}

// conforme_acesso gets the opening data before Impl stores it. abertura has been moved from by
// then, so the body reads d_->a, whose mode is the one in force.
Instrumentos_tela_detalhes::Instrumentos_tela_detalhes(Ambiente& amb, AberturaDetalhes abertura, QWidget* pai)
    : QWidget(pai)
    , d_(std::make_unique<Impl>(amb, conforme_acesso(amb, std::move(abertura), pai), this))
{
    const AberturaDetalhes& a = d_->a;
    detalhes_ui::Esqueleto& e = d_->e;
    // The skeleton must exist before the tabs are built, since they are added to e.abas and
    // carregar, bloquear and formulario go through e.gerais.
    e = detalhes_ui::esqueleto(amb, this, a, QStringLiteral("Instrumentos_tela_detalhes"), true,
        rotulo_obrigatorio(QStringLiteral("Tipo")));
    e.abas->addTab(d_->construir_cliente(), style()->standardIcon(QStyle::SP_DirHomeIcon),
        QStringLiteral("Cliente (Opcional)"));
    // For a user-created type the whole tab is left out, so calibrador, forno and multical.quadro
    // stay null.
    if (!TipoInstrumento(a.id_tipo).do_usuario()) {
        const QString titulo = TipoInstrumento(a.id_tipo) == TipoInstrumento::Embutido::indicador_temperatura
            ? QStringLiteral("Calibração")
            : TipoInstrumento(a.id_tipo) == TipoInstrumento::Embutido::sensor_temperatura
            ? QStringLiteral("Padrões")
            : QStringLiteral("Calibrador padrão");
        e.abas->addTab(d_->construir_padroes(), style()->standardIcon(QStyle::SP_DriveHDIcon), titulo);
    }
    d_->faixas = new Aba_faixas(amb, nullptr, a.modo, a.id_tipo, a.tipo_descricao, a.automacao);
    d_->faixas->setObjectName(QStringLiteral("aba_faixas"));
    e.abas->addTab(
        d_->faixas, style()->standardIcon(QStyle::SP_FileDialogListView), QStringLiteral("Faixas"));
    // This comes last because the steps taken from Impl work on all the tabs, faixas included.
    detalhes_ui::concluir(amb, this, a, e, detalhes_ui::passos_de(*d_), QSize(1120, 680));
}

// Defined here, where Impl is a complete type, because std::unique_ptr needs that to delete it.
Instrumentos_tela_detalhes::~Instrumentos_tela_detalhes() = default;

// Does nothing unless the window registers a new instrument; alterar_registro is its counterpart
// for editing. Both go through the footer's gravar instead of calling salvar directly, and in
// visualizar mode neither acts.
void Instrumentos_tela_detalhes::incluir_registro()
{
    if (d_->a.modo == ModoInstrumento::cadastrar)
        d_->e.rodape->gravar();
}

void Instrumentos_tela_detalhes::alterar_registro()
{
    if (d_->a.modo == ModoInstrumento::editar)
        d_->e.rodape->gravar();
}

} // namespace termovix
