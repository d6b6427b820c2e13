// The run half of the multicalibration window: the checks before a run, the run tab
// and the button roles while it runs, and the certificates once it has finished.
#include "base/ambiente.h"
#include "calibration/atualiza_datas.h"
#include "kit/janelas.h"
#include "multical/aba_execucao.h"
#include "multical/diario_corrida.h"
#include "multical/emissao.h"
#include "multical/emissao_lote.h"
#include "multical/execucao.h"
#include "multical/multicalibracoes_tela_cadastrar.h"
#include "multical/quadro_padrao.h"
#include "multical/regras.h"
#include "multical/verificacoes.h"
#include "store/diario_execucao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTabWidget>

namespace termovix {

namespace {

// The window as the issue loop sees it.
class SaidaJanela : public multical::SaidaEmissaoLote {
public:
    // Built on the stack in emitir_certificados() for one issue loop, so the references and
    // pointers it keeps are borrowed. id_diario is 0 when the run has no journal.
    SaidaJanela(Ambiente& amb, QWidget* janela, AbaExecucao* aba, QPushButton* sair, const QString& usuario,
        const QString& unidade, OpcoesAtualizaDatas opcoes, qlonglong id_diario)
        : amb_(amb)
        , janela_(janela)
        , aba_(aba)
        , sair_(sair)
        , usuario_(usuario)
        , unidade_(unidade)
        , opcoes_(std::move(opcoes))
        , id_diario_(id_diario)
    {
    }

