/*
 * Reads, checks and writes the ranges in table faixa. Typed input goes through validar, which
 * resolves the unit and type names to ids and normalizes both limits into a Valida; inserir and
 * alterar store that result without checking its contents again. Lists and searches share one
 * SELECT and one row conversion, and differ in the conditions they gather. Ids up to
 * ultima_embutida are refused by every function here that changes or deletes an existing range.
 */
#include "registries/faixas.h"

#include "base/numeros.h"
#include "registries/consulta.h"
#include "registries/exclusao_instrumento.h"

#include <QRegularExpression>
#include <algorithm>

namespace termovix::faixas {

using registros::Condicoes;

namespace {

// para_lista reads these columns by position, so both must change together. The left joins keep a
// range in the list even when its type or unit row is not found.
const QString colunas
    = QStringLiteral("SELECT f.id, f.nome, t.descricao, u.nome, f.minimo, f.maximo FROM faixa f "
                     "LEFT JOIN tipo t ON t.id = f.id_tipo LEFT JOIN unidade u ON u.id = f.id_unidade");

QList<Faixa> para_lista(const Linhas& linhas)
{
    QList<Faixa> r;
    for (const Linha& l : linhas)
        r.append({ l.value(0).toLongLong(), l.value(1).toString(), l.value(2).toString(),
            l.value(3).toString(), l.value(4).toString(), l.value(5).toString() });
    return r;
}

// Adds a condition only for the user's view, where the first id shown is 803; the full view stays
// unfiltered.
void visao(Condicoes& c, Visao v)
{
    if (v == Visao::criadas_pelo_usuario)
        c.adicionar(QStringLiteral("f.id > ?"), { ultima_embutida });
}

QStringList descricoes(const Linhas& linhas)
{
    QStringList r;
    for (const Linha& l : linhas)
        r.append(l.value(0).toString());
    return r;
}

// The shortest digits that read back as the same double, written out in plain
// positional form with at least one decimal (10,0 -> 10.0, 1000000,5 -> 1000000.5,
// 0,0001 -> 0.0001); only magnitudes below 1e-4 or from 1e16 up take an exponent
// (1e-05, 1e+16). Other readers of the stored limits rely on that form.
QString decimal_curto(double v)
{
    // Scientific form exposes both the significant digits and the exponent: 1000000.5 gives
    // "1.0000005e+06".
    const QString cientifico = QString::number(v, 'e', QLocale::FloatingPointShortest);
    const qsizetype e = cientifico.indexOf(u'e');
    // Infinity and NaN have no exponent part and are returned as they are.
    if (e < 0)
        return cientifico;
    const int expoente = cientifico.mid(e + 1).toInt();
    if (expoente < -4 || expoente >= 16)
        return cientifico;
    qsizetype digitos = 0;
    for (qsizetype i = 0; i < e; ++i)
        if (cientifico.at(i).isDigit())
            ++digitos;
    // Decimals needed are the digits after the first, less the exponent. 1000000.5 has 8 digits
    // and exponent 6, so 8 - 1 - 6 = 1. 0.0001 has 1 digit and exponent -4, so 4. 10 gives -1,
    // raised to 0, and ".0" is then appended to "10".
    const int decimais = std::max<int>(0, int(digitos) - 1 - expoente);
    QString t = QString::number(v, 'f', decimais);
    if (!t.contains(u'.'))
        t += QStringLiteral(".0");
    return t;
}

// Takes the first row's id; a select that returns no rows gives nothing, which validar reports as
// an unknown unit or type.
std::optional<qlonglong> id_por(Connector& banco, const QString& sql, const QString& valor)
{
    const Linhas l = banco.select(sql, { valor });
    if (l.isEmpty())
        return std::nullopt;
    return l.first().value(0).toLongLong();
}

} // namespace

// Since the test has no lower bound, id 0, which toLongLong yields for text that is no number,
// counts as locked too.
bool embutida(qlonglong id)
{
    return id <= ultima_embutida;
}

QList<Faixa> listar(Connector& banco, Visao v)
{
    Condicoes c;
    visao(c, v);
    return para_lista(banco.select(colunas + c.where() + QStringLiteral(" ORDER BY f.id"), c.valores()));
}

QStringList tipos_do_usuario(Connector& banco)
{
    return descricoes(banco.select(
        QStringLiteral("SELECT descricao FROM tipo WHERE id > ? ORDER BY id"), { ultimo_tipo_embutido }));
}

QStringList tipos_para_busca(Connector& banco, Visao v)
{
    if (v == Visao::criadas_pelo_usuario)
        return tipos_do_usuario(banco);
    return descricoes(banco.select(
        QStringLiteral("SELECT descricao FROM tipo WHERE id <> ? ORDER BY id"), { tipo_sensor_forno }));
}

std::optional<QString> texto_limite(const QString& digitado)
{
    const std::optional<double> valor = ler_numero_digitado(digitado);
    if (!valor)
        return std::nullopt;
    // Text of digits alone, with optional sign and outer spaces, stays a whole number: " +007 " is
    // stored as "7". A whole number too large for 64 bits fails the conversion and falls through
    // to the decimal form.
    static const QRegularExpression inteiro(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (inteiro.match(digitado).hasMatch()) {
        bool ok = false;
        const qlonglong n = digitado.trimmed().toLongLong(&ok);
        if (ok)
            return QString::number(n);
    }
    return decimal_curto(*valor);
}

QString exibir_limite(const QString& armazenado)
{
    const std::optional<double> v = ler_numero(armazenado);
    return v ? decimal_curto(*v) : armazenado;
}

// The lock is tested first, so a built-in range is reported as locked even when other fields are
// empty. saida is written only after the last check passes; on any failure it keeps what it held.
Falha validar(Connector& banco, const Entrada& e, bool edicao, Valida* saida)
{
    if (edicao && !e.id.isEmpty()) {
        bool ok = false;
        const qlonglong id = e.id.toLongLong(&ok);
        if (ok && embutida(id))
            return Falha::bloqueada;
    }
    if (e.nome.isEmpty() || e.minimo.isEmpty() || e.maximo.isEmpty() || e.unidade.isEmpty()
        || e.tipo.isEmpty() || (edicao && e.id.isEmpty()))
        return Falha::faltam_parametros;

    const auto id_unidade = id_por(banco, QStringLiteral("SELECT id FROM unidade WHERE nome = ?"), e.unidade);
    if (!id_unidade)
        return Falha::unidade;
    const auto id_tipo = id_por(banco, QStringLiteral("SELECT id FROM tipo WHERE descricao = ?"), e.tipo);
    if (!id_tipo)
        return Falha::tipo;

    const std::optional<QString> minimo = texto_limite(e.minimo);
    if (!minimo)
        return Falha::minimo;
    const std::optional<QString> maximo = texto_limite(e.maximo);
    if (!maximo)
        return Falha::maximo;
    // Compares values, not texts, because "9" sorts after "10" as text. Equal limits are refused
    // as well: "10" against "10,0" fails.
    if (*ler_numero(*minimo) >= *ler_numero(*maximo))
        return Falha::minimo_maior;

    *saida = { e.nome, *id_tipo, *id_unidade, *minimo, *maximo };
    return Falha::nenhuma;
}

bool inserir(Connector& banco, const Valida& f)
{
    return banco.insert(
        QStringLiteral(
            "INSERT INTO faixa (nome, id_tipo, id_unidade, minimo, maximo) VALUES (?, ?, ?, ?, ?)"),
        { f.nome, f.id_tipo, f.id_unidade, f.minimo, f.maximo });
}

// Tests the lock itself rather than relying on validar having been called with edicao set.
bool alterar(Connector& banco, qlonglong id, const Valida& f)
{
    if (embutida(id))
        return false;
    return banco.update(
        QStringLiteral(
            "UPDATE faixa SET nome = ?, id_tipo = ?, id_unidade = ?, minimo = ?, maximo = ? WHERE id = ?"),
        { f.nome, f.id_tipo, f.id_unidade, f.minimo, f.maximo, id });
}

bool excluir_com_instrumentos(Connector& banco, qlonglong id)
{
    if (embutida(id))
        return false;
    // The instruments are collected and removed while the range still exists, and the range row
    // goes last, after all that refers to it here.
    return banco.transacao([id](Transacao& t) {
        const Linhas instrumentos
            = t.select(QStringLiteral("SELECT id FROM instrumento WHERE id_faixa = ?"), { id });
        for (const Linha& l : instrumentos)
            excluir_instrumento_em(t, l.value(0));
        // The calibrator code belongs to the range alone; left behind it would be an orphan.
        t.executar(QStringLiteral("DELETE FROM codigo_a WHERE id_faixa = ?"), { id });
        t.executar(QStringLiteral("DELETE FROM faixa WHERE id = ?"), { id });
        return true;
    });
}

qlonglong instrumentos_na_faixa(Connector& banco, qlonglong id)
{
    return banco.select(QStringLiteral("SELECT count(*) FROM instrumento WHERE id_faixa = ?"), { id })
        .value(0)
        .value(0)
        .toLongLong();
}

// Each filled field narrows the result and an empty filter returns the whole view. With limits 0
// and 100, a range from 10 to 50 matches while one from -10 to 50 does not.
QList<Faixa> pesquisar(Connector& banco, const Filtro& filtro, Visao v)
{
    Condicoes c;
    // The ESCAPE clause names the backslash as the character that makes a wildcard in the pattern
    // literal.
    if (!filtro.nome.isEmpty())
        c.adicionar(QStringLiteral("f.nome LIKE ? ESCAPE '\\'"), { registros::padrao_contem(filtro.nome) });
    if (!filtro.unidade.isEmpty())
        c.adicionar(QStringLiteral("u.nome = ?"), { filtro.unidade });
    if (!filtro.tipo.isEmpty())
        c.adicionar(QStringLiteral("t.descricao = ?"), { filtro.tipo });
    // The limits are kept as text, so they are cast to numbers for the comparison.
    if (filtro.minimo)
        c.adicionar(QStringLiteral("CAST(f.minimo AS REAL) >= ?"), { *filtro.minimo });
    if (filtro.maximo)
        c.adicionar(QStringLiteral("CAST(f.maximo AS REAL) <= ?"), { *filtro.maximo });
    visao(c, v);
    return para_lista(banco.select(colunas + c.where() + QStringLiteral(" ORDER BY f.id"), c.valores()));
}

} // namespace termovix::faixas
