/*
 * Builds the main window's contents and passes the user's actions on to the Principal it owns. The
 * constructor prepares the top-level window, builds the panel, centre and menu bar, and starts the
 * first load of notifications a second later. Panel and menu entries go through the same two
 * methods, disponivel() to grey out what has no window and executar() to run it. In the other
 * direction, the count and the refresh link are set from outside through the mostrar methods.
 * Closing the window is intercepted, so that it takes the same way out as the "Sair" entries.
 */
#include "shell/principal_ux.h"

#include "base/ambiente.h"
#include "kit/menu_contexto.h"
#include "kit/toggled_frame.h"
#include "kit/widgets_comuns.h"
#include "shell/principal.h"
#include "shell/principal_entradas.h"
#include "shell/sobre.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

namespace termovix {

namespace {

struct Link {
    const char* texto;
    const char* endereco;
};

// The maker's pages.
const Link links_quelmar[] = {
    { "Site", "https://www.quelmar.com.br/" },
    { "Nossa história", "https://www.quelmar.com.br/nossa-historia/" },
    { "Nossos produtos", "https://www.quelmar.com.br/produtos/" },
    { "Entre em contato", "https://www.quelmar.com.br/contato/" },
};

const QString estilo_entrada = QStringLiteral(
    "QPushButton { text-align: left; border: none; background: transparent; padding: 2px 8px 2px 22px; }"
    "QPushButton:hover { background: #e7f1ff; }"
    "QPushButton:disabled { color: #adb5bd; }");

QLabel* titulo_secao(const QString& texto, QWidget* pai)
{
    auto* t = new QLabel(texto, pai);
    t->setStyleSheet(QStringLiteral("font-weight: bold; color: #0b3d6e; padding: 10px 4px 2px 4px;"));
    return t;
}

} // namespace

Principal_ux::Principal_ux(QMainWindow* janela, Ambiente& amb, const CatalogoJanelas& catalogo,
    const Sessao& sessao, Encerrar encerrar)
    : QWidget(janela)
    , janela_(janela)
    , amb_(amb)
    , catalogo_(catalogo)
{
    // The links in the centre call amb_.escolhas, so the service is demanded before anything is
    // built.
    amb.exigir({ Servico::escolhas });
    // The public button and label pointers are still null here; they are filled in by
    // construir_painel() and construir_centro(). The Principal constructor must therefore not
    // touch them through the reference it receives.
    principal_ = std::make_unique<Principal>(*this, amb_, catalogo_, sessao, std::move(encerrar));

    janela_->setWindowTitle(QStringLiteral("TERMOVIX™ CMS - Usuário: ") + sessao.usuario);
    // These two are Qt's default limits. Setting them lifts any minimum, maximum or fixed size the
    // window was given earlier, which would otherwise stop it from filling the screen.
    janela_->setMinimumSize(0, 0);
    janela_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // From here on, closing the window ends in eventFilter(), which needs principal_ to exist
    // already.
    janela_->installEventFilter(this);
    instalar_menu_contexto(janela_);

    // Created without a parent: the scroll area takes ownership in setWidget(), and the panel and
    // the centre become children of this widget through its layout.
    auto* conteudo = new QWidget;
    auto* linha = new QHBoxLayout(conteudo);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    linha->addWidget(construir_painel());
    linha->addWidget(construir_centro(), 1);

    // Laid out for 1366 x 768; a smaller screen scrolls (the wheel scrolls the area).
    auto* rolagem = new QScrollArea(this);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(conteudo);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(0, 0, 0, 0);
    geral->addWidget(rolagem);

    construir_menu();
    janela_->setCentralWidget(this);
    // The screen's whole working area first, for desktops that ignore maximising.
    if (const QScreen* tela = janela_->screen())
        janela_->setGeometry(tela->availableGeometry());
    janela_->showMaximized();

    amb_.depois(1000, this, [this] {
        // The list is filled in the background, so the two notices after it do not wait for the
        // count to appear.
        principal_->carregar_mensagem(true);
        principal_->avisar_ativacoes_pendentes();
        principal_->oferecer_calibracoes_interrompidas();
    });
}

Principal_ux::~Principal_ux()
{
    // Qt drops the connections made with this object as context only in the QObject destructor,
    // when principal_ is already destroyed. Cutting them first keeps a watched window that goes in
    // between from calling a dead controller. For windows already gone, disconnect() simply
    // returns false.
    for (const QMetaObject::Connection& c : std::as_const(vigias_))
        disconnect(c);
}

bool Principal_ux::disponivel(const EntradaMenu& entrada) const
{
    // Folder actions need no catalogue window and are always available; the others need their key
    // to be registered.
    return entrada.acao != AcaoEntrada::catalogo || catalogo_.tem(entrada.chave);
}

void Principal_ux::executar(const EntradaMenu& entrada)
{
    switch (entrada.acao) {
    case AcaoEntrada::abrir_pasta:
        principal_->abrir_pasta();
        break;
    case AcaoEntrada::abrir_pasta_backup:
        principal_->abrir_pasta_backup();
        break;
    case AcaoEntrada::catalogo:
        // The session is taken from the controller at the time of the click, not from a copy kept
        // by the entry.
        catalogo_.abrir(entrada.chave, amb_, principal_->sessao(), this);
        break;
    }
}

QWidget* Principal_ux::construir_painel()
{
    auto* painel = new QFrame;
    painel->setObjectName(QStringLiteral("painel_lateral"));
    // The rule is tied to the object name because a plain rule would pass on to the child widgets
    // and draw the border around them too.
    painel->setStyleSheet(
        QStringLiteral("#painel_lateral { background: #ffffff; border-right: 1px solid #dee2e6; }"));
    painel->setFixedWidth(270);
    auto* coluna_painel = new QVBoxLayout(painel);
    coluna_painel->setContentsMargins(0, 0, 0, 8);

    auto* grupos = new QWidget;
    grupos->setObjectName(QStringLiteral("grupos"));
    grupos->setStyleSheet(QStringLiteral("#grupos { background: #ffffff; }"));
    auto* coluna = new QVBoxLayout(grupos);
    coluna->setContentsMargins(10, 6, 10, 6);
    coluna->setSpacing(2);

    coluna->addWidget(titulo_secao(QStringLiteral("NOTIFICAÇÕES"), grupos));
    btn_notificacoes = new QPushButton(QStringLiteral("Ver notificações"), grupos);
    connect(btn_notificacoes, &QPushButton::clicked, this, [this] { principal_->abre_notificacoes(); });
    coluna->addWidget(btn_notificacoes);
    lnk_atualizar = widgets::link(QStringLiteral("Atualizar"), grupos);
    // Stays inactive until mostrar_atualizar(true) is called.
    lnk_atualizar->setEnabled(false);
    connect(lnk_atualizar, &QPushButton::clicked, this, [this] {
        // A click is ignored while carregado() is false. The false argument leaves out the welcome
        // toast, which belongs to the load after the log-in.
        if (principal_->carregado())
            principal_->carregar_mensagem(false);
    });
    coluna->addWidget(lnk_atualizar, 0, Qt::AlignRight);

    for (const SecaoMenu& secao : secoes_painel()) {
        coluna->addWidget(titulo_secao(secao.titulo, grupos));
        for (const GrupoMenu& grupo : secao.grupos) {
            auto* quadro = new ToggledFrame(grupos, grupo.titulo);
            quadro->setObjectName(grupo.titulo);
            if (!grupo.chave_do_grupo.isEmpty()) {
                // The group's own toggle opens its window; the group stays closed.
                quadro->set_fixo(true);
                const bool ativo = catalogo_.tem(grupo.chave_do_grupo);
                quadro->botao()->setEnabled(ativo);
                quadro->rotulo()->setEnabled(ativo);
                // The group is dressed up as an ordinary catalogue entry so that its toggle goes
                // through the same disponivel() and executar() as the buttons.
                const EntradaMenu entrada { grupo.titulo, AcaoEntrada::catalogo, grupo.chave_do_grupo };
                connect(quadro, &ToggledFrame::acionado, this, [this, entrada] {
                    if (disponivel(entrada))
                        executar(entrada);
                });
            }
            quadro->layout_conteudo()->setSpacing(0);
            // Adds nothing for a group that has only its own key.
            for (const EntradaMenu& entrada : grupo.entradas) {
                auto* botao = new QPushButton(entrada.texto, quadro->conteudo());
                botao->setStyleSheet(estilo_entrada);
                botao->setCursor(Qt::PointingHandCursor);
                botao->setEnabled(disponivel(entrada));
                // The entry is captured by copy: the list from secoes_painel() is a temporary that
                // is gone long before the click.
                connect(botao, &QPushButton::clicked, this, [this, entrada] { executar(entrada); });
                quadro->layout_conteudo()->addWidget(botao);
            }
            coluna->addWidget(quadro);
        }
    }

    // Takes up the spare height, so that closed groups stay together at the top instead of
    // spreading out.
    coluna->addStretch();

    // Only the groups scroll: "Sobre" and "Sair" stay in sight under them however
    // many groups are open.
    auto* rolagem = new QScrollArea(painel);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem->setWidget(grupos);
    coluna_painel->addWidget(rolagem, 1);

    auto* fixos = new QVBoxLayout;
    fixos->setContentsMargins(10, 6, 10, 0);
    fixos->setSpacing(2);
    btn_sobre = new QPushButton(QStringLiteral("Sobre"), painel);
    connect(btn_sobre, &QPushButton::clicked, this, [this] { abrir_sobre(amb_, this); });
    fixos->addWidget(btn_sobre);
    btn_sair = new QPushButton(QStringLiteral("Sair"), painel);
    connect(btn_sair, &QPushButton::clicked, this, [this] { principal_->command_sair(); });
    fixos->addWidget(btn_sair);
    coluna_painel->addLayout(fixos);

    auto* logo = new QLabel(painel);
    // An image that cannot be loaded gives a null pixmap, and the label just stays empty.
    logo->setPixmap(QPixmap(amb_.instalacao.img(QStringLiteral("logo_barra.png"))));
    logo->setAlignment(Qt::AlignCenter);
    coluna_painel->addWidget(logo);
    return painel;
}

QWidget* Principal_ux::construir_centro()
{
    auto* centro = new QWidget;
    auto* coluna = new QVBoxLayout(centro);
    coluna->setContentsMargins(20, 20, 20, 8);
    // Together with the stretch added after the links, this keeps the picture and the links in the
    // vertical middle and pushes the footer to the bottom.
    coluna->addStretch();

    auto* fundo = new QLabel(centro);
    fundo->setObjectName(QStringLiteral("fundo"));
    fundo->setPixmap(QPixmap(amb_.instalacao.img(QStringLiteral("fundo.png"))));
    fundo->setAlignment(Qt::AlignCenter);
    coluna->addWidget(fundo);

    auto* links = new QHBoxLayout;
    links->addStretch();
    auto* conheca = new QLabel(QStringLiteral("Conheça a Quelmar:"), centro);
    conheca->setStyleSheet(QStringLiteral("font-weight: bold;"));
    links->addWidget(conheca);
    bool primeiro = true;
    for (const Link& l : links_quelmar) {
        // A bar goes before each link but the first, so four links get three bars.
        if (!primeiro)
            links->addWidget(new QLabel(QStringLiteral("|"), centro));
        primeiro = false;
        auto* botao = widgets::link(QString::fromUtf8(l.texto), centro);
        const QUrl endereco(QString::fromLatin1(l.endereco));
        connect(botao, &QPushButton::clicked, this, [this, endereco] { amb_.escolhas->abrir_url(endereco); });
        links->addWidget(botao);
    }
    links->addStretch();
    coluna->addLayout(links);
    coluna->addStretch();

    rodape = new QLabel(QStringLiteral("Termovix CMS v") + versao, centro);
    rodape->setStyleSheet(QStringLiteral("color: #6c757d;"));
    rodape->setAlignment(Qt::AlignCenter);
    coluna->addWidget(rodape);
    return centro;
}

void Principal_ux::construir_menu()
{
    QMenuBar* barra = janela_->menuBar();
    // The menu bar belongs to the window, not to this widget. Without clearing it, entries put
    // there earlier would stay beside the new ones.
    barra->clear();

    QAction* notificacoes = barra->addAction(QStringLiteral("Notificações"));
    notificacoes->setEnabled(catalogo_.tem(entrada::notificacoes));
    connect(notificacoes, &QAction::triggered, this, [this] { principal_->abre_notificacoes(); });

    // Makes one menu with a submenu for each group. The inner handlers copy the entry, since the
    // lists passed in live only until the call ends.
    const auto cascatas = [this, barra](const QString& titulo, const QList<GrupoMenu>& grupos) {
        QMenu* menu = barra->addMenu(titulo);
        for (const GrupoMenu& grupo : grupos) {
            QMenu* sub = menu->addMenu(grupo.titulo);
            for (const EntradaMenu& entrada : grupo.entradas) {
                QAction* acao = sub->addAction(entrada.texto);
                acao->setEnabled(disponivel(entrada));
                connect(acao, &QAction::triggered, this, [this, entrada] { executar(entrada); });
            }
        }
    };
    cascatas(QStringLiteral("Cadastros"), menu_cadastros());
    cascatas(QStringLiteral("Configurações"), menu_configuracoes());

    QAction* sair = barra->addAction(QStringLiteral("Sair"));
    connect(sair, &QAction::triggered, this, [this] { principal_->command_sair(); });
}

void Principal_ux::mostrar_contagem(const QString& texto)
{
    btn_notificacoes->setText(texto);
}

void Principal_ux::mostrar_atualizar(bool ativo)
{
    lnk_atualizar->setEnabled(ativo);
    lnk_atualizar->setText(ativo ? QStringLiteral("\u21BB Atualizar") : QStringLiteral("Atualizar"));
}

// Finds the new window by comparing the top-level window's child windows before and after the
// call. With A open before and A and B after, only B is watched; if the call merely brings A back
// to the front, no second watch is added and its closing causes a single reload. The reload hangs
// on the window's destruction, so a window that is only hidden does not trigger it.
void Principal_ux::abrir_e_recarregar_ao_fechar(const QString& chave)
{
    // Windows opened from here become windows owned by the top-level window.
    const auto janelas_filhas = [this] {
        QSet<QWidget*> filhas;
        // Only direct children count, which leaves out dialogs owned by another open window.
        // isWindow() then drops the embedded widgets, such as the menu bar and this central
        // widget.
        for (QWidget* w : janela_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isWindow())
                filhas.insert(w);
        return filhas;
    };
    const QSet<QWidget*> antes = janelas_filhas();
    catalogo_.abrir(chave, amb_, principal_->sessao(), this);
    for (QWidget* nova : janelas_filhas())
        if (!antes.contains(nova))
            vigias_.append(
                connect(nova, &QObject::destroyed, this, [this] { principal_->carregar_mensagem(false); }));
}

bool Principal_ux::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == janela_ && evento->type() == QEvent::Close) {
        // Both steps are needed. A close event starts out accepted, so returning true alone would
        // keep the window from handling it but still let it close. A close() called from code
        // passes through here as well and also ends in command_sair().
        evento->ignore();
        principal_->command_sair();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace termovix
