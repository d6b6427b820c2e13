/*
 * Downloads the results kept in a furnace's memory, shows them in a table, ties each channel and
 * the furnace to their records and issues the certificates. The port watch enables the download
 * button; the download runs in the device session and comes back through fim_da_descarga to
 * preencher, which replaces the memory and channel links in estado_ and starts a journal. Linking
 * then changes estado_, and issuing reads it. Two channel lists, a_emitir_ and emitidos_, tell
 * what was asked for and what is done; closing the window and pressing the issue button again both
 * depend on them.
 */
#include "furnace_download/descarregar_resultados_forno_plurex.h"

#include "base/ambiente.h"
#include "base/servicos_sessao.h"
#include "calibration/atualiza_datas.h"
#include "calibration/tela_calibracao.h"
#include "comm/deteccao.h"
#include "comm/registro_comunicacao.h"
#include "furnace_download/emissao_canais.h"
#include "furnace_download/emissao_diario.h"
#include "furnace_download/nome_porta.h"
#include "furnace_download/vinculos.h"
#include "instruments/sensor_tela_busca.h"
#include "kit/estilo.h"
#include "kit/janelas.h"
#include "kit/widgets_comuns.h"
#include "registries/acesso_instrumento_aviso.h"
#include "standards/seletores_padroes.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace termovix {

namespace {

constexpr int intervalo_porta_ms = 1000;
const QString titulo_erro = QStringLiteral("Erro");
// A disabled button never looks linked: the theme's disabled look wins.
const QString estilo_vinculado
    = QStringLiteral("QToolButton { background: %1; color: #ffffff; }"
                     "QToolButton:disabled { background: #f1f3f5; color: #adb5bd; }");

QLineEdit* celula(QWidget* pai, const QString& nome)
{
    auto* c = widgets::somente_leitura(pai);
    c->setObjectName(nome);
    c->setAlignment(Qt::AlignCenter);
    return c;
}

// Builds the text of a confirmation box: the question on the first line, then one line for each
// detail, such as "Código: 12" under the question.
QString linhas_confirmacao(const QString& pergunta, const QStringList& linhas)
{
    return (QStringList { pergunta } + linhas).join(QLatin1Char('\n'));
}

} // namespace

Descarregar_resultados_forno_plurex::Descarregar_resultados_forno_plurex(
    Ambiente& amb, QWidget* pai, const QString& usuario)
    : QWidget(pai)
    , amb_(amb)
    , usuario_(usuario)
{
    amb_.exigir(
        { Servico::mensagens, Servico::toasts, Servico::relogio, Servico::temporizadores, Servico::portas });
    setWindowTitle(QStringLiteral("Descarregar resultados"));
    const ServicosSessao servicos = servicos_sessao(amb_);
    // The watch must exist before montar(), because montar_dados calls verif_con, which uses it.
    // Its callbacks in turn use porta_, status_ and obter_, which montar() creates, so neither
    // callback may run before that.
    vigia_ = std::make_unique<VigiaPorta>(
        servicos, intervalo_porta_ms, deteccao::porta_conversor_usb, [this] { return porta_->text(); },
        [this](bool conectado) { mostrar_conexao(conectado); });
    montar();
    // The window shows no spinner and no failure notice: a failed download is its toast.
    sessao_ = std::make_unique<SessaoDispositivo<LinhaSerial>>(
        servicos, QString(),
        [](std::unique_ptr<LinhaSerial> l) { return registro::rastrear(std::move(l), registro::plurex()); },
        AvisosSessao {});
    centralizar_depois(amb_, this);
}

Descarregar_resultados_forno_plurex::~Descarregar_resultados_forno_plurex()
{
    // Deleted while a field has the focus, the window's base class takes it away and the
    // field reports its editing finished: by then this object is half destroyed.
    disconnect(porta_, nullptr, this, nullptr);
}

