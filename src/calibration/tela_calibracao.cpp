/*
 * Shows the devices found by a search and takes the selected one forward, either to a second tab
 * that confirms a calibration or straight back to the caller as a port. Notices of the search
 * enter through receber, which fills the list; each selection goes through selecionar, which locks
 * the second tab and, in instrument mode, loads the instrument again. muda_aba checks the device
 * and executar closes the window before the procedure is confirmed. The rows of lista and the
 * entries of dispositivos_ share their order, so both must be replaced together.
 */
#include "calibration/tela_calibracao.h"

#include "base/ambiente.h"
#include "calibration/execucao_calibracao.h"
#include "calibration/informacoes_calibracao.h"
#include "calibration/message_inicio.h"
#include "calibration/procura_dispositivos.h"
#include "kit/janelas.h"
#include "kit/widgets_comuns.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace termovix {

namespace {

// Used for the new button and again when the search goes idle, so both show the same text.
const QString texto_atualizar = QStringLiteral("Atualizar lista (F5)");
constexpr int linhas_visiveis = 7;

// Any model other than the two compared here gets the furnace picture.
QIcon imagem_modelo(const QString& modelo)
{
    if (modelo == QLatin1String(deteccao::kestro))
        return QIcon(QStringLiteral(":/padroes/kestro_100.png"));
    if (modelo == QLatin1String(deteccao::vortal))
        return QIcon(QStringLiteral(":/padroes/kestro_vortal.png"));
    return QIcon(QStringLiteral(":/padroes/forno.png"));
}

} // namespace

// Only builds the window and its connections; the search is started by abrir. The callback holds
// this, so notices may be delivered only while the window lives, which is why the window owns the
// search.
Tela_calibracao::Tela_calibracao(Ambiente& amb, OpcoesTelaCalibracao opcoes)
    : amb_(amb)
    , opcoes_(std::move(opcoes))
    , procura_(std::make_unique<ProcuraDispositivos>(
          *amb.portas, [this](const AvisoProcura& aviso) { receber(aviso); }))
{
    amb.exigir({ Servico::mensagens, Servico::toasts, Servico::temporizadores, Servico::portas });
    setWindowTitle(QStringLiteral("Selecionar um instrumento padrão"));
    setObjectName(QStringLiteral("Tela_calibracao"));
    auto* layout = new QVBoxLayout(this);
    abas = new QTabWidget(this);
    layout->addWidget(abas);

    auto* padrao = new QWidget(abas);
    auto* lp = new QVBoxLayout(padrao);
    cabecalho = new QLabel(opcoes_.prompt.isEmpty()
            ? QStringLiteral("Selecione um instrumento padrão conectado ao computador")
            : opcoes_.prompt,
        padrao);
    lp->addWidget(cabecalho);
    lista = new QListWidget(padrao);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setIconSize(QSize(48, 48));
    // Room for seven rows of 52 px, 4 px more than the icon, plus the frame at top and bottom: 7 ×
    // 52 = 364, so 366 with a 1 px frame.
    lista->setFixedHeight(linhas_visiveis * 52 + 2 * lista->frameWidth());
    lp->addWidget(lista);
    btn_atualizar = widgets::link(texto_atualizar, padrao);
    auto* la = new QHBoxLayout;
    la->addWidget(btn_atualizar);
    la->addStretch();
    lp->addLayout(la);
    auto* botoes = new QHBoxLayout;
    btn_cancelar = new QPushButton(QStringLiteral("Cancelar"), padrao);
    btn_avancar
        = new QPushButton(modo_escolha() ? QStringLiteral("Adicionar") : QStringLiteral("Avançar >"), padrao);
    // Nothing is selected yet; selecionar enables it once a device is.
    btn_avancar->setEnabled(false);
    botoes->addWidget(btn_cancelar);
    botoes->addStretch();
    botoes->addWidget(btn_avancar);
    lp->addLayout(botoes);
    linha_erro = new QLabel(padrao);
    linha_erro->setStyleSheet(QStringLiteral("color: red;"));
    lp->addWidget(linha_erro);
    lp->addStretch(1);
    abas->addTab(padrao, QStringLiteral("Padrão"));

    auto* info = new QWidget(abas);
    auto* li = new QVBoxLayout(info);
    li->addWidget(new QLabel(QStringLiteral("Confirme as informações abaixo"), info));
    informacoes = new QPlainTextEdit(info);
    informacoes->setReadOnly(true);
    li->addWidget(informacoes);
    auto* bi = new QHBoxLayout;
    btn_cancelar_informacoes = new QPushButton(QStringLiteral("Cancelar"), info);
    btn_executar = new QPushButton(QStringLiteral("Executar"), info);
    bi->addWidget(btn_cancelar_informacoes);
    bi->addStretch();
    bi->addWidget(btn_executar);
    li->addLayout(bi);
    abas->addTab(info, QStringLiteral("Informações"));
    // Reached only through "Avançar >", once the device is accepted.
    abas->setTabEnabled(1, false);

    resize(size_width(560), size_height(700));
    setFixedSize(size());

    connect(btn_atualizar, &QPushButton::clicked, this, &Tela_calibracao::comecar_procura);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WindowShortcut);
    connect(f5, &QShortcut::activated, this, &Tela_calibracao::comecar_procura);
    connect(lista, &QListWidget::itemSelectionChanged, this, &Tela_calibracao::selecionar);
    // click() does nothing on a disabled button, so a double click obeys the same condition as a
    // press of the button.
    connect(lista, &QListWidget::itemDoubleClicked, btn_avancar, &QPushButton::click);
    connect(btn_avancar, &QPushButton::clicked, this, &Tela_calibracao::muda_aba);
    connect(btn_cancelar, &QPushButton::clicked, this, [this] { on_closing(this); });
    connect(btn_cancelar_informacoes, &QPushButton::clicked, this, [this] { on_closing(this); });
    connect(btn_executar, &QPushButton::clicked, this, &Tela_calibracao::executar);
}

