#pragma once
// "Montagem do número do certificado": the counter (the number of the last
// certificate issued), prefix and suffix, with the example they make.
#include "certificates/janela_preferencia.h"

#include <QAbstractSpinBox>

class QLabel;
class QLineEdit;

namespace termovix {

// A spin box for whole numbers up to 999999999999 (beyond a 32-bit QSpinBox) that
// lets anything be typed and puts the text right when it loses the focus.
class Campo_contador : public QAbstractSpinBox {
    Q_OBJECT
public:
    static constexpr qlonglong maximo = 999999999999LL;
    explicit Campo_contador(QWidget* pai = nullptr);

    qlonglong valor() const;
    void definir_texto(const QString& texto);
    QString texto() const;
    QLineEdit* entrada() const { return lineEdit(); }

    void stepBy(int passos) override;
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }

signals:
    void texto_mudou(const QString& texto);

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void focusOutEvent(QFocusEvent* evento) override;
};

class Numero_certificado_tela : public Janela_preferencia {
    Q_OBJECT
public:
    explicit Numero_certificado_tela(Ambiente& amb, QWidget* pai = nullptr);

    Campo_contador* contador;
    QLineEdit* prefixo;
    QLineEdit* sufixo;
    QLineEdit* exemplo;

protected:
    bool salvar() override;

private:
    void atualizar_exemplo();
};

} // namespace termovix
