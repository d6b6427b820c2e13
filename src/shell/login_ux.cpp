/*
 * Builds the login form inside the top-level window and passes what the user does to the Login
 * controller. The constructor creates the widgets, takes over the window's contents and size, and
 * only then creates the controller, which fills in the form and may show messages over it. The
 * window's Close event is caught by an event filter for as long as the login is in charge. On
 * success entrar gives up the window and lets Principal_ux build in it, while this object is
 * deleted later.
 */
#include "shell/login_ux.h"

#include "base/ambiente.h"
#include "base/validacao.h"
#include "kit/validacao_campos.h"
#include "kit/widgets_comuns.h"
#include "shell/inicializacao.h"
#include "shell/login.h"
#include "shell/principal_ux.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix {

namespace {

const QColor cinza { 0x6c, 0x75, 0x7d };

QPixmap icone_usuario()
{
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(cinza);
    g.drawEllipse(QRectF(6, 1, 8, 8));
    QPainterPath ombros;
    ombros.moveTo(2, 19);
    // The curve peaks halfway at x = 10, y = (19 + 30 + 30 + 19) / 8 = 12.25, which leaves a gap
    // below the head ending at y = 9.
    ombros.cubicTo(2, 10, 18, 10, 18, 19);
    ombros.closeSubpath();
    g.drawPath(ombros);
    return p;
}

QPixmap icone_chave()
{
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(cinza, 2.5));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QRectF(2, 6, 8, 8));
    // The shaft starts at the ring's right edge, x = 2 + 8 = 10, and the two short lines are the
    // teeth.
    g.drawLine(QPointF(10, 10), QPointF(18, 10));
    g.drawLine(QPointF(15, 10), QPointF(15, 14));
    g.drawLine(QPointF(18, 10), QPointF(18, 14));
    return p;
}

QLabel* icone(const QPixmap& figura, QWidget* pai)
{
    auto* rotulo = new QLabel(pai);
    rotulo->setPixmap(figura);
    return rotulo;
}

QLabel* texto_cinza(const QString& texto, QWidget* pai)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setStyleSheet(QStringLiteral("color: %1;").arg(cinza.name()));
    return rotulo;
}

} // namespace

Login_ux::Login_ux(QMainWindow* janela, Ambiente& amb, const CatalogoJanelas& catalogo, Encerrar encerrar)
    : QWidget(janela)
    , janela_(janela)
    , amb_(amb)
    , catalogo_(catalogo)
    , encerrar_(std::move(encerrar))
{
    usuario = new QLineEdit(this);
    senha = new QLineEdit(this);
    lembrar_me = new QCheckBox(QStringLiteral("Lembrar-me"), this);
    lembrar_me->setChecked(true);
    // Needs the three fields above to exist. The slots it connects use login_, which is created
    // further down, so nothing may trigger them before that.
    construir();

    janela_->setCentralWidget(this);
    janela_->setWindowTitle(QStringLiteral("Login"));
    // The splash left the minimum and maximum equal to its own size; both limits are lifted before
    // the login sets its own.
    janela_->setMinimumSize(0, 0);
    janela_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize dica = janela_->sizeHint();
    // The hint can only enlarge the window: a hint of 420 by 360 gives 500 by 360.
    janela_->setFixedSize(std::max(500, dica.width()), std::max(300, dica.height()));
    // Close is delivered to the top-level window and not to this child, so it can only be seen
    // through a filter.
    janela_->installEventFilter(this);
    // From here on every field of the program refuses unbalanced angle brackets.
    instalar_valid_xml(amb_, janela_);

    // The controller writes into the widgets through the reference it gets, so it comes after
    // construir.
    login_ = std::make_unique<Login>(*this, amb_);
    login_->carregar_login();
    login_->verifica_primeira_vez();
    // A failure here is shown and the login stays open, whereas the same failure in the start-up
    // step ends the program.
    if (const std::optional<QString> falha = atualizar_banco(amb_, this))
        amb_.mensagens->erro(this, QString(), *falha);
}

// Defined here because the header only declares Login, and unique_ptr needs the complete type to
// delete it.
Login_ux::~Login_ux() = default;

