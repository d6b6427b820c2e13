/*
 * Makes connectors that differ only in what their error callback does with a failure message.
 */
#include "registries/erros_banco.h"

#include <QPointer>
#include <QWidget>

namespace termovix::registros {

Connector conector_com_caixa(const Ambiente& amb, QWidget* pai, bool* houve_erro)
{
    Mensagens* m = amb.mensagens;
    // The callback may run after the window is gone; the QPointer then yields null instead of a
    // dangling pointer.
    QPointer<QWidget> dono(pai);
    return Connector(amb.instalacao.nome_banco(), [m, dono, houve_erro](const QString& mensagem) {
        if (houve_erro)
            *houve_erro = true;
        m->erro(dono.data(), QString(), mensagem);
    });
}

Connector FalhaGuardada::conector(const Ambiente& amb) const
{
    // The callback shares ownership of the string, so it stays valid without this struct; a later
    // failure overwrites an earlier one.
    auto guardada = mensagem;
    return Connector(amb.instalacao.nome_banco(), [guardada](const QString& m) { *guardada = m; });
}

} // namespace termovix::registros
