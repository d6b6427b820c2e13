/*
 * Searches the instrument register, lists the matches in a table and runs the actions on the
 * selected row. A search reads a first slice at once and the rest in later turns of the event
 * loop, adding codes to a model that fetches row contents through a callback. Each selection
 * change recomputes the buttons and the calibration target, which executar_calibracao later uses
 * as it stands. Permissions are read once, during construction, and are tested both when buttons
 * are enabled and inside the actions that need them. Windows opened from here receive a hook that
 * repeats the search.
 */
#include "instruments/instrumentos_tela_principal.h"

#include "base/ambiente.h"
#include "instruments/destino_calibracao.h"
#include "instruments/instrumento_ligacoes.h"
#include "instruments/instrumentos_tela_detalhes_abrir.h"
#include "instruments/lista_exclusao.h"
#include "instruments/lista_modelo.h"
#include "kit/catalogo_janelas.h"
#include "kit/estilo.h"
#include "kit/widgets_comuns.h"
#include "registries/acesso_instrumento.h"
#include "store/preferencias_certificado.h"
#include "vocabulary/tipo_instrumento.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>
#include <optional>

namespace termovix {

using lista::Destino;

// Holds the state the methods share: the permissions, the calibration target of the current row,
// the search in progress and the widgets they read or change.
struct Instrumentos_tela_principal::Impl {
    Ambiente& amb;
    LigacoesInstrumentos ligacoes;
    QString usuario;
    acesso::PermissoesInstrumento permissoes;
    // Written by selecao_mudou and read by executar_calibracao; it is emptied whenever no row is
    // selected.
    lista::AlvoCalibracao alvo;
    // The search being read, step by step after its first screen; a new search
    // replaces it, and the steps of the old one stop.
    std::unique_ptr<lista::Varredura> varredura;
    // Number of the latest search whose first slice was read. Each delayed step carries the number
    // it was scheduled with, so a step from a replaced search can recognise itself.
    quint64 geracao = 0;

    QLineEdit* codigo = nullptr;
    QLineEdit* n_serie = nullptr;
    QLineEdit* identificacao = nullptr;
    QRadioButton* todos = nullptr;
    QRadioButton* ativo = nullptr;
    QRadioButton* inativo = nullptr;
    QComboBox* calibracao = nullptr;
    QTableView* tabela = nullptr;
    lista::Modelo* modelo = nullptr;
    QLineEdit* sel_id = nullptr;
    QLineEdit* sel_identificacao = nullptr;
    QPushButton* executar = nullptr;
    QPushButton* editar = nullptr;
    QPushButton* excluir = nullptr;
    QPushButton* visualizar = nullptr;
    QPushButton* inserir = nullptr;
    QPushButton* abrir_pasta = nullptr;

    explicit Impl(Ambiente& a)
        : amb(a)
    {
    }

    // Gives the selected row, or nothing when no row is selected. The table allows a single
    // selection, so the first index is the only one.
    std::optional<lista::Linha> selecionada() const
    {
        const QModelIndexList linhas = tabela->selectionModel()->selectedRows();
        if (linhas.isEmpty())
            return std::nullopt;
        return modelo->linha(linhas.first().row());
    }
};

namespace {

// SP_CustomBase is used as the "no icon" value, so a button made without the last argument gets
// text alone.
QPushButton* botao(QWidget* pai, const QString& texto, const char* nome,
    QStyle::StandardPixmap icone = QStyle::SP_CustomBase)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    if (icone != QStyle::SP_CustomBase)
        b->setIcon(pai->style()->standardIcon(icone));
    return b;
}

QLabel* rotulo_cor(QWidget* pai, const QString& texto, const QColor* cor)
{
    auto* l = new QLabel(texto, pai);
    if (cor)
        estilo::cor_texto(l, *cor);
    return l;
}

} // namespace

