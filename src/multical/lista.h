#pragma once
// The searches of the multicalibration list: the definitions with their standards,
// and the instruments of one definition.
#include "store/connector.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace termovix::multical {

// The "Buscar por:" options, in the order offered.
QStringList campos_busca();

// id, name, furnace, reference sensor and calibrator identifications ("-" where the
// definition has none or the standard is gone) and the kind ("0" or "1"), in stored
// order. The code fields match the id exactly, the others as a prefix with ASCII
// letters in either case; the typed text is taken literally. Empty text: every row.
QList<QStringList> buscar(Connector& banco, int campo, const QString& texto);

// The temperature indicators and sensors (types 2, 6, 7) of a definition: id,
// identification, manufacturer, range name as stored, serial number; in channel order.
QList<QStringList> instrumentos(Connector& banco, qlonglong id_definicao);

} // namespace termovix::multical
