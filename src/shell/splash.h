#pragma once
// The start-up picture with "Carregando..." over it.
#include "store/caminhos.h"

class QLabel;
class QWidget;

namespace termovix {

// The picture "load_splash.png" at its natural size; the white text is centred on
// the pixel (231, 440) of the picture.
QLabel* criar_splash(const Instalacao& instalacao, QWidget* pai = nullptr);

// Changes the text over the splash shown inside janela, centred on the same pixel and
// drawn at once; nothing when no splash is shown.
void escrever_no_splash(QWidget* janela, const QString& texto);

} // namespace termovix
