/*
 * Stores what a certificate printed when it was issued: one row in certificado_emitido, then its
 * points and its cited standards, tied to it by id. The writers work inside the caller's
 * transaction and first bring the tables up to date, while registros_existem lets a reader find
 * out whether there is anything to query. When the file ends up under another name, its record is
 * found by the planned path and corrected.
 */
#include "records/registro_calibracao.h"

#include "base/numeros.h"
#include "store/tabelas_historico.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace termovix::historico {

namespace {

// An absent value is stored as NULL, so it stays distinct from a measured 0.
QVariant opcional(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant();
}

// Runs before each write, so its statements must bear being repeated. The tables have to exist
// before the two completing steps look at them.
void criar_tabelas(Transacao& t)
{
    for (const QString& sql : sql_tabelas_historico())
        t.executar(sql);
    completar_tabelas_historico(
        [&t](const QString& sql, const QVariantList& valores) { return t.select(sql, valores); });
    completar_identificacao_registros(
        [&t](const QString& sql, const QVariantList& valores) { return t.select(sql, valores); });
}

} // namespace

// Asks the schema instead of the table itself, since a query on a missing table would fail.
bool registros_existem(Connector& banco)
{
    return !banco
                .select(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                    { QStringLiteral("certificado_emitido") })
                .isEmpty();
}

// Lower-case hexadecimal, 64 characters. Recorded hashes are kept as this text, so changing its
// form would make unchanged files look altered.
QString sha256(const QByteArray& conteudo)
{
    return QString::fromLatin1(QCryptographicHash::hash(conteudo, QCryptographicHash::Sha256).toHex());
}

void gravar_registro(Transacao& t, const RegistroCalibracao& r)
{
    criar_tabelas(t);
    // The same text goes into the certificate and each of its standards; the search by standard
    // filters on the latter copy, so the two must not differ.
    const QString emitido_em = r.emitido_em.toString(Qt::ISODate);
    QStringList nominais;
    for (const PontoRegistrado& p : r.pontos) {
        // A pressure point repeats its nominal value for each cycle it printed.
        const QString nominal = p.nominal ? com_virgula(precisao(*p.nominal, p.casas)) : QString();
        // Only neighbours are merged, compared as printed: 10,0 10,0 20,0 10,0 gives "10,0; 20,0;
        // 10,0". Points without a nominal value are left out of this summary but still get their
        // own row below.
        if (!nominal.isEmpty() && (nominais.isEmpty() || nominais.last() != nominal))
            nominais << nominal;
    }
    // An empty relative path is stored as NULL, the value the renaming below tests for.
    const QString relativo = caminho_relativo(r.pasta_certificados, r.arquivo);
    t.executar(
        QStringLiteral("INSERT INTO certificado_emitido (numero, id_instrumento, identificacao, emitido_em, "
                       "usuario, unidade, arquivo, arquivo_relativo, sha256, tipo_calibracao, nominais) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { r.numero, r.id_instrumento, r.identificacao, emitido_em, r.usuario, r.unidade, r.arquivo,
            relativo.isEmpty() ? QVariant() : QVariant(relativo), r.sha256, int(r.tipo),
            nominais.join(QStringLiteral("; ")) });
    // Read before the next inserts, which would change the last id; the points and standards below
    // need the certificate's.
    const qint64 id = t.ultimo_id();
    for (int i = 0; i < r.pontos.size(); ++i) {
        const PontoRegistrado& p = r.pontos[i];
        t.executar(
            QStringLiteral("INSERT INTO certificado_ponto (id_certificado, ordem, nominal, referencia, "
                           "leitura, erro, incerteza, corrente, casas) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { id, i, opcional(p.nominal), opcional(p.referencia), opcional(p.leitura), opcional(p.erro),
                opcional(p.incerteza), opcional(p.corrente), p.casas });
    }
    for (int i = 0; i < r.padroes.size(); ++i) {
        const PadraoRegistrado& p = r.padroes[i];
        t.executar(
            QStringLiteral("INSERT INTO certificado_padrao (id_certificado, ordem, id_padrao, emitido_em, "
                           "codigo_parte, identificacao, rastreabilidade, num_cert, validade) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { id, i, p.id_padrao, emitido_em, p.codigo_parte, p.identificacao, p.rastreabilidade, p.num_cert,
                p.validade });
    }
}

// Matches the recorded path exactly; when no record has it, nothing changes.
void renomear_arquivo_registro(Transacao& t, const QString& planejado, const QString& final)
{
    if (planejado == final)
        return;
    // In the statement below, rtrim strips from the end every character found in the path apart
    // from "/", so it stops at the last slash: "a/b/x.pdf" leaves "a/b/", and the new name is
    // appended. A path without a slash is replaced whole, and NULL stays NULL.
    criar_tabelas(t);
    // Only the file's name differs: the folder inside the certificate folder stays.
    t.executar(QStringLiteral("UPDATE certificado_emitido SET arquivo = ?, arquivo_relativo = "
                              "CASE WHEN arquivo_relativo IS NULL THEN NULL "
                              "WHEN instr(arquivo_relativo, '/') = 0 THEN ? "
                              "ELSE rtrim(arquivo_relativo, replace(arquivo_relativo, '/', '')) || ? END "
                              "WHERE arquivo = ?"),
        { final, QFileInfo(final).fileName(), QFileInfo(final).fileName(), planejado });
}

} // namespace termovix::historico
