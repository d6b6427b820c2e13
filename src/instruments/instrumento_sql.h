#pragma once
// Statements shared by the two record windows.
#include "instruments/instrumento_registro.h"
#include "store/connector.h"

namespace termovix::instrumento_sql {

// The id of the tipo_data row described so; throws sqlite::Erro when there is none.
qlonglong id_tipo_data(Transacao& t, const QString& descricao);

// INSERT INTO instrumento with every column but id, and the values of r in that order.
void inserir(Transacao& t, const RegistroInstrumento& r, qlonglong un_periodicidade, qlonglong un_notificar);
// UPDATE instrumento SET every column but id WHERE id = r.id.
void atualizar(
    Transacao& t, const RegistroInstrumento& r, qlonglong un_periodicidade, qlonglong un_notificar);

// A new record, never calibrated (its three dates empty) and active, with its units
// looked up; its id.
qlonglong inserir_novo(Transacao& t, RegistroInstrumento r);
// atualizar, with the units looked up.
void atualizar(Transacao& t, const RegistroInstrumento& r);

// The record by id with its lookups (inner joins: a record whose units, type, status
// or range row is missing is not found). The details window also joins the
// situation and the range's unit; the sensor window does not need them.
std::optional<RegistroInstrumento> carregar(Connector& banco, qlonglong id, bool com_unidade_da_faixa);

// The last membership row of the instrument, if any.
std::optional<qlonglong> multicalibracao(Connector& banco, qlonglong id_instrumento);
bool tem_multicalibracao(Transacao& t, qlonglong id_instrumento);
void inserir_membro(Transacao& t, qlonglong id_multicalibracao, qlonglong id_instrumento);

QVariant nulo_se_vazio(const std::optional<qlonglong>& v);

} // namespace termovix::instrumento_sql