void Descarregar_resultados_forno_plurex::montar()
{
    auto* raiz = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    obter_ = botao_tecla(QStringLiteral("Obter Dados (F9)"), "obter", Qt::Key_F9, [this] { comunication(); });
    obter_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    carregar_ = botao_tecla(QStringLiteral("Carregar cadastros (F8)"), "carregar", Qt::Key_F8,
        [this] { carrega_cadastros_loop(); });
    carregar_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    porta_ = new QLineEdit(this);
    porta_->setObjectName("porta");
    // Cleans the name at each keystroke. setText moves the cursor to the end, so its position is
    // saved and put back; otherwise typing in the middle of the name would jump. setText does not
    // emit textEdited, so the correction does not call this handler again.
    connect(porta_, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const QString nome = descarga::nome_porta_digitado(texto);
        if (nome != texto) {
            const int cursor = porta_->cursorPosition();
            porta_->setText(nome);
            porta_->setCursorPosition(cursor);
        }
    });
    // Text placed by setText, such as a port picked in the detection window, does not pass through
    // textEdited; it is cleaned here once editing of the field ends.
    connect(porta_, &QLineEdit::editingFinished, this,
        [this] { porta_->setText(descarga::nome_porta_digitado(porta_->text())); });
    definir_ = widgets::link(QStringLiteral("Definir..."), this, "definir");
    connect(definir_, &QPushButton::clicked, this, [this] {
        // The guarded pointer becomes null when the field is destroyed, so a port chosen after
        // this window is gone is dropped.
        QPointer<QLineEdit> porta = porta_;
        escolher_porta_dispositivo(
            amb_, this, escolha_dispositivo::Pedido::plurex, usuario_,
            [porta](const QString& escolhida) {
                if (porta)
                    porta->setText(escolhida);
            },
            QStringLiteral("Selecione um forno padrão conectado ao computador"));
    });
    topo->addWidget(obter_);
    topo->addWidget(carregar_);
    topo->addStretch();
    topo->addWidget(new QLabel(QStringLiteral("Porta de comunicação: "), this));
    topo->addWidget(porta_);
    topo->addWidget(definir_);
    raiz->addLayout(topo);

    progresso_ = new QLabel(this);
    progresso_->setObjectName("progresso");
    raiz->addWidget(progresso_);

    auto* abas = new QTabWidget(this);
    auto* aba = new QWidget(abas);
    auto* corpo = new QVBoxLayout(aba);
    // obter_ and porta_ must have been created by now: montar_dados ends with verif_con, and the
    // watch reads the port's text and sets the state of the download button.
    corpo->addWidget(montar_dados());
    corpo->addWidget(montar_tabela());
    abas->addTab(aba, QStringLiteral("Resultados da calibração"));
    raiz->addWidget(abas);

    auto* base = new QHBoxLayout;
    sair_ = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    sair_->setObjectName("sair");
    sair_->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(sair_, &QPushButton::clicked, this, [this] { on_closing(this); });
    emitir_ = botao_tecla(
        QStringLiteral("Emitir certificados (F5)"), "emitir", Qt::Key_F5, [this] { emitir_certificados(); });
    base->addWidget(sair_);
    base->addStretch();
    base->addWidget(emitir_);
    raiz->addLayout(base);
}

QPushButton* Descarregar_resultados_forno_plurex::botao_tecla(
    const QString& texto, const char* nome, Qt::Key tecla, std::function<void()> acao)
{
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nome);
    b->setShortcut(QKeySequence(tecla));
    b->setEnabled(false); // until the port watch or a download says otherwise
    connect(b, &QPushButton::clicked, this, std::move(acao));
    return b;
}

// A click on this button opens its menu and does nothing else. It starts disabled: pintar_canal
// enables the one of a channel, and preencher the one of the furnace, once there is a download to
// link.
QToolButton* Descarregar_resultados_forno_plurex::botao_cadastro(
    const QString& nome, std::function<void()> selecionar, std::function<void()> remover)
{
    auto* b = new QToolButton(this);
    b->setObjectName(nome);
    b->setText(QStringLiteral("Cadastro"));
    b->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(b);
    // "Selecionar/Alterar" has to stay the first action: pintar_canal finds it by position to
    // disable it on a channel with an error.
    connect(menu->addAction(QStringLiteral("Selecionar/Alterar")), &QAction::triggered, this,
        std::move(selecionar));
    connect(menu->addAction(QStringLiteral("Remover")), &QAction::triggered, this, std::move(remover));
    b->setMenu(menu);
    b->setEnabled(false);
    return b;
}

