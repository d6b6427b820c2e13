#include "shell/ambiente.h"

#include <QPointer>
#include <QWidget>

namespace termovix {

Connector Ambiente::conector(QWidget* pai) const
{
    Toasts* t = toasts;
    QPointer<QWidget> dono(pai);
    return Connector(instalacao.nome_banco(), [t, dono](const QString& mensagem) {
        t->mostrar(TipoToast::error, dono.data(), QStringLiteral("Erro"), mensagem);
    });
}

} // namespace termovix
