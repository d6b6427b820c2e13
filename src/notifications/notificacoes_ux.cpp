/*
 * Builds the notifications window and stands between its controller, Notificacoes, and the table
 * model. User actions go from the widgets to the controller, which receives the window by
 * reference and can reach the rows through the methods that forward to Modelo. The constructor's
 * order matters: widgets first, then the controller, then the connections, then the first load.
 * Closing the window runs the controller's sair.
 */
#include "notifications/notificacoes_ux.h"

#include "kit/janelas.h"
#include "kit/widgets_comuns.h"
#include "notifications/notificacoes_modelo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace termovix::notificacoes {

Notificacoes_ux::Notificacoes_ux(QWidget* pai, Ambiente& amb, const QList<ItemNotificacao>&,
    const QString& usuario, qlonglong id_usuario, Opcoes opcoes)
    : QWidget(pai)
{
    setWindowTitle(QStringLiteral("Notificações"));
    auto* layout = new QVBoxLayout(this);

    auto* cabecalho = new QHBoxLayout;
    auto* sino = new QLabel(QStringLiteral("\U0001F56D"), this);
    auto* titulo = new QLabel(QStringLiteral("Notificações"), this);
    QFont grande = titulo->font();
    grande.setPointSize(grande.pointSize() * 2);
    grande.setBold(true);
    sino->setFont(grande);
    titulo->setFont(grande);
    cabecalho->addWidget(sino);
    cabecalho->addWidget(titulo);
    cabecalho->addStretch();
    layout->addLayout(cabecalho);

    auto* linha_filtro = new QHBoxLayout;
    linha_filtro->addWidget(new QLabel(QStringLiteral("Filtro:"), this));
    filtro = new QComboBox(this);
    // The first item added moves the combo's index from -1 to 0. Nothing is connected yet, so this
    // does not start a load.
    filtro->addItems({ texto_instrumentos, texto_padroes });
    linha_filtro->addWidget(filtro);
    lnk_atualizar = widgets::link(QStringLiteral("Atualizar"), this);
    lnk_atualizar->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    linha_filtro->addWidget(lnk_atualizar);
    linha_filtro->addStretch();
    layout->addLayout(linha_filtro);

    modelo_ = new Modelo(this);
    tabela = new QTableView(this);
    tabela->setModel(modelo_);
    tabela->setColumnHidden(Modelo::col_parte, true);
    // This stops text editors from opening but not the ticks: a check box click goes through the
    // delegate straight to Modelo::setData.
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->verticalHeader()->setVisible(false);
    // Every message has two lines: one fixed height fits them all, and the view
    // never measures a row. A narrow window elides a line rather than wrap it into
    // a third that the row could not show.
    tabela->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Two text lines plus 10 pixels: a line spacing of 16 gives rows of 42.
    tabela->verticalHeader()->setDefaultSectionSize(2 * tabela->fontMetrics().lineSpacing() + 10);
    tabela->horizontalHeader()->setSectionResizeMode(Modelo::col_mensagem, QHeaderView::Stretch);
    tabela->setWordWrap(false);
    layout->addWidget(tabela, 1);

    auto* linha_links = new QHBoxLayout;
    lnk_marcar = widgets::link(QStringLiteral("Marcar/Desmarcar todas"), this);
    lnk_calibrar = widgets::link(QStringLiteral("Executar calibração"), this);
    linha_links->addWidget(lnk_marcar);
    linha_links->addStretch();
    linha_links->addWidget(lnk_calibrar);
    layout->addLayout(linha_links);

    selecionados = new QLabel(QStringLiteral("Selecionados: 0"), this);
    layout->addWidget(selecionados);

    auto* botoes = new QHBoxLayout;
    btn_excluir = new QPushButton(QStringLiteral("Excluir selecionadas"), this);
    btn_sair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    botoes->addWidget(btn_excluir);
    botoes->addStretch();
    botoes->addWidget(btn_sair);
    layout->addLayout(botoes);

    resize(size_width(700), size_height(500));
    // No row is focused yet, so the calibration link starts disabled. Nothing in this class
    // enables it again.
    lnk_calibrar->setEnabled(false);

    // The controller gets a reference to this window, so the widgets it may touch must already
    // exist.
    notificacoes_
        = std::make_unique<Notificacoes>(*this, amb, Sessao { usuario, id_usuario }, std::move(opcoes));
    // The lambdas below keep this raw pointer, so notificacoes_ must not be replaced while the
    // connections exist.
    Notificacoes* n = notificacoes_.get();

    connect(filtro, &QComboBox::currentIndexChanged, this, [n] { n->carregar_notificacoes(); });
    connect(lnk_atualizar, &QPushButton::clicked, this, [n] { n->atualizar(); });
    connect(lnk_marcar, &QPushButton::clicked, this, [n] { n->marcar_todas(); });
    connect(btn_excluir, &QPushButton::clicked, this, [n] { n->excluir(); });
    connect(lnk_calibrar, &QPushButton::clicked, this, [n] { n->executar_calibracao(); });
    connect(btn_sair, &QPushButton::clicked, this, [this] { on_closing(this); });
    // A tick toggles on the mouse release, and so does the focused row.
    connect(modelo_, &Modelo::marcacao_mudou, this, [n] { n->evento_selecionar(); });
    // Moving to another row triggers the same handler as a tick, although it leaves the ticks
    // alone.
    connect(tabela->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [n] { n->evento_selecionar(); });
    connect(tabela, &QTableView::doubleClicked, this, [n] { n->carrega_cadastro_instrumento(); });

    // The first load is explicit, since the combo's initial index change happened before its
    // signal was connected.
    n->carregar_notificacoes();
    filtro->setFocus();
}

