#include "calibration/message_inicio.h"

#include "base/ambiente.h"
#include "shell/campos.h"
#include "shell/janelas.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix {

Message_inicio::Message_inicio(
    Ambiente& amb, const QString& prompt1, const QString& prompt2, std::function<void(bool)> resposta)
    : resposta_(std::move(resposta))
{
    amb.exigir({ Servico::temporizadores });
    setWindowTitle(QString());
    setObjectName(QStringLiteral("Message_inicio"));
    auto* layout = new QVBoxLayout(this);
    titulo = new QLabel(prompt1, this);
    QFont grande = titulo->font();
    grande.setPointSize(grande.pointSize() + 8);
    grande.setBold(true);
    titulo->setFont(grande);
    titulo->setAlignment(Qt::AlignCenter);
    layout->addWidget(titulo);
    texto = new QLabel(prompt2, this);
    texto->setVisible(!prompt2.isEmpty());
    layout->addWidget(texto);
    auto* linha = new QFrame(this);
    linha->setFrameShape(QFrame::HLine);
    layout->addWidget(linha);
    auto* botoes = new QHBoxLayout;
    btn_abortar = new QPushButton(QStringLiteral("Abortar"), this);
    btn_ok = new QPushButton(QStringLiteral("OK"), this);
    botoes->addWidget(btn_abortar);
    botoes->addStretch();
    botoes->addWidget(btn_ok);
    layout->addLayout(botoes);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btn_abortar, &QPushButton::clicked, this, [this] { responder(false); });
    connect(btn_ok, &QPushButton::clicked, this, [this] { responder(true); });
    timer_botao(amb, { btn_ok }, 5);
}

Message_inicio::~Message_inicio() = default;

Message_inicio* Message_inicio::abrir(Ambiente& amb, QWidget* pai, const QString& prompt1,
    const QString& prompt2, std::function<void(bool)> resposta)
{
    auto* janela = new Message_inicio(amb, prompt1, prompt2, std::move(resposta));
    abrir_janela(janela, pai);
    if (QWidget* sobre = janela->parentWidget())
        janela->move(sobre->geometry().center() - janela->rect().center());
    return janela;
}

void Message_inicio::responder(bool ok)
{
    if (auto r = std::exchange(resposta_, {}))
        r(ok);
    on_closing(this);
}

void Message_inicio::closeEvent(QCloseEvent* evento)
{
    if (auto r = std::exchange(resposta_, {}))
        r(false);
    evento->accept();
}

} // namespace termovix
