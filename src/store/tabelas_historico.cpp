#include "store/tabelas_historico.h"

namespace termovix {

const QStringList& sql_tabelas_historico()
{
    // emitido_em is the local date and time as "yyyy-MM-ddTHH:mm:ss", so that text
    // order is time order and a date range is an index range. The standards cited
    // repeat it, so that a standard's certificates over a period are one index range;
    // nominais repeats the points as printed ("0,0; 50,0"), so that listing them does
    // not read every point of the period.
    static const QStringList sql = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS certificado_emitido ("
                       "id INTEGER PRIMARY KEY, "
                       "numero TEXT NOT NULL, "
                       "id_instrumento INTEGER NOT NULL, "
                       "emitido_em TEXT NOT NULL, "
                       "usuario TEXT NOT NULL, "
                       "unidade TEXT, "
                       "arquivo TEXT NOT NULL, "
                       "sha256 TEXT NOT NULL, "
                       "tipo_calibracao INTEGER NOT NULL, "
                       "nominais TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS certificado_emitido_instrumento "
                       "ON certificado_emitido (id_instrumento, emitido_em)"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS certificado_emitido_data ON certificado_emitido (emitido_em)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS certificado_ponto ("
                       "id_certificado INTEGER NOT NULL, "
                       "ordem INTEGER NOT NULL, "
                       "nominal REAL NOT NULL, "
                       "referencia REAL NOT NULL, "
                       "leitura REAL NOT NULL, "
                       "erro REAL NOT NULL, "
                       "incerteza REAL, "
                       "corrente REAL, "
                       "casas INTEGER NOT NULL, "
                       "PRIMARY KEY (id_certificado, ordem)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS certificado_padrao ("
                       "id_certificado INTEGER NOT NULL, "
                       "ordem INTEGER NOT NULL, "
                       "id_padrao INTEGER NOT NULL, "
                       "emitido_em TEXT NOT NULL, "
                       "codigo_parte TEXT, "
                       "identificacao TEXT, "
                       "rastreabilidade TEXT, "
                       "num_cert TEXT, "
                       "validade TEXT, "
                       "PRIMARY KEY (id_certificado, ordem)) WITHOUT ROWID"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS certificado_padrao_padrao "
                       "ON certificado_padrao (id_padrao, emitido_em, id_certificado)"),
    };
    return sql;
}

} // namespace termovix
