#pragma once
// "Definir..." of the download window: the device-detection window, in its mode
// that picks a connected Plurex furnace, writes that furnace's port into the entry.
class QLineEdit;
class QPushButton;

namespace termovix {
struct Ambiente;
}

namespace termovix::descarga {

void preparar_definir_porta(Ambiente& amb, QPushButton* definir, QLineEdit* porta);

} // namespace termovix::descarga
