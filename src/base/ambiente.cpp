#include "base/ambiente.h"

namespace termovix {

Connector Ambiente::conector(std::nullptr_t, AvisoFalha aviso) const
{
    return conector_avisando(aviso, []() -> QWidget* { return nullptr; });
}

Connector Ambiente::conector_avisando(AvisoFalha aviso, std::function<QWidget*()> dono) const
{
    switch (aviso) {
    case AvisoFalha::toast:
        return Connector(instalacao.nome_banco(), [t = toasts, dono](const QString& mensagem) {
            t->mostrar(TipoToast::error, dono(), QStringLiteral("Erro"), mensagem);
        });
    case AvisoFalha::caixa:
        return Connector(instalacao.nome_banco(), [m = mensagens, dono](const QString& mensagem) {
            m->erro(dono(), QString(), mensagem);
        });
    case AvisoFalha::nenhum:
        break;
    }
    return Connector(instalacao.nome_banco(), {});
}

} // namespace termovix
