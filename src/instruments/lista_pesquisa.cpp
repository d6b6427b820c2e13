/*
 * Turns the register's filter into SQL and its rows into list lines with a due state. Varredura
 * walks the ids upwards in steps and hands over only the codes that pass, and linhas_de later
 * reads the full rows for the codes asked for; pesquisar chains the two. Dates become yyyymmdd
 * numbers, so the due state is a plain integer comparison, made in code and not in SQL. The last
 * function picks which calibration window suits an instrument.
 */
#include "instruments/lista_pesquisa.h"

#include "instruments/instrumento_sql.h"
#include "registries/consulta.h"
#include "store/indices_consultas.h"
#include "vocabulary/tipo_instrumento.h"

#include <QHash>
#include <algorithm>
#include <utility>
#include <vector>

namespace termovix::lista {

namespace {

// The order here must stay that of the Coluna enum, because cells are read by those numbers:
// tipo.id is column 12, col_tipo_id.
const QString selecao = QStringLiteral(
    "SELECT instrumento.id, instrumento.identificacao, tipo.descricao, instrumento.fabricante, "
    "instrumento.n_serie, COALESCE(cliente.nome, ''), instrumento.ultima_calibracao, "
    "instrumento.proxima_calibracao, faixa.nome, instrumento.localizacao, status.descricao, "
    "situacao.descricao, tipo.id, instrumento.proxima_notificacao, tipo.automacao");

// A day/month/four-digit-year text that is a real date as the number yyyymmdd, else
// 0. Day and month may have one digit, as for every other reader of these dates.
// Read by hand: the register holds two dates per row and a search may bring every row.
// Works on UTF-16 and on the stored UTF-8 alike: a date is ASCII only, and any other
// character fails it in both.
char16_t unidade(const QString& t, qsizetype k)
{
    return t[k].unicode();
}

char16_t unidade(QByteArrayView t, qsizetype k)
{
    // Without the cast a byte above 127 could turn negative where char is signed, and widen to an
    // unrelated code unit.
    return static_cast<unsigned char>(t[k]);
}

// Reads day, slash, month, slash and year from left to right: "5/3/2024" gives 2024 * 10000 + 3 *
// 100 + 5 = 20240305.
template <typename Texto> int chave_data_de(const Texto& t)
{
    const qsizetype n = t.size();
    // The shortest form is d/m/yyyy and the longest dd/mm/yyyy.
    if (n < 8 || n > 10)
        return 0;
    qsizetype i = 0;
    const auto numero = [&](int min_digitos, int max_digitos) {
        int valor = 0;
        int digitos = 0;
        while (i < n && digitos < max_digitos) {
            const char16_t c = unidade(t, i);
            if (c < u'0' || c > u'9')
                break;
            valor = valor * 10 + (c - u'0');
            ++digitos;
            ++i;
        }
        // Too few digits give -1, apart from a real 0, which QDate::isValid turns down later.
        // Digits beyond the maximum stay unread and fail the slash or the end check.
        return digitos >= min_digitos ? valor : -1;
    };
    const auto barra = [&] { return i < n && unidade(t, i++) == u'/'; };
    const int dia = numero(1, 2);
    if (dia < 0 || !barra())
        return 0;
    const int mes = numero(1, 2);
    if (mes < 0 || !barra())
        return 0;
    const int ano = numero(4, 4);
    // The whole text must be used up: "1/1/20245" stops after 2024 with a digit left and gives 0.
    if (ano < 0 || i != n || !QDate::isValid(ano, mes, dia))
        return 0;
    return ano * 10000 + mes * 100 + dia;
}

int chave_data(const QDate& d)
{
    return d.year() * 10000 + d.month() * 100 + d.day();
}

bool vencida_ate(int data, int hoje)
{
    // Today itself counts as due, and 0 means no date, which would otherwise be earlier than any
    // day.
    return data != 0 && data <= hoje;
}

Vencimento vencimento_chave(int proxima_notificacao, int proxima_calibracao, int hoje)
{
    // Calibration is tested first, so a row with both dates past is vencido and not avencer. With
    // today 20240305, a calibration of 20240401 and a notification of 20240301 give avencer.
    if (vencida_ate(proxima_calibracao, hoje))
        return Vencimento::vencido;
    if (vencida_ate(proxima_notificacao, hoje))
        return Vencimento::avencer;
    return Vencimento::dentro;
}

// Only a text cell can hold a date; the other kinds (null, numbers) are no date.
int chave_data_celula(const sqlite::Celulas& c, int coluna)
{
    if (c.tipo(coluna) != sqlite::TipoCelula::texto)
        return 0;
    return chave_data_de(c.bytes(coluna, sqlite::TipoCelula::texto));
}

} // namespace

namespace {

// The joins that decide whether a row is listed at all.
const QString ligacoes = QStringLiteral(" INNER JOIN tipo ON tipo.id = instrumento.id_tipo "
                                        "INNER JOIN faixa ON faixa.id = instrumento.id_faixa "
                                        "INNER JOIN status ON status.id = instrumento.id_status "
                                        "INNER JOIN situacao ON situacao.id = instrumento.id_situacao");
// The client is a left join, so an instrument without one is still listed; as it never drops a
// row, the stepwise search leaves it out.
const QString juncoes
    = QStringLiteral(" FROM instrumento LEFT JOIN cliente ON cliente.id = instrumento.id_cliente") + ligacoes;

// Empty fields add no condition, and typed texts travel as bound values. Both forms of the search
// share this, so they agree on which rows match.
void adicionar_filtros(registros::Condicoes& c, const Filtro& filtro)
{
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
}

// The trigram index finds the rows that hold a text of three characters or more
// (it has no trigram for fewer); it folds the case of every letter, where LIKE folds
// only the ASCII ones, so the LIKE of the filter still decides each row it finds.
bool cabe_no_indice(const QString& texto)
{
    // A character outside the basic plane takes two UTF-16 units; skipping the low one counts it
    // once, so two letters and an emoji make three.
    qsizetype caracteres = 0;
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (!texto[i].isLowSurrogate())
            ++caracteres;
    return caracteres >= 3;
}

QString frase_busca(const QString& coluna, const QString& texto)
{
    QString t = texto;
    // Inside a quoted phrase a double quote is written twice: ab"c searched in n_serie becomes
    // n_serie : "ab""c". The quotes also keep words such as AND from acting as operators.
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return coluna + QStringLiteral(" : \"") + t + QLatin1Char('"');
}

// The MATCH expression of the filter's texts that the index can serve; empty when none.
QString expressao_busca(const Filtro& filtro)
{
    // A text too short for the index is left out here and filtered by its LIKE alone.
    QStringList partes;
    if (cabe_no_indice(filtro.identificacao))
        partes << frase_busca(QStringLiteral("identificacao"), filtro.identificacao);
    if (cabe_no_indice(filtro.n_serie))
        partes << frase_busca(QStringLiteral("n_serie"), filtro.n_serie);
    return partes.join(QStringLiteral(" AND "));
}

Linha linha_da_celula(const sqlite::Celulas& c, int hoje)
{
    Linha l;
    l.id = c.inteiro(col_codigo);
    l.id_tipo = c.valor(col_tipo_id).toInt();
    // A null or non-numeric cell converts to 0 and so reads as no automation.
    l.automacao = c.valor(col_automacao).toInt() == 1;
    l.vencimento = vencimento_chave(
        chave_data_celula(c, col_proxima_notificacao), chave_data_celula(c, col_proxima_calibracao), hoje);
    for (int i = 0; i < total_colunas; ++i)
        l.textos[static_cast<size_t>(i)] = c.valor(i).toString();
    return l;
}

} // namespace

Consulta consulta_instrumentos(const Filtro& filtro)
{
    registros::Condicoes c;
    adicionar_filtros(c, filtro);
    // The stored order is the id order; saying so keeps it whatever plan SQLite picks.
    return { selecao + juncoes + c.where() + QStringLiteral(" ORDER BY instrumento.id"), c.valores() };
}

Vencimento vencimento(
    const QString& proxima_notificacao, const QString& proxima_calibracao, const QDate& hoje)
{
    return vencimento_chave(
        chave_data_de(proxima_notificacao), chave_data_de(proxima_calibracao), chave_data(hoje));
}

// The two states do not overlap: prestes leaves out the rows already overdue.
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

Varredura::Varredura(Filtro filtro, const QDate& hoje)
    : filtro_(std::move(filtro))
    , hoje_(chave_data(hoje))
{
}

// Each step is a fresh statement starting above the last id read, so no cursor stays open between
// steps and later steps need not skip over earlier rows. `maximo` must be positive, or the search
// would never count as finished.
bool Varredura::avancar(Connector& banco, int maximo, std::vector<qlonglong>& codigos)
{
    if (terminada_)
        return true;
    const QString expressao = expressao_busca(filtro_);
    // The index is looked for only when some text could use it. If the lookup fails, the answer
    // stays unset and the next step asks again.
    if (!expressao.isEmpty() && !com_indice_) {
        const Linhas tabela
            = banco.select(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                { indices::tabela_busca });
        if (banco.falhou())
            return false;
        com_indice_ = !tabela.isEmpty();
    }
    // The answer is read only when there is an expression, and by then it has been set.
    const bool pelo_indice = !expressao.isEmpty() && *com_indice_;
    registros::Condicoes c;
    QString origem;
    QString chave;
    if (pelo_indice) {
        origem = QStringLiteral(
            " FROM instrumento_busca INNER JOIN instrumento ON instrumento.id = instrumento_busca.rowid");
        // The join makes this rowid equal to the instrument's id, so both routes walk the same
        // order and can share `ultimo_`.
        chave = QStringLiteral("instrumento_busca.rowid");
        c.adicionar(QStringLiteral("instrumento_busca MATCH ?"), { expressao });
    } else {
        origem = QStringLiteral(" FROM instrumento");
        chave = QStringLiteral("instrumento.id");
    }
    c.adicionar(chave + QStringLiteral(" > ?"), { ultimo_ });
    adicionar_filtros(c, filtro_);
    QVariantList valores = c.valores();
    // The limit is the last mark in the statement, so its value must come after those of the
    // conditions.
    valores.append(maximo);
    const QString sql = QStringLiteral("SELECT instrumento.id, instrumento.proxima_notificacao, "
                                       "instrumento.proxima_calibracao")
        + origem + ligacoes + c.where() + QStringLiteral(" ORDER BY ") + chave + QStringLiteral(" LIMIT ?");
    int lidas = 0;
    const bool ok = banco.select_cada(sql, valores, [&](const sqlite::Celulas& l) {
        // Counts the rows before the calibration filter: a step may hand over no code at all and
        // still not be the last.
        ++lidas;
        // Moved on with every row, kept or not, so after a failure midway another call resumes
        // without repeating codes.
        ultimo_ = l.inteiro(0);
        const Vencimento v = vencimento_chave(chave_data_celula(l, 1), chave_data_celula(l, 2), hoje_);
        const bool passa = passa_filtro(v, filtro_.calibracao);
        // True only for the first row of the whole search, since the flag is cleared as it is
        // read.
        if (std::exchange(inicio_, false))
            primeira_mantida_ = passa;
        if (passa)
            codigos.push_back(ultimo_);
    });
    // A short step means the rows ran out. With 300 rows and steps of 100, a fourth step that
    // reads none ends the search.
    if (ok && lidas < maximo)
        terminada_ = true;
    return ok;
}

std::vector<Linha> linhas_de(Connector& banco, const std::vector<qlonglong>& codigos, const QDate& hoje)
{
    // Every place is filled with its code first, so a code the database no longer has still gives
    // a row and the result is as long as the input.
    std::vector<Linha> linhas(codigos.size());
    for (size_t i = 0; i < codigos.size(); ++i) {
        linhas[i].id = codigos[i];
        linhas[i].textos[col_codigo] = QString::number(codigos[i]);
    }
    const int chave_hoje = chave_data(hoje);
    // A few hundred codes per statement: far below SQLite's limit of bound values.
    constexpr size_t por_comando = 500;
    for (size_t inicio = 0; inicio < codigos.size(); inicio += por_comando) {
        const size_t fim = std::min(codigos.size(), inicio + por_comando);
        // IN returns rows in no promised order; this map puts each back at its code's place. The
        // codes should be distinct, as a repeated one in a batch keeps only its last place.
        QHash<qlonglong, size_t> posicao;
        QVariantList valores;
        QString marcas;
        for (size_t i = inicio; i < fim; ++i) {
            posicao.insert(codigos[i], i);
            valores.append(codigos[i]);
            marcas += i == inicio ? QStringLiteral("?") : QStringLiteral(", ?");
        }
        const bool ok = banco.select_cada(
            selecao + juncoes + QStringLiteral(" WHERE instrumento.id IN (") + marcas + QLatin1Char(')'),
            valores, [&](const sqlite::Celulas& c) {
                // A row with fewer columns than the enum would be read past its end.
                if (c.quantidade() < total_colunas)
                    return;
                const auto onde = posicao.constFind(c.inteiro(col_codigo));
                if (onde != posicao.constEnd())
                    linhas[*onde] = linha_da_celula(c, chave_hoje);
            });
        // After a failure the remaining batches are not tried, and their rows hold only the code.
        if (!ok)
            break;
    }
    return linhas;
}

Resultado pesquisar(Connector& banco, const Filtro& filtro, const QDate& hoje)
{
    Varredura varredura(filtro, hoje);
    std::vector<qlonglong> codigos;
    // The steps are large because nothing is shown until the end; each adds to the same list.
    while (!varredura.terminada())
        if (!varredura.avancar(banco, 100000, codigos))
            return {};
    Resultado r;
    r.linhas = linhas_de(banco, codigos, hoje);
    // linhas_de returns rows even when a statement fails, so the failure has to be asked of the
    // Connector here.
    if (banco.falhou())
        return {};
    r.primeira_mantida = varredura.primeira_mantida();
    return r;
}

// The type and the automation flag decide first, and the database is read only for the types that
// can belong to a multicalibration.
AlvoCalibracao alvo_calibracao(Connector& banco, qlonglong id_instrumento, int id_tipo, bool automacao)
{
    // Without automation, or for a type that is not built in, the destination stays nenhum.
    if (!automacao || !TipoInstrumento(id_tipo).embutido())
        return {};
    qlonglong multical = 0;
    // No membership gives 0, which below means the instrument stands alone.
    if (TipoInstrumento(id_tipo) == TipoInstrumento::Embutido::indicador_temperatura
        || TipoInstrumento(id_tipo).sensor())
        multical = instrumento_sql::multicalibracao(banco, id_instrumento).value_or(0);
    // A sensor never reaches the automatic calibration: it opens its multicalibration, or
    // descarregar_forno when it has none.
    if (TipoInstrumento(id_tipo).sensor()) {
        if (multical != 0)
            return { Destino::multicalibracao_sensores, multical };
        return { Destino::descarregar_forno, 0 };
    }
    // An indicator with membership 15 opens multicalibration 15; with none it falls to the
    // automatic calibration, as do the other built-in types.
    if (TipoInstrumento(id_tipo) == TipoInstrumento::Embutido::indicador_temperatura && multical != 0)
        return { Destino::multicalibracao_indicadores, multical };
    return { Destino::calibracao_automatica, 0 };
}

} // namespace termovix::lista
