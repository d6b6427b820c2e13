#pragma once
// A date entry: a field masked "##/##/####" on every key release and on focus out,
// with a calendar button. Read-only also disables the calendar.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace termovix {
struct Ambiente;
}

namespace termovix::padroes {

class Campo_data : public QWidget {
    Q_OBJECT
public:
    Campo_data(const Ambiente& amb, QWidget* pai = nullptr);

    QString texto() const;
    void definir_texto(const QString& texto);
    void set_somente_leitura(bool somente_leitura);
    bool somente_leitura() const;

    QLineEdit* entrada() const { return entrada_; }
    QToolButton* botao_calendario() const { return calendario_; }

signals:
    void alterado();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void abrir_calendario();

    const Ambiente& amb_;
    QLineEdit* entrada_;
    QToolButton* calendario_;
};

} // namespace termovix::padroes
