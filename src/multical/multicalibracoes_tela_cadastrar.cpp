/*
 * Holds one multicalibration definition while it is edited, and moves it between the store, the
 * widgets and a run. carregar_dados fills the widgets and formatar_dicionario reads them back;
 * saving, the configuration of a run and the check for unsaved changes all start from that second
 * reading. The code of each standard drives its panel: a change reads the record again and refills
 * whatever depends on it, such as the junction, the furnace block or the stabilisation channel.
 * Code that sets a stored choice must therefore set the code first. The instrument and point
 * tables are models shared with the dialogs that edit them, which call back so that rows are
 * renumbered.
 */
#include "multical/multicalibracoes_tela_cadastrar.h"

#include "base/ambiente.h"
#include "calibration/tela_calibracao.h"
#include "instruments/distribuir_pontos_multicalibracoes_ux.h"
#include "instruments/instrumentos_cadastrar_ux.h"
#include "instruments/selecao_instrumentos.h"
#include "instruments/sensor_tela_busca.h"
#include "kit/estilo.h"
#include "kit/janelas.h"
#include "kit/tamanho_campo.h"
#include "kit/tamanhos_campos.h"
#include "multical/caixa_limitada.h"
#include "multical/diario_corrida.h"
#include "multical/execucao.h"
#include "multical/multicalibracoes_indicadores_tela_cadastrar.h"
#include "multical/multicalibracoes_tela_pontos.h"
#include "multical/padroes_definicao.h"
#include "multical/quadro_padrao.h"
#include "multical/regras.h"
#include "multical/verificacoes.h"
#include "registries/acesso_instrumento_aviso.h"
#include "standards/padroes_tela_cadastrar.h"
#include "standards/seletores_padroes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <algorithm>

