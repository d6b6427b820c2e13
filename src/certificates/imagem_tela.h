#pragma once
// "Logo" and "Assinatura": the laboratory's logo and the logged-in user's own
// signature, stored as the Base64 text of the chosen PNG file, unchanged.
#include "certificates/janela_preferencia.h"

#include <QByteArray>

class QLabel;
class QScrollArea;

namespace termovix {

class Imagem_tela : public Janela_preferencia {
    Q_OBJECT
public:
    enum class Tipo { logo, assinatura };
    // id_usuario: whose signature (ignored for the logo).
    Imagem_tela(Ambiente& amb, Tipo tipo, qlonglong id_usuario, QWidget* pai = nullptr);

    QPushButton* botao_adicionar() const { return adicionar_; }
    QPushButton* botao_remover() const { return remover_; }
    QLabel* previa() const { return previa_; }
    const QByteArray& escolha() const { return base64_; }

    void adicionar();
    void remover();

protected:
    bool salvar() override;

private:
    // False when the picture cannot be shown, with the reason in erro.
    bool mostrar(const QByteArray& base64, QString* erro);

    Tipo tipo_;
    qlonglong id_usuario_;
    QByteArray base64_;
    QScrollArea* area_;
    QLabel* previa_;
    QPushButton* adicionar_;
    QPushButton* remover_;
};

} // namespace termovix
