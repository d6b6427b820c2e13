/*
 * Drives the ranges window: it supplies the fields, lists and record actions that the base class
 * Tela_registro calls for. Rows come from the faixas functions and are kept in mostradas_ in the
 * same order as the table, so a row number from the table leads back to its range. Adding and
 * editing pass the field texts through validar and aceitar before anything is written. Changing or
 * deleting a range that instruments use also requires the matching permission on instruments.
 */
#include "registries/faixas_tela.h"

#include "base/ambiente.h"
#include "base/numeros.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "kit/widgets_comuns.h"
#include "registries/acesso_instrumento.h"
#include "registries/tabela_lista.h"
#include "registries/tipos_instrumento.h"
#include "registries/unidades.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>

namespace termovix {

namespace {

// Shared by the edit and delete paths, so both refuse a built-in range in the same words.
const QString texto_bloqueada
    = QStringLiteral("Não é possível alterar/excluir essa faixa, pois está bloqueado para edição.");

// Refills a choice list with an empty first entry (no choice), keeping the current
// text when the new list still has it.
void recarregar(QComboBox* combo, const QStringList& itens)
{
    // Must be read before clear, which drops the selection. If the old text is missing from the
    // new list, findText gives -1 and max selects the blank entry 0.
    const QString atual = combo->currentText();
    combo->clear();
    combo->addItem(QString());
    combo->addItems(itens);
    combo->setCurrentIndex(std::max(0, combo->findText(atual)));
}

} // namespace

// Creates the widgets, starts in the user's own view and leaves the rest to iniciar.
Faixas_tela::Faixas_tela(Ambiente& amb, QWidget* pai, const QString& usuario)
    : Tela_registro(amb, QStringLiteral("Faixas"), pai)
    , usuario_(usuario)
{
    numero = widgets::somente_leitura(this);
    numero->setMaximumWidth(80);
    nome = new QLineEdit(this);
    tipo = new QComboBox(this);
    unidade = new QComboBox(this);
    tipo->setMinimumContentsLength(24);
    minimo = new QLineEdit(this);
    maximo = new QLineEdit(this);
    limitar_campo(amb, nome, QStringLiteral("Nome"), tamanho::nome);
    limitar_campo(amb, minimo, QStringLiteral("Valor Mínimo (>=)"), tamanho::numero);
    limitar_campo(amb, maximo, QStringLiteral("Valor Máximo (<=)"), tamanho::numero);

    QGridLayout* g = grade();
    g->addWidget(new QLabel(QStringLiteral("N°"), this), 0, 0);
    g->addWidget(numero, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Nome"), this), 0, 1);
    g->addWidget(nome, 1, 1);

    auto* tipo_unidade = new QGroupBox(QStringLiteral("Tipo de instrumento/unidade"), this);
    auto* linha_tu = new QHBoxLayout(tipo_unidade);
    linha_tu->addWidget(tipo, 2);
    linha_tu->addWidget(unidade, 1);
    g->addWidget(tipo_unidade, 2, 0, 1, 2);

    auto* range = new QGroupBox(QStringLiteral("Range"), this);
    auto* grade_range = new QGridLayout(range);
    grade_range->addWidget(new QLabel(QStringLiteral("Valor Mínimo (>=)"), range), 0, 0);
    grade_range->addWidget(minimo, 1, 0);
    grade_range->addWidget(new QLabel(QStringLiteral("Valor Máximo (<=)"), range), 0, 1);
    grade_range->addWidget(maximo, 1, 1);
    g->addWidget(range, 3, 0, 1, 2);

    auto* visualizar = new QGroupBox(QStringLiteral("Visualizar"), this);
    auto* linha_v = new QHBoxLayout(visualizar);
    todas = new QRadioButton(QStringLiteral("Todas as faixas"), visualizar);
    do_usuario = new QRadioButton(QStringLiteral("Criadas pelo usuário"), visualizar);
    auto* grupo = new QButtonGroup(visualizar);
    grupo->addButton(todas);
    grupo->addButton(do_usuario);
    // Set before the toggled signal is connected, so choosing the default view does not load the
    // list by itself.
    do_usuario->setChecked(true);
    linha_v->addWidget(todas);
    linha_v->addWidget(do_usuario);
    g->addWidget(visualizar, 4, 0, 1, 2);
    g->setColumnStretch(1, 1);

    // The two buttons exclude each other, so any switch toggles todas, on or off. Listening to
    // that one button gives exactly one reload per switch; connecting both would load the list
    // twice.
    connect(todas, &QRadioButton::toggled, this, [this] { carregar_lista(); });
    // Comes last so that whatever it calls in this class finds the widgets already created.
    iniciar();
}

// numero is left out because it shows the id, which the user does not type.
QList<QWidget*> Faixas_tela::campos_editaveis() const
{
    return { nome, tipo, unidade, minimo, maximo };
}

QWidget* Faixas_tela::campo_nome() const
{
    return nome;
}

faixas::Visao Faixas_tela::visao() const
{
    return todas->isChecked() ? faixas::Visao::todas : faixas::Visao::criadas_pelo_usuario;
}

// Index 0 of both combos is the blank entry that recarregar puts first, so this leaves no type or
// unit chosen.
void Faixas_tela::limpar_campos()
{
    for (QLineEdit* e : { numero, nome, minimo, maximo })
        e->clear();
    tipo->setCurrentIndex(0);
    unidade->setCurrentIndex(0);
}

// linha is a position in mostradas_; a value outside it, such as -1, leaves the fields as they
// are.
void Faixas_tela::preencher_campos(int linha)
{
    if (linha < 0 || linha >= mostradas_.size())
        return;
    const faixas::Faixa& f = mostradas_.at(linha);
    numero->setText(QString::number(f.id));
    nome->setText(f.nome);
    // A type or unit that the current choices do not contain falls back to the blank entry, and
    // validar would then report a missing parameter on saving.
    tipo->setCurrentIndex(std::max(0, tipo->findText(f.tipo)));
    unidade->setCurrentIndex(std::max(0, unidade->findText(f.unidade)));
    // The fields get the stored text, not the form shown in the table. A limit stored as "10"
    // appears as "10.0" in the table but as "10" here, so saving it untouched stores "10" again.
    minimo->setText(f.minimo);
    maximo->setText(f.maximo);
}

// Replaces mostradas_ and the table rows together. preencher_campos and deletar_registro index
// mostradas_ by table row, so filling the model elsewhere or in another order would make them act
// on the wrong range.
void Faixas_tela::mostrar(const QList<faixas::Faixa>& lista)
{
    mostradas_ = lista;
    QList<QStringList> linhas;
    for (const faixas::Faixa& f : lista)
        linhas.append({ QString::number(f.id), f.nome, f.tipo, f.unidade, faixas::exibir_limite(f.minimo),
            faixas::exibir_limite(f.maximo) });
    registros::preencher(modelo,
        { QStringLiteral("N°"), QStringLiteral("Nome"), QStringLiteral("Tipo de Instrumento"),
            QStringLiteral("Unidade"), QStringLiteral("Valor Mínimo"), QStringLiteral("Valor Máximo") },
        linhas);
}

void Faixas_tela::carregar_lista()
{
    Connector b = banco();
    mostrar(faixas::listar(b, visao()));
}

// Refills the type and unit choices for the mode being entered; recarregar keeps the current
// choice where the new list still has it.
void Faixas_tela::preparar_modo(Modo modo)
{
    Connector b = banco();
    switch (modo) {
    case Modo::navegar:
        // Any listed row can be shown, built in or not.
        recarregar(tipo, tipos::descricoes(b));
        break;
    case Modo::adicionar:
    // Only user-created types are offered, since the built-in ones take no ranges from the user.
    case Modo::editar:
        recarregar(tipo, faixas::tipos_do_usuario(b));
        break;
    case Modo::pesquisar:
        // The types offered depend on the view at this moment; the view buttons are disabled below
        // for this mode, so the list and the view stay in step while searching.
        recarregar(tipo, faixas::tipos_para_busca(b, visao()));
        break;
    }
    recarregar(unidade, unidades::nomes(b));
    // Switching the view reloads the table, which is allowed only while browsing or editing.
    const bool escolhe_visao = modo == Modo::navegar || modo == Modo::editar;
    todas->setEnabled(escolhe_visao);
    do_usuario->setEnabled(escolhe_visao);
}

// The values fill Entrada by position, so their order must follow its fields. When adding, validar
// ignores the id.
faixas::Entrada Faixas_tela::entrada() const
{
    return { numero->text(), nome->text(), tipo->currentText(), unidade->currentText(), minimo->text(),
        maximo->text() };
}

// Turns the result of a check into its message and into a yes or no for the caller. edicao affects
// only the title of the missing-parameters message.
bool Faixas_tela::aceitar(faixas::Falha falha, bool edicao)
{
    switch (falha) {
    case faixas::Falha::nenhuma:
        return true;
    case faixas::Falha::faltam_parametros:
        erro(QStringLiteral("Faltam parâmetros a serem preenchidos"),
            edicao ? QStringLiteral("Erro") : QString());
        break;
    case faixas::Falha::bloqueada:
        erro(texto_bloqueada);
        break;
    case faixas::Falha::unidade:
        erro(QStringLiteral("Houve um erro ao carregar a unidade"));
        break;
    case faixas::Falha::tipo:
        erro(QStringLiteral("Houve um erro ao carregar o tipo de instrumento"));
        break;
    case faixas::Falha::minimo:
        erro(QStringLiteral("Informe apenas números e um separador decimal no valor mínimo"));
        break;
    case faixas::Falha::maximo:
        erro(QStringLiteral("Informe apenas números e um separador decimal no valor máximo"));
        break;
    case faixas::Falha::minimo_maior:
        erro(QStringLiteral("O valor mínimo não pode ser maior ou igual ao valor máximo"));
        break;
    // Shows nothing of its own, but still counts as a failure.
    case faixas::Falha::erro_banco:
        break;
    }
    return false;
}

// Stores the new range only when every check passes; valida holds usable data only after aceitar
// has returned true.
bool Faixas_tela::adicionar_registro()
{
    Connector b = banco();
    faixas::Valida valida;
    if (!aceitar(faixas::validar(b, entrada(), false, &valida), false))
        return false;
    if (!faixas::inserir(b, valida))
        return false;
    concluido(QStringLiteral("Adicionado com sucesso"));
    return true;
}

// The steps run from cheap to final: check the input, check the permission on instruments using
// the range, then write. A refusal at any step leaves the row unchanged.
bool Faixas_tela::alterar_registro()
{
    Connector b = banco();
    faixas::Valida valida;
    const faixas::Falha falha = faixas::validar(b, entrada(), true, &valida);
    if (!aceitar(falha, true))
        return falha == faixas::Falha::bloqueada;
    // The instruments on a range change with it (its type, unit, limits).
    if (!em_uso_permitida(
            numero->text().toLongLong(), &acesso::PermissoesInstrumento::editar, QStringLiteral("alterados")))
        return false;
    if (!faixas::alterar(b, numero->text().toLongLong(), valida))
        return false;
    concluido(QStringLiteral("Alterado com sucesso"));
    return true;
}

// Builds the filter from the fields and shows what matches within the current view. Blank fields
// set no condition. Returns false only when a limit cannot be read as a number, and true even when
// nothing is found.
bool Faixas_tela::pesquisar_registros()
{
    faixas::Filtro filtro;
    filtro.nome = nome->text();
    filtro.tipo = tipo->currentText();
    filtro.unidade = unidade->currentText();
    // A blank limit must leave the optional empty, meaning no bound; parsing it would wrongly
    // report a bad number.
    if (!minimo->text().trimmed().isEmpty()) {
        filtro.minimo = ler_numero(minimo->text());
        // aceitar shows the message and returns false, so the search stops with the fields
        // untouched.
        if (!filtro.minimo)
            return aceitar(faixas::Falha::minimo, false);
    }
    if (!maximo->text().trimmed().isEmpty()) {
        filtro.maximo = ler_numero(maximo->text());
        if (!filtro.maximo)
            return aceitar(faixas::Falha::maximo, false);
    }
    Connector b = banco();
    const QList<faixas::Faixa> achadas = faixas::pesquisar(b, filtro, visao());
    // The filter already holds copies of the texts, so the fields can be emptied before the
    // results are shown.
    limpar_campos();
    // With no match the table goes back to the full list of the current view instead of staying
    // empty.
    if (achadas.isEmpty()) {
        info(QStringLiteral("Não há registro com o parâmetro informado"));
        carregar_lista();
    } else {
        mostrar(achadas);
    }
    return true;
}

// acao is a pointer to a member of PermissoesInstrumento, so one function serves both editing and
// deleting. The permissions are looked up only when at least one instrument uses the range; an
// unused range passes for any user. como completes the refusal, for example "excluídos" when
// deleting.
bool Faixas_tela::em_uso_permitida(qlonglong id, acesso::Acao acao, const QString& como)
{
    Connector b = banco();
    if (faixas::instrumentos_na_faixa(b, id) == 0 || acesso::permissoes_do_usuario(b, usuario_).*acao)
        return true;
    erro(acesso::texto_sem_permissao(b, usuario_)
        + QStringLiteral(" A faixa é usada por instrumentos, que seriam %1 com ela.").arg(como));
    return false;
}

// The refusals come before the question, so the user is not asked to confirm a deletion that would
// then be denied.
void Faixas_tela::deletar_registro(int linha)
{
    if (linha < 0 || linha >= mostradas_.size())
        return;
    const qlonglong id = mostradas_.at(linha).id;
    if (faixas::embutida(id)) {
        erro(texto_bloqueada);
        return;
    }
    // Deleting a range in use deletes its instruments: only a user who may delete
    // instruments may do it.
    if (!em_uso_permitida(id, &acesso::PermissoesInstrumento::excluir, QStringLiteral("excluídos")))
        return;
    // Only an explicit yes goes on; no and cancel both end here with nothing deleted.
    if (amb_.mensagens->sim_nao_cancelar(this, QString(),
            QStringLiteral("Ao excluir essa faixa, também excluirá os instrumentos "
                           "associados.\nTem certeza que deseja deletar o registro?"))
        != Mensagens::Resposta::sim)
        return;
    Connector b = banco();
    // A false result ends without the success message.
    if (!faixas::excluir_com_instrumentos(b, id))
        return;
    concluido(QStringLiteral("Deletado com sucesso"));
}

} // namespace termovix
