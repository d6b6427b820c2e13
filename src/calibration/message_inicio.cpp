/*
 * Builds the dialog shown before a procedure talks to the device: a large title, the steps to
 * follow, a dividing line and the two buttons. The constructor hands resposta to DialogoResposta,
 * which deals with the answer; abrir() creates the dialog and shows it over pai.
 */
#include "calibration/message_inicio.h"

#include "base/ambiente.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace termovix {

Message_inicio::Message_inicio(
    Ambiente& amb, const QString& prompt1, const QString& prompt2, std::function<void(bool)> resposta)
    : DialogoResposta(std::move(resposta))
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
    // Hidden when there is no text, so that the layout keeps no empty row between title and
    // dividing line.
    texto->setVisible(!prompt2.isEmpty());
    layout->addWidget(texto);
    auto* linha = new QFrame(this);
    linha->setFrameShape(QFrame::HLine);
    layout->addWidget(linha);
    botoes_abortar_ok(amb, layout, QStringLiteral("Abortar"));
}

Message_inicio::~Message_inicio() = default;

Message_inicio* Message_inicio::abrir(Ambiente& amb, QWidget* pai, const QString& prompt1,
    const QString& prompt2, std::function<void(bool)> resposta)
{
    auto* janela = new Message_inicio(amb, prompt1, prompt2, std::move(resposta));
    abrir_centrado(janela, pai);
    return janela;
}

} // namespace termovix