QWidget* Descarregar_resultados_forno_plurex::montar_dados()
{
    auto* quadro = new QGroupBox(QStringLiteral("Dados Obtidos"), this);
    auto* g = new QGridLayout(quadro);
    // Puts a label and its field side by side, so one field takes two grid columns: "Forno:" asked
    // for at column 0 has its text in column 1, and "Tolerância:" at column 2 has its text in
    // column 3.
    const auto campo = [&](const char* nome, const QString& rotulo, int linha, int coluna) {
        auto* c = widgets::somente_leitura(quadro, nome);
        g->addWidget(new QLabel(rotulo, quadro), linha, coluna);
        g->addWidget(c, linha, coluna + 1);
        return c;
    };
    forno_ = campo("forno", QStringLiteral("Forno:"), 0, 0);
    tolerancia_ = campo("tolerancia", QStringLiteral("Tolerância:"), 0, 2);
    numero_serie_ = campo("numero_serie", QStringLiteral("Número de Série:"), 1, 0);
    tempo_ = campo("tempo", QStringLiteral("Tempo da Estabilização:"), 1, 2);
    padrao_ = campo("padrao", QStringLiteral("Padrão:"), 2, 0);
    g->addWidget(new QLabel(QStringLiteral("Status da conexão:"), quadro), 2, 2);
    status_ = new QLabel(quadro);
    status_->setObjectName("status");
    g->addWidget(status_, 2, 3);
    codigo_ = campo("codigo", QStringLiteral("Código:"), 3, 0);
    identificacao_ = campo("identificacao", QStringLiteral("Identificação/Tag:"), 3, 2);
    cadastro_forno_ = botao_cadastro(
        QStringLiteral("cadastro_forno"), [this] { seleciona_cadastro_forno(); },
        [this] { remover_cadastro_forno(); });
    // Spans the four rows of fields in the fifth column, as it acts on the furnace as a whole.
    g->addWidget(cadastro_forno_, 0, 4, 4, 1, Qt::AlignVCenter);
    verif_con();
    return quadro;
}

// Lays out the grid that preencher fills: row 0 for the tags, row 1 for the types, the set points
// from row 2 down, and column 0 for the captions. Channel c, counted from 0, is in column c + 1,
// and its record button sits in the row under the table.
QWidget* Descarregar_resultados_forno_plurex::montar_tabela()
{
    auto* quadro = new QGroupBox(QStringLiteral("Tabela"), this);
    auto* g = new QGridLayout(quadro);
    g->setSpacing(2);
    for (int l = 0; l < linhas_tabela; ++l)
        for (int c = 0; c < colunas_tabela; ++c) {
            celulas_[l][c] = celula(quadro, QStringLiteral("celula_%1_%2").arg(l).arg(c));
            g->addWidget(celulas_[l][c], l, c);
        }
    for (int c = 0; c < memoria_forno::quantidade_canais; ++c) {
        // The object name counts from 1 but the callbacks capture the index from 0: "cadastro_1"
        // links and unlinks channel 0. The index is captured by value because the loop variable is
        // gone when the menu is used.
        cadastros_[c] = botao_cadastro(
            QStringLiteral("cadastro_%1").arg(c + 1), [this, c] { seleciona_cadastro(c); },
            [this, c] { remove_cadastro(c); });
        g->addWidget(cadastros_[c], linhas_tabela, c + 1, Qt::AlignHCenter);
    }
    return quadro;
}

void Descarregar_resultados_forno_plurex::verif_con()
{
    vigia_->conferir();
}

void Descarregar_resultados_forno_plurex::mostrar_conexao(bool conectado)
{
    status_->setText(conectado ? QStringLiteral("Conectado") : QStringLiteral("Não Conectado"));
    estilo::cor_texto(status_, conectado ? estilo::sucesso : estilo::perigo);
    // The watch may report a connection in the middle of a download; testing the flag here keeps
    // that report from enabling the button early.
    obter_->setEnabled(conectado && !descarregando_);
}