// Widgets are created first, then the signals are connected, and the access, button state and
// first search come last because they use all of these.
Instrumentos_tela_principal::Instrumentos_tela_principal(
    Ambiente& amb, const Sessao& sessao, LigacoesInstrumentos ligacoes, QWidget* pai)
    : QWidget(pai)
    , d_(std::make_unique<Impl>(amb))
{
    // The services are demanded before anything is built, since later code such as abrir_pasta
    // calls through amb.escolhas without testing it.
    amb.exigir({ Servico::escolhas, Servico::temporizadores });
    d_->ligacoes = std::move(ligacoes);
    d_->usuario = sessao.usuario;
    setWindowTitle(QStringLiteral("Instrumentos"));
    setObjectName(QStringLiteral("Instrumentos_tela_principal"));

    auto* raiz = new QVBoxLayout(this);

    auto* busca = new QGroupBox(QStringLiteral("Pesquisar Instrumento"), this);
    auto* lb = new QHBoxLayout(busca);
    // Makes a label and its field, and lets Enter in that field start the search. It captures
    // locals by reference, so it must not outlive the constructor.
    const auto entrada = [&](const QString& rotulo, const char* nome) {
        lb->addWidget(new QLabel(rotulo, busca));
        auto* e = new QLineEdit(busca);
        e->setObjectName(QString::fromLatin1(nome));
        lb->addWidget(e);
        connect(e, &QLineEdit::returnPressed, this, &Instrumentos_tela_principal::pesquisar);
        return e;
    };
    d_->codigo = entrada(QStringLiteral("Código"), "codigo");
    d_->n_serie = entrada(QStringLiteral("Número de Série"), "n_serie");
    d_->identificacao = entrada(QStringLiteral("Identificação/Tag"), "identificacao");
    lb->addWidget(new QLabel(QStringLiteral("Situação"), busca));
    auto* grupo = new QButtonGroup(busca);
    d_->todos = new QRadioButton(QStringLiteral("Todos"), busca);
    d_->ativo = new QRadioButton(QStringLiteral("Ativo"), busca);
    d_->inativo = new QRadioButton(QStringLiteral("Inativo"), busca);
    d_->todos->setObjectName(QStringLiteral("todos"));
    d_->ativo->setObjectName(QStringLiteral("ativo"));
    d_->inativo->setObjectName(QStringLiteral("inativo"));
    for (QRadioButton* r : { d_->todos, d_->ativo, d_->inativo }) {
        grupo->addButton(r);
        lb->addWidget(r);
    }
    // Set before the first search at the end of the constructor, so the window opens listing
    // active instruments.
    d_->ativo->setChecked(true);
    auto* pesquisar_b
        = botao(busca, QStringLiteral("Pesquisar"), "pesquisar", QStyle::SP_FileDialogContentsView);
    auto* limpar = botao(busca, QStringLiteral("Limpar"), "limpar");
    lb->addWidget(pesquisar_b);
    lb->addWidget(limpar);
    lb->addWidget(new QLabel(QStringLiteral("Calibração"), busca));
    d_->calibracao = new QComboBox(busca);
    d_->calibracao->setObjectName(QStringLiteral("calibracao"));
    // The order matters: pesquisar casts the current index straight to FiltroCalibracao. Adding or
    // moving an item needs the same change in that enum.
    d_->calibracao->addItems(
        { QStringLiteral("Vencida"), QStringLiteral("Prestes à vencer"), QStringLiteral("Todos") });
    d_->calibracao->setCurrentIndex(2);
    lb->addWidget(d_->calibracao);
    lb->addStretch();
    raiz->addWidget(busca);
    connect(pesquisar_b, &QPushButton::clicked, this, &Instrumentos_tela_principal::pesquisar);
    // Empties the three text fields only. The situation and calibration choices stay, and the list
    // is unchanged until the next search.
    connect(limpar, &QPushButton::clicked, this, [this] {
        d_->codigo->clear();
        d_->n_serie->clear();
        d_->identificacao->clear();
    });
    // activated is emitted for a choice made by the user, not for setCurrentIndex, so setting the
    // index in code starts no search.
    connect(d_->calibracao, &QComboBox::activated, this, &Instrumentos_tela_principal::pesquisar);

    // The model is given codes and calls this function to turn a group of them into full rows.
    // Each call opens its own connector with failure notices turned off.
    d_->modelo = new lista::Modelo(
        [this](const std::vector<qlonglong>& codigos) {
            Connector banco = d_->amb.conector(nullptr, AvisoFalha::nenhum);
            std::vector<lista::Linha> linhas = lista::linhas_de(banco, codigos, d_->amb.hoje());
            // A page that could not be read is asked for again when it is painted.
            if (banco.falhou())
                linhas.clear();
            return linhas;
        },
        this);
    d_->tabela = new QTableView(this);
    d_->tabela->setObjectName(QStringLiteral("tabela"));
    d_->tabela->setModel(d_->modelo);
    d_->tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    d_->tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    d_->tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d_->tabela->setWordWrap(false);
    d_->tabela->verticalHeader()->hide();
    // Fixed row heights: the view never measures the rows it does not paint.
    d_->tabela->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    d_->tabela->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    d_->tabela->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d_->tabela->horizontalHeader()->setStretchLastSection(true);
    d_->tabela->setColumnHidden(lista::col_tipo_id, true);
    d_->tabela->setColumnHidden(lista::col_automacao, true);
    // A width of 0 means "leave alone", as for columns 12 and 14. If total_colunas grows and no
    // width is added, the new entry is also 0 and that column keeps its default width.
    const int larguras[lista::total_colunas]
        = { 70, 180, 200, 140, 130, 180, 110, 110, 160, 130, 100, 80, 0, 130, 0 };
    for (int c = 0; c < lista::total_colunas; ++c)
        if (larguras[c] > 0)
            d_->tabela->setColumnWidth(c, larguras[c]);
    raiz->addWidget(d_->tabela, 1);

    auto* legenda = new QHBoxLayout;
    legenda->addWidget(new QLabel(QStringLiteral("Legenda da calibração: "), this));
    legenda->addWidget(rotulo_cor(this, QStringLiteral("Vermelho - Vencida"), &estilo::perigo));
    legenda->addWidget(new QLabel(QStringLiteral("|"), this));
    legenda->addWidget(rotulo_cor(this, QStringLiteral("Azul - Prestes à vencer"), &estilo::primario));
    legenda->addWidget(new QLabel(QStringLiteral("|"), this));
    legenda->addWidget(new QLabel(QStringLiteral("Preto - Dentro do prazo"), this));
    legenda->addWidget(new QLabel(QStringLiteral("|"), this));
    legenda->addStretch();
    raiz->addLayout(legenda);

    auto* acoes = new QHBoxLayout;
    acoes->addWidget(new QLabel(QStringLiteral("Selecionado: "), this));
    d_->sel_id = widgets::somente_leitura(this, "selecionado_id");
    d_->sel_id->setMaximumWidth(90);
    d_->sel_identificacao = widgets::somente_leitura(this, "selecionado_identificacao");
    acoes->addWidget(d_->sel_id);
    acoes->addWidget(d_->sel_identificacao);
    d_->executar = botao(this, QStringLiteral("Executar calibração"), "executar");
    d_->editar = botao(this, QStringLiteral("Editar"), "editar", QStyle::SP_FileDialogDetailedView);
    d_->excluir = botao(this, QStringLiteral("Excluir"), "excluir", QStyle::SP_TrashIcon);
    d_->visualizar = botao(this, QStringLiteral("Visualizar"), "visualizar");
    d_->inserir = botao(this, QStringLiteral("Inserir resultados"), "inserir_resultados");
    d_->abrir_pasta = botao(this, QStringLiteral("Abrir pasta"), "abrir_pasta", QStyle::SP_DirOpenIcon);
    for (QPushButton* b :
        { d_->executar, d_->editar, d_->excluir, d_->visualizar, d_->inserir, d_->abrir_pasta })
        acoes->addWidget(b);
    acoes->addStretch();
    raiz->addLayout(acoes);

    connect(d_->executar, &QPushButton::clicked, this, &Instrumentos_tela_principal::executar_calibracao);
    connect(d_->editar, &QPushButton::clicked, this, [this] { abrir_detalhes(ModoInstrumento::editar); });
    connect(d_->excluir, &QPushButton::clicked, this, &Instrumentos_tela_principal::excluir);
    connect(
        d_->visualizar, &QPushButton::clicked, this, [this] { abrir_detalhes(ModoInstrumento::visualizar); });
    connect(d_->inserir, &QPushButton::clicked, this, &Instrumentos_tela_principal::inserir_resultados);
    connect(d_->abrir_pasta, &QPushButton::clicked, this, &Instrumentos_tela_principal::abrir_pasta);
    connect(d_->tabela, &QTableView::doubleClicked, this, [this] {
        if (d_->permissoes.visualizar)
            abrir_detalhes(ModoInstrumento::visualizar);
    });
    // This has to follow setModel, which installs a new selection model; a connection made earlier
    // would not be to the one in use.
    connect(d_->tabela->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &Instrumentos_tela_principal::selecao_mudou);
    d_->tabela->installEventFilter(this);

    // The order counts: selecao_mudou and the search both rely on the permissions read here. The
    // direct selecao_mudou call disables the row buttons before the first search, and they stay
    // that way if that search fails.
    ler_acesso();
    selecao_mudou();
    pesquisar();
}