namespace termovix {

namespace {

// Positions in the instrument table, shared by the stored rows, the heading lists of both variants
// and the code that reads cells. Moving a column means changing all of them together.
constexpr int col_id = 0;
constexpr int col_identificacao = 1;
constexpr int col_faixa = 3;
constexpr int col_junta = 4;
constexpr int col_canal = 6;

Variante variante_sensores()
{
    return { multical::Tipo::sensores, QStringLiteral("Sensores a serem calibrados"),
        QStringLiteral("Adicione na tabela abaixo, sensores a serem calibrados (Máximo: 12)"),
        QStringLiteral("Adicionar sensor"),
        { QStringLiteral("Código"), QStringLiteral("Identificação"), QStringLiteral("Descrição completa"),
            QStringLiteral("Tipo"), QStringLiteral("Quantidade de fios/junta de referência"),
            QStringLiteral("Unidade"), QStringLiteral("Canal"), QStringLiteral("Conector") },
        multical::nao_definido, QStringLiteral("Remover") };
}

} // namespace

// Serves the sensor window only. A derived class must use the other constructor, or the window
// would be built with the sensor texts and hooks.
Multicalibracoes_tela_cadastrar::Multicalibracoes_tela_cadastrar(
    Ambiente& amb, const QString& usuario, std::function<void()> ao_sair, QWidget* pai)
    : Multicalibracoes_tela_cadastrar(amb, variante_sensores(), usuario, std::move(ao_sair), pai)
{
    montar();
}

// Stores the arguments and creates no widgets. The constructor that delegates here has to call
// montar before anything else is used.
Multicalibracoes_tela_cadastrar::Multicalibracoes_tela_cadastrar(
    Ambiente& amb, Variante variante, const QString& usuario, std::function<void()> ao_sair, QWidget* pai)
    : QWidget(pai, Qt::Window)
    , amb_(amb)
    , variante_(std::move(variante))
    , usuario_(usuario)
    , ao_sair_(std::move(ao_sair))
{
}

Multicalibracoes_tela_cadastrar::~Multicalibracoes_tela_cadastrar() = default;

// Connects the keys, the panels of the standards and the port fields. The widgets must exist
// already, since their pointers are used directly.
void Multicalibracoes_tela_cadastrar::ligar_atalhos()
{
    const auto atalho = [this](const QKeySequence& tecla, std::function<void()> acao) {
        auto* a = new QShortcut(tecla, this);
        a->setContext(Qt::WindowShortcut);
        connect(a, &QShortcut::activated, this, std::move(acao));
        return a;
    };
    atalhos_salvar_ = { atalho(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { salvar_multicalibracao(); }),
        atalho(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { salvar_multicalibracao_como(); }) };
    // The keys press the buttons, whatever those do at the time.
    atalho(QKeySequence(Qt::Key_F5), [this] { btn_executar->click(); });
    atalho_esc(this, [this] { btn_sair->click(); });

    connect(lnk_cadastrar, &QPushButton::clicked, this,
        [this] { abrir_instrumentos_cadastrar(amb_, usuario_, this); });
    connect(sensor_padrao, &QuadroPadrao::selecionar, this, [this] {
        abrir_janela(new padroes::Sensor_padrao_tela_busca(amb_,
                         [this](qlonglong id, const QString& junta) {
                             sensor_padrao->definir_codigo(QString::number(id));
                             // Setting the code can refill the junction list through
                             // define_sensor_padrao, so the junction picked in the search is
                             // selected after it; the other way round it would be lost.
                             sensor_padrao->escolha()->setCurrentText(junta);
                         }),
            this);
    });
    connect(forno_padrao, &QuadroPadrao::selecionar, this, [this] {
        // The port goes as soon as the search opens, so it is also gone when the operator leaves
        // the search without choosing.
        porta_forno->clear();
        padroes::RestricaoEdicoes multical { { QStringLiteral("NIMBEL"), QStringLiteral("ODERAN") },
            QStringLiteral("Este modelo não pode ser utilizado em multicalibrações") };
        abrir_janela(
            new padroes::Forno_tela_busca(
                amb_, [this](qlonglong id) { forno_padrao->definir_codigo(QString::number(id)); }, multical),
            this);
    });
    connect(calibrador_padrao, &QuadroPadrao::selecionar, this, [this] {
        porta_calibrador->clear();
        abrir_janela(new padroes::Calibrador_tela_busca(amb_,
                         [this](qlonglong id) { calibrador_padrao->definir_codigo(QString::number(id)); }),
            this);
    });
    // The port belongs to the device: a standard removed takes its port with it.
    connect(forno_padrao, &QuadroPadrao::removido, porta_forno, &QLineEdit::clear);
    connect(calibrador_padrao, &QuadroPadrao::removido, porta_calibrador, &QLineEdit::clear);
    // Also when a sensor under test held the stabilisation: it is left undefined.
    connect(sensor_padrao, &QuadroPadrao::removido, this,
        &Multicalibracoes_tela_cadastrar::remove_sensor_estabilizacao);
    for (QuadroPadrao* q : { sensor_padrao, forno_padrao, calibrador_padrao })
        connect(q, &QuadroPadrao::cadastrar, this, [this] { abrir_cadastro_padrao(); });
    // From here on a code set by a search or by carregar_dados fills its panel through the same
    // three methods, so neither has to copy the fields itself.
    connect(sensor_padrao, &QuadroPadrao::codigo_alterado, this,
        &Multicalibracoes_tela_cadastrar::define_sensor_padrao);
    connect(forno_padrao, &QuadroPadrao::codigo_alterado, this,
        &Multicalibracoes_tela_cadastrar::define_forno_padrao);
    connect(calibrador_padrao, &QuadroPadrao::codigo_alterado, this,
        &Multicalibracoes_tela_cadastrar::define_calibrador_padrao);
}

void Multicalibracoes_tela_cadastrar::escolher_porta(
    QLineEdit* campo, escolha_dispositivo::Pedido pedido, const QString& prompt)
{
    // The port may arrive after the field has been destroyed. QPointer then becomes null and the
    // answer is dropped.
    QPointer<QLineEdit> alvo(campo);
    escolher_porta_dispositivo(
        amb_, this, pedido, usuario_,
        [alvo](const QString& porta) {
            if (alvo)
                alvo->setText(porta);
        },
        prompt);
}

void Multicalibracoes_tela_cadastrar::abrir_cadastro_padrao()
{
    abrir_janela(new padroes::Padroes_tela_cadastrar(amb_), this);
}

bool Multicalibracoes_tela_cadastrar::pode_calibrar()
{
    return acesso::permitir(amb_, this, usuario_, &acesso::PermissoesInstrumento::executar_calibracao);
}

void Multicalibracoes_tela_cadastrar::abrir_seletor()
{
    // The search receives the table's own model, so it works on the rows directly and the callback
    // only has to refresh what depends on them.
    abrir_janela(new Sensor_tela_busca(amb_, instrumentos, [this] { atualiza_arvore(); }), this);
}

// Translates the stored range into the text of the fourth column when a definition is loaded. The
// indicator window overrides it because its ranges are read differently.
QString Multicalibracoes_tela_cadastrar::tipo_da_faixa(const QString& faixa) const
{
    return selecao::tipo_do_sensor(faixa);
}

// The indicator window replaces this menu: it offers copying points and has no entry for making an
// instrument the stabilisation sensor.
void Multicalibracoes_tela_cadastrar::montar_acoes(QMenu* menu)
{
    connect(menu->addAction(QStringLiteral("Definir como sensor de estabilização")), &QAction::triggered,
        this, &Multicalibracoes_tela_cadastrar::define_sensor_estabilizacao);
    connect(menu->addAction(QStringLiteral("Excluir")), &QAction::triggered, this,
        &Multicalibracoes_tela_cadastrar::excluir_instrumento);
}

void Multicalibracoes_tela_cadastrar::titulo(const QString& nome)
{
    setWindowTitle(
        nome.isEmpty() ? QStringLiteral("Multicalibrações") : QStringLiteral("Multicalibrações - ") + nome);
}

// ---- loading and saving -------------------------------------------------------------

bool Multicalibracoes_tela_cadastrar::carregar_dados(qlonglong id)
{
    // Returns false before touching any widget when the definition cannot be loaded, so the caller
    // can simply discard the window. Rows are appended without clearing the tables, so call it on
    // a freshly built window.
    Connector banco = amb_.conector(this);
    const std::optional<multical::DefinicaoCarregada> c = multical::carregar(banco, id);
    if (!c)
        return false;
    const multical::Definicao& d = c->definicao;
    id_ = d.id;
    nome_ = d.nome;
    titulo(d.nome);
    // An empty stored value leaves the widget with what it already shows; the same goes for the
    // time and the stabilisation tolerance.
    if (!d.unidade.isEmpty())
        unidade->setCurrentText(d.unidade);
    if (!d.tempo.isEmpty())
        tempo->setText(d.tempo);
    if (!d.temperatura_estabilizacao.isEmpty())
        temperatura->setText(d.temperatura_estabilizacao);
    // The store keeps an empty channel for both the undefined state and the furnace's own value;
    // the variant decides which of the two texts to show. formatar_dicionario turns either one
    // back into empty.
    mostrar_estabilizacao(d.estabilizacao.isEmpty() ? variante_.sem_padrao : d.estabilizacao);
    if (!d.ponto_final.isEmpty()) {
        // The option is checked before the value is written because define_ponto_final clears and
        // unlocks the field for it. define_valor_ponto_final then confirms the value, and would do
        // nothing on a read-only field.
        pf_definir->setChecked(true);
        pf_valor->setText(d.ponto_final);
        define_valor_ponto_final();
    }
    calibrador_padrao->definir_codigo(d.calibrador_padrao);
    // The furnace code comes before its block: define_forno_padrao selects the first block and
    // overwrites the side and model. The stored ones are put back afterwards, straight into the
    // members, so they survive even if the list no longer offers that block.
    forno_padrao->definir_codigo(d.forno_padrao);
    fp_lado->setCurrentText(d.modelo_forno);
    lado_forno_ = d.lado_forno;
    modelo_forno_ = d.modelo_forno;
    sensor_padrao->definir_codigo(d.sensor_padrao);
    if (!d.junta_fria_sensor_padrao.isEmpty()) {
        QComboBox* junta = sensor_padrao->escolha();
        // A stored junction missing from the options is added to them. Otherwise the list would
        // keep another choice and the next save would replace the stored one.
        if (junta->findText(d.junta_fria_sensor_padrao) < 0)
            junta->addItem(d.junta_fria_sensor_padrao);
        junta->setCurrentText(d.junta_fria_sensor_padrao);
    }
    // The points decide how many rows there are. With three points and only two order numbers, the
    // third row gets an empty order cell until the next renumbering.
    for (qsizetype i = 0; i < d.pontos.size(); ++i)
        pontos->appendRow({ new QStandardItem(d.ordem_pontos.value(i)), new QStandardItem(d.pontos[i]) });
    // Each row is copied because its range is replaced by the text to show; the loaded definition
    // stays as it was read.
    for (multical::LinhaInstrumento linha : c->linhas) {
        linha[col_faixa] = tipo_da_faixa(linha[col_faixa]);
        QList<QStandardItem*> itens;
        for (const QString& t : linha)
            itens.append(new QStandardItem(t));
        instrumentos->appendRow(itens);
    }
    atualiza_arvore();
    // Keeps the stored channel only if it is still the one shown and the renumbering affects it.
    // This has to follow the calls above, since mostrar_estabilizacao clears the member each time.
    estabilizacao_renumerada_.clear();
    if (estabilizacao->text() == d.estabilizacao
        && multical::estabilizacao_renumerada(d.estabilizacao, d.canais))
        estabilizacao_renumerada_ = d.estabilizacao;
    // The reference for unsaved changes is read back from the widgets, not taken from the stored
    // definition. Limits, defaults and renumbering may have altered values on the way in, and
    // comparing with the raw record would then report changes nobody made.
    salva_ = formatar_dicionario();
    return true;
}

// Reads the whole definition from the window without changing it. Every cell read here must hold
// an item, because the pointers are not checked.
multical::Definicao Multicalibracoes_tela_cadastrar::formatar_dicionario() const
{
    multical::Definicao d;
    d.id = id_;
    d.nome = nome_;
    d.tipo = variante_.tipo;
    d.unidade = unidade->currentText();
    d.tempo = multical::limitar_tempo(tempo->text());
    const QString canal = estabilizacao->text();
    d.estabilizacao = canal == multical::nao_definido || canal == multical::pv ? QString() : canal;
    d.temperatura_estabilizacao = multical::limitar_tolerancia(temperatura->text());
    // An entry typed but not a number stays as typed: the check before a run refuses
    // it, where stored as nothing it would come back as "Desligado".
    if (pf_definir->isChecked())
        d.ponto_final = multical::ler_ponto_final(pf_valor->text()).value_or(pf_valor->text().trimmed());
    d.sensor_padrao = sensor_padrao->codigo();
    // The junction has a meaning only together with a reference sensor, so without one it is
    // stored empty whatever the list shows.
    d.junta_fria_sensor_padrao
        = sensor_padrao->codigo().isEmpty() ? QString() : sensor_padrao->escolha()->currentText();
    d.forno_padrao = forno_padrao->codigo();
    d.lado_forno = lado_forno_;
    d.modelo_forno = modelo_forno_;
    d.calibrador_padrao = calibrador_padrao->codigo();
    for (int r = 0; r < pontos->rowCount(); ++r) {
        d.ordem_pontos.append(pontos->item(r, 0)->text());
        d.pontos.append(pontos->item(r, 1)->text());
    }
    // Three parallel lists: entry r of each describes the instrument in row r. They must grow
    // together.
    for (int r = 0; r < instrumentos->rowCount(); ++r) {
        d.sensores_id.append(instrumentos->item(r, col_id)->text());
        d.juntas_frias.append(instrumentos->item(r, col_junta)->text());
        d.canais.append(instrumentos->item(r, col_canal)->text());
    }
    return d;
}

multical::ConfiguracaoExecucao Multicalibracoes_tela_cadastrar::configuracao_execucao() const
{
    multical::OrigemExecucao o;
    o.definicao = formatar_dicionario();
    // The channel is passed as shown, so the run can tell the undefined state from the furnace's
    // own value. The definition above has both reduced to empty.
    o.canal_estabilizacao = estabilizacao->text();
    for (int r = 0; r < instrumentos->rowCount(); ++r) {
        multical::LinhaInstrumento linha;
        for (int c = 0; c < instrumentos->columnCount(); ++c)
            linha.append(instrumentos->item(r, c)->text());
        o.instrumentos.append(linha);
    }
    const QuadroPadrao* sp = sensor_padrao;
    // The order is fixed: code, identification, model, type, junction, serial number, description,
    // connector. The fifth entry is the junction chosen in the list, not the wiring read from the
    // record. Without a reference sensor the whole list stays empty.
    if (!sp->codigo().isEmpty())
        o.sensor_padrao = { sp->codigo(), sp->texto(QStringLiteral("identificacao")),
            sp->texto(QStringLiteral("modelo")), sp->texto(QStringLiteral("tipo")),
            sp->escolha()->currentText(), sp->texto(QStringLiteral("serie")),
            sp->texto(QStringLiteral("descricao")), sp->texto(QStringLiteral("conector")) };
    if (!calibrador_padrao->codigo().isEmpty())
        o.modelo_calibrador = calibrador_padrao->texto(QStringLiteral("modelo"));
    o.porta_forno = porta_forno->text();
    o.porta_calibrador = porta_calibrador->text();
    return multical::configuracao_execucao(o);
}

void Multicalibracoes_tela_cadastrar::salvar_multicalibracao()
{
    // An id of 0 marks a definition that was not loaded from the store; there is nothing to
    // overwrite, so a name is asked for instead.
    if (id_ == 0) {
        salvar_multicalibracao_como();
        return;
    }
    // Renumbers first, because the order cells are saved as they appear in the table.
    atualiza_arvore_pontos();
    Connector banco = amb_.conector(this);
    const multical::Definicao d = formatar_dicionario();
    // The reference for unsaved changes moves only after a successful write. After a failure the
    // window still counts as changed and closing it asks again.
    if (mostrar_gravacao(multical::salvar(banco, d)))
        salva_ = d;
}

bool Multicalibracoes_tela_cadastrar::mostrar_gravacao(const multical::ResultadoGravacao& r)
{
    // A refusal shows its reason and a success its confirmation; a result with neither shows
    // nothing here. Callers go by the returned value.
    if (!r.recusa.isEmpty())
        amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), r.recusa);
    else if (r.ok)
        amb_.toast(TipoToast::success, this, QStringLiteral("Salvo com êxito"), QString());
    return r.ok;
}

