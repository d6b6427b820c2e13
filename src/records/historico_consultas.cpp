/*
 * Reads an instrument's issued certificates and their measured points from SQLite and shapes them
 * for the history table and the drift chart. The list takes one row per certificate with its worst
 * figures, while the drift groups points into series by nominal value, converted to the
 * instrument's unit. Both readers work inside a transaction that the public functions open, and
 * historico_do_instrumento runs the two in the same one. The remaining functions find a
 * certificate's file on disk and compare it with its recorded hash.
 */
#include "records/historico_consultas.h"

#include "base/numeros.h"
#include "records/registro_calibracao.h"
#include "registries/acesso_instrumento.h"
#include "store/preferencias_certificado.h"
#include "store/tabelas_historico.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <cmath>

namespace termovix::historico {

namespace {

// A null value gives an empty text instead of a zero that was not measured.
QString impresso(const QVariant& valor, const QVariant& casas)
{
    // The recorded values are already rounded as printed; the display form only
    // drops the sign of a negative zero.
    return valor.isNull() ? QString() : com_virgula(precisao_exibicao(valor.toDouble(), casas.toInt()));
}

const QString celsius = QStringLiteral("°C");
const QString fahrenheit = QStringLiteral("°F");

// A record's values in the instrument's unit: the same unit as they are, the other
// temperature scale converted (a difference by 5/9 or 9/5, a value also shifted).
struct Escala {
    double fator = 1;
    double deslocamento = 0;
    double valor(double v) const { return v * fator + deslocamento; }
    double diferenca(double v) const { return v * fator; }
};

// Units are compared by their exact text. No result means the two cannot be related here, and
// deriva_em then leaves the record out.
std::optional<Escala> escala_para(const QString& do_registro, const QString& do_instrumento)
{
    if (do_registro == do_instrumento)
        return Escala {};
    // The shift is already multiplied by the factor: 212 °F gives 117.78 - 17.78 = 100 °C, while
    // an error of 1.8 °F becomes 1 °C without any shift.
    if (do_registro == fahrenheit && do_instrumento == celsius)
        return Escala { 5.0 / 9.0, -32.0 * 5.0 / 9.0 };
    if (do_registro == celsius && do_instrumento == fahrenheit)
        return Escala { 9.0 / 5.0, 32.0 };
    return std::nullopt;
}

// A record table is missing only in a database the start-up has not upgraded yet.
bool registros_existem(Transacao& t)
{
    return !t.select(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                 { QStringLiteral("certificado_emitido") })
                .isEmpty();
}

QByteArrayView bytes_texto(const sqlite::Celulas& c, int i)
{
    return c.bytes(i, sqlite::TipoCelula::texto);
}

} // namespace

// Non-empty text is decoded straight from the cell's bytes. Empty text, null and other types go
// through the variant's own conversion.
QString texto_celula(const sqlite::Celulas& c, int i)
{
    const sqlite::TipoCelula tipo = c.tipo(i);
    if (tipo == sqlite::TipoCelula::texto) {
        const QByteArrayView b = c.bytes(i, tipo);
        if (!b.isEmpty())
            return QString::fromUtf8(b);
    }
    return c.valor(i).toString();
}

// Reads the fixed layout 2024-03-05T14:07:09 digit by digit and leaves anything of another shape
// to Qt's ISO parser. fusos belongs to the caller and is filled here, so rows that share a day
// share one time zone lookup.
QDateTime ler_emitido_em(QByteArrayView t, QHash<qint64, int>& fusos)
{
    const auto numero = [&t](qsizetype de, qsizetype n) {
        int v = 0;
        for (qsizetype i = de; i < de + n; ++i) {
            const char c = t[i];
            if (c < '0' || c > '9')
                return -1;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return QDateTime::fromString(QString::fromUtf8(t), Qt::ISODate);
    const QDate dia(numero(0, 4), numero(5, 2), numero(8, 2));
    const QTime hora(numero(11, 2), numero(14, 2), numero(17, 2));
    // A month such as "3x" yields -1 and so an invalid date, which goes to the general parser.
    if (!dia.isValid() || !hora.isValid())
        return QDateTime::fromString(QString::fromUtf8(t), Qt::ISODate);
    // Keyed by Julian day. The local offset at noon serves for the whole day.
    auto fuso = fusos.constFind(dia.toJulianDay());
    if (fuso == fusos.constEnd())
        fuso = fusos.insert(dia.toJulianDay(), QDateTime(dia, QTime(12, 0)).offsetFromUtc());
    return QDateTime(dia, hora, Qt::OffsetFromUTC, *fuso);
}

const QString& sql_historico()
{
    // certificados_em reads these columns by position, so the order must match there. The
    // subqueries pick the point with the largest error regardless of sign and, separately, the one
    // with the largest uncertainty; the lower ordem wins a tie. Errors of 0.3 and -0.5 give -0.5
    // with its sign. The left joins keep a certificate that has no points.
    static const QString sql = QStringLiteral(
        "SELECT c.id, c.numero, c.emitido_em, c.usuario, c.tipo_calibracao, c.arquivo, c.sha256, "
        "(SELECT group_concat(identificacao, ', ') FROM "
        " (SELECT DISTINCT s.identificacao FROM certificado_padrao s WHERE s.id_certificado = c.id "
        "  ORDER BY s.ordem)), "
        "e.erro, e.casas, u.incerteza, u.casas, c.unidade, c.arquivo_relativo, c.comparavel "
        "FROM certificado_emitido c "
        "LEFT JOIN certificado_ponto e ON e.id_certificado = c.id AND e.ordem = "
        " (SELECT p.ordem FROM certificado_ponto p WHERE p.id_certificado = c.id "
        "  ORDER BY abs(p.erro) DESC, p.ordem LIMIT 1) "
        "LEFT JOIN certificado_ponto u ON u.id_certificado = c.id AND u.ordem = "
        " (SELECT p.ordem FROM certificado_ponto p "
        "  WHERE p.id_certificado = c.id AND p.incerteza IS NOT NULL "
        "  ORDER BY p.incerteza DESC, p.ordem LIMIT 1) "
        "WHERE c.id_instrumento = ? ORDER BY c.emitido_em DESC, c.id DESC");
    return sql;
}

const QString& sql_deriva()
{
    // The order is part of the contract: deriva_em merges repeated points by looking only at the
    // last measurement of a series, so the rows of one certificate must come together.
    static const QString sql = QStringLiteral(
        "SELECT c.id, c.emitido_em, c.numero, c.unidade, p.nominal, p.erro, p.incerteza, p.casas "
        "FROM certificado_emitido c JOIN certificado_ponto p ON p.id_certificado = c.id "
        "WHERE c.id_instrumento = ? AND c.comparavel = 1 "
        "AND p.nominal IS NOT NULL AND p.erro IS NOT NULL "
        "ORDER BY c.emitido_em, c.id, p.ordem");
    return sql;
}

// Goes from the user to an access level, from the level to its permissions, and takes the one for
// viewing.
bool historico_permitido(Connector& banco, const QString& usuario)
{
    return acesso::permissoes_instrumento(acesso::nivel_acesso_instrumento(banco, usuario)).visualizar;
}

namespace {

void certificados_em(Transacao& t, qlonglong id_instrumento, QList<CertificadoHistorico>& lista)
{
    QHash<qint64, int> fusos;
    // Without the table the list is left as it came instead of the query failing.
    if (!registros_existem(t))
        return;
    t.percorrer(sql_historico(), { id_instrumento }, [&](const sqlite::Celulas& l) {
        CertificadoHistorico c;
        c.id = l.inteiro(0);
        c.numero = texto_celula(l, 1);
        c.emitido_em = ler_emitido_em(bytes_texto(l, 2), fusos);
        c.usuario = texto_celula(l, 3);
        c.tipo_calibracao = l.valor(4).toInt();
        c.arquivo = texto_celula(l, 5);
        c.sha256 = texto_celula(l, 6);
        c.padroes = texto_celula(l, 7);
        c.unidade = texto_celula(l, 12);
        c.arquivo_relativo = texto_celula(l, 13);
        // A null flag counts as comparable; a stored 0 blanks the error but leaves the
        // uncertainty.
        c.comparavel = l.tipo(14) == sqlite::TipoCelula::nulo || l.valor(14).toInt() != 0;
        // The error of a record that is not comparable would be a made-up one.
        c.pior_erro = c.comparavel ? impresso(l.valor(8), l.valor(9)) : QString();
        c.maior_incerteza = impresso(l.valor(10), l.valor(11));
        lista.append(c);
    });
}

} // namespace

QList<CertificadoHistorico> certificados_do_instrumento(Connector& banco, qlonglong id_instrumento)
{
    QList<CertificadoHistorico> lista;
    banco.transacao([&](Transacao& t) {
        certificados_em(t, id_instrumento, lista);
        return true;
    });
    return lista;
}

// A relative preference is resolved against the data folder, so "certificados" under /dados gives
// /dados/certificados; an absolute one stands as it is. An unset or empty preference returns an
// empty text, which arquivo_atual takes as no folder.
QString pasta_certificados(Connector& banco, const QString& pasta_dados)
{
    const std::optional<QString> pasta = preferencias::ler_pasta(banco, preferencias::Pasta::certificados);
    if (!pasta || pasta->isEmpty())
        return QString();
    return QDir::cleanPath(QDir(pasta_dados).absoluteFilePath(*pasta));
}

QString arquivo_atual(const CertificadoHistorico& c, const QString& pasta_certificados)
{
    // The path relative to the current folder wins if the file is there, so certificates are still
    // found after the folder has moved. Otherwise the recorded path is returned without testing
    // it.
    if (!c.arquivo_relativo.isEmpty() && !pasta_certificados.isEmpty()) {
        const QString aqui = QDir(pasta_certificados).filePath(c.arquivo_relativo);
        if (QFileInfo::exists(aqui))
            return aqui;
    }
    return c.arquivo;
}

SituacaoArquivo situacao_arquivo(const QString& arquivo, const QString& sha256)
{
    QFile f(arquivo);
    // A file that exists but cannot be opened or read to the end is also reported as ausente.
    if (!f.open(QIODevice::ReadOnly))
        return SituacaoArquivo::ausente;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return SituacaoArquivo::ausente;
    // toHex writes lower-case digits, so the recorded hash is lowered before comparing.
    return QString::fromLatin1(hash.result().toHex()) == sha256.toLower() ? SituacaoArquivo::conferido
                                                                          : SituacaoArquivo::alterado;
}

namespace {

Deriva deriva_em(Transacao& t, qlonglong id_instrumento)
{
    Deriva d;
    QList<QPair<double, double>> tolerancias; // stored point, |tolerance|
    // Rounding to millionths brings together values that differ only by conversion noise: 77 °F
    // becomes 25 °C and joins the series of 25. The map's ascending keys also fix the order of the
    // series, and with it their colours in the chart.
    QMap<qint64, SerieDeriva> series; // by the nominal value in millionths
    QHash<qint64, int> fusos;
    // No matching row leaves the unit empty, because value(0) on an empty list returns a default.
    d.unidade = t.select(QStringLiteral("SELECT u.nome FROM instrumento i JOIN faixa f ON f.id = i.id_faixa "
                                        "JOIN unidade u ON u.id = f.id_unidade WHERE i.id = ?"),
                     { id_instrumento })
                    .value(0)
                    .value(0)
                    .toString();
    t.percorrer(QStringLiteral("SELECT valor, tolerancia FROM ponto WHERE id_instrumento = ? ORDER BY id"),
        { id_instrumento }, [&](const sqlite::Celulas& l) {
            const std::optional<double> v = ler_numero(l.valor(0).toString());
            const std::optional<double> tol = ler_numero(l.valor(1).toString());
            // A point whose value or tolerance does not read as a number is left out, so its
            // series gets no tolerance from it.
            if (v && tol)
                tolerancias.append({ *v, std::abs(*tol) });
        });
    // The result then carries the unit but no series, which the chart shows as having no
    // certificates.
    if (!registros_existem(t))
        return d;
    // Without a range to say it, the instrument's unit is its latest record's.
    if (d.unidade.isEmpty())
        d.unidade
            = t.select(QStringLiteral("SELECT unidade FROM certificado_emitido WHERE id_instrumento = ? "
                                      "ORDER BY emitido_em DESC, id DESC LIMIT 1"),
                   { id_instrumento })
                  .value(0)
                  .value(0)
                  .toString();
    t.percorrer(sql_deriva(), { id_instrumento }, [&](const sqlite::Celulas& l) {
        // d.unidade must be settled before this loop, since each record is converted to it.
        const std::optional<Escala> escala = escala_para(texto_celula(l, 3), d.unidade);
        if (!escala)
            return;
        const double nominal = escala->valor(l.valor(4).toDouble());
        SerieDeriva& s = series[std::llround(nominal * 1e6)];
        s.nominal = nominal;
        // The series keeps the largest number of decimals found in its records, for writing the
        // nominal value in the legend.
        s.casas = std::max(s.casas, l.valor(7).toInt());
        MedidaDeriva m;
        m.id_certificado = l.inteiro(0);
        m.emitido_em = ler_emitido_em(bytes_texto(l, 1), fusos);
        m.numero = texto_celula(l, 2);
        // Errors and uncertainties are differences, so they are scaled but not shifted.
        m.erro = escala->diferenca(l.valor(5).toDouble());
        if (l.tipo(6) != sqlite::TipoCelula::nulo)
            m.incerteza = escala->diferenca(l.valor(6).toDouble());
        // One measurement per certificate: where it printed several for the point (the
        // cycles of a pressure calibration), the largest error stands for it.
        if (!s.medidas.isEmpty() && s.medidas.last().id_certificado == m.id_certificado) {
            // Error and uncertainty are chosen separately: cycles of 0.2 ± 0.1 and -0.3 ± 0.05
            // leave -0.3 ± 0.1.
            MedidaDeriva& ja = s.medidas.last();
            if (std::abs(m.erro) > std::abs(ja.erro))
                ja.erro = m.erro;
            if (m.incerteza && (!ja.incerteza || *m.incerteza > *ja.incerteza))
                ja.incerteza = m.incerteza;
            return;
        }
        s.medidas.append(m);
    });
    for (SerieDeriva& s : series)
        for (const auto& [valor, tolerancia] : tolerancias)
            if (std::abs(valor - s.nominal) < 1e-6 * std::max(1.0, std::abs(valor))) {
                s.tolerancia = tolerancia;
                break;
            }
    d.series = series.values();
    return d;
}

} // namespace

Deriva deriva_do_instrumento(Connector& banco, qlonglong id_instrumento)
{
    Deriva d;
    banco.transacao([&](Transacao& t) {
        d = deriva_em(t, id_instrumento);
        return true;
    });
    return d;
}

HistoricoInstrumento historico_do_instrumento(Connector& banco, qlonglong id_instrumento)
{
    HistoricoInstrumento h;
    // One transaction for both reads, so that the table and the chart describe the same state of
    // the database.
    banco.transacao([&](Transacao& t) {
        certificados_em(t, id_instrumento, h.certificados);
        h.deriva = deriva_em(t, id_instrumento);
        return true;
    });
    return h;
}

} // namespace termovix::historico