// Handles the Delete key pressed in the table. The key is consumed with or without permission, and
// everything else goes on to QWidget.
bool Instrumentos_tela_principal::eventFilter(QObject* alvo, QEvent* evento)
{
    if (alvo == d_->tabela && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        // The levels that may not delete make the key do nothing at all.
        if (d_->permissoes.excluir)
            excluir();
        return true;
    }
    return QWidget::eventFilter(alvo, evento);
}

Instrumentos_tela_principal::~Instrumentos_tela_principal() = default;

// Turns the user's level into the set of permitted actions. The permissions are derived even when
// no level was found, and a read failure is reported in preference to the missing level it would
// also cause.
void Instrumentos_tela_principal::ler_acesso()
{
    Connector banco = d_->amb.conector(nullptr, AvisoFalha::nenhum);
    const std::optional<int> nivel = acesso::nivel_acesso_instrumento(banco, d_->usuario);
    d_->permissoes = acesso::permissoes_instrumento(nivel);
    if (banco.falhou())
        d_->amb.mensagens->erro(this, QString(), banco.falha());
    else if (!nivel)
        d_->amb.mensagens->erro(this, QString(), QStringLiteral("Erro ao obter os acessos"));
}

namespace {

// Rows read before the first paint: a screen's worth, even when the calibration
// filter drops most rows. The rest are read after it, a slice at each turn of the
// event loop, so the window answers while a large register is read.
constexpr int linhas_primeiro_passo = 2000;
// With 25,000 rows to read, the first step takes 2,000 and the later ones take 10,000, 10,000 and
// 3,000.
constexpr int linhas_por_passo = 10000;

} // namespace

