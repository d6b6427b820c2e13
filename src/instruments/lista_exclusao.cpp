#include "instruments/lista_exclusao.h"

namespace termovix::lista {

bool excluir_instrumento(Connector& banco, qlonglong id)
{
    static const char* const passos[] = {
        "DELETE FROM notificacoes WHERE id_instrumento = ?",
        "DELETE FROM ponto WHERE id_instrumento = ?",
        "DELETE FROM padrao_x_instrumento WHERE id_instrumento = ?",
        "DELETE FROM instrumento WHERE id = ?",
        "DELETE FROM multicalibracao_x_sensor WHERE id_sensor = ?",
        "DELETE FROM multicalibracoes_sensores WHERE sensor_id = ?",
    };
    return banco.transacao([id](Transacao& t) {
        for (const char* sql : passos)
            t.executar(QString::fromLatin1(sql), { id });
        return true;
    });
}

} // namespace termovix::lista
