/*
 * Leaves typed text untouched until focus is lost, when ao_sair_ rewrites it; the arrows replace
 * it through passo_. Both functions are called unchecked, so they must not be empty.
 */
#include "multical/caixa_limitada.h"

#include <QLineEdit>

namespace termovix {

CaixaLimitada::CaixaLimitada(const QString& inicial, Regra ao_sair, Passo passo, QWidget* pai)
    : QAbstractSpinBox(pai)
    , ao_sair_(std::move(ao_sair))
    , passo_(std::move(passo))
{
    lineEdit()->setText(inicial);
}

void CaixaLimitada::setText(const QString& texto)
{
    lineEdit()->setText(texto);
}

void CaixaLimitada::stepBy(int passos)
{
    lineEdit()->setText(passo_(text(), passos));
}

QAbstractSpinBox::StepEnabled CaixaLimitada::stepEnabled() const
{
    // The class holds no limits itself, so both arrows stay enabled and passo_ decides the
    // outcome.
    return StepUpEnabled | StepDownEnabled;
}

void CaixaLimitada::focusOutEvent(QFocusEvent* evento)
{
    QAbstractSpinBox::focusOutEvent(evento);
    lineEdit()->setText(ao_sair_(text()));
}

} // namespace termovix
