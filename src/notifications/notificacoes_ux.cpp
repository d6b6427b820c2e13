#include "notifications/notificacoes_ux.h"

#include "kit/janelas.h"
#include "kit/widgets_comuns.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace termovix::notificacoes {

namespace {

enum Coluna { col_codigo, col_mensagem, col_parte };
// Whether the row comes from a standard, kept on its code cell.
constexpr int papel_origem = Qt::UserRole;

} // namespace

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
    filtro->addItems({ texto_instrumentos, texto_padroes });
    linha_filtro->addWidget(filtro);
    lnk_atualizar = widgets::link(QStringLiteral("Atualizar"), this);
    lnk_atualizar->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    linha_filtro->addWidget(lnk_atualizar);
    linha_filtro->addStretch();
    layout->addLayout(linha_filtro);

    tabela = new QTableWidget(0, 3, this);
    tabela->setHorizontalHeaderLabels(
        { QStringLiteral("Código"), QStringLiteral("Mensagem"), QStringLiteral("nome_esp") });
    tabela->setColumnHidden(col_parte, true);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->verticalHeader()->setVisible(false);
    // Rows follow their two-line messages through every rebuild and column resize.
    tabela->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabela->horizontalHeader()->setSectionResizeMode(col_mensagem, QHeaderView::Stretch);
    tabela->setWordWrap(true);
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
    lnk_calibrar->setEnabled(false);

    notificacoes_
        = std::make_unique<Notificacoes>(*this, amb, Sessao { usuario, id_usuario }, std::move(opcoes));
    Notificacoes* n = notificacoes_.get();

    connect(filtro, &QComboBox::currentIndexChanged, this, [n] { n->carregar_notificacoes(); });
    connect(lnk_atualizar, &QPushButton::clicked, this, [n] { n->atualizar(); });
    connect(lnk_marcar, &QPushButton::clicked, this, [n] { n->marcar_todas(); });
    connect(btn_excluir, &QPushButton::clicked, this, [n] { n->excluir(); });
    connect(lnk_calibrar, &QPushButton::clicked, this, [n] { n->executar_calibracao(); });
    connect(btn_sair, &QPushButton::clicked, this, [this] { on_closing(this); });
    // A tick toggles on the mouse release, and so does the focused row.
    connect(tabela, &QTableWidget::itemChanged, this, [n] { n->evento_selecionar(); });
    connect(tabela, &QTableWidget::currentCellChanged, this, [n] { n->evento_selecionar(); });
    connect(tabela, &QTableWidget::cellDoubleClicked, this, [n] { n->carrega_cadastro_instrumento(); });

    n->carregar_notificacoes();
    filtro->setFocus();
}

Notificacoes_ux::~Notificacoes_ux() = default;

void Notificacoes_ux::mostrar_itens(const QList<ItemNotificacao>& itens)
{
    const QSignalBlocker bloqueio(tabela);
    tabela->setRowCount(0);
    tabela->setRowCount(int(itens.size()));
    for (int i = 0; i < itens.size(); ++i) {
        auto* codigo = new QTableWidgetItem(itens[i].id_instrumento);
        codigo->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        codigo->setCheckState(Qt::Unchecked);
        codigo->setData(papel_origem, itens[i].de_padrao);
        tabela->setItem(i, col_codigo, codigo);
        auto* mensagem = new QTableWidgetItem(itens[i].msg);
        mensagem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        tabela->setItem(i, col_mensagem, mensagem);
        tabela->setItem(i, col_parte, new QTableWidgetItem(itens[i].nome_esp));
    }
}

ItemNotificacao Notificacoes_ux::item(int linha) const
{
    const QTableWidgetItem* codigo = tabela->item(linha, col_codigo);
    return { codigo->text(), tabela->item(linha, col_mensagem)->text(),
        tabela->item(linha, col_parte)->text(), codigo->data(papel_origem).toBool() };
}

bool Notificacoes_ux::marcada(int linha) const
{
    return tabela->item(linha, col_codigo)->checkState() == Qt::Checked;
}

void Notificacoes_ux::marcar(int linha, bool sim)
{
    const QSignalBlocker bloqueio(tabela);
    tabela->item(linha, col_codigo)->setCheckState(sim ? Qt::Checked : Qt::Unchecked);
}

void Notificacoes_ux::remover(int linha)
{
    const QSignalBlocker bloqueio(tabela);
    tabela->removeRow(linha);
}

int Notificacoes_ux::linhas() const
{
    return tabela->rowCount();
}

int Notificacoes_ux::linha_focada() const
{
    return tabela->currentRow();
}

void Notificacoes_ux::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        on_closing(this);
        return;
    }
    QWidget::keyPressEvent(evento);
}

void Notificacoes_ux::closeEvent(QCloseEvent* evento)
{
    notificacoes_->sair();
    evento->accept();
}

} // namespace termovix::notificacoes
