/*
 * Builds the parts the register windows have in common and runs their closing steps. The builders
 * hand the widgets they create back through reference parameters, and modo decides which of them
 * are enabled or exist at all. The save steps are meant to run in order: length check, write, then
 * fechar_apos_salvar.
 */
#include "registries/cadastro_comum.h"

#include "kit/janelas.h"
#include "kit/tamanho_campo.h"
#include "registries/tabela_lista.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace termovix::registros {

QWidget* criar_situacao(QWidget* pai, Modo modo, QRadioButton*& ativo, QRadioButton*& inativo)
{
    auto* situacao = new QWidget(pai);
    auto* linha_situacao = new QHBoxLayout(situacao);
    linha_situacao->setContentsMargins(0, 0, 0, 0);
    ativo = new QRadioButton(QStringLiteral("Ativo"), situacao);
    inativo = new QRadioButton(QStringLiteral("Inativo"), situacao);
    auto* grupo = new QButtonGroup(situacao);
    grupo->addButton(ativo);
    grupo->addButton(inativo);
    // Checked in code before any disabling, so a new record starts as Ativo although the user
    // cannot change it.
    ativo->setChecked(true);
    linha_situacao->addWidget(ativo);
    linha_situacao->addWidget(inativo);
    linha_situacao->addStretch();
    if (modo != Modo::editar) {
        ativo->setEnabled(false);
        inativo->setEnabled(false);
    }
    return situacao;
}

QHBoxLayout* criar_botoes(
    QWidget* janela, Modo modo, QPushButton*& sair, QPushButton*& salvar, std::function<void()> acao_salvar)
{
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    sair = new QPushButton(QStringLiteral("Sair (Esc)"), janela);
    botoes->addWidget(sair);
    QObject::connect(sair, &QPushButton::clicked, janela, [janela] { on_closing(janela); });
    atalho_janela(janela, QKeySequence(Qt::Key_Escape), [janela] { on_closing(janela); });
    if (modo != Modo::visualizar) {
        salvar = new QPushButton(modo == Modo::cadastrar ? QStringLiteral("Cadastrar (F5)")
                                                         : QStringLiteral("Salvar alterações (F5)"),
            janela);
        botoes->addWidget(salvar);
        // The button takes a copy and the shortcut then takes the original by move; in the
        // opposite order the button would be connected to a moved-from function.
        QObject::connect(salvar, &QPushButton::clicked, janela, acao_salvar);
        atalho_janela(janela, QKeySequence(Qt::Key_F5), std::move(acao_salvar));
    }
    return botoes;
}

QWidget* fechar_apos_salvar(QWidget* janela, const std::function<void()>& ao_salvar)
{
    // The parent is read first because the window may no longer exist after on_closing; ao_salvar
    // runs while it still does.
    QWidget* opener = janela->parentWidget();
    if (ao_salvar)
        ao_salvar();
    on_closing(janela);
    return opener;
}

bool campos_cabem(QLabel* verificacao, const QList<QLineEdit*>& campos)
{
    const std::optional<QString> longo = campo_longo_demais(campos);
    if (longo)
        mostrar_erro(verificacao, *longo);
    return !longo;
}

} // namespace termovix::registros