void Multicalibracoes_tela_cadastrar::salvar_multicalibracao_como()
{
    atualiza_arvore_pontos();
    const std::optional<QString> nome = amb_.prompts->get_string(
        QStringLiteral("Defina um nome"), QStringLiteral("Salvar multicalibração"), QString(), this);
    // A cancelled prompt and a name that does not fit both end here, before the store is opened.
    if (!nome || !texto_cabe(amb_, this, *nome, QStringLiteral("Nome"), tamanho::nome))
        return;
    Connector banco = amb_.conector(this);
    const multical::Definicao d = formatar_dicionario();
    if (mostrar_gravacao(multical::salvar_como(banco, d, *nome))) {
        titulo(*nome);
        salva_ = d;
    }
}

bool Multicalibracoes_tela_cadastrar::descartar_alteracoes()
{
    // The question is asked only during setup and only when the widgets differ from the last
    // loaded or saved state. In the other phases the answer is true, and encerrar_execucao decides
    // whether the window may close.
    if (fase() != Fase::configuracao || formatar_dicionario() == salva_)
        return true;
    return amb_.mensagens->sim_nao(this, QString(), QStringLiteral("Descartar as alterações não salvas?"));
}

void Multicalibracoes_tela_cadastrar::command_sair()
{
    // The same button leaves the window or aborts the run, depending on the phase. execucao_ may
    // be null, which counts as not aborted.
    if (fases_.ao_sair(execucao_ && execucao_->abortada()) == multical::AcaoSair::fechar)
        on_closing(this);
    else
        cmd_abortar();
}

