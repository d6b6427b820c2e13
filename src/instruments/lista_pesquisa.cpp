#include "instruments/lista_pesquisa.h"

#include "instruments/instrumento_sql.h"
#include "registries/consulta.h"

namespace termovix::lista {

namespace {

const QString selecao = QStringLiteral(
    "SELECT instrumento.id, instrumento.identificacao, tipo.descricao, instrumento.fabricante, "
    "instrumento.n_serie, COALESCE(cliente.nome, ''), instrumento.ultima_calibracao, "
    "instrumento.proxima_calibracao, faixa.nome, instrumento.localizacao, status.descricao, "
    "situacao.descricao, tipo.id, instrumento.proxima_notificacao, tipo.automacao "
    "FROM instrumento "
    "INNER JOIN tipo ON tipo.id = instrumento.id_tipo "
    "LEFT JOIN cliente ON cliente.id = instrumento.id_cliente "
    "INNER JOIN faixa ON faixa.id = instrumento.id_faixa "
    "INNER JOIN status ON status.id = instrumento.id_status "
    "INNER JOIN situacao ON situacao.id = instrumento.id_situacao");

// A day/month/four-digit-year text that is a real date as the number yyyymmdd, else
// 0. Day and month may have one digit, as for every other reader of these dates.
// Read by hand: the register holds two dates per row and a search may bring every row.
int chave_data(const QString& t)
{
    const qsizetype n = t.size();
    if (n < 8 || n > 10)
        return 0;
    qsizetype i = 0;
    const auto numero = [&t, &i, n](int min_digitos, int max_digitos) {
        int valor = 0;
        int digitos = 0;
        while (i < n && digitos < max_digitos) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9')
                break;
            valor = valor * 10 + (c - u'0');
            ++digitos;
            ++i;
        }
        return digitos >= min_digitos ? valor : -1;
    };
    const auto barra = [&t, &i, n] { return i < n && t[i++] == u'/'; };
    const int dia = numero(1, 2);
    if (dia < 0 || !barra())
        return 0;
    const int mes = numero(1, 2);
    if (mes < 0 || !barra())
        return 0;
    const int ano = numero(4, 4);
    if (ano < 0 || i != n || !QDate::isValid(ano, mes, dia))
        return 0;
    return ano * 10000 + mes * 100 + dia;
}

int chave_data(const QDate& d)
{
    return d.year() * 10000 + d.month() * 100 + d.day();
}

bool vencida_ate(const QString& texto, int hoje)
{
    const int d = chave_data(texto);
    return d != 0 && d <= hoje;
}

// The text a value holds, read in place; other kinds (null, numbers) are no date.
const QString& texto_em(const QVariant& v)
{
    static const QString vazio;
    return v.typeId() == QMetaType::QString ? *static_cast<const QString*>(v.constData()) : vazio;
}

Vencimento vencimento_chave(const QString& proxima_notificacao, const QString& proxima_calibracao, int hoje)
{
    if (vencida_ate(proxima_calibracao, hoje))
        return Vencimento::vencido;
    if (vencida_ate(proxima_notificacao, hoje))
        return Vencimento::avencer;
    return Vencimento::dentro;
}

} // namespace

Consulta consulta_instrumentos(const Filtro& filtro)
{
    registros::Condicoes c;
    if (!filtro.codigo.isEmpty())
        c.adicionar(QStringLiteral("instrumento.id = ?"), { filtro.codigo });
    if (!filtro.n_serie.isEmpty())
        c.adicionar(QStringLiteral("instrumento.n_serie LIKE ? ESCAPE '\\'"),
            { registros::padrao_contem(filtro.n_serie) });
    if (!filtro.identificacao.isEmpty())
        c.adicionar(QStringLiteral("instrumento.identificacao LIKE ? ESCAPE '\\'"),
            { registros::padrao_contem(filtro.identificacao) });
    if (filtro.situacao == Situacao::ativo)
        c.adicionar(QStringLiteral("instrumento.id_situacao = 1"));
    else if (filtro.situacao == Situacao::inativo)
        c.adicionar(QStringLiteral("instrumento.id_situacao = 2"));
    // The stored order is the id order; saying so keeps it whatever plan SQLite picks.
    return { selecao + c.where() + QStringLiteral(" ORDER BY instrumento.id"), c.valores() };
}

Vencimento vencimento(
    const QString& proxima_notificacao, const QString& proxima_calibracao, const QDate& hoje)
{
    return vencimento_chave(proxima_notificacao, proxima_calibracao, chave_data(hoje));
}

bool passa_filtro(Vencimento v, FiltroCalibracao filtro)
{
    switch (filtro) {
    case FiltroCalibracao::vencida:
        return v == Vencimento::vencido;
    case FiltroCalibracao::prestes:
        return v == Vencimento::avencer;
    case FiltroCalibracao::todos:
        break;
    }
    return true;
}

Resultado pesquisar(Connector& banco, const Filtro& filtro, const QDate& hoje)
{
    const Consulta q = consulta_instrumentos(filtro);
    Linhas brutas = banco.select(q.sql, q.valores);
    const int chave_hoje = chave_data(hoje);
    Resultado resultado;
    std::vector<Linha>& linhas = resultado.linhas;
    linhas.reserve(brutas.size());
    for (qsizetype i = 0; i < brutas.size(); ++i) {
        sqlite::Linha& b = brutas[i];
        if (b.size() < total_colunas)
            continue;
        Linha l;
        l.vencimento = vencimento_chave(
            texto_em(b[col_proxima_notificacao]), texto_em(b[col_proxima_calibracao]), chave_hoje);
        const bool passa = passa_filtro(l.vencimento, filtro.calibracao);
        if (i == 0)
            resultado.primeira_mantida = passa;
        if (!passa)
            continue;
        l.id = b[col_codigo].toLongLong();
        l.id_tipo = b[col_tipo_id].toInt();
        l.automacao = b[col_automacao].toInt() == 1;
        // The row is kept as the statement gave it: no cell is copied.
        l.valores = std::move(b);
        linhas.push_back(std::move(l));
    }
    return resultado;
}

AlvoCalibracao alvo_calibracao(Connector& banco, qlonglong id_instrumento, int id_tipo, bool automacao)
{
    if (!automacao || id_tipo < 1 || id_tipo > 8)
        return {};
    qlonglong multical = 0;
    if (id_tipo == 2 || id_tipo == 6 || id_tipo == 7)
        multical = instrumento_sql::multicalibracao(banco, id_instrumento).value_or(0);
    if (id_tipo == 6 || id_tipo == 7) {
        if (multical != 0)
            return { Destino::multicalibracao_sensores, multical };
        return { Destino::descarregar_forno, 0 };
    }
    if (id_tipo == 2 && multical != 0)
        return { Destino::multicalibracao_indicadores, multical };
    return { Destino::calibracao_automatica, 0 };
}

bool resultados_de_pressao(const QString& tipo_descricao)
{
    return tipo_descricao == QStringLiteral("Manômetro de pressão analógico")
        || tipo_descricao == QStringLiteral("Manômetro de pressão digital")
        || tipo_descricao == QStringLiteral("Transmissor de pressão");
}

} // namespace termovix::lista