Notificacoes_ux::~Notificacoes_ux() = default;

void Notificacoes_ux::mostrar_itens(const QList<ItemNotificacao>& itens)
{
    // Resetting the model clears the current row. With the selection model's signals blocked,
    // evento_selecionar does not run halfway through the replacement; a caller that needs it
    // afterwards must call it itself.
    const QSignalBlocker bloqueio(tabela->selectionModel());
    modelo_->substituir(itens);
}

// Returns a copy, which stays valid after the row is removed. The row must exist, as the model
// does not check it.
ItemNotificacao Notificacoes_ux::item(int linha) const
{
    return modelo_->item(linha);
}

bool Notificacoes_ux::marcada(int linha) const
{
    return modelo_->marcada(linha);
}

void Notificacoes_ux::marcar(int linha, bool sim)
{
    modelo_->marcar(linha, sim);
}

void Notificacoes_ux::marcar_todas(bool sim)
{
    modelo_->marcar_todas(sim);
}

int Notificacoes_ux::quantas_marcadas() const
{
    return modelo_->quantas_marcadas();
}

void Notificacoes_ux::remover(const QList<int>& linhas)
{
    // Removing the focused row moves the current index. The blocker keeps that from reaching
    // evento_selecionar while rows are still being taken out run by run.
    const QSignalBlocker bloqueio(tabela->selectionModel());
    modelo_->remover(linhas);
}

int Notificacoes_ux::linhas() const
{
    return modelo_->rowCount();
}

// The focused row is the view's current index and has nothing to do with the ticks; -1 means there
// is none.
int Notificacoes_ux::linha_focada() const
{
    const QModelIndex atual = tabela->currentIndex();
    return atual.isValid() ? atual.row() : -1;
}

void Notificacoes_ux::keyPressEvent(QKeyEvent* evento)
{
    // Qt hands a key press to the parent when the focused control ignores it, which is how Esc
    // arrives here. It takes the same path as btn_sair.
    if (evento->key() == Qt::Key_Escape) {
        on_closing(this);
        return;
    }
    QWidget::keyPressEvent(evento);
}

void Notificacoes_ux::closeEvent(QCloseEvent* evento)
{
    // The controller's sair runs first, while the window and its rows still exist. The event is
    // then accepted unconditionally, so sair has no say in whether the window closes.
    notificacoes_->sair();
    evento->accept();
}

} // namespace termovix::notificacoes
