#pragma once
// The read-only frames of the record windows: the customer, the reference standards
// and the multicalibration, looked up by their code.
#include "store/connector.h"

#include <QStringList>

namespace termovix::detalhes {

// id, nome, cpf_cnpj, rg_inscricao_estadual, email, endereco, telefone1, telefone2;
// empty for an unknown code.
QStringList dados_cliente(Connector& banco, const QString& codigo);
// id, identificacao, modelo.descricao, fabricante, n_serie.
QStringList dados_calibrador(Connector& banco, const QString& codigo);
// id, identificacao, mod_for, ver_for, n_serie.
QStringList dados_forno(Connector& banco, const QString& codigo);
// id, nome.
QStringList dados_multicalibracao(Connector& banco, const QString& codigo);

} // namespace termovix::detalhes
