/*
 * Fills the shared register window with the unit fields, a number and a name. The base class
 * drives the modes and calls the overrides here; those that touch data open a connection with
 * banco(), call the unidades functions and turn the result into a message. Their bool tells the
 * base whether to return to browse or keep the typed text for correction. A row's id is read from
 * the text in column 0, so the column order set in mostrar_lista must match the readers.
 */
#include "registries/unidades_tela.h"

#include "base/ambiente.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "kit/widgets_comuns.h"
#include "registries/tabela_lista.h"
#include "registries/unidades.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

namespace termovix {

namespace {

// Each of these texts is used in two places, so the same refusal reads alike wherever it comes up.
const QString texto_bloqueada
    = QStringLiteral("Não é possível alterar/excluir essa unidade, pois está bloqueado para edição.");
const QString texto_faltam = QStringLiteral("Faltam parâmetros a serem preenchidos");
const QString texto_nome_existente = QStringLiteral("Já existe uma unidade com esse nome");
const QString texto_em_uso = QStringLiteral("Não é possível excluir essa unidade, pois há faixas vinculadas");

// Replaces the shown rows for both the full list and a search result. The id goes into column 0
// and the name into column 1, the positions preencher_campos and deletar_registro read.
void mostrar_lista(QStandardItemModel* modelo, const QList<unidades::Unidade>& lista)
{
    QList<QStringList> linhas;
    for (const unidades::Unidade& u : lista)
        linhas.append({ QString::number(u.id), u.nome });
    registros::preencher(modelo, { QStringLiteral("N°"), QStringLiteral("Nome") }, linhas);
}

} // namespace

Unidades_tela::Unidades_tela(Ambiente& amb, QWidget* pai)
    : Tela_registro(amb, QStringLiteral("Unidades"), pai)
{
    // alterar_registro takes the id from this field. Being read-only, it cannot be typed over to
    // point the change at another unit.
    numero = widgets::somente_leitura(this);
    numero->setMaximumWidth(80);
    nome = new QLineEdit(this);
    limitar_campo(amb, nome, QStringLiteral("Nome"), tamanho::nome);
    grade()->addWidget(new QLabel(QStringLiteral("N°"), this), 0, 0);
    grade()->addWidget(numero, 1, 0);
    grade()->addWidget(new QLabel(QStringLiteral("Nome"), this), 0, 1);
    grade()->addWidget(nome, 1, 1);
    grade()->setColumnStretch(1, 1);
    // Must come last: it calls the overrides below, which use numero and nome.
    iniciar();
}

QList<QWidget*> Unidades_tela::campos_editaveis() const
{
    // numero is left out on purpose, because entrar_modo would make it writable outside browse.
    return { nome };
}

QWidget* Unidades_tela::campo_nome() const
{
    return nome;
}

void Unidades_tela::limpar_campos()
{
    numero->clear();
    nome->clear();
}

void Unidades_tela::preencher_campos(int linha)
{
    numero->setText(registros::texto_celula(tabela, linha, 0));
    nome->setText(registros::texto_celula(tabela, linha, 1));
}

void Unidades_tela::carregar_lista()
{
    Connector b = banco();
    mostrar_lista(modelo, unidades::listar(b));
}

bool Unidades_tela::adicionar_registro()
{
    Connector b = banco();
    switch (unidades::adicionar(b, nome->text())) {
    case unidades::Resultado::ok:
        // concluido has reloaded the list and emptied the fields; true then makes executar enter
        // browse.
        concluido(QStringLiteral("Adicionado com sucesso"));
        return true;
    case unidades::Resultado::faltam_parametros:
        erro(texto_faltam);
        return false;
    case unidades::Resultado::nome_existente:
        erro(texto_nome_existente);
        return false;
    // The remaining results, erro_banco among them, add no message here. The typed name stays for
    // another try.
    default:
        return false;
    }
}

bool Unidades_tela::alterar_registro()
{
    Connector b = banco();
    // The id comes from the field, not from the table selection, which may move during the edit.
    // If unit 30 is being edited and the user clicks 31, unit 30 is still the one changed.
    switch (unidades::alterar(b, numero->text().toLongLong(), nome->text())) {
    case unidades::Resultado::ok:
        concluido(QStringLiteral("Alterado com sucesso"));
        return true;
    case unidades::Resultado::bloqueada:
        erro(texto_bloqueada);
        // True although nothing was changed: no correction of the text can unlock the unit, so
        // edit mode ends.
        return true;
    case unidades::Resultado::faltam_parametros:
        erro(texto_faltam, QStringLiteral("Erro"));
        return false;
    case unidades::Resultado::nome_existente:
        erro(texto_nome_existente);
        return false;
    default:
        return false;
    }
}

bool Unidades_tela::pesquisar_registros()
{
    Connector b = banco();
    const QList<unidades::Unidade> achadas = unidades::pesquisar(b, nome->text());
    // When nothing matches, the full list comes back instead of an empty table.
    if (achadas.isEmpty()) {
        info(QStringLiteral("Não há registro com o parâmetro informado"));
        carregar_lista();
    } else {
        mostrar_lista(modelo, achadas);
    }
    // The search ends in browse either way. A found subset stays on screen until the next reload,
    // for instance by "Resetar".
    limpar_campos();
    return true;
}

void Unidades_tela::deletar_registro(int linha)
{
    // Read before the question is shown, so the answer applies to this id whatever happens to the
    // row meanwhile.
    const qlonglong id = registros::texto_celula(tabela, linha, 0).toLongLong();
    Connector b = banco();
    // Asked before the confirmation, so the user is not asked to confirm a delete that would be
    // refused.
    switch (unidades::pode_excluir(b, id)) {
    case unidades::Resultado::bloqueada:
        erro(texto_bloqueada);
        return;
    case unidades::Resultado::em_uso:
        erro(texto_em_uso);
        return;
    case unidades::Resultado::ok:
        break;
    default:
        return;
    }
    if (amb_.mensagens->sim_nao_cancelar(
            this, QString(), QStringLiteral("Tem certeza que deseja deletar o registro?"))
        != Mensagens::Resposta::sim)
        return;
    // em_uso can still come back here, because a range may have started to use the unit while the
    // question was open.
    switch (unidades::excluir(b, id)) {
    case unidades::Resultado::ok:
        concluido(QStringLiteral("Deletado com sucesso"));
        break;
    case unidades::Resultado::em_uso:
        erro(texto_em_uso);
        break;
    default:
        break;
    }
}

} // namespace termovix