// Builds the filter from the form, reads the first slice and swaps the new result in. It also
// serves as the refresh after a deletion and for the windows opened from here.
void Instrumentos_tela_principal::pesquisar()
{
    lista::Filtro f;
    f.codigo = d_->codigo->text();
    f.n_serie = d_->n_serie->text();
    f.identificacao = d_->identificacao->text();
    f.situacao = d_->todos->isChecked() ? lista::Situacao::todos
        : d_->ativo->isChecked()        ? lista::Situacao::ativo
                                        : lista::Situacao::inativo;
    f.calibracao = static_cast<lista::FiltroCalibracao>(d_->calibracao->currentIndex());

    auto varredura = std::make_unique<lista::Varredura>(f, d_->amb.hoje());
    std::vector<qlonglong> codigos;
    Connector banco = d_->amb.conector(nullptr, AvisoFalha::nenhum);
    // Nothing shared has changed yet. If the first slice fails, the old list, its selection and
    // any search still being read all carry on as they were.
    if (!varredura->avancar(banco, linhas_primeiro_passo, codigos)) {
        d_->amb.mensagens->erro(this, QString(), banco.falha());
        return;
    }
    // Read before the next line, which may move the scan away and leave the local pointer null.
    const bool primeira_mantida = varredura->primeira_mantida();
    d_->varredura = varredura->terminada() ? nullptr : std::move(varredura);
    // If search 4 still has a step waiting, this makes the number 5, and that step returns as soon
    // as it compares its own 4.
    const quint64 geracao = ++d_->geracao;
    d_->modelo->substituir(std::move(codigos));
    d_->tabela->clearSelection();
    // Rows alone are not enough to select the first one: the scan must also report
    // primeira_mantida. Otherwise the list is shown with nothing selected.
    if (d_->modelo->rowCount() > 0 && primeira_mantida) {
        d_->tabela->selectRow(0);
        d_->tabela->setCurrentIndex(d_->modelo->index(0, 0));
        d_->tabela->setFocus();
    }
    // Called directly because the steps above may emit no selection change, for instance when the
    // list is empty before and after the search.
    selecao_mudou();
    // A scan is kept only while there is more to read, so a search completed by its first slice
    // schedules nothing. The number is captured by value, which ties the step to this search.
    if (d_->varredura)
        d_->amb.depois(0, this, [this, geracao] { continuar_pesquisa(geracao); });
}

