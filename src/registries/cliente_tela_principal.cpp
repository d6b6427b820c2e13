/*
 * Lists customers in a table and edits, shows or deletes the selected one. carregar is the one way
 * rows get into the table: it turns the search fields into a filter, replaces the rows and selects
 * the first. The constructor calls it for every situation, and pesquisar with the marked one.
 * Saves and deletions also go through pesquisar, so the refreshed list follows the search fields
 * as they stand then.
 */
#include "registries/cliente_tela_principal.h"

#include "base/ambiente.h"
#include "registries/cliente_tela_cadastro.h"
#include "registries/clientes.h"
#include "registries/lista_comum.h"
#include "registries/tabela_lista.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace termovix {

using registros::FiltroSituacao;
using registros::Modo;

Cliente_tela_principal::Cliente_tela_principal(Ambiente& amb, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
{
    setWindowTitle(QStringLiteral("Clientes"));
    setWindowState(Qt::WindowMaximized);
    construir();
    // Needs the widgets from construir. The text fields are still empty, so only the situation has
    // to be overridden to get every customer.
    carregar(true);
}

void Cliente_tela_principal::construir()
{
    auto* raiz = new QVBoxLayout(this);
    auto* busca = new QGroupBox(QStringLiteral("Pesquisar cliente"), this);
    auto* grade = new QGridLayout(busca);
    codigo = new QLineEdit(busca);
    nome = new QLineEdit(busca);
    cpf_cnpj = new QLineEdit(busca);
    rg = new QLineEdit(busca);
    const QList<QPair<QString, QLineEdit*>> entradas
        = { { QStringLiteral("Código"), codigo }, { QStringLiteral("Nome"), nome },
              { QStringLiteral("CPF / CNPJ"), cpf_cnpj }, { QStringLiteral("RG / Inscrição Estadual"), rg } };
    int coluna = 0;
    // Captions go in row 0 and inputs in row 1, one column per entry, and Enter in any of the four
    // starts the search.
    for (const auto& [rotulo, entrada] : entradas) {
        grade->addWidget(new QLabel(rotulo, busca), 0, coluna);
        grade->addWidget(entrada, 1, coluna);
        connect(entrada, &QLineEdit::returnPressed, this, &Cliente_tela_principal::pesquisar);
        ++coluna;
    }
    // Column 1 holds the name, which takes the spare width; it follows the order of entradas.
    grade->setColumnStretch(1, 1);

    auto* situacao = registros::criar_filtro_situacao(busca, todos, ativo, inativo);
    // Four entries leave coluna at 4, so the filter takes column 4 over both rows and the buttons
    // columns 5 and 6. A further entry would shift all three along.
    grade->addWidget(situacao, 0, coluna++, 2, 1);
    btn_pesquisar = new QPushButton(QStringLiteral("Pesquisar"), busca);
    btn_limpar = new QPushButton(QStringLiteral("Limpar"), busca);
    grade->addWidget(btn_pesquisar, 1, coluna++);
    grade->addWidget(btn_limpar, 1, coluna);
    raiz->addWidget(busca);

    raiz->addWidget(new QLabel(QStringLiteral("Clientes"), this));
    modelo = new QStandardItemModel(this);
    tabela = registros::criar_tabela(this, modelo);
    raiz->addWidget(tabela, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    // The functions stand in the same order as the buttons before them: edit, delete, view.
    registros::criar_acoes(this, rodape, tabela, btn_editar, btn_excluir, btn_visualizar,
        { [this] { editar(); }, [this] { excluir(); }, [this] { visualizar(); } });
    raiz->addLayout(rodape);

    connect(btn_pesquisar, &QPushButton::clicked, this, &Cliente_tela_principal::pesquisar);
    connect(btn_limpar, &QPushButton::clicked, this, &Cliente_tela_principal::limpar);
    connect(tabela->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &Cliente_tela_principal::selecao_mudou);
    // The table is still empty, so this disables the three buttons until a row is selected.
    selecao_mudou();
}

void Cliente_tela_principal::carregar(bool todas_situacoes)
{
    clientes::FiltroClientes filtro;
    filtro.codigo = codigo->text();
    filtro.nome = nome->text();
    filtro.cpf_cnpj = cpf_cnpj->text();
    filtro.rg = rg->text();
    filtro.situacao = todas_situacoes ? FiltroSituacao::todos : registros::filtro_marcado(todos, inativo);
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    QList<QStringList> linhas;
    // The eight values must keep the order of the eight headings below, or they would stand under
    // the wrong column.
    for (const clientes::LinhaCliente& c : clientes::buscar(banco, filtro))
        linhas.append({ QString::number(c.id), c.nome, c.cpf_cnpj, c.rg, c.email, c.telefone1, c.telefone2,
            c.situacao });
    registros::preencher(modelo,
        { QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CPF/CNPJ"),
            QStringLiteral("RG/Inscrição estadual"), QStringLiteral("E-mail"), QStringLiteral("Telefone 1"),
            QStringLiteral("Telefone 2"), QStringLiteral("Situação") },
        linhas);
    // Covers an empty result: there is no row to select afterwards and so no signal, and the
    // buttons must be disabled here. With rows, selecting the first one enables them again through
    // selectionChanged.
    selecao_mudou();
    registros::selecionar_primeira(tabela);
}

void Cliente_tela_principal::pesquisar()
{
    carregar(false);
}

// Empties the texts only. The "Situação" choice stays as it is, and the table keeps its rows until
// the next search.
void Cliente_tela_principal::limpar()
{
    for (QLineEdit* e : { codigo, nome, cpf_cnpj, rg })
        e->clear();
}

void Cliente_tela_principal::selecao_mudou()
{
    const bool tem = registros::linha_selecionada(tabela).has_value();
    for (QPushButton* b : { btn_editar, btn_excluir, btn_visualizar })
        b->setEnabled(tem);
}

void Cliente_tela_principal::editar()
{
    // The method is public and can be called while its button is disabled; without a row there is
    // no id to open.
    if (!registros::linha_selecionada(tabela))
        return;
    // The callback runs at the save, when this list may already be gone. The QPointer turns null
    // once the list is destroyed, and the refresh is then skipped; a captured this would dangle.
    QPointer<Cliente_tela_principal> eu(this);
    abrir_cliente(
        amb_, Modo::editar, registros::id_selecionado(tabela),
        [eu] {
            if (eu)
                eu->pesquisar();
        },
        this);
}

void Cliente_tela_principal::visualizar()
{
    if (!registros::linha_selecionada(tabela))
        return;
    // Nothing can be saved in this mode, so there is no callback and the list is not refreshed.
    abrir_cliente(amb_, Modo::visualizar, registros::id_selecionado(tabela), {}, this);
}

void Cliente_tela_principal::excluir()
{
    // Without an id nothing is deleted, and the list keeps its rows and selection.
    const std::optional<qlonglong> id = registros::confirmar_exclusao(amb_, this, tabela);
    if (!id)
        return;
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    // Searches again only after a successful deletion; on a failure the row stays listed.
    if (clientes::excluir(banco, *id))
        pesquisar();
}

} // namespace termovix
