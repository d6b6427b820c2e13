/*
 * Builds a Connector for the installation's database whose error callback shows a toast, opens a
 * message box or does nothing, as aviso chooses.
 */
#include "shell/ambiente.h"

#include <QPointer>
#include <QWidget>

namespace termovix {

Connector Ambiente::conector(QWidget* pai, AvisoFalha aviso) const
{
    // The callback may outlive pai; the QPointer then passes null instead of a dangling pointer.
    QPointer<QWidget> dono(pai);
    switch (aviso) {
    case AvisoFalha::toast:
        return Connector(instalacao.nome_banco(), [t = toasts, dono](const QString& mensagem) {
            t->mostrar(TipoToast::error, dono.data(), QStringLiteral("Erro"), mensagem);
        });
    case AvisoFalha::caixa:
        return Connector(instalacao.nome_banco(), [m = mensagens, dono](const QString& mensagem) {
            m->erro(dono.data(), QString(), mensagem);
        });
    case AvisoFalha::nenhum:
        break;
    }
    return Connector(instalacao.nome_banco(), {});
}

} // namespace termovix
