/*
 * Creates the secondary indexes and the trigram search index of instrumento, all through criar,
 * which runs two lists of SQL in order. The search index is filled from instrumento as it stands,
 * and from then on three triggers on that table pass along each insert, delete and change of text.
 * Every CREATE carries IF NOT EXISTS, which compares names only: a changed definition has no
 * effect where its name already exists.
 */
#include "store/indices_consultas.h"

namespace termovix::indices {

namespace {

// Named by table and column. The instrument's own lookups (type, range, customer)
// serve the pickers and the deletion of a range or a customer.
const char* const indices[] = {
    "CREATE INDEX IF NOT EXISTS ponto_instrumento ON ponto (id_instrumento)",
    "CREATE INDEX IF NOT EXISTS ponto_faixa ON ponto (id_faixa)",
    "CREATE INDEX IF NOT EXISTS padrao_x_instrumento_instrumento ON padrao_x_instrumento (id_instrumento)",
    "CREATE INDEX IF NOT EXISTS padrao_x_instrumento_padrao ON padrao_x_instrumento (id_padrao)",
    "CREATE INDEX IF NOT EXISTS instrumento_tipo ON instrumento (id_tipo)",
    "CREATE INDEX IF NOT EXISTS instrumento_faixa ON instrumento (id_faixa)",
    "CREATE INDEX IF NOT EXISTS instrumento_cliente ON instrumento (id_cliente)",
    "CREATE INDEX IF NOT EXISTS rastreabilidade_padrao ON rastreabilidade (id_pad, nome_esp)",
    "CREATE INDEX IF NOT EXISTS padrao_instrumentos_modelo ON padrao_instrumentos (id_modelo)",
    "CREATE INDEX IF NOT EXISTS notificacoes_usuario ON notificacoes (id_usuario)",
    "CREATE INDEX IF NOT EXISTS notificacoes_instrumento ON notificacoes (id_instrumento)",
    "CREATE INDEX IF NOT EXISTS notificacoes_padroes_usuario ON notificacoes_padroes (id_usuario)",
    "CREATE INDEX IF NOT EXISTS notificacoes_padroes_padrao ON notificacoes_padroes (id_instrumento, "
    "nome_esp)",
    "CREATE INDEX IF NOT EXISTS multicalibracao_x_sensor_sensor ON multicalibracao_x_sensor (id_sensor)",
    "CREATE INDEX IF NOT EXISTS multicalibracao_x_sensor_padrao ON multicalibracao_x_sensor (id_padrao)",
    "CREATE INDEX IF NOT EXISTS multicalibracoes_sensores_sensor ON multicalibracoes_sensores (sensor_id)",
    "CREATE INDEX IF NOT EXISTS multicalibracoes_sensores_multicalibracao "
    "ON multicalibracoes_sensores (multicalibracoes_id)",
    "CREATE INDEX IF NOT EXISTS multicalibracoes_pontos_multicalibracao "
    "ON multicalibracoes_pontos (id_multicalibracoes, ordem)",
    "CREATE INDEX IF NOT EXISTS ponto_pad_cal_sg_faixa ON ponto_pad_cal_sg (id_faixa_pad_cal_sg)",
    "CREATE INDEX IF NOT EXISTS faixa_pad_cal_sg_modelo ON faixa_pad_cal_sg (id_modelo)",
    "CREATE INDEX IF NOT EXISTS acesso_usuario ON acesso (id_usuario)",
    "CREATE INDEX IF NOT EXISTS usuario_nome ON usuario (nome)",
};

// An external-content index: it keeps only the trigrams, the texts stay in
// instrumento. The triggers hand it each row's old and new texts exactly as stored,
// which is what such an index needs to stay whole.
const char* const busca[] = {
    "CREATE VIRTUAL TABLE IF NOT EXISTS instrumento_busca USING fts5("
    "identificacao, n_serie, content='instrumento', content_rowid='id', tokenize='trigram')",
    "CREATE TRIGGER IF NOT EXISTS instrumento_busca_inclui AFTER INSERT ON instrumento BEGIN "
    "INSERT INTO instrumento_busca (rowid, identificacao, n_serie) "
    "VALUES (new.id, new.identificacao, new.n_serie); END",
    "CREATE TRIGGER IF NOT EXISTS instrumento_busca_exclui AFTER DELETE ON instrumento BEGIN "
    "INSERT INTO instrumento_busca (instrumento_busca, rowid, identificacao, n_serie) "
    "VALUES ('delete', old.id, old.identificacao, old.n_serie); END",
    "CREATE TRIGGER IF NOT EXISTS instrumento_busca_altera AFTER UPDATE OF id, identificacao, n_serie "
    "ON instrumento BEGIN "
    "INSERT INTO instrumento_busca (instrumento_busca, rowid, identificacao, n_serie) "
    "VALUES ('delete', old.id, old.identificacao, old.n_serie); "
    "INSERT INTO instrumento_busca (rowid, identificacao, n_serie) "
    "VALUES (new.id, new.identificacao, new.n_serie); END",
    "INSERT INTO instrumento_busca (instrumento_busca) VALUES ('rebuild')",
};

} // namespace

// Expects the tables to exist, since IF NOT EXISTS does not excuse a missing one, and opens no
// transaction: the schema revision that calls it runs inside one. A revision is applied once per
// database, so an index added to the list later needs a revision of its own to reach databases
// already past this one.
void criar(sqlite::Conexao& conexao)
{
    for (const char* sql : indices)
        conexao.executar(QString::fromLatin1(sql));
    // The order matters: the virtual table comes first because the triggers and the rebuild write
    // into it, and the rebuild comes last to index the rows already in instrumento, which fired no
    // trigger. Afterwards, renaming TP-1 to TP-2 deletes the entry under the old text and then
    // inserts the new one; without the old text the index could not tell that the trigrams TP- and
    // P-1 have to go.
    for (const char* sql : busca)
        conexao.executar(QString::fromLatin1(sql));
}

} // namespace termovix::indices