// Asks the session for three things in a row without waiting for any: open the port, download,
// disconnect. It relies on the session running them in that order. The window stays responsive,
// and the outcome arrives in fim_da_descarga.
void Descarregar_resultados_forno_plurex::comunication()
{
    // Only one download at a time. The flag is cleared in fim_da_descarga, which both the success
    // and the failure callback call.
    if (descarregando_)
        return;
    descarregando_ = true;
    obter_->setEnabled(false);
    falha_conexao_.clear();
    progresso_->setText(QStringLiteral("Conectando ao forno..."));
    // A failure to open is only noted here, not shown. The download request then ends in
    // fim_da_descarga, which prefers this text because it names the cause; the user sees one toast
    // instead of two.
    sessao_->abrir(porta_->text(), [this](std::optional<FalhaComunicacao> falha) {
        if (falha)
            falha_conexao_ = falha->texto;
    });
    sessao_->executar(
        [this](LinhaSerial& linha, ContextoTrabalho& contexto) {
            // The operation does not touch the label directly, since widgets belong to the
            // interface thread; the change of text is posted there.
            contexto.postar(
                [this] { progresso_->setText(QStringLiteral("Recebendo os dados do forno...")); });
            return memoria_forno::descarregar(linha);
        },
        [this](memoria_forno::Descarga d) {
            fim_da_descarga({ std::move(d), std::nullopt });
        },
        [this](const FalhaComunicacao& falha) {
            fim_da_descarga({ std::nullopt, falha });
        });
    // Asked for right after the download, whatever its result, so the port is not held while the
    // user links records and issues certificates.
    sessao_->desconectar();
}

// Three endings are possible. A failure shows a toast; a download without memory shows its
// message, or nothing when the message is empty; a download with memory goes to preencher. In the
// first two the table and estado_ keep the results of the download before.
void Descarregar_resultados_forno_plurex::fim_da_descarga(const Resultado<memoria_forno::Descarga>& r)
{
    // Cleared before verif_con, because mostrar_conexao leaves the download button disabled while
    // the flag is set.
    descarregando_ = false;
    progresso_->clear();
    verif_con();
    if (r.falha) {
        amb_.toast(
            TipoToast::error, this, titulo_erro, falha_conexao_.isEmpty() ? r.falha->texto : falha_conexao_);
        return;
    }
    if (!r.valor->memoria) {
        if (!r.valor->mensagem.isEmpty())
            amb_.toast(TipoToast::error, this, titulo_erro, r.valor->mensagem);
        return;
    }
    preencher(*r.valor->memoria);
}

// Replaces the download shown before. The channel links go, as they belong to the old memory, but
// estado_.forno is left alone: a furnace already linked stays linked, and mostrar_forno writes its
// code and identification again after deleta has emptied the fields.
void Descarregar_resultados_forno_plurex::preencher(const memoria_forno::MemoriaForno& m)
{
    libera();
    deleta();
    estado_.memoria = m;
    estado_.canais = {};
    estado_.identificacao_referencia.clear();
    // Both lists hold channel numbers of the previous download. If they stayed, channel 0 of the
    // new one could pass for issued and be left out by emitir_certificados.
    emitidos_.clear();
    a_emitir_.clear();
    descarregado_ = true;

    forno_->setText(m.bloco);
    numero_serie_->setText(m.numero_serie);
    padrao_->setText(m.referencia);
    tempo_->setText(m.tempo_estabilizacao);
    tolerancia_->setText(m.tolerancia);
    celulas_[0][0]->setText(QStringLiteral("Pontos"));
    celulas_[1][0]->setText(m.unidade);
    // Point p goes to row p + 2, below the tag and type rows: the first set point, p = 0, is in
    // row 2.
    for (int p = 0; p < memoria_forno::quantidade_pontos; ++p)
        celulas_[p + 2][0]->setText(m.set_points[p]);
    for (int c = 0; c < memoria_forno::quantidade_canais; ++c) {
        const memoria_forno::CanalMemoria& canal = m.canais[c];
        celulas_[0][c + 1]->setText(canal.tag);
        celulas_[1][c + 1]->setText(canal.tipo);
        for (int p = 0; p < memoria_forno::quantidade_pontos; ++p) {
            celulas_[p + 2][c + 1]->setText(canal.leituras[p]);
            // Clearing a field does not change its colour, so a cell marked as suspicious in the
            // last download would still be red without this.
            estilo::cor_texto(celulas_[p + 2][c + 1], Qt::black);
        }
        pintar_canal(c);
    }
    // Must follow the loop above, which paints the readings black and would wipe out these marks.
    for (const descarga::LeituraSuspeita& l : descarga::leituras_suspeitas(m))
        estilo::cor_texto(celulas_[l.ponto + 1][l.canal + 1], estilo::perigo);
    cadastro_forno_->setEnabled(true);
    mostrar_forno();
    bloqueia();
    carregar_->setEnabled(true);
    emitir_->setEnabled(true);
    iniciar_diario();
}