void Login_ux::construir()
{
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(30, 20, 30, 16);
    geral->setSpacing(10);

    auto* logo = new QLabel(this);
    logo->setPixmap(QPixmap(amb_.instalacao.img(QStringLiteral("logo-termovix-BAIXA.png")))
                        .scaled(250, 93, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignCenter);
    geral->addWidget(logo);

    // Room for 30 characters.
    const int largura_campo = QFontMetrics(usuario->font()).averageCharWidth() * 30 + 12;
    // With an average character of 7 pixels this is 7 * 30 + 12 = 222.
    usuario->setMinimumWidth(largura_campo);
    usuario->setMaxLength(255);
    senha->setMinimumWidth(largura_campo);
    senha->setEchoMode(QLineEdit::Password);

    auto* campos = new QGridLayout;
    campos->setHorizontalSpacing(8);
    campos->addWidget(icone(icone_usuario(), this), 0, 0);
    campos->addWidget(new QLabel(QStringLiteral("Usuário"), this), 0, 1);
    campos->addWidget(usuario, 0, 2);
    campos->addWidget(icone(icone_chave(), this), 1, 0);
    campos->addWidget(new QLabel(QStringLiteral("Senha"), this), 1, 1);
    campos->addWidget(senha, 1, 2);
    campos->addWidget(lembrar_me, 2, 2);
    auto* centro = new QHBoxLayout;
    centro->addStretch();
    centro->addLayout(campos);
    centro->addStretch();
    geral->addLayout(centro);

    mensagem = new QLabel(this);
    mensagem->setAlignment(Qt::AlignCenter);
    mensagem->setStyleSheet(QStringLiteral("color: #dc3545;"));
    // Reserves one line while the label is empty, since the window's fixed size cannot grow when a
    // message appears.
    mensagem->setMinimumHeight(QFontMetrics(mensagem->font()).height());
    geral->addWidget(mensagem);

    btn_entrar = new QPushButton(QStringLiteral("Entrar"), this);
    btn_entrar->setDefault(true);
    btn_sair = new QPushButton(QStringLiteral("Sair"), this);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btn_entrar);
    botoes->addWidget(btn_sair);
    botoes->addStretch();
    geral->addLayout(botoes);

    btn_cadastre_se = widgets::link(QStringLiteral("Cadastre-se"), this);
    // The link stays visible but disabled when the catalogue has no such entry.
    btn_cadastre_se->setEnabled(catalogo_.tem(entrada::cadastre_se));
    auto* conta = new QHBoxLayout;
    conta->addStretch();
    conta->addWidget(texto_cinza(QStringLiteral("Ainda não tem conta?"), this));
    conta->addWidget(btn_cadastre_se);
    conta->addStretch();
    geral->addLayout(conta);

    auto* versao_rotulo = texto_cinza(QStringLiteral("Versão ") + versao, this);
    versao_rotulo->setAlignment(Qt::AlignCenter);
    geral->addWidget(versao_rotulo);

    // textEdited reports typing only, so filling in the remembered name by setText does not pass
    // through here.
    connect(usuario, &QLineEdit::textEdited, mensagem, &QLabel::clear);
    connect(senha, &QLineEdit::textEdited, mensagem, &QLabel::clear);
    connect(senha, &QLineEdit::returnPressed, this, [this] { login_->verifica_dados(); });
    connect(btn_entrar, &QPushButton::clicked, this, [this] { login_->verifica_dados(); });
    connect(btn_sair, &QPushButton::clicked, this, [this] { encerrar_(0); });
    // Nobody is logged in yet, so the window is opened with an empty session.
    connect(btn_cadastre_se, &QPushButton::clicked, this,
        [this] { catalogo_.abrir(entrada::cadastre_se, amb_, Sessao {}, janela_); });
}

void Login_ux::focar()
{
    usuario->setFocus(Qt::OtherFocusReason);
}

bool Login_ux::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == janela_ && evento->type() == QEvent::Close) {
        // The event is both ignored and swallowed, so the window does not close by itself; if
        // encerrar_ returns, as one that only records the status does, the login is still there.
        evento->ignore();
        encerrar_(0);
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void Login_ux::entrar(const Sessao& sessao)
{
    // This object lives on until deleteLater takes effect, and until then its filter would still
    // answer a Close meant for the main window.
    janela_->removeEventFilter(this);
    // Takes the widget out without deleting it, because the call comes from this object's own
    // controller, which must still return.
    janela_->takeCentralWidget();
    // No second login from events still queued for the old contents.
    setEnabled(false);
    hide();
    deleteLater();
    new Principal_ux(janela_, amb_, catalogo_, sessao, encerrar_);
}

} // namespace termovix
