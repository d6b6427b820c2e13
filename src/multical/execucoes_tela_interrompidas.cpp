/*
 * Lists the unfinished calibrations of the journal and lets the operator issue, resume or discard
 * the selected one. carregar_dados reads the journal into execucoes_ and fills the table in the
 * same order, so selecionada can turn the current row into its run and selecao can enable the
 * buttons by that run's kind and state. The actions end by changing the run's state or handing it
 * to another window, then reload the list. Automatic calibrations and downloads are issued by
 * their own modules, while multicalibrations go through the batch issue with SaidaDiario as its
 * output. oferecer_calibracoes_interrompidas asks first and opens the window on a yes.
 */
#include "multical/execucoes_tela_interrompidas.h"

#include "base/ambiente.h"
#include "calibration/atualiza_datas.h"
#include "calibration/diario_procedimento.h"
#include "calibration/emissao_diario_procedimento.h"
#include "furnace_download/emissao_canais.h"
#include "furnace_download/emissao_diario.h"
#include "kit/janelas.h"
#include "multical/diario_corrida.h"
#include "multical/emissao_lote.h"
#include "multical/multicalibracoes_tela_cadastrar.h"
#include "registries/acesso_instrumento.h"
#include "vocabulary/tipo_calibracao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace termovix {

namespace {

// The batch issue of a run taken up from its journal, without its run tab: the
// boxes and toasts of the window, every certificate noted in the journal.
class SaidaDiario : public multical::SaidaEmissaoLote {
public:
    // Keeps a reference to the run, not a copy: the caller's Execucao must outlive this object.
    SaidaDiario(Ambiente& amb, QWidget* janela, const diario::Execucao& e, OpcoesAtualizaDatas opcoes)
        : amb_(amb)
        , janela_(janela)
        , execucao_(e)
        , opcoes_(std::move(opcoes))
    {
    }
    void erro_incerteza(const QString& texto) override { amb_.mensagens->erro(janela_, QString(), texto); }
    // Issues one certificate and notes its number in the journal at once, not at the end of the
    // batch. If a later instrument stops the batch, the numbers already issued are kept and no
    // longer count as missing in the table.
    multical::ResultadoCertificado emitir(qlonglong id, const QList<LinhaResultado>& linhas) override
    {
        const std::optional<certificado::ResultadoEmissao> r
            = atualiza_datas(amb_, id, linhas, execucao_.usuario, execucao_.unidade, {}, nullptr, opcoes_);
        // An empty result or a failure writes nothing to the journal, so the instrument still
        // counts as without certificate. The batch gets the outcome either way through
        // resultado_certificado.
        if (r && r->falha == certificado::Falha::nenhuma) {
            Connector banco = amb_.conector(janela_);
            diario::gravar_certificado(banco, execucao_.id, id, r->numero);
        }
        return multical::resultado_certificado(r);
    }
    // There is no status field here, so these texts are dropped; errors reach the operator through
    // erro_incerteza and falha_certificado.
    void status(const QString&, multical::CorStatus) override { }
    void falha_certificado(const QString& titulo, const QString& texto) override
    {
        amb_.toast(TipoToast::error, janela_, titulo, texto);
    }
    void sair_habilitado() override { }

private:
    Ambiente& amb_;
    QWidget* janela_;
    const diario::Execucao& execucao_;
    OpcoesAtualizaDatas opcoes_;
};

// Any kind other than the two tested first is counted as a multicalibration, so callers pass just
// the kinds calibracoes_interrompidas lets through.
int pontos_concluidos(const diario::Execucao& e)
{
    if (e.tipo == int(TipoCalibracao::automatica))
        return diario_procedimento::pontos_concluidos(e);
    if (e.tipo == int(TipoCalibracao::download_forno))
        return descarga::pontos_concluidos(e);
    const std::optional<multical::SetupDiario> setup = multical::setup_do_texto(e.configuracao);
    // Counts the rows of the same request emitir_certificados builds, so a 0 in the table goes
    // with its refusal for lack of completed points. A configuration that can't be read also
    // counts as 0, and the run still gets its row.
    return setup ? int(multical::pedido_do_diario(e, *setup, QString()).linhas.size()) : 0;
}

} // namespace