// Gives the download a journal run of its own. The run before is closed first, since its writer,
// lock and id are about to be replaced. The data is already complete at this point, so the rows
// are written in one go and the run is marked as concluded at once.
void Descarregar_resultados_forno_plurex::iniciar_diario()
{
    encerrar_diario(diario::EstadoExecucao::encerrada);
    // Without a journal (the database failed, and said so) the download is still shown.
    Connector banco = amb_.conector(this);
    const std::optional<qlonglong> id
        = diario::iniciar(banco, descarga::execucao_do_diario(estado_, usuario_, amb_.relogio->agora()));
    // diario_ stays null on this path, and encerrar_diario and emitir_certificados test it before
    // they write to the journal.
    if (!id)
        return;
    id_diario_ = *id;
    trava_diario_ = diario::travar(amb_.instalacao.pasta_dados(), id_diario_);
    diario_ = std::make_unique<diario::EscritorDiario>(amb_.instalacao.nome_banco(), id_diario_, this,
        [this](const QString& mensagem) { amb_.toast(TipoToast::error, this, titulo_erro, mensagem); });
    const QList<QStringList> linhas = descarga::linhas_do_diario(estado_.memoria);
    for (int p = 0; p < linhas.size(); ++p)
        diario_->gravar_linha(p, linhas[p]);
    diario_->gravar_estado(diario::EstadoExecucao::concluida);
}

// Does nothing when no journal is open. Otherwise the order matters: the last state is handed to
// the writer, the writer is waited for and destroyed, and only then is the lock released, so the
// lock covers the writing. The id returns to 0, which means no run.
void Descarregar_resultados_forno_plurex::encerrar_diario(diario::EstadoExecucao estado)
{
    if (!diario_)
        return;
    diario_->gravar_estado(estado);
    diario_->esperar();
    diario_.reset();
    trava_diario_.reset();
    id_diario_ = 0;
}

void Descarregar_resultados_forno_plurex::closeEvent(QCloseEvent* evento)
{
    // Pending means asked for but not issued. With a_emitir_ holding 0, 2 and 3 and emitidos_
    // holding 0 and 2, channel 3 is pending and the user is asked. If issuing was never started
    // for this download, a_emitir_ is empty and the window closes without a question.
    const bool pendente = std::any_of(
        a_emitir_.cbegin(), a_emitir_.cend(), [this](int canal) { return !emitidos_.contains(canal); });
    if (pendente
        && !amb_.mensagens->sim_nao(this, QString(),
            QStringLiteral("Os certificados ainda não foram emitidos.\nDeseja descartar os resultados da "
                           "calibração?"))) {
        // Ignoring the event keeps the window open, with its journal still running.
        evento->ignore();
        return;
    }
    // Issued, or only looked at (the furnace keeps it): nothing to offer later.
    encerrar_diario(pendente ? diario::EstadoExecucao::descartada : diario::EstadoExecucao::encerrada);
    QWidget::closeEvent(evento);
}

// Tries to link each channel by its tag, then the furnace by the serial number and block in its
// memory. Each record found is confirmed by the user in a box of its own, and a channel without a
// match does not stop the others.
void Descarregar_resultados_forno_plurex::carrega_cadastros_loop()
{
    for (int c = 0; c < memoria_forno::quantidade_canais; ++c)
        carrega_cadastros(c);
    Connector banco = amb_.conector(this);
    const std::optional<descarga::Forno> achado
        = descarga::forno_por_numero_serie(banco, estado_.memoria.numero_serie, estado_.memoria.bloco);
    // With no match by serial number, the furnace already linked is checked again, since this
    // download may have used another block. A database failure also yields no match, so it is told
    // apart before taking that path.
    if (achado)
        carrega_cadastro_forno(achado->id);
    else if (estado_.forno && !banco.falhou())
        carrega_cadastro_forno(estado_.forno->id);
}

