/*
 * Joins a masked text entry and a calendar button into one date field. Typing, definir_texto and a
 * day picked in the calendar all end in the entry's text, whose textChanged signal is passed on as
 * alterado. The text is the only state: the calendar reads its starting day from it and writes the
 * chosen day back.
 */
#include "standards/campo_data.h"

#include "base/ambiente.h"
#include "base/datas.h"
#include "kit/validacao_campos.h"
#include "standards/icones.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

namespace termovix::padroes {

namespace {
const QString mascara_data = QStringLiteral("##/##/####");
}

// amb is kept by reference and used again when the calendar opens, so it must outlive the field.
Campo_data::Campo_data(const Ambiente& amb, QWidget* pai)
    : QWidget(pai)
    , amb_(amb)
    , entrada_(new QLineEdit(this))
    , calendario_(new QToolButton(this))
{
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(2);
    linha->addWidget(entrada_, 1);
    linha->addWidget(calendario_);
    entrada_->setMaxLength(mascara_data.size());
    entrada_->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    calendario_->setIcon(icones::calendario());
    calendario_->setToolTip(QStringLiteral("Calendário"));
    // Clicking the button leaves the focus in the entry, so it causes no focus-out there.
    calendario_->setFocusPolicy(Qt::NoFocus);
    termovix::mask(entrada_, mascara_data);
    entrada_->installEventFilter(this);
    setFocusProxy(entrada_);
    connect(entrada_, &QLineEdit::textChanged, this, &Campo_data::alterado);
    connect(calendario_, &QToolButton::clicked, this, &Campo_data::abrir_calendario);
}

QString Campo_data::texto() const
{
    return entrada_->text();
}

// The text goes in without the mask, cut to the entry's ten characters, and alterado is emitted if
// it differs from the current one.
void Campo_data::definir_texto(const QString& texto)
{
    entrada_->setText(texto);
}

void Campo_data::set_somente_leitura(bool somente_leitura)
{
    entrada_->setReadOnly(somente_leitura);
    calendario_->setEnabled(!somente_leitura);
}

bool Campo_data::somente_leitura() const
{
    return entrada_->isReadOnly();
}

bool Campo_data::eventFilter(QObject* alvo, QEvent* evento)
{
    // Covers text that arrived without a key release, such as a paste by mouse. The comparison
    // avoids a needless setText, which would move the cursor and clear the undo history. The event
    // is then passed on, so the entry still handles its focus loss.
    if (alvo == entrada_ && evento->type() == QEvent::FocusOut) {
        const QString mascarado = aplicar_mascara(entrada_->text(), mascara_data);
        if (mascarado != entrada_->text())
            entrada_->setText(mascarado);
    }
    return QWidget::eventFilter(alvo, evento);
}

void Campo_data::abrir_calendario()
{
    auto* menu = new QMenu(this);
    // popup returns at once, so the menu lives on the heap and is freed on closing, together with
    // the calendar and action it owns.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto* calendario = new QCalendarWidget(menu);
    const QDate atual = ler_data(entrada_->text());
    // An empty or invalid date opens the calendar on today.
    calendario->setSelectedDate(atual.isValid() ? atual : amb_.hoje());
    auto* acao = new QWidgetAction(menu);
    acao->setDefaultWidget(calendario);
    menu->addAction(acao);
    connect(calendario, &QCalendarWidget::clicked, this, [this, menu](const QDate& data) {
        entrada_->setText(texto_data(data));
        menu->close();
    });
    menu->popup(calendario_->mapToGlobal(QPoint(0, calendario_->height())));
}

} // namespace termovix::padroes
