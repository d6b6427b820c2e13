/*
 * Builds the picker window and runs its cycle of search, selection and confirmation, leaving the
 * query and the effect of "Definir" to subclasses. buscar gets rows from consultar, filters them
 * into mostradas_ and fills the model in the same order. selecao_mudou and definir use the
 * selected row number as an index into mostradas_, so list and model must change together. The
 * constructor runs no search; the subclass has to start the first one. AdicaoTabela is a separate
 * helper that reads and extends the table receiving the choice.
 */
#include "instruments/selecao_tela_busca.h"

#include "base/ambiente.h"
#include "kit/janelas.h"
#include "kit/widgets_comuns.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace termovix {

namespace {
// The remaining columns (unit, channel and connector) are in the model but hidden.
constexpr int colunas_visiveis = 5;
// Has to match the number of values in selecao::Coluna.
constexpr int colunas_linha = 8;
} // namespace

Selecao_tela_busca::Selecao_tela_busca(Ambiente& amb, const QString& legenda,
    const QList<Opcao>& opcoes_busca, const QStringList& cabecalhos, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
{
    // Wide enough for the pickers' longest column heading.
    resize(900, 480);
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = widgets::negrito(legenda, this);
    raiz->addWidget(titulo);

    auto* linha_opcoes = new QHBoxLayout;
    linha_opcoes->addWidget(new QLabel(QStringLiteral("Buscar por:    "), this));
    for (const Opcao& o : opcoes_busca) {
        auto* r = new QRadioButton(o.first, this);
        // Button and column are appended together because coluna() uses the index of the checked
        // button to look up its column.
        opcoes.append(r);
        colunas_.append(o.second);
        linha_opcoes->addWidget(r);
        if (o.second == selecao::Coluna::identificacao)
            r->setChecked(true);
        // Uses clicked, which setChecked does not emit: texto is still null while this loop runs,
        // and the preselection above must not reach the lambda.
        connect(r, &QRadioButton::clicked, this, [this] { texto->setFocus(); });
    }
    linha_opcoes->addStretch();
    raiz->addLayout(linha_opcoes);

    auto* linha_busca = new QHBoxLayout;
    texto = new QLineEdit(this);
    texto->setObjectName(QStringLiteral("texto"));
    btn_buscar = new QPushButton(this);
    btn_buscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btn_buscar->setAutoDefault(false);
    linha_busca->addWidget(texto, 1);
    linha_busca->addWidget(btn_buscar);
    raiz->addLayout(linha_busca);

    modelo = new QStandardItemModel(0, colunas_linha, this);
    QStringList todos = cabecalhos;
    // Blank labels for the columns the caller gave no heading for.
    while (todos.size() < colunas_linha)
        todos.append(QString());
    modelo->setHorizontalHeaderLabels(todos);
    tabela = new QTreeView(this);
    tabela->setModel(modelo);
    tabela->setRootIsDecorated(false);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The model was created with all its columns, so they can be hidden before any row exists.
    for (int c = colunas_visiveis; c < colunas_linha; ++c)
        tabela->setColumnHidden(c, true);
    tabela->setColumnWidth(0, 60);
    tabela->setColumnWidth(1, 130);
    tabela->setColumnWidth(2, 180);
    tabela->setColumnWidth(3, 220);
    raiz->addWidget(tabela, 1);

    auto* linha_sel = new QHBoxLayout;
    linha_sel->addWidget(new QLabel(QStringLiteral("Selecionado: "), this));
    selecionado_id = widgets::somente_leitura(this);
    selecionado_id->setMaximumWidth(80);
    selecionado_identificacao = widgets::somente_leitura(this);
    linha_sel->addWidget(selecionado_id);
    linha_sel->addWidget(selecionado_identificacao, 1);
    raiz->addLayout(linha_sel);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btn_sair = new QPushButton(QStringLiteral("Sair"), this);
    btn_definir = new QPushButton(QStringLiteral("Definir"), this);
    btn_sair->setAutoDefault(false);
    btn_definir->setAutoDefault(false);
    botoes->addWidget(btn_sair);
    botoes->addWidget(btn_definir);
    raiz->addLayout(botoes);

    connect(texto, &QLineEdit::returnPressed, this, &Selecao_tela_busca::buscar);
    connect(btn_buscar, &QPushButton::clicked, this, &Selecao_tela_busca::buscar);
    // setModel creates the selection model, so this connection has to come after it; setting
    // another model later would leave it attached to the old one.
    connect(tabela->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &Selecao_tela_busca::selecao_mudou);
    connect(tabela, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        // Selects the clicked row explicitly so that definir, which reads the selection and not
        // the index, acts on it.
        tabela->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        definir();
    });
    connect(btn_sair, &QPushButton::clicked, this, [this] { on_closing(this); });
    connect(btn_definir, &QPushButton::clicked, this, &Selecao_tela_busca::definir);
    texto->setFocus();
    centralizar_depois(amb_, this);
}

