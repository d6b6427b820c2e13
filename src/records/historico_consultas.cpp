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
    if (!dia.isValid() || !hora.isValid())
        return QDateTime::fromString(QString::fromUtf8(t), Qt::ISODate);
    auto fuso = fusos.constFind(dia.toJulianDay());
    if (fuso == fusos.constEnd())
        fuso = fusos.insert(dia.toJulianDay(), QDateTime(dia, QTime(12, 0)).offsetFromUtc());
    return QDateTime(dia, hora, Qt::OffsetFromUTC, *fuso);
}

const QString& sql_historico()
{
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

namespace {

void certificados_em(Transacao& t, qlonglong id_instrumento, QList<CertificadoHistorico>& lista)
{
    QHash<qint64, int> fusos;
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
        c.pior_erro = impresso(l.valor(8), l.valor(9));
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

SituacaoArquivo situacao_arquivo(const QString& arquivo, const QString& sha256)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return SituacaoArquivo::ausente;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return SituacaoArquivo::ausente;
    return QString::fromLatin1(hash.result().toHex()) == sha256.toLower() ? SituacaoArquivo::conferido
                                                                          : SituacaoArquivo::alterado;
}

namespace {

Deriva deriva_em(Transacao& t, qlonglong id_instrumento)
{
    Deriva d;
    QMap<double, SerieDeriva> series;
    QHash<qint64, int> fusos;
    t.percorrer(QStringLiteral("SELECT tolerancia FROM ponto WHERE id_instrumento = ? ORDER BY id"),
        { id_instrumento }, [&](const sqlite::Celulas& l) {
            const std::optional<double> tol = ler_numero(l.valor(0).toString());
            if (tol && (!d.tolerancia || std::abs(*tol) < *d.tolerancia))
                d.tolerancia = std::abs(*tol);
        });
    if (!registros_existem(t))
        return d;
    t.percorrer(sql_deriva(), { id_instrumento }, [&](const sqlite::Celulas& l) {
        const double nominal = l.valor(2).toDouble();
        SerieDeriva& s = series[nominal];
        s.nominal = nominal;
        s.casas = std::max(s.casas, l.valor(5).toInt());
        MedidaDeriva m;
        m.emitido_em = ler_emitido_em(bytes_texto(l, 0), fusos);
        m.numero = texto_celula(l, 1);
        m.erro = l.valor(3).toDouble();
        if (l.tipo(4) != sqlite::TipoCelula::nulo)
            m.incerteza = l.valor(4).toDouble();
        s.medidas.append(m);
    });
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
    banco.transacao([&](Transacao& t) {
        certificados_em(t, id_instrumento, h.certificados);
        h.deriva = deriva_em(t, id_instrumento);
        return true;
    });
    return h;
}

} // namespace termovix::historico
