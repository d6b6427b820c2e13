#pragma once
// Deleting an instrument with everything that hangs on it.
#include "store/connector.h"

namespace termovix::lista {

// Notifications, points, standard links, the record, multicalibration membership and
// multicalibration run rows, in this order and in one transaction: a failure leaves
// the instrument whole (the Connector reports the failure).
bool excluir_instrumento(Connector& banco, qlonglong id_instrumento);

} // namespace termovix::lista
