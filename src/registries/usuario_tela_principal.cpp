#include "registries/usuario_tela_principal.h"

#include "registries/erros_banco.h"
#include "registries/tabela_lista.h"
#include "registries/usuario_tela_cadastro.h"
#include "registries/usuarios.h"
#include "shell/ambiente.h"

#include <QButtonGroup>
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

Usuario_tela_principal::Usuario_tela_principal(Ambiente& amb, QWidget* pai) : QWidget(pai, Qt::Window), amb_(amb)
{
    setWindowTitle(QStringLiteral("Usuários"));
    setWindowState(Qt::WindowMaximized);
    construir();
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

    auto* situacao = new QGroupBox(QStringLiteral("Situação"), busca);
    auto* linha_situacao = new QHBoxLayout(situacao);
    todos = new QRadioButton(QStringLiteral("Todos"), situacao);
    ativo = new QRadioButton(QStringLiteral("Ativo"), situacao);
    inativo = new QRadioButton(QStringLiteral("Inativo"), situacao);
    auto* grupo = new QButtonGroup(situacao);
    for (QRadioButton* r : {todos, ativo, inativo}) {
        grupo->addButton(r);
        linha_situacao->addWidget(r);
    }
    ativo->setChecked(true);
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
    rodape->addWidget(new QLabel(QStringLiteral("Selecionado: "), this));
    selecionado_id = new QLineEdit(this);
    selecionado_id->setReadOnly(true);
    selecionado_id->setMaximumWidth(80);
    selecionado_nome = new QLineEdit(this);
    selecionado_nome->setReadOnly(true);
    rodape->addWidget(selecionado_id);
    rodape->addWidget(selecionado_nome, 1);
    btn_editar = new QPushButton(QStringLiteral("Editar"), this);
    btn_excluir = new QPushButton(QStringLiteral("Excluir"), this);
    btn_visualizar = new QPushButton(QStringLiteral("Visualizar"), this);
    rodape->addWidget(btn_editar);
    rodape->addWidget(btn_excluir);
    rodape->addWidget(btn_visualizar);
    raiz->addLayout(rodape);

    connect(btn_pesquisar, &QPushButton::clicked, this, &Usuario_tela_principal::pesquisar);
    connect(btn_limpar, &QPushButton::clicked, this, &Usuario_tela_principal::limpar);
    connect(codigo, &QLineEdit::returnPressed, this, &Usuario_tela_principal::pesquisar);
    connect(usuario, &QLineEdit::returnPressed, this, &Usuario_tela_principal::pesquisar);
    connect(btn_editar, &QPushButton::clicked, this, &Usuario_tela_principal::editar);
    connect(btn_excluir, &QPushButton::clicked, this, &Usuario_tela_principal::excluir);
    connect(btn_visualizar, &QPushButton::clicked, this, &Usuario_tela_principal::visualizar);
    connect(tabela, &QTableView::doubleClicked, this, &Usuario_tela_principal::visualizar);
    connect(tabela->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Usuario_tela_principal::selecao_mudou);
    registros::atalho_widget(tabela, QKeySequence(Qt::Key_Delete), [this] { excluir(); });
    selecao_mudou();
}

void Usuario_tela_principal::pesquisar()
{
    usuarios::FiltroUsuarios filtro;
    filtro.codigo = codigo->text();
    filtro.nome = usuario->text();
    filtro.situacao = todos->isChecked()     ? FiltroSituacao::todos
                      : inativo->isChecked() ? FiltroSituacao::inativo
                                             : FiltroSituacao::ativo;
    Connector banco = registros::conector_com_caixa(amb_, this);
    QList<QStringList> linhas;
    for (const usuarios::LinhaUsuario& u : usuarios::buscar(banco, filtro))
        linhas.append({QString::number(u.id), u.nome, u.situacao});
    registros::preencher(modelo, {QStringLiteral("Código"), QStringLiteral("Usuário"), QStringLiteral("Situação")},
                         linhas);
    selecao_mudou();
    registros::selecionar_primeira(tabela);
}

void Usuario_tela_principal::limpar()
{
    codigo->clear();
    usuario->clear();
}

void Usuario_tela_principal::selecao_mudou()
{
    const std::optional<int> linha = registros::linha_selecionada(tabela);
    selecionado_id->setText(linha ? registros::texto_celula(tabela, *linha, 0) : QString());
    selecionado_nome->setText(linha ? registros::texto_celula(tabela, *linha, 1) : QString());
    for (QPushButton* b : {btn_editar, btn_excluir, btn_visualizar})
        b->setEnabled(linha.has_value());
}

qlonglong Usuario_tela_principal::id_selecionado() const
{
    const std::optional<int> linha = registros::linha_selecionada(tabela);
    return linha ? registros::texto_celula(tabela, *linha, 0).toLongLong() : 0;
}

void Usuario_tela_principal::editar()
{
    if (!registros::linha_selecionada(tabela))
        return;
    QPointer<Usuario_tela_principal> eu(this);
    abrir_usuario(amb_, Modo::editar, id_selecionado(), [eu] {
        if (eu)
            eu->pesquisar();
    },
                  usuarios::Origem::programa, this);
}

void Usuario_tela_principal::visualizar()
{
    if (!registros::linha_selecionada(tabela))
        return;
    abrir_usuario(amb_, Modo::visualizar, id_selecionado(), {}, usuarios::Origem::programa, this);
}

void Usuario_tela_principal::excluir()
{
    if (!registros::linha_selecionada(tabela)) {
        amb_.mensagens->erro(this, QString(), QStringLiteral("Não há dados para excluir"));
        return;
    }
    const qlonglong id = id_selecionado();
    const auto resposta = amb_.mensagens->sim_nao_cancelar(
        this, QString(), QStringLiteral("Deseja realmente excluir o registro %1?").arg(id));
    if (resposta != Mensagens::Resposta::sim)
        return;
    Connector banco = registros::conector_com_caixa(amb_, this);
    if (usuarios::excluir(banco, id))
        pesquisar();
}

} // namespace termovix
