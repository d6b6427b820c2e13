#pragma once
// The calibration records kept for every issued certificate: the certificate, its
// points and the standards it cites with their traceability as it stood. Created by
// the start-up upgrade and again, harmlessly, by every issue, so that a database the
// upgrade has not yet seen still records what it issues.
#include "store/sqlite_conexao.h"

#include <QStringList>
#include <functional>

namespace termovix {

// CREATE TABLE / CREATE INDEX IF NOT EXISTS statements, in order.
const QStringList& sql_tabelas_historico();

// Runs one statement and returns its rows.
using ExecutarSql = std::function<sqlite::Linhas(const QString& sql, const QVariantList& valores)>;

// Brings the record tables that sql_tabelas_historico created to their present form:
// a point's values may be nothing (a value that is not a number is not recorded as
// 0), a certificate says whether its points are comparable with the others, and
// keeps its file's path relative to the certificate folder. Changes nothing when
// run again. Indexes of the points table survive its rebuilding.
void completar_tabelas_historico(const ExecutarSql& executar);

// The record keeps the identification of the instrument as its certificate printed
// it, so that a certificate still names its instrument after the instrument is
// deleted. Adds the column when missing; changes nothing when run again.
void completar_identificacao_registros(const ExecutarSql& executar);

// The file's path inside the certificate folder, "/" between the parts; empty when
// the file is not inside it.
QString caminho_relativo(const QString& pasta_certificados, const QString& arquivo);

} // namespace termovix
