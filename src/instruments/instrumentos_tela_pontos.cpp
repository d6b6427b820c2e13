/*
 * Builds the form, fills it, and turns what is typed into a checked row. A single ContextoFaixa,
 * kept as a member, feeds the heading, the limits row, the current shown for transmitters and the
 * final check. Typing flows through atualizar_corrente while the form is open, and through
 * confirmar when it is accepted. A rejected entry leaves the window open with a message, while an
 * accepted one closes it and then passes the row to the callback. Callers go through
 * abrir_tela_pontos, which tests the context before a window exists.
 */
#include "instruments/instrumentos_tela_pontos.h"

#include "base/ambiente.h"
#include "instruments/faixas_regras.h"
#include "instruments/faixas_ui.h"
#include "kit/campos.h"
#include "kit/janelas.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "kit/widgets_comuns.h"
#include "vocabulary/tipo_instrumento.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix {

Instrumentos_tela_pontos::Instrumentos_tela_pontos(Ambiente& amb, pontos::ContextoFaixa contexto, Modo modo,
    std::optional<PontoRegistro> editando, AoConfirmar ao_confirmar, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , contexto_(std::move(contexto))
    , ao_confirmar_(std::move(ao_confirmar))
{
    setWindowTitle(QStringLiteral("Ponto"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    raiz->addWidget(faixas_ui::cabecalho(this, pontos::cabecalho(contexto_)));

    // The helper makes both limit fields and the layout that holds them, so de and a are taken
    // from its result and the row is added whole.
    const faixas_ui::Limites limites = faixas_ui::limites(
        this, pontos::limite_inferior(contexto_), pontos::limite_superior(contexto_), contexto_.unidade);
    de = limites.de;
    a = limites.a;
    raiz->addLayout(limites.linha);

    auto* form = new QFormLayout;
    ponto = new QLineEdit(this);
    tolerancia = new QLineEdit(this);
    resolucao = new QLineEdit(this);
    ponto->setObjectName(QStringLiteral("ponto"));
    tolerancia->setObjectName(QStringLiteral("tolerancia"));
    resolucao->setObjectName(QStringLiteral("resolucao"));
    limitar_campo(amb, ponto, QStringLiteral("Ponto"), tamanho::numero);
    limitar_campo(amb, tolerancia, QStringLiteral("Tolerância (±)"), tamanho::numero);
    limitar_campo(amb, resolucao, QStringLiteral("Resolução"), tamanho::numero);
    form->addRow(QStringLiteral("Ponto (*)"), ponto);
    form->addRow(QStringLiteral("Tolerância (±)"), tolerancia);
    form->addRow(QStringLiteral("Resolução (*)"), resolucao);
    // For the other types corrente stays null and no signal is connected, which is why
    // atualizar_corrente tests the pointer.
    if (TipoInstrumento(contexto_.id_tipo).transmissor()) {
        corrente = widgets::somente_leitura(this);
        corrente->setObjectName(QStringLiteral("corrente"));
        form->addRow(QStringLiteral("Corrente mA"), corrente);
        connect(ponto, &QLineEdit::textChanged, this, &Instrumentos_tela_pontos::atualizar_corrente);
    }
    raiz->addLayout(form);

    const faixas_ui::BotoesConfirmacao botoes = faixas_ui::botoes_confirmacao(this);
    btn_cancelar = botoes.cancelar;
    btn_confirmar = botoes.confirmar;
    raiz->addLayout(botoes.linha);
    raiz->addWidget(legenda_obrigatorio(this));
    mensagem = new faixas_ui::LinhaMensagem(this);
    raiz->addWidget(mensagem);

    // Enter in any of the three editable fields does the same as the confirm button.
    for (QLineEdit* campo : { ponto, tolerancia, resolucao })
        connect(campo, &QLineEdit::returnPressed, this, &Instrumentos_tela_pontos::confirmar);
    connect(btn_confirmar, &QPushButton::clicked, this, &Instrumentos_tela_pontos::confirmar);

    // Both conditions are needed: editar mode without a row opens with empty fields instead of
    // reading an empty optional. A tolerance equal to the "not defined" marker is left blank, so
    // the marker never appears as if it had been typed.
    if (modo == Modo::editar && editando) {
        ponto->setText(editando->valor);
        if (editando->tolerancia != pontos::tolerancia_nao_definida)
            tolerancia->setText(editando->tolerancia);
        resolucao->setText(editando->resolucao);
    }
    vigiar_obrigatorio(ponto);
    vigiar_obrigatorio(resolucao);
    if (modo == Modo::adicionar)
        verif_campos(resolucao);
    (modo == Modo::editar ? tolerancia : ponto)->setFocus();
    // In adicionar mode the point is still empty and has emitted no textChanged, so the first
    // current text has to be set by this direct call.
    atualizar_corrente();
}

void Instrumentos_tela_pontos::atualizar_corrente()
{
    if (corrente)
        corrente->setText(pontos::texto_corrente(ponto->text(), contexto_.quatro_ma, contexto_.vinte_ma));
}

void Instrumentos_tela_pontos::confirmar()
{
    // Over-long text is caught first, before the values reach confirmar_ponto. Either failure
    // shows its message and returns with the window open and the typed text intact.
    if (const std::optional<QString> longo = campo_longo_demais_em(this)) {
        mensagem->mostrar(*longo);
        return;
    }
    const pontos::ResultadoPonto r
        = pontos::confirmar_ponto(contexto_, { ponto->text(), tolerancia->text(), resolucao->text() });
    if (!r.erro.isEmpty()) {
        mensagem->mostrar(r.erro);
        return;
    }
    // The callback runs after the window has been closed, so it is copied to a local first. From
    // on_closing onward only locals are used, and the code does not depend on this object still
    // existing.
    const AoConfirmar ao_confirmar = ao_confirmar_;
    on_closing(this);
    if (ao_confirmar)
        ao_confirmar(r.linha);
}

Instrumentos_tela_pontos* abrir_tela_pontos(Ambiente& amb, const pontos::ContextoFaixa& contexto,
    Instrumentos_tela_pontos::Modo modo, std::optional<PontoRegistro> editando,
    Instrumentos_tela_pontos::AoConfirmar ao_confirmar, QWidget* pai)
{
    // A context that lacks what the dialog needs yields a non-empty text, which becomes the toast.
    // The result is then null, so a caller must test it before use.
    const QString falta = pontos::falta_intervalo(contexto);
    if (!falta.isEmpty()) {
        amb.toast(TipoToast::error, pai, falta, QString());
        return nullptr;
    }
    auto* tela = new Instrumentos_tela_pontos(
        amb, contexto, modo, std::move(editando), std::move(ao_confirmar), pai);
    abrir_janela(tela, pai);
    return tela;
}

} // namespace termovix
