/*
 * Turns the sensor setup window into the one for indicators. It hands the base class a different
 * set of texts and headings, then overrides the hooks for the instrument search, the range text
 * and the action menu. Loading, saving and the tables stay in the base class. copiar_pontos is the
 * one added operation, and it fills the same points table that the base class saves.
 */
#include "multical/multicalibracoes_indicadores_tela_cadastrar.h"

#include "base/ambiente.h"
#include "instruments/indicador_tela_busca.h"
#include "instruments/selecao_instrumentos.h"
#include "kit/janelas.h"
#include "multical/regras.h"

#include <QMenu>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>

namespace termovix {

namespace {

// The base class reads code, identification, range and channel by position (0, 1, 3 and 6), so
// these headings must keep that order. The eighth column exists here too, without a heading.
Variante variante_indicadores()
{
    return { multical::Tipo::indicadores, QStringLiteral("Indicadores a serem calibrados"),
        QStringLiteral("Adicione na tabela abaixo, indicadores a serem calibrados (Máximo: 12)"),
        QStringLiteral("Adicionar indicador"),
        { QStringLiteral("Código"), QStringLiteral("Identificação"), QStringLiteral("Modelo"),
            QStringLiteral("Faixa"), QStringLiteral("Número de série"), QStringLiteral("Unidade"),
            QStringLiteral("Canal"), QString() },
        multical::pv, QStringLiteral("Utilizar PV") };
}

} // namespace

Multicalibracoes_indicadores_tela_cadastrar::Multicalibracoes_indicadores_tela_cadastrar(
    Ambiente& amb, const QString& usuario, std::function<void()> ao_sair, QWidget* pai)
    : Multicalibracoes_tela_cadastrar(amb, variante_indicadores(), usuario, std::move(ao_sair), pai)
{
    // The base constructor used here only stores its arguments. Building has to wait until this
    // body, because virtual calls made during base construction would not reach the overrides of
    // this class.
    montar();
}

void Multicalibracoes_indicadores_tela_cadastrar::abrir_seletor()
{
    abrir_janela(new Indicador_tela_busca(amb_, instrumentos, [this] { atualiza_arvore(); }), this);
}

QString Multicalibracoes_indicadores_tela_cadastrar::tipo_da_faixa(const QString& faixa) const
{
    return selecao::faixa_do_indicador(faixa);
}

void Multicalibracoes_indicadores_tela_cadastrar::montar_acoes(QMenu* menu)
{
    connect(menu->addAction(QStringLiteral("Copiar pontos cadastrados")), &QAction::triggered, this,
        &Multicalibracoes_indicadores_tela_cadastrar::copiar_pontos);
    connect(menu->addAction(QStringLiteral("Excluir")), &QAction::triggered, this,
        &Multicalibracoes_tela_cadastrar::excluir_instrumento);
}

void Multicalibracoes_indicadores_tela_cadastrar::copiar_pontos()
{
    const QModelIndexList linhas = tabela_instrumentos->selectionModel()->selectedRows();
    // The selection is checked before the question about replacing points, so nothing is asked or
    // deleted when there is no indicator to copy from.
    if (linhas.isEmpty())
        return;
    if (!substituir_pontos())
        return;
    Connector banco = amb_.conector(this);
    const qlonglong id = instrumentos->item(linhas.first().row(), 0)->text().toLongLong();
    for (const QString& valor : multical::pontos_do_instrumento(banco, id)) {
        // A stored value that ler_ponto cannot read is copied as it stands rather than dropped.
        // The order cell starts empty and is left to the renumbering below.
        const std::optional<QString> ponto = multical::ler_ponto(valor);
        pontos->appendRow({ new QStandardItem, new QStandardItem(ponto.value_or(valor)) });
    }
    atualiza_arvore_pontos();
    abas->setCurrentIndex(4);
}

} // namespace termovix
