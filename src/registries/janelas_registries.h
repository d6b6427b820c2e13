#pragma once
// The entries of the login and the main window that open the registers' windows.
#include "kit/catalogo_janelas.h"

namespace termovix {

// Registers entrada::cadastre_se (self-registration: the first account of an
// installation is active, later ones wait inactive for an active user),
// usuarios_cadastrar, usuarios_editar_meu, usuarios_ver, clientes_cadastrar,
// clientes_ver, unidades and faixas.
void registrar_janelas_registries(CatalogoJanelas& catalogo);

} // namespace termovix