// Links one channel to the sensor that has its tag, and returns true only when the link was made.
// The loop over the channels ignores the result; the search windows receive it through the
// callback made in seleciona_cadastro.
bool Descarregar_resultados_forno_plurex::carrega_cadastros(int canal)
{
    const memoria_forno::CanalMemoria& dados = estado_.memoria.canais[canal];
    if (!descarga::em_uso(dados))
        return false;
    // The tag comes from the cell, the same field seleciona_cadastro hands to the search windows,
    // and not from the downloaded memory.
    const QString tag = celulas_[0][canal + 1]->text();
    const descarga::TipoCanal tipo = descarga::tipo_do_canal(dados.tipo);
    const bool referencia = descarga::canal_referencia(estado_.memoria) == canal;
    Connector banco = amb_.conector(this);
    // The reference channel is looked up among the standard sensors and the others among the
    // sensors under test. The two look-ups are separate, so an id means something only together
    // with its kind of link.
    const std::optional<descarga::Cadastro> achado = referencia
        ? descarga::sensor_padrao_por_tag(banco, tag, tipo)
        : descarga::sensor_teste_por_tag(banco, tag, tipo);
    if (!achado)
        return false;
    const descarga::TipoVinculo tipo_vinculo
        = referencia ? descarga::TipoVinculo::padrao : descarga::TipoVinculo::teste;
    // One sensor cannot serve two channels. The toast names the channel that already has it, and
    // the link must be removed there first.
    if (const std::optional<int> outro
        = descarga::canal_com_sensor(estado_, tipo_vinculo, achado->id, canal)) {
        amb_.toast(TipoToast::error, this, titulo_erro,
            QStringLiteral("O sensor %1 já está vinculado ao canal %2")
                .arg(achado->identificacao, descarga::nome_canal(*outro)));
        return false;
    }
    const QString pergunta = referencia ? QStringLiteral("Confirma o vínculo ao cadastro do sensor padrão?")
                                        : QStringLiteral("Confirma o vínculo ao cadastro do sensor teste?");
    const bool sim = amb_.mensagens->sim_nao(this, QString(),
        linhas_confirmacao(pergunta,
            { QStringLiteral("Código: %1").arg(achado->id),
                QStringLiteral("Identificação/TAG: %1").arg(achado->identificacao),
                QStringLiteral("Tipo: %1").arg(achado->tipo) }));
    // A "no" leaves the channel as it was, including a link made earlier.
    if (!sim)
        return false;
    estado_.canais[canal] = { tipo_vinculo, achado->id, achado->tipo };
    if (referencia)
        estado_.identificacao_referencia = achado->identificacao;
    pintar_canal(canal);
    return true;
}

// Links the furnace only if its record has traceability for the block in the downloaded memory,
// and only after the user confirms.
void Descarregar_resultados_forno_plurex::carrega_cadastro_forno(qlonglong id_padrao)
{
    Connector banco = amb_.conector(this);
    const QString& bloco = estado_.memoria.bloco;
    const std::optional<descarga::Forno> forno = descarga::forno_rastreado(banco, id_padrao, bloco);
    // Tested before the empty result: a failed query also returns no furnace and would be reported
    // as missing traceability.
    if (banco.falhou())
        return;
    if (!forno) {
        amb_.toast(TipoToast::error, this, titulo_erro,
            QStringLiteral("Esse cadastro não possui rastreabilidade para o bloco utilizado: ") + bloco);
        return;
    }
    const bool sim = amb_.mensagens->sim_nao(this, QString(),
        linhas_confirmacao(QStringLiteral("Confirma o vínculo do cadastro do forno padrão?"),
            { QStringLiteral("Código: %1").arg(forno->id),
                QStringLiteral("Identificação/Tag: %1").arg(forno->identificacao),
                QStringLiteral("Número de série: %1").arg(forno->numero_serie) }));
    // Unlike the answer for a channel, a "no" here also removes the furnace linked before.
    if (!sim) {
        remover_cadastro_forno();
        return;
    }
    estado_.forno = descarga::VinculoForno { forno->id, forno->identificacao, bloco };
    libera();
    // The field changes to the serial number of the record, while estado_.memoria keeps the one
    // the furnace sent, which carrega_cadastros_loop goes on searching by.
    numero_serie_->setText(forno->numero_serie);
    bloqueia();
    mostrar_forno();
}

