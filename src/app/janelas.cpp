#include "janelas.h"

#include "registries/janelas_registries.h"
#include "standards/janelas_standards.h"
#include "shell/catalogo_janelas.h"

namespace termovix {

void registrar_janelas(CatalogoJanelas& catalogo)
{
    registrar_janelas_registries(catalogo);
    registrar_janelas_standards(catalogo);
}

} // namespace termovix
