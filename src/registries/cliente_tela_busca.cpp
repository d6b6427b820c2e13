/*
 * Lets the user search customers and hands the id of the chosen one to a callback. The constructor
 * builds the widgets, connects them and runs the first search. Each search refills the model from
 * the database and then refreshes the fields showing the selection. Button and double click both
 * end in definir, which reads the id back from the table, calls the callback and closes the
 * window.
 */
#include "registries/cliente_tela_busca.h"

#include "base/ambiente.h"
#include "kit/janelas.h"
#include "registries/clientes.h"
#include "registries/lista_comum.h"
#include "registries/tabela_lista.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace termovix {

Cliente_tela_busca::Cliente_tela_busca(Ambiente& amb, std::function<void(qlonglong)> definir, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
    , definir_(std::move(definir))
{
    setWindowTitle(QString());
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Selecione um cliente"), this));

    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Buscar por:"), this));
    buscar_por = new QComboBox(this);
    buscar_por->addItems({ QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CPF/CNPJ") });
    // Index 1 is "Nome"; with the empty text field it makes the first search list every customer.
    buscar_por->setCurrentIndex(1);
    linha->addWidget(buscar_por);
    texto = new QLineEdit(this);
    linha->addWidget(texto, 1);
    btn_buscar = new QPushButton(QStringLiteral("Buscar"), this);
    linha->addWidget(btn_buscar);
    raiz->addLayout(linha);

    modelo = new QStandardItemModel(this);
    tabela = registros::criar_tabela(this, modelo);
    tabela->setMinimumSize(520, 300);
    raiz->addWidget(tabela, 1);

    auto* rodape = new QHBoxLayout;
    registros::criar_selecionado(this, rodape, selecionado_id, selecionado_nome);
    btn_definir = new QPushButton(QStringLiteral("Definir"), this);
    rodape->addWidget(btn_definir);
    raiz->addLayout(rodape);

    connect(texto, &QLineEdit::returnPressed, this, &Cliente_tela_busca::buscar);
    connect(btn_buscar, &QPushButton::clicked, this, &Cliente_tela_busca::buscar);
    connect(btn_definir, &QPushButton::clicked, this, &Cliente_tela_busca::definir);
    connect(tabela, &QTableView::doubleClicked, this, &Cliente_tela_busca::definir);
    connect(tabela->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &Cliente_tela_busca::selecao_mudou);
    registros::atalho_janela(this, QKeySequence(Qt::Key_Escape), [this] { on_closing(this); });

    // Runs last because buscar uses the combo, the text field, the model and the selection fields
    // created above.
    buscar();
    texto->setFocus(Qt::OtherFocusReason);
}

void Cliente_tela_busca::buscar()
{
    // Same order as the items of buscar_por: index 2, "CPF/CNPJ", picks cpf_cnpj. A new choice
    // must be added at the same position in both. An index of -1, no current item, is raised to 0
    // and searches by codigo.
    static const clientes::CampoBusca campos[]
        = { clientes::CampoBusca::codigo, clientes::CampoBusca::nome, clientes::CampoBusca::cpf_cnpj };
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    QList<QStringList> linhas;
    for (const clientes::LinhaCliente& c :
        clientes::buscar_para_escolha(banco, campos[std::max(0, buscar_por->currentIndex())], texto->text()))
        linhas.append({ QString::number(c.id), c.nome, c.cpf_cnpj });
    registros::preencher(
        modelo, { QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CPF/CNPJ") }, linhas);
    // Called directly so that the selection fields match the new rows even if refilling the model
    // emits no selectionChanged.
    selecao_mudou();
}

void Cliente_tela_busca::selecao_mudou()
{
    registros::mostrar_selecionado(tabela, selecionado_id, selecionado_nome);
}

void Cliente_tela_busca::definir()
{
    // The row comes from the table's selection, not from the index a double click delivers.
    const std::optional<int> linha = registros::linha_selecionada(tabela);
    if (!linha) {
        amb_.mensagens->erro(this, QString(), QStringLiteral("Nenhum cliente foi selecionado"));
        return;
    }
    // Column 0 is the id that buscar wrote as text, so moving the columns there breaks this
    // conversion.
    const qlonglong id = registros::texto_celula(tabela, *linha, 0).toLongLong();
    if (definir_)
        definir_(id);
    on_closing(this);
}

} // namespace termovix
