#pragma once
// The fields of the three standards of a definition, read from the standards
// register by the code the window holds.
#include "store/connector.h"

#include <QString>
#include <QStringList>

namespace termovix::multical {

enum class PapelPadrao { sensor, forno, calibrador };

struct LeituraPadrao {
    bool falhou = false; // the database refused the statement (already reported)
    // Empty when there is no standard of that kind with the code. Reference sensor:
    // code, identification, model description, type, wires ("-" without), serial
    // number, full description, connector ("Lumic" or "-"). Furnace: code,
    // identification, furnace model, edition, serial number. Calibrator: code,
    // identification, model description, manufacturer, serial number.
    QStringList campos;
};

LeituraPadrao ler_padrao(Connector& banco, PapelPadrao papel, const QString& codigo);

} // namespace termovix::multical
