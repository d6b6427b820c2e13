#pragma once
// The instrument types the new-instrument wizard offers (type 4 never), filtered by
// their description and their automation flag.
#include "store/connector.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace termovix::assistente {

enum class Filtro { com_automacao, sem_automacao, todos };

struct TipoOferecido {
    qlonglong id = 0;
    QString descricao;
    QByteArray img_base64;
    bool automacao = false;
};

// Ordered by description; an empty text lists every description.
QList<TipoOferecido> listar_tipos(Connector& banco, const QString& texto, Filtro filtro);

// Deleting a user-created type: refused while a range or an instrument uses it (they
// would be left without a type); otherwise the type and its row of certificate texts
// go in one transaction.
enum class Exclusao { excluido, em_uso, automatizado, erro_banco };
Exclusao excluir_tipo(Connector& banco, qlonglong id);

inline const QString erro_automacao
    = QStringLiteral("Não é possível excluir/editar tipo de instrumento com automação");

} // namespace termovix::assistente
