#pragma once
// A collapsible group: a bold green title with a small toggle ("⏵" closed, "⏷"
// open); the content below the title shows only while open. Starts closed.
#include <QFrame>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace termovix {

class ToggledFrame : public QFrame {
    Q_OBJECT
public:
    ToggledFrame(QWidget* pai, const QString& titulo);

    // Where the group's widgets go.
    QWidget* conteudo() const { return conteudo_; }
    QVBoxLayout* layout_conteudo() const { return layout_conteudo_; }
    QToolButton* botao() const { return botao_; }
    QLabel* rotulo() const { return titulo_; }

    bool aberto() const { return aberto_; }
    void abrir();
    void fechar();
    void alternar();
    // A group that never opens: its toggle only reports acionado (a group whose
    // toggle itself opens a window).
    void set_fixo(bool fixo) { fixo_ = fixo; }

signals:
    void alternado(bool aberto);
    void acionado();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void acionar();
    void mostrar(bool aberto);

    bool aberto_ = false;
    bool fixo_ = false;
    QToolButton* botao_;
    QLabel* titulo_;
    QWidget* conteudo_;
    QVBoxLayout* layout_conteudo_;
};

} // namespace termovix
