/*
 * Shows the instrument types in a searchable list and leads from the chosen one to the details
 * window. carregar is the centre: the search field, the filter, a deletion and the type window's
 * callback all go through it, and it refills tipos_ and the visible list together. The other
 * actions find their type through tipo_selecionado, which maps the selected row back to tipos_.
 * Editing and deleting pass through tipo_alteravel first, and avancar closes the wizard before it
 * opens the next window.
 */
#include "instruments/instrumentos_cadastrar_ux.h"

#include "base/ambiente.h"
#include "instruments/instrumentos_tela_detalhes_abrir.h"
#include "kit/entry_with_placeholder.h"
#include "kit/janelas.h"
#include "kit/widgets_comuns.h"
#include "registries/acesso_instrumento_aviso.h"
#include "registries/tipo_instrumento_tela.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix {

namespace {

// An empty text or data that is not a readable picture gives a null icon, and the row then shows
// its description alone.
QIcon icone_do_tipo(const QByteArray& base64)
{
    QPixmap figura;
    if (!base64.isEmpty())
        figura.loadFromData(QByteArray::fromBase64(base64));
    return figura.isNull() ? QIcon() : QIcon(figura);
}

} // namespace

Instrumentos_cadastrar_ux::Instrumentos_cadastrar_ux(
    Ambiente& amb, const QString& usuario, QWidget* pai, LigacoesInstrumentos ligacoes)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
    , usuario_(usuario)
    , ligacoes_(std::move(ligacoes))
{
    setWindowTitle(QStringLiteral("Cadastrar instrumento"));
    resize(560, 520);
    auto* raiz = new QVBoxLayout(this);
    auto* legenda
        = widgets::negrito(QStringLiteral("Selecione o tipo do instrumento a ser cadastrado"), this);
    raiz->addWidget(legenda);

    auto* busca = new QHBoxLayout;
    pesquisa = new EntryWithPlaceholder(this, QStringLiteral("Pesquisar"));
    pesquisa->setObjectName(QStringLiteral("pesquisa"));
    busca->addWidget(pesquisa, 1);
    busca->addWidget(new QLabel(QStringLiteral("Filtro: "), this));
    filtro = new QComboBox(this);
    // The order of these entries must match the filtros array in carregar, which is indexed by the
    // combo's current position.
    filtro->addItems(
        { QStringLiteral("Com automação"), QStringLiteral("Sem automação"), QStringLiteral("Todos") });
    busca->addWidget(filtro);
    raiz->addLayout(busca);

    lista = new QListWidget(this);
    lista->setIconSize(QSize(50, 50));
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    raiz->addWidget(lista, 1);

    auto* linha_sel = new QHBoxLayout;
    linha_sel->addWidget(new QLabel(QStringLiteral("Selecionado: "), this));
    selecionado = widgets::somente_leitura(this);
    linha_sel->addWidget(selecionado, 1);
    raiz->addLayout(linha_sel);

    auto* botoes = new QHBoxLayout;
    btn_acao = new QPushButton(QStringLiteral("Ação"), this);
    auto* menu_acao = new QMenu(btn_acao);
    menu_acao->addAction(
        QStringLiteral("Editar tipo de instrumento"), this, &Instrumentos_cadastrar_ux::editar_tipo);
    menu_acao->addAction(QStringLiteral("Excluir"), this, &Instrumentos_cadastrar_ux::excluir_tipo);
    btn_acao->setMenu(menu_acao);
    btn_novo = new QPushButton(QStringLiteral("Novo..."), this);
    auto* menu_novo = new QMenu(btn_novo);
    menu_novo->addAction(
        QStringLiteral("+ Tipo de instrumento (sem automação)"), this, &Instrumentos_cadastrar_ux::novo_tipo);
    btn_novo->setMenu(menu_novo);
    btn_cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btn_avancar = new QPushButton(QStringLiteral("Avançar"), this);
    for (QPushButton* b : { btn_acao, btn_novo, btn_cancelar, btn_avancar }) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    // Index 2 puts the stretch after the second button, so btn_acao and btn_novo stay at the left
    // while btn_cancelar and btn_avancar move to the right.
    botoes->insertStretch(2);
    raiz->addLayout(botoes);

    // The signals are connected after the combo has its entries, because adding them moves its
    // index from -1 to 0 and would already start a load. The call at the end then does the first
    // load once, with every widget in place.
    connect(pesquisa, &QLineEdit::textChanged, this, &Instrumentos_cadastrar_ux::carregar);
    connect(filtro, &QComboBox::currentIndexChanged, this, &Instrumentos_cadastrar_ux::carregar);
    connect(lista, &QListWidget::itemSelectionChanged, this, &Instrumentos_cadastrar_ux::selecao_mudou);
    connect(lista, &QListWidget::itemDoubleClicked, this, &Instrumentos_cadastrar_ux::avancar);
    connect(btn_cancelar, &QPushButton::clicked, this, [this] { on_closing(this); });
    connect(btn_avancar, &QPushButton::clicked, this, &Instrumentos_cadastrar_ux::avancar);
    carregar();
}