void Multicalibracoes_tela_cadastrar::closeEvent(QCloseEvent* evento)
{
    // Unsaved changes are asked about first, then the run is ended; a refusal at either step keeps
    // the window open. Once saiu_ is set, neither is asked again.
    if (!saiu_ && (!descartar_alteracoes() || !encerrar_execucao())) {
        evento->ignore();
        return;
    }
    evento->accept();
    if (saiu_)
        return;
    // Set before the callback, so a second close event caused by it is accepted at once and
    // ao_sair_ does not run twice.
    saiu_ = true;
    if (ao_sair_)
        ao_sair_();
}

// ---- the instrument table and the stabilisation channel -----------------------------

void Multicalibracoes_tela_cadastrar::atualiza_arvore()
{
    // Call this after adding or removing rows: it renumbers them, then refreshes the panel that
    // repeats the selected row.
    linhas_instrumentos_->renumerar();
    selecao_instrumento();
}

void Multicalibracoes_tela_cadastrar::selecao_instrumento()
{
    // Several rows may be selected, but the panel and the actions work on the first one. Without a
    // selection the texts are emptied and the action button is disabled.
    const QList<int> linhas = linhas_instrumentos_->selecionadas();
    const bool ha = !linhas.isEmpty();
    sel_codigo->setText(ha ? instrumentos->item(linhas.first(), col_id)->text() : QString());
    sel_identificacao->setText(
        ha ? instrumentos->item(linhas.first(), col_identificacao)->text() : QString());
    btn_acao->setEnabled(ha);
}

