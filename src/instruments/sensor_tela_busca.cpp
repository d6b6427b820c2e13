/*
 * Lists the sensors and, depending on the constructor used, adds the chosen one to a
 * multicalibration table or compares it with what a furnace channel reported. Whether verificacao_
 * holds a value is the switch that escolhido reads. Both constructors load the list at once.
 */
#include "instruments/sensor_tela_busca.h"

#include "base/ambiente.h"
#include "instruments/indicador_tela_busca.h"
#include "kit/janelas.h"

#include <QLineEdit>
#include <QPointer>

namespace termovix {

namespace {

// The base window makes one radio button per pair. The fifth visible column, wires or junction, is
// not searchable.
QList<QPair<QString, selecao::Coluna>> opcoes_sensor()
{
    return { { QStringLiteral("Código"), selecao::Coluna::id },
        { QStringLiteral("Identificação/Tag"), selecao::Coluna::identificacao },
        { QStringLiteral("Descrição completa"), selecao::Coluna::descricao },
        { QStringLiteral("Tipo do termopar/termorresistência"), selecao::Coluna::tipo } };
}

QStringList cabecalhos_sensor()
{
    return { QStringLiteral("Código"), QStringLiteral("Identificação"), QStringLiteral("Descrição completa"),
        QStringLiteral("Tipo do termopar/termorresistência"),
        QStringLiteral("Quantidade de fios/junta de referência") };
}

} // namespace

Sensor_tela_busca::Sensor_tela_busca(
    Ambiente& amb, QStandardItemModel* alvo, std::function<void()> ao_concluir, QWidget* pai)
    : Selecao_tela_busca(
        amb, QStringLiteral("Selecione um sensor teste"), opcoes_sensor(), cabecalhos_sensor(), pai)
    , alvo_(alvo, QStringLiteral("sensor"))
    , ao_concluir_(std::move(ao_concluir))
{
    // Called here and not in the base constructor, because consultar resolves to this class's
    // override only once the base part is complete.
    buscar();
}

// The table helper gets a null target, since check mode never adds a row.
Sensor_tela_busca::Sensor_tela_busca(Ambiente& amb, VerificacaoCanal verificacao, QWidget* pai)
    : Selecao_tela_busca(
        amb, QStringLiteral("Selecione um sensor teste"), opcoes_sensor(), cabecalhos_sensor(), pai)
    , alvo_(nullptr, QStringLiteral("sensor"))
    , verificacao_(std::move(verificacao))
{
    buscar();
}

QList<selecao::LinhaSelecao> Sensor_tela_busca::consultar(Connector& banco)
{
    return selecao::sensores(banco);
}

void Sensor_tela_busca::escolhido(const selecao::LinhaSelecao* linha)
{
    if (verificacao_)
        verificar(linha);
    else
        adicionar_na_tabela(this, amb_, alvo_, linha, ao_concluir_);
}

void Sensor_tela_busca::verificar(const selecao::LinhaSelecao* linha)
{
    // linha is null when nothing is selected; the code below dereferences it and so relies on a
    // refusal for that case.
    const QString recusa
        = selecao::verificar_canal(linha, verificacao_->tipo_esperado, verificacao_->fios_esperados);
    if (!recusa.isEmpty()) {
        recusar(recusa);
        return;
    }
    // The request and the id are copied first so that nothing after on_closing depends on this
    // window or its rows.
    const VerificacaoCanal v = *verificacao_;
    const qlonglong id = linha->value(int(selecao::Coluna::id)).toLongLong();
    // Becomes null if the entry is destroyed while the picker closes or ao_concluir runs, and the
    // last step is then skipped.
    QPointer<QLineEdit> entrada(v.entrada);
    const QString anterior = entrada ? entrada->text() : QString();
    if (entrada) {
        entrada->setText(linha->value(int(selecao::Coluna::identificacao)));
        entrada->setReadOnly(true);
    }
    on_closing(this);
    // Without a callback the new identification simply stays.
    if (v.ao_concluir && !v.ao_concluir(id) && entrada)
        entrada->setText(anterior);
}

} // namespace termovix
