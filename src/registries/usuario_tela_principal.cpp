/*
 * Searches users and opens, edits or deletes the selected one. pesquisar is the centre: it runs at
 * opening, from the button or Enter, and after a save or deletion, and refills the table from the
 * current filters. Each change of selection passes through selecao_mudou, which sets the buttons
 * from the selection and administrador_. That flag is read once at opening and only steers the
 * window; deleting looks up the acting user again.
 */
#include "registries/usuario_tela_principal.h"

#include "base/ambiente.h"
#include "registries/lista_comum.h"
#include "registries/tabela_lista.h"
#include "registries/usuario_tela_cadastro.h"
#include "registries/usuarios.h"
#include "shell/acesso_total.h"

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

using registros::Modo;

Usuario_tela_principal::Usuario_tela_principal(Ambiente& amb, qlonglong id_ator, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
    , id_ator_(id_ator)
{
    setWindowTitle(QStringLiteral("Usuários"));
    setWindowState(Qt::WindowMaximized);
    construir();
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    // Set before pesquisar, whose call to selecao_mudou decides from it whether editing and
    // deleting are offered.
    administrador_ = usuarios::ator(banco, id_ator_).administrador;
    // Shows all situations when accounts await activation, so that the first search includes the
    // inactive ones.
    if (administrador_ && usuarios_aguardando_ativacao(banco) > 0)
        todos->setChecked(true);
    pesquisar();
}

void Usuario_tela_principal::construir()
{
    auto* raiz = new QVBoxLayout(this);
    auto* busca = new QGroupBox(QStringLiteral("Pesquisar Usuário"), this);
    auto* grade = new QGridLayout(busca);
    codigo = new QLineEdit(busca);
    usuario = new QLineEdit(busca);
    grade->addWidget(new QLabel(QStringLiteral("Código"), busca), 0, 0);
    grade->addWidget(codigo, 1, 0);
    grade->addWidget(new QLabel(QStringLiteral("Usuário"), busca), 0, 1);
    grade->addWidget(usuario, 1, 1);

    auto* situacao = registros::criar_filtro_situacao(busca, todos, ativo, inativo);
    grade->addWidget(situacao, 0, 2, 2, 1);

    btn_pesquisar = new QPushButton(QStringLiteral("Pesquisar"), busca);
    btn_limpar = new QPushButton(QStringLiteral("Limpar"), busca);
    grade->addWidget(btn_pesquisar, 1, 3);
    grade->addWidget(btn_limpar, 1, 4);
    grade->setColumnStretch(1, 1);
    raiz->addWidget(busca);

    raiz->addWidget(new QLabel(QStringLiteral("Usuários"), this));
    modelo = new QStandardItemModel(this);
    tabela = registros::criar_tabela(this, modelo);
    raiz->addWidget(tabela, 1);

    auto* rodape = new QHBoxLayout;
    registros::criar_selecionado(this, rodape, selecionado_id, selecionado_nome);
    registros::criar_acoes(this, rodape, tabela, btn_editar, btn_excluir, btn_visualizar,
        { [this] { editar(); }, [this] { excluir(); }, [this] { visualizar(); } });
    raiz->addLayout(rodape);

    connect(btn_pesquisar, &QPushButton::clicked, this, &Usuario_tela_principal::pesquisar);
    connect(btn_limpar, &QPushButton::clicked, this, &Usuario_tela_principal::limpar);
    connect(codigo, &QLineEdit::returnPressed, this, &Usuario_tela_principal::pesquisar);
    connect(usuario, &QLineEdit::returnPressed, this, &Usuario_tela_principal::pesquisar);
    // Belongs to the selection model the table has now. Giving the table another model later would
    // create a new selection model and lose this connection.
    connect(tabela->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &Usuario_tela_principal::selecao_mudou);
    // No signal has fired yet, so the buttons get their starting state by a direct call.
    selecao_mudou();
}

void Usuario_tela_principal::pesquisar()
{
    usuarios::FiltroUsuarios filtro;
    filtro.codigo = codigo->text();
    filtro.nome = usuario->text();
    filtro.situacao = registros::filtro_marcado(todos, inativo);
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    QList<QStringList> linhas;
    for (const usuarios::LinhaUsuario& u : usuarios::buscar(banco, filtro))
        linhas.append({ QString::number(u.id), u.nome, u.situacao });
    registros::preencher(
        modelo, { QStringLiteral("Código"), QStringLiteral("Usuário"), QStringLiteral("Situação") }, linhas);
    // Resetting a model drops the selection without a selectionChanged signal. Without this call,
    // an empty result could leave the old user displayed and the buttons enabled.
    selecao_mudou();
    registros::selecionar_primeira(tabela);
}

// Empties the two text fields only: the situation filter and the rows shown stay until the next
// search.
void Usuario_tela_principal::limpar()
{
    codigo->clear();
    usuario->clear();
}

// Viewing needs just a selected row; editing and deleting also need an administrator.
void Usuario_tela_principal::selecao_mudou()
{
    const std::optional<int> linha = registros::mostrar_selecionado(tabela, selecionado_id, selecionado_nome);
    btn_visualizar->setEnabled(linha.has_value());
    for (QPushButton* b : { btn_editar, btn_excluir })
        b->setEnabled(linha.has_value() && administrador_);
}

void Usuario_tela_principal::editar()
{
    // Repeats the conditions of the button, so the method holds by itself however it is called.
    if (!administrador_ || !registros::linha_selecionada(tabela))
        return;
    // Turns null when this window is destroyed, so a save finishing later skips the refresh
    // instead of calling a deleted object.
    QPointer<Usuario_tela_principal> eu(this);
    abrir_usuario(
        amb_, Modo::editar, registros::id_selecionado(tabela),
        [eu] {
            if (eu)
                eu->pesquisar();
        },
        usuarios::Origem::programa, this, id_ator_);
}

void Usuario_tela_principal::visualizar()
{
    if (!registros::linha_selecionada(tabela))
        return;
    // The save callback is empty because viewing changes nothing that the list would have to
    // reload.
    abrir_usuario(amb_, Modo::visualizar, registros::id_selecionado(tabela), {}, usuarios::Origem::programa,
        this, id_ator_);
}

void Usuario_tela_principal::excluir()
{
    if (!administrador_)
        return;
    // Empty when there is no deletion to carry out, and then the list stays as it is.
    const std::optional<qlonglong> id = registros::confirmar_exclusao(amb_, this, tabela);
    if (!id)
        return;
    Connector banco = amb_.conector(this, AvisoFalha::caixa);
    // The acting user is read afresh, so access changed since the window opened counts here,
    // unlike in administrador_.
    const usuarios::Recusa recusa = usuarios::excluir(banco, usuarios::ator(banco, id_ator_), *id);
    // Reloads the list only after a real deletion. The refusal text is kept for a working
    // database, so a failed one is not presented as a refusal.
    if (recusa == usuarios::Recusa::nenhuma)
        pesquisar();
    else if (!banco.falhou())
        amb_.mensagens->erro(this, QString(), usuarios::texto_recusa(recusa));
}

} // namespace termovix
