/*
 * Asks the operator for a yes or no about one instrument while showing its data. The two public
 * constructors differ only in their six labels and hand everything to the protected one, which
 * stacks the prompt, the read-only fields and the buttons. The position in the list is the only
 * link between a label and its value, so both lists must keep the same order. abrir picks the
 * class and shows the window, and the answer leaves through DialogoResposta.
 */
#include "multical/messagebox_sensor.h"

#include "base/ambiente.h"
#include "kit/janelas.h"
#include "kit/widgets_comuns.h"

#include <QFormLayout>
#include <QGroupBox>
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
    : DialogoResposta(std::move(resposta))
{
    amb.exigir({ Servico::temporizadores });
    setWindowTitle(QString());
    setObjectName(QStringLiteral("Messagebox_sensor"));
    auto* raiz = new QVBoxLayout(this);
    texto = new QLabel(prompt, this);
    // Left to detect the format itself, QLabel would draw a prompt containing tags as rich text;
    // plain text shows it literally.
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
        // value(i) gives an empty string past the end of dados, so a list of four entries leaves
        // the last two fields blank instead of failing.
        QLineEdit* campo = widgets::somente_leitura(quadro, nullptr, dados.value(i));
        // Setting the text leaves the cursor at its end, which would scroll a long description to
        // its tail; position 0 shows the beginning.
        campo->setCursorPosition(0);
        campo->setMinimumWidth(size_width(420));
        formulario->addRow(rotulos[i], campo);
        campos.append(campo);
    }
    raiz->addWidget(quadro);

    botoes_abortar_ok(amb, raiz, QStringLiteral("Abortar (Esc)"));
}

Messagebox_sensor::~Messagebox_sensor() = default;

Messagebox_sensor* Messagebox_sensor::abrir(Ambiente& amb, QWidget* pai, bool indicador,
    const QString& prompt, const QStringList& dados, std::function<void(bool)> resposta)
{
    // Only one branch of the conditional runs, so resposta is moved once.
    Messagebox_sensor* janela = indicador ? new Messagebox_indicador(amb, prompt, dados, std::move(resposta))
                                          : new Messagebox_sensor(amb, prompt, dados, std::move(resposta));
    abrir_centrado(janela, pai);
    return janela;
}

void Messagebox_sensor::keyPressEvent(QKeyEvent* evento)
{
    // Esc counts as an abort and goes no further; other keys get QWidget's default handling.
    if (evento->key() == Qt::Key_Escape) {
        responder(false);
        return;
    }
    QWidget::keyPressEvent(evento);
}

} // namespace termovix
