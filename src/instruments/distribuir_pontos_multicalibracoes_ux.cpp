/*
 * Shows a small form for a count and two end values, and writes the resulting points into a table
 * model that the caller passes in. Confirming checks the field lengths first, then hands the raw
 * texts to the logic class, and only a completed result adds rows and closes the dialog. A refusal
 * or a duplicate shows a toast and leaves the form open for correction. The table and the
 * renumbering callback may both be absent, so each is tested before use.
 */
#include "instruments/distribuir_pontos_multicalibracoes_ux.h"

#include "base/ambiente.h"
#include "instruments/distribuir_pontos_multicalibracoes.h"
#include "instruments/faixas_ui.h"
#include "kit/janelas.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "kit/widgets_comuns.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace termovix {

Distribuir_pontos_multicalibracoes_ux::Distribuir_pontos_multicalibracoes_ux(
    Ambiente& amb, const QString& un, QStandardItemModel* tabela, std::function<void()> funcao, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
    , tabela_(tabela)
    , funcao_(std::move(funcao))
{
    setWindowTitle(QStringLiteral("Distribuir pontos"));
    auto* raiz = new QVBoxLayout(this);
    // The window keeps the size its layout asks for, so the user cannot resize it.
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    auto* form = new QFormLayout;
    unidade = widgets::somente_leitura(this, nullptr, un);
    quantidade = new QSpinBox(this);
    quantidade->setRange(0, 99);
    quantidade->setValue(5);
    inicial = new QLineEdit(this);
    final_ = new QLineEdit(this);
    limitar_campo(amb, inicial, QStringLiteral("Valor inicial"), tamanho::numero);
    limitar_campo(amb, final_, QStringLiteral("Valor final"), tamanho::numero);
    form->addRow(QStringLiteral("Unidade"), unidade);
    form->addRow(QStringLiteral("Quantidade de pontos"), quantidade);
    form->addRow(QStringLiteral("Valor inicial"), inicial);
    form->addRow(QStringLiteral("Valor final"), final_);
    raiz->addLayout(form);
    const faixas_ui::BotoesConfirmacao botoes = faixas_ui::botoes_confirmacao(this);
    btn_cancelar = botoes.cancelar;
    btn_confirmar = botoes.confirmar;
    raiz->addLayout(botoes.linha);
    connect(btn_confirmar, &QPushButton::clicked, this, &Distribuir_pontos_multicalibracoes_ux::confirmar);
    inicial->setFocus();
}

void Distribuir_pontos_multicalibracoes_ux::confirmar()
{
    if (const std::optional<QString> longo = campo_longo_demais_em(this)) {
        amb_.toast(TipoToast::error, this, QStringLiteral("Texto muito longo"), *longo);
        return;
    }
    // cleanText gives the spin box number as text, without prefix or suffix, because the logic
    // parses the count itself.
    const ResultadoDistribuicaoMulti r = Distribuir_pontos_multicalibracoes::confirmar(
        quantidade->cleanText(), inicial->text(), final_->text());
    if (r.situacao != ResultadoDistribuicaoMulti::Situacao::concluido) {
        amb_.toast(TipoToast::error, this, r.titulo, r.texto);
        // A duplicate also empties the whole table, including rows that were there before this
        // dialog opened; a plain refusal leaves them alone.
        if (r.situacao == ResultadoDistribuicaoMulti::Situacao::duplicado && tabela_)
            tabela_->removeRows(0, tabela_->rowCount());
        return;
    }
    // Rows go after the existing ones, yet their labels start again at "1°", so with a filled
    // table the labels repeat until funcao runs. The model takes ownership of the new items.
    if (tabela_)
        for (const QStringList& linha : r.linhas)
            tabela_->appendRow({ new QStandardItem(linha.value(0)), new QStandardItem(linha.value(1)) });
    // The callback is copied to a local first, so the call after on_closing does not read a member
    // of the dialog.
    const auto funcao = funcao_;
    on_closing(this);
    if (funcao)
        funcao();
}

} // namespace termovix
