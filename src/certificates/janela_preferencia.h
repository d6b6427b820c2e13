#pragma once
// The frame every certificate-preference window shares: its fields above, "Sair"
// and "Salvar" (right) at the foot. A successful save closes the window with the
// success toast "Atualizado com êxito"; a failed one keeps it open (the Connector
// already showed the database's error).
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace termovix {

struct Ambiente;

class Janela_preferencia : public QWidget {
    Q_OBJECT
public:
    Janela_preferencia(Ambiente& amb, const QString& titulo, QWidget* pai);

    QPushButton* botao_salvar() const { return salvar_; }
    QPushButton* botao_sair() const { return sair_; }
    // Runs the save and, when it succeeds, closes with the toast.
    void salvar_e_fechar();
    // For a user who may not change the preferences: every field read-only, "Salvar"
    // disabled, and the reason shown above the buttons. Choices that only change what
    // is shown stay usable.
    void somente_leitura(const QString& motivo);
    bool e_somente_leitura() const { return somente_leitura_; }

protected:
    virtual bool salvar() = 0;
    QVBoxLayout* conteudo() const { return conteudo_; }
    // Window size at least minimo; fixed when the window is not resizable.
    void dimensionar(QSize minimo, bool redimensionavel);

    Ambiente& amb_;

private:
    bool somente_leitura_ = false;
    QVBoxLayout* rodape_;
    QVBoxLayout* conteudo_;
    QPushButton* salvar_;
    QPushButton* sair_;
};

} // namespace termovix
