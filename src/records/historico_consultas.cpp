/*
 * Reads an instrument's certificate list and its drift from the calibration records, and compares
 * a certificate's file with its recorded hash. Both readers first ask registros_existem and go
 * without certificates while the tables are missing. They do not look at the user's access level:
 * a caller has to ask historico_permitido before showing their results.
 */
#include "records/historico_consultas.h"

#include "base/numeros.h"
#include "records/registro_calibracao.h"
#include "registries/acesso_instrumento.h"
#include "store/tabelas_historico.h"

#include <QCryptographicHash>
#include <QFile>
#include <cmath>

namespace termovix::historico {

namespace {

QString impresso(const QVariant& valor, const QVariant& casas)
{
    // The recorded values are already rounded as printed; the display form only
    // drops the sign of a negative zero.
    return valor.isNull() ? QString() : com_virgula(precisao_exibicao(valor.toDouble(), casas.toInt()));
}

} // namespace

const QString& sql_historico()
{
    // Each join on a point picks a single ordem, so a certificate stays one row however many
    // points it has. Ties go to the lower ordem: of errors 0.2, -0.5 and 0.5 the row shows -0.5.
    // The left joins keep certificates without points, with nulls in those columns. The id settles
    // the order of certificates issued in the same second.
    static const QString sql = QStringLiteral(
        "SELECT c.id, c.numero, c.emitido_em, c.usuario, c.tipo_calibracao, c.arquivo, c.sha256, "
        "(SELECT group_concat(identificacao, ', ') FROM "
        " (SELECT DISTINCT s.identificacao FROM certificado_padrao s WHERE s.id_certificado = c.id "
        "  ORDER BY s.ordem)), "
        "e.erro, e.casas, u.incerteza, u.casas "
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
    // The plain join leaves out certificates without points, which have nothing to plot. Ascending
    // time order is what lets each series be built by appending.
    static const QString sql
        = QStringLiteral("SELECT c.emitido_em, c.numero, p.nominal, p.erro, p.incerteza, p.casas "
                         "FROM certificado_emitido c JOIN certificado_ponto p ON p.id_certificado = c.id "
                         "WHERE c.id_instrumento = ? ORDER BY c.emitido_em, c.id, p.ordem");
    return sql;
}

bool historico_permitido(Connector& banco, const QString& usuario)
{
    return acesso::permissoes_instrumento(acesso::nivel_acesso_instrumento(banco, usuario)).visualizar;
}

QList<CertificadoHistorico> certificados_do_instrumento(Connector& banco, qlonglong id_instrumento)
{
    QList<CertificadoHistorico> lista;
    // The tables come into being when the first record is written, so before that the query would
    // fail rather than find nothing.
    if (!registros_existem(banco))
        return lista;
    const Linhas linhas = banco.select(sql_historico(), { id_instrumento });
    for (const Linha& l : linhas) {
        CertificadoHistorico c;
        c.id = l[0].toLongLong();
        c.numero = l[1].toString();
        c.emitido_em = QDateTime::fromString(l[2].toString(), Qt::ISODate);
        c.usuario = l[3].toString();
        c.tipo_calibracao = l[4].toInt();
        c.arquivo = l[5].toString();
        c.sha256 = l[6].toString();
        c.padroes = l[7].toString();
        // The nulls of a certificate without points or uncertainties become empty texts here, not
        // zeros.
        c.pior_erro = impresso(l[8], l[9]);
        c.maior_incerteza = impresso(l[10], l[11]);
        lista.append(c);
    }
    return lista;
}

SituacaoArquivo situacao_arquivo(const QString& arquivo, const QString& sha256)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return SituacaoArquivo::ausente;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Hashes the file as it is read, without loading it whole. A file that opens but cannot be
    // read to the end counts as ausente too.
    if (!hash.addData(&f))
        return SituacaoArquivo::ausente;
    // toHex gives lowercase digits, so only the recorded value needs lowering. An empty recorded
    // hash matches nothing and yields alterado.
    return QString::fromLatin1(hash.result().toHex()) == sha256.toLower() ? SituacaoArquivo::conferido
                                                                          : SituacaoArquivo::alterado;
}

Deriva deriva_do_instrumento(Connector& banco, qlonglong id_instrumento)
{
    Deriva d;
    // Read before the check for tables, so the tolerance is returned even without certificates.
    // Texts that are not numbers are skipped and the sign is ignored: 0.5 and -0.2 give 0.2.
    for (const Linha& l :
        banco.select(QStringLiteral("SELECT tolerancia FROM ponto WHERE id_instrumento = ? ORDER BY id"),
            { id_instrumento })) {
        const std::optional<double> t = ler_numero(l[0].toString());
        if (t && (!d.tolerancia || std::abs(*t) < *d.tolerancia))
            d.tolerancia = std::abs(*t);
    }
    if (!registros_existem(banco))
        return d;
    // Keyed by the exact nominal value: 100 in two certificates forms one series, 100.1 another.
    // The map's key order is what sorts d.series by nominal.
    QMap<double, SerieDeriva> series;
    const Linhas linhas = banco.select(sql_deriva(), { id_instrumento });
    for (const Linha& l : linhas) {
        SerieDeriva& s = series[l[2].toDouble()];
        s.nominal = l[2].toDouble();
        // The finest resolution wins: a point recorded with 1 decimal and later with 2 is labelled
        // with 2.
        s.casas = std::max(s.casas, l[5].toInt());
        MedidaDeriva m;
        m.emitido_em = QDateTime::fromString(l[0].toString(), Qt::ISODate);
        m.numero = l[1].toString();
        m.erro = l[3].toDouble();
        // Null stays an absent value, which the chart tells apart from an uncertainty of zero.
        if (!l[4].isNull())
            m.incerteza = l[4].toDouble();
        s.medidas.append(m);
    }
    d.series = series.values();
    return d;
}

} // namespace termovix::historico
