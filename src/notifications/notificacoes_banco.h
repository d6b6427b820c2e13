#pragma once
// The statements of the notifications window: the items of one filter, the
// dismissals of a batch and the look-ups that open a record.
#include "shell/principal_notificacoes.h"
#include "store/connector.h"

#include <QList>
#include <QString>
#include <optional>

namespace termovix::notificacoes {

enum class Filtro { instrumentos, padroes };

// The filter's texts, in the order of the choice.
inline const QString texto_instrumentos = QStringLiteral("Instrumentos teste");
inline const QString texto_padroes = QStringLiteral("Instrumentos padrões");

// The user's items under the filter, in the order of the main window's list;
// nothing when the user does not receive notifications.
QList<ItemNotificacao> itens_do_filtro(
    Connector& banco, const Sessao& sessao, const QDate& hoje, Filtro filtro);

// One dismissal row per item for the user, all or none: a batch that fails halfway
// would leave the table and the database telling different stories.
bool dispensar(Connector& banco, qlonglong id_usuario, const QList<ItemNotificacao>& itens);

struct InstrumentoParaAbrir {
    int id_tipo = 0;
    QString tipo_descricao;
    bool automacao = false;
};
std::optional<InstrumentoParaAbrir> instrumento_para_abrir(Connector& banco, qlonglong id_instrumento);

struct PadraoParaAbrir {
    int id_modelo = 0;
    QString modelo_descricao;
};
std::optional<PadraoParaAbrir> padrao_para_abrir(Connector& banco, qlonglong id_padrao);

} // namespace termovix::notificacoes