// Waits for a search still running; it only opens and closes ports.
Tela_calibracao::~Tela_calibracao() = default;

// abridor_ is kept because executar needs the opener as parent after this window has closed. The
// search starts last, once the window has been opened.
Tela_calibracao* Tela_calibracao::abrir(Ambiente& amb, QWidget* pai, OpcoesTelaCalibracao opcoes)
{
    auto* janela = new Tela_calibracao(amb, std::move(opcoes));
    janela->abridor_ = pai;
    abrir_janela(janela, pai);
    janela->comecar_procura();
    return janela;
}

bool Tela_calibracao::procurando() const
{
    return procura_->procurando();
}

void Tela_calibracao::comecar_procura()
{
    linha_erro->clear();
    procura_->comecar();
}

// The button stays locked from procurando until ocioso. The arrival of the list does not release
// it; only the idle notice does.
void Tela_calibracao::receber(const AvisoProcura& aviso)
{
    switch (aviso.tipo) {
    case AvisoProcura::Tipo::procurando:
        btn_atualizar->setText(QStringLiteral("Procurando dispositivos..."));
        btn_atualizar->setEnabled(false);
        break;
    case AvisoProcura::Tipo::lista:
        mostrar_dispositivos(aviso.dispositivos);
        break;
    case AvisoProcura::Tipo::ocioso:
        btn_atualizar->setText(texto_atualizar);
        btn_atualizar->setEnabled(true);
        break;
    }
}

void Tela_calibracao::mostrar_dispositivos(const QList<deteccao::Dispositivo>& dispositivos)
{
    {
        // A selection signal sent while the list is being rebuilt would run selecionar with rows
        // and dispositivos_ out of step.
        const QSignalBlocker bloqueio(lista);
        lista->clear();
        dispositivos_ = dispositivos;
        for (const deteccao::Dispositivo& d : dispositivos)
            lista->addItem(new QListWidgetItem(imagem_modelo(d.modelo), d.texto()));
    }
    // The blocked signals announced nothing, so the button and the second tab are brought in line
    // with the new list here.
    selecionar();
}

const deteccao::Dispositivo* Tela_calibracao::selecionado() const
{
    // The selection, not the current row: the current row follows the selection
    // only after the selection's own signal.
    const QList<QListWidgetItem*> itens = lista->selectedItems();
    // The row is the index into dispositivos_: with the third row selected, linha is 2 and the
    // result is the third device.
    const int linha = itens.isEmpty() ? -1 : lista->row(itens.first());
    if (linha < 0 || linha >= dispositivos_.size())
        return nullptr;
    // Points into dispositivos_, so it holds only until the next list replaces it; callers fetch
    // it again on each action instead of keeping it.
    return &dispositivos_[linha];
}

// Runs after each change of selection and after each new list. In instrument mode the data are
// read from the database again each time, and the second tab's text is written for the device now
// selected.
void Tela_calibracao::selecionar()
{
    const deteccao::Dispositivo* d = selecionado();
    btn_avancar->setEnabled(d != nullptr);
    // Another device must pass "Avançar >" again before it can be used.
    abas->setCurrentIndex(0);
    abas->setTabEnabled(1, false);
    // Without a selection dados_ keeps its earlier content; muda_aba and executar therefore test
    // selecionado() before they use it. In picker mode dados_ is never loaded.
    if (!d || modo_escolha())
        return;
    Connector banco = amb_.conector(this);
    dados_ = entrada::carregar_instrumento(banco, opcoes_.id_instrumento.toLongLong(), true);
    // The instrument is the same whichever device is selected, so the window closes instead of
    // waiting for another choice.
    if (!dados_) {
        amb_.mensagens->erro(this, QString(), QStringLiteral("Faixa não habilitada no instrumento"));
        on_closing(this);
        return;
    }
    informacoes->setPlainText(informacoes_calibracao::texto(*dados_, d->modelo, d->porta));
}

