#pragma once
// Padroes_tela_cadastrar: the new-standard wizard. Lists every model, the six the
// program knows with their pictures, and opens the details window of the chosen one.
#include <QWidget>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace termovix {
struct Ambiente;
}

namespace termovix::padroes {

class Padroes_tela_cadastrar : public QWidget {
    Q_OBJECT
public:
    // ao_cadastrar runs after the new standard is saved (the opener's refresh).
    Padroes_tela_cadastrar(Ambiente& amb, std::function<void()> ao_cadastrar = {}, QWidget* pai = nullptr);

    // "Avançar": closes the wizard and opens the details window of the chosen model.
    void avancar();

private:
    void selecao_alterada();

    Ambiente& amb_;
    std::function<void()> ao_cadastrar_;
    QListWidget* lista_;
    QLineEdit* selecionado_;
    QPushButton* avancar_;
};

// The picture of a known model description (resource path), empty for the others.
QString imagem_do_modelo(const QString& descricao);

} // namespace termovix::padroes
