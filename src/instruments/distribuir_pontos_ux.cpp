/*
 * Collects end values, a count, a tolerance and a resolution, and passes the distributed points to
 * the caller through a set of callbacks. The opening function first asks the logic whether the
 * dialog can be used at all, and only then builds the window. While the user types, the current
 * fields follow the end values if the context calls for them. Confirming writes the rounded ends
 * back, then either reports an error and stays open, or appends the rows, closes, renumbers and
 * saves, in that order. Each callback may be empty and is tested before it is called.
 */
#include "instruments/distribuir_pontos_ux.h"

#include "base/ambiente.h"
#include "instruments/faixas_ui.h"
#include "kit/campos.h"
#include "kit/janelas.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "kit/widgets_comuns.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace termovix {

Distribuir_pontos_ux::Distribuir_pontos_ux(
    Ambiente& amb, pontos::ContextoFaixa contexto, DestinoDistribuicao destino, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
    , logica_(std::move(contexto))
    , destino_(std::move(destino))
{
    // The parameter was moved into logica_ above, so from here on the context must be read from
    // the logic object.
    const pontos::ContextoFaixa& c = logica_.contexto();
    setWindowTitle(QStringLiteral("Distribuir pontos"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    raiz->addWidget(faixas_ui::cabecalho(this, pontos::cabecalho(c)));

    const faixas_ui::Limites limites
        = faixas_ui::limites(this, pontos::limite_inferior(c), pontos::limite_superior(c), c.unidade);
    de = limites.de;
    a = limites.a;
    raiz->addLayout(limites.linha);

    auto* form = new QFormLayout;
    inicial = new QLineEdit(this);
    final_ = new QLineEdit(this);
    inicial->setObjectName(QStringLiteral("inicial"));
    final_->setObjectName(QStringLiteral("final"));
    form->addRow(QStringLiteral("Valor inicial (%1) (*)").arg(c.unidade), inicial);
    form->addRow(QStringLiteral("Valor final (%1) (*)").arg(c.unidade), final_);
    limitar_campo(amb, inicial, QStringLiteral("Valor inicial (%1)").arg(c.unidade), tamanho::numero);
    limitar_campo(amb, final_, QStringLiteral("Valor final (%1)").arg(c.unidade), tamanho::numero);
    // The two mA fields exist only in this branch and stay null otherwise. The textChanged
    // connections are made here too, so atualizar_correntes cannot be reached through them without
    // the fields.
    if (logica_.mostra_corrente()) {
        inicial_ma = widgets::somente_leitura(this);
        final_ma = widgets::somente_leitura(this);
        form->addRow(QStringLiteral("Valor inicial (mA)"), inicial_ma);
        form->addRow(QStringLiteral("Valor final (mA)"), final_ma);
        connect(inicial, &QLineEdit::textChanged, this, &Distribuir_pontos_ux::atualizar_correntes);
        connect(final_, &QLineEdit::textChanged, this, &Distribuir_pontos_ux::atualizar_correntes);
    }
    quantidade = new QSpinBox(this);
    quantidade->setRange(0, 99);
    quantidade->setValue(5);
    tolerancia = new QLineEdit(this);
    resolucao = new QLineEdit(this);
    tolerancia->setObjectName(QStringLiteral("tolerancia"));
    resolucao->setObjectName(QStringLiteral("resolucao"));
    limitar_campo(amb, tolerancia, QStringLiteral("Tolerância (±)"), tamanho::numero);
    limitar_campo(amb, resolucao, QStringLiteral("Resolução"), tamanho::numero);
    form->addRow(QStringLiteral("Quantidade de pontos (*)"), quantidade);
    form->addRow(QStringLiteral("Tolerância (±)"), tolerancia);
    form->addRow(QStringLiteral("Resolução (*)"), resolucao);
    raiz->addLayout(form);

    const faixas_ui::BotoesConfirmacao botoes = faixas_ui::botoes_confirmacao(this);
    btn_cancelar = botoes.cancelar;
    btn_confirmar = botoes.confirmar;
    raiz->addLayout(botoes.linha);
    raiz->addWidget(legenda_obrigatorio(this));
    connect(btn_confirmar, &QPushButton::clicked, this, &Distribuir_pontos_ux::confirmar);
    inicial->setFocus();
}

// Recomputes both currents whichever end changed. It dereferences the mA fields without a test, so
// it may only be called when mostra_corrente was true in the constructor.
void Distribuir_pontos_ux::atualizar_correntes()
{
    inicial_ma->setText(logica_.calcula_corrente(inicial->text()));
    final_ma->setText(logica_.calcula_corrente(final_->text()));
}

void Distribuir_pontos_ux::confirmar()
{
    // Overlong text stops here, before the logic sees it and before any field or table changes.
    if (const std::optional<QString> longo = campo_longo_demais_em(this)) {
        amb_.toast(TipoToast::error, this, QStringLiteral("Texto muito longo"), *longo);
        return;
    }
    const ResultadoDistribuicao r = logica_.confirmar(
        { inicial->text(), final_->text(), quantidade->cleanText(), tolerancia->text(), resolucao->text() });
    // The write-back comes before the outcome is looked at, so rounded values show up even when
    // the distribution is then refused. setText emits textChanged, which also refreshes the mA
    // fields where they exist.
    if (r.inicial)
        inicial->setText(*r.inicial);
    if (r.final_)
        final_->setText(*r.final_);
    switch (r.situacao) {
    case ResultadoDistribuicao::Situacao::recusado:
        amb_.toast(TipoToast::error, this, r.titulo, r.texto);
        return;
    // Unlike a refusal, a duplicate also has the caller empty its points table; the dialog stays
    // open in both cases.
    case ResultadoDistribuicao::Situacao::duplicado:
        amb_.toast(TipoToast::error, this, r.titulo, r.texto);
        if (destino_.esvaziar)
            destino_.esvaziar();
        return;
    case ResultadoDistribuicao::Situacao::concluido:
        break;
    }
    // The callbacks are copied to a local because two of them run after on_closing, when the
    // members of this dialog should no longer be relied on.
    const DestinoDistribuicao destino = destino_;
    for (const LinhaDistribuida& linha : r.linhas)
        if (destino.acrescentar)
            destino.acrescentar(linha);
    // Rows are appended before closing, while renumbering and saving come after it. Saving must
    // stay last, so that it runs on the complete and renumbered table.
    on_closing(this);
    if (destino.renumerar)
        destino.renumerar();
    if (destino.salvar)
        destino.salvar();
}

Distribuir_pontos_ux* abrir_distribuir_pontos(
    Ambiente& amb, const pontos::ContextoFaixa& contexto, DestinoDistribuicao destino, QWidget* pai)
{
    // A temporary logic object makes the check before any window exists. When it reports a missing
    // value the function returns null, so callers must test the result before using it.
    const QString falta = Distribuir_pontos(contexto).verifica_corrente();
    if (!falta.isEmpty()) {
        amb.toast(TipoToast::error, pai, falta, QString());
        return nullptr;
    }
    auto* tela = new Distribuir_pontos_ux(amb, contexto, std::move(destino), pai);
    abrir_janela(tela, pai);
    return tela;
}

} // namespace termovix
