#pragma once
// The start-up picture with "Carregando..." over it.
#include "store/caminhos.h"

class QLabel;
class QWidget;

namespace termovix {

// The picture "load_splash.png" at its natural size; the white text is centred on
// the pixel (231, 440) of the picture.
QLabel* criar_splash(const Instalacao& instalacao, QWidget* pai = nullptr);

} // namespace termovix
