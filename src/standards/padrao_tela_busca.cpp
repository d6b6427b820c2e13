/*
 * Builds the search window shared by the standard pickers and keeps its table, selection fields
 * and buttons in step. buscar runs the query for the chosen option and text and refills the table;
 * selecao_alterada copies the selected row into the read-only fields; definir passes the row's
 * texts to escolhido, which the derived picker implements. The table is the one source of the
 * selection: the fields below it are display only and are not read back. The constructor runs the
 * first search itself.
 */
#include "standards/padrao_tela_busca.h"

#include "base/ambiente.h"
#include "kit/janelas.h"
#include "kit/widgets_comuns.h"
#include "standards/icones.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace termovix::padroes {

Padrao_tela_busca::Padrao_tela_busca(Ambiente& amb, TipoBusca tipo, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
    , tipo_(tipo)
    , criterios_(new QButtonGroup(this))
{
    setMinimumSize(size_width(760), size_height(460));

    auto* legenda = widgets::negrito(legenda_busca(tipo), this);

    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(new QLabel(QStringLiteral("Buscar por:    "), this));
    const QList<CriterioBusca> criterios = criterios_busca(tipo);
    // The button id is the index in criterios, and buscar passes that id on through checkedId, so
    // ids and list order must stay together. The third option, for example, has i = 2: object name
    // criterio_2 and id 2.
    for (int i = 0; i < criterios.size(); ++i) {
        auto* r = new QRadioButton(criterios[i].rotulo, this);
        r->setObjectName(QStringLiteral("criterio_%1").arg(i));
        criterios_->addButton(r, i);
        opcoes->addWidget(r);
    }
    opcoes->addStretch();
    criterios_->button(criterio_inicial)->setChecked(true);
    // busca_ is created further down; this works because the lambda reads the member when an
    // option is clicked, not when the connection is made. idClicked reacts to clicks, so the
    // setChecked above does not trigger it.
    connect(criterios_, &QButtonGroup::idClicked, this, [this] { busca_->setFocus(); });

    busca_ = new QLineEdit(this);
    busca_->setObjectName(QStringLiteral("busca"));
    auto* lupa = new QToolButton(this);
    lupa->setIcon(icones::lupa());
    lupa->setToolTip(QStringLiteral("Pesquisar"));
    connect(busca_, &QLineEdit::returnPressed, this, &Padrao_tela_busca::buscar);
    connect(lupa, &QToolButton::clicked, this, &Padrao_tela_busca::buscar);
    auto* linha_busca = new QHBoxLayout;
    linha_busca->addWidget(busca_, 1);
    linha_busca->addWidget(lupa);

    const QStringList cabecalhos = cabecalhos_busca(tipo);
    tabela_ = new QTableWidget(0, int(cabecalhos.size()), this);
    tabela_->setObjectName(QStringLiteral("tabela"));
    tabela_->setHorizontalHeaderLabels(cabecalhos);
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->verticalHeader()->hide();
    tabela_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tabela_->horizontalHeader()->setStretchLastSection(true);
    connect(tabela_, &QTableWidget::itemSelectionChanged, this, &Padrao_tela_busca::selecao_alterada);
    connect(tabela_, &QTableWidget::cellDoubleClicked, this, &Padrao_tela_busca::definir);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Selecionado: "), this));
    sel_id_ = widgets::somente_leitura(this, "selecionado_id");
    sel_id_->setMaximumWidth(70);
    sel_identificacao_ = widgets::somente_leitura(this, "selecionado_identificacao");
    rodape->addWidget(sel_id_);
    rodape->addWidget(sel_identificacao_);
    // sel_extra_ stays null for calibrators, so its users test the pointer first. The other types
    // fill it from column 3.
    if (tipo != TipoBusca::calibrador) {
        sel_extra_ = widgets::somente_leitura(this);
        sel_extra_->setObjectName(QStringLiteral("selecionado_extra"));
        sel_extra_->setMaximumWidth(160);
        rodape->addWidget(sel_extra_);
    }
    rodape->addStretch();
    auto* sair = new QPushButton(QStringLiteral("Sair"), this);
    auto* definir = new QPushButton(QStringLiteral("Definir"), this);
    definir->setObjectName(QStringLiteral("definir"));
    connect(sair, &QPushButton::clicked, this, &Padrao_tela_busca::fechar);
    connect(definir, &QPushButton::clicked, this, &Padrao_tela_busca::definir);
    rodape->addWidget(sair);
    rodape->addWidget(definir);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(legenda);
    raiz->addLayout(opcoes);
    raiz->addLayout(linha_busca);
    raiz->addWidget(tabela_, 1);
    raiz->addLayout(rodape);

    busca_->setFocus();
    // Last, because buscar reads criterios_ and busca_ and writes to the table and the selection
    // fields, all of which must exist by now.
    buscar();
}

Padrao_tela_busca::~Padrao_tela_busca() = default;

void Padrao_tela_busca::buscar()
{
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    const Linhas linhas = buscar_padroes(banco, tipo_, criterios_->checkedId(), busca_->text());
    // A failed query leaves the previous rows and selection in place.
    if (banco.falhou())
        return;
    tabela_->clearSelection();
    // Dropping to zero rows first deletes the old items, so a short row in the new result cannot
    // show a cell left from the last search.
    tabela_->setRowCount(0);
    tabela_->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i)
        for (int c = 0; c < linhas[i].size() && c < tabela_->columnCount(); ++c)
            tabela_->setItem(i, c, new QTableWidgetItem(linhas[i][c].toString()));
    tabela_->resizeColumnsToContents();
    selecao_alterada();
}

void Padrao_tela_busca::selecao_alterada()
{
    const QList<QTableWidgetSelectionRange> faixas = tabela_->selectedRanges();
    if (faixas.isEmpty()) {
        sel_id_->clear();
        sel_identificacao_->clear();
        if (sel_extra_)
            sel_extra_->clear();
        return;
    }
    // Row selection in single mode gives at most one row, so the first range's top row is the
    // selected one.
    const int linha = faixas.first().topRow();
    sel_id_->setText(tabela_->item(linha, 0)->text());
    sel_identificacao_->setText(tabela_->item(linha, 1)->text());
    // The edition of a furnace, the type of a sensor.
    if (sel_extra_)
        sel_extra_->setText(tabela_->item(linha, 3)->text());
}

void Padrao_tela_busca::definir()
{
    const QList<QTableWidgetSelectionRange> faixas = tabela_->selectedRanges();
    if (faixas.isEmpty()) {
        recusar(msg_nenhum_selecionado);
        return;
    }
    const int linha = faixas.first().topRow();
    QStringList valores;
    // A cell without an item becomes an empty string, so position n in valores is still column n
    // for escolhido.
    for (int c = 0; c < tabela_->columnCount(); ++c)
        valores << (tabela_->item(linha, c) ? tabela_->item(linha, c)->text() : QString());
    escolhido(valores);
}

void Padrao_tela_busca::recusar(const QString& texto)
{
    amb_.mensagens->erro(this, QString(), texto);
}

void Padrao_tela_busca::fechar()
{
    on_closing(this);
}

} // namespace termovix::padroes
