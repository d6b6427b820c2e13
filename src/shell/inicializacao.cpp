/*
 * Runs the start of the program as a chain of steps in one window, each step handing the next to
 * the Ambiente timers so that events are handled in between. Control goes from the splash to the
 * database, the locale, the upgrade and then the login. A step that fails shows a box, calls
 * encerrar_ with a non-zero status and returns without scheduling anything, which stops the chain.
 * The checks and the upgrade are free functions that know nothing of the chain; the class holds
 * the window, the callbacks and the time waited so far.
 */
#include "shell/inicializacao.h"

#include "base/ambiente.h"
#include "kit/catalogo_janelas.h"
#include "shell/login_logica.h"
#include "shell/login_ux.h"
#include "shell/splash.h"
#include "shell/verificacao_paginas.h"
#include "store/abertura_banco.h"
#include "store/verifica_integridade.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>

namespace termovix {

const QString fim_do_programa = QStringLiteral("\n\nO programa será encerrado.");

namespace {

// left = screen width // 2 - width // 2, and likewise for the top.
void centralizar(QWidget* janela, QSize tamanho)
{
    // Without any screen the window simply stays where it is.
    const QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    // The area's own origin is added so the result stays on the window's monitor: 500 wide on a
    // 1920 wide screen starting at x = 1920 gives 1920 + 960 - 250 = 2630.
    const QRect area = tela->geometry();
    janela->move(area.x() + area.width() / 2 - tamanho.width() / 2,
        area.y() + area.height() / 2 - tamanho.height() / 2);
}

} // namespace

bool definir_locale_brasileiro()
{
    // QLocale silently falls back to other data when it lacks the pair asked for, so what it
    // really chose is compared before it becomes the default.
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    if (brasil.language() != QLocale::Portuguese || brasil.territory() != QLocale::Brazil)
        return false;
    QLocale::setDefault(brasil);
    return QLocale().territory() == QLocale::Brazil;
}

bool banco_utilizavel(Ambiente& amb, QWidget* pai)
{
    const QString banco = amb.instalacao.nome_banco();
    // Each check runs only if the earlier ones found nothing, so the user sees one box, about the
    // first problem.
    std::optional<QString> problema = problema_banco(banco);
    if (!problema)
        problema = problema_escrita(banco);
    if (!problema)
        problema = problema_banco_parametros(amb.instalacao.banco_parametros());
    if (!problema)
        return true;
    // The text announces the end of the program, but ending it is left to the caller.
    amb.mensagens->erro(pai, QString(), *problema + fim_do_programa);
    return false;
}

std::optional<QString> atualizar_banco(Ambiente& amb, QWidget* pai)
{
    Mensagens* mensagens = amb.mensagens;
    try {
        verifica_integridade(amb.instalacao.nome_banco(),
            [mensagens, pai](const QString& erro) { mensagens->erro(pai, QString(), erro); });
        return std::nullopt;
    } catch (const sqlite::Erro& e) {
        // Only sqlite::Erro becomes a message; another exception type goes on to the caller.
        return QStringLiteral("Não foi possível atualizar o banco de dados: ") + explicar_erro_sqlite(e);
    }
}

Inicializacao::Inicializacao(QMainWindow* janela, Ambiente& amb, const CatalogoJanelas& catalogo,
    Encerrar encerrar, DefinirLocale definir_locale, VerificarPaginas verificar_paginas, Arrumar arrumar)
    : QObject(janela)
    , janela_(janela)
    , amb_(amb)
    , catalogo_(catalogo)
    , encerrar_(std::move(encerrar))
    , definir_locale_(std::move(definir_locale))
    , verificar_paginas_(std::move(verificar_paginas))
    , arrumar_(std::move(arrumar))
{
}

void Inicializacao::iniciar()
{
    amb_.depois(0, this, [this] {
        mostrar_splash();
        // Ready well before anyone can type a name at the login.
        preparar_hash_ficticio();
        preparar_banco();
    });
}

// Another program may hold the file for long: the splash says so at once and the
// start tries again on a timer, so the window is drawn and answers meanwhile.
void Inicializacao::preparar_banco()
{
    // Qualified, because the plain name would find the member function and not the free one.
    if (termovix::preparar_banco(amb_.instalacao.nome_banco(), espera_tentativa_ms)
        == ProntidaoBanco::ocupada) {
        // The wait is a sum of nominal times, not a measured one: each busy round adds 500 + 250 =
        // 750 ms, so 40 rounds reach 30000 and the 41st busy try gives up.
        if (esperado_ms_ >= espera_banco_ms) {
            amb_.mensagens->erro(janela_, QString(), sqlite::banco_em_uso + fim_do_programa);
            encerrar_(1);
            return;
        }
        escrever_no_splash(janela_, texto_aguardando_banco);
        esperado_ms_ += intervalo_tentativas_ms + espera_tentativa_ms;
        amb_.depois(intervalo_tentativas_ms, this, [this] { preparar_banco(); });
        return;
    }
    // Any outcome other than ocupada arrives here, so this check decides whether the database can
    // be used.
    if (!banco_utilizavel(amb_, janela_)) {
        encerrar_(2);
        return;
    }
    escrever_no_splash(janela_, QStringLiteral("Carregando..."));
    // Empty by default, and calling an empty std::function would throw.
    if (arrumar_)
        arrumar_();
    amb_.depois(1000, this, [this] { definir_locale(); });
}

void Inicializacao::mostrar_splash()
{
    QLabel* splash = criar_splash(amb_.instalacao);
    janela_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    janela_->setWindowIcon(QIcon(amb_.instalacao.arquivo(QStringLiteral("logo_Quelmar.png"))));
    janela_->setCentralWidget(splash);
    janela_->setFixedSize(splash->size());
    centralizar(janela_, splash->size());
    janela_->show();
}

void Inicializacao::definir_locale()
{
    if (!definir_locale_()) {
        amb_.mensagens->erro(janela_, QString(), QStringLiteral("Erro ao converter datas, encerrando..."));
        encerrar_(1);
        return;
    }
    amb_.depois(1000, this, [this] { atualizar_banco(); });
}

void Inicializacao::atualizar_banco()
{
    if (const std::optional<QString> falha = termovix::atualizar_banco(amb_, janela_)) {
        amb_.mensagens->erro(janela_, QString(), *falha + fim_do_programa);
        encerrar_(1);
        return;
    }
    amb_.depois(1000, this, [this] { abrir_login(); });
}

void Inicializacao::abrir_login()
{
    // takeCentralWidget passes ownership to the caller, so the splash has to be deleted here.
    if (QWidget* splash = janela_->takeCentralWidget())
        splash->deleteLater();
    janela_->setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    janela_->setWindowIcon(QIcon(amb_.instalacao.arquivo(QStringLiteral("logo_Quelmar.png"))));
    // The constructor installs itself as central widget and fixes the window's size, so the size
    // is read only after it.
    auto* login = new Login_ux(janela_, amb_, catalogo_, encerrar_);
    const QSize tamanho = janela_->size();
    centralizar(janela_, tamanho);
    janela_->show();
    janela_->raise();
    janela_->activateWindow();
    login->focar();
    verificar_paginas_em_segundo_plano(amb_, janela_, verificar_paginas_);
    // Kept on top only until the window first settles, so it never hides the
    // windows opened later.
    QPointer<QMainWindow> janela(janela_);
    // Changing a window flag hides the window, hence the second show.
    amb_.depois(0, janela_, [janela] {
        if (!janela)
            return;
        janela->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        janela->show();
    });
}

} // namespace termovix
