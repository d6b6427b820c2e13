/*
 * Builds and reads the controls that record lists have in common: the situation filter, the
 * selected-row line, the action buttons and the delete question. The creating functions hand their
 * new widgets back through reference parameters, and the reading functions take those pointers
 * later. Row data comes through linha_selecionada and texto_celula, so a table used here must hold
 * the id in column 0 and the name in column 1. Nothing here deletes a record: confirmar_exclusao
 * yields the id, and the caller does the rest.
 */
#include "registries/lista_comum.h"

#include "base/ambiente.h"
#include "kit/widgets_comuns.h"
#include "registries/tabela_lista.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace termovix::registros {

QGroupBox* criar_filtro_situacao(
    QWidget* pai, QRadioButton*& todos, QRadioButton*& ativo, QRadioButton*& inativo)
{
    auto* situacao = new QGroupBox(QStringLiteral("Situação"), pai);
    auto* linha_situacao = new QHBoxLayout(situacao);
    todos = new QRadioButton(QStringLiteral("Todos"), situacao);
    ativo = new QRadioButton(QStringLiteral("Ativo"), situacao);
    inativo = new QRadioButton(QStringLiteral("Inativo"), situacao);
    // The group draws nothing. It is exclusive by default, so checking one button unchecks the
    // others, and it is freed with the box that owns it.
    auto* grupo = new QButtonGroup(situacao);
    for (QRadioButton* r : { todos, ativo, inativo }) {
        grupo->addButton(r);
        linha_situacao->addWidget(r);
    }
    ativo->setChecked(true);
    return situacao;
}

// "Ativo" needs no parameter: one of the three is checked, so when neither of these two is, the
// answer is ativo.
FiltroSituacao filtro_marcado(const QRadioButton* todos, const QRadioButton* inativo)
{
    return todos->isChecked()  ? FiltroSituacao::todos
        : inativo->isChecked() ? FiltroSituacao::inativo
                               : FiltroSituacao::ativo;
}

void criar_selecionado(QWidget* pai, QHBoxLayout* linha, QLineEdit*& id, QLineEdit*& nome)
{
    linha->addWidget(new QLabel(QStringLiteral("Selecionado: "), pai));
    id = widgets::somente_leitura(pai);
    id->setMaximumWidth(80);
    nome = widgets::somente_leitura(pai);
    linha->addWidget(id);
    linha->addWidget(nome, 1);
}

// Both fields are written on each call, so a lost selection blanks them instead of leaving the
// previous row's values on screen.
std::optional<int> mostrar_selecionado(const QTableView* tabela, QLineEdit* id, QLineEdit* nome)
{
    const std::optional<int> linha = linha_selecionada(tabela);
    id->setText(linha ? texto_celula(tabela, *linha, 0) : QString());
    nome->setText(linha ? texto_celula(tabela, *linha, 1) : QString());
    return linha;
}

void criar_acoes(QWidget* janela, QHBoxLayout* rodape, QTableView* tabela, QPushButton*& editar,
    QPushButton*& excluir, QPushButton*& visualizar, Acoes acoes)
{
    editar = new QPushButton(QStringLiteral("Editar"), janela);
    excluir = new QPushButton(QStringLiteral("Excluir"), janela);
    visualizar = new QPushButton(QStringLiteral("Visualizar"), janela);
    rodape->addWidget(editar);
    rodape->addWidget(excluir);
    rodape->addWidget(visualizar);
    // janela is the context object, so the connections end with the window and the actions cannot
    // run after it. Each connection keeps its own copy of the function.
    QObject::connect(editar, &QPushButton::clicked, janela, acoes.editar);
    QObject::connect(excluir, &QPushButton::clicked, janela, acoes.excluir);
    QObject::connect(visualizar, &QPushButton::clicked, janela, acoes.visualizar);
    QObject::connect(tabela, &QTableView::doubleClicked, janela, acoes.visualizar);
    atalho_widget(tabela, QKeySequence(Qt::Key_Delete), acoes.excluir);
}

qlonglong id_selecionado(const QTableView* tabela)
{
    // 0 stands for no row, and toLongLong also gives 0 for a cell that is not a number.
    const std::optional<int> linha = linha_selecionada(tabela);
    return linha ? texto_celula(tabela, *linha, 0).toLongLong() : 0;
}

std::optional<qlonglong> confirmar_exclusao(Ambiente& amb, QWidget* janela, const QTableView* tabela)
{
    // Tested before the id is read, because the 0 of id_selecionado would otherwise end up in the
    // question.
    if (!linha_selecionada(tabela)) {
        amb.mensagens->erro(janela, QString(), QStringLiteral("Não há dados para excluir"));
        return std::nullopt;
    }
    const qlonglong id = id_selecionado(tabela);
    const auto resposta = amb.mensagens->sim_nao_cancelar(
        janela, QString(), QStringLiteral("Deseja realmente excluir o registro %1?").arg(id));
    // "Não" and cancel give the same empty result as a missing selection, so the caller has one
    // case to handle.
    if (resposta != Mensagens::Resposta::sim)
        return std::nullopt;
    return id;
}

} // namespace termovix::registros
