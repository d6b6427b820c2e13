/*
 * Answers which certificates cited a standard in a period, and writes the answer as CSV. One
 * statement filters the citations by standard and issue time, then joins the certificate,
 * instrument and customer; its rows become CertificadoComPadrao values in issue order. The names
 * of deleted instruments are worked out later from those values, by the same function the screen
 * uses, so list and file agree.
 */
#include "records/rastreabilidade_reversa.h"

#include "base/datas.h"
#include "base/texto_csv.h"
#include "records/historico_consultas.h"
#include "records/registro_calibracao.h"

namespace termovix::historico {

// The period is tested on the issue time copied into certificado_padrao, before any join. Grouping
// gives one row per certificate even when it cites several parts of the standard. The LEFT JOINs
// keep certificates whose instrument or customer no longer exists. The reader below takes the
// columns by position, 0 to 8.
const QString& sql_certificados_com_padrao()
{
    static const QString sql = QStringLiteral(
        "SELECT c.id_instrumento, i.identificacao, cl.nome, c.numero, c.emitido_em, c.nominais, "
        "c.unidade, s.partes, c.identificacao "
        "FROM (SELECT id_certificado, group_concat(codigo_parte, ',') AS partes FROM certificado_padrao "
        "      WHERE id_padrao = ? AND emitido_em >= ? AND emitido_em < ? GROUP BY id_certificado) s "
        "JOIN certificado_emitido c ON c.id = s.id_certificado "
        "LEFT JOIN instrumento i ON i.id = c.id_instrumento LEFT JOIN cliente cl ON cl.id = i.id_cliente "
        "ORDER BY c.emitido_em, c.id");
    return sql;
}

QList<CertificadoComPadrao> certificados_com_padrao(
    Connector& banco, qlonglong id_padrao, const QDate& de, const QDate& ate)
{
    QList<CertificadoComPadrao> lista;
    // The times are compared as text, which sorts in time order in this format. From the 5th to
    // the 5th gives T00:00:00 of the 5th up to, but not including, T00:00:00 of the 6th, so an
    // issue at 23:59:59 counts.
    const QString inicio = QDateTime(de, QTime(0, 0)).toString(Qt::ISODate);
    const QString fim = QDateTime(ate.addDays(1), QTime(0, 0)).toString(Qt::ISODate);
    QHash<qint64, int> fusos;
    banco.transacao([&](Transacao& t) {
        // Without the table the statement would fail; no certificate recorded yet is an empty
        // list, not an error.
        if (t.select(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                 { QStringLiteral("certificado_emitido") })
                .isEmpty())
            return true;
        t.percorrer(sql_certificados_com_padrao(), { id_padrao, inicio, fim }, [&](const sqlite::Celulas& l) {
            CertificadoComPadrao c;
            c.id_instrumento = l.inteiro(0);
            c.instrumento = texto_celula(l, 1);
            c.cliente = texto_celula(l, 2);
            c.numero = texto_celula(l, 3);
            c.emitido_em = ler_emitido_em(l.bytes(4, sqlite::TipoCelula::texto), fusos);
            c.pontos = texto_celula(l, 5);
            c.unidade = texto_celula(l, 6);
            c.identificacao_emitida = texto_celula(l, 8);
            // Keeps block codes only, each once: "BT,BT,MT,X" becomes "BT, MT". A standard cited
            // without blocks leaves the text empty, which is what lets the screen hide the column.
            QStringList blocos;
            for (const QString& parte : texto_celula(l, 7).split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (codigo_de_bloco(parte) && !blocos.contains(parte))
                    blocos << parte;
            c.blocos = blocos.join(QStringLiteral(", "));
            lista.append(c);
        });
        return true;
    });
    return lista;
}

QDate inicio_padrao(Connector& banco, qlonglong id_padrao, const QDate& hoje)
{
    QDate ultima;
    for (const Linha& l :
        banco.select(QStringLiteral("SELECT ultima_calibracao FROM rastreabilidade WHERE id_pad = ?"),
            { id_padrao })) {
        // Records are compared as parsed dates, not as stored text; one that does not parse is
        // skipped.
        const QDate d = ler_data(l[0].toString());
        if (d.isValid() && (!ultima.isValid() || d > ultima))
            ultima = d;
    }
    return ultima.isValid() ? ultima : hoje.addDays(-365);
}

// The match is exact, upper case included: "bt" is not a block.
bool codigo_de_bloco(const QString& codigo_parte)
{
    return codigo_parte == QLatin1String("BT") || codigo_parte == QLatin1String("MT")
        || codigo_parte == QLatin1String("AT");
}

QString instrumento_citado(const CertificadoComPadrao& c)
{
    // With id 0 there is no code to show, so the name stays empty. A deleted instrument 42 printed
    // as "TP-01" gives "TP-01 (instrumento excluído, código 42)".
    if (!c.instrumento.isEmpty() || !c.id_instrumento)
        return c.instrumento;
    const QString excluido = QStringLiteral("(instrumento excluído, código %1)").arg(c.id_instrumento);
    return c.identificacao_emitida.isEmpty() ? excluido
                                             : c.identificacao_emitida + QLatin1Char(' ') + excluido;
}

// Columns follow the screen's order, but the block column is written even when the screen hides
// it. An empty list gives the heading line alone.
QByteArray csv_certificados(const QList<CertificadoComPadrao>& lista)
{
    QString texto = linha_csv({ QStringLiteral("Instrumento"), QStringLiteral("Cliente"),
        QStringLiteral("Certificado"), QStringLiteral("Data"), QStringLiteral("Unidade"),
        QStringLiteral("Pontos"), QStringLiteral("Bloco") });
    for (const CertificadoComPadrao& c : lista) {
        const QStringList campos
            = { campo_csv(instrumento_citado(c), true), campo_csv(c.cliente, true), campo_csv(c.numero, true),
                  campo_csv(c.emitido_em.toString(QStringLiteral("dd/MM/yyyy HH:mm")), false),
                  campo_csv(c.unidade, false), campo_csv(c.pontos, false), campo_csv(c.blocos, false) };
        texto += linha_csv(campos);
    }
    return bom_csv + texto.toUtf8();
}

} // namespace termovix::historico