void Multicalibracoes_tela_cadastrar::mostrar_estabilizacao(const QString& canal)
{
    // Any newly shown channel, even the same one, drops the remembered renumbering, so
    // carregar_dados sets that member last. Only the undefined state is coloured as a problem; the
    // furnace's own value counts as a valid choice.
    estabilizacao_renumerada_.clear();
    estabilizacao->setText(canal);
    estilo::cor_texto(estabilizacao, canal == multical::nao_definido ? estilo::perigo : estilo::sucesso);
}

// Makes the selected sensor the stabilisation channel in place of a reference sensor, since only
// one of them can hold it.
void Multicalibracoes_tela_cadastrar::define_sensor_estabilizacao()
{
    const QList<int> linhas = linhas_instrumentos_->selecionadas();
    if (linhas.isEmpty())
        return;
    // Clearing the standard may rewrite the stabilisation through define_sensor_padrao, so it
    // comes first and the final channel is shown last.
    sensor_padrao->definir_codigo(QString());
    mostrar_estabilizacao(variante_.sem_padrao);
    linhas_instrumentos_->mover_para(linhas.first(), 0);
    selecao_instrumento();
    // Read from row 0 after the move: a sensor picked in the third row is now in the first, and
    // the channel in that row is the one to show.
    mostrar_estabilizacao(multical::canal(instrumentos->item(0, col_canal)->text().toInt()));
}