// True from the end of a first slice that left rows unread until the last slice is read or one
// fails.
bool Instrumentos_tela_principal::lendo_pesquisa() const
{
    return d_->varredura != nullptr;
}

// Reads one more slice and schedules the next, so a search has at most one step waiting at a time.
void Instrumentos_tela_principal::continuar_pesquisa(quint64 geracao)
{
    // Stops a step whose search was replaced, and one whose scan has already ended. Without the
    // number test, an old step would advance the new scan and the two chains would run together.
    if (geracao != d_->geracao || !d_->varredura)
        return;
    std::vector<qlonglong> codigos;
    Connector banco = d_->amb.conector(nullptr, AvisoFalha::nenhum);
    const bool ok = d_->varredura->avancar(banco, linhas_por_passo, codigos);
    // Appended before the result is tested, so codes gathered by a slice that then failed are
    // still listed. Rows are added at the end and the selection is not touched here.
    d_->modelo->acrescentar(codigos);
    if (!ok) {
        // The scan is dropped before the message appears, so lendo_pesquisa already answers false
        // while the message is shown. The rows read so far stay in the list.
        d_->varredura.reset();
        d_->amb.mensagens->erro(this, QString(), banco.falha());
        return;
    }
    if (d_->varredura->terminada()) {
        d_->varredura.reset();
        return;
    }
    d_->amb.depois(0, this, [this, geracao] { continuar_pesquisa(geracao); });
}

// Brings the selected-row fields, the buttons and the calibration target into line with the
// current selection.
void Instrumentos_tela_principal::selecao_mudou()
{
    const std::optional<lista::Linha> l = d_->selecionada();
    const acesso::PermissoesInstrumento& p = d_->permissoes;
    const LigacoesInstrumentos& lig = d_->ligacoes;
    // The caption and target are reset before the early return, so nothing from the previous row
    // survives when the selection becomes empty or the new row has another destination.
    d_->executar->setText(QStringLiteral("Executar calibração"));
    d_->alvo = {};
    if (!l) {
        d_->sel_id->clear();
        d_->sel_identificacao->clear();
        // abrir_pasta is left out because it does not depend on a row and stays enabled.
        for (QPushButton* b : { d_->executar, d_->editar, d_->excluir, d_->visualizar, d_->inserir })
            b->setEnabled(false);
        return;
    }
    d_->sel_id->setText(l->texto(lista::col_codigo));
    d_->sel_identificacao->setText(l->texto(lista::col_identificacao));
    d_->editar->setEnabled(p.editar);
    d_->excluir->setEnabled(p.excluir);
    d_->visualizar->setEnabled(p.visualizar);
    // Pressure types use one results function and the other types use another. The button needs
    // both the permission and a non-empty function for that kind; inserir_resultados makes the
    // same choice.
    const bool pressao = TipoInstrumento(l->id_tipo).pressao();
    d_->inserir->setEnabled(
        p.inserir_resultados && (pressao ? bool(lig.resultados_pressao) : bool(lig.resultados_temperatura)));

    // The target is looked up at each selection, because both the caption and the availability of
    // the calibration button depend on it.
    Connector banco = d_->amb.conector(this);
    d_->alvo = lista::alvo_calibracao(banco, l->id, l->id_tipo, l->automacao);
    if (d_->alvo.destino == Destino::descarregar_forno)
        d_->executar->setText(QStringLiteral("Descarregar resultados"));
    const bool ligado = lista::calibracao_disponivel(lig, d_->amb, this, d_->alvo, l->id_tipo, d_->usuario);
    d_->executar->setEnabled(p.executar_calibracao && ligado);
}

// Gives other windows a way to repeat the search. The QPointer becomes null when this window is
// destroyed, so a hook called after that does nothing.
std::function<void()> Instrumentos_tela_principal::gancho()
{
    QPointer<Instrumentos_tela_principal> janela(this);
    return [janela] {
        if (janela)
            janela->pesquisar();
    };
}

