#pragma once
// The device-port choice of the setup windows: the automatic-calibration window's
// device detection in its port-selection mode writes the port of the detected device
// into the target field. That window's subsystem fills this record in the window
// catalogue (CatalogoJanelas::ligacoes) when the executable registers its windows;
// while it is empty the port is typed in and "Adicionar..." stays disabled.
#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace termovix {

struct Ambiente;

struct PedidoPorta {
    QString prompt; // "Selecione um forno padrão conectado ao computador", ...
    QString usuario;
    QPointer<QLineEdit> alvo;
    QString modo; // "Nimbel", "Oderan", "Vortal" or "Kestro"
};

struct LigacoesMultical {
    std::function<void(Ambiente&, QWidget* pai, const PedidoPorta&)> escolher_porta;
};

} // namespace termovix
