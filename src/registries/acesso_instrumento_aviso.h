#pragma once
// The one check every window runs before it opens, changes, deletes or calibrates an
// instrument on the user's behalf: the user's level decides, and a user it does not
// allow is told why.
#include "registries/acesso_instrumento.h"

#include <QString>

class QWidget;

namespace termovix {
struct Ambiente;
}

namespace termovix::acesso {

// True when the level of the user named usuario allows acao; otherwise the warning box
// with texto_sem_permissao (empty title) over pai, and false. A database failure
// allows nothing.
bool permitir(Ambiente& amb, QWidget* pai, const QString& usuario, Acao acao);

} // namespace termovix::acesso