// Opens the record of the selected row. editar needs the edit permission, and any other mode needs
// the view permission. Without a row or the permission it returns silently.
void Instrumentos_tela_principal::abrir_detalhes(ModoInstrumento modo)
{
    const std::optional<lista::Linha> l = d_->selecionada();
    const bool permitido
        = modo == ModoInstrumento::editar ? d_->permissoes.editar : d_->permissoes.visualizar;
    if (!l || !permitido)
        return;
    AberturaDetalhes a;
    a.modo = modo;
    a.id_tipo = l->id_tipo;
    a.tipo_descricao = l->texto(lista::col_tipo);
    a.id_instrumento = l->id;
    a.usuario = d_->usuario;
    // Lets the record window have the list read again, since the rows here do not follow its
    // changes by themselves.
    a.atualizar = gancho();
    a.automacao = l->automacao;
    a.ligacoes = d_->ligacoes;
    abrir_detalhes_instrumento(d_->amb, a, this);
}

void Instrumentos_tela_principal::inserir_resultados()
{
    const std::optional<lista::Linha> l = d_->selecionada();
    if (!l || !d_->permissoes.inserir_resultados)
        return;
    PedidoResultados pedido;
    pedido.id_instrumento = l->id;
    pedido.identificacao = l->texto(lista::col_identificacao);
    pedido.usuario = d_->usuario;
    pedido.tipo = l->texto(lista::col_tipo);
    pedido.canal_saida = l->texto(lista::col_faixa);
    const LigacoesInstrumentos& lig = d_->ligacoes;
    // Bound by reference to the function chosen for this type. An empty one is skipped, as calling
    // an empty std::function would throw.
    const auto& abrir
        = TipoInstrumento(l->id_tipo).pressao() ? lig.resultados_pressao : lig.resultados_temperatura;
    if (abrir)
        abrir(d_->amb, this, pedido);
}

// Uses the target left by the last selecao_mudou and does not look it up again. The row and the
// target match only while every selection change goes through that method.
void Instrumentos_tela_principal::executar_calibracao()
{
    const std::optional<lista::Linha> l = d_->selecionada();
    if (!l || !d_->permissoes.executar_calibracao)
        return;
    lista::abrir_calibracao(d_->ligacoes, d_->amb, this, d_->alvo, l->id, l->id_tipo, d_->usuario, gancho());
}

// Deletes the selected row after confirmation. A missing permission ends it silently, while a
// missing selection is reported.
void Instrumentos_tela_principal::excluir()
{
    if (!d_->permissoes.excluir)
        return;
    const std::optional<lista::Linha> l = d_->selecionada();
    if (!l) {
        d_->amb.mensagens->erro(this, QString(), QStringLiteral("Não há dados para excluir"));
        return;
    }
    // The same id goes into the question and into the deletion, so the record removed is the one
    // the user was asked about.
    const qlonglong id = l->id;
    const auto resposta = d_->amb.mensagens->sim_nao_cancelar(
        this, QString(), QStringLiteral("Deseja realmente excluir o registro %1?").arg(id));
    // Both "no" and "cancel" stop here.
    if (resposta != Mensagens::Resposta::sim)
        return;
    Connector banco = d_->amb.conector(nullptr, AvisoFalha::nenhum);
    if (!lista::excluir_instrumento(banco, id)) {
        d_->amb.mensagens->erro(this, QString(), banco.falha());
        return;
    }
    // Reached only after a successful deletion; the list is rebuilt by a full search with the
    // filters now in the form.
    pesquisar();
}

// Opens the configured certificates folder. It needs neither a selected row nor a permission.
void Instrumentos_tela_principal::abrir_pasta()
{
    Connector banco = d_->amb.conector(this);
    const QString pasta
        = preferencias::ler_pasta(banco, preferencias::Pasta::certificados).value_or(QString());
    // A relative setting is resolved against the data folder, and an absolute one is kept: with
    // data in /dados, "certs" gives /dados/certs, while /mnt/certs is unchanged. The empty case is
    // kept apart because it would otherwise resolve to the data folder itself.
    const QString absoluta
        = pasta.isEmpty() ? QString() : QDir(d_->amb.instalacao.pasta_dados()).absoluteFilePath(pasta);
    // The tests run in order and stop at the first failure, so the folder is opened only if a path
    // is set and exists. An unset path, a missing folder and a failed opening all give the same
    // toast.
    if (absoluta.isEmpty() || !QDir(absoluta).exists()
        || !d_->amb.escolhas->abrir_pasta(QDir::cleanPath(absoluta)))
        d_->amb.toast(TipoToast::error, this, QStringLiteral("Erro ao tentar abrir a pasta"), QString());
}

} // namespace termovix
