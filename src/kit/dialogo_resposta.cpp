/*
 * Both ways out of the window, responder and closeEvent, take the callback out of resposta_ before
 * calling it, so whichever runs first leaves the other nothing to call.
 */
#include "kit/dialogo_resposta.h"

#include "kit/campos.h"
#include "kit/janelas.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix {

DialogoResposta::DialogoResposta(std::function<void(bool)> resposta)
    : resposta_(std::move(resposta))
{
}

DialogoResposta::~DialogoResposta() = default;

void DialogoResposta::botoes_abortar_ok(const Ambiente& amb, QVBoxLayout* raiz, const QString& texto_abortar)
{
    auto* botoes = new QHBoxLayout;
    btn_abortar = new QPushButton(texto_abortar, this);
    btn_abortar->setAutoDefault(false);
    btn_ok = new QPushButton(QStringLiteral("OK"), this);
    botoes->addWidget(btn_abortar);
    botoes->addStretch();
    botoes->addWidget(btn_ok);
    raiz->addLayout(botoes);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    connect(btn_abortar, &QPushButton::clicked, this, [this] { responder(false); });
    connect(btn_ok, &QPushButton::clicked, this, [this] { responder(true); });
    // Only btn_ok goes to the countdown, so the operator can abort during the wait.
    timer_botao(amb, { btn_ok }, 5);
}

void DialogoResposta::responder(bool ok)
{
    // Emptied before the call: if closing leads on to closeEvent, it finds no callback and cannot
    // add a false after this answer.
    if (auto r = std::exchange(resposta_, {}))
        r(ok);
    on_closing(this);
}

void DialogoResposta::abrir_centrado(DialogoResposta* janela, QWidget* pai)
{
    abrir_janela(janela, pai);
    centralizar(janela, janela->parentWidget());
}

void DialogoResposta::closeEvent(QCloseEvent* evento)
{
    if (auto r = std::exchange(resposta_, {}))
        r(false);
    evento->accept();
}

} // namespace termovix