    void erro_incerteza(const QString& texto) override { amb_.mensagens->erro(janela_, QString(), texto); }
    multical::ResultadoCertificado emitir(qlonglong id, const QList<LinhaResultado>& linhas) override
    {
        // The result is empty or carries a falha when no certificate came out. In both cases the
        // journal is left untouched, so the instrument still counts as not issued.
        const std::optional<certificado::ResultadoEmissao> r
            = atualiza_datas(amb_, id, linhas, usuario_, unidade_, {}, nullptr, opcoes_);
        // Noted in the journal, so that a later issue of this run leaves it alone.
        if (id_diario_ && r && r->falha == certificado::Falha::nenhuma) {
            Connector banco = amb_.conector(janela_);
            diario::gravar_certificado(banco, id_diario_, id, r->numero);
        }
        return multical::resultado_certificado(r);
    }
    void status(const QString& texto, multical::CorStatus cor) override { aba_->status(texto, cor); }
    void falha_certificado(const QString& titulo, const QString& texto) override
    {
        amb_.toast(TipoToast::error, janela_, titulo, texto);
    }
    void sair_habilitado() override
    {
        // Undoes what the run did to this button: iniciar_execucao() labelled it "Abortar (Esc)"
        // and emitir_certificados() disabled it before the loop.
        sair_->setText(QStringLiteral("Sair"));
        sair_->setEnabled(true);
    }

private:
    Ambiente& amb_;
    QWidget* janela_;
    AbaExecucao* aba_;
    QPushButton* sair_;
    QString usuario_;
    QString unidade_;
    OpcoesAtualizaDatas opcoes_;
    qlonglong id_diario_;
};

} // namespace

// Copies what the window shows into a plain request, lets multical::verificacoes() judge it and
// puts the complaints into one toast, a line for each. When it returns true it has also rebuilt
// padroes_run_, which the journal, the comparison in retomar() and the certificates use; on false
// the earlier list stays.
bool Multicalibracoes_tela_cadastrar::verificacoes()
{
    // The final point's entry counts as its "Ok" button would confirm it.
    if (!modelo_forno_.isEmpty())
        define_valor_ponto_final();
    multical::PedidoVerificacao p;
    p.indicadores = variante_.tipo == multical::Tipo::indicadores;
    p.tem_forno = !forno_padrao->codigo().isEmpty();
    p.edicao_forno = p.tem_forno ? forno_padrao->texto(QStringLiteral("versao")) : QString();
    p.tem_calibrador = !calibrador_padrao->codigo().isEmpty();
    p.tem_sensores = instrumentos->rowCount() > 0;
    p.canal_estabilizacao = estabilizacao->text();
    p.quantidade_sensores = instrumentos->rowCount();
    p.estabilizacao_renumerada = !estabilizacao_renumerada_.isEmpty();
    p.calibrador_vortal
        = calibrador_padrao->texto(QStringLiteral("modelo")).contains(QStringLiteral("Vortal"));
    p.tem_sensor_padrao = !sensor_padrao->texto(QStringLiteral("identificacao")).isEmpty();
    p.padrao_lumic
        = p.tem_sensor_padrao && sensor_padrao->texto(QStringLiteral("conector")) == QStringLiteral("Lumic");
    p.porta_forno = porta_forno->text();
    p.porta_calibrador = porta_calibrador->text();
    p.bloco = modelo_forno_;
    p.unidade = unidade->currentText();
    for (int r = 0; r < pontos->rowCount(); ++r)
        p.pontos << pontos->item(r, 1)->text();
    p.ponto_final = pf_valor->text();
    // Stays empty in two cases: no sensor standard is chosen, or the chosen one has no
    // traceability part. Only the second sets padrao_sem_rastreabilidade, so leaving the sensor
    // out is not reported as missing traceability.
    std::optional<QString> parte;
    if (!sensor_padrao->codigo().isEmpty()) {
        Connector banco = amb_.conector(this);
        parte = multical::parte_rastreabilidade(banco, sensor_padrao->codigo().toLongLong());
        p.padrao_sem_rastreabilidade = !parte;
    }
    const QStringList linhas = multical::verificacoes(p);
    if (!linhas.isEmpty()) {
        amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), linhas.join(QLatin1Char('\n')));
        return false;
    }
    // A false com_modelo leaves the model empty, as is done for the sensor standard below.
    const auto emitido = [](const QuadroPadrao* q, bool com_modelo) {
        return multical::PadraoEmitido { q->codigo().toLongLong(), q->texto(QStringLiteral("identificacao")),
            com_modelo ? q->texto(QStringLiteral("modelo")) : QString() };
    };
    std::optional<multical::PadraoEmitido> calibrador;
    if (p.tem_calibrador)
        calibrador = emitido(calibrador_padrao, true);
    std::optional<multical::PadraoEmitido> sensor;
    // parte also tells whether there is a sensor standard to list, since it is set only when a
    // code was chosen and its part was found.
    if (parte)
        sensor = emitido(sensor_padrao, false);
    padroes_run_ = multical::lista_ids_padroes(
        calibrador, emitido(forno_padrao, true), modelo_forno_, sensor, parte.value_or(QString()));
    return true;
}

// The tests run from left to right, with verificacoes() last because it shows messages and
// rewrites padroes_run_; a wrong phase or a missing permission stops before that.
void Multicalibracoes_tela_cadastrar::executar_calibracao()
{
    if (fase() != Fase::configuracao || !pode_calibrar() || !verificacoes())
        return;
    // Taken after the checks, because they may first confirm the final point's entry. From here on
    // the run and its certificates use this copy and not the window's fields.
    configuracao_run_ = configuracao_execucao();
    // Two nulls mean a new run: its journal and lock are made inside.
    iniciar_execucao(nullptr, nullptr);
}

