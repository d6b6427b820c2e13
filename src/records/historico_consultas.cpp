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

std::optional<Escala> escala_para(const QString& do_registro, const QString& do_instrumento)
{
    if (do_registro == do_instrumento)
        return Escala {};
    if (do_registro == fahrenheit && do_instrumento == celsius)
        return Escala { 5.0 / 9.0, -32.0 * 5.0 / 9.0 };
    if (do_registro == celsius && do_instrumento == fahrenheit)
        return Escala { 9.0 / 5.0, 32.0 };
    return std::nullopt;
}

} // namespace

const QString& sql_historico()
{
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
    static const QString sql = QStringLiteral(
        "SELECT c.id, c.emitido_em, c.numero, c.unidade, p.nominal, p.erro, p.incerteza, p.casas "
        "FROM certificado_emitido c JOIN certificado_ponto p ON p.id_certificado = c.id "
        "WHERE c.id_instrumento = ? AND c.comparavel = 1 "
        "AND p.nominal IS NOT NULL AND p.erro IS NOT NULL "
        "ORDER BY c.emitido_em, c.id, p.ordem");
    return sql;
}

bool historico_permitido(Connector& banco, const QString& usuario)
{
    return acesso::permissoes_instrumento(acesso::nivel_acesso_instrumento(banco, usuario)).visualizar;
}

QList<CertificadoHistorico> certificados_do_instrumento(Connector& banco, qlonglong id_instrumento)
{
    QList<CertificadoHistorico> lista;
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
        c.unidade = l[12].toString();
        c.arquivo_relativo = l[13].toString();
        c.comparavel = l[14].isNull() || l[14].toInt() != 0;
        // The error of a record that is not comparable would be a made-up one.
        c.pior_erro = c.comparavel ? impresso(l[8], l[9]) : QString();
        c.maior_incerteza = impresso(l[10], l[11]);
        lista.append(c);
    }
    return lista;
}

QString pasta_certificados(Connector& banco, const QString& pasta_dados)
{
    const std::optional<QString> pasta = preferencias::ler_pasta(banco, preferencias::Pasta::certificados);
    if (!pasta || pasta->isEmpty())
        return QString();
    return QDir::cleanPath(QDir(pasta_dados).absoluteFilePath(*pasta));
}

QString arquivo_atual(const CertificadoHistorico& c, const QString& pasta_certificados)
{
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
    if (!f.open(QIODevice::ReadOnly))
        return SituacaoArquivo::ausente;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return SituacaoArquivo::ausente;
    return QString::fromLatin1(hash.result().toHex()) == sha256.toLower() ? SituacaoArquivo::conferido
                                                                          : SituacaoArquivo::alterado;
}

Deriva deriva_do_instrumento(Connector& banco, qlonglong id_instrumento)
{
    Deriva d;
    d.unidade
        = banco
              .select(QStringLiteral("SELECT u.nome FROM instrumento i JOIN faixa f ON f.id = i.id_faixa "
                                     "JOIN unidade u ON u.id = f.id_unidade WHERE i.id = ?"),
                  { id_instrumento })
              .value(0)
              .value(0)
              .toString();
    QList<QPair<double, double>> tolerancias; // stored point, |tolerance|
    for (const Linha& l : banco.select(
             QStringLiteral("SELECT valor, tolerancia FROM ponto WHERE id_instrumento = ? ORDER BY id"),
             { id_instrumento })) {
        const std::optional<double> v = ler_numero(l[0].toString());
        const std::optional<double> t = ler_numero(l[1].toString());
        if (v && t)
            tolerancias.append({ *v, std::abs(*t) });
    }
    if (!registros_existem(banco))
        return d;
    const Linhas linhas = banco.select(sql_deriva(), { id_instrumento });
    // Without a range to say it, the instrument's unit is its latest record's.
    if (d.unidade.isEmpty() && !linhas.isEmpty())
        d.unidade = linhas.last()[3].toString();
    QMap<qint64, SerieDeriva> series; // by the nominal value in millionths
    for (const Linha& l : linhas) {
        const std::optional<Escala> escala = escala_para(l[3].toString(), d.unidade);
        if (!escala)
            continue;
        const double nominal = escala->valor(l[4].toDouble());
        SerieDeriva& s = series[std::llround(nominal * 1e6)];
        s.nominal = nominal;
        s.casas = std::max(s.casas, l[7].toInt());
        MedidaDeriva m;
        m.id_certificado = l[0].toLongLong();
        m.emitido_em = QDateTime::fromString(l[1].toString(), Qt::ISODate);
        m.numero = l[2].toString();
        m.erro = escala->diferenca(l[5].toDouble());
        if (!l[6].isNull())
            m.incerteza = escala->diferenca(l[6].toDouble());
        // One measurement per certificate: where it printed several for the point (the
        // cycles of a pressure calibration), the largest error stands for it.
        if (!s.medidas.isEmpty() && s.medidas.last().id_certificado == m.id_certificado) {
            MedidaDeriva& ja = s.medidas.last();
            if (std::abs(m.erro) > std::abs(ja.erro))
                ja.erro = m.erro;
            if (m.incerteza && (!ja.incerteza || *m.incerteza > *ja.incerteza))
                ja.incerteza = m.incerteza;
            continue;
        }
        s.medidas.append(m);
    }
    for (SerieDeriva& s : series) {
        for (const auto& [valor, tolerancia] : tolerancias)
            if (std::abs(valor - s.nominal) < 1e-6 * std::max(1.0, std::abs(valor))) {
                s.tolerancia = tolerancia;
                break;
            }
    }
    d.series = series.values();
    return d;
}

} // namespace termovix::historico