// A reload drops the selection, so the buttons that need a type are disabled and the shown name is
// cleared first; selecao_mudou sets them again at the next selection.
void Instrumentos_cadastrar_ux::carregar()
{
    btn_avancar->setEnabled(false);
    btn_acao->setEnabled(false);
    selecionado->clear();
    static const assistente::Filtro filtros[]
        = { assistente::Filtro::com_automacao, assistente::Filtro::sem_automacao, assistente::Filtro::todos };
    Connector banco = amb_.conector(this);
    // The hint typed as a search lists everything, as an untouched field does.
    const QString texto = pesquisa->text() == pesquisa->placeholder() ? QString() : pesquisa->text();
    // With no current entry the combo returns -1; std::max turns that into 0, the first filter,
    // and keeps the array index valid.
    tipos_ = assistente::listar_tipos(banco, texto, filtros[std::max(0, filtro->currentIndex())]);
    lista->clear();
    for (const assistente::TipoOferecido& t : tipos_)
        lista->addItem(new QListWidgetItem(icone_do_tipo(t.img_base64), t.descricao));
}

// Row n of the list is entry n of tipos_. The pointer returned goes into that list, so it must not
// be used after carregar has replaced the contents.
const assistente::TipoOferecido* Instrumentos_cadastrar_ux::tipo_selecionado() const
{
    // A list can have a current row with nothing selected, so the selection is tested as well as
    // the range.
    const int linha = lista->currentRow();
    if (linha < 0 || linha >= tipos_.size() || lista->selectedItems().isEmpty())
        return nullptr;
    return &tipos_[linha];
}

void Instrumentos_cadastrar_ux::selecao_mudou()
{
    const assistente::TipoOferecido* t = tipo_selecionado();
    selecionado->setText(t ? t->descricao : QString());
    btn_avancar->setEnabled(t);
    btn_acao->setEnabled(t);
}

// Double-clicking a row and pressing btn_avancar both end here; without a selection nothing
// happens and the wizard stays open.
void Instrumentos_cadastrar_ux::avancar()
{
    const assistente::TipoOferecido* t = tipo_selecionado();
    if (!t)
        return;
    AberturaDetalhes abertura;
    abertura.modo = ModoInstrumento::cadastrar;
    abertura.id_tipo = int(t->id);
    abertura.tipo_descricao = t->descricao;
    abertura.usuario = usuario_;
    abertura.automacao = t->automacao;
    abertura.ligacoes = ligacoes_;
    // What is needed after on_closing is taken into locals first, since the wizard may be gone by
    // then. The details window gets the window behind the wizard as its opener, not the wizard
    // itself.
    QWidget* opener = parentWidget() ? parentWidget()->window() : nullptr;
    Ambiente& amb = amb_;
    on_closing(this);
    abrir_detalhes_instrumento(amb, abertura, opener);
}

// Null has two causes: nothing is selected, which stays silent, or the type is automated, which
// has just been reported. Callers simply stop in both cases.
const assistente::TipoOferecido* Instrumentos_cadastrar_ux::tipo_alteravel()
{
    const assistente::TipoOferecido* t = tipo_selecionado();
    if (t && t->automacao) {
        amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), assistente::erro_automacao);
        return nullptr;
    }
    return t;
}

std::function<void()> Instrumentos_cadastrar_ux::recarregar_depois()
{
    // The type window can outlive the wizard; the QPointer turns null when the wizard is
    // destroyed, and the callback then does nothing.
    QPointer<Instrumentos_cadastrar_ux> eu(this);
    return [eu] {
        if (eu)
            eu->carregar();
    };
}

void Instrumentos_cadastrar_ux::editar_tipo()
{
    if (const assistente::TipoOferecido* t = tipo_alteravel())
        abrir_tipo_instrumento(amb_, registros::Modo::editar, recarregar_depois(), t->id, this);
}

void Instrumentos_cadastrar_ux::excluir_tipo()
{
    const assistente::TipoOferecido* t = tipo_alteravel();
    if (!t)
        return;
    // Only an explicit yes goes on; no and cancel both leave the type as it is.
    if (amb_.mensagens->sim_nao_cancelar(
            this, QString(), QStringLiteral("Tem certeza que deseja excluir o tipo de instrumento?"))
        != Mensagens::Resposta::sim)
        return;
    Connector banco = amb_.conector(this);
    switch (assistente::excluir_tipo(banco, t->id)) {
    case assistente::Exclusao::excluido:
        amb_.toast(
            TipoToast::success, this, QStringLiteral("Tipo de instrumento excluído com êxito"), QString());
        // The reload replaces tipos_, so t no longer points to a valid entry after it.
        carregar();
        return;
    case assistente::Exclusao::em_uso:
        amb_.toast(TipoToast::error, this, QStringLiteral("Erro"),
            QStringLiteral("Não é possível excluir esse tipo de instrumento, pois há faixas ou instrumentos "
                           "vinculados"));
        return;
    case assistente::Exclusao::automatizado:
        amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), assistente::erro_automacao);
        return;
    case assistente::Exclusao::erro_banco:
        return;
    }
}

void Instrumentos_cadastrar_ux::novo_tipo()
{
    // A new type has no id yet, so 0 is passed; the list reloads through the same callback as
    // after an edit.
    abrir_tipo_instrumento(amb_, registros::Modo::cadastrar, recarregar_depois(), 0, this);
}

Instrumentos_cadastrar_ux* abrir_instrumentos_cadastrar(
    Ambiente& amb, const QString& usuario, QWidget* pai, LigacoesInstrumentos ligacoes)
{
    // The wizard ends in a new record: a user who may not create one is told so at once.
    if (!acesso::permitir(amb, pai, usuario, &acesso::PermissoesInstrumento::editar))
        return nullptr;
    auto* tela = new Instrumentos_cadastrar_ux(amb, usuario, pai, std::move(ligacoes));
    abrir_janela(tela, pai);
    return tela;
}

} // namespace termovix
