#pragma once
// The shell's modal prompts: a text, a decimal number and the cold-junction choice.
// Each waits for its answer; the opener gets the modal grab back when it closes.
#include <QDialog>
#include <optional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace termovix {

// The window of get_string and get_float: the prompt, one entry, "Salvar" and "Sair".
// As a decimal prompt it accepts only a number and keeps the red line under the entry.
class DialogoTexto : public QDialog {
    Q_OBJECT
public:
    DialogoTexto(const QString& prompt, const QString& titulo, const QString& inicial, bool decimal,
        QWidget* pai = nullptr);

    // The accepted answer (normalised for the decimal prompt).
    QString valor() const { return valor_; }
    QLineEdit* entrada() const { return entrada_; }
    QLabel* linha_erro() const { return erro_; }
    QPushButton* botao_salvar() const { return salvar_; }
    QPushButton* botao_sair() const { return sair_; }

private:
    void salvar();

    bool decimal_;
    QString valor_;
    QLineEdit* entrada_;
    QLabel* icone_erro_ = nullptr;
    QLabel* erro_ = nullptr;
    QPushButton* salvar_;
    QPushButton* sair_;
};

std::optional<QString> get_string(
    const QString& prompt, const QString& titulo, const QString& inicial, QWidget* pai);
// The typed number with "," as "." ("12," gives "12.0"), or nothing when cancelled.
std::optional<QString> get_float(
    const QString& prompt, const QString& titulo, const QString& inicial, QWidget* pai);

// The reference-junction choice: "junta fria interna" (preselected) or "junta fria externa".
class Tela_junta_fria : public QDialog {
    Q_OBJECT
public:
    explicit Tela_junta_fria(QWidget* pai = nullptr);

    // Shows the window and waits; true when confirmed.
    bool esperar();
    bool confirmado() const { return confirmado_; }
    QString escolha() const;

    QPushButton* botao_interna() const { return interna_; }
    QPushButton* botao_externa() const { return externa_; }
    QPushButton* botao_confirmar() const { return confirmar_; }
    QPushButton* botao_cancelar() const { return cancelar_; }

private:
    bool confirmado_ = false;
    QPushButton* interna_;
    QPushButton* externa_;
    QPushButton* confirmar_;
    QPushButton* cancelar_;
};

// The chosen text, or nothing when cancelled or closed.
std::optional<QString> junta_fria(QWidget* pai);

} // namespace termovix