void Multicalibracoes_tela_cadastrar::remove_sensor_estabilizacao()
{
    sensor_padrao->definir_codigo(QString());
    mostrar_estabilizacao(variante_.sem_padrao);
}

void Multicalibracoes_tela_cadastrar::excluir_instrumento()
{
    const QList<int> linhas = linhas_instrumentos_->selecionadas();
    if (linhas.isEmpty())
        return;
    const int linha = linhas.first();
    // Compared while the row still exists. The number is formatted by multical::canal so that it
    // matches the text of the stabilisation field; if they are equal, the stabilisation is
    // released before its instrument goes.
    if (multical::canal(instrumentos->item(linha, col_canal)->text().toInt()) == estabilizacao->text())
        remove_sensor_estabilizacao();
    instrumentos->removeRow(linha);
    atualiza_arvore();
}

void Multicalibracoes_tela_cadastrar::mover_instrumento(int sentido)
{
    if (linhas_instrumentos_->mover(sentido))
        selecao_instrumento();
}

// ---- the standards ------------------------------------------------------------------

bool Multicalibracoes_tela_cadastrar::ler_padrao(
    multical::PapelPadrao papel, const QString& codigo, QStringList& campos)
{
    Connector banco(amb_.instalacao.nome_banco(),
        [this](const QString& mensagem) { amb_.mensagens->erro(this, QString(), mensagem); });
    // A failed read is kept apart from a standard that was not found. The first returns false and
    // leaves campos alone, so callers keep the panel as it is; the second returns true with an
    // empty list, which blanks the panel.
    const multical::LeituraPadrao l = multical::ler_padrao(banco, papel, codigo);
    if (l.falhou)
        return false;
    campos = l.campos;
    return true;
}

void Multicalibracoes_tela_cadastrar::define_sensor_padrao()
{
    QStringList c;
    if (!ler_padrao(multical::PapelPadrao::sensor, sensor_padrao->codigo(), c))
        return;
    // With an empty list each value(n) below gives an empty string, so the same lines both fill
    // and clear the panel. A sensor that was found also takes over the stabilisation channel;
    // otherwise the variant's default returns.
    const bool achou = !c.isEmpty();
    QuadroPadrao* sp = sensor_padrao;
    sp->definir(QStringLiteral("identificacao"), c.value(1));
    sp->definir(QStringLiteral("modelo"), c.value(2));
    sp->definir(QStringLiteral("tipo"), c.value(3));
    sp->definir(QStringLiteral("serie"), c.value(5));
    sp->definir(QStringLiteral("descricao"), c.value(6));
    sp->definir(QStringLiteral("conector"), c.value(7));
    sp->definir(QStringLiteral("canal"), achou ? QStringLiteral("0") : QString());
    mostrar_estabilizacao(achou ? multical::canal_padrao : variante_.sem_padrao);
    // The wiring is not shown in the panel, but correlacao_junta needs it to work out the options,
    // so it is stored before that call.
    fios_sensor_padrao_ = c.value(4);
    correlacao_junta();
}

void Multicalibracoes_tela_cadastrar::correlacao_junta()
{
    QComboBox* junta = sensor_padrao->escolha();
    junta->clear();
    // With neither identification nor wiring there is no sensor, and the list stays empty.
    if (sensor_padrao->texto(QStringLiteral("identificacao")).isEmpty() && fios_sensor_padrao_.isEmpty())
        return;
    const multical::OpcoesJunta o = multical::opcoes_junta(sensor_padrao->texto(QStringLiteral("modelo")),
        sensor_padrao->texto(QStringLiteral("conector")), fios_sensor_padrao_);
    // When the rules offer no alternatives, the text to show becomes the only entry, so the list
    // still displays a value and formatar_dicionario can read it.
    if (o.opcoes.isEmpty())
        junta->addItem(o.mostrado);
    else
        junta->addItems(o.opcoes);
    junta->setCurrentText(o.mostrado);
}

bool Multicalibracoes_tela_cadastrar::preencher_padrao(multical::PapelPadrao papel, QuadroPadrao* quadro)
{
    QStringList c;
    if (!ler_padrao(papel, quadro->codigo(), c))
        return false;
    // Furnace and calibrator records share their layout except for the fourth column, which is the
    // version for one and the manufacturer for the other.
    const QString quarto
        = papel == multical::PapelPadrao::forno ? QStringLiteral("versao") : QStringLiteral("fabricante");
    quadro->definir(QStringLiteral("identificacao"), c.value(1));
    quadro->definir(QStringLiteral("modelo"), c.value(2));
    quadro->definir(quarto, c.value(3));
    quadro->definir(QStringLiteral("serie"), c.value(4));
    return true;
}