// In picker mode it hands over the port and closes; in instrument mode it unlocks the second tab.
// A refused device leaves the window open, so that another can be selected.
void Tela_calibracao::muda_aba()
{
    const deteccao::Dispositivo* d = selecionado();
    if (!d)
        return;
    if (modo_escolha()) {
        if (const std::optional<QString> recusa
            = escolha_dispositivo::recusa_picker(*opcoes_.ctrl, d->modelo)) {
            amb_.mensagens->erro(this, QString(), *recusa);
            return;
        }
        // Copied out because d points into dispositivos_, which a new list would replace.
        const QString porta = d->porta;
        // The callback is taken out before it is called, so a second press cannot hand the port
        // over twice. An empty callback is passed over and the window still closes.
        if (auto escolhida = std::exchange(opcoes_.var_porta, {}))
            escolhida(porta);
        on_closing(this);
        return;
    }
    if (!dados_)
        return;
    if (!escolha_dispositivo::calibra_instrumento(opcoes_.id_tipo, d->modelo)) {
        amb_.mensagens->erro(
            this, QString(), escolha_dispositivo::recusa_instrumento(dados_->tipo_descricao));
        return;
    }
    // The tab stays unlocked only until the next selection or list, when selecionar locks it
    // again.
    abas->setTabEnabled(1, true);
    abas->setCurrentIndex(1);
    btn_executar->setFocus();
}

void Tela_calibracao::executar()
{
    // Tests the device selected now, by the same conditions as muda_aba, instead of relying on the
    // tab having been unlocked.
    const deteccao::Dispositivo* d = selecionado();
    if (!d || !dados_ || !escolha_dispositivo::calibra_instrumento(opcoes_.id_tipo, d->modelo))
        return;
    auto preparo = execucao_calibracao::preparar(*dados_, *d, opcoes_.usuario);
    // preparar gives either an error text or the arguments. On an error the window stays open and
    // the operator can try again.
    if (const QString* erro = std::get_if<QString>(&preparo)) {
        amb_.toast(TipoToast::error, this, QStringLiteral("Erro"), *erro);
        return;
    }
    ArgumentosProcedimento argumentos = std::get<ArgumentosProcedimento>(std::move(preparo));
    argumentos.atualizar = opcoes_.btn_atualizar;
    const CatalogoProcedimentos* procedimentos = opcoes_.procedimentos;
    // Checked before the window closes, so that an instrument kind without a procedure is reported
    // here and not after the confirmation.
    if (!procedimentos || !procedimentos->tem(argumentos.tipo)) {
        amb_.mensagens->erro(
            this, QString(), escolha_dispositivo::recusa_instrumento(dados_->tipo_descricao));
        return;
    }
    const execucao_calibracao::TextosInicio textos
        = execucao_calibracao::textos_inicio(*dados_, argumentos.tipo, argumentos.vortal);
    // From here on nothing reads the window's members: the texts, the arguments and the catalogue
    // pointer are already locals, and amb refers to the environment itself. The QPointer turns
    // null if the opener is destroyed before the operator answers. The catalogue is held by plain
    // pointer and must outlive the confirmation.
    Ambiente& amb = amb_;
    QPointer<QWidget> mestre = abridor_;
    on_closing(this);
    Message_inicio::abrir(
        amb, mestre, textos.prompt1, textos.prompt2, [&amb, procedimentos, argumentos, mestre](bool ok) {
            // Declining starts nothing, and this window is already closed by then.
            if (ok)
                procedimentos->abrir(amb, argumentos, mestre);
        });
}

// Setting ctrl is what puts the window in picker mode. The instrument fields keep their defaults,
// since selecionar and muda_aba return before reading them in that mode.
void escolher_porta_dispositivo(Ambiente& amb, QWidget* pai, escolha_dispositivo::Pedido pedido,
    const QString& usuario, std::function<void(const QString& porta)> escolhida, const QString& prompt)
{
    OpcoesTelaCalibracao opcoes;
    opcoes.usuario = usuario;
    opcoes.prompt = prompt;
    opcoes.ctrl = pedido;
    opcoes.var_porta = std::move(escolhida);
    Tela_calibracao::abrir(amb, pai, std::move(opcoes));
}

} // namespace termovix
