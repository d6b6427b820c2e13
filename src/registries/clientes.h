#pragma once
// The customer register: list search, picker search, load, save and delete.
#include "registries/consulta.h"
#include "store/connector.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace termovix::clientes {

struct FiltroClientes {
    QString codigo;
    QString nome; // contained
    QString cpf_cnpj; // contained
    QString rg; // contained
    registros::FiltroSituacao situacao = registros::FiltroSituacao::todos;
};

struct LinhaCliente {
    qlonglong id = 0;
    QString nome, cpf_cnpj, rg, email, telefone1, telefone2, situacao;
};

QList<LinhaCliente> buscar(Connector& banco, const FiltroClientes& filtro);

// The picker's "Buscar por:" choices; an empty text lists every customer, "Código"
// must equal the text, the other two columns must begin with it.
enum class CampoBusca { codigo, nome, cpf_cnpj };
QList<LinhaCliente> buscar_para_escolha(Connector& banco, CampoBusca campo, const QString& texto);

struct DadosCliente {
    int id_situacao = 1;
    QString nome;
    QString data_cadastro; // dd/MM/yyyy
    qlonglong id_tipo_pessoa = 0;
    QString cpf_cnpj, rg_inscricao_estadual, email, cep, endereco, telefone1, telefone2;
};

// tipo_pessoa (id, descricao) in table order.
QList<QPair<qlonglong, QString>> tipos_pessoa(Connector& banco);

std::optional<DadosCliente> carregar(Connector& banco, qlonglong id);
std::optional<qlonglong> cadastrar(Connector& banco, const DadosCliente& dados);
bool alterar(Connector& banco, qlonglong id, const DadosCliente& dados);
// Only the customer row: its instruments keep the id and show no customer from then on.
bool excluir(Connector& banco, qlonglong id);

} // namespace termovix::clientes
