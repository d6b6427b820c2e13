/*
 * Builds the picker's SQL, column titles and search options for each kind of standard, and holds
 * the rules applied to a chosen one. buscar_padroes starts from the kind's base query, adds at
 * most one condition taken from criterios_busca and turns each cell into text. The query's
 * columns, the titles and the criteria are separate lists tied only by order and table alias, so a
 * change to one usually needs a change to the others.
 */
#include "standards/busca_padroes.h"

#include "standards/lista_padroes.h"

namespace termovix::padroes {

namespace {

// Shared on purpose: criterios_busca puts it in the list and buscar_padroes compares against it to
// choose an exact match over a prefix.
const QString coluna_codigo = QStringLiteral("p.id");

// Each query must end inside its WHERE clause, because buscar_padroes appends " AND ..." to it,
// and must select its columns in the order of cabecalhos_busca.
QString sql_base(TipoBusca tipo)
{
    switch (tipo) {
    case TipoBusca::calibrador:
        return QStringLiteral(
            "SELECT p.id, p.identificacao, m.descricao, p.n_serie FROM padrao_instrumentos p "
            "JOIN modelo m ON m.id = p.id_modelo WHERE m.descricao LIKE 'Kestro%'");
    case TipoBusca::forno:
        return QStringLiteral("SELECT p.id, p.identificacao, p.mod_for, p.ver_for, p.n_serie "
                              "FROM padrao_instrumentos p JOIN modelo m ON m.id = p.id_modelo "
                              "WHERE m.descricao LIKE 'Forno%'");
    case TipoBusca::sensor:
        // A missing wire count becomes '-', the text the later rules then receive. The cast lets
        // the flag match whether it is stored as a number or as the text '1'.
        return QStringLiteral("SELECT p.id, p.identificacao, p.desc_compl, p.tipo, "
                              "CASE WHEN p.qtd_fios IS NULL THEN '-' ELSE p.qtd_fios END, "
                              "CASE WHEN CAST(p.probe_auxiliar AS INTEGER) = 1 THEN 'Lumic' ELSE '-' END "
                              "FROM padrao_instrumentos p WHERE p.id_modelo IN (5, 6)");
    }
    return {};
}

QString texto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

} // namespace

// The position in the list is the criterio index passed to buscar_padroes. Identificação has to
// stay second, as criterio_inicial is 1, and a column may use only the aliases of its own base
// query: the sensor query has no m.
QList<CriterioBusca> criterios_busca(TipoBusca tipo)
{
    const CriterioBusca codigo { QStringLiteral("Código"), coluna_codigo };
    const CriterioBusca identificacao { QStringLiteral("Identificação/Tag"),
        QStringLiteral("p.identificacao") };
    switch (tipo) {
    case TipoBusca::calibrador:
        return { codigo, identificacao, { QStringLiteral("Modelo"), QStringLiteral("m.descricao") },
            { QStringLiteral("Número de série"), QStringLiteral("p.n_serie") } };
    case TipoBusca::forno:
        return { codigo, identificacao, { QStringLiteral("Modelo do forno"), QStringLiteral("p.mod_for") },
            { QStringLiteral("Versão"), QStringLiteral("p.ver_for") },
            { QStringLiteral("Número de série"), QStringLiteral("p.n_serie") } };
    case TipoBusca::sensor:
        return { codigo, identificacao,
            { QStringLiteral("Descrição completa"), QStringLiteral("p.desc_compl") },
            { QStringLiteral("Tipo do termopar/termorresistência"), QStringLiteral("p.tipo") } };
    }
    return {};
}

// One title for each selected column, in the same order: four for calibrators, five for furnaces,
// six for sensors.
QStringList cabecalhos_busca(TipoBusca tipo)
{
    switch (tipo) {
    case TipoBusca::calibrador:
        return { QStringLiteral("Código"), QStringLiteral("Identificação"), QStringLiteral("Modelo"),
            QStringLiteral("Número de série") };
    case TipoBusca::forno:
        return { QStringLiteral("Código"), QStringLiteral("Identificação"), QStringLiteral("Modelo do forno"),
            QStringLiteral("Versão"), QStringLiteral("Número de série") };
    case TipoBusca::sensor:
        return { QStringLiteral("Código"), QStringLiteral("Identificação"),
            QStringLiteral("Descrição completa"), QStringLiteral("Tipo do termopar/termorresistência"),
            QStringLiteral("Quantidade de fios"), QStringLiteral("Conector") };
    }
    return {};
}

QString legenda_busca(TipoBusca tipo)
{
    switch (tipo) {
    case TipoBusca::calibrador:
        return QStringLiteral("Selecione um calibrador padrão cadastrado");
    case TipoBusca::forno:
        return QStringLiteral("Selecione um forno padrão cadastrado");
    case TipoBusca::sensor:
        return QStringLiteral("Selecione um sensor padrão cadastrado");
    }
    return {};
}

Linhas buscar_padroes(Connector& banco, TipoBusca tipo, int criterio, const QString& texto_busca)
{
    QString sql = sql_base(tipo);
    QVariantList valores;
    const QList<CriterioBusca> criterios = criterios_busca(tipo);
    // An empty text or an index outside the list adds no condition, so the whole kind is listed.
    if (!texto_busca.isEmpty() && criterio >= 0 && criterio < criterios.size()) {
        const QString& coluna = criterios[criterio].coluna;
        if (coluna == coluna_codigo) {
            sql += QStringLiteral(" AND p.id = ?");
            // Trimmed, so " 12 " finds code 12. Spaces alone are not an empty text and still
            // filter.
            valores << texto_busca.trimmed();
        } else {
            // A column name cannot be a bound parameter, so it is pasted in from the fixed list
            // while the user's text is bound. Typing "AB" on Identificação gives p.identificacao
            // LIKE 'AB' || '%'. The escape character here must be the one escapar_like uses.
            sql += QStringLiteral(" AND %1 LIKE ? || '%' ESCAPE '\\'").arg(coluna);
            valores << escapar_like(texto_busca);
        }
    }
    // Added last, since no condition may follow ORDER BY.
    sql += QStringLiteral(" ORDER BY p.id");
    Linhas linhas = banco.select(sql, valores);
    // Nulls become empty strings and numbers become text, so callers can compare and show cells as
    // strings.
    for (Linha& l : linhas)
        for (QVariant& v : l)
            v = texto(v);
    return linhas;
}

bool edicao_aceita(const QStringList& edicoes_aceitas, const QString& ver_for)
{
    // Only ver_for is put in capitals, so the list must hold capitals already: "b" passes a list
    // with "B", but nothing passes a list with only "b".
    return edicoes_aceitas.isEmpty() || edicoes_aceitas.contains(ver_for.toUpper());
}

QString junta_ou_fios(const QString& tipo, const QString& qtd_fios, const QString& conector)
{
    // A type of one character is taken as a thermocouple: "K" without the special connector gives
    // "junta fria interna", while a longer type such as "Pt100" with "3" wires gives "3".
    if (tipo.size() == 1 && conector != QLatin1String("Lumic"))
        return QStringLiteral("junta fria interna");
    return qtd_fios;
}

// Returns the first reason that applies, or nothing when the sensor is accepted, so the order of
// the tests decides which message the user sees.
std::optional<QString> recusa_sensor_verificado(const QString& tipo, const QString& qtd_fios,
    const QString& conector, const QString& tipo_lido, const QString& fios_lidos)
{
    if (conector == QLatin1String("Lumic"))
        return QStringLiteral("Sensor não deve possuir conector Lumic");
    if (tipo != tipo_lido)
        return QStringLiteral("O tipo de sensor não corresponde ao obtido do forno");
    // Both types are equal by now, so testing tipo_lido is enough. Wires are compared only for
    // types longer than one character, and as text, so "3" and "3.0" would differ.
    if (tipo_lido.size() > 1 && qtd_fios != fios_lidos)
        return QStringLiteral("Quantidade de fios do cadastro não corresponde ao obtido do forno");
    return std::nullopt;
}

} // namespace termovix::padroes
