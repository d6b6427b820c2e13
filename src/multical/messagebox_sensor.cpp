#include "multical/messagebox_sensor.h"

#include "base/ambiente.h"
#include "shell/campos.h"
#include "shell/janelas.h"
#include "shell/widgets_comuns.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix {

Messagebox_sensor::Messagebox_sensor(
    Ambiente& amb, const QString& prompt, const QStringList& dados, std::function<void(bool)> resposta)
    : Messagebox_sensor(amb,
        { QStringLiteral("Código"), QStringLiteral("Identificação"), QStringLiteral("Descrição completa"),
            QStringLiteral("Tipo"), QStringLiteral("Quantidade de fios/junta de referência"),
            QStringLiteral("Canal") },
        prompt, dados, std::move(resposta))
{
}

Messagebox_indicador::Messagebox_indicador(
    Ambiente& amb, const QString& prompt, const QStringList& dados, std::function<void(bool)> resposta)
    : Messagebox_sensor(amb,
        { QStringLiteral("Código"), QStringLiteral("Identificação"), QStringLiteral("Modelo"),
            QStringLiteral("Faixa"), QStringLiteral("Número de série"), QStringLiteral("Canal") },
        prompt, dados, std::move(resposta))
{
}

Messagebox_sensor::Messagebox_sensor(Ambiente& amb, const QStringList& rotulos, const QString& prompt,
    const QStringList& dados, std::function<void(bool)> resposta)
    : resposta_(std::move(resposta))
{
    amb.exigir({ Servico::temporizadores });
    setWindowTitle(QString());
    setObjectName(QStringLiteral("Messagebox_sensor"));
    auto* raiz = new QVBoxLayout(this);
    texto = new QLabel(prompt, this);
    texto->setTextFormat(Qt::PlainText);
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignCenter);
    QFont grande = texto->font();
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    texto->setFont(grande);
    raiz->addWidget(texto);

    auto* quadro = new QGroupBox(QStringLiteral("Dados"), this);
    auto* formulario = new QFormLayout(quadro);
    for (qsizetype i = 0; i < rotulos.size(); ++i) {
        QLineEdit* campo = widgets::somente_leitura(quadro, nullptr, dados.value(i));
        campo->setCursorPosition(0);
        campo->setMinimumWidth(size_width(420));
        formulario->addRow(rotulos[i], campo);
        campos.append(campo);
    }
    raiz->addWidget(quadro);

    auto* botoes = new QHBoxLayout;
    btn_abortar = new QPushButton(QStringLiteral("Abortar (Esc)"), this);
    btn_abortar->setAutoDefault(false);
    btn_ok = new QPushButton(QStringLiteral("OK"), this);
    botoes->addWidget(btn_abortar);
    botoes->addStretch();
    botoes->addWidget(btn_ok);
    raiz->addLayout(botoes);
    raiz->setSizeConstraint(QLayout::SetFixedSize);

    connect(btn_abortar, &QPushButton::clicked, this, [this] { responder(false); });
    connect(btn_ok, &QPushButton::clicked, this, [this] { responder(true); });
    timer_botao(amb, { btn_ok }, 5);
}

Messagebox_sensor::~Messagebox_sensor() = default;

Messagebox_sensor* Messagebox_sensor::abrir(Ambiente& amb, QWidget* pai, bool indicador,
    const QString& prompt, const QStringList& dados, std::function<void(bool)> resposta)
{
    Messagebox_sensor* janela = indicador ? new Messagebox_indicador(amb, prompt, dados, std::move(resposta))
                                          : new Messagebox_sensor(amb, prompt, dados, std::move(resposta));
    abrir_janela(janela, pai);
    if (QWidget* sobre = janela->parentWidget())
        janela->move(sobre->geometry().center() - janela->rect().center());
    return janela;
}

void Messagebox_sensor::responder(bool ok)
{
    if (auto r = std::exchange(resposta_, {}))
        r(ok);
    on_closing(this);
}

void Messagebox_sensor::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        responder(false);
        return;
    }
    QWidget::keyPressEvent(evento);
}

void Messagebox_sensor::closeEvent(QCloseEvent* evento)
{
    if (auto r = std::exchange(resposta_, {}))
        r(false);
    evento->accept();
}

} // namespace termovix
