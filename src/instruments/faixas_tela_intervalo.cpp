/*
 * Builds a dialog from a description: a header, a group of options for each listed choice and, if
 * requested, two fields for the span. The functions at the top supply ready-made choices that
 * callers can put into such a description. Confirming validates the span, gathers the selected
 * values into one answer, closes the window and then passes the answer to the callback. Errors
 * appear in a message line inside the dialog, which stays open until the input is accepted or the
 * user leaves.
 */
#include "instruments/faixas_tela_intervalo.h"

#include "instruments/faixas_regras.h"
#include "instruments/faixas_ui.h"
#include "kit/campos.h"
#include "kit/janelas.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix {

EscolhaDialogo escolha_entrada()
{
    return { QStringLiteral("Selecione a entrada"),
        { { QStringLiteral("CP1"), QStringLiteral("CP1") },
            { QStringLiteral("CP2"), QStringLiteral("CP2") } } };
}

// Caption and value differ here: the user sees "Passivo", but the answer carries "mA Passivo".
EscolhaDialogo escolha_loop()
{
    return { QStringLiteral("Selecione o tipo do loop da corrente"),
        { { QStringLiteral("Passivo"), QStringLiteral("mA Passivo") },
            { QStringLiteral("Ativo"), QStringLiteral("mA Ativo") } } };
}

// Caption and value both use the shared constants, because transportar_parametro1 compares the
// connection value with these exact texts.
EscolhaDialogo escolha_junta()
{
    return { QStringLiteral("Selecione a junta de referência"),
        { { faixas_inst::junta_interna, faixas_inst::junta_interna },
            { faixas_inst::junta_externa, faixas_inst::junta_externa } } };
}

EscolhaDialogo escolha_fios()
{
    return { QStringLiteral("Selecione o número de fios da ligação"),
        { { faixas_inst::tres_fios, faixas_inst::tres_fios },
            { faixas_inst::quatro_fios, faixas_inst::quatro_fios } } };
}

Faixas_tela_intervalo::Faixas_tela_intervalo(
    Ambiente& amb, const DescricaoDialogo& d, AoConfirmar ao_confirmar, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , ao_confirmar_(std::move(ao_confirmar))
{
    setWindowTitle(d.titulo);
    auto* raiz = new QVBoxLayout(this);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    raiz->addWidget(faixas_ui::cabecalho(this, d.cabecalho));
    // The order of the description is kept, since confirmar reads the choices by position. It
    // reads only the first two, so a third would be shown but not returned.
    for (const EscolhaDialogo& e : d.escolhas) {
        auto* escolha = new faixas_ui::Escolha(this, e.legenda, e.opcoes);
        escolhas.append(escolha);
        raiz->addWidget(escolha);
    }
    // Without a span both line edits stay null. They are created together, so testing inicial
    // alone is enough to know that final_ exists.
    if (d.com_intervalo) {
        raiz->addWidget(new QLabel(d.legenda_intervalo, this));
        auto* form = new QFormLayout;
        inicial = new QLineEdit(d.quatro_ma, this);
        final_ = new QLineEdit(d.vinte_ma, this);
        inicial->setObjectName(QStringLiteral("inicial"));
        final_->setObjectName(QStringLiteral("final"));
        limitar_campo(amb, inicial, d.rotulo_inicial, tamanho::numero);
        limitar_campo(amb, final_, d.rotulo_final, tamanho::numero);
        form->addRow(d.rotulo_inicial, inicial);
        form->addRow(d.rotulo_final, final_);
        raiz->addLayout(form);
        // Enter in either field confirms like the button, through the same checks.
        connect(inicial, &QLineEdit::returnPressed, this, &Faixas_tela_intervalo::confirmar);
        connect(final_, &QLineEdit::returnPressed, this, &Faixas_tela_intervalo::confirmar);
    }
    const faixas_ui::BotoesConfirmacao botoes = faixas_ui::botoes_confirmacao(this);
    btn_cancelar = botoes.cancelar;
    btn_confirmar = botoes.confirmar;
    raiz->addLayout(botoes.linha);
    raiz->addWidget(legenda_obrigatorio(this));
    mensagem = new faixas_ui::LinhaMensagem(this);
    raiz->addWidget(mensagem);
    connect(btn_confirmar, &QPushButton::clicked, this, &Faixas_tela_intervalo::confirmar);
    if (inicial)
        inicial->setFocus();
}

void Faixas_tela_intervalo::confirmar()
{
    if (const std::optional<QString> longo = campo_longo_demais_em(this)) {
        mensagem->mostrar(*longo);
        return;
    }
    RespostaFaixa r;
    // A dialog with choices only skips the check and leaves limpo false and both span texts empty.
    if (inicial) {
        const faixas_inst::ResultadoIntervalo v
            = faixas_inst::verificar_intervalo(inicial->text(), final_->text());
        if (v.falha != faixas_inst::FalhaIntervalo::nenhuma) {
            mensagem->mostrar(faixas_inst::mensagem(v.falha));
            return;
        }
        r.limpo = v.limpo;
        r.quatro_ma = v.quatro_ma;
        r.vinte_ma = v.vinte_ma;
    }
    // When the user cleared the span, both parameters stay empty in the answer, whatever options
    // are selected.
    if (!r.limpo) {
        if (!escolhas.isEmpty())
            r.parametro1 = escolhas[0]->valor();
        if (escolhas.size() > 1)
            r.parametro2 = escolhas[1]->valor();
    }
    // Both the callback and the answer are locals by the time on_closing runs, so the final call
    // needs nothing from the dialog. Closing first also means the callback can open another window
    // without this one in front.
    const AoConfirmar ao_confirmar = ao_confirmar_;
    on_closing(this);
    if (ao_confirmar)
        ao_confirmar(r);
}

} // namespace termovix