// Takes up a run kept in the journal. It returns false, with nothing started, as soon as one
// condition fails, and true once the run has been handed to iniciar_execucao(). The port fields
// are overwritten before the later checks, so after a refusal there they still show the ports of
// the stored run.
bool Multicalibracoes_tela_cadastrar::retomar(const diario::Execucao& execucao)
{
    const QString guardados
        = QStringLiteral("Os pontos concluídos continuam guardados e seus certificados podem ser emitidos.");
    if (!pode_calibrar())
        return false;
    const std::optional<multical::SetupDiario> setup = multical::setup_do_texto(execucao.configuracao);
    if (fase() != Fase::configuracao || !setup) {
        amb_.mensagens->erro(this, QString(),
            QStringLiteral("Os dados desta calibração não puderam ser lidos; ela não pode ser retomada."));
        return false;
    }
    // The ports are not stored with a definition: the run's own, where its devices
    // answered. Then the same checks as a run started now, over the definition as it
    // is stored now.
    porta_forno->setText(setup->configuracao.porta_forno);
    porta_calibrador->setText(setup->configuracao.porta_calibrador);
    if (!verificacoes())
        return false;
    // The order matters: verificacoes() has just rebuilt padroes_run_ from the window, so this
    // compares the present definition and standards with those the journal stored. One difference
    // is enough to refuse, as old and new readings would otherwise belong to different setups.
    if (configuracao_execucao() != setup->configuracao || padroes_run_ != setup->padroes) {
        amb_.mensagens->erro(this, QString(),
            QStringLiteral("A multicalibração, seus instrumentos ou seus padrões foram alterados desde o "
                           "início desta calibração: ela não pode ser retomada.\n")
                + guardados);
        return false;
    }
    // Taken after the checks that can refuse, and before anything of the run is touched. A null
    // lock means that the run is held elsewhere. Otherwise ownership moves into
    // iniciar_execucao(), which keeps it until encerrar_diario().
    std::unique_ptr<QLockFile> trava = diario::travar(amb_.instalacao.pasta_dados(), execucao.id);
    if (!trava) {
        amb_.mensagens->erro(
            this, QString(), QStringLiteral("Esta calibração já está aberta em outra janela."));
        return false;
    }
    configuracao_run_ = setup->configuracao;
    iniciar_execucao(&execucao, std::move(trava));
    return true;
}

// Common path of a new run (retomada null) and one taken up again. It turns the window into the
// run view, opens or adopts the journal, chooses the panel the run reports to and then starts
// measuring. configuracao_run_ and padroes_run_ must be set before the call.
void Multicalibracoes_tela_cadastrar::iniciar_execucao(
    const diario::Execucao* retomada, std::unique_ptr<QLockFile> trava)
{
    for (QShortcut* a : std::as_const(atalhos_salvar_))
        a->setEnabled(false);
    btn_salvar->hide();
    // hide() takes the button away at once, while deleteLater() leaves the object alive until
    // control is back in the event loop. The pointer is null from here on, so later code has to
    // test it.
    btn_salvar->deleteLater();
    btn_salvar = nullptr;

    // The first callback moves the phase on and enables the button, whose next press then issues
    // instead of starting a run. The second closes the window after an abort.
    aba_execucao = new AbaExecucao(amb_, configuracao_run_, this,
        { [this] {
             fases_.execucao_terminada();
             btn_executar->setEnabled(true);
         },
            [this] { fechar_depois_do_aborto(); } });
    const int indice = abas->addTab(aba_execucao, QStringLiteral("Calibração"));
    abas->setCurrentIndex(indice);
    // The other tabs are hidden, not removed, so their pages and indexes stay as they were.
    for (int i = 0; i < abas->count(); ++i)
        abas->setTabVisible(i, i == indice);

    btn_executar->setText(QStringLiteral("Emitir certificados (F5)"));
    btn_executar->setEnabled(false);
    btn_sair->setText(QStringLiteral("Abortar (Esc)"));
    fases_.iniciar_execucao();

    // Every reading goes to the journal as it is taken; without a journal (the
    // database failed, and said so) the run still goes on in the window. A run taken
    // up again goes on writing to its own.
    multical::SetupDiario setup { configuracao_run_, padroes_run_, {} };
    // Stays empty for a new run, so iniciar() below gets no earlier readings.
    multical::RetomadaDiario ja_medido;
    if (retomada) {
        // retomar() has already parsed this same text, so the fallback to the setup built above is
        // not expected to be used.
        setup = multical::setup_do_texto(retomada->configuracao).value_or(setup);
        ja_medido = multical::retomada_do_diario(*retomada, setup);
        id_diario_ = retomada->id;
        trava_diario_ = std::move(trava);
        // Instruments that already have a certificate number go into emitidos_, which
        // emitir_certificados() passes on as ja_emitidos.
        for (const diario::InstrumentoExecucao& i : retomada->instrumentos)
            if (!i.numero_certificado.isEmpty())
                emitidos_ << QString::number(i.id_instrumento);
    } else {
        Connector banco = amb_.conector(this);
        // A definition without a positive id_ is noted in the journal without one. If iniciar()
        // gives no id, id_diario_ is not set here and the run reports straight to the tab.
        const std::optional<qlonglong> id_diario = diario::iniciar(banco,
            multical::execucao_do_diario(setup, id_ > 0 ? std::optional<qlonglong>(id_) : std::nullopt,
                usuario_, amb_.relogio->agora()));
        if (id_diario) {
            id_diario_ = *id_diario;
            trava_diario_ = diario::travar(amb_.instalacao.pasta_dados(), id_diario_);
        }
    }
    multical::Painel* painel = aba_execucao;
    if (id_diario_) {
        // Stands between the run and the tab, given both the panel to show on and the journal to
        // write to. It is held in a member because the run is still in use after this function
        // returns.
        painel_diario_ = std::make_unique<multical::PainelComDiario>(
            *aba_execucao, amb_.instalacao.nome_banco(), id_diario_, this, [this](const QString& mensagem) {
                amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), mensagem);
            });
        painel = painel_diario_.get();
    }
    execucao_ = std::make_unique<multical::ExecucaoMulticalibracao>(amb_, configuracao_run_, *painel);
    // Attached before iniciar(), so that the first reading already finds the journal listening.
    if (painel_diario_)
        execucao_->observar(painel_diario_->observador(setup));
    execucao_->iniciar(ja_medido.linhas, ja_medido.pontos_padrao);
}

