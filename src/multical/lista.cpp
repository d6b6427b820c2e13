/*
 * Queries the list of multicalibrations, optionally filtered, and the instruments of a single one,
 * returning each row as texts. The search choice is a position in campos: campos_busca gives the
 * labels in that order, and buscar expects the same position back, so the labels must not be
 * reordered in between.
 */
#include "multical/lista.h"

#include "multical/textos.h"

#include <iterator>

namespace termovix::multical {

namespace {

// The prefixes in coluna are the table aliases of the query in buscar and must change with them;
// exato picks equality over a prefix match.
struct Campo {
    const char* rotulo;
    const char* coluna;
    bool exato;
};

// The columns come from this fixed list, never from what the user typed.
const Campo campos[] = {
    { "Código multicalibração", "m.id", true },
    { "Código calibrador padrão", "c.id", true },
    { "Código forno padrão", "f.id", true },
    { "Código Sensor padrão", "s.id", true },
    { "Nome multicalibração", "m.nome", false },
    { "Identificação calibrador padrão", "c.identificacao", false },
    { "Identificação forno padrão", "f.identificacao", false },
    { "Identificação sensor padrão", "s.identificacao", false },
};

} // namespace

QStringList campos_busca()
{
    QStringList r;
    for (const Campo& c : campos)
        r.append(QString::fromUtf8(c.rotulo));
    return r;
}

QList<QStringList> buscar(Connector& banco, int campo, const QString& texto_busca)
{
    // The left joins keep a multicalibration that lacks a furnace, sensor or calibrator, and the
    // missing name shows as "-".
    QString sql = QStringLiteral(
        "SELECT m.id, m.nome, COALESCE(f.identificacao, '-'), COALESCE(s.identificacao, '-'), "
        "COALESCE(c.identificacao, '-'), COALESCE(m.tipo_multicalibracao, 0) FROM multicalibracoes m "
        "LEFT JOIN padrao_instrumentos f ON f.id = m.forno_padrao "
        "LEFT JOIN padrao_instrumentos s ON s.id = m.sensor_padrao "
        "LEFT JOIN padrao_instrumentos c ON c.id = m.calibrador_padrao");
    QVariantList valores;
    // An empty text or a position outside the table, such as -1, leaves the list unfiltered.
    if (!texto_busca.isEmpty() && campo >= 0 && campo < int(std::size(campos))) {
        const Campo& c = campos[campo];
        const QString coluna = QString::fromLatin1(c.coluna);
        if (c.exato) {
            sql += QStringLiteral(" WHERE ") + coluna + QStringLiteral(" = ?");
        } else {
            // The prefix compared directly: what LIKE does for "text%" with ASCII
            // letters in either case, without LIKE's wildcards in the typed text.
            sql += QStringLiteral(" WHERE lower(substr(") + coluna
                + QStringLiteral(", 1, length(?1))) = lower(?1)");
        }
        // One value serves both forms, since ?1 is a single parameter however often it appears.
        // Typing "Lab" compares three characters, so "LAB 2" matches.
        valores << texto_busca;
    }
    sql += QStringLiteral(" ORDER BY m.rowid");
    QList<QStringList> r;
    for (const Linha& l : banco.select(sql, valores))
        r.append(textos(l));
    return r;
}

QList<QStringList> instrumentos(Connector& banco, qlonglong id_definicao)
{
    QList<QStringList> r;
    // Channels sort as numbers, putting 2 before 10, and rowid settles ties. An instrument without
    // a faixa stays in the result, but a link whose instrument no longer exists drops out.
    for (const Linha& l :
        banco.select(QStringLiteral(
                         "SELECT i.id, i.identificacao, i.fabricante, f.nome, i.n_serie "
                         "FROM multicalibracoes_sensores ms INNER JOIN instrumento i ON i.id = ms.sensor_id "
                         "LEFT JOIN faixa f ON f.id = i.id_faixa "
                         "WHERE ms.multicalibracoes_id = ? AND i.id_tipo IN (2, 6, 7) "
                         "ORDER BY CAST(ms.canal AS INTEGER), ms.rowid"),
            { id_definicao }))
        r.append(textos(l));
    return r;
}

} // namespace termovix::multical
