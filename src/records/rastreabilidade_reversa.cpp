#include "records/rastreabilidade_reversa.h"

#include "base/datas.h"
#include "records/historico_consultas.h"
#include "records/registro_calibracao.h"

namespace termovix::historico {

namespace {

// Quotes a field that holds a separator, a quote or a line break; a typed text that
// a spreadsheet would take for a formula is kept as text.
QString campo_csv(QString texto, bool digitado)
{
    if (digitado && !texto.isEmpty() && QStringLiteral("=+-@\t\r").contains(texto.front()))
        texto.prepend(QLatin1Char('\''));
    if (texto.contains(QLatin1Char(';')) || texto.contains(QLatin1Char('"'))
        || texto.contains(QLatin1Char('\n')) || texto.contains(QLatin1Char('\r'))) {
        texto.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        texto = QLatin1Char('"') + texto + QLatin1Char('"');
    }
    return texto;
}

} // namespace

const QString& sql_certificados_com_padrao()
{
    static const QString sql = QStringLiteral(
        "SELECT c.id_instrumento, i.identificacao, cl.nome, c.numero, c.emitido_em, c.nominais "
        "FROM (SELECT DISTINCT id_certificado FROM certificado_padrao "
        "      WHERE id_padrao = ? AND emitido_em >= ? AND emitido_em < ?) s "
        "JOIN certificado_emitido c ON c.id = s.id_certificado "
        "LEFT JOIN instrumento i ON i.id = c.id_instrumento LEFT JOIN cliente cl ON cl.id = i.id_cliente "
        "ORDER BY c.emitido_em, c.id");
    return sql;
}

QList<CertificadoComPadrao> certificados_com_padrao(
    Connector& banco, qlonglong id_padrao, const QDate& de, const QDate& ate)
{
    QList<CertificadoComPadrao> lista;
    const QString inicio = QDateTime(de, QTime(0, 0)).toString(Qt::ISODate);
    const QString fim = QDateTime(ate.addDays(1), QTime(0, 0)).toString(Qt::ISODate);
    QHash<qint64, int> fusos;
    banco.transacao([&](Transacao& t) {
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
        const QDate d = ler_data(l[0].toString());
        if (d.isValid() && (!ultima.isValid() || d > ultima))
            ultima = d;
    }
    return ultima.isValid() ? ultima : hoje.addDays(-365);
}

QString instrumento_citado(const CertificadoComPadrao& c)
{
    return c.instrumento.isEmpty() && c.id_instrumento
        ? QStringLiteral("(instrumento excluído, código %1)").arg(c.id_instrumento)
        : c.instrumento;
}

QByteArray csv_certificados(const QList<CertificadoComPadrao>& lista)
{
    QString texto = QStringLiteral("Instrumento;Cliente;Certificado;Data;Pontos\r\n");
    for (const CertificadoComPadrao& c : lista) {
        const QStringList campos
            = { campo_csv(instrumento_citado(c), true), campo_csv(c.cliente, true), campo_csv(c.numero, true),
                  campo_csv(c.emitido_em.toString(QStringLiteral("dd/MM/yyyy HH:mm")), false),
                  campo_csv(c.pontos, false) };
        texto += campos.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + texto.toUtf8();
}

} // namespace termovix::historico
