/*
 * Deletes an instrument and its dependent rows with one id; committing or rolling back is left to
 * the owner of the transaction.
 */
#include "registries/exclusao_instrumento.h"

namespace termovix {

void excluir_instrumento_em(Transacao& t, const QVariant& id_instrumento)
{
    static const char* const passos[] = {
        "DELETE FROM notificacoes WHERE id_instrumento = ?",
        "DELETE FROM ponto WHERE id_instrumento = ?",
        "DELETE FROM padrao_x_instrumento WHERE id_instrumento = ?",
        "DELETE FROM instrumento WHERE id = ?",
        "DELETE FROM multicalibracao_x_sensor WHERE id_sensor = ?",
        "DELETE FROM multicalibracoes_sensores WHERE sensor_id = ?",
    };
    // The same single value is bound to each statement, so a step added to the list must have
    // exactly one placeholder.
    for (const char* sql : passos)
        t.executar(QString::fromLatin1(sql), { id_instrumento });
}

} // namespace termovix