void Descarregar_resultados_forno_plurex::seleciona_cadastro(int canal)
{
    const descarga::TipoCanal tipo = descarga::tipo_do_canal(estado_.memoria.canais[canal].tipo);
    QLineEdit* tag = celulas_[0][canal + 1];
    // The id handed over by the search window is not used: the link is made by looking up the tag
    // again in carrega_cadastros, so the checks for duplicates and the confirmation apply to a
    // choice by hand too.
    const auto vincular = [this, canal](qlonglong) { return carrega_cadastros(canal); };
    if (descarga::canal_referencia(estado_.memoria) == canal) {
        abrir_janela(new padroes::Sensor_padrao_tela_busca(amb_,
                         padroes::VerificacaoSensor::para(tag, tipo.tipo, tipo.conexao, vincular), this),
            this);
        return;
    }
    abrir_janela(
        new Sensor_tela_busca(amb_, VerificacaoCanal { tag, tipo.tipo, tipo.conexao, vincular }, this), this);
}

// The search window gets two callbacks: the first stores the chosen id, the second links it. The
// second reads forno_escolhido_, so it depends on the first having run. Only PLUREX models are
// accepted.
void Descarregar_resultados_forno_plurex::seleciona_cadastro_forno()
{
    padroes::RestricaoEdicoes plurex { { QStringLiteral("PLUREX") },
        QStringLiteral("Este modelo não pode ser utilizado para descarregar resultados") };
    abrir_janela(new padroes::Forno_tela_busca(
                     amb_, [this](qlonglong id) { forno_escolhido_ = id; }, plurex,
                     [this] { carrega_cadastro_forno(forno_escolhido_); }, this),
        this);
}

void Descarregar_resultados_forno_plurex::remove_cadastro(int canal)
{
    // The kind of link has to be read before the next statement resets it. Only the standard
    // sensor fills the reference identification, so removing a sensor under test leaves that text
    // alone.
    if (estado_.canais[canal].tipo == descarga::TipoVinculo::padrao)
        estado_.identificacao_referencia.clear();
    estado_.canais[canal] = {};
    pintar_canal(canal);
}

void Descarregar_resultados_forno_plurex::remover_cadastro_forno()
{
    estado_.forno.reset();
    mostrar_forno();
}

// Shows the furnace link as it stands in estado_, so it is called after each change to it. Without
// a link the fields go blank and the empty style sheet gives the button its normal look back.
void Descarregar_resultados_forno_plurex::mostrar_forno()
{
    codigo_->setText(estado_.forno ? QString::number(estado_.forno->id) : QString());
    identificacao_->setText(estado_.forno ? estado_.forno->identificacao : QString());
    cadastro_forno_->setStyleSheet(estado_.forno ? estilo_vinculado.arg(estilo::sucesso.name()) : QString());
}

void Descarregar_resultados_forno_plurex::pintar_canal(int canal)
{
    const bool vinculado = estado_.canais[canal].tipo != descarga::TipoVinculo::nenhum;
    // A channel with a reading "erro" is never linked by hand; one that the automatic
    // linking tied to a sensor keeps its button for "Remover" alone while linked.
    const memoria_forno::CanalMemoria& dados = estado_.memoria.canais[canal];
    const bool com_erro = descarga::ponto_com_erro(dados).has_value();
    // After "Remover" on a channel with an error, remove_cadastro calls this method again,
    // vinculado is now false and the button goes disabled: that link cannot be restored by hand.
    cadastros_[canal]->setEnabled(descarga::em_uso(dados) && (!com_erro || vinculado));
    cadastros_[canal]->menu()->actions().constFirst()->setEnabled(!com_erro);
    cadastros_[canal]->setStyleSheet(vinculado ? estilo_vinculado.arg(estilo::sucesso.name()) : QString());
    // Only the tag and type cells follow the link; the reading cells keep their own colours, red
    // for the suspicious ones.
    for (int l : { 0, 1 })
        estilo::cor_texto(celulas_[l][canal + 1], vinculado ? estilo::sucesso : QColor(Qt::black));
}

