#pragma once
// The calibration records kept for every issued certificate: the certificate, its
// points and the standards it cites with their traceability as it stood. Created by
// the start-up upgrade and again, harmlessly, by every issue, so that a database the
// upgrade has not yet seen still records what it issues.
#include <QStringList>

namespace termovix {

// CREATE TABLE / CREATE INDEX IF NOT EXISTS statements, in order.
const QStringList& sql_tabelas_historico();

} // namespace termovix