// With no button checked the search falls back to the identification, the same column the
// constructor preselects.
selecao::Coluna Selecao_tela_busca::coluna() const
{
    for (qsizetype i = 0; i < opcoes.size(); ++i)
        if (opcoes[i]->isChecked())
            return colunas_[i];
    return selecao::Coluna::identificacao;
}

void Selecao_tela_busca::buscar()
{
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    const QList<selecao::LinhaSelecao> todas = consultar(banco);
    // Leaving before mostradas_ is replaced keeps the previous list and the model in step after a
    // failed query.
    if (banco.falhou())
        return;
    mostradas_ = selecao::filtrar(todas, coluna(), texto->text());
    modelo->removeRows(0, modelo->rowCount());
    for (const selecao::LinhaSelecao& l : mostradas_) {
        QList<QStandardItem*> itens;
        // value() gives an empty string for a missing position, so a short row still fills all the
        // cells.
        for (int c = 0; c < colunas_linha; ++c)
            itens.append(new QStandardItem(l.value(c)));
        modelo->appendRow(itens);
    }
    selecionado_id->clear();
    selecionado_identificacao->clear();
}

void Selecao_tela_busca::selecao_mudou()
{
    const QModelIndexList linhas = tabela->selectionModel()->selectedRows();
    if (linhas.isEmpty()) {
        selecionado_id->clear();
        selecionado_identificacao->clear();
        return;
    }
    // Valid only while the view shows rows in the order of mostradas_; sorting the table would
    // make this pick the wrong instrument.
    const selecao::LinhaSelecao& l = mostradas_.at(linhas.first().row());
    selecionado_id->setText(l.value(int(selecao::Coluna::id)));
    selecionado_identificacao->setText(l.value(int(selecao::Coluna::identificacao)));
}

void Selecao_tela_busca::definir()
{
    const QModelIndexList linhas = tabela->selectionModel()->selectedRows();
    // The pointer refers to an element of mostradas_, so escolhido must not keep it or use it
    // after a new search has replaced the list.
    escolhido(linhas.isEmpty() ? nullptr : &mostradas_.at(linhas.first().row()));
}

void Selecao_tela_busca::recusar(const QString& texto)
{
    amb_.mensagens->erro(this, QString(), texto);
}

// Without a target table the list is empty. Cells that hold no item are skipped, so the list can
// be shorter than the row count.
QStringList AdicaoTabela::identificacoes() const
{
    QStringList r;
    if (alvo_)
        for (int i = 0; i < alvo_->rowCount(); ++i)
            if (const QStandardItem* item = alvo_->item(i, int(selecao::Coluna::identificacao)))
                r.append(item->text());
    return r;
}

// True with 11 rows and false with 12, so one more row can be appended whenever it holds. A
// missing target also answers false.
bool AdicaoTabela::cabe() const
{
    return alvo_ && alvo_->rowCount() < selecao::limite_tabela;
}

// Tests neither the target, the limit nor duplicates: the caller must have checked cabe() and
// identificacoes() first. The target model takes ownership of the new items.
void AdicaoTabela::acrescentar(const selecao::LinhaSelecao& linha) const
{
    QList<QStandardItem*> itens;
    for (int c = 0; c < colunas_linha; ++c)
        itens.append(new QStandardItem(linha.value(c)));
    alvo_->appendRow(itens);
}

} // namespace termovix
