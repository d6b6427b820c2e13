#pragma once
// The rows that hang on an instrument, removed with it: deleting one instrument from
// the list and deleting a range with its instruments run the same steps.
#include "store/connector.h"

namespace termovix {

// Notifications, points, standard links, the record, multicalibration membership and
// multicalibration run rows, in this order, inside the caller's transaction.
void excluir_instrumento_em(Transacao& t, const QVariant& id_instrumento);

} // namespace termovix
