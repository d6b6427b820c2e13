#pragma once
// CaixaLimitada: a spin box whose text may be anything while it is typed and is
// brought within its bounds when the field is left; the arrows step by the rule given.
#include <QAbstractSpinBox>
#include <functional>

namespace termovix {

class CaixaLimitada : public QAbstractSpinBox {
    Q_OBJECT
public:
    using Regra = std::function<QString(const QString& texto)>;
    using Passo = std::function<QString(const QString& texto, int passos)>;

    CaixaLimitada(const QString& inicial, Regra ao_sair, Passo passo, QWidget* pai = nullptr);

    void setText(const QString& texto);
    void stepBy(int passos) override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    Regra ao_sair_;
    Passo passo_;
};

} // namespace termovix