// One button with two roles: the phase decides whether a press starts the run, issues the
// certificates or does nothing.
void Multicalibracoes_tela_cadastrar::botao_executar()
{
    switch (fases_.ao_executar()) {
    case multical::AcaoExecutar::executar:
        executar_calibracao();
        break;
    case multical::AcaoExecutar::emitir:
        emitir_certificados();
        break;
    case multical::AcaoExecutar::nenhuma:
        break;
    }
}

bool Multicalibracoes_tela_cadastrar::descartar_resultados()
{
    return amb_.mensagens->sim_nao(this, QString(),
        QStringLiteral(
            "Os certificados ainda não foram emitidos.\nDeseja descartar os resultados da calibração?"));
}

// Leaving through the exit button. When results would be lost the user is asked first, and a "no"
// returns with the run and its journal untouched; a "yes" falls through to the same steps as an
// abort without a question.
void Multicalibracoes_tela_cadastrar::cmd_abortar()
{
    if (!execucao_)
        return;
    switch (fases_.ao_sair(execucao_->abortada())) {
    case multical::AcaoSair::perguntar_e_abortar:
        if (!descartar_resultados())
            return;
        [[fallthrough]];
    case multical::AcaoSair::abortar:
        // The journal is ended first, because an abort can lead to fechar_depois_do_aborto(),
        // which closes the window.
        encerrar_diario();
        execucao_->abortar();
        break;
    case multical::AcaoSair::fechar:
    case multical::AcaoSair::nenhuma:
        break;
    }
}

// Can be called more than once: the first call sets id_diario_ to 0 and later ones return at the
// test. A nonzero id goes together with a painel_diario_, as iniciar_execucao() makes the panel
// under that same condition. The final state depends on the phase: emitida gives encerrada,
// another phase gives descartada.
void Multicalibracoes_tela_cadastrar::encerrar_diario()
{
    if (!id_diario_)
        return;
    // Left on purpose: never offered again. Issued whole: nothing left to offer.
    painel_diario_->encerrar(fases_.fase() == Fase::emitida ? diario::EstadoExecucao::encerrada
                                                            : diario::EstadoExecucao::descartada);
    id_diario_ = 0;
    trava_diario_.reset();
}

