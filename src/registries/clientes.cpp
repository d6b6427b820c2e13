/*
 * Turns customer searches and edits into SQL with bound values on the connector it is handed, and
 * turns rows back into structs. Both searches gather optional conditions in a Condicoes, append
 * its WHERE text to one shared SELECT and pass its values along in the same order. Saving goes
 * through valores, whose order both write statements follow. Nothing is kept between calls.
 * Columns are read by position, so a SELECT and the code that reads it have to change together.
 */
#include "registries/clientes.h"

namespace termovix::clientes {

using registros::Condicoes;

namespace {

// Shared by both searches; linhas_cliente reads these eight columns by index, from 0 for the id to
// 7 for the status text. The LEFT JOIN keeps a customer whose id_situacao matches no row in
// situacao; its NULL description then reads as an empty string.
const QString colunas_lista = QStringLiteral("SELECT c.id, c.nome, c.cpf_cnpj, c.rg_inscricao_estadual, "
                                             "c.email, c.telefone1, c.telefone2, s.descricao "
                                             "FROM cliente c LEFT JOIN situacao s ON s.id = c.id_situacao");

QList<LinhaCliente> linhas_cliente(const Linhas& linhas)
{
    QList<LinhaCliente> r;
    for (const Linha& l : linhas)
        r.append(
            { l.value(0).toLongLong(), l.value(1).toString(), l.value(2).toString(), l.value(3).toString(),
                l.value(4).toString(), l.value(5).toString(), l.value(6).toString(), l.value(7).toString() });
    return r;
}

// Adds a condition only when there is text, so an empty field does not narrow the search. The
// column name is pasted into the SQL and must come from the code, while the typed text stays
// bound.
void contem(Condicoes& c, const QString& coluna, const QString& texto)
{
    if (!texto.isEmpty())
        c.adicionar(coluna + QStringLiteral(" LIKE ? ESCAPE '\\'"), { registros::padrao_contem(texto) });
}

// The one value list for insert and update. Its eleven entries must stay in the order of the
// columns named in cadastrar and alterar, since placeholders are filled by position.
QVariantList valores(const DadosCliente& d)
{
    return { d.id_situacao, d.nome, d.data_cadastro, d.id_tipo_pessoa, d.cpf_cnpj, d.rg_inscricao_estadual,
        d.email, d.cep, d.endereco, d.telefone1, d.telefone2 };
}

} // namespace

QList<LinhaCliente> buscar(Connector& banco, const FiltroClientes& filtro)
{
    Condicoes c;
    if (!filtro.codigo.trimmed().isEmpty())
        c.adicionar(QStringLiteral("c.id = ?"), { filtro.codigo.trimmed() });
    contem(c, QStringLiteral("c.nome"), filtro.nome);
    contem(c, QStringLiteral("c.cpf_cnpj"), filtro.cpf_cnpj);
    contem(c, QStringLiteral("c.rg_inscricao_estadual"), filtro.rg);
    c.situacao(QStringLiteral("s.id"), filtro.situacao);
    return linhas_cliente(
        banco.select(colunas_lista + c.where() + QStringLiteral(" ORDER BY c.id"), c.valores()));
}

QList<LinhaCliente> buscar_para_escolha(Connector& banco, CampoBusca campo, const QString& texto)
{
    Condicoes c;
    // With no text no condition is added, where() returns an empty string and the query lists the
    // whole table.
    if (!texto.isEmpty()) {
        switch (campo) {
        case CampoBusca::codigo:
            c.adicionar(QStringLiteral("c.id = ?"), { texto.trimmed() });
            break;
        case CampoBusca::nome:
            c.adicionar(QStringLiteral("c.nome LIKE ? ESCAPE '\\'"), { registros::padrao_prefixo(texto) });
            break;
        case CampoBusca::cpf_cnpj:
            c.adicionar(
                QStringLiteral("c.cpf_cnpj LIKE ? ESCAPE '\\'"), { registros::padrao_prefixo(texto) });
            break;
        }
    }
    return linhas_cliente(
        banco.select(colunas_lista + c.where() + QStringLiteral(" ORDER BY c.id"), c.valores()));
}

QList<QPair<qlonglong, QString>> tipos_pessoa(Connector& banco)
{
    QList<QPair<qlonglong, QString>> r;
    for (const Linha& l : banco.select(QStringLiteral("SELECT id, descricao FROM tipo_pessoa ORDER BY id")))
        r.append({ l.value(0).toLongLong(), l.value(1).toString() });
    return r;
}

std::optional<DadosCliente> carregar(Connector& banco, qlonglong id)
{
    const Linhas linhas = banco.select(
        QStringLiteral("SELECT c.id_situacao, c.nome, c.data_cadastro, c.id_tipo_pessoa, c.cpf_cnpj, "
                       "c.rg_inscricao_estadual, c.email, c.cep, c.endereco, c.telefone1, c.telefone2 "
                       "FROM cliente c LEFT JOIN tipo_pessoa t ON t.id = c.id_tipo_pessoa WHERE c.id = ?"),
        { id });
    // An id without a row gives nullopt, which keeps it apart from a customer whose fields are
    // merely empty.
    if (linhas.isEmpty())
        return std::nullopt;
    const Linha& l = linhas.first();
    DadosCliente d;
    d.id_situacao = l.value(0).toInt();
    d.nome = l.value(1).toString();
    d.data_cadastro = l.value(2).toString();
    d.id_tipo_pessoa = l.value(3).toLongLong();
    d.cpf_cnpj = l.value(4).toString();
    d.rg_inscricao_estadual = l.value(5).toString();
    d.email = l.value(6).toString();
    d.cep = l.value(7).toString();
    d.endereco = l.value(8).toString();
    d.telefone1 = l.value(9).toString();
    d.telefone2 = l.value(10).toString();
    return d;
}

std::optional<qlonglong> cadastrar(Connector& banco, const DadosCliente& dados)
{
    if (!banco.insert(
            QStringLiteral("INSERT INTO cliente (id_situacao, nome, data_cadastro, id_tipo_pessoa, "
                           "cpf_cnpj, rg_inscricao_estadual, email, cep, endereco, telefone1, telefone2) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            valores(dados)))
        return std::nullopt;
    // Read from the same connector straight after the insert, before another statement can run on
    // it.
    return banco.codigo_inserido;
}

bool alterar(Connector& banco, qlonglong id, const DadosCliente& dados)
{
    QVariantList v = valores(dados);
    // The id goes last, as the twelfth value, because the placeholder of the WHERE comes after the
    // eleven of the SET list.
    v.append(id);
    return banco.update(
        QStringLiteral("UPDATE cliente SET id_situacao = ?, nome = ?, data_cadastro = ?, "
                       "id_tipo_pessoa = ?, cpf_cnpj = ?, rg_inscricao_estadual = ?, email = ?, "
                       "cep = ?, endereco = ?, telefone1 = ?, telefone2 = ? WHERE id = ?"),
        v);
}

bool excluir(Connector& banco, qlonglong id)
{
    return banco.delete_(QStringLiteral("DELETE FROM cliente WHERE id = ?"), { id });
}

} // namespace termovix::clientes
