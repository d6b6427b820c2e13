/*
 * Carries out the actions of the notifications window, reading focus, ticks and rows from the
 * window and writing captions and rows back. Loading a list ends in evento_selecionar, which
 * recounts the ticks and works out what the calibration link would do for the focused row. That
 * result is kept in calibrar_, and executar_calibracao uses it without looking it up again, so
 * evento_selecionar has to run after each change of focus or list. Windows opened from here can
 * outlive this one, so callbacks that reload the list hold a guarded pointer.
 */
#include "notifications/notificacoes.h"

#include "base/ambiente.h"
#include "instruments/destino_calibracao.h"
#include "instruments/instrumentos_tela_detalhes_abrir.h"
#include "notifications/notificacoes_ux.h"
#include "standards/padrao_tela_detalhes.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace termovix::notificacoes {

Notificacoes::Notificacoes(Notificacoes_ux& ux, Ambiente& amb, Sessao sessao, Opcoes opcoes)
    : ux_(ux)
    , amb_(amb)
    , sessao_(std::move(sessao))
    , opcoes_(std::move(opcoes))
{
}

Filtro Notificacoes::filtro() const
{
    // Index 1 is the standards entry; anything else, including no selection, counts as
    // instruments.
    return ux_.filtro->currentIndex() == 1 ? Filtro::padroes : Filtro::instrumentos;
}

void Notificacoes::carregar_notificacoes()
{
    Connector banco = amb_.conector(&ux_);
    ux_.mostrar_itens(itens_do_filtro(banco, sessao_, amb_.hoje(), filtro()));
    // The new rows make the old count and calibration target out of date.
    evento_selecionar();
}

void Notificacoes::atualizar()
{
    carregar_notificacoes();
    // The reloaded list starts a new round, so the next marcar_todas ticks the rows instead of
    // unticking them.
    marcadas_ = false;
}

void Notificacoes::evento_selecionar()
{
    const int quantas = ux_.quantas_marcadas();
    ux_.selecionados->setText(QStringLiteral("Selecionados: ") + QString::number(quantas));
    ux_.lnk_calibrar->setText(QStringLiteral("Executar calibração"));
    // Cleared before the early return below, so the target of the previously focused row cannot
    // remain behind a disabled link.
    calibrar_ = {};
    const int linha = ux_.linha_focada();
    // Standards are not calibrated from this window, and a focus outside the table has no item to
    // read.
    if (filtro() == Filtro::padroes || linha < 0 || linha >= ux_.linhas()) {
        ux_.lnk_calibrar->setEnabled(false);
        return;
    }
    calibrar_.id_instrumento = ux_.item(linha).id_instrumento.toLongLong();
    Connector banco = amb_.conector(&ux_);
    const std::optional<InstrumentoParaAbrir> instrumento
        = instrumento_para_abrir(banco, calibrar_.id_instrumento);
    if (instrumento) {
        calibrar_.id_tipo = instrumento->id_tipo;
        calibrar_.alvo = lista::alvo_calibracao(
            banco, calibrar_.id_instrumento, instrumento->id_tipo, instrumento->automacao);
    }
    // Decided after the look-up because the caption depends on the destination found; the default
    // caption was set above.
    if (calibrar_.alvo.destino == lista::Destino::descarregar_forno)
        ux_.lnk_calibrar->setText(QStringLiteral("Descarregar resultados"));
    ux_.lnk_calibrar->setEnabled(lista::calibracao_disponivel(
        opcoes_.ligacoes, amb_, &ux_, calibrar_.alvo, calibrar_.id_tipo, sessao_.usuario));
}

void Notificacoes::executar_calibracao()
{
    // The callback may run after the window is gone. QPointer then reads as null and the reload is
    // skipped, where a plain reference would dangle.
    QPointer<Notificacoes_ux> janela(&ux_);
    lista::abrir_calibracao(opcoes_.ligacoes, amb_, &ux_, calibrar_.alvo, calibrar_.id_instrumento,
        calibrar_.id_tipo, sessao_.usuario, [janela] {
            if (janela)
                janela->controlador().atualizar();
        });
}

void Notificacoes::marcar_todas()
{
    // The flag remembers the last action, not the real ticks: after ticking all and unticking one
    // by hand, the next call unticks the rest.
    marcadas_ = !marcadas_;
    ux_.marcar_todas(marcadas_);
    evento_selecionar();
}

void Notificacoes::excluir()
{
    // Two lists filled in step: the row numbers, in ascending order, are for the table and the
    // items for the database.
    QList<int> linhas;
    QList<ItemNotificacao> itens;
    for (int i = 0; i < ux_.linhas(); ++i)
        if (ux_.marcada(i)) {
            linhas.append(i);
            itens.append(ux_.item(i));
        }
    // With nothing ticked the question is not asked.
    if (!itens.isEmpty()
        && amb_.mensagens->sim_nao(&ux_, QString(),
            QStringLiteral(
                "Deseja realmente excluir a notificação dos instrumentos selecionados até a próxima "
                "calibração?"))) {
        Connector banco = amb_.conector(&ux_);
        // The rows leave the table only once the database has accepted the batch, so a failure
        // leaves the list as it was.
        if (dispensar(banco, sessao_.id_usuario, itens))
            ux_.remover(linhas);
    }
    evento_selecionar();
}

void Notificacoes::carrega_cadastro_instrumento()
{
    const int linha = ux_.linha_focada();
    if (ux_.linhas() == 0 || linha < 0)
        return;
    const ItemNotificacao item = ux_.item(linha);
    // Under the standards filter this same field holds the id of a standard, which is why the
    // filter decides the look-up below.
    const qlonglong id = item.id_instrumento.toLongLong();
    Connector banco = amb_.conector(&ux_);

    if (filtro() == Filtro::instrumentos) {
        const std::optional<InstrumentoParaAbrir> instrumento = instrumento_para_abrir(banco, id);
        if (!instrumento) {
            // Deleted since the list was built.
            amb_.mensagens->erro(&ux_, QString(), QStringLiteral("Instrumento não encontrado."));
            return;
        }
        AberturaDetalhes abertura;
        abertura.modo = ModoInstrumento::editar;
        abertura.id_tipo = instrumento->id_tipo;
        abertura.tipo_descricao = instrumento->tipo_descricao;
        abertura.id_instrumento = id;
        abertura.usuario = sessao_.usuario;
        // Does nothing, so saving an instrument does not reload this list through the callback;
        // the standards branch below does pass a reload.
        abertura.atualizar = [] {};
        abertura.automacao = instrumento->automacao;
        abertura.ligacoes = opcoes_.ligacoes;
        abrir_detalhes_instrumento(amb_, abertura, &ux_);
        return;
    }

    const std::optional<PadraoParaAbrir> padrao = padrao_para_abrir(banco, id);
    if (!padrao) {
        amb_.mensagens->erro(&ux_, QString(), QStringLiteral("Padrão não encontrado."));
        return;
    }
    QPointer<Notificacoes_ux> janela(&ux_);
    padroes::Padrao_tela_detalhes::abrir(
        amb_, padroes::Modo::editar, padrao->modelo_descricao, padrao->id_modelo, id,
        [janela] {
            if (janela)
                janela->controlador().atualizar();
        },
        &ux_);
}

void Notificacoes::sair()
{
    // The option may be unset, and calling an empty std::function throws.
    if (opcoes_.fun)
        opcoes_.fun();
}

} // namespace termovix::notificacoes
