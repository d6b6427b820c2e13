/*
 * Builds a small window with one text field and writes its value into a table model shared with
 * the caller. The mode is fixed at construction: adding starts with an empty field, editing with a
 * value from the selection. salvar() parses the text, changes the model, calls ao_concluir and
 * closes; text that cannot be read leaves the table alone and the window open.
 */
#include "multical/multicalibracoes_tela_pontos.h"

#include "kit/estilo.h"
#include "kit/janelas.h"
#include "multical/regras.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace termovix {

Multicalibracoes_tela_pontos::Multicalibracoes_tela_pontos(Modo modo, QStandardItemModel* pontos,
    QItemSelectionModel* selecao, std::function<void()> ao_concluir, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , modo_(modo)
    , pontos_(pontos)
    , selecao_(selecao)
    , ao_concluir_(std::move(ao_concluir))
{
    setWindowTitle(QStringLiteral("Ponto"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    raiz->addWidget(new QLabel(QStringLiteral("Ponto"), this));
    ponto = new QLineEdit(this);
    ponto->setMinimumWidth(220);
    raiz->addWidget(ponto);
    mensagem = new QLabel(this);
    estilo::cor_texto(mensagem, estilo::perigo);
    raiz->addWidget(mensagem);
    auto* botoes = new QHBoxLayout;
    btn_salvar = new QPushButton(QStringLiteral("Salvar"), this);
    btn_sair = new QPushButton(QStringLiteral("Sair"), this);
    botoes->addWidget(btn_salvar);
    botoes->addWidget(btn_sair);
    raiz->addLayout(botoes);

    if (modo == Modo::editar) {
        // Gives the column 1 index of rows selected as a whole. With several selected, the first
        // one's value is the starting text.
        const QModelIndexList linhas = selecao->selectedRows(1);
        if (!linhas.isEmpty())
            ponto->setText(linhas.first().data().toString());
    }
    ponto->setFocus();
    connect(btn_salvar, &QPushButton::clicked, this, &Multicalibracoes_tela_pontos::salvar);
    connect(ponto, &QLineEdit::returnPressed, this, &Multicalibracoes_tela_pontos::salvar);
    connect(btn_sair, &QPushButton::clicked, this, [this] { on_closing(this); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] { on_closing(this); });
}

void Multicalibracoes_tela_pontos::salvar()
{
    const std::optional<QString> valor = multical::ler_ponto(ponto->text());
    if (!valor) {
        mensagem->setText(QStringLiteral("\u26A0 ") + multical::msg_apenas_numeros);
        return;
    }
    if (modo_ == Modo::adicionar) {
        // Column 0 goes in empty; ao_concluir_ numbers the rows afterwards.
        pontos_->appendRow({ new QStandardItem, new QStandardItem(*valor) });
    } else {
        // The selection is read now and not when the window opened, so the value goes to the rows
        // selected at this moment; with none selected nothing changes.
        for (const QModelIndex& i : selecao_->selectedRows(1))
            pontos_->setData(i, *valor);
    }
    if (ao_concluir_)
        ao_concluir_();
    on_closing(this);
}

} // namespace termovix