// Goes through its gates in order: the user's permission, the blocking problems, a repeated issue,
// the suspicious readings. After them the links are written to the journal, and only then are
// certificates issued, so the journal already knows the channels if issuing stops halfway.
void Descarregar_resultados_forno_plurex::emitir_certificados()
{
    // Issuing moves the instruments' dates: a calibration, which the level must allow.
    if (!acesso::permitir(amb_, this, usuario_, &acesso::PermissoesInstrumento::executar_calibracao))
        return;
    const descarga::Verificacao v = descarga::verificar(estado_);
    if (!v.bloqueios.isEmpty()) {
        amb_.toast(TipoToast::error, this, titulo_erro, v.bloqueios.join(QLatin1Char('\n')));
        return;
    }
    // After a certificate that failed, the channels without one are issued; only when
    // every one has its certificate does a new press issue them all again.
    QList<int> canais;
    // With channels 0, 1 and 2 to issue and 0 and 1 already done, only channel 2 is left in the
    // list.
    for (int c : v.canais)
        if (!emitidos_.contains(c))
            canais << c;
    if (canais.isEmpty()) {
        if (!amb_.mensagens->sim_nao(this, QString(),
                QStringLiteral("Os certificados deste download já foram emitidos. Emitir novamente?")))
            return;
        canais = v.canais;
        // Emptied so that a repeated issue that stops halfway leaves the remaining channels
        // pending, both for the next press and for closeEvent.
        emitidos_.clear();
    }
    QList<descarga::LeituraSuspeita> suspeitas;
    const std::optional<int> ref = descarga::canal_referencia(estado_.memoria);
    // Suspicious readings on channels that get no certificate are left out, except those of the
    // reference, which the others are compared with. When there is no reference channel ref is
    // empty, and the comparison with it is false.
    for (const descarga::LeituraSuspeita& l : descarga::leituras_suspeitas(estado_.memoria))
        if (v.canais.contains(l.canal) || l.canal == ref)
            suspeitas << l;
    if (!suspeitas.isEmpty()
        && !amb_.mensagens->sim_nao(this, QString(),
            QStringLiteral(
                "As leituras abaixo diferem da referência mais de dez vezes a tolerância (%1):\n%2\n"
                "Emitir os certificados mesmo assim?")
                .arg(estado_.memoria.tolerancia, descarga::texto_leituras_suspeitas(suspeitas))))
        return;
    // Unlike v.bloqueios, these notices do not stop the issue.
    if (!v.avisos.isEmpty())
        amb_.toast(TipoToast::primary, this, QStringLiteral("Atenção"), v.avisos.join(QLatin1Char('\n')));
    // The links go to the journal with the channels to issue: from there the ones
    // still without a certificate can be issued after a crash or a failure.
    a_emitir_ = v.canais;
    if (diario_) {
        // A complete issue may have left the run closed, so a repeated one opens it again. The
        // writer is waited for because the instruments are written through another connection, and
        // they must come after what it still had queued.
        diario_->gravar_estado(diario::EstadoExecucao::concluida);
        diario_->esperar();
        Connector banco = amb_.conector(this);
        diario::gravar_instrumentos(banco, id_diario_, descarga::estado_em_texto(estado_),
            descarga::instrumentos_do_diario(estado_, v.canais));
    }
    // Each certificate is recorded when its channel is reported, not at the end, so those already
    // made are kept in the list and in the journal if a later one fails. Without a journal the id
    // is 0 and only the list is updated.
    const bool todos
        = emitir_canais(amb_, this, estado_, canais, usuario_, [this](int canal, const QString& numero) {
              emitidos_ << canal;
              if (id_diario_) {
                  Connector banco = amb_.conector(this);
                  diario::gravar_certificado(banco, id_diario_, estado_.canais[canal].id, numero);
              }
          });
    // If a channel is left without its certificate the run stays concluded rather than closed, and
    // its channels stay pending.
    if (todos && diario_)
        diario_->gravar_estado(diario::EstadoExecucao::encerrada);
}

// The one list of fields that libera, bloqueia and deleta work on; a new result field must be
// added here to be cleared between downloads. porta_ is not in it, so the port typed by the user
// outlives a new download.
QList<QLineEdit*> Descarregar_resultados_forno_plurex::campos() const
{
    QList<QLineEdit*> r { forno_, tolerancia_, numero_serie_, tempo_, padrao_, codigo_, identificacao_ };
    for (const auto& linha : celulas_)
        for (QLineEdit* c : linha)
            r << c;
    return r;
}

void Descarregar_resultados_forno_plurex::libera()
{
    for (QLineEdit* c : campos())
        c->setReadOnly(false);
}

// Ends what libera began: both places that call libera write their fields and then call this, so
// the user cannot edit the results.
void Descarregar_resultados_forno_plurex::bloqueia()
{
    for (QLineEdit* c : campos())
        c->setReadOnly(true);
}

// Removes the text only. Colours and styles stay, which is why preencher paints the cells again.
void Descarregar_resultados_forno_plurex::deleta()
{
    for (QLineEdit* c : campos())
        c->clear();
}

} // namespace termovix