QList<diario::Execucao> multicalibracoes_interrompidas(Connector& banco, const QString& pasta_dados)
{
    QList<diario::Execucao> r;
    for (const diario::Execucao& e : diario::interrompidas(banco))
        if (e.tipo == int(TipoCalibracao::multicalibracao) && !diario::em_uso(pasta_dados, e.id))
            r << e;
    return r;
}

// The in-use test applies to all three kinds, which is why the kinds are grouped in their own
// parentheses. For example, a download with two instruments is listed when no window holds it, and
// one with an empty instrument list is skipped either way.
QList<diario::Execucao> calibracoes_interrompidas(Connector& banco, const QString& pasta_dados)
{
    QList<diario::Execucao> r;
    for (const diario::Execucao& e : diario::interrompidas(banco))
        // A download gets its instruments with its issue: before one it has nothing
        // to offer (the furnace still holds it).
        if ((e.tipo == int(TipoCalibracao::multicalibracao) || e.tipo == int(TipoCalibracao::automatica)
                || (e.tipo == int(TipoCalibracao::download_forno) && !e.instrumentos.isEmpty()))
            && !diario::em_uso(pasta_dados, e.id))
            r << e;
    return r;
}

Execucoes_tela_interrompidas::Execucoes_tela_interrompidas(
    Ambiente& amb, const QString& usuario, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
    , usuario_(usuario)
{
    amb_.exigir({ Servico::mensagens, Servico::toasts, Servico::relogio });
    setWindowTitle(QStringLiteral("Calibrações interrompidas"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(
        QStringLiteral(
            "Calibrações que não chegaram ao fim: as leituras dos pontos concluídos estão guardadas."),
        this));
    // The five columns follow the order of the texts built in carregar_dados; changing one means
    // changing the other.
    tabela = new QTableWidget(0, 5, this);
    tabela->setObjectName(QStringLiteral("tabela_interrompidas"));
    tabela->setHorizontalHeaderLabels({ QStringLiteral("Início"), QStringLiteral("Instrumentos"),
        QStringLiteral("Pontos concluídos"), QStringLiteral("Sem certificado"), QStringLiteral("Tipo") });
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->verticalHeader()->hide();
    tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must come after the call for all sections, which would otherwise set this column back to
    // fitting its contents.
    tabela->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    raiz->addWidget(tabela, 1);
    auto* botoes = new QHBoxLayout;
    btn_emitir = new QPushButton(QStringLiteral("Emitir certificados dos pontos concluídos"), this);
    btn_retomar = new QPushButton(QStringLiteral("Retomar"), this);
    btn_descartar = new QPushButton(QStringLiteral("Descartar"), this);
    btn_sair = new QPushButton(QStringLiteral("Sair"), this);
    botoes->addWidget(btn_emitir);
    botoes->addWidget(btn_retomar);
    botoes->addWidget(btn_descartar);
    botoes->addStretch(1);
    botoes->addWidget(btn_sair);
    raiz->addLayout(botoes);
    resize(760, 360);

    connect(btn_emitir, &QPushButton::clicked, this, &Execucoes_tela_interrompidas::emitir_certificados);
    connect(btn_retomar, &QPushButton::clicked, this, &Execucoes_tela_interrompidas::retomar);
    connect(btn_descartar, &QPushButton::clicked, this, &Execucoes_tela_interrompidas::descartar);
    connect(btn_sair, &QPushButton::clicked, this, &QWidget::close);
    connect(tabela, &QTableWidget::itemSelectionChanged, this, &Execucoes_tela_interrompidas::selecao);
    // Last, because it ends in selecao, which uses the table and three of the buttons.
    carregar_dados();
}

// Replaces execucoes_, so a pointer obtained earlier from selecionada is no longer valid after
// this call.
void Execucoes_tela_interrompidas::carregar_dados()
{
    Connector banco = amb_.conector(this);
    execucoes_ = calibracoes_interrompidas(banco, amb_.instalacao.pasta_dados());
    // The list is replaced before the table is resized. A selection signal raised by the resize
    // then meets the new list, and the range check in selecionada covers a row beyond its end.
    tabela->setRowCount(int(execucoes_.size()));
    for (int i = 0; i < execucoes_.size(); ++i) {
        const diario::Execucao& e = execucoes_[i];
        QStringList nomes;
        int sem_certificado = 0;
        for (const diario::InstrumentoExecucao& ins : e.instrumentos) {
            nomes << ins.identificacao;
            // With three instruments of which one has a number, this ends at 2.
            sem_certificado += ins.numero_certificado.isEmpty() ? 1 : 0;
        }
        const QStringList textos { e.iniciada_em.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
            nomes.join(QStringLiteral(", ")), QString::number(pontos_concluidos(e)),
            QString::number(sem_certificado), texto_tipo_calibracao(e.tipo) };
        for (int k = 0; k < textos.size(); ++k)
            tabela->setItem(i, k, new QTableWidgetItem(textos[k]));
    }
    if (!execucoes_.isEmpty())
        tabela->selectRow(0);
    // Called directly because selecting row 0 again, or having no rows, may raise no selection
    // signal although the run behind the row has changed.
    selecao();
}

// Null without a current row (-1) or with a row outside the list. The pointer goes into execucoes_
// and lasts until the next reload.
const diario::Execucao* Execucoes_tela_interrompidas::selecionada() const
{
    const int linha = tabela->currentRow();
    return linha >= 0 && linha < execucoes_.size() ? &execucoes_[linha] : nullptr;
}

void Execucoes_tela_interrompidas::selecao()
{
    const diario::Execucao* e = selecionada();
    // An automatic calibration must also pass the check on its journal; the other kinds are
    // enabled here and may still be refused, with a message, in emitir_certificados.
    btn_emitir->setEnabled(
        e && (e->tipo != int(TipoCalibracao::automatica) || procedimento_emitivel_do_diario(*e)));
    // A multicalibration that read every point only lacks certificates: it has nothing
    // to go on with.
    btn_retomar->setEnabled(e && e->tipo == int(TipoCalibracao::multicalibracao)
        && e->estado == diario::EstadoExecucao::em_andamento);
    btn_descartar->setEnabled(e != nullptr);
}

void Execucoes_tela_interrompidas::emitir_certificados()
{
    const diario::Execucao* e = selecionada();
    if (!e)
        return;
    if (e->tipo == int(TipoCalibracao::automatica) || e->tipo == int(TipoCalibracao::download_forno)) {
        // Copied so that the issue doesn't depend on execucoes_, which a reload replaces; retomar,
        // for one, hands out a callback that reloads.
        const diario::Execucao execucao = *e;
        // A failure leaves the run offered, with what was issued noted.
        if (e->tipo == int(TipoCalibracao::automatica))
            emitir_procedimento_do_diario(amb_, this, execucao);
        else
            emitir_descarga_do_diario(amb_, this, execucao);
        carregar_dados();
        return;
    }
    const std::optional<multical::SetupDiario> setup = multical::setup_do_texto(e->configuracao);
    if (!setup) {
        amb_.mensagens->erro(this, QString(),
            QStringLiteral(
                "Os dados desta calibração não puderam ser lidos; os certificados não podem ser emitidos."));
        return;
    }
    const multical::PedidoEmissaoLote pedido
        = multical::pedido_do_diario(*e, *setup, amb_.instalacao.banco_parametros());
    // Leaves before any state is written, so the run stays in the journal as it was.
    if (pedido.linhas.isEmpty()) {
        amb_.mensagens->erro(this, QString(), QStringLiteral("Nenhum ponto desta calibração foi concluído."));
        return;
    }
    OpcoesAtualizaDatas opcoes;
    opcoes.master = this;
    opcoes.lista_ids_padroes = setup->padroes;
    opcoes.multi = true;
    opcoes.tipo_calibracao = TipoCalibracao::multicalibracao;
    // Declared before saida, which refers to it until the batch is over.
    const diario::Execucao execucao = *e;
    SaidaDiario saida(amb_, this, execucao, std::move(opcoes));
    const multical::ResumoEmissaoLote resumo = multical::emitir_certificados(pedido, saida);
    Connector banco = amb_.conector(this);
    // A batch that ran through closes the run. One that stopped leaves it concluida, a state
    // retomar doesn't accept, so from then on it can just be issued or discarded.
    if (resumo.interrompido_em.isEmpty())
        diario::gravar_estado(banco, execucao.id, diario::EstadoExecucao::encerrada);
    else
        diario::gravar_estado(banco, execucao.id, diario::EstadoExecucao::concluida);
    carregar_dados();
}

// Repeats the condition of the button because the method is public and can be called without it.
// The refusals below leave the journal untouched.
void Execucoes_tela_interrompidas::retomar()
{
    const diario::Execucao* e = selecionada();
    if (!e || e->tipo != int(TipoCalibracao::multicalibracao)
        || e->estado != diario::EstadoExecucao::em_andamento)
        return;
    const QString guardados
        = QStringLiteral("Os pontos concluídos continuam guardados e seus certificados podem ser emitidos.");
    if (!e->id_definicao) {
        amb_.mensagens->erro(this, QString(),
            QStringLiteral("Esta calibração não foi iniciada de uma multicalibração salva: ela não pode ser "
                           "retomada.\n")
                + guardados);
        return;
    }
    std::optional<multical::DefinicaoCarregada> definicao;
    {
        // The inner block ends the connection's life before a message or the definition's window
        // opens.
        Connector banco = amb_.conector(this);
        definicao = multical::carregar(banco, *e->id_definicao);
    }
    if (!definicao) {
        amb_.mensagens->erro(this, QString(),
            QStringLiteral("A multicalibração desta calibração foi excluída: ela não pode ser retomada.\n")
                + guardados);
        return;
    }
    const diario::Execucao execucao = *e;
    // The callback lets the definition's window refresh this list later, when the run's state may
    // have changed.
    Multicalibracoes_tela_cadastrar* janela = abrir_multicalibracao(amb_, this, definicao->definicao.tipo,
        usuario_, *execucao.id_definicao, [this] { carregar_dados(); });
    // Refused, the definition stays open over the reason shown, for the operator to see
    // what differs; the journal keeps the run.
    if (janela && janela->retomar(execucao))
        carregar_dados(); // held by the window now: no longer offered here
}

void Execucoes_tela_interrompidas::descartar()
{
    const diario::Execucao* e = selecionada();
    if (!e)
        return;
    const QString qual = diario::descricao(*e, texto_tipo_calibracao(e->tipo));
    if (!amb_.mensagens->sim_nao(
            this, QString(), QStringLiteral("Deseja descartar os resultados da calibração %1?").arg(qual)))
        return;
    if (!amb_.mensagens->sim_nao(this, QString(),
            QStringLiteral("Os resultados descartados não poderão ser recuperados nem emitidos.\n"
                           "Confirma o descarte?")))
        return;
    Connector banco = amb_.conector(this);
    // Discarding changes the state and deletes nothing here; a no to either question leaves the
    // run as it was.
    diario::gravar_estado(banco, e->id, diario::EstadoExecucao::descartada);
    carregar_dados();
}

void oferecer_calibracoes_interrompidas(Ambiente& amb, QWidget* pai, const QString& usuario)
{
    // Declared outside the block so that the list outlives the connection, which is gone before
    // the question is shown.
    QList<diario::Execucao> execucoes;
    {
        Connector banco = amb.conector(pai);
        // Issuing or resuming them calibrates: nothing is offered to a user who may not.
        if (!acesso::permissoes_do_usuario(banco, usuario).executar_calibracao)
            return;
        execucoes = calibracoes_interrompidas(banco, amb.instalacao.pasta_dados());
    }
    if (execucoes.isEmpty())
        return;
    QStringList linhas;
    for (const diario::Execucao& e : std::as_const(execucoes))
        linhas << diario::descricao(e, texto_tipo_calibracao(e.tipo));
    // One run gives the singular sentence; three give "3 calibrações não chegaram ao fim:",
    // followed by one line per run.
    const QString texto
        = (execucoes.size() == 1
                  ? QStringLiteral("Uma calibração não chegou ao fim:\n")
                  : QStringLiteral("%1 calibrações não chegaram ao fim:\n").arg(execucoes.size()))
        + linhas.join(QLatin1Char('\n'))
        + QStringLiteral(
            "\n\nDeseja abrir as calibrações interrompidas para emitir os certificados dos pontos "
            "concluídos, retomar ou descartar?");
    if (!amb.mensagens->sim_nao(pai, QStringLiteral("Calibrações interrompidas"), texto))
        return;
    // The window reads the journal again when built, so it shows the state at that moment and not
    // the list used for the question.
    abrir_janela(new Execucoes_tela_interrompidas(amb, usuario), pai);
}

} // namespace termovix
