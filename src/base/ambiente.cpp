#include "base/ambiente.h"

namespace termovix {

Connector Ambiente::conector(std::nullptr_t) const
{
    return conector_avisando([t = toasts](const QString& mensagem) {
        t->mostrar(TipoToast::error, nullptr, QStringLiteral("Erro"), mensagem);
    });
}

Connector Ambiente::conector_avisando(std::function<void(const QString&)> aviso) const
{
    return Connector(instalacao.nome_banco(), std::move(aviso));
}

} // namespace termovix