// Answers whether the window may close. True comes back at once when nothing is at stake, or after
// journal and run were ended; false when the user keeps the results or the phase does not allow
// closing. It may be called before a run exists, hence the tests of execucao_.
bool Multicalibracoes_tela_cadastrar::encerrar_execucao()
{
    switch (fases_.ao_fechar_pelo_quadro(execucao_ && execucao_->abortada())) {
    case multical::AcaoSair::fechar:
        return true;
    case multical::AcaoSair::perguntar_e_abortar:
        if (!descartar_resultados())
            return false;
        [[fallthrough]];
    case multical::AcaoSair::abortar:
        encerrar_diario();
        if (execucao_)
            execucao_->abortar();
        return true;
    case multical::AcaoSair::nenhuma:
        break;
    }
    return false;
}

void Multicalibracoes_tela_cadastrar::fechar_depois_do_aborto()
{
    // An abort may report back after the window was already left; saiu_ keeps it from being closed
    // twice.
    if (!saiu_)
        on_closing(this);
}

void Multicalibracoes_tela_cadastrar::emitir_certificados()
{
    // iniciar_emissao() comes last because it changes the phase: a refused permission must leave
    // the phase as it was, so that the button can be pressed again.
    if (!execucao_ || !pode_calibrar() || !fases_.iniciar_emissao())
        return;
    btn_executar->setEnabled(false);
    btn_executar->hide();
    // No leaving while certificates are being written; SaidaJanela::sair_habilitado() turns the
    // button on again.
    btn_sair->setEnabled(false);

    const multical::ConfiguracaoExecucao& c = configuracao_run_;
    multical::PedidoEmissaoLote pedido;
    pedido.sensores = c.sensores;
    pedido.linhas = execucao_->linhas();
    pedido.com_padrao = c.padrao.has_value();
    pedido.canal_pv = c.canal_estabilizacao == multical::pv;
    pedido.pontos_padrao_certificado = execucao_->pontos_padrao_certificado();
    if (c.padrao)
        pedido.tipo_padrao = c.padrao->sensor.tipo;
    pedido.bloco = c.bloco;
    pedido.unidade = c.unidade;
    pedido.banco_parametros = amb_.instalacao.banco_parametros();
    pedido.padroes = padroes_run_;
    pedido.ja_emitidos = emitidos_;

    OpcoesAtualizaDatas opcoes;
    opcoes.master = this;
    opcoes.lista_ids_padroes = padroes_run_;
    opcoes.multi = c.indicadores;
    opcoes.tipo_calibracao = TipoCalibracao::multicalibracao;
    // opcoes is moved from here and must not be used below. saida lives until the end of this
    // function, longer than the loop that uses it.
    SaidaJanela saida(amb_, this, aba_execucao, btn_sair, usuario_, c.unidade, std::move(opcoes), id_diario_);
    const multical::ResumoEmissaoLote resumo = multical::emitir_certificados(pedido, saida);
    // Added before looking at how the loop ended. If two certificates came out and the next one
    // failed, those two ids are in emitidos_ and the next press passes them as ja_emitidos.
    emitidos_ << resumo.emitidos;
    if (resumo.interrompido_em.isEmpty()) {
        // The phase must move first: encerrar_diario() reads it, and in the other order would
        // record the issued run as descartada.
        fases_.emissao_terminada();
        encerrar_diario();
        return;
    }
    // A failing certificate (a folder that cannot be written, a full disk) loses
    // nothing: the readings of the instruments left stay here, to be issued again
    // once the cause is mended, and leaving still asks before discarding them.
    fases_.emissao_interrompida();
    btn_executar->show();
    btn_executar->setEnabled(true);
}

} // namespace termovix