void Multicalibracoes_tela_cadastrar::define_forno_padrao()
{
    // The block list is rebuilt only after a successful read; a database error therefore does not
    // reset the block already chosen.
    if (preencher_padrao(multical::PapelPadrao::forno, forno_padrao))
        correlacao_forno();
}

void Multicalibracoes_tela_cadastrar::correlacao_forno()
{
    const QStringList blocos = multical::blocos_do_forno(forno_padrao->texto(QStringLiteral("modelo")));
    fp_lado->clear();
    if (blocos.isEmpty())
        return;
    fp_lado->addItems(blocos);
    fp_lado->setCurrentIndex(0);
    // Called directly because the combo box already selects its first item when filled from empty;
    // setting index 0 again signals no change, and the side and model would not be updated.
    bloco_escolhido(0);
}

void Multicalibracoes_tela_cadastrar::bloco_escolhido(int indice)
{
    // A cleared combo box has index -1. With two blocks, 0 and 1 pass while -1 and 2 are ignored,
    // leaving the side and model unchanged.
    if (indice < 0 || indice >= fp_lado->count())
        return;
    lado_forno_ = multical::lado_do_bloco(indice);
    modelo_forno_ = fp_lado->itemText(indice);
}

void Multicalibracoes_tela_cadastrar::define_calibrador_padrao()
{
    // No other choice depends on the calibrator, so the result is not needed; a failed read leaves
    // the panel as it was.
    preencher_padrao(multical::PapelPadrao::calibrador, calibrador_padrao);
}

// ---- the points ---------------------------------------------------------------------

void Multicalibracoes_tela_cadastrar::atualiza_arvore_pontos()
{
    linhas_pontos_->renumerar();
    selecao_pontos();
}

void Multicalibracoes_tela_cadastrar::selecao_pontos()
{
    const QList<int> linhas = linhas_pontos_->selecionadas();
    const bool ha = !linhas.isEmpty();
    sel_ordem->setText(ha ? pontos->item(linhas.first(), 0)->text() : QString());
    sel_ponto->setText(ha ? pontos->item(linhas.first(), 1)->text() : QString());
    btn_acao_pontos->setEnabled(ha);
}

void Multicalibracoes_tela_cadastrar::abrir_ponto(bool editar)
{
    if (editar && linhas_pontos_->selecionadas().isEmpty())
        return;
    // The dialog edits the model through the table's own selection, so the callback only has to
    // renumber and refresh.
    abrir_janela(new Multicalibracoes_tela_pontos(editar ? Multicalibracoes_tela_pontos::Modo::editar
                                                         : Multicalibracoes_tela_pontos::Modo::adicionar,
                     pontos, tabela_pontos->selectionModel(), [this] { atualiza_arvore_pontos(); }),
        this);
}

void Multicalibracoes_tela_cadastrar::mover_pontos(int sentido)
{
    if (linhas_pontos_->mover(sentido))
        selecao_pontos();
}

void Multicalibracoes_tela_cadastrar::excluir_pontos_selecionados()
{
    linhas_pontos_->excluir_selecionadas();
    selecao_pontos();
}

void Multicalibracoes_tela_cadastrar::excluir_todos_os_pontos()
{
    linhas_pontos_->excluir_todas();
    atualiza_arvore_pontos();
}

// Clears the way for a new set of points. True means the table is now empty and the caller may
// fill it; any answer other than yes returns false with the points intact. The caller refreshes
// the table afterwards.
bool Multicalibracoes_tela_cadastrar::substituir_pontos()
{
    if (pontos->rowCount() == 0)
        return true;
    if (amb_.mensagens->sim_nao_cancelar(
            this, QString(), QStringLiteral("Esta ação excluirá os pontos já incluídos, deseja continuar?"))
        != Mensagens::Resposta::sim)
        return false;
    linhas_pontos_->excluir_todas();
    return true;
}

void Multicalibracoes_tela_cadastrar::distribuir_pontos()
{
    if (!substituir_pontos())
        return;
    // The unit is taken when the dialog opens; the generated points go into the same model as
    // those typed by hand.
    abrir_janela(new Distribuir_pontos_multicalibracoes_ux(
                     amb_, unidade->currentText(), pontos, [this] { atualiza_arvore_pontos(); }),
        this);
}

