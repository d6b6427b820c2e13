#include "furnace_download/definir_porta.h"

#include <QPushButton>

namespace termovix::descarga {

// The device-detection window is not part of this build yet: the button stays
// disabled and says why, and the port is typed into the entry.
void preparar_definir_porta(Ambiente&, QPushButton* definir, QLineEdit*)
{
    definir->setEnabled(false);
    definir->setToolTip(QStringLiteral("A detecção de dispositivos não está disponível nesta versão; "
                                       "digite o nome da porta"));
}

} // namespace termovix::descarga
