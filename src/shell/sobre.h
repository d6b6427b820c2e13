#pragma once
// "Sobre": the product logo and the installed version.
#include <QWidget>

class QPushButton;

namespace termovix {

struct Ambiente;

class Sobre_tela : public QWidget {
    Q_OBJECT
public:
    Sobre_tela(const Ambiente& amb, QWidget* pai);

    QPushButton* btn_fechar = nullptr;
};

// Opens the window modal over pai.
Sobre_tela* abrir_sobre(const Ambiente& amb, QWidget* pai);

} // namespace termovix
