#pragma once
// The instrument-type window "Tipo de instrumento", opened from the new-instrument
// wizard in "cadastrar" or "editar" mode. atualizar runs after every submit, also one
// that stopped on an error, so the wizard's type list is always current.
#include "registries/modo.h"

#include <QByteArray>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace termovix {

struct Ambiente;

class Tipo_instrumento_tela : public QWidget {
    Q_OBJECT
public:
    // modo is cadastrar or editar; id_tipo is the type to edit.
    Tipo_instrumento_tela(Ambiente& amb, registros::Modo modo, std::function<void()> atualizar,
        qlonglong id_tipo = 0, QWidget* pai = nullptr);

    // False when the type to edit does not exist: the window must not be shown.
    bool carregou() const { return carregou_; }

    void adicionar_icone();
    void remover_icone();
    void submeter();
    const QByteArray& icone() const { return icone_; }

    QLineEdit* nome = nullptr;
    QLabel* previa = nullptr; // 80 x 80, "Sem ícone" when there is none
    QPushButton* btn_adicionar_icone = nullptr;
    QPushButton* btn_remover_icone = nullptr;
    QPushButton* btn_submeter = nullptr; // "Criar" or "Salvar alterações"
    QPushButton* btn_sair = nullptr;

private:
    void mostrar_icone();
    bool criar();
    bool salvar();

    Ambiente& amb_;
    registros::Modo modo_;
    std::function<void()> atualizar_;
    qlonglong id_;
    QByteArray icone_;
    bool carregou_ = true;
};

// Opens the window over pai; in "editar" mode a type that does not exist shows the
// error toast "Erro" with an empty message instead.
void abrir_tipo_instrumento(
    Ambiente& amb, registros::Modo modo, std::function<void()> atualizar, qlonglong id_tipo, QWidget* pai);

} // namespace termovix
