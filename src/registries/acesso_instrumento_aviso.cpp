/*
 * Reads the user's permissions afresh, tests the single flag acao points to, and warns over pai
 * when that flag is false.
 */
#include "registries/acesso_instrumento_aviso.h"

#include "base/ambiente.h"

#include <QWidget>

namespace termovix::acesso {

bool permitir(Ambiente& amb, QWidget* pai, const QString& usuario, Acao acao)
{
    Connector banco = amb.conector(pai);
    if (permissoes_do_usuario(banco, usuario).*acao)
        return true;
    amb.mensagens->aviso(pai, QString(), texto_sem_permissao(banco, usuario));
    return false;
}

} // namespace termovix::acesso