// Switches the final point between off and being typed. The read-only state of the field doubles
// as the mark that its value is settled, which define_valor_ponto_final relies on.
void Multicalibracoes_tela_cadastrar::define_ponto_final()
{
    pf_mensagem->clear();
    if (pf_desligado->isChecked()) {
        pf_valor->setText(multical::desligado);
        pf_valor->setReadOnly(true);
        estilo::cor_texto(pf_valor, estilo::perigo);
        pf_ok->setEnabled(false);
    } else {
        pf_valor->clear();
        pf_valor->setReadOnly(false);
        estilo::cor_texto(pf_valor, Qt::black);
        pf_valor->setFocus();
        pf_ok->setEnabled(true);
    }
}

void Multicalibracoes_tela_cadastrar::define_valor_ponto_final()
{
    // Read-only means either switched off or already confirmed, so there is nothing to check.
    // Without this test the text for the off state would be read as a number and refused.
    if (pf_valor->isReadOnly())
        return;
    const std::optional<QString> valor = multical::ler_ponto_final(pf_valor->text());
    // A refused entry stays in the field, still editable, with the warning beside it, so the
    // operator can correct it.
    if (!valor) {
        pf_mensagem->setText(QStringLiteral("\u26A0 ") + multical::msg_apenas_numeros);
        return;
    }
    // The field shows the text returned by ler_ponto_final, not the one typed, and is then locked
    // until the option is switched again.
    pf_valor->setText(*valor);
    pf_valor->setReadOnly(true);
    estilo::cor_texto(pf_valor, estilo::sucesso);
    pf_ok->setEnabled(false);
    pf_mensagem->clear();
}

// ---- the ports ----------------------------------------------------------------------

void Multicalibracoes_tela_cadastrar::tela_forno()
{
    // Every attempt starts from an empty port, so one chosen earlier does not remain after a
    // refusal or a cancelled choice.
    porta_forno->clear();
    if (forno_padrao->codigo().isEmpty()) {
        amb_.toast(TipoToast::error, this,
            QStringLiteral("Adicione o cadastro do forno padrão antes de inserir a porta de comunicação"),
            QString());
        return;
    }
    // The version of the furnace decides which kind of device is looked for. If the rules give no
    // request for it, no dialog opens and the port stays empty.
    if (const auto pedido = multical::pedido_porta_forno(forno_padrao->texto(QStringLiteral("versao"))))
        escolher_porta(
            porta_forno, *pedido, QStringLiteral("Selecione um forno padrão conectado ao computador"));
}

void Multicalibracoes_tela_cadastrar::tela_calibrador()
{
    porta_calibrador->clear();
    if (calibrador_padrao->codigo().isEmpty()) {
        amb_.toast(TipoToast::error, this,
            QStringLiteral(
                "Adicione o cadastro do calibrador padrão antes de inserir a porta de comunicação"),
            QString());
        return;
    }
    // Same path as the furnace port, except that here the model decides the kind of device.
    if (const auto pedido
        = multical::pedido_porta_calibrador(calibrador_padrao->texto(QStringLiteral("modelo"))))
        escolher_porta(porta_calibrador, *pedido,
            QStringLiteral("Selecione um calibrador padrão conectado ao computador"));
}

// ---- opening ------------------------------------------------------------------------

Multicalibracoes_tela_cadastrar* abrir_multicalibracao(Ambiente& amb, QWidget* pai, multical::Tipo tipo,
    const QString& usuario, qlonglong id, std::function<void()> ao_sair)
{
    // Every opener comes here: the main window, the list, the instrument records, the
    // instrument list and the notifications.
    if (!acesso::permitir(amb, pai, usuario, &acesso::PermissoesInstrumento::executar_calibracao))
        return nullptr;
    Multicalibracoes_tela_cadastrar* janela = tipo == multical::Tipo::indicadores
        ? new Multicalibracoes_indicadores_tela_cadastrar(amb, usuario, std::move(ao_sair))
        : new Multicalibracoes_tela_cadastrar(amb, usuario, std::move(ao_sair));
    // An id of 0 opens a blank definition. If loading fails, the window was never shown and has no
    // parent to free it, so it is deleted by hand; no close event occurs and ao_sair is not
    // called. The message goes on pai because the window is gone.
    if (id != 0 && !janela->carregar_dados(id)) {
        delete janela;
        amb.toast(TipoToast::error, pai, QStringLiteral("Erro ao carregar a multicalibração"), QString());
        return nullptr;
    }
    abrir_janela(janela, pai);
    // The size is set before centring is requested, since the centred position depends on it.
    janela->resize(size_width(1100), size_height(700));
    centralizar_depois(amb, janela);
    return janela;
}

} // namespace termovix
